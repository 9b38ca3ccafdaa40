/*
 * Forwards each call of the game to the SDK object that Current() returns at that moment. Nothing
 * is cached here, so a change of the current SDK takes effect with the next call. Callbacks are
 * moved on, not copied.
 */
#include "platform/sdk.h"

namespace engine {

std::string_view ConsentFormTypeName(ConsentFormType type) {
    switch (type) {
        case ConsentFormType::None:
            return "None";
        case ConsentFormType::Notice:
            return "Notice";
        case ConsentFormType::FullForm:
            return "FullForm";
    }
    // Reached by a value outside the enumerators, such as a cast integer; without it the function
    // could end with no return value.
    return "None";
}

namespace Sdk {
void SetUp() {
    Current().SetUp();
}
void ShowBanner() {
    Current().ShowBanner();
}
void HideBanner() {
    Current().HideBanner();
}
bool ShowInterstitial(std::string_view placement, std::function<void()> onContinue) {
    return Current().ShowInterstitial(placement, std::move(onContinue));
}
bool IsRewardedVideoReady() {
    return Current().IsRewardedVideoReady();
}
void ShowRewardedVideo(std::string_view placement, std::function<void(bool watched)> onResult) {
    Current().ShowRewardedVideo(placement, std::move(onResult));
}
void ShowRateUs() {
    Current().ShowRateUs();
}
void LogEvent(std::string_view name, const EventParams& params) {
    Current().LogEvent(name, params);
}
void MissionStarted(int missionNumber, const EventParams& params) {
    Current().MissionStarted(missionNumber, params);
}
void MissionComplete(int missionNumber, const EventParams& params) {
    Current().MissionComplete(missionNumber, params);
}
void AddBreadcrumb(std::string_view line) {
    Current().AddBreadcrumb(line);
}
}  // namespace Sdk

}  // namespace engine
