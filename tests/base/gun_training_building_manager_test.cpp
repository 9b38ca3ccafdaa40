/*
 * Checks one recruit's training from the call to the payout, and the return of a waiting recruit
 * from the saved count. The fixture builds the training ground and army, and Recruit spawns a
 * civilian at the first waiting place. Both tests end at the same handoff, where the saved count
 * drops to 0 and the army's count reaches 9.
 */
#include "base/gun_training_building_manager.h"

#include <gtest/gtest.h>

#include "base/character_movement_manager.h"
#include "base/troop_placement_manager.h"
#include "platform/typed_settings.h"
#include "scenes/world_builder.h"
#include "tests/base/base_test.h"

namespace drillmoor::testing {
namespace {

constexpr const char* kCrewKey = "Troop Training 1 Waiting Troops";

// The base's troop training ground and the army, as the scene builds them: an entry every 3 s, a troop
// trained in 5.
class GunTrainingBuildingManagerTest : public BaseTest {
  protected:
    void StartGround() {
        StartBase([this] {
            BaseScene base = GroundHudAndAvatar();
            BuildArmy(base);
            BuildTroopTraining(base);
            building = base.Building<GunTrainingBuildingManager>("Troop Training 1");
        });
    }
    BattleUnitMovementManager& Recruit() {
        return *Spawn(Templates::Find(base_template::kCivilian), building->WaitingPlace(0)->Position())
                    ->Get<BattleUnitMovementManager>();
    }

    GunTrainingBuildingManager* building = nullptr;
};

TEST_F(GunTrainingBuildingManagerTest, ARecruitTrainsUnderTheInstructorAndPaysABundle) {
    StartGround();
    StepSeconds(3.1);  // the entry is there
    // The building destroys the recruit when training begins, so the test holds a Ref, which then
    // turns false. The plain reference from Recruit would dangle at the check below.
    const Ref<GameObject> recruit(Recruit().Owner());
    building->MakeUnitComeHere(*recruit->Get<BattleUnitMovementManager>());
    EXPECT_EQ(Settings::GetInt(kCrewKey), 1);
    StepSeconds(0.3);
    EXPECT_EQ(building->buildingState, BuildingState::occupied);
    EXPECT_FALSE(recruit) << "the recruit goes into the training";
    EXPECT_TRUE(building->TrainingCharacter->IsActiveSelf());
    EXPECT_TRUE(building->trainingAnimator->IsEnabled());
    EXPECT_EQ(Settings::GetInt(kCrewKey), 1) << "kept until the troop is handed off";
    // The recruit was called 0.3 + 4.9 = 5.2 s ago. The 5 s are over and the instructor is told to
    // go back to idle, but the money and the handoff come later, within the next 0.3 s.
    StepSeconds(4.9);
    EXPECT_TRUE(building->TrainingCharacter->Get<Animator>()->GetTrigger("Back to idle"));
    EXPECT_EQ(Settings::GetInt("Troop Training 1 Cash Pile"), 0);
    StepSeconds(0.3);
    EXPECT_FALSE(building->TrainingCharacter->IsActiveSelf());
    EXPECT_FALSE(building->trainingAnimator->IsEnabled());
    EXPECT_EQ(Settings::GetInt("Troop Training 1 Cash Pile"), 10);
    EXPECT_EQ(building->moneyGenrator->genratedMoneyList.size(), 1u);
    EXPECT_TRUE(TypedSettings::GetBool("First Guy Got Trained", false));
    EXPECT_EQ(Settings::GetInt(kCrewKey), 0);
    EXPECT_EQ(TroopPlacementManager::instance->troopCount, 9);
    EXPECT_EQ(building->buildingState, BuildingState::uncleaned)
        << "the scene starts one troop short of dirt";
}

TEST_F(GunTrainingBuildingManagerTest, WaitingRecruitsComeBackAfterALoad) {
    // The count has to be saved before the scene is built, because the building reads it as it
    // starts and spawns that many recruits.
    Settings::SetInt(kCrewKey, 1);
    StartGround();
    ASSERT_EQ(building->waitingTroopList.size(), 1u);
    EXPECT_EQ(building->waitingTroopList[0]->GetTransform().Position(),
              building->WaitingPlace(0)->Position());
    EXPECT_EQ(building->anticipatedAndWaitingTroops, 1);
    StepSeconds(3.5);
    EXPECT_EQ(building->buildingState, BuildingState::occupied) << "he trains once there is an entry";
    // That makes 3.5 + 5.3 = 8.8 s from the start: 3 s for the entry, 5 s of training, and the
    // rest for the handoff.
    StepSeconds(5.3);
    EXPECT_EQ(TroopPlacementManager::instance->troopCount, 9);
    EXPECT_EQ(Settings::GetInt(kCrewKey), 0);
}

}  // namespace
}  // namespace drillmoor::testing
