/*
 * Checks how the breadcrumb handler numbers sessions and turns SDK, app and log events into
 * "breadcrumb" journal lines. The first fixture starts the boot scene once per test, raises events
 * on the runtime and reads the journal back. The second makes a new runtime for each launch over
 * one data folder, so the stored session number is what links one launch to the next. Both use the
 * same build list, whose boot scene creates the handler. Tests that compare a whole line must fix
 * the clock first and step no frame afterwards.
 */
#include "core/breadcrumbs_handler.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/non_distructable_script.h"
#include "platform/date_time.h"
#include "platform/journal.h"
#include "platform/log.h"
#include "platform/recording_sdk.h"
#include "platform/runtime.h"
#include "platform/scenes.h"
#include "platform/sdk.h"
#include "platform/settings.h"
#include "tests/support/breadcrumb_text.h"
#include "tests/support/runtime_fixture.h"
#include "tests/support/test_folder.h"

namespace drillmoor {
namespace {

// These are positions in the build list, so they must follow the order of the AddScene calls in
// BootThenLevel.
constexpr int kBoot = 0;
constexpr int kLevel = 1;

// The boot scene holds both persistent components, each on its own object, as the game's boot scene does.
BuildList BootThenLevel() {
    BuildList builds;
    builds.AddScene("Boot", [] {
        GameObject::Create("Breadcrumbs")->Add<BreadcrumbsHandler>();
        GameObject::Create("Persistent")->Add<NonDistructableScript>();
    });
    builds.AddScene("Level", [] {});
    return builds;
}

// Counts the handlers on every event the handler listens to.
std::vector<size_t> SubscriberCounts(Runtime& runtime) {
    // The test for leftover subscriptions sees only the events counted here, so an event newly
    // handled by the component needs its own entry. The vectors are compared position by position.
    RecordingSdk& sdk = runtime.sdk();
    return {sdk.onPauseMusic.Count(),          sdk.onNewSession.Count(),
            sdk.onBannersReady.Count(),        sdk.onBannerStatusChange.Count(),
            sdk.onRewardedReadyChange.Count(), sdk.onInterstitialReadyChange.Count(),
            sdk.onConsentModeReady.Count(),    runtime.LowMemoryEvent().Count(),
            runtime.LogMessageEvent().Count()};
}

class BreadcrumbsHandlerTest : public engine::testing::RuntimeTest {
  protected:
    void SetUp() override {
        // Counted before the boot scene runs, so this is the level without a handler. It need not
        // be zero: tests compare against it instead of assuming that nothing else listens.
        unsubscribed = SubscriberCounts(*runtime);
        StartBuilds(BootThenLevel());
    }
    std::vector<std::string> Breadcrumbs() const { return Journal("breadcrumb"); }
    // Loads a scene and steps until the copies it made have destroyed themselves.
    void Load(int scene) {
        Scenes::Load(scene);
        StepFrames(2);
    }
    // 13:05:09.042 on the device, held still because no frame is stepped after it.
    void HoldClockAt130509() { runtime->SetLocalNow(*DateTime::Make(2024, 3, 1, 13, 5, 9, 42'000)); }

    std::vector<size_t> unsubscribed;
};

TEST_F(BreadcrumbsHandlerTest, TheFirstLaunchIsSessionOneAndEveryLineCarriesItWithTheLocalTime) {
    // An assertion and not an expectation, because the lines below dereference Instance.
    ASSERT_TRUE(BreadcrumbsHandler::Instance);
    EXPECT_EQ(BreadcrumbsHandler::Instance->SESSION_NUMBER, 1);
    EXPECT_EQ(Settings::GetInt("SESSION_NUMBER"), 1);

    // The stamp uses a 12-hour clock with leading zeros, so 13:05:09.042 is written as
    // 01:05:09.042 PM.
    HoldClockAt130509();
    BreadcrumbsHandler::Instance->AddBreadCrumb("QZ_DEBUG:: GameManager: SceneLoaded -> SceneIndex = 1");
    EXPECT_EQ(Breadcrumbs(), (std::vector<std::string>{
                                 "VX_DEBUG:: [S=1][01:05:09.042 PM]: QZ_DEBUG:: GameManager: SceneLoaded -> "
                                 "SceneIndex = 1"}));
}

TEST_F(BreadcrumbsHandlerTest, EverySdkAndAppEventLeavesOneLineWithItsText) {
    struct Case {
        std::function<void()> raise;
        std::string text;
    };
    RecordingSdk& sdk = runtime->sdk();
    // The cases share one runtime and run in this order. Focus and pause each go away from the
    // running state and then back, and Quit stands last because it ends the app the others need.
    const std::vector<Case> cases = {
        {[&] { sdk.RaisePauseMusic(true); }, "KPWCore_PauseGameMusicEvent -> pauseMusic = True"},
        {[&] { sdk.RaisePauseMusic(false); }, "KPWCore_PauseGameMusicEvent -> pauseMusic = False"},
        {[&] { sdk.RaiseNewSession(); }, "KPWCore_OnNewKPWSessionEvent"},
        {[&] { sdk.RaiseBannersReady(); }, "KPWBanners_OnBannersReadyEvent"},
        {[&] { sdk.RaiseBannerStatusChange(168); }, "KPWBanners_OnStatusChangeEvent -> height = 168"},
        {[&] { sdk.RaiseRewardedReadyChange(true); }, "KPWRewardedAds_ReadyEvent -> isRVReady = True"},
        {[&] { sdk.RaiseInterstitialReadyChange(false); },
         "KPWInterstitials_ReadyEvent -> isInterReady = False"},
        {[&] { sdk.RaiseConsentModeReady(ConsentFormType::FullForm); },
         "OnRemoteConsentModeReadyEvent -> consentFormType = FullForm"},
        {[&] { sdk.RaiseConsentModeReady(ConsentFormType::None); },
         "OnRemoteConsentModeReadyEvent -> consentFormType = None"},
        {[&] { runtime->SetFocus(false); }, "OnApplicationFocus -> hasFocus = False"},
        {[&] { runtime->SetFocus(true); }, "OnApplicationFocus -> hasFocus = True"},
        {[&] { runtime->SetPaused(true); }, "OnApplicationPause -> pause = True"},
        {[&] { runtime->SetPaused(false); }, "OnApplicationPause -> pause = False"},
        {[&] { runtime->RaiseLowMemory(); }, "OnApplicationLowMemory!!!"},
        {[] { Log::Error("BannerHide"); },
         "HandleException:: Type = Error, Exception = BannerHide, StackTrace = "},
        {[] { Log::Exception("Ammo below zero", "at PlayerShooting.Reload()"); },
         "HandleException:: Type = Exception, Exception = Ammo below zero, StackTrace = at "
         "PlayerShooting.Reload()"},
        {[&] { runtime->Quit(); }, "OnApplicationQuit"},
    };
    HoldClockAt130509();
    for (const Case& c : cases) {
        // Comparing the count before and after shows both a lost line and a doubled one. The
        // assertion also protects lines.back(), which is undefined on an empty vector.
        const size_t before = Breadcrumbs().size();
        c.raise();
        const std::vector<std::string> lines = Breadcrumbs();
        ASSERT_EQ(lines.size(), before + 1) << c.text;
        EXPECT_EQ(lines.back(), "VX_DEBUG:: [S=1][01:05:09.042 PM]: " + c.text);
    }
}

TEST_F(BreadcrumbsHandlerTest, WarningsAndPlainMessagesAreNotForwarded) {
    Log::Warning("the camera list is empty");
    Log::Info("CalledThisFun");
    EXPECT_TRUE(Breadcrumbs().empty());
    // Both messages did reach the log, so the empty breadcrumb list means that the handler passed
    // them over and not that nothing was logged.
    EXPECT_EQ(LogLines().size(), 2u);
}

// A component whose routine fails, the way a fault in any game component reaches the platform.
class FailingDrill : public Behaviour {
  public:
    void OnActivated() override { StartRoutine(Drill()); }
    Routine Drill() {
        // The wait moves the throw out of Add and into a later frame, where the platform is
        // resuming the routine. The one second stepped by the test is well past this 0.1.
        co_await Wait(0.1f);
        throw std::runtime_error("magazine count went negative");
    }
};

TEST_F(BreadcrumbsHandlerTest, AnUncaughtExceptionIsForwardedOnceWithItsText) {
    // The handler was made in the boot scene, so the fault is raised after a scene change to show
    // that it still forwards from there.
    Load(kLevel);
    GameObject::Create("Drill")->Add<FailingDrill>();
    StepSeconds(1);
    const std::vector<std::string> lines = Breadcrumbs();
    ASSERT_EQ(lines.size(), 1u);
    // rfind with position 0 can match only at the start, which makes it a prefix test. The clock
    // runs here, so the time is left out and the text is compared separately.
    EXPECT_EQ(lines[0].rfind("VX_DEBUG:: [S=1][", 0), 0u) << lines[0];
    EXPECT_EQ(
        BreadcrumbText(lines[0]),
        "HandleException:: Type = Exception, Exception = Routine stopped by an exception: magazine count "
        "went negative, StackTrace = ");
}

TEST_F(BreadcrumbsHandlerTest, ReloadingTheBootSceneKeepsTheSessionAndLogsEachEventOnce) {
    // Kept to compare identity later: a replacement handler could show the same session number and
    // still be the wrong one.
    const Ref<BreadcrumbsHandler> first = BreadcrumbsHandler::Instance;
    Load(kLevel);
    ASSERT_EQ(BreadcrumbsHandler::Instance, first) << "the handler outlives the boot scene";
    // The second boot scene builds another handler, which must give way to the first without
    // raising the session number to 2.
    Load(kBoot);

    EXPECT_EQ(BreadcrumbsHandler::Instance, first);
    EXPECT_EQ(BreadcrumbsHandler::Instance->SESSION_NUMBER, 1);
    EXPECT_EQ(Settings::GetInt("SESSION_NUMBER"), 1);
    EXPECT_TRUE(Breadcrumbs().empty()) << "the copy logs nothing";
    // The copy removed only itself; its object stays with the rest of the boot scene.
    int handlerObjects = 0;
    for (GameObject* go : runtime->Objects()) {
        if (go->name != "Breadcrumbs") continue;
        ++handlerObjects;
        // Holds for both objects: the persistent one must have the handler, and the one from the
        // second load must have lost it.
        EXPECT_EQ(go->Get<BreadcrumbsHandler>() != nullptr, go->IsPersistent());
    }
    EXPECT_EQ(handlerObjects, 2);

    runtime->sdk().RaiseNewSession();
    Log::Error("CalledThisFun");
    runtime->SetFocus(false);
    const std::vector<std::string> lines = Breadcrumbs();
    // Three events give three lines. A copy that had stayed subscribed would add a second line for
    // the same event.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(BreadcrumbText(lines[0]), "KPWCore_OnNewKPWSessionEvent");
    EXPECT_EQ(BreadcrumbText(lines[1]),
              "HandleException:: Type = Error, Exception = CalledThisFun, StackTrace = ");
    EXPECT_EQ(BreadcrumbText(lines[2]), "OnApplicationFocus -> hasFocus = False");
}

TEST_F(BreadcrumbsHandlerTest, ADestroyedHandlerLeavesNoSubscriptionBehind) {
    std::vector<size_t> subscribed = unsubscribed;
    // The handler must add exactly one subscription to each event, so an event with 1 listener
    // before the start must now have 2.
    for (size_t& count : subscribed) ++count;
    EXPECT_EQ(SubscriberCounts(*runtime), subscribed);
    // The frame stepped after the request lets the destruction take effect before Instance and the
    // counts are read.
    Destroy(BreadcrumbsHandler::Instance.Get());
    StepFrames(1);
    EXPECT_FALSE(BreadcrumbsHandler::Instance);
    EXPECT_EQ(SubscriberCounts(*runtime), unsubscribed);
}

// Derives from the plain test class and not the runtime fixture, because each launch has to create
// and end its own Runtime. The data folder in the options is the only state that passes between
// launches.
class BreadcrumbsSessionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        options.dataFolder = testing::TestFolderPath("drillmoor-sessions");
        // Cleared before the test as well as after it: a run that was cut short would leave its
        // stored number behind, and the first launch would then not be session 1.
        std::filesystem::remove_all(options.dataFolder);
    }
    void TearDown() override { std::filesystem::remove_all(options.dataFolder); }

    // One launch of the app: boot, one breadcrumb, quit. Returns that breadcrumb.
    std::string Launch(std::optional<int> storedSession = std::nullopt) {
        Runtime runtime(options);
        // Has to come before Start, since the handler works out its session number while the boot
        // scene comes up.
        if (storedSession) Settings::SetInt("SESSION_NUMBER", *storedSession);
        runtime.SetBuildList(BootThenLevel());
        runtime.Start(kBoot);
        runtime.StepFrames(1);
        BreadcrumbsHandler::Instance->AddBreadCrumb("QZ_DEBUG:: LoadScene: Started");
        // Taken before Quit, which writes an OnApplicationQuit breadcrumb of its own that would
        // then be the last line.
        const std::string line = runtime.journal().Texts("breadcrumb").back();
        runtime.Quit();
        return line;
    }

    RuntimeOptions options;
};

TEST_F(BreadcrumbsSessionTest, EachLaunchIsTheNextSession) {
    EXPECT_EQ(Launch().rfind("VX_DEBUG:: [S=1][", 0), 0u);
    const std::string second = Launch();
    EXPECT_EQ(second.rfind("VX_DEBUG:: [S=2][", 0), 0u) << second;
    EXPECT_EQ(BreadcrumbText(second), "QZ_DEBUG:: LoadScene: Started");
}

TEST_F(BreadcrumbsSessionTest, ASessionCountAtTheTopStaysThereAndOneBelowZeroCountsFromNothing) {
    const int kMax = std::numeric_limits<int>::max();
    // Each pair is the stored number and the session it leads to. The maximum stays as it is,
    // because one more would overflow an int, and the number below it still counts up. Negative
    // values are treated as 0, so -7 gives session 1.
    for (auto [stored, session] :
         {std::pair{kMax, kMax}, {kMax - 1, kMax}, {-7, 1}, {std::numeric_limits<int>::min(), 1}}) {
        const std::string line = Launch(stored);
        EXPECT_EQ(line.rfind("VX_DEBUG:: [S=" + std::to_string(session) + "][", 0), 0u)
            << stored << ": " << line;
    }
}

}  // namespace
}  // namespace drillmoor
