/*
 * Checks the hub on the level HUD: which buttons a stored level number opens, when the daily
 * reward is due and what a claim leaves behind, and where the buttons lead. A test writes its
 * settings and g_scene, Open then starts the scene and steps past the first frames, and the test
 * reads widgets, journal and log. Settings have to be written after a new Runtime is made, because
 * Options() wipes the save folder, and before Open, because BuildLevel and the HUD read them as
 * the scene starts. Restart is the way to a new runtime that keeps the saves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/breadcrumbs_handler.h"
#include "core/coin_economy_manager.h"
#include "core/game_manager.h"
#include "core/time_manager.h"
#include "core/ui_manager.h"
#include "platform/runtime.h"
#include "tests/support/breadcrumb_text.h"
#include "tests/support/hud_fixture.h"
#include "tests/support/test_folder.h"
#include "tests/support/ui_widgets.h"

namespace drillmoor {
namespace {

// What a test asks of the next scene build. BuildLevel takes no arguments, so the choices reach it
// through the global g_scene, and a change made after Open does not touch the scene already
// standing.
struct HubScene {
    bool finishedCampaign = false;
    bool trainingGround = false;
    bool showBanner = true;
};
HubScene g_scene;

// The level HUD with every hub button hidden, interactable and locked, so each gate shows in what it changes,
// the tournament panel up, and pictures of its own.
void BuildLevel() {
    // Written at each build, false as well as true, so the stored flag follows g_scene even when a
    // test opens several levels in one runtime.
    TypedSettings::SetBool("IsRepeating", g_scene.finishedCampaign);
    GameObject::Create("Breadcrumbs")->Add<BreadcrumbsHandler>();
    auto* game = GameObject::Create("GameManager")->Add<GameManager>();
    game->dontLoadLevel = g_scene.trainingGround;
    game->showBanner = g_scene.showBanner;
    UIManager& ui = BuildTestHud();
    // Only the first entry names std::pair: the list's element type is deduced from it and the
    // braced entries convert to that type. The loop body puts each button and badge in the state
    // kUntouched describes.
    for (auto [button, lock] : {std::pair{ui.campButtonRef, ui.campRewardLockImage},
                                {ui.dailyRewardButtonRef, ui.dailyRewardLockImage},
                                {ui.storeButtonRef, ui.storeLockImage},
                                {ui.gunStoreButtonRef, ui.gunStoreLockImage},
                                {ui.TrainingGroundButtonRef, ui.trainingLockImage}}) {
        button->Owner().SetActive(false);
        button->interactable = true;
        lock->SetActive(true);
    }
    ui.tournamentSelectionPanel->SetActive(true);
    // Indexed by the stored skin number. With two pictures in each list, skins 0 and 1 have a
    // picture and skin 5 has none.
    ui.characterImagesMale = {"male 0", "male 1"};
    ui.characterImagesFemale = {"female 0", "female 1"};
    ui.dailyRewardSprites = {"p0", "p1", "p2", "p3", "p4", "p5", "p6", "p7", "p8"};
}

// The order gives the scene indexes: "Boot" is 0, "Level" is 1 and "Level 2" is 2. Open starts
// index 1 and GotoMainGame loads by index, so a scene inserted before these would shift both. The
// side scenes are checked by name and can stay empty.
BuildList Game() {
    BuildList builds;
    AddHudResources(builds);
    builds.AddScene("Boot", [] {});
    builds.AddScene("Level", BuildLevel);
    builds.AddScene("Level 2", BuildLevel);
    for (const char* side : {"Ideals V3", "Store 2", "Gun Store", "Training Ground"})
        builds.AddScene(side, [] {});
    return builds;
}

class HubTest : public drillmoor::HudTest {
  protected:
    HubTest() : drillmoor::HudTest(Options()) {}
    ~HubTest() override { std::filesystem::remove_all(Folder()); }

    static std::filesystem::path Folder() { return testing::TestFolderPath("drillmoor-hub"); }
    // Deletes the save folder on each call, so a Runtime made from the result starts as a new
    // player. It is static because the constructor needs it for the base class, before this
    // object's own part exists.
    static RuntimeOptions Options() {
        std::filesystem::remove_all(Folder());
        RuntimeOptions options;
        options.dataFolder = Folder();
        return options;
    }

    // The level as the player's current campaign level n, past the HUD's first frame.
    void Open(int levelNo) {
        Settings::SetInt("LevelNo", levelNo);
        runtime->SetBuildList(Game());
        // Scene 1 whatever the level number: Open(29) still runs the scene "Level", and only the
        // stored LevelNo makes the hub act as at level 29.
        runtime->Start(1);
        StepFrames(2);
    }
    // The app killed and started again on the same saves, at the same local time.
    void Restart() {
        // Read while the old runtime still exists, then handed to the new one. reset() ends the
        // old runtime before another opens the same folder, and the options are spelled out here
        // because Options() would delete the saves.
        const DateTime now = Clock::Now();
        runtime.reset();
        runtime = std::make_unique<Runtime>(RuntimeOptions{.dataFolder = Folder()});
        runtime->SetLocalNow(now);
    }
    void MoveClock(const std::string& to) { PlayScript("clock " + to + "\n"); }
    // What the breadcrumbs recorded from line `first` on, without their session and time prefix.
    std::vector<std::string> CrumbsSince(size_t first) const {
        const std::vector<std::string> lines = Journal("breadcrumb");
        std::vector<std::string> texts;
        for (size_t i = first; i < lines.size(); ++i) texts.push_back(BreadcrumbText(lines[i]));
        return texts;
    }
    bool RewardPanelOpen() { return ui().dailyRewardPanel->Owner().IsActive(); }

    // g_scene outlives the fixture, so without this a training ground scene would carry over into
    // the next test. It runs once per test, not per case, so a loop has to set the fields it
    // varies.
    void TearDown() override { g_scene = {}; }
};

// One button's whole hub state, compared in a single check so that a failure shows all three flags
// together.
struct Gate {
    bool shown;
    bool interactable;
    bool locked;
    bool operator==(const Gate&) const = default;
};

// Lets a failed EXPECT_EQ print words instead of bytes: kOpen reads "shown on open" and
// kCampLocked "hidden off locked".
std::ostream& operator<<(std::ostream& out, const Gate& g) {
    return out << (g.shown ? "shown" : "hidden") << (g.interactable ? " on" : " off")
               << (g.locked ? " locked" : " open");
}

// The lock badge sits on its button: it counts as on whether or not the button shows.
Gate GateOf(const Button& button, const GameObject& lockBadge) {
    return {button.Owner().IsActive(), button.interactable, lockBadge.IsActiveSelf()};
}

// The state BuildLevel leaves behind. It is one an opened or locked button does not have, so
// reading it back means the hub changed none of the three flags.
constexpr Gate kUntouched{false, true, true};
constexpr Gate kOpen{true, true, false};
constexpr Gate kCampLocked{false, false, true};
constexpr Gate kShownLocked{true, false, true};
constexpr Gate kStoreOff{false, false, true};
// Equal in value to kUntouched: from level 29 on the gun store button reads just as BuildLevel set
// it, while at level 28 the hub still turns it to kOpen.
constexpr Gate kGunStoreGone{false, true, true};

// The levels sit on the edges where a gate changes: 2 and 3 for the daily reward, 28 and 29 for
// the change from gun store to store. To move an edge, change the rows on both of its sides.
TEST_F(HubTest, HubButtonsOpenByCampaignProgress) {
    struct Case {
        const char* what;
        int levelNo;
        // Stored as StoreTutorial = false. When it is false the key is left unwritten, which the
        // hub reads as a tutorial still to come.
        bool storeVisited;
        bool finishedCampaign;
        Gate camp, daily, store, gunStore, training;
        bool tutorialShown;
        bool turnOnUiOnClose;
        bool rewardOpens;
    };
    const Case cases[] = {
        {"level 2: camp locked, no reward", 2, false, false, kCampLocked, kUntouched, kUntouched, kUntouched,
         kUntouched, false, true, false},
        {"level 3: the daily reward opens", 3, false, false, kCampLocked, kOpen, kUntouched, kUntouched,
         kUntouched, false, true, true},
        {"level 5: gun store and training ground", 5, false, false, kCampLocked, kOpen, kStoreOff, kOpen,
         kOpen, false, true, true},
        {"level 9: the camp opens", 9, false, false, kOpen, kOpen, kStoreOff, kOpen, kOpen, false, true,
         true},
        {"level 28 still has the gun store", 28, false, false, kOpen, kOpen, kStoreOff, kOpen, kOpen, false,
         true, true},
        {"level 29: the store and its tutorial block the hub", 29, false, false, kShownLocked, kShownLocked,
         kOpen, kGunStoreGone, Gate{true, false, true}, true, false, true},
        {"level 29 after the store was visited", 29, true, false, kOpen, kOpen, kOpen, kGunStoreGone, kOpen,
         false, true, true},
        {"the finished campaign opens all but the gun store", 40, false, true, kOpen, kOpen, kOpen,
         kUntouched, kOpen, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        runtime = std::make_unique<Runtime>(Options());
        // Has to come before Open, which builds the scene and reads the flag there.
        g_scene.finishedCampaign = c.finishedCampaign;
        if (c.storeVisited) TypedSettings::SetBool("StoreTutorial", false);
        Open(c.levelNo);
        // The scene's camp button is hidden: only from level 9 on does the hub show it.
        EXPECT_EQ(GateOf(*ui().campButtonRef, *ui().campRewardLockImage), c.camp);
        EXPECT_EQ(GateOf(*ui().dailyRewardButtonRef, *ui().dailyRewardLockImage), c.daily);
        EXPECT_EQ(GateOf(*ui().storeButtonRef, *ui().storeLockImage), c.store);
        EXPECT_EQ(GateOf(*ui().gunStoreButtonRef, *ui().gunStoreLockImage), c.gunStore);
        EXPECT_EQ(GateOf(*ui().TrainingGroundButtonRef, *ui().trainingLockImage), c.training);
        EXPECT_EQ(ui().storeTutorialHand->IsActive(), c.tutorialShown);
        EXPECT_EQ(ui().storeUiBgImage->IsActive(), c.tutorialShown);
        EXPECT_EQ(ui().turnOnUiOnClose, c.turnOnUiOnClose);
        EXPECT_EQ(RewardPanelOpen(), c.rewardOpens);
        // The start prompt and the reward panel exclude each other. At level 29 the reward opens,
        // so the prompt is hidden there although the store tutorial is up as well.
        EXPECT_EQ(ui().tapToStartUi->IsActive(), !c.rewardOpens);
        // BuildLevel turned this panel on, so finding it off in the finished campaign shows that
        // the hub switched it off.
        EXPECT_EQ(ui().tournamentSelectionPanel->IsActive(), !c.finishedCampaign);
    }
}

// The training ground's start screen offers the store it has reached, and never the campaign's hub or reward.
TEST_F(HubTest, TheTrainingGroundOffersTheGunShopBeforeLevel29AndTheStoreFromThenOn) {
    // The two sides of the switch: 28 is the last level with the gun shop, 29 the first with the
    // store.
    for (int levelNo : {28, 29}) {
        SCOPED_TRACE(levelNo);
        runtime = std::make_unique<Runtime>(Options());
        g_scene.trainingGround = true;
        Open(levelNo);
        EXPECT_EQ(ui().challangeGunShopButton->IsActive(), levelNo < 29);
        EXPECT_EQ(ui().challangeStoreButton->IsActive(), levelNo >= 29);
        EXPECT_FALSE(RewardPanelOpen());
        EXPECT_FALSE(ui().hasDailyReward);
        // In the campaign the store would read kStoreOff at level 28 and kOpen at level 29.
        // Finding it untouched at both shows that the campaign's hub did not run here.
        EXPECT_EQ(GateOf(*ui().storeButtonRef, *ui().storeLockImage), kUntouched);
        EXPECT_EQ(GateOf(*ui().gunStoreButtonRef, *ui().gunStoreLockImage), kUntouched);
    }
}

TEST_F(HubTest, TheRewardPanelPutsTheBannerAwayAndItsCloseBringsItBackWhereTheSceneShowsOne) {
    for (bool showBanner : {true, false}) {
        SCOPED_TRACE(showBanner);
        runtime = std::make_unique<Runtime>(Options());
        g_scene.showBanner = showBanner;
        // Level 3 is the first with a daily reward, and a new player has claimed none, so the
        // panel opens by itself.
        Open(3);
        ASSERT_TRUE(RewardPanelOpen());
        EXPECT_FALSE(runtime->sdk().BannerVisible());
        ui().DisableDailyRewardsPanel();
        // Leaves the panel time to close before it is read; the banner is expected back only once
        // the close is through.
        StepSeconds(0.6);
        EXPECT_FALSE(RewardPanelOpen());
        EXPECT_EQ(runtime->sdk().BannerVisible(), showBanner);
    }
}

// At level 29 with the store unvisited the hub clears turnOnUiOnClose. The close therefore must
// not bring the start prompt back, even a full second later.
TEST_F(HubTest, ClosingTheRewardDuringTheStoreTutorialKeepsTheTapToStartHidden) {
    Open(29);
    ui().DisableDailyRewardsPanel();
    StepSeconds(1);
    EXPECT_FALSE(RewardPanelOpen());
    EXPECT_FALSE(ui().tapToStartUi->IsActive());
}

TEST_F(HubTest, HubButtonsLoadTheirSideScenes) {
    struct Case {
        const char* what;
        // The handler is called directly, not through a click, so a locked button does not stop
        // it: at level 12 the store is still off, yet its handler loads the scene.
        void (UIManager::*press)();
        const char* scene;
        std::vector<std::string> crumbs;
    };
    // Store and gun store leave the same breadcrumb, so only the scene name tells them apart. The
    // training ground leaves none, hence the empty list.
    const Case cases[] = {
        {"camp", &UIManager::OnClickCampButton, "Ideals V3", {"QZ_DEBUG:: UIManager: LoadIdleScene"}},
        {"store", &UIManager::OnClickStoreButton, "Store 2", {"QZ_DEBUG:: UIManager: LoadStoreScene"}},
        {"gun store",
         &UIManager::OnClickGunStoreButton,
         "Gun Store",
         {"QZ_DEBUG:: UIManager: LoadStoreScene"}},
        {"training ground", &UIManager::OnclickTrainingGround, "Training Ground", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        runtime = std::make_unique<Runtime>(Options());
        Open(12);
        // Taken after Open, so breadcrumbs from starting the level are not counted as the
        // button's.
        const size_t before = Journal("breadcrumb").size();
        (ui().*c.press)();
        StepFrames(1);
        EXPECT_EQ(Scenes::Active().name, c.scene);
        EXPECT_EQ(CrumbsSince(before), c.crumbs);
    }
}

TEST_F(HubTest, TheFirstStoreVisitEndsTheStoreTutorialForGood) {
    Open(29);
    ui().OnClickStoreButton();
    StepFrames(1);
    Restart();
    // The default is true, so a key that was not saved would fail here. False can only come from
    // the value written by the store button before the restart.
    EXPECT_FALSE(TypedSettings::GetBool("StoreTutorial", true));
    Open(29);
    EXPECT_FALSE(ui().storeTutorialHand->IsActive());
    // The tutorial held the camp button locked at level 29. With the visit remembered, the button
    // can be pressed again.
    EXPECT_TRUE(ui().campButtonRef->interactable);
}

TEST_F(HubTest, GotoMainGameLoadsTheStoredCampaignScene) {
    Open(12);
    Settings::SetInt("LevelNo", 2);
    size_t before = Journal("breadcrumb").size();
    ui().GotoMainGame();
    // The breadcrumb is there as soon as the call returns, while the scene change is checked one
    // frame later. The number it names is the stored level used as a scene index: LevelNo 2 gives
    // "Level 2".
    EXPECT_EQ(CrumbsSince(before),
              std::vector<std::string>{"QZ_DEBUG:: UIManager: LoadScene -> SceneIndex = 2"});
    StepFrames(1);
    EXPECT_EQ(Scenes::Active().name, "Level 2");
    Settings::DeleteKey("LevelNo");
    before = Journal("breadcrumb").size();
    ui().GotoMainGame();  // with no level stored, the campaign starts at scene 1
    EXPECT_EQ(CrumbsSince(before),
              std::vector<std::string>{"QZ_DEBUG:: UIManager: LoadScene -> SceneIndex = 1"});
    StepFrames(1);
    EXPECT_EQ(Scenes::Active().name, "Level");
}

// Neither sound nor vibration is stored here, so what shows are the defaults. IsMale 1 with skin 1
// picks the second male picture, "male 1".
TEST_F(HubTest, TheFirstStartShowsSoundAndVibrationOnAndThePlayersSoldier) {
    Settings::SetInt("IsMale", 1);
    Settings::SetInt("SkinCustomization", 1);
    Open(3);
    EXPECT_TRUE(ui().isSoundOn);
    EXPECT_TRUE(ui().isVibrationOn);
    EXPECT_EQ(Audio::Volume(), 1.f);
    EXPECT_TRUE(Haptics::IsEnabled());
    EXPECT_EQ(ui().characterImage->sprite, "male 1");
}

TEST_F(HubTest, TheStartScreenShowsThePlayersSoldierInTheChosenSkin) {
    struct Case {
        const char* what;
        // Left empty, the key is not written at all, which is a different case from a stored 0
        // even though both show the female pictures.
        std::optional<int> isMale;
        int skin;
        const char* picture;
    };
    const Case cases[] = {
        {"a male recruit", 1, 1, "male 1"},
        {"a female recruit", 0, 1, "female 1"},
        {"nothing chosen yet", std::nullopt, 0, "female 0"},
        {"only 1 reads as male", 2, 0, "female 0"},
        {"a skin without a picture leaves the picture alone", 1, 5, "scene picture"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        runtime = std::make_unique<Runtime>(Options());
        if (c.isMale) Settings::SetInt("IsMale", *c.isMale);
        Settings::SetInt("SkinCustomization", c.skin);
        // Open is not used because the marker picture has to go in between Start and the first
        // frame, where the HUD chooses its own. If "scene picture" is still there afterwards, the
        // HUD left it alone.
        runtime->SetBuildList(Game());
        runtime->Start(1);
        ui().characterImage->sprite = "scene picture";
        StepFrames(2);
        EXPECT_EQ(ui().characterImage->sprite, c.picture);
        const std::vector<std::string> log = LogLines();
        // One line over two frames: the error is reported once, not on each frame, and skins that
        // have a picture report nothing.
        EXPECT_EQ(std::count(log.begin(), log.end(), "Error: UIManager: no character picture for skin 5"),
                  c.skin == 5 ? 1 : 0);
    }
}

// A level HUD that holds none of the hub (a bare test level) still restores the player's sound and vibration:
// these two build a bare HUD by hand, which is what they are about.
TEST_F(HubTest, AHudWithoutTheHubsWidgetsStillRestoresSoundAndVibration) {
    // Three different hub states: nothing open yet, gun store and training ground open, and the
    // store tutorial. Each would touch widgets this HUD does not have.
    for (int levelNo : {2, 5, 29}) {
        SCOPED_TRACE(levelNo);
        runtime = std::make_unique<Runtime>(Options());
        Settings::SetInt("LevelNo", levelNo);
        TypedSettings::SetBool("IsSoundOn", false);
        TypedSettings::SetBool("IsVibrationOn", false);
        StartScene([] {
            auto* ui = GameObject::Create("UIManager")->Add<UIManager>();
            ui->totalNoOfElementToProgres = 1;
            ui->coinCount = AddWidget<Text>("coinCount");
            ui->coinPanel = AddWidget<UiRect>("coinPanel");
        });
        StepFrames(2);
        EXPECT_EQ(Audio::Volume(), 0.f);
        EXPECT_FALSE(Haptics::IsEnabled());
        // Levels 5 and 29 would have a reward due on the full HUD. With no reward panel in the
        // scene it must not count as pending.
        EXPECT_FALSE(ui().hasDailyReward);
    }
}

// The same bare HUD as in the test above plus the panel alone. That is enough for the reward to
// count as due, to open and to close again.
TEST_F(HubTest, ADueRewardOpensAndClosesInALevelWhosePanelHasNeitherClaimButtonNorOverlay) {
    Settings::SetInt("LevelNo", 3);
    StartScene([] {
        auto* ui = GameObject::Create("UIManager")->Add<UIManager>();
        ui->totalNoOfElementToProgres = 1;
        ui->coinCount = AddWidget<Text>("coinCount");
        ui->coinPanel = AddWidget<UiRect>("coinPanel");
        ui->dailyRewardPanel = AddWidget<UiGroup>("dailyRewardPanel", false);
    });
    StepFrames(2);
    EXPECT_TRUE(ui().hasDailyReward);
    EXPECT_TRUE(RewardPanelOpen());
    ui().DisableDailyRewardsPanel();
    StepSeconds(0.6);
    EXPECT_FALSE(RewardPanelOpen());
}

// All four starts share one runtime, so the ad journal adds up across them. Two prompts come from
// the two starts at level 7, so an earlier showing does not suppress the next, and levels 6 and 8
// add none.
TEST_F(HubTest, TheRateUsPromptShowsOnEveryStartAtLevelSeven) {
    for (int levelNo : {6, 7, 7, 8}) {
        Open(levelNo);
    }
    const std::vector<std::string> ads = Journal("ad");
    EXPECT_EQ(std::count(ads.begin(), ads.end(), "rate-us shown"), 2);
}

// The daily reward's due check, with the local clock moved between the claim and the next start.
TEST_F(HubTest, ADailyRewardIsDueOnceALaterCalendarDayHasCome) {
    struct Case {
        const char* what;
        int progress;
        std::optional<std::string> claimedAt;  // local time of the last claim
        bool opens;
    };
    // Each row is judged at 2026-05-01 12:00. A claim at 23:59:59 the evening before is only about
    // twelve hours old and still makes the next one due, so the calendar date counts and not 24
    // elapsed hours.
    const Case cases[] = {
        {"no claim yet", 0, std::nullopt, true},
        {"claimed earlier the same day", 3, "2026-05-01 08:00:00", false},
        {"claimed just before midnight", 3, "2026-04-30 23:59:59", true},
        {"claimed the day before", 3, "2026-04-30 10:00:00", true},
        // Only a later calendar day than the claim's: a clock set back makes none due.
        {"the clock set back a day before the claim", 3, "2026-05-02 10:00:00", false},
        {"the clock set back a year before the claim", 3, "2027-05-01 10:00:00", false},
        {"the clock set back before the first claim", 1, "2026-06-01 10:00:00", false},
        {"the eighth reward already claimed", 8, "2026-04-20 10:00:00", false},
        {"the seventh claimed, the eighth is due", 7, "2026-04-20 10:00:00", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        runtime = std::make_unique<Runtime>(Options());
        Settings::SetInt("Daily Reward Progress", c.progress);
        if (c.claimedAt) {
            // SetDailyRewardClaimedDate takes no date and stamps the current clock, so the clock
            // has to stand at the claim's time first.
            MoveClock(*c.claimedAt);
            TimeManager::SetDailyRewardClaimedDate();
        }
        MoveClock("2026-05-01 12:00:00");
        Open(4);
        EXPECT_EQ(RewardPanelOpen(), c.opens);
        EXPECT_EQ(ui().hasDailyReward, c.opens);
        EXPECT_EQ(ui().dailyRewardClaimBtn->IsActive(), c.opens);
    }
}

// Guards the stored count at both ends. From -1 a claim has to lead to 1, not to -1 + 1 = 0, and
// at the largest int it must change nothing, since adding one would overflow.
TEST_F(HubTest, AStoredRewardCountBelowZeroReadsAsNoneClaimedAndOneAtTheTopAsAllClaimed) {
    struct Case {
        int stored;
        bool opens;
        int progressAfterClaim;
    };
    for (const Case& c : {Case{-1, true, 1}, Case{std::numeric_limits<int>::min(), true, 1},
                          Case{std::numeric_limits<int>::max(), false, std::numeric_limits<int>::max()}}) {
        SCOPED_TRACE(c.stored);
        runtime = std::make_unique<Runtime>(Options());
        Settings::SetInt("Daily Reward Progress", c.stored);
        MoveClock("2026-05-01 12:00:00");
        Open(4);
        EXPECT_EQ(RewardPanelOpen(), c.opens);
        for (const DailyRewardElementInfo& tile : ui().dailyRewardElements)
            EXPECT_EQ(tile.claimedIndicator->IsActiveSelf(), !c.opens);
        // Called in the third case too, where the panel is closed: the handler itself must refuse
        // a claim that is not due.
        ui().DailyRewardClaimButton();
        StepSeconds(3.5);
        EXPECT_EQ(Settings::GetInt("Daily Reward Progress"), c.progressAfterClaim);
        if (c.opens) {
            EXPECT_EQ(ui().dailyRewardShowText->text, "2000") << "the first reward";
        }
        const std::vector<std::string> log = LogLines();
        // A negative count is reported once, however often the key is read between start and
        // claim. The largest int counts as all claimed and is not reported.
        EXPECT_EQ(std::count_if(log.begin(), log.end(),
                                [](const std::string& line) {
                                    return line.find("\"Daily Reward Progress\"") != std::string::npos;
                                }),
                  c.stored < 0 ? 1 : 0);
    }
}

TEST_F(HubTest, AClaimIsKeptWhenTheAppDiesDuringItsRevealAndIsNotOfferedAgainThatDay) {
    MoveClock("2026-05-01 12:00:00");
    Open(3);
    const int before = CoinEconomyManager::EarnedCoins();
    ui().DailyRewardClaimButton();
    StepSeconds(0.5);  // the reveal is showing, no coin has counted in yet
    // Keeps the local time, so the second start falls on the day of the claim.
    Restart();
    Open(3);
    EXPECT_FALSE(RewardPanelOpen());
    EXPECT_EQ(Settings::GetInt("Daily Reward Progress"), 1);
    // The full 2000 is there although the reveal was cut off after half a second: the claim is
    // saved at the press, not when the coins have counted in.
    EXPECT_EQ(CoinEconomyManager::EarnedCoins(), before + 2000);

    // Only 21 hours after the claim but on the next calendar day, so the second reward is due.
    MoveClock("2026-05-02 09:00:00");
    Open(3);
    EXPECT_TRUE(RewardPanelOpen());
}

}  // namespace
}  // namespace drillmoor
