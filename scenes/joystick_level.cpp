#include "scenes/joystick_level.h"

#include "core/fps.h"
#include "core/joystick_manager.h"
#include "scenes/level_frame.h"
#include "scenes/ui_builder.h"
#include "scenes/world_builder.h"

namespace drillmoor {

using namespace engine;

namespace {

// The table stands upright in front of the camera: its face is the x-y plane at z = 0.
constexpr Vector3 kEye{0, 0, -8};
constexpr Vector3 kCrateStart{-1.5f, -1, 0};
constexpr float kTableHalfWidth = 2.5f;
constexpr float kTableHalfHeight = 1.5f;

GameObject& Crate() {
    GameObject& crate = Prop("kitCrate", kCrateStart);
    crate.layer = JoystickManager::kDragLayer;
    crate.Add<BoxCollider>()->size = {1, 1, 0.5f};
    return crate;
}

// The crate's centre stays on the table.
void TableBounds(JoystickManager& joystick) {
    joystick.minX = -kTableHalfWidth + 0.5f;
    joystick.maxX = kTableHalfWidth - 0.5f;
    joystick.minY = -kTableHalfHeight + 0.5f;
    joystick.maxY = kTableHalfHeight - 0.5f;
}

void FrameCounter() {
    UiBuilder ui;
    auto* counter = ui.Canvas().Add<Fps>();
    counter->fpsText = ui.Label("fpsText", {120, 1690, 200, 50}, "FPS: 0").Get<Text>();
}

}  // namespace

void BuildJoystickLevel() {
    const LevelFrame level = BuildLevelFrame({.progressSteps = 1, .cameras = {{kEye, {0, 0, 0}}}});
    Prop("inspectionTable", {0, 0, 0.3f});
    GameObject& tableEdge = Hidden(Prop("tableEdgeMarker", {0, 0, 0.3f}));
    // The drag is on from the level's start to its end, with the table's edge marked while it is.
    GameObject& drag = Hidden(Prop("JoystickManager", {0, 0, 0}));
    auto* joystick = drag.Add<JoystickManager>();
    joystick->AssignValues(Crate());
    TableBounds(*joystick);
    joystick->StartEvents.Add(&tableEdge, [&tableEdge] { tableEdge.SetActive(true); });
    joystick->EndEvents.Add(&tableEdge, [&tableEdge] { tableEdge.SetActive(false); });
    level.start.EndEvents.Add(&drag, [&drag] { drag.SetActive(true); });
    level.hud.confirmButton->Owner().Get<Button>()->onClick.Add(&drag, [&drag] { drag.SetActive(false); });
    EndLevelOnConfirm(level, "Slide the kit crate where you want it, then tap DONE");
    FrameCounter();
}

}  // namespace drillmoor
