/*
 * Checks which collider a ray from the main camera through the pointer finds, given a layer mask.
 * SetUp() places two boxes one behind the other and a third to the side; PointAt() turns a world
 * point into a finger press on it, and Hit() reduces the result to an object or null. The press
 * must come first, since Hit() reads the pointer's current place.
 */
#include "core/pointer_hit.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/camera.h"
#include "platform/game_object.h"
#include "platform/layers.h"
#include "tests/support/runtime_fixture.h"

namespace drillmoor {
namespace {

constexpr int kNear = 6;
constexpr int kFar = 9;

// A camera looking down the z axis at two boxes in its line of sight, on two layers, the farther one far
// away, and a box beside them.
class PointerHitTest : public engine::testing::RuntimeTest {
  protected:
    void SetUp() override {
        StartScene([this] {
            eye = GameObject::Create("camera");
            eye->tag = std::string(Camera::kMainTag);
            eye->GetTransform().SetPosition({0, 0, -10});
            camera = eye->Add<Camera>();
            nearBox = Box("near", {0, 0, 0}, kNear);
            // The front face is 5009.5 units from the camera at z = -10, so a ray with a modest
            // length limit would miss it.
            farBox = Box("far", {0, 0, 5000}, kFar);
            sideBox = Box("side", {3, 0, 0}, kNear);
        });
        StepFrames(1);
    }
    GameObject* Box(const std::string& name, Vector3 at, int layer) {
        GameObject* box = GameObject::Create(name);
        box->layer = layer;
        box->GetTransform().SetPosition(at);
        box->Add<BoxCollider>()->size = {1, 1, 1};
        return box;
    }
    // The finger down over a world point.
    void PointAt(Vector3 world) {
        // Going through the camera spares the tests pixel positions that depend on the screen size
        // and the field of view.
        const Vector3 seen = camera->WorldToScreen(world);
        runtime->input().PressFinger(0, {seen.x, seen.y});
        StepFrames(1);
    }
    GameObject* Hit(uint32_t mask) const {
        const std::optional<RayHit> hit = PointerHit(mask);
        return hit ? hit->object.Get() : nullptr;
    }

    GameObject* eye = nullptr;
    Camera* camera = nullptr;
    GameObject* nearBox = nullptr;
    GameObject* farBox = nullptr;
    GameObject* sideBox = nullptr;
};

TEST_F(PointerHitTest, FindsTheNearestColliderUnderThePointerOnTheMasksLayersHoweverFar) {
    PointAt({0, 0, 0});
    EXPECT_EQ(Hit(Layers::Bit(kNear)), nearBox);
    EXPECT_EQ(Hit(Layers::Bit(kNear) | Layers::Bit(kFar)), nearBox) << "the nearest";
    EXPECT_EQ(Hit(Layers::Bit(kFar)), farBox) << "through the other layer, 5 km off";
    EXPECT_EQ(Hit(Layers::Bit(3)), nullptr);
    // The same finger is used again, so it is lifted and a frame passes before it presses
    // elsewhere.
    runtime->input().ReleaseFinger(0, {0, 0});
    StepFrames(1);
    PointAt({3, 0, 0});
    EXPECT_EQ(Hit(Layers::Bit(kNear)), sideBox) << "it follows the pointer";
}

TEST_F(PointerHitTest, WithoutAMainCameraNothingIsUnderThePointer) {
    PointAt({0, 0, 0});
    eye->SetActive(false);
    // With a mask of all layers, the empty result can come from the missing camera but not from
    // the mask.
    EXPECT_EQ(Hit(Physics::kAllLayers), nullptr);
}

}  // namespace
}  // namespace drillmoor
