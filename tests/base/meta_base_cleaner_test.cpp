/*
 * Runs a MetaBaseCleaner in a small scene and checks which spot he takes, how that spot goes from
 * uncleaned through cleaning to vacant, and when he counts as free. StartJanitor builds the scene
 * and has to run first, because it sets the pointers the other helpers use. Dirty then raises a
 * building's request, and the tests either step simulated time or call the trigger handler by
 * hand. Results are read from the spots in cleaningData and from the janitor's
 * listOfCleaningRequest.
 */
#include "base/meta_base_cleaner.h"

#include <gtest/gtest.h>

#include <string>

#include "base/battle_unit_production_manager.h"
#include "base/cleaning_request_box_info.h"
#include "scenes/base_buildings.h"
#include "scenes/world_builder.h"
#include "tests/base/base_test.h"
#include "tests/support/expect_near.h"

namespace drillmoor::testing {
namespace {

using engine::testing::ExpectNear;

class MetaBaseCleanerTest : public BaseTest {
  protected:
    // The janitor at home at the origin, and two buildings with two spots each, 4 m in front of them.
    void StartJanitor(const std::function<void()>& build = {}) {
        StartBase([this, build] {
            OpenGround();
            // The janitor has to exist before the buildings, because Building stores this pointer
            // as the building's metaBaseCleaner.
            janitor = &Janitor();
            east = &Building("East", {10, 0, 0});
            west = &Building("West", {-10, 0, 0});
            // Runs last, so a test can change the finished objects before the first frame sees
            // them.
            if (build) build();
        });
        StepFrames(1);
    }
    MetaBaseCleaner& Janitor() {
        GameObject& body = Prop("janitor", {0, 0, 0});
        auto* cleaner = body.Add<MetaBaseCleaner>();
        // The waits in the tests are worked out from these two seconds of cleaning and the agent's
        // speed of 4; change one and the step times have to follow.
        cleaner->cleaningTime = 2;
        cleaner->cleaningTimeUpgradeSavingString = "Janitor Time";
        cleaner->agent = body.Add<NavAgent>();
        cleaner->agent->speed = 4;
        cleaner->agent->acceleration = 20;
        cleaner->obstacle = body.Add<NavObstacle>();
        cleaner->cleanerAnimator = body.Add<Animator>();
        cleaner->mopObject = &Prop("mop", {}, &body);
        cleaner->mopObject->SetActive(false);
        auto* rigidbody = body.Add<Rigidbody>();
        // Kinematic and without gravity, so that the agent alone decides where he stands.
        rigidbody->isKinematic = true;
        rigidbody->useGravity = false;
        body.Add<CapsuleCollider>()->center = {0, 1, 0};
        return *cleaner;
    }
    BattleUnitProductionManager& Building(const char* prefix, Vector3 at) {
        auto& building =
            BuildPurchasable<BattleUnitProductionManager>({.prefix = prefix, .at = at, .pad = at});
        building.isAlreadyUnlocked = true;
        for (int n = 0; n < 2; ++n) {
            // East at x = 10 gets its spots at (8, 0, 4) and (12, 0, 4), west at x = -10 at (-12,
            // 0, 4) and (-8, 0, 4). Spot 0 is therefore the nearer one in east and the farther one
            // in west.
            const Vector3 spotAt = at + Vector3{n == 0 ? -2.f : 2.f, 0, 4};
            CleaningData spot;
            GameObject& marker =
                Prop(std::string(prefix) + " marker " + std::to_string(n), spotAt, &building.Owner());
            marker.SetActive(false);
            spot.cleaningAlertPanel = &marker;
            // Made before the bar, because SpotArea takes the marker's first child for the area.
            // cleaningNo has to equal the spot's index in cleaningData, which holds as the spots
            // are pushed in the order of n.
            Area("spot", "CleaningArea", spotAt, {1.5f, 2, 1.5f}, marker)
                .Add<CleaningRequestBoxInfo>()
                ->cleaningNo = n;
            spot.cleanFillImage = &WorldPicture("bar", spotAt, marker);
            spot.cleanFillImage->fillAmount = 0;
            spot.animationTriggerName = n == 0 ? "Mopping" : "Sweeping";
            building.cleaningData.push_back(spot);
        }
        building.metaBaseCleaner = janitor;
        return building;
    }
    void Dirty(BattleUnitProductionManager& building) {
        // The state is set before the request is raised, so the janitor is called to a building
        // that is already uncleaned.
        building.buildingState = BuildingState::uncleaned;
        building.RaiseCleaningRequest();
    }
    Collider& SpotArea(BattleUnitProductionManager& building, int n) {
        return *building.cleaningData[static_cast<size_t>(n)]
                    .cleaningAlertPanel->GetTransform()
                    .Child(0)
                    ->Owner()
                    .Get<Collider>();
    }
    BuildingState StateOf(const BattleUnitProductionManager& building, int n) const {
        return building.cleaningData[static_cast<size_t>(n)].buildingState;
    }
    Vector3 Where() const { return janitor->GetTransform().Position(); }

