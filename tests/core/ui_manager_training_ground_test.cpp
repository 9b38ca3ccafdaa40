#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/game_manager.h"
#include "core/ui_manager.h"
#include "platform/journal.h"
#include "platform/runtime.h"
#include "platform/settings.h"
#include "platform/typed_settings.h"
#include "tests/support/hud_fixture.h"
#include "tests/support/seam_stand_ins.h"

namespace drillmoor {
namespace {

// The HUD keeps a pointer to this, so it lives at file scope rather than inside Open.
const LevelPrefabScript kLevels{{{"Training Ground", 0, ""}}};

// The training ground's HUD during a drill, with the weapon selection and its start button up, the game state
// and the active gun.
class TrainingGroundTest : public HudTest {
  protected:
    void Open(Guntype gun = Guntype::Pistol, bool skillRewards = false) {
        StartHudScene([gun, skillRewards](UIManager& hud) {
            hud.levelPrefabScript = &kLevels;
            // These start visible because the tests check that they get hidden; if they were
            // already off, those checks would prove nothing.
            for (const Ref<GameObject>& shown : {hud.trainingGroundInfo, hud.trainingGroundProgressBar,
                                                 hud.gunSelectionStartButton, hud.weaponSelectionUI})
                shown->SetActive(true);

            auto* game = GameObject::Create("GameManager")->Add<GameManager>();
            game->dontLoadLevel = true;
            game->isTrainingLevel = true;
            auto* shooting = GameObject::Create("activeShootingScript")->Add<StandInGun>();
            shooting->guntype = gun;
            game->activeShootingScript = shooting;
            if (skillRewards) GameObject::Create("SkillRewardManager")->Add<StandInSkillRewards>();
        });
        StepFrames(1);
    }
    // Goes through GameManager::instance, so it can be used only after Open.
    StandInGun& gun() { return *As<StandInGun>(GameManager::instance->activeShootingScript); }
    // The first time, in steps of `step`, at which `shown` holds, within `limit` seconds.
    double WhenShown(const std::function<bool()>& shown, double limit = 6, double step = 0.05) {
        // The condition is tested before the first step, so something already shown gives 0. A
        // change is noticed up to one step late, which is why callers pair the 0.05 s step with a
        // tolerance of 0.06 s.
        for (double t = 0; t <= limit; t += step) {
            if (shown()) return t;
            StepSeconds(step);
        }
        // No expected time is negative, so a timeout fails the caller's EXPECT_NEAR.
        return -1;
    }
};

TEST_F(TrainingGroundTest, TheLeaderboardWaitsForTheSkillRevealOnlyWhenOneShows) {
    struct Case {
        bool newSkillLevel;
        double boardAt;
    };
    for (const Case& c : {Case{true, 4.3}, Case{false, 1.0}}) {
        SCOPED_TRACE(c.newSkillLevel);
        runtime = std::make_unique<Runtime>();
        Open();
        // The reveal sets the flag at 0.5 s; the skill rewards land later, so the test stands in for them.
        ui().turnOnTrainingLeaderboard = c.newSkillLevel;
        // No time passes between this call and WhenShown, so the measured time counts from here.
        // False asks for the close button, true for the continue button.
        ui().TurnOnLeaderBoard(false);
        EXPECT_FALSE(ui().gunSelectionStartButton->IsActiveSelf());
        EXPECT_EQ(Journal("ad").back(), "banner hidden");
        const double board = WhenShown([&] { return ui().leaderBoardUi->IsActiveSelf(); });
        EXPECT_NEAR(board, c.boardAt, 0.06);
        EXPECT_FALSE(ui().trainingGroundInfo->IsActiveSelf());
        EXPECT_FALSE(ui().trainingGroundProgressBar->IsActiveSelf());
        EXPECT_FALSE(ui().tapToStartUi->IsActiveSelf());
        EXPECT_TRUE(ui().leaderBoardCloseButton->IsActiveSelf()) << "shown with the board";
        // Leaves time for the scale-in to finish before the full size is checked.
        StepSeconds(0.3);
        EXPECT_FLOAT_EQ(ui().leaderBoardUi->GetTransform().LocalScale().x, 1);
    }
}

TEST_F(TrainingGroundTest, TheSkillRewardsRevealAtHalfASecondAndSaveAsTheBoardOpens) {
    Open(Guntype::Pistol, true);
    const StandInSkillRewards& rewards = *As<StandInSkillRewards>(WeaponSkillRewards::instance);
    ui().TurnOnLeaderBoard(false);
    // The two steps bracket the reveal: 0.45 s is just short of 0.5 s, and 0.55 s just past it.
    StepSeconds(0.45);
    EXPECT_EQ(rewards.reveals, 0);
    StepSeconds(0.1);
    EXPECT_EQ(rewards.reveals, 1);
    EXPECT_EQ(rewards.progressSaves, 0);
    // Called only to advance the clock to the step at which the board opens; the time itself
    // doesn't matter here.
    WhenShown([&] { return ui().leaderBoardUi->IsActiveSelf(); });
    EXPECT_EQ(rewards.progressSaves, 1) << "saved as the board opens";
    EXPECT_EQ(rewards.reveals, 1);
}

TEST_F(TrainingGroundTest, TheContinueButtonComesASecondAfterTheBoardInsteadOfTheClose) {
    Open();
    ui().TurnOnLeaderBoard(true);
    const double board = WhenShown([&] { return ui().leaderBoardUi->IsActiveSelf(); });
    // The count starts again from 0 once the board is seen, so 1.0 means a second after the board
    // and about 2 s after the call. A button shown together with the board would give 0.
    const double button = WhenShown([&] { return ui().leaderBoardContinuebutton->IsActiveSelf(); });
    EXPECT_NEAR(board, 1.0, 0.06);
    EXPECT_NEAR(button, 1.0, 0.06);
    EXPECT_FALSE(ui().leaderBoardCloseButton->IsActiveSelf());
}

TEST_F(TrainingGroundTest, TheBoardFromTheSelectionClosesBackToIt) {
    Open();
    ui().TurnOnLeaderBoardButton();
    // No time is stepped first: opened by this button, the board is up at once, without the delay
    // of TurnOnLeaderBoard.
    EXPECT_TRUE(ui().leaderBoardUi->IsActiveSelf());
    EXPECT_TRUE(ui().leaderBoardCloseButton->IsActiveSelf());
    EXPECT_FALSE(ui().gunSelectionStartButton->IsActiveSelf());
    EXPECT_FALSE(ui().tapToStartUi->IsActiveSelf());
    StepSeconds(0.3);
    ui().TurnOffLeaderBoardUi();
    EXPECT_TRUE(ui().gunSelectionStartButton->IsActiveSelf());
    EXPECT_TRUE(ui().tapToStartUi->IsActiveSelf());
    EXPECT_TRUE(ui().leaderBoardUi->IsActiveSelf()) << "hidden when the scale-out ends";
    StepSeconds(0.3);
    EXPECT_FALSE(ui().leaderBoardUi->IsActiveSelf());
}

TEST_F(TrainingGroundTest, ContinueGivesThePistolItsSkillLookOnlyWhenTheSkillWasEarned) {
    struct Case {
        Guntype gun;
        bool skill;
        bool look;
    };
    // The third case has the pistol's skill stored but another gun in hand, so the skill alone
    // must not give the look.
    for (const Case& c : {Case{Guntype::Pistol, true, true}, Case{Guntype::Pistol, false, false},
                          Case{Guntype::Riffle, true, false}}) {
        // The last digit of the trace is the skill flag and the digits before it are the gun's
        // enum value.
        SCOPED_TRACE(static_cast<int>(c.gun) * 10 + c.skill);
        runtime = std::make_unique<Runtime>();
        TypedSettings::SetBool("HavePistolSkill", c.skill);
        Open(c.gun);
        ui().TurnOnLeaderBoardButton();
        ui().OnClickContinueButton();
        EXPECT_TRUE(ui().gunSelectionStartButton->IsActiveSelf()) << "the board closes in every case";
        const std::vector<std::string> log = LogLines();
        EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& line) {
            return line.find("CalledThisFun") != std::string::npos;
        }));
        EXPECT_EQ(gun().skillLooks, c.look ? 1 : 0);
    }
}

