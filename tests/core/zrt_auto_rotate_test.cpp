#include "core/zrt_auto_rotate.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/runtime.h"
#include "tests/support/expect_near.h"
#include "tests/support/runtime_fixture.h"

namespace drillmoor {
namespace {

using engine::testing::ExpectNear;

constexpr Vector3 kRotorSpeed{0, 720, 0};

class AutoRotateTest : public engine::testing::RuntimeTest {
  protected:
    void Build(Vector3 speed, RotationSpace space = RotationSpace::Local) {
        StartScene([&] {
            GameObject* body = GameObject::Create("helicopter");
            // Tilted, so that the local and the world axes differ.
            body->GetTransform().SetLocalEulerAngles({90, 0, 0});
            rotor = GameObject::Create("rotor", body)->Add<ZRT_AutoRotate>();
            rotor->rotation = speed;
            rotor->space = space;
        });
        StepFrames(1);  // the first frame takes the speed
    }

    Ref<ZRT_AutoRotate> rotor;
};

TEST_F(AutoRotateTest, SpinsAboutTheAxesOfItsSpace) {
    struct Case {
        RotationSpace space;
        Vector3 expectedUp;  // where the rotor's up axis points after a quarter turn about y
    };
    // Under the tilted body the rotor's own y axis is the world's z; a quarter turn about the world's y
    // takes the rotor's up (world z) round to world x.
    const Case cases[] = {{RotationSpace::Local, {0, 0, 1}}, {RotationSpace::World, {1, 0, 0}}};
    for (const Case& c : cases) {
        runtime.reset();  // each case in a fresh app
        runtime = std::make_unique<Runtime>();
        Build({0, 90, 0}, c.space);
        ExpectNear(rotor->GetTransform().Up(), {0, 0, 1}, 0.05f, "before");
        const Vector3 forwardBefore = rotor->GetTransform().Forward();
        StepSeconds(1);
        ExpectNear(rotor->GetTransform().Up(), c.expectedUp, 0.05f, "up after a second");
        if (c.space == RotationSpace::Local) {
            EXPECT_LT(Vector3::Dot(rotor->GetTransform().Forward(), forwardBefore), 0.1f)
                << "a local spin about y turns the forward axis";
        }
    }
}

TEST_F(AutoRotateTest, SpinsDownToAStopAndBackUpToItsFirstSpeedOverTheReduceTime) {
    Build(kRotorSpeed);
    rotor->StopRotating();
    StepSeconds(1.9);
    EXPECT_GT(rotor->rotation.y, 0);
    StepSeconds(0.2);
    ExpectNear(rotor->rotation, Vector3::Zero());
    const Quaternion stopped = rotor->GetTransform().Rotation();
    StepSeconds(0.5);
    EXPECT_EQ(rotor->GetTransform().Rotation(), stopped) << "a stopped rotor stands still";

    rotor->StartRotating();
    StepSeconds(1.9);
    EXPECT_LT(rotor->rotation.y, kRotorSpeed.y);
    StepSeconds(0.2);
    ExpectNear(rotor->rotation, kRotorSpeed);
}

TEST_F(AutoRotateTest, SpinningUpWithoutASpinDownKeepsTheSpeed) {
    Build(kRotorSpeed);
    rotor->StartRotating();
    for (int step = 0; step < 5; ++step) {
        StepSeconds(0.5);
        ExpectNear(rotor->rotation, kRotorSpeed);
    }
}

TEST_F(AutoRotateTest, ASpinUpHalfWayThroughASpinDownTakesOverFromIt) {
    Build(kRotorSpeed);
    rotor->StopRotating();
    StepSeconds(1);
    rotor->StartRotating();
    // The spin-down would have reached 0 by now.
    StepSeconds(1.1);
    EXPECT_GT(rotor->rotation.y, 360);
    StepSeconds(1);
    ExpectNear(rotor->rotation, kRotorSpeed);
}

}  // namespace
}  // namespace drillmoor
