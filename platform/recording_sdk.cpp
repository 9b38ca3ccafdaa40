/*
 * Turns the game's publisher calls into journal lines and answers advert calls from two settings
 * held in the object. A show reads its setting first, writes its line and then hands the callback
 * to post_, so the line stands before whatever the callback writes. Set-up and banner calls also
 * change state that the getters read back, while events and breadcrumbs leave nothing but their
 * line.
 */
#include "platform/recording_sdk.h"

#include <utility>

namespace engine {

namespace {
constexpr std::string_view kAd = "ad";
constexpr std::string_view kAnalytics = "analytics";
constexpr std::string_view kBreadcrumb = "breadcrumb";

std::string_view AnswerWord(RewardedAnswer answer) {
    switch (answer) {
        case RewardedAnswer::Watched:
            return "watched";
        case RewardedAnswer::Skipped:
            return "skipped";
        case RewardedAnswer::Unavailable:
            return "unavailable";
    }
    // Reached only by a value outside the three enumerators, which then reads like a missing
    // video.
    return "unavailable";
}

// interstitial "postLevel" shown
std::string AdvertLine(std::string_view kind, std::string_view placement, std::string_view outcome) {
    std::string line(kind);
    line += " \"";
    line += placement;
    line += "\" ";
    line += outcome;
    return line;
}

// "event enterGunTraing lastMissionId=3": the head, then each parameter as key=value in the caller's order.
std::string AnalyticsLine(std::string head, const EventParams& params) {
    for (const auto& [key, value] : params) {
        head += ' ';
        head += key;
        head += '=';
        head += value;
    }
    return head;
}
}  // namespace

// The journal is kept by reference and must outlive this object; the poster is owned.
RecordingSdk::RecordingSdk(Journal& journal, Poster post) : journal_(journal), post_(std::move(post)) {}

void RecordingSdk::SetUp() {
    ++setUpCount_;
    journal_.Write(kAd, "set-up");
}

void RecordingSdk::ShowBanner() {
    bannerVisible_ = true;
    journal_.Write(kAd, "banner shown");
}

void RecordingSdk::HideBanner() {
    bannerVisible_ = false;
    journal_.Write(kAd, "banner hidden");
}

bool RecordingSdk::ShowInterstitial(std::string_view placement, std::function<void()> onContinue) {
    const bool shown = interstitialShown_;
    journal_.Write(kAd, AdvertLine("interstitial", placement, shown ? "shown" : "not shown"));
    // Posted whether or not the advert was shown, so a game waiting for it goes on even with
    // interstitials switched off. An empty function is not posted, because calling one throws.
    if (onContinue) post_(std::move(onContinue));
    return shown;
}

bool RecordingSdk::IsRewardedVideoReady() const {
    return rewardedAnswer_ != RewardedAnswer::Unavailable;
}

void RecordingSdk::ShowRewardedVideo(std::string_view placement, std::function<void(bool watched)> onResult) {
    // The answer is taken now: a change of the setting while the video "plays" does not alter this one.
    const RewardedAnswer answer = rewardedAnswer_;
    journal_.Write(kAd, AdvertLine("rewarded", placement, AnswerWord(answer)));
    // The line is already written, so a show without a callback still leaves its trace.
    if (!onResult) return;
    const bool watched = answer == RewardedAnswer::Watched;
    // The lambda owns the callback and the result and does not use this object. Skipped and
    // unavailable both arrive as false; only the journal line tells them apart.
    post_([onResult = std::move(onResult), watched] { onResult(watched); });
}

void RecordingSdk::ShowRateUs() {
    journal_.Write(kAd, "rate-us shown");
}

void RecordingSdk::LogEvent(std::string_view name, const EventParams& params) {
    journal_.Write(kAnalytics, AnalyticsLine("event " + std::string(name), params));
}

void RecordingSdk::MissionStarted(int missionNumber, const EventParams& params) {
    // Mission 7 with the parameter stars=3 gives "mission_started 7 stars=3"; without parameters
    // the line ends after the number.
    journal_.Write(kAnalytics, AnalyticsLine("mission_started " + std::to_string(missionNumber), params));
}

void RecordingSdk::MissionComplete(int missionNumber, const EventParams& params) {
    journal_.Write(kAnalytics, AnalyticsLine("mission_complete " + std::to_string(missionNumber), params));
}

void RecordingSdk::AddBreadcrumb(std::string_view line) {
    journal_.Write(kBreadcrumb, line);
}

}  // namespace engine
