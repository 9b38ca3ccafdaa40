// The static facades of the platform: each routes to the current runtime.
#include <algorithm>

#include "platform/app.h"
#include "platform/device_clock.h"
#include "platform/layers.h"
#include "platform/notifications.h"
#include "platform/runtime.h"
#include "platform/sdk.h"
#include "platform/time.h"

namespace engine {

namespace Time {
float Delta() {
    return Runtime::Current().Delta();
}
float UnscaledDelta() {
    return Runtime::Current().UnscaledDelta();
}
double Now() {
    return static_cast<double>(Runtime::Current().ScaledMicros()) * 1e-6;
}
double UnscaledNow() {
    return static_cast<double>(Runtime::Current().UnscaledMicros()) * 1e-6;
}
float Scale() {
    return Runtime::Current().TimeScale();
}
void SetScale(float scale) {
    Runtime::Current().SetTimeScale(scale);
}
float FixedDelta() {
    return 0.02f;
}
int64_t FrameCount() {
    return Runtime::Current().FrameCount();
}
}  // namespace Time

namespace App {
std::filesystem::path DataFolder() {
    return Runtime::Current().PersistentDataFolder();
}
void Quit() {
    Runtime::Current().Quit();
}
void SetTargetFrameRate(int framesPerSecond) {
    Runtime::Current().SetTargetFrameRate(framesPerSecond);
}
int TargetFrameRate() {
    return Runtime::Current().TargetFrameRate();
}
bool IsPaused() {
    return Runtime::Current().IsPaused();
}
bool HasFocus() {
    return Runtime::Current().HasFocus();
}
Event<>& LowMemory() {
    return Runtime::Current().LowMemoryEvent();
}
Event<const std::string&, const std::string&, LogType>& LogMessage() {
    return Runtime::Current().LogMessageEvent();
}
}  // namespace App

namespace Sdk {
PublisherSdk& Current() {
    return Runtime::Current().sdk();
}
}  // namespace Sdk

namespace LocalNotifications {
Notifications& Current() {
    return Runtime::Current().notifications();
}
}  // namespace LocalNotifications

namespace Clock {
DateTime Now() {
    return Runtime::Current().LocalNow();
}
void Set(DateTime now) {
    Runtime::Current().SetLocalNow(now);
}
}  // namespace Clock

namespace Screen {
int Width() {
    return Runtime::Current().ScreenWidth();
}
int Height() {
    return Runtime::Current().ScreenHeight();
}
}  // namespace Screen

namespace Layers {
int NameToLayer(std::string_view name) {
    const auto& names = Runtime::Current().LayerNames();
    for (int i = 0; i < kCount; ++i)
        if (!names[i].empty() && names[i] == name) return i;
    return -1;
}
std::string LayerToName(int layer) {
    if (layer < 0 || layer >= kCount) return {};
    return Runtime::Current().LayerNames()[layer];
}
void SetName(int layer, std::string name) {
    if (layer < 0 || layer >= kCount) return;
    Runtime::Current().LayerNames()[layer] = std::move(name);
}
uint32_t Mask(std::initializer_list<std::string_view> names) {
    uint32_t mask = 0;
    for (std::string_view n : names) mask |= Bit(NameToLayer(n));
    return mask;
}
}  // namespace Layers

}  // namespace engine
