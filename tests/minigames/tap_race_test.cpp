// The tap race's parts together: the tapper, the course triggers, the rivals' counters and the progress bar.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/animation_event.h"
#include "core/input_manager.h"
#include "minigames/collider_event.h"
#include "minigames/distance_calculation.h"
#include "minigames/npc_obstacle_core.h"
#include "minigames/quick_tap.h"
#include "platform/collider.h"
#include "platform/rigidbody.h"
#include "scenes/world_builder.h"
#include "tests/support/hud_fixture.h"

namespace drillmoor {
namespace {

constexpr Vector2 kTapPoint{540, 800};

// Start sets taps_, and the helpers read through it, so a test must call Start first. Stride also
// needs a runner with a mover, since it reads the movement distance from there.
class TapRaceTest : public HudTest {
  protected:
    // The player's runner (with a mover unless told not to) and his tapper.
    QuickTap& Start(const std::function<void(QuickTap&)>& configure = {}, bool withMover = true) {
        StartHudScene([this, configure, withMover](UIManager&) {
            GameObject::Create("InputManager")->Add<InputManager>();
            Animator& runner = *Prop("runner", {}).Add<Animator>();
            runner.Owner().tag = "Player";
            if (withMover) {
                auto* mover = runner.Owner().Add<AnimationEvent>();
                // A stride of 1 is the resting value from which the tests count each tap's rise.
                mover->movementDistance = 1;
                mover->diraction = AnimationEvent::Diraction::z;
            }
            taps_ = Prop("taps", {}).Add<QuickTap>();
            taps_->characterAnimator = &runner;
            // Runs once the runner is attached, because several callbacks below reach the player
            // through t.characterAnimator.
            if (configure) configure(*taps_);
        });
        StepFrames(1);
        return *taps_;
    }
    float Stride() const { return taps_->animationEvent->movementDistance; }
    Animator& RunnerAnimator() const { return *taps_->characterAnimator; }

