// The dirty ground of the base's troop training ground, as the scene builds it: dirtying, the avatar's
// cleaning of a spot, and what the ground keeps across a load.

#include <gtest/gtest.h>

#include "base/character_movement_manager.h"
#include "base/gun_training_building_manager.h"
#include "base/meta_base_cleaner.h"
#include "platform/typed_settings.h"
#include "scenes/world_builder.h"
#include "tests/base/base_test.h"

namespace drillmoor::testing {
namespace {

// Bool setting that is true while the ground is clean. The tests read it with the opposite of the
// expected value as the default, so a key that was not written fails the check as well.
constexpr const char* kGroundKey = "Troop Training 1IsGroundCleaned";

class GroundCleaningTest : public BaseTest {
  protected:
    // Both pointers are set inside the scene callback, so they are null until StartGround has run.
    // `build` runs last in that callback, once `building` is known, and can change the building's
    // fields before the base goes live.
    void StartGround(const std::function<void()>& build = {}) {
        StartBase([this, build] {
            BaseScene base = GroundHudAndAvatar();
            avatar = &base.avatar;
            BuildTroopTraining(base);
            building = base.Building<GunTrainingBuildingManager>("Troop Training 1");
            if (build) build();
        });
    }
    // The trigger area is the collider on the first child of the spot's alert panel. A change to
    // the order of the panel's children in the scene would hand the avatar another object here.
    Collider& SpotArea(int n) const {
        return *building->cleaningData[static_cast<size_t>(n)]
                    .cleaningAlertPanel->GetTransform()
                    .Child(0)
                    ->Owner()
                    .Get<Collider>();
    }
    float Fill(int n) const {
        return building->cleaningData[static_cast<size_t>(n)].cleanFillImage->FillAmount();
    }
    BuildingState StateOf(int n) const {
        return building->cleaningData[static_cast<size_t>(n)].buildingState;
    }
    // The avatar stands in a spot for that long (0: it stays).
    void Clean(int n, double seconds) {
        // The trigger handlers are called directly, so the avatar's walking plays no part in the
        // timing. The leave is sent even when the spot came clean meanwhile, and the building has
        // to cope with that.
        avatar->OnTriggerBegin(SpotArea(n));
        StepSeconds(seconds);
        avatar->OnTriggerEnd(SpotArea(n));
    }