    MetaBaseCleaner* janitor = nullptr;
    BattleUnitProductionManager* east = nullptr;
    BattleUnitProductionManager* west = nullptr;
};

TEST_F(MetaBaseCleanerTest, HeCleansTheSpotsOneByOneAndGoesHomeFree) {
    StartJanitor();
    ExpectNear(janitor->startPos, {0, 0, 0});
    Dirty(*east);
    EXPECT_FALSE(janitor->cleanerIsFree);
    // Spot 0 is about 8.9 m away, some 2.3 s of walking at speed 4, so after 3 s he is at work but
    // not yet through his two seconds.
    StepSeconds(3);
    EXPECT_EQ(StateOf(*east, 0), BuildingState::cleaning);
    EXPECT_TRUE(janitor->mopObject->IsActiveSelf()) << "the first spot is mopped";
    EXPECT_EQ(StateOf(*east, 1), BuildingState::uncleaned);
    StepSeconds(2);
    EXPECT_EQ(StateOf(*east, 0), BuildingState::vacant);
    EXPECT_EQ(east->cleanerPos, 1);
    EXPECT_FALSE(janitor->mopObject->IsActiveSelf());
    // Four metres to spot 1 and two seconds of cleaning fit into this step.
    StepSeconds(3.5);
    EXPECT_EQ(StateOf(*east, 1), BuildingState::vacant);
    EXPECT_EQ(east->buildingState, BuildingState::vacant);
    EXPECT_TRUE(janitor->listOfCleaningRequest.empty());
    // From (12, 0, 4) home is about 12.6 m, a little over 3 s.
    StepSeconds(4);
    ExpectNear(Where(), {0, 0.1f, 0}, 0.2f, "home");
    EXPECT_TRUE(janitor->cleanerIsFree);
    // Free again, the next request starts him at once.
    Dirty(*west);
    EXPECT_FALSE(janitor->cleanerIsFree);
    StepSeconds(8);
    EXPECT_EQ(StateOf(*west, 0), BuildingState::vacant);
}

TEST_F(MetaBaseCleanerTest, HeLeavesTheSpotTheAvatarCleansAndTakesTheNext) {
    StartJanitor();
    Dirty(*east);
    StepSeconds(0.5);
    // The avatar needs 3 s from here and is done 3.5 s after the request, before the check at 3.8
    // s. By then the janitor has walked the 12.6 m to spot 1 and is still cleaning it.
    east->StartCleanTimerUI(3, 0, false);  // the avatar is on spot 0
    StepSeconds(0.3);
    EXPECT_EQ(east->cleanerPos, 1);
    StepSeconds(3);
    EXPECT_EQ(StateOf(*east, 1), BuildingState::cleaning) << "he works on spot 1";
    EXPECT_EQ(StateOf(*east, 0), BuildingState::vacant) << "the avatar finished spot 0";
    StepSeconds(2.5);
    EXPECT_EQ(east->buildingState, BuildingState::vacant);
}

TEST_F(MetaBaseCleanerTest, TwoQueuedBuildingsAreCleanedInTurn) {
    StartJanitor();
    Dirty(*east);
    Dirty(*west);
    EXPECT_EQ(janitor->listOfCleaningRequest.size(), 2u);
    // East takes him roughly 7.5 s, so after 9 s he is on the 24 m way to west and has not touched
    // it yet. The finished request has left the queue, which puts west at its front.
    StepSeconds(9);
    EXPECT_EQ(east->buildingState, BuildingState::vacant);
    EXPECT_EQ(west->buildingState, BuildingState::uncleaned);
    EXPECT_EQ(janitor->listOfCleaningRequest.front().Get(), west);
    StepSeconds(14);
    EXPECT_EQ(west->buildingState, BuildingState::vacant);
    EXPECT_TRUE(janitor->cleanerIsFree);
}

TEST_F(MetaBaseCleanerTest, ASpotThatIsNotHisTargetOrNotOfTheBuildingHeServesIsIgnored) {
    StartJanitor();
    // Marked busy before the requests come, so that they join the queue without starting him as
    // they would a free janitor.
    janitor->cleanerIsFree = false;
    Dirty(*east);
    Dirty(*west);
    StepFrames(1);
    janitor->OnTriggerBegin(SpotArea(*east, 1));
    EXPECT_EQ(StateOf(*east, 1), BuildingState::uncleaned) << "he is heading for spot 0";
    janitor->OnTriggerBegin(SpotArea(*west, 0));
    EXPECT_EQ(StateOf(*west, 0), BuildingState::uncleaned) << "west is not the building he serves";
    janitor->OnTriggerBegin(SpotArea(*east, 0));
    EXPECT_EQ(StateOf(*east, 0), BuildingState::cleaning);
}

TEST_F(MetaBaseCleanerTest, SentOnToTheSecondBuildingHeServesItsSpots) {
    StartJanitor();
    janitor->cleanerIsFree = false;
    Dirty(*east);
    Dirty(*west);
    // East's first spot is the avatar's: he goes on to west, which comes to the front.
    east->StartCleanTimerUI(30, 0, false);
    // Points east back at the occupied spot, so that StartCleaning meets it and has to pass over
    // the building.
    east->cleanerPos = 0;
    janitor->StartCleaning();
    EXPECT_EQ(janitor->listOfCleaningRequest.front().Get(), west);
    // West's spot 0 is about 3.3 s of walking away, and two seconds of cleaning end before the
    // sixth.
    StepSeconds(6);
    EXPECT_EQ(StateOf(*west, 0), BuildingState::vacant);
    EXPECT_EQ(StateOf(*east, 0), BuildingState::occupied);
}

TEST_F(MetaBaseCleanerTest, AQuickerCleaningTimeIsKeptAndASlowerOneIgnored) {
    // Stored before the scene is built, so that it replaces the 2 s Janitor() sets.
    Settings::SetFloat("Janitor Time", 1.5f);
    StartJanitor();
    EXPECT_EQ(janitor->cleaningTime, 1.5f) << "stored before";
    // A larger number is a slower janitor: 3 against 1.5 changes nothing, while 1 is taken over
    // and stored.
    janitor->CleaningTimeUpgrade(3);
    EXPECT_EQ(janitor->cleaningTime, 1.5f);
    janitor->CleaningTimeUpgrade(1);
    EXPECT_EQ(janitor->cleaningTime, 1);
    EXPECT_EQ(Settings::GetFloat("Janitor Time"), 1);
}

TEST_F(MetaBaseCleanerTest, NotYetHiredHeKeepsTheQueueForHisFirstFrame) {
    // Inactive from the start, he runs no frame; the request made meanwhile waits in his queue and
    // leaves him free.
    StartJanitor([this] { janitor->Owner().SetActive(false); });
    Dirty(*east);
    EXPECT_TRUE(janitor->cleanerIsFree);
    StepSeconds(2);
    janitor->Owner().SetActive(true);
    janitor->SetCleanerFree(true);
    // Counted from his activation: about 2.3 s to reach spot 0, then he is within his two seconds
    // of cleaning.
    StepSeconds(4);
    EXPECT_EQ(StateOf(*east, 0), BuildingState::cleaning);
}

}  // namespace
}  // namespace drillmoor::testing