    QuickTap* taps_ = nullptr;
};

TEST_F(TapRaceTest, TapsRaiseSpeedAndStrideToTheirCapsAfterFiveAndARestDropsThemBack) {
    QuickTap& taps = Start();
    EXPECT_EQ(RunnerAnimator().GetFloat("AnimationMultiplier"), 1);
    // Each tap adds 0.2 to speed and stride: the fifth gives 1 + 5 * 0.2 = 2, and the sixth is
    // there to show that the cap holds.
    for (int i = 1; i <= 6; ++i) {
        Tap(kTapPoint);  // faster than tapDelay: the runner keeps running
        EXPECT_NEAR(taps.currentAnimationSpeed, std::min(1 + 0.2f * static_cast<float>(i), 2.f), 1e-5) << i;
        EXPECT_NEAR(Stride(), std::min(1 + 0.2f * static_cast<float>(i), 2.f), 1e-5) << i;
    }
    EXPECT_EQ(RunnerAnimator().GetFloat("AnimationMultiplier"), 2);
    EXPECT_FALSE(RunnerAnimator().GetBool("Idle"));
    // The rest is noticed between 0.15 and 0.25 seconds after the last tap. Speed, stride and the
    // idle flag then fall back together, and in one go instead of step by step.
    StepSeconds(0.15);
    EXPECT_EQ(Stride(), 2);
    StepSeconds(0.1);
    EXPECT_EQ(Stride(), 1);
    EXPECT_EQ(taps.currentAnimationSpeed, 1);
    EXPECT_TRUE(RunnerAnimator().GetBool("Idle"));
}

TEST_F(TapRaceTest, AFingerHeldForFourTenthsOfASecondDropsTheRunnerToRest) {
    QuickTap& taps = Start();
    // The finger goes down and is not lifted. The press itself counts as one tap, giving 1.2,
    // which still holds after 0.35 seconds and is gone by 0.45. That is longer than the rest after
    // quick taps takes.
    runtime->input().PressFinger(0, kTapPoint);
    StepFrames(1);
    EXPECT_NEAR(Stride(), 1.2f, 1e-5);
    StepSeconds(0.35);
    EXPECT_NEAR(Stride(), 1.2f, 1e-5);
    StepSeconds(0.1);
    EXPECT_EQ(Stride(), 1);
    EXPECT_EQ(taps.currentAnimationSpeed, 1);
}

TEST_F(TapRaceTest, ARunnerWithoutAMoverStillAnimates) {
    QuickTap& taps = Start({}, false);
    Tap(kTapPoint);
    EXPECT_FALSE(taps.animationEvent);
    EXPECT_NEAR(RunnerAnimator().GetFloat("AnimationMultiplier"), 1.2f, 1e-5);
}

TEST_F(TapRaceTest, TheFillFollowsTheCoveredShareOfTheCourseAndACourseOfNoLengthGivesNothing) {
    // On the course of 10 the runner at 2.5 has covered a quarter. On the course of 0 start and
    // end coincide, and dividing by that length must not reach the fill, which stays 0.
    for (const float length : {10.f, 0.f}) {
        QuickTap& taps = Start([length](QuickTap& t) {
            t.startPoint = &Prop("start", {}).GetTransform();
            t.endPoint = &Prop("end", {0, 0, length}).GetTransform();
        });
        // The runner is moved after Start, so another frame is needed for the fill to be worked
        // out from the new place.
        taps.characterAnimator->GetTransform().SetPosition({0, 0, 2.5f});
        StepFrames(1);
        EXPECT_FLOAT_EQ(taps.fillAmount, length > 0 ? 0.25f : 0) << length;
    }
}

TEST_F(TapRaceTest, TheTugOfWarIsDecidedByTheRopesPlaceWhenItEnds) {
    struct Case {
        float ropeAt;
        const char* fallingTeam;
    };
    // A rope at positive x means the player's side has won and the rivals fall; at negative x it
    // is the other way round.
    for (const Case& c : {Case{0.5f, "rival"}, Case{-0.5f, "player"}}) {
        QuickTap& taps = Start([](QuickTap& t) {
            t.tugOfWar = true;
            t.pullingSpeed = 1;
            t.midPoint = &Prop("rope", {}).GetTransform();
            for (const char* team : {"player", "rival"})
                for (int i = 0; i < 2; ++i) {
                    Animator* member = Prop(std::string(team) + std::to_string(i), {}).Add<Animator>();
                    (team[0] == 'p' ? t.playerAnimator : t.npcAnimator).push_back(member);
                }
        });
        EXPECT_EQ(taps.npcAnimator[0]->StateName(), "Pulling");
        // The rivals pull from the start, while the player's team is checked for pulling after a
        // tap.
        Tap(kTapPoint);
        EXPECT_EQ(taps.playerAnimator[1]->StateName(), "Pulling");
        StepSeconds(0.5);
        // The rope drifts toward the rivals at one unit a second.
        EXPECT_NEAR(taps.midPoint->Position().x, -0.5f - 1.0f / 60, 0.05f);
        // Overwrites the drift, so the result depends on the sign of x alone. No frame is stepped
        // before the end, or the rope would move on from here.
        taps.midPoint->SetPosition({c.ropeAt, 0, 0});
        // Switching the tapper off is what ends the contest and settles the poses.
        taps.Owner().SetActive(false);
        const auto& losers = std::string(c.fallingTeam) == "rival" ? taps.npcAnimator : taps.playerAnimator;
        const auto& winners = std::string(c.fallingTeam) == "rival" ? taps.playerAnimator : taps.npcAnimator;
        // The first member of the losing side falls; the second goes idle like the winners.
        EXPECT_EQ(losers[0]->StateName(), "Falling") << c.ropeAt;
        EXPECT_EQ(losers[1]->StateName(), "Idle");
        EXPECT_EQ(winners[0]->StateName(), "Idle");
    }
}

// A course of one obstacle and a finish, the player and two rivals on movers.
class FinishTest : public TapRaceTest {
  protected:
    // Obstacle and finish are wired alike and share the same counters, so what tells them apart is
    // how many lines a runner has passed. With a total of one obstacle, the first line is an
    // obstacle and the second the finish. An obstacle taken for the finish would therefore show up
    // in playerFinishes.
    void Build() {
        Start([this](QuickTap& t) {
            t.totalObstacleCore = 1;
            for (const char* name : {"obstacle", "finish"}) {
                GameObject& line = Prop(name, {});
                line.Add<BoxCollider>()->isTrigger = true;
                auto* trigger = line.Add<ColliderEvent>();
                trigger->quickTap = &t;
                trigger->playerHaveToJump = true;
                trigger->PlayerTriggerEnter.Add([this] { ++playerFinishes; });
                trigger->npcTriggerEvent.Add([this] { ++rivalFinishes; });
                trigger->playerNextObstacleInformation.resize(1);
                trigger->playerNextObstacleInformation[0].DelayEvents.Add([this] { ++playerObstacles; });
                (std::string(name) == "finish" ? finish : obstacle) = trigger;
            }
            for (int i = 0; i < 2; ++i) {
                GameObject& rival = Prop("rival" + std::to_string(i), {});
                rival.tag = "NPC";
                rival.Add<Animator>();
                // Each rival keeps a total of its own, so one rival passing a line does not move
                // another's count on.
                rival.Add<NpcObstacleCore>()->totalObstacleCore = 1;
                auto* mover = rival.Add<AnimationEvent>();
                // The rivals' podiums stand at z 9 and the player's at 8, while the runners start
                // at 0, so z alone shows who has jumped and where to.
                mover->endJumpPosition = &Prop("podium" + std::to_string(i), {0, 1, 9}).GetTransform();
                mover->jumpTime = 0.5f;
                // The list is appended to and not emptied here; a test that builds twice has to
                // clear it first.
                rivals.push_back(mover);
            }
            auto* player = t.characterAnimator->Owner().Get<AnimationEvent>();
            player->endJumpPosition = &Prop("playerPodium", {0, 1, 8}).GetTransform();
            player->jumpTime = 0.5f;
        });
    }
    // Calls the trigger's handler directly with a new collider on the runner. Nobody is moved, so
    // a later change of position comes from the jump and not from the crossing.
    void Pass(ColliderEvent& line, GameObject& runner) { line.OnTriggerBegin(*runner.Add<SphereCollider>()); }
    GameObject& Player() { return taps_->characterAnimator->Owner(); }

