#pragma once
// The SDK stand-in of the headless program and the tests: it shows nothing and writes every call to the
// journal, one line each. Channel "ad" holds banners, interstitials, rewarded videos, rate-us and set-up,
// "analytics" the events and mission events, "breadcrumb" the breadcrumb lines exactly as given.
// What an advert answers is set by the test or the script; answers come through the poster, so they always
// arrive in a later frame.

#include <functional>
#include <string>
#include <string_view>

#include "platform/journal.h"
#include "platform/sdk.h"

namespace engine {

// What the next rewarded videos do.
enum class RewardedAnswer {
    Watched,     // ready, and the player watches to the end
    Skipped,     // ready, and the player closes it early
    Unavailable  // none ready: IsRewardedVideoReady() is false and a show answers not watched
};

class RecordingSdk : public PublisherSdk {
  public:
    // post runs a call in a later frame of the game, never inside the call that posts it.
    using Poster = std::function<void(std::function<void()>)>;

    RecordingSdk(Journal& journal, Poster post);

    void SetUp() override;
    void ShowBanner() override;
    void HideBanner() override;
    bool ShowInterstitial(std::string_view placement, std::function<void()> onContinue) override;
    bool IsRewardedVideoReady() const override;
    void ShowRewardedVideo(std::string_view placement, std::function<void(bool watched)> onResult) override;
    void ShowRateUs() override;
    void LogEvent(std::string_view name, const EventParams& params) override;
    void MissionStarted(int missionNumber, const EventParams& params) override;
    void MissionComplete(int missionNumber, const EventParams& params) override;
    void AddBreadcrumb(std::string_view line) override;

    // Answers (defaults: rewarded videos watched, interstitials shown).
    void SetRewardedAnswer(RewardedAnswer answer) { rewardedAnswer_ = answer; }
    void SetInterstitialShown(bool shown) { interstitialShown_ = shown; }

    int SetUpCount() const { return setUpCount_; }
    bool BannerVisible() const { return bannerVisible_; }

    // The SDK's own events, raised at once on behalf of the real SDK.
    void RaisePauseMusic(bool pause) { onPauseMusic.Raise(pause); }
    void RaiseNewSession() { onNewSession.Raise(); }
    void RaiseBannersReady() { onBannersReady.Raise(); }
    void RaiseBannerStatusChange(int height) { onBannerStatusChange.Raise(height); }
    void RaiseRewardedReadyChange(bool ready) { onRewardedReadyChange.Raise(ready); }
    void RaiseInterstitialReadyChange(bool ready) { onInterstitialReadyChange.Raise(ready); }
    void RaiseConsentModeReady(ConsentFormType type) { onConsentModeReady.Raise(type); }

  private:
    Journal& journal_;
    Poster post_;
    RewardedAnswer rewardedAnswer_ = RewardedAnswer::Watched;
    bool interstitialShown_ = true;
    int setUpCount_ = 0;
    bool bannerVisible_ = false;
};

}  // namespace engine
