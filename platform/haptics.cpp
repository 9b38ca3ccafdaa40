#include "platform/haptics.h"

#include "platform/runtime.h"

namespace engine {

void HapticsDevice::Play(HapticPulse pulse, double time) {
    if (enabled_) played_.push_back({pulse, time});
}

namespace Haptics {
void SetEnabled(bool enabled) {
    Runtime::Current().haptics().SetEnabled(enabled);
}
bool IsEnabled() {
    return Runtime::Current().haptics().IsEnabled();
}
void Play(HapticPulse pulse) {
    Runtime& runtime = Runtime::Current();
    runtime.haptics().Play(pulse, static_cast<double>(runtime.UnscaledMicros()) * 1e-6);
}
}  // namespace Haptics

}  // namespace engine
