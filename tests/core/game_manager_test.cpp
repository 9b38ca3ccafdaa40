/*
 * Opens scenes of a simulated build list, leaves or reloads them, and compares stored settings,
 * journal lines, breadcrumbs and HUD texts with expected values. A test fills in the settings and
 * the level setup first, then calls Open, because the scene is built and the game state started
 * from them there. Leave drives the way out through to the next scene's first frame. Tests that
 * loop over several cases begin each one with Fresh, so that nothing stored or journaled by one
 * case reaches the next.
 */
#include "core/game_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/breadcrumbs_handler.h"
#include "core/level_info.h"
#include "core/ui_manager.h"
#include "platform/app.h"
#include "platform/date_time.h"
#include "platform/journal.h"
#include "platform/particle_system.h"
#include "platform/runtime.h"
#include "platform/scenes.h"
#include "platform/settings.h"
#include "platform/text_format.h"
#include "platform/typed_settings.h"
#include "tests/support/breadcrumb_text.h"
#include "tests/support/hud_fixture.h"

namespace drillmoor {
namespace {

using Chapter = UIManager::ChapterInformation;

// Build indices run from 0 to 160, so a stored level of 100000 cannot be opened.
constexpr int kSceneCount = 161;
constexpr int kAbsent = -1;  // what a key that was never stored reads as here  // the boot scene, the
                             // campaign 1..155 and five scenes outside its order

// What a test varies of the level scenes; every scene of the build list is built from it.
struct LevelSetup {
    // When set, leaving does not store a successor; the player goes back to the level already
    // stored.
    bool dontCountInLevelOrder = false;
    // When set, start-up reports entering the training ground instead of a scene index.
    bool dontLoadLevel = false;
    // When set, start-up opens no chapter, even if the reward day has reached its threshold.
    bool isTrainingLevel = false;
    // Counts only while nothing is saved under "IsLevelAlreadyPlayed"; a saved value replaces it.
    bool isLevelAlreadyPlayed = false;
    bool showBanner = true;
    // A row reads {isUnlocked, chapterUnlockLevel}, so {false, 9} is a closed chapter that opens
    // once the reward day reaches 9.
    std::vector<Chapter> chapters;
};

// A level as the campaign's scenes hold it: the breadcrumbs handler that the boot scene would have left, the
// HUD with the test's level table and chapters, and the game state.
void BuildLevel(const LevelSetup& setup, const LevelPrefabScript& table) {
    GameObject::Create("BreadcrumbsHandler")->Add<BreadcrumbsHandler>();
    UIManager* hud = &BuildTestHud();
    // The HUD is handed the table's address, so the table must stay in place while the scene uses
    // it; the fixture holds it as a member.
    hud->levelPrefabScript = &table;
    hud->chapterToUnlock = setup.chapters;

    auto* gm = GameObject::Create("GameManager")->Add<GameManager>();
    // The flags are written after Add has returned, so they can only affect start-up work that
    // runs later than the component's creation.
    gm->dontCountInLevelOrder = setup.dontCountInLevelOrder;
    gm->dontLoadLevel = setup.dontLoadLevel;
    gm->isTrainingLevel = setup.isTrainingLevel;
    gm->isLevelAlreadyPlayed = setup.isLevelAlreadyPlayed;
    gm->showBanner = setup.showBanner;
}

// Matches whole lines, not parts of them, so "SceneIndex = 7" is never counted for "SceneIndex =
// 70".
int CountOf(const std::vector<std::string>& lines, const std::string& line) {
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

// The parts must form a real date and time, because the result is dereferenced without a check.
// The day matters only to cases that cross midnight.
DateTime At(int hour, int minute, int second, int day = 1) {
    return *DateTime::Make(2024, 5, day, hour, minute, second);
}

class GameManagerTest : public HudTest {
  protected:
    GameManagerTest() {
        // Each row is named after its own index, so a HUD text of "Level 7" proves that row 7 was
        // looked up. The last row is 160, which leaves index 400 without one.
        for (int i = 0; i < kSceneCount; ++i)
            table.levelInfos.push_back({"Level " + Format::Int(i), 10 * i, ""});
    }

    // A new device for the next row of a table.
    void Fresh() {
        // The old runtime is destroyed before its successor is built. Assigning the new one
        // directly would construct it while the old one still existed.
        runtime.reset();
        runtime = std::make_unique<Runtime>();
        // Resetting the setup here means that a case must fill it in after Fresh and before Open.
        setup = {};
    }
    // Opens one scene of the build list directly, as a player returning to it would, and runs its first
    // frame.
    void Open(int scene) {
        BuildList builds = HudBuilds();
        // The lambda reads the setup when a scene is built, not when it is added, so the scene
        // opened first and the ones loaded after it share the same setup.
        for (int i = 0; i < kSceneCount; ++i)
            builds.AddScene("Scene " + Format::Int(i), [this] { BuildLevel(setup, table); });
        runtime->SetBuildList(std::move(builds));
        runtime->Start(scene);
        StepFrames(1);
    }
    // Leaves the level and steps until the next scene, behind its interstitial or not, has had its first
    // frame.
    void Leave() {
        GameManager::instance->NextScene();
        // One frame is enough for a direct load and two for a load behind the interstitial, so
        // three cover both routes.
        StepFrames(3);
    }

    // The instance is looked up on each call because a scene change replaces the game state; a
    // reference kept across Leave would refer to the previous level's.
    GameManager& gm() { return *GameManager::instance; }
    UIManager& hud() { return ui(); }
    int ActiveScene() const { return runtime->ActiveScene().index; }
    std::vector<std::string> Crumbs() const { return CrumbsSince(0); }
    // Each journal line yields one text, so the size of an earlier Crumbs() result can be passed
    // as the start to get only what was added since.
    std::vector<std::string> CrumbsSince(size_t first) const {
        const std::vector<std::string> lines = Journal("breadcrumb");
        std::vector<std::string> texts;
        for (size_t i = first; i < lines.size(); ++i) texts.push_back(BreadcrumbText(lines[i]));
        return texts;
    }
    // Counts over the whole life of the current runtime, so the total starts from zero after
    // Fresh.
    int Interstitials() const { return CountOf(Journal("ad"), "interstitial \"postLevel\" shown"); }

    LevelSetup setup;
    LevelPrefabScript table;
};

// --- Leaving a level

struct LeaveCase {
    const char* what;
    // The scene that is opened and then left; it need not match the stored level.
    int leaving;
    bool dontCountInLevelOrder;
    std::optional<int> levelNo;  // stored before; nullopt: absent
    std::optional<int> levelNoAfter;
    // Every case starts at reward day 5, so 6 means it grew, 5 that it was left alone and 1 that
    // it restarted.
    int rewardDayAfter;
    int sceneAfter;
    bool repeatingAfter;
    // Closing means that the current chapter goes back to 0 and that the open rows are locked
    // again.
    bool chaptersClosed;
};

// A counted level stores its own index plus one, whatever was stored: leaving 12 with 3 stored
// gives 13. An uncounted level goes to the stored one and leaves the reward day at 5. Leaving 155
// leads to scene 156 and turns repeating on, counted or not. Scenes above the campaign go back to
// the stored level, with the reward day at 1 and the chapters closed.
TEST_F(GameManagerTest, EveryWayOfLeavingALevelMovesTheCampaignAsItsKindAsks) {
    const LeaveCase cases[] = {
        {"a counted level moves the campaign on", 7, false, 7, 8, 6, 8, false, false},
        {"a counted level stores its own successor", 12, false, 3, 13, 6, 13, false, false},
        {"a level outside the order returns to the stored level", 7, true, 3, 3, 5, 3, false, false},
        {"without a stored level it returns through the boot scene", 7, true, std::nullopt, std::nullopt, 5,
         0, false, false},
        {"the last campaign level finishes the campaign", 155, false, 155, 156, 6, 156, true, false},
        {"the last campaign level finishes it out of order too", 155, true, 40, 40, 5, 40, true, false},
        {"a scene above the campaign restarts reward days and chapters", 160, false, 42, 42, 1, 42, false,
         true},
        {"scene 156 stored as the level returns to itself", 156, false, 156, 156, 1, 156, false, true},
        {"above the campaign the restart wins over out of order", 160, true, 42, 42, 1, 42, false, true},
        // A stored level the build list cannot open is read as a new player's: back through the boot scene.
        {"a stored level past the build list", 160, false, 100000, 100000, 1, 0, false, true},
        {"a stored level below the first out of order", 7, true, -5, -5, 5, 0, false, false},
        {"the boot scene stored as the level", 7, true, 0, 0, 5, 0, false, false},
    };
    for (const LeaveCase& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        // The seeds 5 and 2 differ from the restart values 1 and 0, so a reset can be told from a
        // value left alone.
        Settings::SetInt("CurrentDayForReward", 5);
        Settings::SetInt("CurrentChapter", 2);
        if (c.levelNo) Settings::SetInt("LevelNo", *c.levelNo);
        setup.dontCountInLevelOrder = c.dontCountInLevelOrder;
        // The thresholds keep the next scene's start-up from blurring the result. Reward day 5 or
        // 6 reaches 2 and 4, which are open already, but not 9. After a restart, day 1 reaches
        // none of them, so closed rows stay closed.
        setup.chapters = {{true, 2}, {true, 4}, {false, 9}};
        Open(c.leaving);

        Leave();

        EXPECT_EQ(ActiveScene(), c.sceneAfter);
        EXPECT_EQ(Settings::GetInt("LevelNo", kAbsent), c.levelNoAfter.value_or(kAbsent));
        EXPECT_EQ(Settings::GetInt("CurrentDayForReward"), c.rewardDayAfter);
        // No day is stored beforehand, so the level starts on day 1 and leaving stores 2.
        EXPECT_EQ(Settings::GetInt("CurrentDay"), 2) << "the mission day grows on every way out";
        EXPECT_EQ(TypedSettings::GetBool("IsRepeating", false), c.repeatingAfter);
        EXPECT_EQ(Settings::GetInt("CurrentChapter"), c.chaptersClosed ? 0 : 2);
        // What the next start-up reads: the saved list, else the scene's own rows.
        const std::vector<Chapter> stored =
            TypedSettings::GetList<Chapter>("ChapterUnlockList", setup.chapters);
        // An assertion rather than an expectation, because the lines below index into the list.
        ASSERT_EQ(stored.size(), 3u);
        EXPECT_EQ(stored[0].isUnlocked, !c.chaptersClosed);
        EXPECT_EQ(stored[1].isUnlocked, !c.chaptersClosed);
        EXPECT_FALSE(stored[2].isUnlocked);
    }
}

TEST_F(GameManagerTest, LeavingCompletesTheMissionOfTheDayBeforeItGrows) {
    Settings::SetInt("CurrentDay", 2);
    Open(5);
    // The parameters are set after Open, on the running game state, and the event lists them as
    // name=value in this order.
    gm().eventParameters = {{"missionName", "2"}, {"missionType", "level"}, {"missionStartedType", "new"}};
    Leave();
    EXPECT_EQ(Journal("analytics"),
              std::vector<std::string>{
                  "mission_complete 2 missionName=2 missionType=level missionStartedType=new"});
    EXPECT_EQ(gm().currentDay, 3) << "the next level starts on the grown day";
}

// --- The post-level interstitial

struct GateCase {
    const char* what;
    // The stored day, one less than the mission day the gate sees, because the day grows before
    // the gate is checked: 3 stored counts as day 4.
    int dayBefore;
    // A time of day without a date; nullopt means that no video was ever watched.
    std::optional<const char*> lastRvWatchTime;
    DateTime now;
    bool interstitial;
};

// Both limits are tested from either side. A stored day of 2 gives mission day 3 and no advert,
// while 3 gives day 4 and one. A video ended at 12:00:00 still blocks the advert at 12:00:14 but
// no longer at 12:00:15.
TEST_F(GameManagerTest, TheInterstitialComesFromMissionDayFourUnlessARewardedVideoEnded14sOrLessAgo) {
    const GateCase cases[] = {
        {"mission day 2", 1, std::nullopt, At(12, 0, 0), false},
        {"mission day 3, an old video", 2, "08:00:00", At(12, 0, 0), false},
        {"mission day 4, never a video", 3, std::nullopt, At(12, 0, 0), true},
        {"a video 14 s back", 9, "12:00:00", At(12, 0, 14), false},
        {"a video 15 s back", 9, "12:00:00", At(12, 0, 15), true},
        {"a video this very second", 9, "12:00:10", At(12, 0, 10), false},
        {"a video before midnight, 8 s back across it", 9, "23:59:55", At(0, 0, 3, 2), true},
    };
    for (const GateCase& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        Settings::SetInt("CurrentDay", c.dayBefore);
        Settings::SetInt("LevelNo", 7);
        if (c.lastRvWatchTime) Settings::SetString("Last Rv WatchTime", *c.lastRvWatchTime);
        Open(7);
        // The clock is set between opening and leaving, so the distance to the stored video time
        // is exactly the one given in the row.
        runtime->SetLocalNow(c.now);

        Leave();

        EXPECT_EQ(Interstitials(), c.interstitial ? 1 : 0);
        EXPECT_EQ(ActiveScene(), 8) << "the next level comes either way";
    }
}

TEST_F(GameManagerTest, AFreshInstallSeesItsFirstInterstitialOnLeavingItsThirdLevel) {
    Open(1);
    for (int left = 1; left <= 4; ++left) {
        SCOPED_TRACE(left);
        Leave();
        EXPECT_EQ(ActiveScene(), left + 1);
        EXPECT_EQ(gm().currentDay, left + 1);
        // Leaving the third level raises the day from 3 to 4, which brings the first interstitial.
        // From then on each level left adds one: left = 3 gives 1 and left = 4 gives 2.
        EXPECT_EQ(Interstitials(), left < 3 ? 0 : left - 2);
    }
}

TEST_F(GameManagerTest, TheLevelStaysOnScreenUntilTheInterstitialCallsBackShownOrNot) {
    for (const bool shown : {true, false}) {
        SCOPED_TRACE(shown);
        Fresh();
        // Set after Fresh, since the SDK belongs to the runtime that Fresh has just replaced.
        runtime->sdk().SetInterstitialShown(shown);
        // Day 3 grows to 4 on leaving, so the interstitial is asked for. The first breadcrumb
        // still names mission 3, the day before the growth.
        Settings::SetInt("CurrentDay", 3);
        Open(7);
        const size_t before = Crumbs().size();

        // NextScene is called without Leave, so that the breadcrumbs can be read before any frame
        // has run.
        gm().NextScene();
        const std::vector<std::string> asked{
            "QZ_DEBUG:: GameManager: NextLevel -> missionID = 3",
            "UICtr:: goNextLevel: Show Inter - location = postLevel",
            std::string("QZ_DEBUG:: goNextLevel: isInterShown = ") + (shown ? "True" : "False"),
        };
        EXPECT_EQ(CrumbsSince(before), asked) << "nothing is loaded before the callback";
        StepFrames(2);

        std::vector<std::string> all = asked;
        // The same lines are expected whether or not the advert was shown: the callback alone
        // triggers the load, so a refused advert cannot strand the player.
        all.insert(all.end(), {"UICtr:: goNextLevel: Inter Callback action - location = postLevel",
                               "QZ_DEBUG:: GameManager: LoadScene -> SceneIndex = 8",
                               "QZ_DEBUG:: GameManager: SceneLoaded -> SceneIndex = 8"});
        EXPECT_EQ(CrumbsSince(before), all);
        EXPECT_EQ(ActiveScene(), 8);
    }
}

TEST_F(GameManagerTest, WithoutTheInterstitialTheNextSceneLoadsAtOnce) {
    // No day is stored, so leaving raises it from 1 to 2, which is below the day of the first
    // interstitial.
    Open(7);
    const size_t before = Crumbs().size();
    gm().NextScene();
    EXPECT_EQ(CrumbsSince(before),
              (std::vector<std::string>{"QZ_DEBUG:: GameManager: NextLevel -> missionID = 1",
                                        "QZ_DEBUG:: GameManager: LoadScene -> SceneIndex = 8"}));
    StepFrames(1);
    EXPECT_EQ(ActiveScene(), 8);
    EXPECT_EQ(Interstitials(), 0);
}

TEST_F(GameManagerTest, ALevelLeftAnotherWayWhileTheAdvertIsUpIsNotLeftAgainWhenItCloses) {
    // Day 5 grows to 6, which is high enough for NextScene to ask for the advert.
    Settings::SetInt("CurrentDay", 5);
    Open(7);
    // The claim's delayed call and a retry in the same frame: the retry's load happens first.
    gm().Schedule("Both", 0, [this] {
        // NextScene leaves its load waiting for the advert's callback, and ReloadLevel then loads
        // scene 7 again. When the callback arrives, the level that asked is gone, so moving on to
        // scene 8 would throw the player out of the retry.
        gm().NextScene();
        gm().ReloadLevel();
    });
    StepFrames(4);
    EXPECT_EQ(Interstitials(), 1);
    EXPECT_EQ(ActiveScene(), 7);
    // The active scene alone would not show a load of 8 that was later undone, so the breadcrumbs
    // are searched too.
    EXPECT_EQ(CountOf(Crumbs(), "QZ_DEBUG:: GameManager: LoadScene -> SceneIndex = 8"), 0);
}

// --- Level start-up

TEST_F(GameManagerTest, TheStartUpReadsTheDayCountersAndNamesTheStoredLevel) {
    struct Case {
        const char* what;
        // Each counter is optional on its own; nullopt leaves its key out of the settings.
        std::optional<int> currentDay, rewardDay, levelNo;
        int dayAfter, rewardDayAfter;
        std::string levelName;
        std::string crumb;
    };
    // Scene 7 is opened in every case, yet the fresh install expects "Level 0" and index 0. The
    // name and the breadcrumb follow the stored level, which reads as 0 when absent, and not the
    // open scene.
    const Case cases[] = {
        {"a fresh install", std::nullopt, std::nullopt, std::nullopt, 1, 1, "Level 0",
         "QZ_DEBUG:: GameManager: SceneLoaded -> SceneIndex = 0"},
        {"a saved game", 6, 4, 7, 6, 4, "Level 7", "QZ_DEBUG:: GameManager: SceneLoaded -> SceneIndex = 7"},
        {"a level the table lacks", 6, 4, 400, 6, 4, "",
         "QZ_DEBUG:: GameManager: SceneLoaded -> SceneIndex = 400"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        if (c.currentDay) Settings::SetInt("CurrentDay", *c.currentDay);
        if (c.rewardDay) Settings::SetInt("CurrentDayForReward", *c.rewardDay);
        if (c.levelNo) Settings::SetInt("LevelNo", *c.levelNo);
        Open(7);

        EXPECT_EQ(gm().currentDay, c.dayAfter);
        EXPECT_EQ(gm().awardDayCount, c.rewardDayAfter);
        EXPECT_EQ(hud().dayText->text, c.levelName);
        EXPECT_EQ(CountOf(Crumbs(), c.crumb), 1);
        EXPECT_EQ(LogLines().empty(), !c.levelName.empty()) << "a missing row is logged";
        EXPECT_TRUE(Settings::HasKey("First_Open_Time")) << "the first start set the reminders up";
        EXPECT_EQ(App::TargetFrameRate(), 60);
    }
}

// Adding one to the largest int would overflow, so growth stops there: a stored maximum stays as
// it is and maximum - 1 becomes the maximum. Values below 1 are read as day 1 and logged, so
// leaving stores 2.
TEST_F(GameManagerTest, StoredDayCountersNeitherWrapAtTheTopNorReadBelowTheirFirstDay) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    struct Case {
        int stored;                    // under "CurrentDay", "CurrentDayForReward" and "CurrentChapter"
        int day, rewardDay, chapter;   // read at start-up (the chapter after the first row opened)
        int dayAfter, rewardDayAfter;  // stored on leaving a counted level
        bool logged;
    };
    const Case cases[] = {
        {kMax, kMax, kMax, kMax, kMax, kMax, false},
        {kMax - 1, kMax - 1, kMax - 1, kMax, kMax, kMax, false},
        {0, 1, 1, 1, 2, 2, true},  // no chapter yet, no day 0: the first day
        {-1, 1, 1, 1, 2, 2, true},
        {kMin, 1, 1, 1, 2, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Fresh();
        for (const char* key : {"CurrentDay", "CurrentDayForReward", "CurrentChapter"})
            Settings::SetInt(key, c.stored);
        // A threshold of 1 is reached by the lowest possible reward day, so the row opens in every
        // case and the chapter is counted up once: from 0 or below to 1, and from the maximum not
        // at all.
        setup.chapters = {{false, 1}};
        Open(7);
        EXPECT_EQ(gm().currentDay, c.day);
        EXPECT_EQ(gm().awardDayCount, c.rewardDay);
        EXPECT_EQ(hud().currentChapter, c.chapter);
        EXPECT_EQ(Settings::GetInt("CurrentChapter"), c.chapter);
        // Checked before Leave, so that only the messages from the first start-up count.
        EXPECT_EQ(LogLines().empty(), !c.logged);
        Leave();
        EXPECT_EQ(Settings::GetInt("CurrentDay"), c.dayAfter);
        EXPECT_EQ(Settings::GetInt("CurrentDayForReward"), c.rewardDayAfter);
    }
}

TEST_F(GameManagerTest, TheTrainingGroundReportsItsEntryInsteadOfASceneIndex) {
    Settings::SetInt("CurrentDay", 6);
    setup.dontLoadLevel = true;
    Open(7);
    // The event names the last finished mission, one less than the current day: day 6 gives 5.
    EXPECT_EQ(Journal("analytics"), std::vector<std::string>{"event enterGunTraing lastMissionId=5"});
    EXPECT_EQ(CountOf(Crumbs(), "QZ_DEBUG:: GameManager: LoadedTraingScene"), 1);
    // No level is stored, so the usual breadcrumb would have carried index 0.
    EXPECT_EQ(CountOf(Crumbs(), "QZ_DEBUG:: GameManager: SceneLoaded -> SceneIndex = 0"), 0);
}

TEST_F(GameManagerTest, TheBannerShowsOnlyWhereTheSceneWantsIt) {
    for (const bool show : {true, false}) {
        SCOPED_TRACE(show);
        Fresh();
        setup.showBanner = show;
        Open(3);
        EXPECT_EQ(runtime->sdk().BannerVisible(), show);
        // Hiding is journaled as well, so a scene without a banner must actively hide it and not
        // merely omit showing it.
        EXPECT_EQ(Journal("ad").back(), show ? "banner shown" : "banner hidden");
    }
}

// In the saved cases the scene's flag is the opposite of the saved one, so the result shows which
// of the two was used.
TEST_F(GameManagerTest, ActivationTakesTheSavedFlagsOverTheScenesOwn) {
    struct Case {
        const char* what;
        std::optional<bool> saved;
        bool scene;
        bool expected;
    };
    const Case cases[] = {
        {"saved true", true, false, true},
        {"saved false", false, true, false},
        {"nothing saved keeps the scene's", std::nullopt, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        if (c.saved) {
            TypedSettings::SetBool("IsRepeating", *c.saved);
            TypedSettings::SetBool("IsLevelAlreadyPlayed", *c.saved);
        }
        setup.isLevelAlreadyPlayed = c.scene;
        Open(3);
        EXPECT_EQ(gm().isLevelAlreadyPlayed, c.expected);
        // The setup has no repeating flag, so with nothing saved the expected value is false.
        EXPECT_EQ(gm().isRepeating, c.saved.value_or(false));
    }
}

// --- Chapters

struct ChapterCase {
    const char* what;
    int rewardDay;
    std::vector<Chapter> rows;
    std::optional<int> storedChapter;
    bool trainingLevel;
    int chapterAfter;
    std::string alwaysText;
    // Whether the chapter banner is active after start-up; it is expected only when this start-up
    // opened a row.
    bool banner;
    std::string bannerText;
    std::vector<bool> openAfter;
    // nullopt means that the key must not have been written at all, as when no chapter has opened
    // yet.
    std::optional<int> storedChapterAfter;
};

// Start-up opens each closed row whose threshold the reward day has reached and counts the chapter
// up once per row. Day 9 with rows 4 and 9 goes from 0 to 2 in one go, with a single banner for
// chapter 2. Day 4 already opens row 4, since an equal day is enough. A row that was open before
// adds nothing, so day 6 stays at chapter 1.
TEST_F(GameManagerTest, TheStartUpOpensTheChaptersTheRewardDayHasReached) {
    const std::vector<Chapter> fourAndNine{{false, 4}, {false, 9}};
    const ChapterCase cases[] = {
        {"both rows open in one start-up",
         9,
         fourAndNine,
         std::nullopt,
         false,
         2,
         "CHAPTER 2",
         true,
         "CHAPTER 2",
         {true, true},
         2},
        {"the day a chapter opens shows its banner",
         4,
         fourAndNine,
         std::nullopt,
         false,
         1,
         "CHAPTER 1",
         true,
         "CHAPTER 1",
         {true, false},
         1},
        {"an open chapter is not counted again",
         6,
         {{true, 4}, {false, 9}},
         1,
         false,
         1,
         "CHAPTER 1",
         false,
         "",
         {true, false},
         1},
        {"before the first chapter: prelims",
         1,
         fourAndNine,
         std::nullopt,
         false,
         0,
         "PRELIMS",
         false,
         "",
         {false, false},
         std::nullopt},
        {"no chapters, no label", 9, {}, std::nullopt, false, 0, "", false, "", {}, std::nullopt},
        {"a training level opens none", 9, fourAndNine, 1, true, 1, "", false, "", {false, false}, 1},
    };
    for (const ChapterCase& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        Settings::SetInt("CurrentDayForReward", c.rewardDay);
        if (c.storedChapter) Settings::SetInt("CurrentChapter", *c.storedChapter);
        setup.chapters = c.rows;
        setup.isTrainingLevel = c.trainingLevel;
        Open(3);

        EXPECT_EQ(hud().currentChapter, c.chapterAfter);
        EXPECT_EQ(hud().chapterTextAlwaysDisplay->text, c.alwaysText);
        EXPECT_EQ(hud().chapterFade->IsActiveSelf(), c.banner);
        EXPECT_EQ(hud().chapterNumberText->text, c.bannerText);
        std::vector<bool> open;
        for (const Chapter& row : hud().chapterToUnlock) open.push_back(row.isUnlocked);
        EXPECT_EQ(open, c.openAfter);
        EXPECT_EQ(Settings::GetInt("CurrentChapter", kAbsent), c.storedChapterAfter.value_or(kAbsent));
    }
}

TEST_F(GameManagerTest, TheSavedChapterListOutranksTheScenesRows) {
    Settings::SetInt("CurrentDayForReward", 5);
    Settings::SetInt("CurrentChapter", 1);
    TypedSettings::SetList<Chapter>("ChapterUnlockList", {{true, 4}, {false, 5}});
    // With these rows day 5 would also open one chapter and reach number 2, so the two checks on
    // the number cannot tell which list was used.
    setup.chapters = {{false, 4}, {false, 9}};
    Open(3);
    EXPECT_EQ(hud().currentChapter, 2);
    EXPECT_EQ(hud().chapterNumberText->text, "CHAPTER 2");
    // The thresholds 4 and 5 settle it: they come from the saved list, while the scene's rows hold
    // 4 and 9. The text also pins the stored format and shows that the newly opened row was saved.
    EXPECT_EQ(
        Settings::GetString("ChapterUnlockList"),
        R"({"list":[{"isUnlocked":true,"chapterUnlockLevel":4},{"isUnlocked":true,"chapterUnlockLevel":5}]})");
}

// --- One scene, one game state

TEST_F(GameManagerTest, ASecondGameStateRemovesItselfButStillStartsTheSdk) {
    GameObject* copy = nullptr;
    BuildList builds;
    // The copy's pointer is captured by reference and is filled in when the scene is built, so it
    // must not be read before StartBuilds.
    builds.AddScene("Level", [this, &copy] {
        BuildLevel(setup, table);
        copy = GameObject::Create("Second GameManager");
        copy->Add<GameManager>();
    });
    StartBuilds(std::move(builds));
    StepFrames(1);

    // Both game states set the SDK up, the second one before it goes away.
    EXPECT_EQ(runtime->sdk().SetUpCount(), 2);
    EXPECT_EQ(GameManager::instance->Owner().name, "GameManager");
    // Only the component is removed; its object must survive, because other components may sit on
    // it.
    EXPECT_EQ(copy->Get<GameManager>(), nullptr);
    EXPECT_FALSE(copy->IsDestroyPending()) << "the copy's object stays";
    EXPECT_EQ(CountOf(Crumbs(), "QZ_DEBUG:: GameManager: SceneLoaded -> SceneIndex = 0"), 1)
        << "the copy never starts up";
}

// --- Scene-bound operations

TEST_F(GameManagerTest, TheVehicleSmokesFromItsSecondHitOn) {
    Open(3);
    auto* smoke = GameObject::Create("tankSmoke")->Add<ParticleSystem>();
    gm().tankSmoke = smoke;
    // Earlier plays are subtracted, so the counts below cover the hits alone.
    const int before = smoke->TimesPlayed();
    std::vector<int> played;
    for (int hit = 1; hit <= 3; ++hit) {
        // The hit count goes through the setter, which plays the smoke; the first hit plays
        // nothing, and the second and third play it once each.
        gm().TankHits(gm().TankHits() + 1);
        played.push_back(smoke->TimesPlayed() - before);
    }
    EXPECT_EQ(played, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(gm().tankHits, 3);
}

TEST_F(GameManagerTest, APlayedLevelShowsTheSecondChildAndAFreshOneTheFirst) {
    for (const bool played : {false, true}) {
        SCOPED_TRACE(played);
        Fresh();
        TypedSettings::SetBool("IsLevelAlreadyPlayed", played);
        Open(3);
        GameObject* parent = GameObject::Create("Choice");
        GameObject* fresh = GameObject::Create("Fresh", parent);
        GameObject* again = GameObject::Create("Again", parent);
        // Both children start inactive, so whichever is active afterwards was switched on by the
        // call. The order of creation gives their child indices, 0 for Fresh and 1 for Again.
        fresh->SetActive(false);
        again->SetActive(false);

        gm().EndableObjectAccodingLevel(*parent);
        EXPECT_EQ(fresh->IsActiveSelf(), !played);
        EXPECT_EQ(again->IsActiveSelf(), played);
    }
}

TEST_F(GameManagerTest, AnObjectWithoutTheChildToShowIsLoggedAndLeftAlone) {
    TypedSettings::SetBool("IsLevelAlreadyPlayed", true);
    Open(3);
    GameObject* parent = GameObject::Create("Choice");
    // The only child has index 0, while a level already played asks for index 1. The call must not
    // fall back to the child that exists.
    GameObject::Create("Only", parent)->SetActive(false);
    gm().EndableObjectAccodingLevel(*parent);
    EXPECT_FALSE(parent->GetTransform().Child(0)->Owner().IsActiveSelf());
    EXPECT_EQ(LogLines(), std::vector<std::string>{"Error: GameManager: Choice has no child 1"});
}

TEST_F(GameManagerTest, TheMissionEventsCarryTheMissionDayAndTheLevelsParameters) {
    Settings::SetInt("CurrentDay", 6);
    Open(3);
    gm().eventParameters = {{"missionName", "6"}, {"missionType", "level"}};
    // Neither event changes the day, so start and end both report mission 6; the day grows only
    // when the level is left.
    gm().StartMissionEvent();
    gm().MissionEndEvent();
    EXPECT_EQ(Journal("analytics"),
              (std::vector<std::string>{"mission_started 6 missionName=6 missionType=level",
                                        "mission_complete 6 missionName=6 missionType=level"}));
}

TEST_F(GameManagerTest, ARetryLoadsTheSameSceneAfreshWithoutTouchingTheCampaign) {
    Settings::SetInt("LevelNo", 7);
    Open(7);
    gm().ReloadLevel();
    StepFrames(1);
    // The first load comes from Open and the second from the retry.
    EXPECT_EQ(CountOf(Journal("scene"), "load 7 \"Scene 7\""), 2);
    EXPECT_EQ(Settings::GetInt("LevelNo"), 7);
    // The day was never stored, so neither start-up nor the retry may write the default that was
    // read in its place.
    EXPECT_FALSE(Settings::HasKey("CurrentDay"));
}

}  // namespace
}  // namespace drillmoor
