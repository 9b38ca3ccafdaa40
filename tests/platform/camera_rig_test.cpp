/*
 * Checks which virtual camera the brain picks and where it then puts the real camera. The highest
 * priority among the enabled, active virtual cameras wins, and the latest activation settles a
 * tie. The pick can be asked for at once after a change, but the camera's pose is checked after a
 * stepped frame, which is when the brain applies it. The two virtual cameras stand far apart, so
 * the final position tells which of them was used.
 */
#include <gtest/gtest.h>

#include "platform/camera.h"
#include "platform/camera_rig.h"
#include "platform/game_object.h"
#include "platform/runtime.h"
#include "tests/support/expect_near.h"
#include "tests/support/runtime_fixture.h"

namespace engine {
namespace {

using testing::ExpectNear;

using testing::RuntimeTest;

// The main camera with its brain, and two virtual cameras placed apart: "wide" at priority 10, "close" at 20.
class CameraRigTest : public RuntimeTest {
  protected:
    void SetUp() override {
        StartScene([this] {
            GameObject* main = GameObject::Create("Main Camera");
            main->tag = std::string(Camera::kMainTag);
            main->Add<Camera>();
            brain = main->Add<CameraBrain>();
            wide = Virtual("wide", {0, 10, -20}, 10);
            close = Virtual("close", {0, 2, -4}, 20);
        });
    }

    // Adds to the scene being built when called from SetUp. The priority is set after the
    // component is added, so the brain must read it when it picks and not once on activation.
    static VirtualCamera* Virtual(const char* name, Vector3 position, int priority) {
        GameObject* go = GameObject::Create(name);
        go->GetTransform().SetPosition(position);
        go->GetTransform().SetEulerAngles({15, 0, 0});
        auto* camera = go->Add<VirtualCamera>();
        camera->priority = priority;
        return camera;
    }

    Transform& CameraTransform() const { return brain->GetTransform(); }

    CameraBrain* brain = nullptr;
    VirtualCamera* wide = nullptr;
    VirtualCamera* close = nullptr;
};

TEST_F(CameraRigTest, TheHigherPriorityTakesTheCameraAndDeactivatingItFallsBack) {
    StepFrames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), close);
    EXPECT_EQ(brain->ActiveVirtualCameraObject(), &close->Owner());
    ExpectNear(brain->FinalPosition(), {0, 2, -4});
    // The angle between the two rotations is compared, which leaves room for rounding and for the
    // sign of the quaternions.
    EXPECT_LT(Quaternion::Angle(CameraTransform().Rotation(), close->GetTransform().Rotation()), 1e-3f);

    close->Owner().SetActive(false);
    // No frame has been stepped since the deactivation.
    EXPECT_EQ(brain->ActiveVirtualCamera(), wide) << "reported at once";
    StepFrames(1);
    ExpectNear(brain->FinalPosition(), {0, 10, -20});
    EXPECT_EQ(CameraTransform().Position(), brain->FinalPosition());

    // Disabling the component takes a virtual camera out just as deactivating its object does
    // above.
    wide->SetEnabled(false);
    StepFrames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), nullptr);
    EXPECT_EQ(brain->ActiveVirtualCameraObject(), nullptr);
    SCOPED_TRACE("with none live the camera stays put");
    ExpectNear(brain->FinalPosition(), {0, 10, -20});
}

TEST_F(CameraRigTest, AmongEqualPrioritiesTheLatestActivatedWins) {
    // No reactivation here: the new priority counts from the next query.
    close->priority = wide->priority;
    EXPECT_EQ(brain->ActiveVirtualCamera(), close) << "activated after wide at the scene's start";
    wide->Owner().SetActive(false);
    // Switching the object off and on counts as a new activation, and so does switching the
    // component off and on below.
    wide->Owner().SetActive(true);
    EXPECT_EQ(brain->ActiveVirtualCamera(), wide);
    close->SetEnabled(false);
    close->SetEnabled(true);
    EXPECT_EQ(brain->ActiveVirtualCamera(), close);
    wide->priority = 11;
    EXPECT_EQ(brain->ActiveVirtualCamera(), wide) << "a higher priority beats a later activation";
}

TEST_F(CameraRigTest, TheLiveCameraFollowsAndLooksAtItsTargetsAfterTheFramesMovement) {
    Transform& player = GameObject::Create("player")->GetTransform();
    Transform& enemy = GameObject::Create("enemy")->GetTransform();
    player.SetPosition({5, 0, 5});
    enemy.SetPosition({5, 1, 30});
    // The transforms are given once and followed from then on, so the later move of the player
    // needs no further call.
    close->follow = player;
    close->lookAt = enemy;
    close->followOffset = {0, 3, -6};

    StepFrames(1);
    // The player's position plus the offset: (5, 0, 5) + (0, 3, -6). After the player's move it is
    // (-2, 0, 8) + (0, 3, -6) = (-2, 3, 2).
    ExpectNear(brain->FinalPosition(), {5, 3, -1});
    // Aimed from the new position, so following has to come before looking. From the old place at
    // (0, 2, -4) the direction would be another.
    ExpectNear(CameraTransform().Forward(), (Vector3{5, 1, 30} - Vector3{5, 3, -1}).Normalized());

    player.SetPosition({-2, 0, 8});
    StepFrames(1);
    ExpectNear(brain->FinalPosition(), {-2, 3, 2});
    ExpectNear(close->GetTransform().Position(), {-2, 3, 2});  // the virtual camera's own object moved

    // Clearing the targets leaves the virtual camera where it was, free to be moved by others.
    close->follow = nullptr;
    close->lookAt = nullptr;
    // Moves the former target far off, so a follow that was still in force would show clearly.
    player.SetPosition({50, 0, 50});
    close->GetTransform().SetPosition({-2, 3.5f, 2});
    StepFrames(1);
    ExpectNear(brain->FinalPosition(), {-2, 3.5f, 2});
}

TEST_F(CameraRigTest, ADestroyedVirtualCameraLeavesTheRig) {
    Destroy(&close->Owner());
    StepFrames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), wide);
    // Gives the brain a full frame with wide as its pick before the position is checked.
    StepFrames(1);
    ExpectNear(brain->FinalPosition(), {0, 10, -20});
}

}  // namespace
}  // namespace engine
