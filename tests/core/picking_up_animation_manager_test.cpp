/*
 * Follows a pick-up stage along its timeline: the gun slides to the hand-over point in half a
 * second, the character's trigger fires, the gun becomes a child of the hand one second later, and
 * the level moves on two seconds after that. Build() leaves the stage inactive, so a test starts
 * the clock by activating it. The checks fall 0.05 s before and after 0.5, 1.5 and 3.5 s, reading
 * transforms, the animator, the level manager and the log.
 */
#include "core/picking_up_animation_manager.h"

#include <gtest/gtest.h>

#include <string>

#include "core/game_manager.h"
#include "core/level_manager.h"
#include "platform/runtime.h"
#include "tests/support/expect_near.h"
#include "tests/support/runtime_fixture.h"

namespace drillmoor {
namespace {

using engine::testing::ExpectNear;

constexpr Vector3 kGunOnTable{2, 1, 0};
constexpr Vector3 kHandOver{0, 1, 1};

// A two-stage level whose first stage is the pick-up, shown by the test.
class PickUpTest : public engine::testing::RuntimeTest {
  protected:
    // Passing false leaves the scene lambda early, so everything but the level manager exists; the
    // component then has no source for the object to move, which LevelManager holds in
    // objectToMove.
    void Build(bool withLevelManager = true) {
        StartScene([&] {
            GameObject::Create("GameManager")->Add<GameManager>()->multipleLevels = true;
            gun = GameObject::Create("objectToMove");
            gun->GetTransform().SetPosition(kGunOnTable);
            GameObject* character = GameObject::Create("characterAnim");
            character->GetTransform().SetPosition({0, 0, 2});
            hand = GameObject::Create("animControlTrans", character);
            hand->GetTransform().SetLocalPosition({0.3f, 1.2f, 0});
            GameObject* spot = GameObject::Create("stageGunPos");
            spot->GetTransform().SetPosition(kHandOver);

            pickUpStage = GameObject::Create("pickUpStage");
            // Switched off before the component is added, so the pick-up does not begin while the
            // scene is still being put together.
            pickUpStage->SetActive(false);
            pickUp = pickUpStage->Add<PickingUpAnimationManager>();
            pickUp->stageGunPos = &spot->GetTransform();
            pickUp->characterAnim = character->Add<Animator>();
            pickUp->animControlTrans = &hand->GetTransform();
            pickUp->parentingDelay = 1;
            pickUp->stageCompleteDelay = 2;
            if (!withLevelManager) return;
            level = GameObject::Create("LevelManager")->Add<LevelManager>();
            level->objectToMove = gun;
            // List order sets the stage numbers: the pick-up is stage 0 and "nextStage" is stage
            // 1, the one expected to be showing at the end.
            for (GameObject* shown : {pickUpStage.Get(), Stage("nextStage")}) {
                LevelManager::StageInformation stage;
                stage.stageRef = shown;
                level->stagesRef.push_back(stage);
            }
        });
        StepFrames(1);
    }

    static GameObject* Stage(const char* name) {
        GameObject* stage = GameObject::Create(name);
        stage->SetActive(false);
        return stage;
    }

    bool PickUpStarted() const {
        return pickUp->characterAnim->GetTrigger(PickingUpAnimationManager::kPickUpTrigger);
    }
    // Being held means being parented to the hand; position alone would not tell, since the gun
    // keeps its place when it is taken.
    bool InHand() const { return gun->GetTransform().Parent() == &hand->GetTransform(); }

    // What the pick-up logged (the bare GameManager logs its missing HUD).
    std::string PickUpLog() const {
        std::string lines;
        for (const std::string& line : LogLines())
            if (line.find("PickingUpAnimationManager") != std::string::npos) lines += line + "\n";
        return lines;
    }

    Ref<GameObject> gun, hand, pickUpStage;
    Ref<PickingUpAnimationManager> pickUp;
    Ref<LevelManager> level;
};

TEST_F(PickUpTest, TheObjectSlidesOverIsTakenIntoTheHandAndTheLevelMovesOnThreeAndAHalfSecondsIn) {
    Build();
    pickUpStage->SetActive(true);
    StepSeconds(0.45);
    // Part of the way must remain but less than the full distance of about 2.24, which shows a
    // slide under way and not a jump at the end.
    const float left = Vector3::Distance(gun->GetTransform().Position(), kHandOver);
    EXPECT_GT(left, 0);
    EXPECT_LT(left, Vector3::Distance(kGunOnTable, kHandOver));
    EXPECT_FALSE(PickUpStarted());
    StepSeconds(0.1);
    ExpectNear(gun->GetTransform().Position(), kHandOver, 1e-4f, "arrived");
    EXPECT_TRUE(PickUpStarted());

    StepSeconds(0.9);  // 1.45 s
    EXPECT_FALSE(InHand());
    StepSeconds(0.1);
    ASSERT_TRUE(InHand());
    ExpectNear(gun->GetTransform().Position(), kHandOver, 1e-4f, "taken where it lay");
    // The hand moves the object from now on.
    hand->GetTransform().SetLocalPosition({0, 1.6f, 0});
    // The hand went from (0.3, 1.2, 0) to (0, 1.6, 0) under an unrotated character, a shift of
    // (-0.3, 0.4, 0), and its child must shift by the same amount.
    ExpectNear(gun->GetTransform().Position(), kHandOver + Vector3{-0.3f, 0.4f, 0});

    StepSeconds(1.9);  // 3.45 s
    EXPECT_TRUE(pickUpStage->IsActiveSelf());
    EXPECT_EQ(level->currentStage, 0);
    StepSeconds(0.1);
    EXPECT_FALSE(pickUpStage->IsActiveSelf());
    // The old stage is already hidden here, but the stage number and the next stage are read one
    // frame later.
    StepFrames(1);
    EXPECT_EQ(level->currentStage, 1);
    EXPECT_TRUE(level->stagesRef[1].stageRef->IsActiveSelf());
    EXPECT_EQ(PickUpLog(), "");
}

TEST_F(PickUpTest, AStagePutAwayDuringTheSlideDoesNotPickUp) {
    Build();
    pickUpStage->SetActive(true);
    // Mid-slide, before the trigger is due. The four seconds that follow run past the whole 3.5 s
    // timeline, so a step that was still pending would show.
    StepSeconds(0.2);
    pickUpStage->SetActive(false);
    StepSeconds(4);
    EXPECT_FALSE(PickUpStarted());
    EXPECT_FALSE(InHand());
    EXPECT_EQ(level->currentStage, 0);
}

TEST_F(PickUpTest, APickUpWithoutALevelManagerIsLoggedAndMovesNothing) {
    Build(/*withLevelManager=*/false);
    pickUpStage->SetActive(true);
    StepSeconds(1);
    ExpectNear(gun->GetTransform().Position(), kGunOnTable);
    // PickUpLog() ends each matching line with a newline, so equality also means that the error
    // was logged once and not on every frame.
    EXPECT_EQ(PickUpLog(), "Error: PickingUpAnimationManager: the scene has no LevelManager\n");
}

}  // namespace
}  // namespace drillmoor
