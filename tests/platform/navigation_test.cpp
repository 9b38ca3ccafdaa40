/*
 * Runs navigation through whole scenes: a test builds ground, walls and often an agent inside the
 * StartScene callback, so that they exist when the mesh is first made. Destinations are given
 * after that, and the agent then moves only as frames are stepped. The tests read back its
 * position, velocity, remaining distance and path status. The fixture's agent pointer is filled in
 * by the scene callback, and the expected distances follow from the box sizes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/collider.h"
#include "platform/nav_agent.h"
#include "platform/nav_obstacle.h"
#include "platform/navigation.h"
#include "platform/runtime.h"
#include "platform/time.h"
#include "tests/support/runtime_fixture.h"

namespace engine {
namespace {

using testing::RuntimeTest;

// The mesh keeps this far from edges and obstacles, give or take the rounding of a box's corners.
const float kRadius = NavMeshSettings{}.agentRadius;
// Lower bound for the closest approach to a wall, so a path that cuts a corner by up to a fifth of
// the radius still passes.
const float kCornerClearance = kRadius * 0.8f;

// Distance on the ground plane: the mesh lies a little above the colliders' surface.
float FlatDistance(Vector3 a, Vector3 b) {
    // The z coordinate goes into the second component of the 2D vector, and y is dropped.
    return Vector2::Distance({a.x, a.z}, {b.x, b.z});
}

// Distance on the ground plane from a point to a box of that half size around the origin.
float Clearance(Vector3 p, Vector2 half) {
    // Here half.y is the half size along z. For p = (3, 0, 9) and half = (1, 5) the gaps are 2 and
    // 4, giving about 4.47. A point over the box gives 0, because negative gaps are clamped.
    const float dx = std::max(std::abs(p.x) - half.x, 0.f), dz = std::max(std::abs(p.z) - half.y, 0.f);
    return std::sqrt(dx * dx + dz * dz);
}

// The size is the full extent, not half of it, and the object's position is the middle of the box.
GameObject* Box(const char* name, Vector3 centre, Vector3 size, bool walkable) {
    GameObject* object = GameObject::Create(name);
    object->GetTransform().SetPosition(centre);
    auto* box = object->Add<BoxCollider>();
    box->size = size;
    box->walkable = walkable;
    return object;
}

// A walkable slab 1 m thick whose top is at y = 0.
GameObject* Ground(const char* name, float x, float z, float width, float depth) {
    return Box(name, {x, -0.5f, z}, {width, 1, depth}, true);
}

// A solid box standing on the ground that agents must go around.
GameObject* Wall(Vector3 centreOnGround, Vector3 size) {
    // Lifts the box by half its height so that its base rests on y = 0: a wall 2 m high has its
    // centre at y = 1. The obstacle gets the same size as the collider, so the two cover the same
    // ground.
    GameObject* wall = Box("wall", centreOnGround + Vector3{0, size.y / 2, 0}, size, false);
    wall->Add<NavObstacle>()->size = size;
    return wall;
}

// The position is set before the component is added, so the agent never exists at the origin
// first.
NavAgent* Agent(Vector3 at) {
    GameObject* object = GameObject::Create("agent");
    object->GetTransform().SetPosition(at);
    return object->Add<NavAgent>();
}

class NavigationTest : public RuntimeTest {
  protected:
    // Steps frames until `done` holds; false when `maxSeconds` pass first.
    bool StepUntil(const std::function<bool()>& done, double maxSeconds = 20) {
        // The budget counts a frame as 1/60 s, so the default 20 s allows about 1200 frames. The
        // condition is tested before each step and once more after the last, so it runs once per
        // frame reached, and callers use it to take measurements on the way.
        for (double t = 0; t < maxSeconds; t += 1.0 / 60) {
            if (done()) return true;
            StepFrames(1);
        }
        return done();
    }
    // All three parts are needed. The remaining distance also reads 0 without a path, and the
    // velocity is also zero for an agent that is stopped or has not set off yet.
    static bool Arrived(const NavAgent& agent) {
        return agent.HasPath() && agent.Velocity() == Vector3{} &&
               agent.RemainingDistance() <= agent.stoppingDistance + 1e-3f;
    }
    Vector3 PositionOf(const NavAgent& agent) const { return agent.GetTransform().Position(); }

    // Belongs to an object of the current scene, so a test that starts several scenes has to
    // assign it again in each callback.
    NavAgent* agent = nullptr;
};

TEST_F(NavigationTest, MeshFromAGroundBoxAnswersSamplesOnAndOffIt) {
    StartScene([] { Ground("ground", 0, 0, 20, 20); });
    struct Case {
        const char* label;
        Vector3 point;
        float maxDistance;
        std::optional<Vector3> expected;  // on the ground plane
    };
    // The third point lies 1 m plus the radius from the mesh, since the mesh ends that far inside
    // the ground's edge at x = 10. It is found within 2 m as long as the radius stays below 1 m.
    const std::vector<Case> cases = {
        {"just above the ground", {3, 0.5f, -2}, 1, Vector3{3, 0, -2}},
        {"too high above it", {3, 4, -2}, 2, std::nullopt},
        {"past the edge", {11, 0, 0}, 2, Vector3{10 - kRadius, 0, 0}},
        {"far off", {40, 0, 0}, 5, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<Vector3> sample = Navigation::SamplePosition(c.point, c.maxDistance);
        // Presence is compared first, and a mismatch ends the test. After the skip below, both
        // optionals are therefore known to hold a value.
        ASSERT_EQ(sample.has_value(), c.expected.has_value()) << c.label;
        if (!sample) continue;
        EXPECT_NEAR(FlatDistance(*sample, *c.expected), 0, 0.15f) << c.label;
        EXPECT_NEAR(sample->y, 0, 0.2f) << c.label;
        EXPECT_LE(Vector3::Distance(*sample, c.point), c.maxDistance) << c.label;
    }
}

TEST_F(NavigationTest, OnlyWalkableCollidersMakeTheMesh) {
    StartScene([] {
        Ground("ground", 0, 0, 10, 10);
        Box("crate", {30, 0.5f, 0}, {6, 1, 6}, false);
    });
    EXPECT_TRUE(Navigation::SamplePosition({0, 0, 0}, 1));
    // The point is on the crate's top, at y = 0.5 + 0.5. The ground ends at x = 5, far out of
    // reach, so only the crate itself could give an answer.
    EXPECT_FALSE(Navigation::SamplePosition({30, 1, 0}, 1)) << "the crate's top is not walkable";
}

TEST_F(NavigationTest, ColliderAddedAfterTheLoadCountsFromTheNextRebuild) {
    StartScene([] { Ground("ground", 0, 0, 10, 10); });
    // Created after StartScene has returned, so the mesh made at the load does not know it until
    // Rebuild.
    Ground("island", 30, 0, 10, 10);
    EXPECT_FALSE(Navigation::SamplePosition({30, 0, 0}, 1));
    Navigation::Rebuild();
    EXPECT_TRUE(Navigation::SamplePosition({30, 0, 0}, 1));
}

TEST_F(NavigationTest, WalkingAgentCarriesOnOverARebuild) {
    StartScene([&] {
        Ground("ground", 0, 0, 20, 20);
        agent = Agent({-5, 0, 0});
    });
    ASSERT_TRUE(agent->SetDestination({5, 0, 0}));
    StepSeconds(0.5);
    // A step beside the agent's way: its polygons change, their numbering with them.
    Box("step", {-3, 0.25f, -3}, {3, 0.5f, 3}, true);
    // The rebuild comes while the agent is under way. The step covers z from -4.5 to -1.5, so the
    // line along z = 0 stays open and the goal must be reached without a second SetDestination.
    Navigation::Rebuild();
    ASSERT_TRUE(StepUntil([&] { return Arrived(*agent); }));
    EXPECT_LT(FlatDistance(PositionOf(*agent), {5, 0, 0}), 0.01f);
}

TEST_F(NavigationTest, AgentWalksToItsGoalAndHaltsAtItsStoppingDistance) {
    const Vector3 start{-5, 0, 1}, goal{5, 0, 1};
    for (float stopping : {0.f, 2.f}) {
        SCOPED_TRACE("stopping distance " + std::to_string(stopping));
        StartScene([&] {
            Ground("ground", 0, 0, 20, 20);
            agent = Agent(start);
            agent->stoppingDistance = stopping;
        });
        ASSERT_TRUE(agent->SetDestination(goal));
        EXPECT_EQ(agent->PathStatus(), NavPathStatus::Complete);
        // The distance runs to the goal itself and is not shortened by the stopping distance: both
        // rounds expect the full 10 m from x = -5 to x = 5.
        EXPECT_NEAR(agent->RemainingDistance(), 10, 0.05f) << "known before the first step";

        float previous = agent->RemainingDistance();
        bool neverRose = true;
        ASSERT_TRUE(StepUntil([&] {
            // Checked in every frame but gathered into one flag, so a rise is reported once rather
            // than per frame. The slack of 1e-5 absorbs float rounding.
            neverRose = neverRose && agent->RemainingDistance() <= previous + 1e-5f;
            previous = agent->RemainingDistance();
            return Arrived(*agent);
        }));
        EXPECT_TRUE(neverRose);
        EXPECT_NEAR(agent->RemainingDistance(), stopping, 1e-3f);
        EXPECT_NEAR(FlatDistance(PositionOf(*agent), goal), stopping, 0.01f);
        EXPECT_NEAR(PositionOf(*agent).y, 0, 0.2f);
        EXPECT_TRUE(agent->HasPath()) << "the path stays after the arrival";
        const Vector3 rest = PositionOf(*agent);
        // Another half second of frames must leave the position exactly equal, so an agent that
        // has arrived may not creep or jitter.
        StepFrames(30);
        EXPECT_EQ(PositionOf(*agent), rest);
    }
}

TEST_F(NavigationTest, AgentAcceleratesAndTurnsAtItsRates) {
    StartScene([&] {
        Ground("ground", 0, 0, 40, 40);
        agent = Agent({-15, 0, 0});  // facing +z
        agent->acceleration = 2;
        agent->angularSpeed = 90;
    });
    ASSERT_TRUE(agent->SetDestination({15, 0, 0}));  // along +x
    StepSeconds(0.5);
    // Half a second at 2 m/s² gives 1 m/s.
    EXPECT_NEAR(agent->Velocity().Length(), 1, 0.05f);
    EXPECT_NEAR(agent->Velocity().x, agent->Velocity().Length(), 1e-3f) << "along the path";
    // Half a second at 90 degrees per second covers 45 of the 90 degrees between +z and +x.
    EXPECT_NEAR(agent->GetTransform().EulerAngles().y, 45, 1);
    StepSeconds(2);
    // 2.5 s at 2 m/s² would reach 5 m/s without a limit. At most 6.25 m of the 30 m are walked by
    // then, so slowing down for the goal plays no part.
    EXPECT_NEAR(agent->Velocity().Length(), agent->speed, 1e-3f) << "no faster than its speed";
    EXPECT_NEAR(agent->GetTransform().EulerAngles().y, 90, 0.5f);
}

TEST_F(NavigationTest, AgentGoesAroundAnObstacleOnItsWay) {
    const Vector3 start{-5, 0, 0}, goal{5, 0, 0};
    StartScene([&] {
        Ground("ground", 0, 0, 30, 30);
        Wall({0, 0, 0}, {2, 2, 10});
        agent = Agent(start);
    });
    ASSERT_TRUE(agent->SetDestination(goal));
    EXPECT_EQ(agent->PathStatus(), NavPathStatus::Complete);
    const float planned = agent->RemainingDistance();
    // Past the bare corners at z = 5 the way is sqrt(4² + 5²) = 6.4 m, then 2 m along the wall's
    // end, then 6.4 m again, 14.8 m in all. Keeping the radius from the wall only adds to that.
    EXPECT_GT(planned, 14) << "round a wall reaching 5 m to each side";

    float walked = 0;
    float closest = 1e9f;
    Vector3 last = PositionOf(*agent);
    ASSERT_TRUE(StepUntil([&] {
        const Vector3 at = PositionOf(*agent);
        // Sums the movement frame by frame. The first call happens before any step and adds 0.
        walked += FlatDistance(at, last);
        last = at;
        closest = std::min(closest, Clearance(at, {1, 5}));
        return Arrived(*agent);
    }));
    EXPECT_GE(closest, kCornerClearance) << "the agent keeps its radius from the wall";
    EXPECT_LT(FlatDistance(PositionOf(*agent), goal), 0.01f);
    EXPECT_NEAR(walked, planned, planned * 0.01f) << "it walks the path it reported";
}

TEST_F(NavigationTest, ObstacleThatTurnsUpOnThePathIsWalkedAround) {
    struct Case {
        const char* label;
        std::function<void(GameObject& wall)> before;  // in the scene
        std::function<void(GameObject& wall)> block;   // while the agent walks
    };
    // The moved wall first waits at z = 12, where it covers z from 7 to 17 and leaves the line
    // along z = 0 free. Its y stays at 1, half its height, so it keeps standing on the ground.
    const std::vector<Case> cases = {
        {"switched on", [](GameObject& wall) { wall.SetActive(false); },
         [](GameObject& wall) { wall.SetActive(true); }},
        {"moved there",
         [](GameObject& wall) {
             wall.GetTransform().SetPosition({0, 1, 12});
         },
         [](GameObject& wall) {
             wall.GetTransform().SetPosition({0, 1, 0});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        GameObject* wall = nullptr;
        StartScene([&] {
            Ground("ground", 0, 0, 30, 30);
            wall = Wall({0, 0, 0}, {2, 2, 10});
            c.before(*wall);
            agent = Agent({-8, 0, 0});
        });
        ASSERT_TRUE(agent->SetDestination({8, 0, 0}));
        EXPECT_NEAR(agent->RemainingDistance(), 16, 0.05f);
        StepSeconds(0.5);
        const float straight = agent->RemainingDistance();
        c.block(*wall);
        // A single frame has to be enough for the agent to plan again by itself, as no new
        // destination is given.
        StepFrames(1);
        // Seen from x = -7, the way past the bare corners is 7.8 + 2 + 8.6 = 18.4 m against 15 m
        // straight on, so a margin of 2 m tells the detour clearly from the old path.
        EXPECT_GT(agent->RemainingDistance(), straight + 2) << "the path now goes round the wall";

        float closest = 1e9f;
        ASSERT_TRUE(StepUntil([&] {
            closest = std::min(closest, Clearance(PositionOf(*agent), {1, 5}));
            return Arrived(*agent);
        }));
        EXPECT_GE(closest, kCornerClearance);
        EXPECT_LT(FlatDistance(PositionOf(*agent), {8, 0, 0}), 0.01f);
    }
}

TEST_F(NavigationTest, ObstacleSwitchedOffOpensTheWay) {
    GameObject* wall = nullptr;
    StartScene([&] {
        Ground("ground", 0, 0, 30, 30);
        wall = Wall({0, 0, 0}, {2, 2, 10});
        agent = Agent({-5, 0, 0});
    });
    ASSERT_TRUE(agent->SetDestination({5, 0, 0}));
    EXPECT_GT(agent->RemainingDistance(), 14);
    // Only the obstacle component goes off. The wall object and its collider stay, so the way must
    // open although the box is still there.
    wall->Get<NavObstacle>()->SetEnabled(false);
    StepFrames(1);
    // The straight line is exactly 10 m, and the one frame of walking takes a little off it.
    EXPECT_LT(agent->RemainingDistance(), 10);
}

TEST_F(NavigationTest, UnreachableGoalLeadsToTheNearestReachablePoint) {
    StartScene([&] {
        Ground("ground", 0, 0, 20, 20);  // x up to 10
        Ground("island", 20, 0, 6, 6);   // x from 17
        agent = Agent({0, 0, 0});
    });
    // The two slabs leave a gap from x = 10 to x = 17, so the island has mesh of its own that the
    // agent cannot get to.
    ASSERT_TRUE(agent->SetDestination({20, 0, 0})) << "a partial path is still a path";
    EXPECT_EQ(agent->PathStatus(), NavPathStatus::Partial);
    ASSERT_TRUE(StepUntil([&] { return Arrived(*agent); }));
    EXPECT_EQ(agent->PathStatus(), NavPathStatus::Partial);
    EXPECT_NEAR(PositionOf(*agent).x, 10 - kRadius, 0.1f) << "at the edge facing the island";
    EXPECT_NEAR(PositionOf(*agent).z, 0, 0.2f);
    // The distance is measured to the end of the partial path, not to the goal asked for, so it
    // comes down to 0 about 10 m short of the island's centre.
    EXPECT_EQ(agent->RemainingDistance(), 0);

    // A new goal that can be reached replaces the partial status.
    ASSERT_TRUE(agent->SetDestination({0, 0, 5}));
    EXPECT_EQ(agent->PathStatus(), NavPathStatus::Complete);
}

TEST_F(NavigationTest, DestinationFarFromTheMeshHasNoPath) {
    StartScene([&] {
        Ground("ground", 0, 0, 20, 20);
        agent = Agent({0, 0, 0});
    });
    EXPECT_FALSE(agent->SetDestination({60, 0, 0}));
    EXPECT_FALSE(agent->HasPath());
    EXPECT_EQ(agent->PathStatus(), NavPathStatus::Invalid);
    EXPECT_EQ(agent->RemainingDistance(), 0);
    // A destination out of reach is an ordinary answer and logs nothing, unlike a request to an
    // agent that is switched off or off the mesh.
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(NavigationTest, StoppedAgentHoldsItsPathAndResumes) {
    StartScene([&] {
        Ground("ground", 0, 0, 20, 20);
        agent = Agent({-5, 0, 0});
    });
    ASSERT_TRUE(agent->SetDestination({5, 0, 0}));
    StepSeconds(1);
    agent->SetStopped(true);
    EXPECT_TRUE(agent->IsStopped());
    // The velocity is zero as soon as SetStopped returns, with no frame in between.
    EXPECT_EQ(agent->Velocity(), Vector3{});
    const Vector3 held = PositionOf(*agent);
    const float remaining = agent->RemainingDistance();
    StepSeconds(1);
    EXPECT_EQ(PositionOf(*agent), held);
    EXPECT_TRUE(agent->HasPath());
    EXPECT_EQ(agent->RemainingDistance(), remaining);

    agent->SetStopped(false);
    StepFrames(1);
    // After one frame the speed must still be building up: the velocity from before the stop is
    // not restored.
    EXPECT_LT(agent->Velocity().Length(), agent->speed) << "it starts again from rest";
    ASSERT_TRUE(StepUntil([&] { return Arrived(*agent); }));
    EXPECT_LT(FlatDistance(PositionOf(*agent), {5, 0, 0}), 0.01f);
}

TEST_F(NavigationTest, TimeScaleZeroHoldsAgentsStill) {
    StartScene([&] {
        Ground("ground", 0, 0, 20, 20);
        agent = Agent({-5, 0, 0});
    });
    ASSERT_TRUE(agent->SetDestination({5, 0, 0}));
    StepSeconds(0.5);
    Time::SetScale(0);
    const Vector3 held = PositionOf(*agent);
    // Frames go on running here, but at scale 0 they add no game time, so the position must stay
    // exactly equal.
    StepSeconds(1);
    EXPECT_EQ(PositionOf(*agent), held);
    Time::SetScale(1);
    StepFrames(1);
    EXPECT_GT(FlatDistance(PositionOf(*agent), held), 0);
}

TEST_F(NavigationTest, WarpPutsTheAgentOnTheMeshWithoutAPath) {
    StartScene([&] {
        Ground("ground", 0, 0, 20, 20);
        agent = Agent({-5, 0, 0});
    });
    ASSERT_TRUE(agent->SetDestination({5, 0, 0}));
    StepSeconds(0.5);
    // The point is 1 m above the ground, and the agent is expected down on the mesh.
    ASSERT_TRUE(agent->Warp({0, 1, 4}));
    EXPECT_LT(FlatDistance(PositionOf(*agent), {0, 0, 4}), 1e-3f);
    EXPECT_NEAR(PositionOf(*agent).y, 0, 0.2f) << "on the surface";
    EXPECT_FALSE(agent->HasPath());
    EXPECT_EQ(agent->RemainingDistance(), 0);
    // With the old path gone, nothing may carry the agent on towards x = 5.
    StepSeconds(0.5);
    EXPECT_LT(FlatDistance(PositionOf(*agent), {0, 0, 4}), 1e-3f);

    // A refused warp leaves the agent where it was.
    EXPECT_FALSE(agent->Warp({60, 0, 0}));
    EXPECT_LT(FlatDistance(PositionOf(*agent), {0, 0, 4}), 1e-3f);
    ASSERT_TRUE(agent->SetDestination({0, 0, -4}));
    EXPECT_NEAR(agent->RemainingDistance(), 8, 0.05f) << "it plans from where it was put";
}

TEST_F(NavigationTest, AgentMovedByItsObjectPlansFromThere) {
    StartScene([&] {
        Ground("ground", 0, 0, 20, 20);
        agent = Agent({-5, 0, 0});
    });
    ASSERT_TRUE(agent->SetDestination({5, 0, 0}));
    StepSeconds(0.5);
    // Moves the object directly instead of using Warp, so the path is kept and only its start
    // changes: from z = -6 to the goal at z = 0 is 6 m.
    agent->GetTransform().SetPosition({5, 0, -6});
    StepFrames(1);
    EXPECT_NEAR(agent->RemainingDistance(), 6, 0.1f);
    ASSERT_TRUE(StepUntil([&] { return Arrived(*agent); }));
    EXPECT_LT(FlatDistance(PositionOf(*agent), {5, 0, 0}), 0.01f);
}

TEST_F(NavigationTest, SwitchedOffAgentDropsItsPathAndRefusesDestinations) {
    StartScene([&] {
        Ground("ground", 0, 0, 20, 20);
        agent = Agent({-5, 0, 0});
    });
    ASSERT_TRUE(agent->SetDestination({5, 0, 0}));
    StepSeconds(0.5);
    agent->SetEnabled(false);
    // The path goes at once, before another frame runs.
    EXPECT_FALSE(agent->HasPath());
    const Vector3 held = PositionOf(*agent);
    StepSeconds(0.5);
    EXPECT_EQ(PositionOf(*agent), held);
    EXPECT_FALSE(agent->SetDestination({5, 0, 0}));
    // The refusal logs exactly one line. Asserting the count first also guards the access to
    // element 0 below.
    ASSERT_EQ(LogLines().size(), 1u);
    EXPECT_NE(LogLines()[0].find("switched off"), std::string::npos) << LogLines()[0];

    agent->SetEnabled(true);
    EXPECT_TRUE(agent->SetDestination({5, 0, 0}));
}

TEST_F(NavigationTest, AgentOffTheMeshHasNoPath) {
    StartScene([&] {
        Ground("ground", 0, 0, 20, 20);
        agent = Agent({60, 0, 0});
    });
    // The destination is fine here. It is the agent, 50 m beyond the ground's edge, that has no
    // place to start from.
    EXPECT_FALSE(agent->SetDestination({0, 0, 0}));
    ASSERT_EQ(LogLines().size(), 1u);
    EXPECT_NE(LogLines()[0].find("not on the mesh"), std::string::npos) << LogLines()[0];
}

}  // namespace
}  // namespace engine
