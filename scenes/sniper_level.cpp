// Level 47, the sniper nest: the aim, then the map.

#include <string>

#include "core/camera_movement.h"
#include "scenes/core_level_kit.h"
#include "scenes/core_levels.h"
#include "scenes/level_frame.h"
#include "scenes/world_builder.h"

namespace drillmoor {

using namespace engine;

namespace {

constexpr Vector3 kNest{0, 1.6f, 0};
constexpr float kYawLimit = 60;
constexpr float kPitchLimit = 20;
// The settings' weapon order, as the weapon buttons give it.
constexpr int kPistol = 0;
constexpr int kBazooka = 3;
// Below this height the map is covered by the HUD's buttons.
constexpr float kMapFloor = 500;

const AudioClip kScopeCreak{"ScopeCreak", 0.6f};

// The scope's controls, shown while the recruit aims, and the map's marker.
struct NestUi {
    GameObject& controls;
    GameObject& pistol;
    GameObject& bazooka;
    GameObject& reset;
    GameObject& map;
    GameObject& marker;
};

NestUi BuildNestUi() {
    UiBuilder ui;
    GameObject& controls = Hidden(ui.Node("scopeControls", {540, 1380, 1000, 280}));
    GameObject& pistol = CaptionedPress(ui, "pistolButton", {200, 1450, 280, 120}, "PISTOL", &controls);
    GameObject& bazooka = CaptionedPress(ui, "bazookaButton", {540, 1450, 280, 120}, "BAZOOKA", &controls);
    GameObject& reset = CaptionedPress(ui, "resetAimButton", {880, 1450, 280, 120}, "RESET", &controls);
    GameObject& map = CaptionedPress(ui, "mapButton", {540, 1300, 360, 120}, "MAP", &controls);
    GameObject& marker = Hidden(ui.Picture("mapMarker", {540, 800, 90, 90}));
    return {controls, pistol, bazooka, reset, map, marker};
}

// The camera is the rifle's scope; it creaks while the finger is on it.
CameraMovement& Scope(const LevelFrame& level) {
    GameObject& eye = *level.cameras.cameras.front();
    auto* aim = eye.Add<CameraMovement>();
    aim->rotate = true;
    aim->gunType = Guntype::Pistol;
    aim->YRptationClam = aim->NegativeYRotationClam = kYawLimit;
    aim->XRotationClamp = aim->NegativeXRotationClamp = kPitchLimit;
    aim->enableAimAudio = true;
    aim->audioSource = eye.Add<AudioSource>();
    aim->audioSource->clip = &kScopeCreak;
    aim->audioSource->loop = true;
    aim->SetEnabled(false);
    return *aim;
}

// The map's marker follows the finger about the screen, above the HUD's buttons.
CameraMovement& MapMarker(GameObject& marker) {
    auto* move = marker.Add<CameraMovement>();
    move->offsetBorder = kMapFloor;
    return *move;
}

}  // namespace

void BuildSniperLevel() {
    const LevelFrame level =
        BuildLevelFrame({.progressSteps = 1, .cameras = {{kNest, kNest + Vector3{0, 0, 30}}}});
    UIManager& hud = level.hud;
    Prop("sandbags", {0, 0.8f, 1});
    Prop("ridgeline", {0, 2, 40});
    CameraMovement& scope = Scope(level);
    const NestUi nest = BuildNestUi();
    CameraMovement& marker = MapMarker(nest.marker);

    level.start.EndEvents.Add(&scope, [&scope, &hud, &controls = nest.controls] {
        scope.SetEnabled(true);
        controls.SetActive(true);
        hud.ShowTutorial(true, "Drag to scan the ridge");
    });
    OnClick(nest.pistol, &scope, [&scope] { scope.ChangeSwearType(kPistol); });
    OnClick(nest.bazooka, &scope, [&scope] { scope.ChangeSwearType(kBazooka); });
    OnClick(nest.reset, &scope, &CameraMovement::ResetCamera);
    // From the scope to the map: the aim stands still and the marker takes the finger.
    OnClick(nest.map, &scope, [&scope, &hud, nest] {
        // The press on MAP started the creak; the scope that stops listening must not leave it going.
        scope.SetEnabled(false);
        scope.audioSource->Stop();
        nest.controls.SetActive(false);
        nest.marker.SetActive(true);
        OfferConfirm(hud, "Drag the marker onto the target, then tap DONE");
    });
    OnClick(hud.confirmButton->Owner(), &marker, [&marker] { marker.SetEnabled(false); });
    EndLevelWhenConfirmed(level);
}

}  // namespace drillmoor
