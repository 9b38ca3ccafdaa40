/*
 * Checks the rotation conventions of the math types and how transforms combine through a parent
 * chain. The math tests need no runtime. The transform tests build a small scene first, then set
 * poses through the parent or child and compare world and local values with numbers worked out by
 * hand. Reparenting is covered both for the pose it keeps and for its effect on whether an object
 * is active.
 */
#include <gtest/gtest.h>

#include "platform/runtime.h"
#include "tests/support/expect_near.h"
#include "tests/support/runtime_fixture.h"

namespace engine {
namespace {

using testing::ExpectNear;

using testing::RuntimeTest;

TEST(MathTest, EulerAnglesReadBackInZeroTo360) {
    struct Case {
        Vector3 set;
        Vector3 read;
    };
    // Angles outside the range are wrapped by whole turns: -10 reads as 350 and 370 as 10. The
    // trip through a quaternion costs some precision, hence the tolerance of 2e-3.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},         {{10, 20, 30}, {10, 20, 30}},     {{-10, 0, 0}, {350, 0, 0}},
        {{0, -90, 0}, {0, 270, 0}},     {{0, 370, 0}, {0, 10, 0}},        {{0, 0, -0.5f}, {0, 0, 359.5f}},
        {{45, 180, 90}, {45, 180, 90}}, {{0, 359.9f, 0}, {0, 359.9f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.set.x << " " << c.set.y << " " << c.set.z);
        ExpectNear(Quaternion::Euler(c.set).EulerAngles(), c.read, 2e-3f);
    }
}

TEST(MathTest, RotationsFollowTheLeftHandedYUpConvention) {
    // A quarter turn about Y takes forward (Z) to right (X); Euler applies Z, then X, then Y.
    ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::Forward(), Vector3::Right());
    ExpectNear(Quaternion::Euler(-90, 0, 0) * Vector3::Forward(), Vector3::Up());
    // In a product the rightmost rotation acts first, so this is 10 degrees about Z, then 20 about
    // X, then 30 about Y.
    const Quaternion zxy = Quaternion::AngleAxis(30, Vector3::Up()) *
                           Quaternion::AngleAxis(20, Vector3::Right()) *
                           Quaternion::AngleAxis(10, Vector3::Forward());
    EXPECT_LT(Quaternion::Angle(Quaternion::Euler(20, 30, 10), zxy), 1e-3f);
    ExpectNear(Quaternion::LookRotation({1, 0, 1}) * Vector3::Forward(), Vector3{1, 0, 1}.Normalized());
}

class TransformTest : public RuntimeTest {};

TEST_F(TransformTest, WorldPoseComposesThroughParentsAndSetParentKeepsIt) {
    GameObject *parent = nullptr, *child = nullptr;
    StartScene([&] {
        parent = GameObject::Create("parent");
        child = GameObject::Create("child", parent);
    });
    Transform& p = parent->GetTransform();
    Transform& c = child->GetTransform();
    p.SetPosition({10, 0, 0});
    p.SetEulerAngles({0, 90, 0});
    p.SetLocalScale({2, 2, 2});
    c.SetLocalPosition({0, 0, 1});
    // The child's (0, 0, 1) is scaled by 2 to (0, 0, 2), turned by 90 degrees to (2, 0, 0), then
    // moved by the parent's 10 to x = 12.
    ExpectNear(c.Position(), {12, 0, 0});
    ExpectNear(c.Forward(), Vector3::Right());
    ExpectNear(c.LossyScale(), {2, 2, 2});

    c.SetParent(nullptr);  // keeps the world pose
    ExpectNear(c.Position(), {12, 0, 0});
    ExpectNear(c.LocalScale(), {2, 2, 2});
    // The numbers (12, 0, 0) are now read in the parent's space, so the child moves in the world
    // to (10, 0, -24).
    c.SetParent(&p, false);  // keeps the local pose
    ExpectNear(c.LocalPosition(), {12, 0, 0});
    ExpectNear(c.InverseTransformPoint(c.TransformPoint({1, 2, 3})), {1, 2, 3});
}

TEST_F(TransformTest, ReparentingUnderAnInactiveParentDeactivatesAndCyclesAreRefused) {
    GameObject *a = nullptr, *b = nullptr, *hidden = nullptr;
    StartScene([&] {
        a = GameObject::Create("a");
        b = GameObject::Create("b", a);
        hidden = GameObject::Create("hidden");
        hidden->SetActive(false);
    });
    // The request is dropped and `a` stays at the root; accepting it would make a loop that a walk
    // up the parents could not leave.
    a->GetTransform().SetParent(&b->GetTransform());
    EXPECT_EQ(a->GetTransform().Parent(), nullptr) << "a cannot go under its own child";
    b->GetTransform().SetParent(&hidden->GetTransform());
    EXPECT_FALSE(b->IsActive());
    EXPECT_EQ(b->GetTransform().SiblingIndex(), 0);
    // Inactivity passes down from `hidden` to `b`, not to its former parent.
    EXPECT_TRUE(a->IsActive());
}

TEST_F(TransformTest, LookAtFacesTheTarget) {
    GameObject* go = nullptr;
    StartScene([&] { go = GameObject::Create("eye"); });
    go->GetTransform().SetPosition({1, 1, 1});
    go->GetTransform().LookAt({1, 1, 5});
    ExpectNear(go->GetTransform().Forward(), Vector3::Forward());
    go->GetTransform().LookAt({-3, 1, 1});
    ExpectNear(go->GetTransform().Forward(), {-1, 0, 0});
    // Facing -X is a yaw of -90, which reads back as 270.
    ExpectNear(go->GetTransform().EulerAngles(), {0, 270, 0}, 1e-2f);
}

}  // namespace
}  // namespace engine
