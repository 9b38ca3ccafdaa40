/*
 * Drives the start-screen overlay inside a full HUD scene and checks what ends it, what it hides
 * and when its event lists fire. Build registers a level scene made from a LevelKind, starts it,
 * lets the HUD run one frame and then turns the whole hub on; a test steps time and taps the open
 * screen, clicks a button or calls the overlay directly. Results come back by two routes: the
 * overlay's lists report through Heard, and NewAnalytics returns the journal lines added since it
 * was last called. Cases that loop replace the runtime before calling Build again.
 */
#include "core/starting_sequeance.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/game_manager.h"
#include "core/input_manager.h"
#include "core/ui_manager.h"
#include "platform/runtime.h"
#include "tests/support/hud_fixture.h"
#include "tests/support/seam_stand_ins.h"
#include "tests/support/ui_widgets.h"

namespace drillmoor {
namespace {

// A function-local static, because the HUD keeps the table's address: the table has to outlive
// each scene and each runtime that a looping test builds and drops.
const LevelPrefabScript& LevelTable() {
    static const LevelPrefabScript table{{{"Boot", 0, ""}}};
    return table;
}

constexpr Vector2 kOpenScreen{540, 600};  // on the overlay, clear of every button

// The defaults describe a plain campaign level. The flags go to different owners: the first two to
// the game manager, isTournamentLevel to the HUD and the last two to the overlay.
struct LevelKind {
    bool isTrainingLevel = false;
    bool dontLoadLevel = false;
    bool isTournamentLevel = false;
    bool haveAssigment = false;
    bool haveDelayInStart = false;
};

class StartingSequeanceTest : public HudTest {
  protected:
    // Clears the recorders first, so a looping test counts each case from nothing. analyticsSeen_
    // has to go back to zero with them: an index kept from a longer journal would make
    // NewAnalytics start past the end of a shorter one. CurrentDay is stored before the scene is
    // built and comes back as mission 3 in the expected analytics.
    void Build(const LevelKind& kind = {}) {
        heard.clear();
        firedAt.clear();
        analyticsSeen_ = 0;
        Settings::SetInt("CurrentDay", 3);
        BuildList builds = HudBuilds();
        // The level kind is captured by value because the builder is stored and the argument may
        // be a temporary that ends with the call to Build.
        builds.AddScene("Level", [this, kind] { BuildLevel(kind); });
        builds.AddScene("Next level", [] {});
        StartBuilds(std::move(builds));
        StepFrames(1);  // the HUD's first frame opens the hub as the campaign has it
        ShowWholeStartScreen();
    }

    void BuildLevel(const LevelKind& kind) {
        GameObject::Create("InputManager")->Add<InputManager>();
        game = GameObject::Create("GameManager")->Add<GameManager>();
        game->isTrainingLevel = kind.isTrainingLevel;
        game->dontLoadLevel = kind.dontLoadLevel;
        // A marker left in place of real parameters. A level that reports a mission start replaces
        // it, and one that does not must leave it as it is.
        game->eventParameters = {{"from", "an earlier mission"}};
        BuildHud(kind);
        overlay = GameObject::Create("StartingSequeance")->Add<StartingSequeance>();
        StartingSequeance& o = *overlay;
        o.haveAssigment = kind.haveAssigment;
        o.haveDelayInStart = kind.haveDelayInStart;
        // The four delays differ from one another, so the time at which a list fires tells which
        // setting it followed.
        o.startEventDelayTime = 3;
        o.delayEventTime = 2;
        o.endEventDelay = 0.5f;
        o.delayEventFunction = 1;
        // Each list gets one listener that passes the list's own name to Heard, so the tests can
        // look up counts and times by name.
        for (auto [list, name] : {std::pair{&o.StartEvent, "StartEvent"},
                                  {&o.DelayEvent, "DelayEvent"},
                                  {&o.DelayEventInEvent, "DelayEventInEvent"},
                                  {&o.EndEvents, "EndEvents"},
                                  {&o.EndEventDelay, "EndEventDelay"}})
            list->Add([this, name = std::string(name)] { Heard(name); });
    }

