/*
 * Drives the recording SDK through its calls and checks the lines it leaves in the journal and the
 * answers it hands back. The fixture stands in for the frame loop: callbacks the SDK posts wait in
 * a queue until a test calls AdvanceFrame, which lets a test tell a result that comes later from
 * one that comes inside the show call. The outcome of an ad is set by the test before it shows
 * one. The last test hooks plain functions to the SDK's events and raises them one after another.
 */
#include "platform/recording_sdk.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text_format.h"

namespace engine {
namespace {

// The SDK with a poster that holds calls until the test advances a frame.
class RecordingSdkTest : public ::testing::Test {
  protected:
    // The queue is moved out before it runs, so a call that posts another one leaves it for the
    // next frame and does not grow the vector being walked.
    void AdvanceFrame() {
        auto due = std::move(posted_);
        posted_.clear();
        for (auto& call : due) call();
    }

    // Declaration order matters: sdk_ is built last, from journal_ and a lambda that fills
    // posted_, and is destroyed first.
    Journal journal_;
    std::vector<std::function<void()>> posted_;
    RecordingSdk sdk_{journal_, [this](std::function<void()> call) { posted_.push_back(std::move(call)); }};
};

class InterstitialTest : public RecordingSdkTest, public ::testing::WithParamInterface<bool> {};

TEST_P(InterstitialTest, ContinueArrivesOnceInALaterFrameWhetherShownOrNot) {
    const bool shown = GetParam();
    sdk_.SetInterstitialShown(shown);
    int continued = 0;

    // The return value tells at once whether the ad was shown; continue comes in both cases, a
    // frame later.
    EXPECT_EQ(sdk_.ShowInterstitial("postLevel", [&] { ++continued; }), shown);
    EXPECT_EQ(continued, 0) << "continue must not run inside the show call";

    AdvanceFrame();
    EXPECT_EQ(continued, 1);
    AdvanceFrame();
    EXPECT_EQ(continued, 1);

    EXPECT_EQ(journal_.Texts("ad"),
              std::vector<std::string>{shown ? R"(interstitial "postLevel" shown)"
                                             : R"(interstitial "postLevel" not shown)"});
}

INSTANTIATE_TEST_SUITE_P(ShownOrNot, InterstitialTest, ::testing::Bool());

struct RewardedCase {
    RewardedAnswer answer;
    // Skipped counts as ready too: a video can be there and not be watched to its end. Unavailable
    // is the one answer that gives false.
    bool ready;
    bool watched;
    const char* line;
};
// GoogleTest finds this by argument-dependent lookup and prints the journal line for a failing
// case in place of the struct's raw bytes.
void PrintTo(const RewardedCase& c, std::ostream* os) {
    *os << c.line;
}

class RewardedTest : public RecordingSdkTest, public ::testing::WithParamInterface<RewardedCase> {};

TEST_P(RewardedTest, ReadinessResultAndJournalFollowTheAnswer) {
    const RewardedCase& c = GetParam();
    sdk_.SetRewardedAnswer(c.answer);
    // A list and not a flag: comparing it with a single element checks both the value and that the
    // callback ran just once over two frames.
    std::vector<bool> results;

    EXPECT_EQ(sdk_.IsRewardedVideoReady(), c.ready);
    sdk_.ShowRewardedVideo("LevelEnd Claim", [&](bool watched) { results.push_back(watched); });
    EXPECT_TRUE(results.empty()) << "the result must not arrive inside the show call";

    AdvanceFrame();
    AdvanceFrame();
    EXPECT_EQ(results, std::vector<bool>{c.watched});
    EXPECT_EQ(journal_.Texts("ad"), std::vector<std::string>{c.line});
}

INSTANTIATE_TEST_SUITE_P(Answers, RewardedTest,
                         ::testing::Values(RewardedCase{RewardedAnswer::Watched, true, true,
                                                        R"(rewarded "LevelEnd Claim" watched)"},
                                           RewardedCase{RewardedAnswer::Skipped, true, false,
                                                        R"(rewarded "LevelEnd Claim" skipped)"},
                                           RewardedCase{RewardedAnswer::Unavailable, false, false,
                                                        R"(rewarded "LevelEnd Claim" unavailable)"}));

TEST_F(RecordingSdkTest, RewardedResultKeepsTheAnswerOfItsShow) {
    sdk_.SetRewardedAnswer(RewardedAnswer::Watched);
    std::vector<bool> results;
    sdk_.ShowRewardedVideo("DoublePromotion", [&](bool watched) { results.push_back(watched); });
    // The answer changes between the show and the frame that delivers its result; the one in force
    // at the show must win.
    sdk_.SetRewardedAnswer(RewardedAnswer::Skipped);

    AdvanceFrame();
    EXPECT_EQ(results, std::vector<bool>{true});
}

TEST_F(RecordingSdkTest, AnalyticsLinesKeepTheCallersParameterOrder) {
    sdk_.LogEvent("enterGunTraing", {{"Tournament", "Level 3"}});
    sdk_.LogEvent("weaponTrainingStarted",
                  {{"lastMissionID", "2"}, {"weaponIndex", "1"}, {"selectedWeaponType", "Pistol"}});
    // Without parameters the line ends at the event name, with no trailing space.
    sdk_.LogEvent("exitStore", {});
    const EventParams mission{{"missionType", "Main"}, {"missionName", "Ambush"}};
    sdk_.MissionStarted(4, mission);
    sdk_.MissionComplete(4, mission);

    EXPECT_EQ(journal_.Texts("analytics"),
              (std::vector<std::string>{
                  "event enterGunTraing Tournament=Level 3",
                  "event weaponTrainingStarted lastMissionID=2 weaponIndex=1 selectedWeaponType=Pistol",
                  "event exitStore",
                  "mission_started 4 missionType=Main missionName=Ambush",
                  "mission_complete 4 missionType=Main missionName=Ambush",
              }));
    EXPECT_TRUE(journal_.Texts("ad").empty());
}

TEST_F(RecordingSdkTest, BreadcrumbIsJournalledExactlyAsGiven) {
    const std::string line =
        "VX_DEBUG:: [S=1][01:05:09.042 PM]: QZ_DEBUG:: GameManager: SceneLoaded -> SceneIndex = 1";
    sdk_.AddBreadcrumb(line);
    // An empty breadcrumb is journalled as an empty line, not dropped.
    sdk_.AddBreadcrumb("");

    EXPECT_EQ(journal_.Texts("breadcrumb"), (std::vector<std::string>{line, ""}));
    EXPECT_EQ(journal_.Lines().size(), 2u);
}

TEST_F(RecordingSdkTest, SetUpRepeatsAndBannerStateFollowsTheLastCall) {
    sdk_.SetUp();
    sdk_.SetUp();
    EXPECT_EQ(sdk_.SetUpCount(), 2);
    EXPECT_FALSE(sdk_.BannerVisible());

    sdk_.ShowBanner();
    EXPECT_TRUE(sdk_.BannerVisible());
    sdk_.HideBanner();
    // A repeated hide is journalled again although the banner is already hidden.
    sdk_.HideBanner();
    EXPECT_FALSE(sdk_.BannerVisible());
    sdk_.ShowRateUs();

    EXPECT_EQ(journal_.Texts("ad"),
              (std::vector<std::string>{"set-up", "set-up", "banner shown", "banner hidden", "banner hidden",
                                        "rate-us shown"}));
}

// What the game's listeners heard, one text per raise.
std::vector<std::string> heard;
// The listeners are free functions and carry no state of their own, so they all report into the
// shared heard.
void OnPauseMusic(bool pause) {
    heard.push_back("pause " + Format::Bool(pause));
}
void OnNewSession() {
    heard.push_back("session");
}
void OnBannersReady() {
    heard.push_back("banners");
}
void OnBannerStatus(int height) {
    heard.push_back("height " + std::to_string(height));
}
void OnRewardedReady(bool ready) {
    heard.push_back("rewarded " + Format::Bool(ready));
}
void OnInterstitialReady(bool ready) {
    heard.push_back("interstitial " + Format::Bool(ready));
}
void OnConsent(ConsentFormType type) {
    heard.push_back("consent " + std::string(ConsentFormTypeName(type)));
}

TEST_F(RecordingSdkTest, EachRaiserReachesItsOwnEvent) {
    // heard is global and outlives a test, so a repeated run would otherwise start with old
    // entries.
    heard.clear();
    sdk_.onPauseMusic.Add(&OnPauseMusic);
    sdk_.onNewSession.Add(&OnNewSession);
    sdk_.onBannersReady.Add(&OnBannersReady);
    sdk_.onBannerStatusChange.Add(&OnBannerStatus);
    sdk_.onRewardedReadyChange.Add(&OnRewardedReady);
    sdk_.onInterstitialReadyChange.Add(&OnInterstitialReady);
    sdk_.onConsentModeReady.Add(&OnConsent);

    sdk_.RaisePauseMusic(true);
    sdk_.RaiseNewSession();
    sdk_.RaiseBannersReady();
    sdk_.RaiseBannerStatusChange(150);
    sdk_.RaiseRewardedReadyChange(false);
    sdk_.RaiseInterstitialReadyChange(true);
    sdk_.RaiseConsentModeReady(ConsentFormType::FullForm);

    // One list in the order of the raises: a raiser wired to the wrong event, or to two of them,
    // would change a text or the length.
    EXPECT_EQ(heard, (std::vector<std::string>{"pause True", "session", "banners", "height 150",
                                               "rewarded False", "interstitial True", "consent FullForm"}));
}

}  // namespace
}  // namespace engine
