#pragma once
// The publisher's advertising and analytics SDK, as the game sees it.
//
// Game code calls the free functions of engine::Sdk; they go to the SDK of the current runtime (the
// recording stand-in in the headless program and in tests). Every result callback arrives in a later
// frame, never inside the call that asked for it.

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/event.h"

namespace engine {

// Analytics parameters in the order the caller built them.
using EventParams = std::vector<std::pair<std::string, std::string>>;

// Which consent form the SDK's remote consent mode asks for.
enum class ConsentFormType { None, Notice, FullForm };

// "None", "Notice", "FullForm": the SDK's own name of the form type.
std::string_view ConsentFormTypeName(ConsentFormType type);

class PublisherSdk {
  public:
    virtual ~PublisherSdk() = default;

    // Starts the SDK; called from several places, so any call after the first changes nothing.
    virtual void SetUp() = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    // Returns whether an advert is shown. onContinue is called in every case (shown, not ready, failed).
    virtual bool ShowInterstitial(std::string_view placement, std::function<void()> onContinue) = 0;
    virtual bool IsRewardedVideoReady() const = 0;
    // onResult is called once; watched is false when the video was skipped or none was ready.
    virtual void ShowRewardedVideo(std::string_view placement,
                                   std::function<void(bool watched)> onResult) = 0;
    virtual void ShowRateUs() = 0;
    virtual void LogEvent(std::string_view name, const EventParams& params) = 0;
    virtual void MissionStarted(int missionNumber, const EventParams& params) = 0;
    virtual void MissionComplete(int missionNumber, const EventParams& params) = 0;
    // A crash-report breadcrumb, kept exactly as given.
    virtual void AddBreadcrumb(std::string_view line) = 0;

    // What the SDK tells the game, on the main thread.
    Event<bool> onPauseMusic;  // true: pause the game's music, false: resume it
    Event<> onNewSession;
    Event<> onBannersReady;
    Event<int> onBannerStatusChange;  // banner height in pixels
    Event<bool> onRewardedReadyChange;
    Event<bool> onInterstitialReadyChange;
    Event<ConsentFormType> onConsentModeReady;
};

namespace Sdk {
// The SDK of the current runtime.
PublisherSdk& Current();

void SetUp();
void ShowBanner();
void HideBanner();
bool ShowInterstitial(std::string_view placement, std::function<void()> onContinue);
bool IsRewardedVideoReady();
void ShowRewardedVideo(std::string_view placement, std::function<void(bool watched)> onResult);
void ShowRateUs();
void LogEvent(std::string_view name, const EventParams& params);
void MissionStarted(int missionNumber, const EventParams& params);
void MissionComplete(int missionNumber, const EventParams& params);
void AddBreadcrumb(std::string_view line);
}  // namespace Sdk

}  // namespace engine