    void BuildHud(const LevelKind& kind) {
        ui = &BuildTestHud();
        UIManager& hud = *ui;
        hud.levelPrefabScript = &LevelTable();
        hud.isTournamentLevel = kind.isTournamentLevel;
        // Comes back as TournamentIndex=2 in the analytics line expected from a tournament level.
        hud.currentTournament = 2;
    }

    // Every hub button and backdrop up, each button pressable and opening nothing: what matters here is that
    // a press on it does not start the level.
    void ShowWholeStartScreen() {
        for (const Ref<GameObject>& go : {ui->buttonBgImage, ui->storeUiBgImage, ui->rankUpUi, ui->campButton,
                                          ui->storeButton, ui->dailRewardButton, ui->leaderBoardButton,
                                          ui->gunStoreButton, ui->trainingGroundButton, ui->mainButtonPanel})
            go->SetActive(true);
        // Up over the hub buttons, the promotion panel must not take their presses.
        ui->rankUpUi->Get<Image>()->raycastTarget = false;
        // The settings button is looked up by name in the runtime, while the others come from the
        // HUD's references. Unlike them it is not switched on by the loop above.
        for (GameObject* go : {ui->campButton.Get(), ui->storeButton.Get(), ui->dailRewardButton.Get(),
                               ui->leaderBoardButton.Get(), ui->gunStoreButton.Get(),
                               ui->trainingGroundButton.Get(), runtime->FindObject("settingButton")}) {
            go->Get<Button>()->interactable = true;
            go->Get<Button>()->onClick.Clear();
        }
    }

    // Counts each firing but keeps only the time of the first, so a list that fires twice shows in
    // heard and does not move its time.
    void Heard(const std::string& name) {
        ++heard[name];
        if (!firedAt.contains(name)) firedAt[name] = Time::Now();
    }

    // The hub and the start screen's backgrounds that are still shown.
    std::string ShownHub() const {
        // Joins the names with single spaces in the order of the list below. The tests compare the
        // result as one string, so this order and that of kAllHub must stay the same. IsActiveSelf
        // reads each object's own flag, whatever its parents are doing.
        std::string shown;
        for (const Ref<GameObject>& go : {ui->buttonBgImage, ui->storeUiBgImage, ui->rankUpUi, ui->campButton,
                                          ui->storeButton, ui->dailRewardButton, ui->leaderBoardButton,
                                          ui->gunStoreButton, ui->trainingGroundButton, ui->mainButtonPanel})
            if (go->IsActiveSelf()) shown += (shown.empty() ? "" : " ") + go->name;
        return shown;
    }

    // The overlay switches its own object off when it ends, and that is what the tests take as the
    // level having started.
    bool Started() const { return !overlay->Owner().IsActiveSelf(); }

    // The analytics lines sent since the last call.
    std::vector<std::string> NewAnalytics() {
        // Copies the whole journal and keeps the part after the saved index, then moves the index
        // to the end. A call whose result is ignored therefore discards what was sent so far.
        const std::vector<std::string> all = Journal("analytics");
        std::vector<std::string> fresh(all.begin() + static_cast<long>(analyticsSeen_), all.end());
        analyticsSeen_ = all.size();
        return fresh;
    }

    Ref<GameManager> game;
    Ref<UIManager> ui;
    Ref<StartingSequeance> overlay;
    std::map<std::string, int> heard;
    std::map<std::string, double> firedAt;

