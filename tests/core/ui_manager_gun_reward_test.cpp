/*
 * Follows the weapon offer at the end of a stage, from the panel through the rewarded video to the
 * next stage. SetUp builds a level of three stages with a Sniper on offer and hooks a counter to
 * the HUD's reward action. The tests fix the video's answer where it matters, press the HUD's
 * buttons and then read the grant count, the settings, the ad journal and the current stage.
 */
#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "core/level_manager.h"
#include "core/ui_manager.h"
#include "platform/date_time.h"
#include "platform/device_clock.h"
#include "platform/journal.h"
#include "platform/recording_sdk.h"
#include "platform/settings.h"
#include "platform/typed_settings.h"
#include "tests/support/hud_fixture.h"

namespace drillmoor {
namespace {

// Stands for the stage sequencer's weapon-unlock grant.
struct GrantCounter : Behaviour {
    int grants = 0;
    void Grant() { ++grants; }
};

// A staged level whose first stage offers its weapon, a Sniper, for a video.
class GunRewardTest : public HudTest {
  protected:
    void SetUp() override {
        StartHudScene([this](UIManager& ui) {
            GameObject::Create("GameManager")->Add<GameManager>()->multipleLevels = true;
            hud = &ui;
            // Pictures are picked by position: the offer for GunSkins::Sniper must find "sniper"
            // at index 2.
            hud->gunUnlockSprite = {"pistol", "rifle", "sniper",  "shotgun",
                                    "m16",    "ump",   "bazooka", "grenade"};
            level = GameObject::Create("LevelManager")->Add<LevelManager>();
            level->gunSkins = GunSkins::Sniper;
            // Three stages leave room for two advances, from 0 to 1 and on to 2, in a single test.
            for (int k = 0; k < 3; ++k) {
                LevelManager::StageInformation stage;
                stage.stageRef = GameObject::Create("stage " + std::to_string(k));
                stage.cameraRef = &GameObject::Create("camera " + std::to_string(k))->GetTransform();
                level->stagesRef.push_back(stage);
            }
        });
        StepFrames(1);
        counter = GameObject::Create("grant")->Add<GrantCounter>();
        // Grants are counted through the action, so the tests see that it fired and how often.
        hud->gunRewardAction.Add(counter, &GrantCounter::Grant);
    }
    int Grants() const { return counter->grants; }

    // Filled in by the scene callback, so neither reference is usable before SetUp has started the
    // scene.
    Ref<UIManager> hud;
    Ref<LevelManager> level;
    GrantCounter* counter = nullptr;
};

TEST_F(GunRewardTest, TheOfferShowsTheLevelsWeaponInTheHudsPictureOrder) {
    hud->EnableGunUnlockingReawrdPanel();
    StepSeconds(0.3);
    EXPECT_TRUE(hud->rewardPanel->IsActive());
    EXPECT_EQ(hud->rewardPanel->GetTransform().LocalScale(), Vector3::One());
    EXPECT_EQ(hud->gunSpriteOnRewardPanel->sprite, "sniper");
    EXPECT_EQ(level->currentStage, 0) << "the stage waits for the player's answer";
}

TEST_F(GunRewardTest, AWeaponAlreadyWonSkipsTheOfferAndTheStageGoesOn) {
    // The flag's name starts with the weapon's, so it must match the level's gunSkins for the
    // offer to be skipped.
    TypedSettings::SetBool("SniperUnlockAdWatched", true);
    hud->EnableGunUnlockingReawrdPanel();
    StepSeconds(0.1);
    EXPECT_FALSE(hud->rewardPanel->IsActive());
    EXPECT_EQ(level->currentStage, 1);
}

TEST_F(GunRewardTest, AWatchedVideoGrantsTheGunConfirmsItAndThenAdvances) {
    hud->EnableGunUnlockingReawrdPanel();
    // Fixes the clock before the press, so the stored watch time can be compared exactly as
    // "10:20:30".
    Clock::Set(*DateTime::Make(2026, 5, 1, 10, 20, 30));
    // The string names the ad request and turns up in the journal; the weapon shown still comes
    // from the level, hence "sniper" below.
    hud->OnClickGunRewardButton("RifleReward");
    StepFrames(1);  // the video answers in a later frame
    EXPECT_EQ(Journal("ad").back(), "rewarded \"RifleReward\" watched");
    EXPECT_EQ(Grants(), 1);
    EXPECT_EQ(Settings::GetString("Last Rv WatchTime"), "10:20:30");
    StepSeconds(0.3);
    EXPECT_TRUE(hud->rewardUnlockPanel->IsActive());
    EXPECT_EQ(hud->gunSprite->sprite, "sniper");
    // About 4.1 s after the video's answer the stage still waits; 0.3 s later it has moved on.
    StepSeconds(3.8);
    EXPECT_EQ(level->currentStage, 0) << "the confirmation is still on screen";
    StepSeconds(0.3);
    EXPECT_EQ(level->currentStage, 1);
}

TEST_F(GunRewardTest, ASkippedVideoOrTheCloseButtonAdvancesWithoutTheGun) {
    // The answer has to be set before the press that asks for the video.
    runtime->sdk().SetRewardedAnswer(RewardedAnswer::Skipped);
    hud->OnClickGunRewardButton("RifleReward");
    StepSeconds(0.1);
    EXPECT_EQ(Grants(), 0);
    EXPECT_FALSE(Settings::HasKey("Last Rv WatchTime"));
    EXPECT_EQ(level->currentStage, 1);

    // The close button moves the stage on from 1 to 2 without any video.
    hud->OnClickGunRewardCloseButton();
    StepSeconds(0.1);
    EXPECT_EQ(level->currentStage, 2);
}

TEST_F(GunRewardTest, WithNoVideoReadyThePressDoesNothing) {
    runtime->sdk().SetRewardedAnswer(RewardedAnswer::Unavailable);
    hud->OnClickGunRewardButton("RifleReward");
    StepSeconds(1);
    // No rewarded entry may reach the journal. Unlike a skipped video, an unavailable one also
    // leaves the stage where it was.
    for (const std::string& line : Journal("ad")) EXPECT_EQ(line.find("rewarded"), std::string::npos) << line;
    EXPECT_EQ(level->currentStage, 0);
}

}  // namespace
}  // namespace drillmoor
