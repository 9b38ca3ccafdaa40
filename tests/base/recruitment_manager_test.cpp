/*
 * Runs a recruitment office in simulated time and checks how the civilians in its line become the
 * crew of two troop buildings. StartOffice builds the scene and lets it settle; a test then starts
 * recruiting through the office, the avatar's trigger or auto mode, steps the clock and reads the
 * line, the promises and the stored cash. The head of the line waits out a timer, a building
 * promises him a place, he leaves, and the line moves up while a new civilian comes. Building
 * states and saved settings have to be changed before the step that is meant to see them.
 */
#include "base/recruitment_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/character_movement_manager.h"
#include "base/enable_recuriter_after_object_enable.h"
#include "base/get_the_first_troop_from_list.h"
#include "base/meta_troop_gun_and_dress.h"
#include "base/recuiter_npc.h"
#include "platform/typed_settings.h"
#include "tests/base/army_test.h"
#include "tests/support/expect_near.h"

namespace drillmoor::testing {
namespace {

using engine::testing::ExpectNear;

// Until StartOffice has run the scene builder, office and avatar are null and tents is empty, so
// each test calls it before touching them.
class RecruitmentManagerTest : public ArmyTest {
  protected:
    // The recruitment office with a line of four, 1.5 m apart, looking along -x from (0, 0, -10), recruiting
    // for two troop buildings, and its cash pile.
    void StartOffice(const std::function<void()>& build = {}) {
        // The builder takes its own copy of build, so it does not depend on the caller's temporary
        // function object still being alive if it runs again later.
        StartArmy([this, build] {
            // If the builder runs more than once, clearing keeps tents[0] and tents[1] on the
            // newest buildings instead of leaving old pointers at the front.
            tents.clear();
            for (const auto& [prefix, at] : {std::pair{"First Tent", Vector3{-20, 0, -5}},
                                             std::pair{"Second Tent", Vector3{-20, 0, -15}}}) {
                // Each tent has a crew of one and a single waiting place 2 m along +x from itself:
                // the first, at (-20, 0, -5), has its place at (-18, 0, -5).
                auto& tent = UnitBuilding<BattleUnitProductionManager>(prefix, at,
                                                                       {.unit = UnitType::troop,
                                                                        .templates = TrainedTroops(),
                                                                        .interval = 100,
                                                                        .crew = 1,
                                                                        .waiting = {at + Vector3{2, 0, 0}}});
                tents.push_back(&tent);
            }
            office = &BuildPurchasable<RecruitmentManager>(
                {.prefix = "Office", .at = {0, 0, -14}, .pad = {0, 0, -18}});
            office->isAlreadyUnlocked = true;
            // The two timers differ so that the elapsed time tells which one ran. The 1 s one for
            // the avatar does not end a recruit exactly 1 s after StartRecruiting: the tests find
            // the line still whole at 1.4 s and the recruit gone at 1.6 s.
            office->timeToRecruite = 3;
            office->playerTimeToRecruit = 1;
            Transform& head = Prop("head", {0, 0, -10}).GetTransform();
            head.SetRotation(Quaternion::LookRotation({-1, 0, 0}, Vector3::Up()));
            office->queStartTrans = &head;
            office->distanceBetweenRecruitmentTroops = 1.5f;
            office->maxPeopleInQue = 4;
            office->troopSpawnPos = &Prop("spawn", {10, 0, -10}).GetTransform();
            office->troopPrefab = Templates::Find(base_template::kCivilian);
            auto* path = Prop("path", {0, 0, -10}).Add<BezierPath>();
            // Evenly spaced control points on one line make the way out straight, 15 m along -x
            // from the head of the line.
            path->SetPoints({{0, 0, 0}, {-5, 0, 0}, {-10, 0, 0}, {-15, 0, 0}});
            office->recruitmentPath = path;
            office->recruitmentTrigger =
                &Area("recruitmentTrigger", "RecruitingTrigger", {6, 0, -6}, {2, 2, 2}, *office->visualProp);
            avatar = &BuildBaseAvatar(*hud);
            // The panel starts hidden, so a test that finds it active knows that the office has
            // shown it for a running timer.
            office->timerPanel = &Prop("timerPanel", {0, 3, -10});
            office->timerPanel->SetActive(false);
            office->timerFillbar = office->timerPanel->Add<Image>();
            GameObject& pile = Prop("cash", {3, 0, -14});
            office->moneyGenrator = pile.Add<MoneyGenrator>();
            office->moneyGenrator->moneyPrefeb = Templates::Find(base_template::kCashStack);
            office->moneyGenrator->moneyPerSoliderWillGenrate = 5;
            office->moneyGenrator->moneySaveInfo = "Office Cash";
            // The order matters: the office tries tents[0] first, and the tests count on that when
            // they block it or expect the promise there.
            office->targetBuildings = {tents[0], tents[1]};
            // The hook runs last, when all the defaults are in place, so a test can override any
            // of them or use office and tents for objects of its own.
            if (build) build();
        });
        Settle();
    }
    // Positions come in queList order, head first, so index 0 is the next recruit.
    std::vector<Vector3> LinePositions() const {
        std::vector<Vector3> at;
        for (const Ref<GameObject>& civilian : office->queList)
            at.push_back(civilian->GetTransform().Position());
        return at;
    }
    // The counter covers recruits on their way as well as those who already wait, so it rises
    // before anyone reaches the tent.
    int Promised(size_t tent) const { return tents[tent]->anticipatedAndWaitingTroops; }