  private:
    size_t analyticsSeen_ = 0;
};

// Must list the objects in the order ShownHub visits them. The first three names are the backdrops
// and the promotion panel; cutting the string at "campButton" leaves the seven names that training
// levels keep.
const std::string kAllHub =
    "buttonBgImage storeUiBgImage rankUpUi campButton storeButton dailRewardButton leaderBoardButton "
    "gunStoreButton trainingGroundButton mainButtonPanel";
const std::vector<std::string> kMissionStarted{
    "mission_started 3 missionName=3 missionType=level missionStartedType=new"};

TEST_F(StartingSequeanceTest, TheReleaseOfATapOnTheOpenScreenHidesTheHubAndStartsTheMission) {
    Build();
    StepFrames(1);
    // Drops what the scene sent while starting, so the exact comparison below covers the taps
    // alone.
    NewAnalytics();
    Tap(kOpenScreen);  // within the first tenth of a second the overlay is not listening yet
    EXPECT_FALSE(Started());
    StepSeconds(0.1);

    Tap(kOpenScreen);
    EXPECT_TRUE(Started());
    EXPECT_EQ(ShownHub(), "");
    EXPECT_FALSE(ui->unlockingUiScript->RankPanelButton()->IsEnabled())
        << "the road map is for the start screen";
    EXPECT_EQ(heard["EndEvents"], 1);
    EXPECT_EQ(NewAnalytics(), kMissionStarted);
    // The whole map is compared, so this also shows that the marker set in BuildLevel is gone: the
    // parameters are replaced, not merged.
    EXPECT_EQ(game->eventParameters,
              (EventParams{{"missionName", "3"}, {"missionType", "level"}, {"missionStartedType", "new"}}));

    Tap(kOpenScreen);
    StepSeconds(1);
    EXPECT_TRUE(NewAnalytics().empty()) << "the overlay ends once";
}

TEST_F(StartingSequeanceTest, APressOnAButtonDoesNotStartTheLevelBehindWhatItOpens) {
    for (const char* button : {"dailRewardButton", "campButton", "storeButton", "leaderBoardButton",
                               "gunStoreButton", "trainingGroundButton", "settingButton"}) {
        SCOPED_TRACE(button);
        // The old runtime is destroyed before the new one is constructed. Assigning the new one
        // directly would construct it while the old one still existed.
        runtime.reset();  // each case in a fresh app
        runtime = std::make_unique<Runtime>();
        Build();
        StepSeconds(0.2);
        Click(button);
        EXPECT_FALSE(Started());
        // A full hub shows that the click neither ended the overlay nor hid part of the screen on
        // the way.
        EXPECT_EQ(ShownHub(), kAllHub);
    }
}

TEST_F(StartingSequeanceTest, AHubButtonStillSelectedFromAnEarlierPressDoesNotHoldTheLevelBack) {
    Build();
    StepSeconds(0.2);
    Click("leaderBoardButton");
    ASSERT_FALSE(Started());
    // Confirms the situation under test: the button is still the selected object although the
    // finger has left it. The tap that follows must start the level all the same, so a selection
    // alone cannot count as a press on a button.
    ASSERT_EQ(UiPointer::SelectedObject(), ui->leaderBoardButton.Get());
    Tap(kOpenScreen);
    EXPECT_TRUE(Started());
}

TEST_F(StartingSequeanceTest, AReleaseWhileTheTapToStartScreenIsHiddenDoesNothing) {
    Build();
    StepSeconds(0.2);
    ui->tapToStartUi->SetActive(false);  // the daily reward panel is open
    Tap(kOpenScreen);
    EXPECT_FALSE(Started());
    EXPECT_EQ(ShownHub(), kAllHub);
    // Showing the screen again is enough for the next tap to count. The overlay stayed registered
    // while the screen was hidden and needs no new RegisterEvent.
    ui->tapToStartUi->SetActive(true);
    Tap(kOpenScreen);
    EXPECT_TRUE(Started());
}

TEST_F(StartingSequeanceTest, TheTournamentSelectionOverTheStartScreenHoldsTheLevelBackWhileItIsUp) {
    Build();
    StepSeconds(0.2);
    ui->ShowTournamentSelection();
    StepSeconds(0.4);
    Tap(kOpenScreen);  // on the panel's background, no button under the finger
    EXPECT_FALSE(Started());
    EXPECT_EQ(ShownHub(), kAllHub);
    Click("tournamentBackButton");  // from a campaign level the panel only closes
    StepFrames(1);
    ASSERT_FALSE(ui->tournamentSelectionPanel->IsActive());
    // The click that closes the panel must not itself count as the tap that starts the level; only
    // the separate tap below does.
    EXPECT_FALSE(Started());
    Tap(kOpenScreen);
    EXPECT_TRUE(Started());
}

TEST_F(StartingSequeanceTest, EachKindOfLevelKeepsOrHidesItsHubAndReportsItsOwnStart) {
    struct Case {
        const char* name;
        LevelKind kind;
        std::string shownHub;
        std::vector<std::string> analytics;
        EventParams eventParameters;
    };
    const EventParams mission{{"missionName", "3"}, {"missionType", "level"}, {"missionStartedType", "new"}};
    const EventParams earlier{{"from", "an earlier mission"}};
    // Both training kinds hide just the first three objects, and the other two kinds hide
    // everything. The training ground sends nothing and keeps the earlier parameters, while the
    // training level reports a mission like a campaign level. The tournament sends its own event
    // and also leaves the parameters alone.
    const std::vector<Case> cases{
        {"campaign level", {}, "", kMissionStarted, mission},
        {"training level",
         {.isTrainingLevel = true},
         kAllHub.substr(kAllHub.find("campButton")),
         kMissionStarted,
         mission},
        {"training ground",
         {.isTrainingLevel = true, .dontLoadLevel = true},
         kAllHub.substr(kAllHub.find("campButton")),
         {},
         earlier},
        {"tournament",
         {.isTournamentLevel = true},
         "",
         {"event TournamentStarted TournamentIndex=2"},
         earlier},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        runtime.reset();  // each case in a fresh app
        runtime = std::make_unique<Runtime>();
        Build(c.kind);
        StepSeconds(0.2);
        NewAnalytics();  // what the level's start-up sent
        Tap(kOpenScreen);
        EXPECT_TRUE(Started());
        EXPECT_EQ(ShownHub(), c.shownHub);
        EXPECT_EQ(NewAnalytics(), c.analytics);
        EXPECT_EQ(game->eventParameters, c.eventParameters);
    }
}

TEST_F(StartingSequeanceTest, WithAnAssignmentTheOverlayListensOnlyOnceTheRoadMapLetsIt) {
    Build({.haveAssigment = true});
    // Well past the tenth of a second after which an overlay without an assignment listens, so
    // time alone does not open this one to taps.
    StepSeconds(1);
    Tap(kOpenScreen);
    EXPECT_FALSE(Started());
    overlay->RegisterEvent();  // the road map closes
    Tap(kOpenScreen);
    EXPECT_TRUE(Started());
}

TEST_F(StartingSequeanceTest, OneUnSubscribeEventTakesTheTapsAwayHoweverOftenTheOverlayWasRegistered) {
    Build();
    StepSeconds(0.2);  // registered by the overlay itself
    NewAnalytics();
    overlay->RegisterEvent();     // and by a road map closed on the start screen
    // Registrations are not counted: one call undoes both the overlay's own registration and the
    // one made above.
    overlay->UnSubscribeEvent();  // the road map opens again for browsing
    Tap(kOpenScreen);
    EXPECT_FALSE(Started());

    overlay->RegisterEvent();
    Tap(kOpenScreen);
    EXPECT_TRUE(Started());
    EXPECT_EQ(heard["EndEvents"], 1);
    EXPECT_EQ(NewAnalytics(), kMissionStarted);

    // A road map closed later in the level cannot bring the ended overlay back to hide the hub again.
    ui->mainButtonPanel->SetActive(true);
    overlay->RegisterEvent();
    Tap(kOpenScreen);
    EXPECT_TRUE(ui->mainButtonPanel->IsActiveSelf());
    EXPECT_TRUE(NewAnalytics().empty());
}

TEST_F(StartingSequeanceTest, CallEndEventsFromTheSceneEndsTheOverlayOnlyOnce) {
    Build();
    StepSeconds(0.2);
    NewAnalytics();
    overlay->CallEndEvents();
    // The second call comes in the same frame, before any delayed list has fired, and must add
    // nothing to the counts.
    overlay->CallEndEvents();
    // Longer than the 2 s of delayEventTime, the longest closing delay. The delayed lists fire
    // after the overlay's object is already inactive, so their waiting must not depend on that
    // object being active.
    StepSeconds(3);
    EXPECT_TRUE(Started());
    EXPECT_EQ(heard["EndEvents"], 1);
    EXPECT_EQ(heard["EndEventDelay"], 1);
    EXPECT_EQ(heard["DelayEvent"], 1);
    EXPECT_EQ(NewAnalytics(), kMissionStarted);
}

TEST_F(StartingSequeanceTest, TheOpeningAndClosingListsFireOnTheirDelays) {
    struct Case {
        const char* name;
        bool haveDelayInStart;
        double startEvent;  // seconds after the overlay was shown
        double delayEvent;  // after the overlay was shown, or (negative) after it went away
    };
    // A negative delayEvent is an offset from the end of the overlay: -2 stands for two seconds
    // after it went away. With the delayed start, StartEvent moves to 1.5 s and DelayEvent is due
    // 3 s after the overlay was shown, whenever the tap comes.
    for (const Case& c : {Case{"at once", false, 0, -2}, Case{"delayed start", true, 1.5, 3}}) {
        SCOPED_TRACE(c.name);
        runtime.reset();  // each case in a fresh app
        runtime = std::make_unique<Runtime>();
        Build({.haveDelayInStart = c.haveDelayInStart});
        // Lets the 1 s of delayEventFunction run out while the overlay is still up.
        StepSeconds(1.2);
        Tap(kOpenScreen);
        ASSERT_TRUE(Started());
        StepSeconds(4);

        // The lookups use at, so a list that never fired fails the test with an exception;
        // operator[] would quietly give a time of 0.
        const double ended = firedAt.at("EndEvents");
        // Compared as an absolute time: in a fresh runtime the overlay is shown at time 0, so no
        // offset has to be subtracted.
        EXPECT_NEAR(firedAt.at("StartEvent"), c.startEvent, 1e-6);
        EXPECT_NEAR(firedAt.at("DelayEventInEvent"), 1, 1e-6)
            << "delayEventFunction after the overlay was shown";
        EXPECT_NEAR(firedAt.at("EndEventDelay") - ended, 0.5, 1e-6)
            << "endEventDelay after the overlay went away";
        // With -2 this expects ended - (-2), which is ended + 2; with 3 it expects exactly 3.
        EXPECT_NEAR(firedAt.at("DelayEvent"), c.delayEvent < 0 ? ended - c.delayEvent : c.delayEvent, 1e-6);
        for (const auto& [list, times] : heard) EXPECT_EQ(times, 1) << list;
    }
}

TEST_F(StartingSequeanceTest, LeavingTheSceneBehindTheOverlayFiresNoneOfItsClosingLists) {
    Build();
    StepSeconds(0.2);
    Scenes::Load(1);  // the camp button's scene
    // Long enough for each closing delay to have run out if the scene change had been taken for an
    // end of the overlay.
    StepSeconds(3);
    ASSERT_EQ(Scenes::Active().index, 1);
    // Uses count because operator[] would insert an entry for the list it asks about.
    EXPECT_EQ(heard.count("EndEvents"), 0u);
    EXPECT_EQ(heard.count("EndEventDelay"), 0u);
    EXPECT_EQ(heard.count("DelayEvent"), 0u);
}

}  // namespace
}  // namespace drillmoor
