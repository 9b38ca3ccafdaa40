/*
 * Checks the conversions between world space and screen pixels, and the choice of the main camera.
 * Screen points have their origin at the bottom left, and their z is the depth along the camera's
 * forward axis. The camera is moved and turned, so that an error in handling its pose cannot hide
 * behind a zero. Expected points are built from the camera's own axes, and a round trip from pixel
 * to ray and back ties the two conversions together.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/camera.h"
#include "platform/game_object.h"
#include "platform/runtime.h"
#include "tests/support/expect_near.h"
#include "tests/support/runtime_fixture.h"

namespace engine {
namespace {

using testing::ExpectNear;

using testing::RuntimeTest;

// A turned, moved main camera on the default 1080 × 1920 portrait screen.
class CameraTest : public RuntimeTest {
  protected:
    void SetUp() override {
        StartScene([this] {
            GameObject* go = GameObject::Create("Main Camera");
            go->tag = std::string(Camera::kMainTag);
            go->GetTransform().SetPosition({3, 4, -10});
            // Pitch and yaw without roll, so all three of the camera's axes differ from the
            // world's except that right stays level.
            go->GetTransform().SetEulerAngles({20, 30, 0});
            camera = go->Add<Camera>();
        });
    }

    Vector2 Centre() const { return {1080 / 2.f, 1920 / 2.f}; }

    Camera* camera = nullptr;
};

TEST_F(CameraTest, TheCentreRayGoesAlongForwardFromTheNearPlane) {
    const Transform& t = camera->GetTransform();
    const Ray ray = camera->RayThroughScreenPoint(Centre());
    ExpectNear(ray.direction, t.Forward(), 1e-5f);
    // The ray starts on the near plane, not at the camera, so distances along it are counted from
    // there.
    ExpectNear(ray.origin, t.Position() + t.Forward() * camera->nearClip, 1e-5f);
    EXPECT_EQ(Camera::Main(), camera);
    EXPECT_NEAR(Camera::Aspect(), 1080.f / 1920.f, 1e-6f);
}

TEST_F(CameraTest, APointOnTheForwardAxisIsAtTheCentreWithItsDepth) {
    const Transform& t = camera->GetTransform();
    // Pixels must not change with depth on this axis, from half a unit away to 250.
    for (float depth : {0.5f, 7.f, 250.f}) {
        SCOPED_TRACE(depth);
        ExpectNear(camera->WorldToScreen(t.Position() + t.Forward() * depth), {Centre().x, Centre().y, depth},
                   2e-3f);
    }
}

TEST_F(CameraTest, TheFrustumEdgesFallOnTheScreenEdgesWithTheOriginBottomLeft) {
    // At depth d the view is 2·d·tan(fov/2) high and aspect times that wide; +X is right and +Y is up.
    const Transform& t = camera->GetTransform();
    const float depth = 8;
    // The field of view is the full vertical angle in degrees, hence the halving and the
    // conversion. The width follows from the aspect, 1080 / 1920 = 0.5625, so it is the smaller of
    // the two.
    const float halfHeight = depth * std::tan(camera->fieldOfView * Math::kDegToRad / 2);
    const float halfWidth = halfHeight * Camera::Aspect();
    struct Case {
        float right, up;  // in units of the half extents
        Vector2 pixels;
    };
    const Case cases[] = {
        {1, 0, {1080, 960}}, {-1, 0, {0, 960}}, {0, 1, {540, 1920}},
        {0, -1, {540, 0}},   {-1, -1, {0, 0}},  {0.5f, 0.5f, {810, 1440}},
    };
    // Half extents map to half the screen from its centre: 0.5 right is 540 + 270 = 810, and 0.5
    // up is 960 + 480 = 1440.
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.right << " " << c.up);
        const Vector3 world = t.Position() + t.Forward() * depth + t.Right() * (c.right * halfWidth) +
                              t.Up() * (c.up * halfHeight);
        // The depth is 8 in the corners too, though they are farther from the camera in a straight
        // line.
        ExpectNear(camera->WorldToScreen(world), {c.pixels.x, c.pixels.y, depth}, 5e-3f);
    }
}

TEST_F(CameraTest, WorldToScreenUndoesTheRayThroughAScreenPoint) {
    struct Case {
        Vector2 pixels;
        float distance;
    };
    const Case cases[] = {
        {{0, 0}, 1}, {{1080, 1920}, 40}, {{100, 1700}, 3.5f}, {{1000, 30}, 120}, {{540, 960}, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.pixels.x << " " << c.pixels.y);
        const Ray ray = camera->RayThroughScreenPoint(c.pixels);
        // With a unit direction, the distance given to PointAt below is a true length in world
        // units.
        EXPECT_NEAR(ray.direction.Length(), 1, 1e-5f);
        const Vector3 screen = camera->WorldToScreen(ray.PointAt(c.distance));
        // Pixel tolerances are looser than those for directions, since rounding errors grow when
        // scaled up to the size of the screen.
        EXPECT_NEAR(screen.x, c.pixels.x, 0.05f);
        EXPECT_NEAR(screen.y, c.pixels.y, 0.05f);
        // The point lies beyond the ray's origin on the near plane, so its depth must be greater
        // than nearClip.
        EXPECT_GT(screen.z, camera->nearClip);
    }
}

TEST_F(CameraTest, APointBehindTheCameraHasANegativeDepth) {
    const Transform& t = camera->GetTransform();
    // Only the depth is checked: its sign is what tells a point behind the camera from one in
    // front.
    EXPECT_NEAR(camera->WorldToScreen(t.Position() - t.Forward() * 5).z, -5, 1e-4f);
}

TEST_F(CameraTest, TheMainCameraIsTheFirstEnabledTaggedCameraOnAnActiveObject) {
    // These cameras are created after the fixture's own, which is what makes that one the first.
    GameObject* untagged = GameObject::Create("side view");
    untagged->Add<Camera>();
    GameObject* second = GameObject::Create("second main");
    second->tag = std::string(Camera::kMainTag);
    Camera* backup = second->Add<Camera>();
    EXPECT_EQ(Camera::Main(), camera) << "the first in creation order";

    // Switches off the object here and the component below, since either one alone rules a camera
    // out.
    camera->Owner().SetActive(false);
    EXPECT_EQ(Camera::Main(), backup);
    backup->SetEnabled(false);
    // The untagged camera is still enabled at this point and is passed over all the same.
    EXPECT_EQ(Camera::Main(), nullptr) << "an untagged camera is never the main one";
    camera->Owner().SetActive(true);
    // The choice follows the current state, so the first camera is found again as soon as its
    // object is active.
    EXPECT_EQ(Camera::Main(), camera);
}

}  // namespace
}  // namespace engine