    RecruitmentManager* office = nullptr;
    CharacterMovementManager* avatar = nullptr;
    std::vector<BattleUnitProductionManager*> tents;
};

// The head looks along -x, so the line extends along +x: the four stand at x = 0, 1.5, 3 and 4.5.
// After one departure the old second is the head, and the newcomer still has to walk from the
// spawn point to x = 4.5.
TEST_F(RecruitmentManagerTest, TheLineStandsBehindItsHeadAndMovesUpAfterARecruit) {
    StartOffice();
    ASSERT_EQ(office->queList.size(), 4u);
    for (int i = 0; i < 4; ++i)
        ExpectNear(LinePositions()[static_cast<size_t>(i)], {1.5f * static_cast<float>(i), 0, -10});
    // Kept as a reference to the object and not as an index, because the indexes shift when the
    // head leaves.
    const Ref<GameObject> second = office->queList[1];
    office->StartRecruiting();
    StepSeconds(1.6);
    EXPECT_EQ(office->queList.size(), 3u) << "the recruit has left";
    EXPECT_EQ(office->queList[0], second);
    // Stopping here keeps a second recruit from leaving during the steps below, so the line can
    // fill up to four and the cash stays at one payment.
    office->StopRecruiting();
    StepSeconds(0.3);
    ASSERT_EQ(office->queList.size(), 4u) << "a fifth civilian comes";
    ExpectNear(LinePositions()[3], {10, 0.1f, -10}, 0.3f, "from the spawn point");
    StepSeconds(5);
    for (int i = 0; i < 4; ++i)
        ExpectNear(LinePositions()[static_cast<size_t>(i)], {1.5f * static_cast<float>(i), 0.1f, -10}, 0.2f);
    // One recruit at 5 each gives 5; a second one would have made it 10.
    EXPECT_EQ(Settings::GetInt("Office Cash"), 5);
    EXPECT_TRUE(TypedSettings::GetBool("If First Guy Recruit", false));
}

// The trigger handlers are called directly, so the avatar does not have to walk into the area.
// Entering and leaving must switch both the flag and the routine, since the flag alone would not
// show that the recruiting loop has stopped.
TEST_F(RecruitmentManagerTest, TheAvatarRecruitsWhileItStandsInTheRecruitingArea) {
    StartOffice();
    Collider& area = AreaOf(office->recruitmentTrigger);
    avatar->OnTriggerBegin(area);
    EXPECT_TRUE(office->playerIsRecruting);
    EXPECT_TRUE(office->CheckAndRecruitTroopEnumRef.IsRunning());
    avatar->OnTriggerEnd(area);
    EXPECT_FALSE(office->playerIsRecruting);
    EXPECT_FALSE(office->CheckAndRecruitTroopEnumRef.IsRunning());
}

TEST_F(RecruitmentManagerTest, TheRecruitGoesToTheFirstBuildingThatCanTakeHimAndBecomesItsCrew) {
    StartOffice([this] { tents[0]->buildingState = BuildingState::occupied; });
    // He is remembered before he leaves queList, so that the object that turns up in the tent can
    // be compared with the one that stood in the line.
    const Ref<GameObject> recruit = office->queList.front();
    office->StartRecruiting();
    StepSeconds(1.6);
    // The promise is made when he sets off: at 1.6 s the second tent counts him, although he
    // enters its waiting list only within the next 4 s and stands exactly on his place by 7.6 s.
    EXPECT_EQ(Promised(0), 0);
    EXPECT_EQ(Promised(1), 1);
    StepSeconds(4);
    ASSERT_EQ(tents[1]->waitingTroopList.size(), 1u);
    EXPECT_EQ(&tents[1]->waitingTroopList[0]->Owner(), recruit.Get());
    StepSeconds(2);
    EXPECT_EQ(recruit->GetTransform().Position(), tents[1]->WaitingPlace(0)->Position());
    EXPECT_TRUE(recruit->Get<MetaTroopGunAndDress>()->dressColleaction[1]->IsActiveSelf()) << "in uniform";
}

// Stopping during the timer must undo everything, because a promise left behind would block a
// place for a recruit who never comes.
TEST_F(RecruitmentManagerTest, LeavingDuringTheTimerPromisesNothingAndTheTimerStartsAgain) {
    StartOffice();
    office->StartRecruiting();
    StepSeconds(1.2);
    EXPECT_TRUE(office->timerPanel->IsActiveSelf());
    EXPECT_EQ(Promised(0), 0) << "the place is promised only when the timer ends";
    office->StopRecruiting();
    EXPECT_FALSE(office->timerPanel->IsActiveSelf());
    StepSeconds(3);
    EXPECT_EQ(office->queList.size(), 4u);
    EXPECT_EQ(Promised(0), 0);
    // Eight is what a new base counts by itself, so no place in the army's formation was promised
    // either.
    EXPECT_EQ(army->troopFormations[0].aniticipatedTroopsAndTroopsInFormation, 8);
    office->StartRecruiting();
    // The first attempt had already run 1.2 s. Had the timer resumed from there, the recruit would
    // be gone long before 1.4 s.
    StepSeconds(1.4);
    EXPECT_EQ(office->queList.size(), 4u) << "a whole timer again";
    StepSeconds(0.2);
    EXPECT_EQ(Promised(0), 1);
}

// The counterpart of a stop during the timer: here he is already out, with three left in line, and
// the stop must not cancel what follows. The fifth civilian and the payment of 5 still come within
// 0.3 s.
TEST_F(RecruitmentManagerTest, ARecruitWhoHasLeftStillHasTheLineMoveUpAndThePileGrow) {
    StartOffice();
    office->StartRecruiting();
    StepSeconds(1.6);
    ASSERT_EQ(office->queList.size(), 3u);
    office->StopRecruiting();
    StepSeconds(0.3);
    EXPECT_EQ(office->queList.size(), 4u);
    EXPECT_EQ(Settings::GetInt("Office Cash"), 5);
}

TEST_F(RecruitmentManagerTest, APlaceGoneWhenTheTimerEndsKeepsTheRecruitAtTheHeadUntilAnotherComes) {
    StartOffice();
    office->StartRecruiting();
    StepSeconds(1.2);
    // Both tents are closed after the timer has started, so the office finds out only when it ends
    // that there is no place. Occupied and uncleaned each count as unable to take him.
    tents[0]->buildingState = BuildingState::occupied;
    tents[1]->buildingState = BuildingState::uncleaned;
    // At 2.7 s the timer is well over, yet the panel is still shown and the office keeps looking;
    // once a tent is vacant, he leaves within 0.6 s without a new StartRecruiting.
    StepSeconds(1.5);
    EXPECT_EQ(office->queList.size(), 4u);
    EXPECT_TRUE(office->timerPanel->IsActiveSelf());
    const Ref<GameObject> head = office->queList.front();
    tents[1]->buildingState = BuildingState::vacant;
    StepSeconds(0.6);
    EXPECT_NE(office->queList.front(), head) << "he has set off";
    EXPECT_EQ(Promised(1), 1);
}

TEST_F(RecruitmentManagerTest, InAutoModeTheOfficeRecruitsAloneAndTheAreaChangesNothing) {
    // Stored before the scene is built, because the office reads its mode while it is set up.
    TypedSettings::SetBool("Office AutoRecruit", true);
    StartOffice();
    EXPECT_FALSE(office->recruitmentTrigger->IsActiveSelf());
    // In auto mode both calls leave the running routine and the player flag alone, so an avatar
    // passing by can neither halt the office nor switch it to the shorter timer.
    office->StopRecruiting();
    EXPECT_TRUE(office->CheckAndRecruitTroopEnumRef.IsRunning());
    EXPECT_FALSE(office->playerIsRecruting);
    office->StartRecruiting();
    EXPECT_FALSE(office->playerIsRecruting);
    StepSeconds(3.3);
    EXPECT_EQ(office->queList.size(), 3u) << "the auto-mode timer of 3 s";
    StepSeconds(10);
    // The sum is checked and not the split, so the test does not fix which tent took the second
    // recruit.
    EXPECT_EQ(Promised(0) + Promised(1), 2) << "the next one from the line's arrival";
}

// A value is kept only if it is below the current one: 4 replaces 5, and 6 is then refused both in
// the field and in the store.
TEST_F(RecruitmentManagerTest, OnlyAShorterAutoTimerIsKept) {
    StartOffice([this] { office->timeToRecruite = 5; });
    office->UpgradeRecruitmentTime(4);
    EXPECT_EQ(office->timeToRecruite, 4);
    // The key joins the office's prefix and the word without a space, unlike "Office AutoRecruit".
    EXPECT_EQ(Settings::GetFloat("Office" + std::string("Upgrade")), 4);
    office->UpgradeRecruitmentTime(6);
    EXPECT_EQ(office->timeToRecruite, 4);
    EXPECT_EQ(Settings::GetFloat("OfficeUpgrade"), 4);
    // The builder of this test sets 5, so a 4 after the load can only have come from the store.
    Scenes::Load(0);
    StepFrames(1);
    EXPECT_EQ(office->timeToRecruite, 4) << "read back at the set-up";
}

TEST_F(RecruitmentManagerTest, TheRecruiterWalksToHisSeatSitsAndTurnsAutoModeOn) {
    RecuiterNpc* recruiter = nullptr;
    StartOffice([this, &recruiter] {
        GameObject& body = Prop("recruiter", {5, 0, -16});
        recruiter = body.Add<RecuiterNpc>();
        recruiter->agent = body.Add<NavAgent>();
        recruiter->obstacle = body.Add<NavObstacle>();
        // Disabled at first, so that the checks at the end show the exchange: the agent serves the
        // walk, the obstacle the seated recruiter.
        recruiter->obstacle->SetEnabled(false);
        recruiter->charAnimator = Prop("model", {5, 0, -16}, &body).Add<Animator>();
        // From (5, 0, -16) to the seat is 3 m by 4 m, a walk of 5 m, which has to fit with the
        // sitting down into the 5 s stepped below.
        Transform& seat = Prop("seat", {2, 0, -12}).GetTransform();
        seat.SetRotation(Quaternion::LookRotation({0, 0, 1}, Vector3::Up()));
        recruiter->endPos = &seat;
        recruiter->recruitmentManager = office;
    });
    EXPECT_FALSE(office->autoRecruit);
    StepSeconds(5);
    EXPECT_TRUE(office->autoRecruit);
    EXPECT_TRUE(TypedSettings::GetBool("Office AutoRecruit", false));
    EXPECT_FALSE(office->recruitmentTrigger->IsActiveSelf());
    EXPECT_TRUE(recruiter->charAnimator->GetTrigger("Sit"));
    EXPECT_TRUE(recruiter->obstacle->IsEnabled());
    EXPECT_FALSE(recruiter->agent->IsEnabled());
    EXPECT_NEAR(
        Quaternion::Angle(recruiter->charAnimator->GetTransform().Rotation(), recruiter->endPos->Rotation()),
        0, 1);
    EXPECT_TRUE(office->CheckAndRecruitTroopEnumRef.IsRunning());
}

// With no required key, the event fires at the third call and at each one after it. With a key,
// the matching "Unlocked" flag must also be set, so "Depot", never unlocked here, stays silent
// through all four calls.
TEST_F(RecruitmentManagerTest, TheRecruiterIsCalledAtTheThirdUnlockAndAtEveryLaterOne) {
    struct Case {
        const char* what;
        std::string required;
        bool requiredUnlocked;
        std::vector<bool> fires;
    };
    const Case cases[] = {
        {"any three", "", false, {false, false, true, true}},
        {"three with the office's own", "Office", true, {false, false, true, true}},
        {"three without it", "Depot", false, {false, false, false, false}},
    };
    StartOffice();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new object for each case starts the count anew; sharing one would make the second case
        // fire at its first call.
        auto* call = GameObject::Create("call")->Add<EnableRecuriterAfterObjectEnable>();
        call->requireUnlockedInfo = c.required;
        if (c.requiredUnlocked) TypedSettings::SetBool(c.required + " Unlocked", true);
        int fired = 0;
        call->unlockingObjectEvent.Add([&fired] { ++fired; });
        for (size_t i = 0; i < c.fires.size(); ++i) {
            const int before = fired;
            call->UnlockObject();
            // Comparing with the count before the call tells whether this very call fired, and not
            // just whether one did so earlier.
            EXPECT_EQ(fired > before, c.fires[i]) << i;
        }
    }
}

// Both targets must be the transform of the civilian at the front, which exists only once the
// office has formed its line; hence the checks come after StartOffice has settled the scene.
TEST_F(RecruitmentManagerTest, TheFollowCameraLooksAtTheHeadOfTheLine) {
    VirtualCamera* view = nullptr;
    StartOffice([this, &view] {
        GameObject& camera = Prop("followCamera", {0, 5, -20});
        view = camera.Add<VirtualCamera>();
        auto* aim = camera.Add<GetTheFirstTroopFromList>();
        aim->recruitmentManager = office;
        aim->virtualCamera = view;
    });
    EXPECT_EQ(view->follow.Get(), &office->queList.front()->GetTransform());
    EXPECT_EQ(view->lookAt.Get(), &office->queList.front()->GetTransform());
}

}  // namespace
}  // namespace drillmoor::testing