    CharacterMovementManager* avatar = nullptr;
    GunTrainingBuildingManager* building = nullptr;
};

TEST_F(GroundCleaningTest, EveryFourthTrainedTroopDirtiesTheGroundAndTheSceneStartsOneShort) {
    StartGround();
    StepFrames(1);
    // The scene starts the count at 3, so the single troop below is the fourth (3 + 1 = 4) and
    // dirties the ground.
    EXPECT_EQ(building->noOfTroopsGotTrained, 3);
    building->OnTroopGotTrained();
    EXPECT_EQ(building->buildingState, BuildingState::uncleaned);
    EXPECT_FALSE(TypedSettings::GetBool(kGroundKey, true));
    EXPECT_FALSE(building->CheckIfCanCreateUnit(false)) << "dirty ground takes no recruits";
    for (int n = 0; n < 2; ++n) {
        EXPECT_EQ(StateOf(n), BuildingState::uncleaned);
        EXPECT_TRUE(building->cleaningData[static_cast<size_t>(n)].cleaningAlertPanel->IsActiveSelf());
    }
    EXPECT_TRUE(building->cleaningProp->IsActiveSelf());
    EXPECT_EQ(building->metaBaseCleaner->listOfCleaningRequest.size(), 1u)
        << "queued for the janitor, not hired yet";
    // A reference into the building's data, read again after the cleaning to see the same pair
    // swapped back. Spot 1 shows dirt by swapping objects, while spot 0 is checked through its
    // particles.
    const CleaningObjects& swapped = building->cleaningData[1].cleaningObjects[0];
    EXPECT_TRUE(swapped.uncleanedObject->Owner().IsActiveSelf());
    EXPECT_FALSE(swapped.cleanedObject->Owner().IsActiveSelf());
    EXPECT_TRUE(building->cleaningData[0].cleaningObjects[0].uncleanedParticle->IsPlaying());

    StepSeconds(0.3);  // the markers grow to their size
    // A spot takes 2 s from an empty bar, so 2.1 s completes it. Both spots have to come clean
    // before the building itself turns vacant.
    Clean(0, 2.1);
    Clean(1, 2.1);
    EXPECT_EQ(building->buildingState, BuildingState::vacant);
    EXPECT_TRUE(TypedSettings::GetBool(kGroundKey, false));
    EXPECT_TRUE(TypedSettings::GetBool("First Ground Cleaned", false));
    EXPECT_FALSE(building->cleaningProp->IsActiveSelf());
    EXPECT_TRUE(building->metaBaseCleaner->listOfCleaningRequest.empty());
    EXPECT_TRUE(swapped.cleanedObject->Owner().IsActiveSelf());
    EXPECT_FALSE(building->cleaningData[0].cleaningObjects[0].uncleanedParticle->IsPlaying());
    // Cleaning puts the count back to 0 and not to the scene's 3. Three more troops therefore
    // leave the ground vacant, and the next one dirties it.
    EXPECT_EQ(building->noOfTroopsGotTrained, 0);
    for (int trained = 1; trained <= 3; ++trained) building->OnTroopGotTrained();
    EXPECT_EQ(building->buildingState, BuildingState::vacant);
    building->OnTroopGotTrained();
    EXPECT_EQ(building->buildingState, BuildingState::uncleaned) << "four more after a cleaning";
}

TEST_F(GroundCleaningTest, ASpotLeftHalfWayKeepsItsBarAndTakesTheWholeTimeFromThere) {
    StartGround();
    building->OnTroopGotTrained();
    StepSeconds(0.3);
    // One second of the two that a full cleaning takes leaves the bar at 0.5.
    Clean(0, 1);
    EXPECT_EQ(StateOf(0), BuildingState::uncleaned);
    EXPECT_NEAR(Fill(0), 0.5f, 0.02f);
    // Three seconds are more than the rest of the cleaning needs, so a bar that ran on without the
    // avatar would show up here.
    StepSeconds(3);
    EXPECT_NEAR(Fill(0), 0.5f, 0.02f) << "paused while nobody cleans it";
    avatar->OnTriggerBegin(SpotArea(0));
    EXPECT_EQ(StateOf(0), BuildingState::occupied);
    StepSeconds(1.9);
    EXPECT_EQ(StateOf(0), BuildingState::occupied);
    // The remaining half is spread over a whole 2 s again and does not go at the old pace. After
    // 1.9 s the bar stands at 0.5 + 0.475 = 0.975, and a further 0.15 s takes it past the end.
    EXPECT_NEAR(Fill(0), 0.5f + 0.5f * 1.9f / 2, 0.02f);
    StepSeconds(0.15);
    EXPECT_EQ(StateOf(0), BuildingState::vacant);
    // The bar is emptied on completion, so the next time the spot is dirty it starts from nothing.
    EXPECT_EQ(Fill(0), 0);
    EXPECT_FALSE(building->cleaningData[0].cleaningAlertPanel->IsActiveSelf());
    EXPECT_EQ(building->buildingState, BuildingState::uncleaned) << "the other spot is still dirty";
}

TEST_F(GroundCleaningTest, LeavingASpotThatCameCleanLeavesItClean) {
    StartGround();
    building->OnTroopGotTrained();
    StepSeconds(0.3);
    avatar->OnTriggerBegin(SpotArea(0));
    StepSeconds(2.1);
    ASSERT_EQ(StateOf(0), BuildingState::vacant);
    // A leave that still comes (from the avatar, from the janitor) changes nothing.
    avatar->OnTriggerEnd(SpotArea(0));
    // A second leave, straight to the building. It must not turn the vacant spot back to
    // uncleaned, or the ground could not finish when the other spot is done.
    building->StopCleaTime(0);
    EXPECT_EQ(StateOf(0), BuildingState::vacant);
    Clean(1, 2.1);
    EXPECT_EQ(building->buildingState, BuildingState::vacant);
}

TEST_F(GroundCleaningTest, TheAvatarLeavesTheJanitorsSpotAndCleanGroundAlone) {
    StartGround();
    building->OnTroopGotTrained();
    StepSeconds(0.3);
    // Set by hand to stand for a janitor at work on this spot. The avatar's enter and leave must
    // keep both the state and the empty bar, even over 2.1 s.
    building->cleaningData[1].buildingState = BuildingState::cleaning;
    Clean(1, 2.1);
    EXPECT_EQ(StateOf(1), BuildingState::cleaning);
    EXPECT_EQ(Fill(1), 0);
    Clean(0, 2.1);
    ASSERT_EQ(StateOf(0), BuildingState::vacant);
    // The ground is clean: its spots' areas start nothing.
    building->cleaningData[1].buildingState = BuildingState::vacant;
    // The spot and the building are both set to vacant, so entering the area meets ground that is
    // clean at each level.
    building->buildingState = BuildingState::vacant;
    avatar->OnTriggerBegin(SpotArea(1));
    EXPECT_EQ(StateOf(1), BuildingState::vacant);
}

TEST_F(GroundCleaningTest, SpotsWithoutAProgressBarCannotBeCleaned) {
    StartGround([this] {
        // The bars are removed while the scene is being built, so the building goes live without
        // them. Three seconds on each spot would otherwise be plenty to clean it.
        for (CleaningData& spot : building->cleaningData) spot.cleanFillImage = nullptr;
    });
    building->OnTroopGotTrained();
    StepSeconds(0.3);
    Clean(0, 3);
    Clean(1, 3);
    EXPECT_EQ(building->buildingState, BuildingState::uncleaned);
}

TEST_F(GroundCleaningTest, GroundSavedDirtyIsDirtyAtTheNextLoadAndQueued) {
    // Written before StartGround because the saved flag is read during the load. No troop is
    // trained in this test, so the dirty state, the alert panel and the cleaning request can come
    // from the setting alone.
    TypedSettings::SetBool(kGroundKey, false);
    StartGround();
    EXPECT_EQ(building->buildingState, BuildingState::uncleaned);
    EXPECT_FALSE(building->isCleaned);
    EXPECT_TRUE(building->cleaningData[0].cleaningAlertPanel->IsActiveSelf());
    EXPECT_EQ(building->metaBaseCleaner->listOfCleaningRequest.size(), 1u);
    EXPECT_FALSE(building->CheckIfCanCreateUnit(false));
}

}  // namespace
}  // namespace drillmoor::testing
