/*
 * Checks the geometry of a Bézier path and the follower that moves along it, against shapes whose
 * answers are known by hand: a straight line, a quarter circle and a 3-4-5 triangle. The path is
 * asked for points and rotations by time, from 0 to 1, and by distance, and for the distance
 * nearest to a point; PathEnd decides what happens past the ends. All of these answers are in
 * world space, so moving the path's object moves them too. The follower tests extend the path
 * fixture and reuse its straight path, of which they need the length of 10.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/bezier_path.h"
#include "platform/game_object.h"
#include "platform/runtime.h"
#include "platform/time.h"
#include "tests/support/expect_near.h"
#include "tests/support/runtime_fixture.h"

namespace engine {
namespace {

using testing::ExpectNear;

using testing::RuntimeTest;

// The direction a rotation faces.
Vector3 Facing(Quaternion q) {
    // Comparing directions avoids comparing quaternions part by part, where q and -q are the same
    // rotation.
    return q * Vector3::Forward();
}

// The control-arm length that makes a cubic segment hug a quarter circle.
constexpr float kCircleArm = 0.5522847f;
constexpr float kRadius = 10;

// A straight path from (0, 0, 0) to (10, 0, 0) with its controls bunched near the start, so that equal steps
// of the curve parameter are unequal steps of distance; and a quarter circle of radius 10 about the origin in
// the XZ plane, from (10, 0, 0) to (0, 0, 10).
class BezierPathTest : public RuntimeTest {
  protected:
    void SetUp() override {
        // The paths are created inside the scene's build, so both are in place before a test body
        // runs.
        StartScene([this] {
            straight = GameObject::Create("straight")->Add<BezierPath>();
            straight->SetPoints({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {10, 0, 0}});
            arc = GameObject::Create("arc")->Add<BezierPath>();
            arc->SetPoints({{kRadius, 0, 0},
                            {kRadius, 0, kRadius * kCircleArm},
                            {kRadius * kCircleArm, 0, kRadius},
                            {0, 0, kRadius}});
        });
    }

    BezierPath* straight = nullptr;
    BezierPath* arc = nullptr;
};

TEST_F(BezierPathTest, TimeAndDistanceAreEvenAlongAStraightPath) {
    EXPECT_NEAR(straight->Length(), 10, 1e-4f);
    struct Case {
        float time;
        float x;
    };
    // Time is a share of the length, not the raw curve parameter: 0.25 of 10 gives x = 2.5,
    // whereas the bunched controls would put the raw curve at about 1.09 there.
    const Case cases[] = {{0, 0}, {0.1f, 1}, {0.25f, 2.5f}, {0.5f, 5}, {0.9f, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        ExpectNear(straight->PointAtTime(c.time), {c.x, 0, 0});
        ExpectNear(straight->PointAtDistance(c.x), {c.x, 0, 0});
        ExpectNear(Facing(straight->RotationAtTime(c.time)), Vector3::Right());
        ExpectNear(Facing(straight->RotationAtDistance(c.x)), Vector3::Right());
    }
}

TEST_F(BezierPathTest, AQuarterCircleHasItsLengthPointsAndTangents) {
    EXPECT_NEAR(arc->Length(), kRadius * Math::kPi / 2, 0.01f);
    struct Case {
        float time;
        float degrees;  // from +X towards +Z
    };
    // The cubic is symmetric about 45°, so its midpoint by distance is exact; elsewhere it strays from the
    // circle by at most 0.03 % of the radius and its pace by a little more.
    const Case cases[] = {{0, 0}, {0.5f, 45}, {1 - 1e-6f, 90}, {1.f / 3, 30}, {2.f / 3, 60}};
    // The 90° case stops just short of time 1, because the Loop rule takes exactly 1 back to the
    // start.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        const float a = c.degrees * Math::kDegToRad;
        // The wider tolerance is for the two angles where the cubic leaves the true circle. The
        // ends and the middle are held to 1e-3.
        const float tolerance = c.degrees == 30 || c.degrees == 60 ? 0.03f : 1e-3f;
        ExpectNear(arc->PointAtTime(c.time), {kRadius * std::cos(a), 0, kRadius * std::sin(a)}, tolerance);
        // The tangent is the radius turned by a quarter turn: at 0° the path faces +Z, and at 90°
        // it faces -X.
        ExpectNear(Facing(arc->RotationAtTime(c.time)), {-std::sin(a), 0, std::cos(a)}, tolerance);
        // Facing alone would not notice a roll about the tangent, so the up direction is checked
        // as well.
        ExpectNear(arc->RotationAtTime(c.time) * Vector3::Up(), Vector3::Up(), tolerance);
    }
    ExpectNear(arc->PointAtDistance(arc->Length() / 2), {7.0710678f, 0, 7.0710678f});
}

TEST_F(BezierPathTest, EachEndRuleMapsTimesAndDistancesPastTheEnds) {
    struct Case {
        PathEnd end;
        float time;
        float x;  // on the straight path of length 10
    };
    const Case cases[] = {
        {PathEnd::Loop, 1.25f, 2.5f}, {PathEnd::Loop, -0.25f, 7.5f},   {PathEnd::Loop, 1, 0},
        {PathEnd::Loop, 3.5f, 5},     {PathEnd::Reverse, 1.25f, 7.5f}, {PathEnd::Reverse, -0.25f, 2.5f},
        {PathEnd::Reverse, 1, 10},    {PathEnd::Reverse, 2.25f, 2.5f}, {PathEnd::Stop, 1.25f, 10},
        {PathEnd::Stop, -0.25f, 0},   {PathEnd::Stop, 1, 10},
    };
    // Loop keeps the fractional part, so -0.25 becomes 0.75. Reverse runs back and forth with a
    // period of 2, so 1.25 becomes 0.75 and 2.25 becomes 0.25. Stop clamps to the ends. At exactly
    // 1, Loop is at the start while the other two are at the end.
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.end) << " at " << c.time);
        ExpectNear(straight->PointAtTime(c.time, c.end), {c.x, 0, 0});
        // The path is 10 long, so ten times the time is the same place given as a distance.
        ExpectNear(straight->PointAtDistance(c.time * 10, c.end), {c.x, 0, 0});
        // Going back does not turn the path round.
        ExpectNear(Facing(straight->RotationAtTime(c.time, c.end)), Vector3::Right());
    }
}

TEST_F(BezierPathTest, ThePathObjectsPoseCarriesThePath) {
    Transform& t = straight->GetTransform();
    t.SetPosition({0, 5, 0});
    t.SetEulerAngles({0, -90, 0});  // +X turns to +Z
    // Three tenths of the way is (3, 0, 0) in the path's own space. The turn makes it (0, 0, 3)
    // and the move lifts it by 5.
    ExpectNear(straight->PointAtTime(0.3f), {0, 5, 3});
    ExpectNear(Facing(straight->RotationAtTime(0.3f)), Vector3::Forward());
    // The question is put in world space too: the turned path runs along Z, so the nearest place
    // has z = 6.
    EXPECT_NEAR(straight->ClosestDistanceAlongPath({1, 5, 6}), 6, 1e-3f);
}

TEST_F(BezierPathTest, ClosestDistanceAlongThePath) {
    struct Case {
        const char* what;
        Vector3 point;
        float distance;
    };
    const float arcLength = kRadius * Math::kPi / 2;
    // Points beyond an end give that end's distance, 0 or 10, not a value outside the path.
    const Case straightCases[] = {
        {"beside", {4, 3, 0}, 4},
        {"on it", {7.5f, 0, 0}, 7.5f},
        {"past the end", {15, 2, 0}, 10},
        {"before the start", {-3, -1, 2}, 0},
    };
    for (const Case& c : straightCases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(straight->ClosestDistanceAlongPath(c.point), c.distance, 1e-3f);
    }
    const float a = 30 * Math::kDegToRad;
    // A point on the line from the centre through an angle is nearest to the arc at that same
    // angle, whether outside or inside it. 45° is half of the quarter circle and 30° a third; the
    // 0.5 of height in the second case changes nothing.
    const Case arcCases[] = {
        {"outside at 45°", {20 * 0.70710678f, 0, 20 * 0.70710678f}, arcLength / 2},
        {"inside at 30°", {9 * std::cos(a), 0.5f, 9 * std::sin(a)}, arcLength / 3},
        {"beyond the start", {12, 0, -5}, 0},
    };
    for (const Case& c : arcCases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(arc->ClosestDistanceAlongPath(c.point), c.distance, 0.02f);
    }
}

TEST_F(BezierPathTest, AClosedPathRunsBackToItsFirstAnchor) {
    // A right triangle with its controls on its sides: 3 + 4 + 5.
    ASSERT_TRUE(straight->SetPoints({{0, 0, 0},
                                     {1, 0, 0},
                                     {2, 0, 0},  //
                                     {3, 0, 0},
                                     {3, 0, 1},
                                     {3, 0, 3},  //
                                     {3, 0, 4},
                                     {2, 0, 8.f / 3},
                                     {1, 0, 4.f / 3}},
                                    true));
    // A closed path takes three points per segment, an anchor and two controls, and its last
    // segment ends on the first anchor. Nine points therefore make three segments.
    EXPECT_EQ(straight->SegmentCount(), 3);
    EXPECT_NEAR(straight->Length(), 12, 1e-3f);
    // The first two sides use up 7, leaving 3 of the last side's 5. Two fifths of (3, 0, 4) remain
    // to the origin, which is (1.2, 0, 1.6).
    ExpectNear(straight->PointAtDistance(10), {1.2f, 0, 1.6f});
    ExpectNear(straight->PointAtTime(1), {0, 0, 0});
    // The last side runs from (3, 0, 4) to the origin, and (-3, 0, -4) divided by its length 5
    // gives this direction.
    ExpectNear(Facing(straight->RotationAtDistance(10)), {-0.6f, 0, -0.8f});
}

// Counts the path's change notices.
class ChangeCounter : public Behaviour {
  public:
    int changes = 0;
    void OnPathChanged() { ++changes; }
};

TEST_F(BezierPathTest, ChangingThePointsRaisesTheEventAndABadCountChangesNothing) {
    auto* counter = straight->Owner().Add<ChangeCounter>();
    // Attached after the fixture has set the first points, so the count starts with the change
    // made below.
    straight->pathChanged.Add(counter, &ChangeCounter::OnPathChanged);

    ASSERT_TRUE(straight->SetPoints({{0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {0, 0, 4}}));
    EXPECT_EQ(counter->changes, 1);
    EXPECT_NEAR(straight->Length(), 4, 1e-4f);
    ExpectNear(straight->PointAtTime(0.5f), {0, 0, 2});

    // Three points are one short of the four an open segment needs.
    EXPECT_FALSE(straight->SetPoints({{0, 0, 0}, {0, 0, 1}, {0, 0, 2}}));
    // Four points are enough for an open path, but closed they leave a segment without its
    // controls.
    EXPECT_FALSE(straight->SetPoints({{0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {0, 0, 3}}, true));
    EXPECT_EQ(counter->changes, 1);
    EXPECT_NEAR(straight->Length(), 4, 1e-4f) << "the old shape is kept";
    // Each refused call writes one line to the log.
    EXPECT_EQ(LogLines().size(), 2u);
}

TEST_F(BezierPathTest, APathWithoutSegmentsGivesItsObjectsPose) {
    straight->GetTransform().SetPosition({1, 2, 3});
    // An empty list is a valid shape, unlike the bad counts in the test above: the call succeeds
    // and the length is 0.
    ASSERT_TRUE(straight->SetPoints({}));
    EXPECT_EQ(straight->Length(), 0);
    ExpectNear(straight->PointAtTime(0.5f), {1, 2, 3});
    ASSERT_TRUE(straight->SetPoints({{1, 0, 0}}));
    // A single point acts as an offset from the object: (1, 2, 3) plus (1, 0, 0), however large
    // the distance asked for.
    ExpectNear(straight->PointAtDistance(3), {2, 2, 3});
    EXPECT_EQ(straight->RotationAtTime(0.5f), straight->GetTransform().Rotation());
    EXPECT_EQ(straight->ClosestDistanceAlongPath({9, 9, 9}), 0);
}

// A follower on the straight path at 2 units a second, at 60 frames a second.
class PathFollowerTest : public BezierPathTest {
  protected:
    void SetUp() override {
        // Has to run first, because it creates the straight path that the follower is given below.
        BezierPathTest::SetUp();
        GameObject* go = GameObject::Create("helicopter");
        // Starts the follower facing -Z, so facing +X later shows that the path has turned it.
        go->GetTransform().SetEulerAngles({0, 180, 0});
        follower = go->Add<PathFollower>();
        follower->path = straight;
        follower->speed = 2;
    }

    Transform& Moved() const { return follower->GetTransform(); }

    PathFollower* follower = nullptr;
};

TEST_F(PathFollowerTest, ItMovesAtItsSpeedAndCountsTheDistanceUnderEachEndRule) {
    struct Case {
        PathEnd end;
        double seconds;
        float x;
    };
    const Case cases[] = {
        {PathEnd::Loop, 1, 2},     {PathEnd::Loop, 6, 2},  {PathEnd::Reverse, 6, 8},
        {PathEnd::Reverse, 11, 2}, {PathEnd::Stop, 6, 10},
    };
    // Unwrapped distances are 2, 12, 12, 22 and 12. On a path of 10, Loop puts 12 at 2; Reverse
    // puts 12 at 8 and 22 at 2; Stop holds 12 at 10.
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.end) << " after " << c.seconds << " s");
        follower->endOfPath = c.end;
        // The cases share one follower, and its place comes from this distance, so zero puts it
        // back at the start.
        follower->distanceTravelled = 0;
        const double start = Time::Now();
        StepSeconds(c.seconds);
        // Checks the clock first: had the steps not added up to the wanted time, the distances
        // below would mean nothing.
        ASSERT_NEAR(Time::Now() - start, c.seconds, 1e-9);
        // The count is not wrapped or clamped. Under Stop it reaches 12 while the follower waits
        // at 10.
        EXPECT_NEAR(follower->distanceTravelled, 2 * c.seconds, 1e-3);
        ExpectNear(Moved().Position(), {c.x, 0, 0});
        ExpectNear(Moved().Forward(), Vector3::Right());
    }
}

TEST_F(PathFollowerTest, ItRunsOnScaledTimeOnlyWhileEnabled) {
    Time::SetScale(0.5f);
    // 2 s at half scale are 1 s of game time, which at 2 units a second is 2 units.
    StepSeconds(2);
    EXPECT_NEAR(follower->distanceTravelled, 2, 1e-4f);
    ExpectNear(Moved().Position(), {2, 0, 0});

    follower->SetEnabled(false);
    // An enabled follower would go on to 3 here.
    StepSeconds(1);
    EXPECT_NEAR(follower->distanceTravelled, 2, 1e-4f);
    ExpectNear(Moved().Position(), {2, 0, 0});
}

TEST_F(PathFollowerTest, WithoutRotationAlongThePathItKeepsItsOwnRotation) {
    follower->rotateAlongPath = false;
    // A copy taken before the movement, to compare with afterwards.
    const Quaternion own = Moved().Rotation();
    StepSeconds(1);
    ExpectNear(Moved().Position(), {2, 0, 0});
    EXPECT_EQ(Moved().Rotation(), own);

    // The distance must stand still as well as the position: it stays at 2, where another second
    // on the path would make it 4.
    follower->path = nullptr;
    StepSeconds(1);
    EXPECT_NEAR(follower->distanceTravelled, 2, 1e-4f) << "without a path nothing moves";
}

}  // namespace
}  // namespace engine
