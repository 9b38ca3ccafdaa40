/*
 * Runs the jeep building through simulated time and checks a crew's way into training and the demo
 * jeep's drive after a product. The fixture builds the scene, then hands over metal through Stock
 * and troops through Crew. The tests read the building's own lists, the saved crew count and the
 * troop placement manager. Steps add up, so the moment of a check is the sum of the steps before
 * it.
 */
#include "base/crewed_vehicle_building.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/jeep_training_building_manager.h"
#include "base/troop_placement_manager.h"
#include "platform/typed_settings.h"
#include "scenes/world_builder.h"
#include "tests/base/base_test.h"
#include "tests/support/expect_near.h"

namespace drillmoor::testing {
namespace {

using engine::testing::ExpectNear;

constexpr const char* kCrewKey = "Jeep Production Unit 1 Crew";

// The base's vehicle yard and army, as the scene builds them, with the jeep building bought: a jeep body from
// each metal in 3 s, three crew, a jeep trained in 6 s.
class CrewedVehicleBuildingTest : public BaseTest {
  protected:
    // The change runs inside the scene function, after the yard is built and before the test steps
    // time, so a new item limit is in place before production starts. It is captured by copy, as
    // the parameter may refer to a temporary.
    void StartYard(const std::function<void(JeepTrainingBuildingManager&)>& change = {}) {
        TypedSettings::SetBool("Jeep Production Unit 1 Unlocked", true);
        StartBase([this, change] {
            BaseScene base = GroundHudAndAvatar();
            BuildArmy(base);
            BuildVehicleYard(base);
            jeep = base.Building<JeepTrainingBuildingManager>("Jeep Production Unit 1");
            if (change) change(*jeep);
        });
    }
    void Stock(int metal) {
        for (int k = 0; k < metal; ++k)
            jeep->requiredRawMaterials[0].rawMaterialList.push_back(
                Spawn(CarriedItems()[static_cast<size_t>(RawMaterialType::Helmet)]));
        jeep->StartProductionEnum(0);
    }
    std::vector<Ref<GameObject>> Crew(int count) {
        std::vector<Ref<GameObject>> crew;
        for (int k = 0; k < count; ++k) {
            // Member k is spawned at waiting place k, so the walk there adds nothing to the times
            // counted below.
            GameObject* member =
                Spawn(TrainedTroops()[0], jeep->WaitingPlace(static_cast<size_t>(k))->Position());
            jeep->MakeUnitComeHere(*member->Get<BattleUnitMovementManager>());
            crew.push_back(member);
        }
        return crew;
    }

    JeepTrainingBuildingManager* jeep = nullptr;
};

TEST_F(CrewedVehicleBuildingTest, TheCrewWalkIntoTrainingAndVanishButStayCountedUntilTheJeepIsOut) {
    StartYard();
    StepSeconds(0.3);
    Stock(2);
    StepSeconds(3.1);
    ASSERT_EQ(jeep->manufacturedItems.size(), 1u);
    const std::vector<Ref<GameObject>> crew = Crew(3);
    EXPECT_EQ(Settings::GetInt(kCrewKey), 3);
    StepSeconds(1.6);  // the demo jeep's drive, then the training
    EXPECT_EQ(jeep->buildingState, BuildingState::occupied);
    StepSeconds(2.5);
    for (const Ref<GameObject>& member : crew) EXPECT_FALSE(member) << "gone at the training's door";
    EXPECT_EQ(Settings::GetInt(kCrewKey), 3) << "a load now finds them in the training";
    EXPECT_TRUE(Settings::HasKey("Jeep Production Unit 1 Training Start Time"));
    // This is 1.6 + 2.5 + 5.6 = 9.7 s after the crew was called, enough for the drive and the 6 s
    // of training.
    StepSeconds(5.6);
    EXPECT_EQ(Settings::GetInt(kCrewKey), 0);
    EXPECT_EQ(TroopPlacementManager::instance->jeepCount, 1);
    EXPECT_FALSE(jeep->trainingJeep->IsActiveSelf());
    EXPECT_TRUE(jeep->waitingTroopList.empty());
}

TEST_F(CrewedVehicleBuildingTest, TheDemoJeepDrivesFromItsStartAfterEveryProduct) {
    StartYard([](JeepTrainingBuildingManager& b) { b.maxItemsThatCanBeProduced = 2; });
    StepSeconds(0.3);
    EXPECT_FALSE(jeep->trainingJeep->IsActiveSelf());
    Stock(3);
    const Vector3 start = jeep->trainingJeepSpawnPos->Position();
    const Vector3 end = jeep->trainingStartPath->PointAtTime(0.99f, PathEnd::Loop);
    for (int product = 1; product <= 2; ++product) {
        SCOPED_TRACE(product);
        // The second product is looked for at 3.05 + 1.55 + 2.95 = 7.55 s. Two products back to
        // back would take 6 s, so the times fit only if the next one starts after the 1.5 s drive.
        StepSeconds(product == 1 ? 3.05 : 2.95);
        EXPECT_TRUE(jeep->trainingJeep->IsActiveSelf());
        EXPECT_LT(Vector3::Distance(jeep->trainingJeep->GetTransform().Position(), start), 0.3f);
        StepSeconds(1.55);
        ExpectNear(jeep->trainingJeep->GetTransform().Position(), end, 0.05f, "at the drive's end");
    }
    EXPECT_EQ(jeep->manufacturedItems.size(), 2u);
}

}  // namespace
}  // namespace drillmoor::testing