TEST_F(TrainingGroundTest, WeaponLabelsShowTheirPointsAndOnlyStoredOnesAppear) {
    // No pistol key is stored, which makes the pistol label the contrast to the stored 0 of the
    // sniper.
    Settings::SetInt("RiflePoints", 340);
    Settings::SetInt("SniperPoints", 0);
    Open();
    ui().SetValuesForWeaponSelection();
    EXPECT_EQ(ui().riflePoints->text, "340");
    EXPECT_TRUE(ui().riflePoints->Owner().IsActiveSelf());
    EXPECT_TRUE(ui().sniperPoints->Owner().IsActiveSelf()) << "a stored 0 is still points to show";
    EXPECT_EQ(ui().pistalPoint->text, "0");
    EXPECT_FALSE(ui().pistalPoint->Owner().IsActiveSelf()) << "no key: the label keeps its scene state";
}

TEST_F(TrainingGroundTest, TargetOptionsAndExitAndSelectionOut) {
    Open();
    ui().SetShatterObjectBoolTrue();
    EXPECT_TRUE(ui().shatterObject && !ui().flipObject);
    ui().SetFlilpObjectBool();
    EXPECT_TRUE(!ui().shatterObject && ui().flipObject);
    // The event reports the day before the stored one, so 7 gives 6.
    Settings::SetInt("CurrentDay", 7);
    ui().ExitTraningGroundEvent();
    EXPECT_EQ(Journal("analytics").back(), "event exitGunTraining lastMissionID=6");
    ui().TurnOffWeaponSelection();
    StepSeconds(0.3);
    EXPECT_FALSE(ui().weaponSelectionUI->IsActiveSelf());
}

}  // namespace
}  // namespace drillmoor
