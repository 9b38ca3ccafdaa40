// Rigid bodies: gravity on scaled time, landing, forces and explosions, the kinematic switch, freezing, drag.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/time.h"
#include "tests/platform/physics_fixture.h"

namespace engine {
namespace {

using testing::MakeBall;
using testing::MakeCollider;
using testing::MakeGround;
using testing::RuntimeTest;

// Expected speeds are built from the world's own step, so they hold for whatever length it has.
constexpr float kStep = PhysicsWorld::kStepSeconds;
// How far, in world units, a resting body may lie from the exact contact height.
constexpr float kRestTolerance = 0.02f;

// Tests watch bodies in two ways: through frames, which follow the time scale, or through
// StepWorld, which runs exactly one step so that a single change of velocity can be compared with
// a formula.
class PhysicsBodyTest : public RuntimeTest {
  protected:
    // One fixed step of the world alone, without a frame around it.
    void StepWorld() { runtime->physics().Step(); }
    // A fresh runtime for the next case of a table.
    void Restart() {
        // The old runtime goes first. With the assignment alone, make_unique would build the new
        // one while the old one still exists. Pointers into the earlier scene are dangling after
        // this, so a test has to take new ones from its next StartScene.
        runtime.reset();
        runtime = std::make_unique<Runtime>();
    }
    // Takes any component, so a Rigidbody and a Transform can both be passed.
    static float Height(const Component& c) { return c.GetTransform().Position().y; }
};

struct FallCase {
    const char* name;
    float timeScale;
    bool useGravity;
};

TEST_F(PhysicsBodyTest, BodiesFallOnScaledTimeWhenTheyUseGravity) {
    const FallCase cases[] = {{"normal time", 1, true},
                              {"half time", 0.5f, true},
                              {"frozen time", 0, true},
                              {"no gravity", 1, false}};
    for (const FallCase& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        Rigidbody* ball = nullptr;
        // There is no ground, and 100 units leave plenty of room for a fall of about 4.9 in one
        // second.
        StartScene([&] { ball = MakeBall("ball", {0, 100, 0}, c.useGravity); });
        Time::SetScale(c.timeScale);
        StepSeconds(1);
        // Gravity acts over scaled time: after one real second the speed is -9.81 at scale 1,
        // -4.905 at 0.5 and 0 when frozen.
        const float expected = c.useGravity ? Physics::Gravity().y * c.timeScale : 0;
        EXPECT_NEAR(ball->velocity.y, expected, 1e-3f);
        // Compared exactly, since a body that gains no speed must not drift at all.
        if (expected == 0) {
            EXPECT_EQ(Height(*ball), 100.f);
        }
    }
}

// The shape function adds the collider to the object it is given. The ground's top is at y = 0 and
// the shapes are centred on their object, so the rest height is half the shape's height: 1.5 for
// the crate 3 units tall.
struct LandingCase {
    const char* name;
    std::function<Collider*(GameObject&)> shape;
    float restHeight;
};

TEST_F(PhysicsBodyTest, ABodyUnderGravityComesToRestOnABox) {
    const LandingCase cases[] = {
        {"ball", [](GameObject& go) -> Collider* { return go.Add<SphereCollider>(); }, 0.5f},
        {"crate", [](GameObject& go) -> Collider* { return go.Add<BoxCollider>(); }, 0.5f},
        {"tall crate",
         [](GameObject& go) -> Collider* {
             auto* box = go.Add<BoxCollider>();
             box->size = {1, 3, 1};
             return box;
         },
         1.5f},
    };
    for (const LandingCase& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        Rigidbody* body = nullptr;
        StartScene([&] {
            MakeGround();
            GameObject* go = GameObject::Create(c.name);
            go->GetTransform().SetPosition({0, 4, 0});
            c.shape(*go);
            body = go->Add<Rigidbody>();
        });
        // Falling from 4 to 0.5 takes about 0.85 s, which leaves two seconds to settle before the
        // speed is checked.
        StepSeconds(3);
        EXPECT_NEAR(Height(*body), c.restHeight, kRestTolerance);
        EXPECT_NEAR(body->velocity.Length(), 0, 0.05f);
    }
}

TEST_F(PhysicsBodyTest, CollidersOnChildObjectsMoveWithTheBody) {
    GameObject* crate = nullptr;
    StartScene([&] {
        MakeGround();
        crate = GameObject::Create("crate");
        crate->GetTransform().SetPosition({0, 4, 0});
        // The body's object has no collider of its own. Unless the child's box counts as part of
        // the body, the crate falls through the ground.
        crate->Add<Rigidbody>();
        GameObject* foot = GameObject::Create("foot", crate);
        foot->GetTransform().SetLocalPosition({0, -1, 0});
        foot->Add<BoxCollider>();
    });
    StepSeconds(3);
    // The foot's bottom rests on the ground, one unit below the crate's origin plus half its height.
    EXPECT_NEAR(Height(crate->GetTransform()), 1.5f, kRestTolerance);
}

// The push is read according to its kind: Force adds push × step / mass, Impulse push / mass, and
// VelocityChange the push itself. An impulse of 3 on mass 2 gives 1.5.
struct ForceCase {
    const char* name;
    ForceKind kind;
    float mass;
    Vector3 push;
    Vector3 velocityAfterStep;
};

TEST_F(PhysicsBodyTest, ForceKindsChangeVelocityByTheirOwnMeasure) {
    const ForceCase cases[] = {
        {"force over a step", ForceKind::Force, 2, {0, 0, 100}, {0, 0, 100 * kStep / 2}},
        {"impulse", ForceKind::Impulse, 2, {0, 0, 3}, {0, 0, 1.5f}},
        {"velocity change ignores mass", ForceKind::VelocityChange, 5, {1, 2, 0}, {1, 2, 0}},
    };
    for (const ForceCase& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        Rigidbody* body = nullptr;
        StartScene([&] { body = MakeBall("ball", {0, 0, 0}); });
        body->mass = c.mass;
        body->AddForce(c.push, c.kind);
        StepWorld();
        EXPECT_NEAR(body->velocity.x, c.velocityAfterStep.x, 1e-4f);
        EXPECT_NEAR(body->velocity.y, c.velocityAfterStep.y, 1e-4f);
        EXPECT_NEAR(body->velocity.z, c.velocityAfterStep.z, 1e-4f);
    }
}

TEST_F(PhysicsBodyTest, ExplosionPushesBodiesAwayTheNearerFasterAndNoneBeyondItsRadius) {
    // Both are floats, so 1 / radius below is 0.25 and not the 0 of an integer division.
    const float force = 100, radius = 4;
    Rigidbody *near = nullptr, *far = nullptr, *beyond = nullptr;
    StartScene([&] {
        near = MakeBall("near", {-1, 0, 0});
        far = MakeBall("far", {2, 0, 0});
        beyond = MakeBall("beyond", {0, 0, 5});
    });
    for (Rigidbody* body : {near, far, beyond}) body->AddExplosionForce(force, Vector3::Zero(), radius);
    StepWorld();
    // A plain force on mass 1: one step gives force × (1 − d / r) × step.
    EXPECT_NEAR(near->velocity.x, -force * (1 - 1 / radius) * kStep, 1e-4f);
    // At distance 1 the push is 100 × 0.75 = 75 and at distance 2 it is 100 × 0.5 = 50, each times
    // the step. The third body is 5 away, outside the radius of 4, and must not move at all.
    EXPECT_NEAR(far->velocity.x, force * (1 - 2 / radius) * kStep, 1e-4f);
    EXPECT_GT(-near->velocity.x, far->velocity.x);
    EXPECT_EQ(beyond->velocity, Vector3::Zero());
    EXPECT_EQ(beyond->GetTransform().Position(), (Vector3{0, 0, 5}));
    EXPECT_LT(near->GetTransform().Position().x, -1.f);
    EXPECT_GT(far->GetTransform().Position().x, 2.f);
}

TEST_F(PhysicsBodyTest, ExplosionUpwardsModifierLiftsTheBody) {
    Rigidbody* ball = nullptr;
    StartScene([&] { ball = MakeBall("ball", {2, 0, 0}); });
    // Here 4 is the radius and 1 the upwards modifier. The ratio of the speeds is checked because
    // it gives the direction of the push whatever its strength.
    ball->AddExplosionForce(100, Vector3::Zero(), 4, 1, ForceKind::Impulse);
    // The push comes from one unit below the centre: along (2, 1).
    EXPECT_GT(ball->velocity.y, 0);
    EXPECT_NEAR(ball->velocity.y / ball->velocity.x, 0.5f, 1e-4f);
}

TEST_F(PhysicsBodyTest, KinematicBodyFollowsItsTransformUntilSwitchedOff) {
    Rigidbody* ball = nullptr;
    StartScene([&] {
        MakeGround();
        ball = MakeBall("ball", {0, 3, 0}, true);
        ball->isKinematic = true;
    });
    // Neither this impulse nor gravity, which is on for this ball, may move a kinematic body, so
    // its place is compared exactly.
    ball->AddForce({0, 0, 100}, ForceKind::Impulse);
    StepSeconds(0.5);
    EXPECT_EQ(ball->GetTransform().Position(), (Vector3{0, 3, 0}));
    ball->GetTransform().SetPosition({1, 4, 0});
    StepSeconds(0.5);
    EXPECT_EQ(ball->GetTransform().Position(), (Vector3{1, 4, 0}));

    // From here the ball is simulated, starting at the place last written to its transform: it
    // falls from (1, 4, 0) and keeps x near 1.
    ball->isKinematic = false;
    StepSeconds(3);
    EXPECT_NEAR(Height(*ball), 0.5f, kRestTolerance);
    EXPECT_NEAR(ball->GetTransform().Position().x, 1.f, kRestTolerance);

    // Switching back must also hold for a body that has been simulated: it stays at height 2
    // instead of falling again.
    ball->isKinematic = true;
    ball->GetTransform().SetPosition({0, 2, 0});
    StepSeconds(0.5);
    EXPECT_EQ(ball->GetTransform().Position(), (Vector3{0, 2, 0}));
}

TEST_F(PhysicsBodyTest, MovingKinematicBodyPushesADynamicOneAside) {
    Rigidbody *ball = nullptr, *pusher = nullptr;
    StartScene([&] {
        MakeGround();
        ball = MakeBall("ball", {0, 0.5f, 0}, true);
        BoxCollider* plate = MakeCollider<BoxCollider>("pusher", {-2, 0.5f, 0});
        plate->size = {0.2f, 1, 4};
        pusher = plate->Owner().Add<Rigidbody>();
        pusher->isKinematic = true;
    });
    // 60 moves of 0.05 carry the plate from x = -2 to 1, and half its thickness of 0.2 puts the
    // face at 1.1. A ball of radius 0.5 touching that face has its centre at 1.6, just past the
    // 1.5 asked for.
    for (int frame = 0; frame < 60; ++frame) {
        pusher->GetTransform().Translate({0.05f, 0, 0});  // 3 m/s
        StepFrames(1);
    }
    // The plate's face ends at x = 1.1; the ball stays ahead of it.
    EXPECT_GT(ball->GetTransform().Position().x, 1.5f);
}

TEST_F(PhysicsBodyTest, MovingADynamicBodysTransformPlacesTheBodyThere) {
    Rigidbody* ball = nullptr;
    StartScene([&] { ball = MakeBall("ball", {0, 0, 0}); });
    ball->velocity = {1, 0, 0};
    StepWorld();
    ball->GetTransform().SetPosition({10, 0, 0});
    // The step starts from the place written to the transform and keeps the velocity, giving 10 +
    // step. Were the write ignored, x would be 2 × step.
    StepWorld();
    EXPECT_NEAR(ball->GetTransform().Position().x, 10 + kStep, 1e-4f);
}

TEST_F(PhysicsBodyTest, FrozenAxesNeitherMoveNorTakeVelocity) {
    Rigidbody* ball = nullptr;
    StartScene([&] { ball = MakeBall("ball", {0, 5, 0}, true); });
    ball->freezePosition.y = true;
    ball->freezePosition.x = true;
    // The frozen x has to withstand this push and the frozen y gravity. Only z is free, and it
    // covers 2 × 0.5 = 1 unit.
    ball->AddForce({3, 0, 2}, ForceKind::VelocityChange);
    StepSeconds(0.5);
    const Vector3 p = ball->GetTransform().Position();
    EXPECT_EQ(p.x, 0.f);
    EXPECT_EQ(p.y, 5.f);
    EXPECT_NEAR(p.z, 2 * 0.5f, 1e-3f);
}

TEST_F(PhysicsBodyTest, DragSlowsTheBodyEveryStep) {
    Rigidbody* ball = nullptr;
    StartScene([&] { ball = MakeBall("ball", {0, 0, 0}); });
    ball->drag = 2;
    ball->velocity = {10, 0, 0};
    StepWorld();
    // Drag divides the speed by 1 + drag × step, so the result keeps its sign however large the
    // drag is.
    EXPECT_NEAR(ball->velocity.x, 10 / (1 + 2 * kStep), 1e-4f);
}

TEST_F(PhysicsBodyTest, SwitchingABodyOffLeavesItsColliderWhereItWas) {
    Rigidbody* ball = nullptr;
    StartScene([&] { ball = MakeBall("ball", {0, 10, 0}, true); });
    StepSeconds(0.5);
    // Only the body goes off. The ray below must still find the sphere at the height where the
    // last step left it, with its top 0.5 above the centre.
    ball->SetEnabled(false);
    const float y = Height(*ball);
    StepSeconds(0.5);
    EXPECT_EQ(Height(*ball), y);
    const auto hit = Physics::Ray({{0, 20, 0}, {0, -1, 0}});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object->name, "ball");
    EXPECT_NEAR(hit->point.y, y + 0.5f, 1e-3f);
}

}  // namespace
}  // namespace engine
