// The mini-game levels, played by their scenario scripts up to their end panels, and looked at where a script
// cannot look: the bomb's status light, the drill's heart monitor, the teams of the tug of war.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "core/ui_manager.h"
#include "minigames/bomb_manager.h"
#include "minigames/qt_events.h"
#include "minigames/quick_tap.h"
#include "platform/material.h"
#include "platform/renderer.h"
#include "platform/scenes.h"
#include "tests/scenes/campaign_run.h"

namespace drillmoor::testing {
namespace {

class MinigameLevelTest : public ::testing::Test {
  protected:
    void Play(const std::string& script) {
        const engine::ScriptOutcome outcome = run.Open(script);
        ASSERT_TRUE(outcome.Passed()) << outcome.line << ": " << outcome.message;
    }
    template <class T>
    T& Find(const char* name) const {
        engine::GameObject* object = run.Runtime().FindObject(name);
        EXPECT_NE(object, nullptr) << name;
        return *object->Get<T>();
    }

    TempDataFolder folder;
    CampaignRun run{folder.Path()};
};

TEST_F(MinigameLevelTest, TheDefusedBombsLightIsGreenAndTheBlownOnesIsNot) {
    for (const char* scenario : {"bomb_disposal", "bomb_disposal_timeout"}) {
        Play(UpToTheClaim(scenario));
        const BombManager& bomb = Find<BombManager>("bombStage");
        const bool defused = std::string(scenario) == "bomb_disposal";
        EXPECT_EQ(bomb.IsDefused(), defused) << scenario;
        const engine::Color light =
            bomb.meshRenderer->materials.at(1)->GetColour(engine::Material::kMainColour);
        EXPECT_EQ(light == (engine::Color{0, 1, 0, 1}), defused) << scenario;
        // The bomb went with the sapper either way.
        EXPECT_EQ(bomb.bombObject->GetTransform().IsChildOf(*bomb.parentObject), defused) << scenario;
    }
}

TEST_F(MinigameLevelTest, TheLostCprDrillShowsTheRestingHeartRate) {
    std::string leg =
        "set int LevelNo 60\nset int StoreTutorial 0\nset int \"Daily Reward Progress\" 8\n"
        "wait 3.5\nexpect scene 60\nclick tapToStartUi\nwait 1.75\n";
    for (int miss = 0; miss < 7; ++miss) leg += "tap 540 800\nwait 3.507\n";
    Play(leg + "wait 2\n");
    const QTEvents& drill = Find<QTEvents>("cprStage");
    EXPECT_TRUE(drill.islevelComplet);
    EXPECT_EQ(drill.currentFailPushUp, 7);
    const int rate = std::stoi(drill.heartRateText->text);
    EXPECT_GE(rate, 70);
    EXPECT_LT(rate, 90);
    EXPECT_EQ(drill.lineRendereParent->StateName(), "LineSpikesContinues");
}

TEST_F(MinigameLevelTest, TheTeamThatLosesTheTugOfWarFalls) {
    Play(UpToTheClaim("tug_of_war_won"));
    // The bout's stage is put away by then.
    const QuickTap* found = engine::Scenes::FindFirst<QuickTap>(true);
    ASSERT_NE(found, nullptr);
    const QuickTap& tug = *found;
    EXPECT_GT(tug.midPoint->Position().x, tug.midPointFloat);
    EXPECT_EQ(tug.npcAnimator.front()->StateName(), "Falling");
    EXPECT_EQ(tug.playerAnimator.front()->StateName(), "Idle");
}

}  // namespace
}  // namespace drillmoor::testing
