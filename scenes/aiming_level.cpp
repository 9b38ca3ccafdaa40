#include "scenes/aiming_level.h"

#include <string>

#include "core/camera_movement.h"
#include "scenes/level_frame.h"
#include "scenes/world_builder.h"

namespace drillmoor {

using namespace engine;

namespace {

constexpr Vector3 kFiringPoint{0, 1.6f, 0};
constexpr Vector3 kRangeCentre{0, 1.4f, 25};
// How far the aim may leave the middle of the range, in degrees.
constexpr float kYawLimit = 25;
constexpr float kPitchUpLimit = 8;
constexpr float kPitchDownLimit = 6;

void FiringRange() {
    Prop("firingRange", {0, 0, 12});
    for (int lane = 0; lane < 3; ++lane)
        Prop("target" + std::to_string(lane), {-8.f + 8.f * static_cast<float>(lane), 1.4f, 25});
}

// The rig is the level's camera: the rifle hangs under it and turns with the aim.
CameraMovement& AimRig(const LevelFrame& level) {
    GameObject& eye = *level.cameras.cameras.front();
    Shown("rifle", kFiringPoint + Vector3{0.25f, -0.3f, 0.6f}, {"RifleBody", "RifleStock"}, &eye);
    auto* aim = eye.Add<CameraMovement>();
    aim->rotate = true;
    aim->gunType = Guntype::Riffle;
    aim->YRptationClam = aim->NegativeYRotationClam = kYawLimit;
    // A finger moving up lowers the pitch angle, which raises the sights.
    aim->NegativeXRotationClamp = kPitchUpLimit;
    aim->XRotationClamp = kPitchDownLimit;
    // The finger that starts the level must not move the aim.
    aim->SetEnabled(false);
    return *aim;
}

}  // namespace

void BuildAimingLevel() {
    const LevelFrame level = BuildLevelFrame({.progressSteps = 1, .cameras = {{kFiringPoint, kRangeCentre}}});
    FiringRange();
    CameraMovement& aim = AimRig(level);
    UIManager& hud = level.hud;
    level.start.EndEvents.Add(&aim, [&aim, &hud] {
        aim.SetEnabled(true);
        hud.crossHair->SetActive(true);
    });
    EndLevelOnConfirm(level, "Drag to aim across the targets, then tap DONE");
}

}  // namespace drillmoor
