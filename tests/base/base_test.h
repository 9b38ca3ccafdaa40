#pragma once
// Tests of the base's components in a scene of their own: the base's templates and sound clips are registered
// as the program registers them, and the test builds the scene from the base's builders (scenes/base_*.cpp)
// or by hand.

#include <utility>

#include "platform/engine.h"
#include "scenes/base_scene.h"
#include "scenes/world_builder.h"
#include "tests/support/runtime_fixture.h"

namespace drillmoor::testing {

class BaseTest : public engine::testing::RuntimeTest {
  protected:
    // Scene 0 is the test's; the base scene itself follows it.
    void StartBase(engine::SceneBuilder build) {
        engine::BuildList builds;
        builds.AddScene("Base Test", std::move(build));
        AddBaseScene(builds);
        StartBuilds(std::move(builds));
    }
    void SetClock(int year, int month, int day, int hour, int minute, int second) {
        runtime->SetLocalNow(*engine::DateTime::Make(year, month, day, hour, minute, second));
    }
    // The trigger collider of an area object.
    static engine::Collider& AreaOf(const engine::Ref<engine::GameObject>& area) {
        return *area->Get<engine::Collider>();
    }
    static engine::Collider& AreaOf(const engine::Ref<engine::Collider>& area) { return *area; }

    // Walkable ground `size` wide round the origin, and a camera over it.
    static void OpenGround(float size = 80) {
        auto* ground = Prop("ground", {0, -0.5f, 0}).Add<engine::BoxCollider>();
        ground->size = {size, 1, size};
        ground->walkable = true;
        CameraAt("camera", {0, 30, -30}, {0, 0, 0});
    }
    // The ground, the base's HUD and its avatar: what the base's area builders are handed.
    static BaseScene GroundHudAndAvatar() {
        OpenGround();
        IdealUIManager& hud = BuildBaseHud();
        return {hud, BuildBaseAvatar(hud), {}, nullptr, {}};
    }
};

}  // namespace drillmoor::testing