    ColliderEvent* obstacle = nullptr;
    ColliderEvent* finish = nullptr;
    std::vector<AnimationEvent*> rivals;
    int playerFinishes = 0;
    int rivalFinishes = 0;
    int playerObstacles = 0;
};

TEST_F(FinishTest, TheFirstRunnerHomeDecidesWhoWonAndOnlyTheFirstRivalJumps) {
    for (const bool playerFirst : {true, false}) {
        // Without this the second round would go on with pointers from the first scene and with
        // its counts.
        rivals.clear();
        playerFinishes = rivalFinishes = playerObstacles = 0;
        Build();
        Pass(*obstacle, Player());
        // The obstacle's event sits in a delayed list, so a frame is stepped before it is counted.
        StepFrames(1);
        EXPECT_EQ(playerObstacles, 1);
        EXPECT_EQ(playerFinishes, 0);
        // The rivals have to pass their obstacle too, or the finish would not be the line that
        // ends their race.
        for (AnimationEvent* rival : rivals) Pass(*obstacle, rival->Owner());
        // Whether the player crosses before or after both rivals is the only difference between
        // the rounds. The win is settled by the first to cross, and those who follow do not
        // overturn it.
        if (playerFirst) Pass(*finish, Player());
        for (AnimationEvent* rival : rivals) Pass(*finish, rival->Owner());
        if (!playerFirst) Pass(*finish, Player());
        EXPECT_EQ(finish->win, playerFirst);
        EXPECT_EQ(playerFinishes, 1);
        EXPECT_EQ(rivalFinishes, 2);
        EXPECT_EQ(Player().Get<Animator>()->StateName(), playerFirst ? "Success" : "Fail");
        EXPECT_EQ(rivals[0]->Owner().Get<Animator>()->StateName(), playerFirst ? "Fail" : "Success");
        EXPECT_EQ(rivals[1]->Owner().Get<Animator>()->StateName(), playerFirst ? "Fail" : "Success");
        for (AnimationEvent* rival : rivals) EXPECT_EQ(rival->movementDistance, 0);
        // Covers the jump time of half a second. The second rival stays at z 0 in both rounds, and
        // the player reaches his podium whether he won or lost.
        StepSeconds(0.6);
        EXPECT_NEAR(rivals[0]->GetTransform().Position().z, 9, 1e-4) << playerFirst;
        EXPECT_NEAR(rivals[1]->GetTransform().Position().z, 0, 1e-4) << playerFirst;
        EXPECT_NEAR(Player().GetTransform().Position().z, 8, 1e-4);
    }
}

TEST_F(FinishTest, ARivalWithoutCountersIsLetThrough) {
    Build();
    GameObject& stranger = Prop("stranger", {});
    stranger.tag = "NPC";
    // Tagged as a rival but with no obstacle counter. The crossing must fire no rival event and
    // leave checkforWinAndLoss set, so the race is still open for the next runner.
    Pass(*finish, stranger);
    EXPECT_EQ(rivalFinishes, 0);
    EXPECT_TRUE(finish->checkforWinAndLoss);
}

TEST_F(TapRaceTest, TheBarMeasuresAtEachPressOnlyWhileMeasuringIsOn) {
    DistanceCalculation* distance = nullptr;
    Start([&distance](QuickTap& t) {
        distance = Prop("distance", {}).Add<DistanceCalculation>();
        distance->player = &t.characterAnimator->Owner();
        // Three legs of 4 laid end to end, from 0 to 12. The extra tappers are disabled because
        // they are here for their start and end points and should not react to the taps.
        for (int leg = 0; leg < 3; ++leg) {
            auto* points = Prop("leg" + std::to_string(leg), {}).Add<QuickTap>();
            points->SetEnabled(false);
            points->startPoint = &Prop("from", {0, 0, 4.f * static_cast<float>(leg)}).GetTransform();
            points->endPoint = &Prop("to", {0, 0, 4.f * static_cast<float>(leg + 1)}).GetTransform();
            distance->quickTap.push_back(points);
        }
    });
    // The progress value is written to an Animator on the fill image's parent, so one is added
    // before the first tap.
    ui().progressBarFillImage->GetTransform().Parent()->Owner().Add<Animator>();
    EXPECT_EQ(distance->totalDistance, 12);
    Transform& runner = distance->player->GetTransform();
    runner.SetPosition({0, 0, 3});
    Tap(kTapPoint);
    EXPECT_FLOAT_EQ(distance->fillAmount, 0.25f);
    Animator& bar =
        *UIManager::instance->progressBarFillImage->GetTransform().Parent()->Owner().Get<Animator>();
    EXPECT_FLOAT_EQ(bar.GetFloat("ImageMoving"), 0.25f);
    // With measuring off, the move from 3 to 6 and the tap must leave the fill at 3 / 12 = 0.25.
    distance->SetCalculatDistance(false);
    runner.SetPosition({0, 0, 6});
    Tap(kTapPoint);
    EXPECT_FLOAT_EQ(distance->fillAmount, 0.25f);
    // On again, it measures from where the runner is now.
    distance->SetCalculatDistance(true);
    // Measuring came back on at 6, so the way to 9 adds 3 / 12 to the 0.25 already there and gives
    // 0.5. Had the stretch covered while it was off been counted, the fill would be 0.75.
    runner.SetPosition({0, 0, 9});
    Tap(kTapPoint);
    EXPECT_FLOAT_EQ(distance->fillAmount, 0.5f);
}

TEST_F(TapRaceTest, ACourseOfFewerThanThreeLegsCountsTheMissingOnesAsNothing) {
    DistanceCalculation* distance = nullptr;
    Start([&distance](QuickTap& t) {
        distance = Prop("distance", {}).Add<DistanceCalculation>();
        distance->player = &t.characterAnimator->Owner();
        auto* points = Prop("leg", {}).Add<QuickTap>();
        points->SetEnabled(false);
        points->startPoint = &Prop("from", {}).GetTransform();
        points->endPoint = &Prop("to", {0, 0, 5}).GetTransform();
        // One leg of 5 where three are expected: the two absent legs add 0 to the total, and the
        // shortage is logged.
        distance->quickTap.push_back(points);
    });
    EXPECT_EQ(distance->totalDistance, 5);
    // An assertion that stops the test, because back() on an empty list is undefined.
    ASSERT_FALSE(LogLines().empty());
    EXPECT_NE(LogLines().back().find("DistanceCalculation"), std::string::npos);
}

}  // namespace
}  // namespace drillmoor
