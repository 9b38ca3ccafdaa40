#include "scenes/training_ground_scene.h"

#include <array>
#include <string>

#include "core/game_manager.h"
#include "core/scene_objects.h"
#include "core/training_time.h"
#include "core/ui_manager.h"
#include "scenes/level_frame.h"
#include "scenes/range_kit.h"
#include "scenes/ui_builder.h"
#include "scenes/world_builder.h"

namespace drillmoor {

namespace {

constexpr float kPanelScale = 0.2f;
constexpr float kDrillSeconds = 10;
constexpr float kEyeHeight = 1.7f;
constexpr float kRangeDistance = 15;

// The drill's clock shows the panels of its time and score as it starts; they go with the drill.
void HideDrillPanels(const UIManager& hud) {
    ShowParentOf(hud.timerText.Get(), false);
    ShowParentOf(hud.scoreText.Get(), false);
}

}  // namespace

void TrainingGroundScene::OnActivated() {
    if (UIManager::instance)
        UIManager::instance->SelectionButtonClickAction.Add(this, &TrainingGroundScene::PickWeapon);
    ShowWeaponSelection();
}

void TrainingGroundScene::OnDeactivated() {
    if (UIManager::instance)
        UIManager::instance->SelectionButtonClickAction.Remove(this, &TrainingGroundScene::PickWeapon);
}

void TrainingGroundScene::ShowWeaponSelection() {
    Show(targetModes, true);
    UIManager* hud = UIManager::instance.Get();
    if (!hud || !hud->weaponSelectionUI) return;
    hud->weaponSelectionUI->SetActive(true);
    Tween::Scale(hud->weaponSelectionUI->GetTransform(), 1.f, kPanelScale);
    hud->SetValuesForWeaponSelection();
}

void TrainingGroundScene::PickWeapon(int weapon) {
    GameManager* game = GameManager::instance.Get();
    if (!game || weapon < 0 || weapon >= static_cast<int>(guns.size()) || !guns[weapon]) return;
    game->activeGun = weapon;
    game->activeShootingScript = guns[weapon];
    guns[weapon]->totalScore = 0;
    if (UIManager::instance) Show(UIManager::instance->gunSelectionStartButton, true);
}

void TrainingGroundScene::StartDrill() {
    UIManager* hud = UIManager::instance.Get();
    GameManager* game = GameManager::instance.Get();
    PlayerShooting* gun = game ? As<PlayerShooting>(game->activeShootingScript) : nullptr;
    if (!hud || !gun) return;
    hud->TurnOffWeaponSelection();
    Show(targetModes, false);
    Show(hud->gunSelectionStartButton, false);
    Show(hud->tapToStartUi, false);
    Show(hud->trainingGroundInfo, true);
    Show(hud->trainingGroundProgressBar, true);
    if (hud->scoreText) hud->scoreText->text = "Score : 0";
    Show(drill, true);
    gun->Owner().SetActive(true);
    if (aim) {
        aim->gunType = gun->guntype;
        aim->SetSwearSetting();
        aim->SetEnabled(true);
    }
    if (targets) {
        // Every drill starts without innocents: the last drill's switch-on outlives its spawner's run.
        targets->instantiateNormalObject = false;
        targets->TrainingGroundEnable(true);
    }
}

void TrainingGroundScene::EndDrill() {
    for (const Ref<PlayerShooting>& gun : guns)
        if (gun) gun->Owner().SetActive(false);
    if (aim) aim->SetEnabled(false);
    if (targets) targets->TrainingGroundEnable(false);
}

void TrainingGroundScene::BackToSelection() {
    Show(drill, false);
    if (GameManager* game = GameManager::instance.Get()) {
        game->activeShootingScript = {};
        game->activeGun = -1;
    }
    if (UIManager* hud = UIManager::instance.Get()) {
        HideDrillPanels(*hud);
        // Shown again by the board's way out; a weapon is picked before the next drill.
        Show(hud->gunSelectionStartButton, false);
    }
    ShowWeaponSelection();
}

namespace {

struct DrillWeapon {
    const char* savingString;
    Guntype guntype;
    FireMode aimType;
    float gunDelay;
};

// In drill-weapon order, as the options of the weapon selection.
constexpr std::array<DrillWeapon, 4> kDrillWeapons{{
    {"RiflePoints", Guntype::Riffle, FireMode::Tap, 0.5f},
    {"PistalPoints", Guntype::Pistol, FireMode::Tap, 0.3f},
    {"SniperPoints", Guntype::Sniper, FireMode::Tap, 0.8f},
    {"M16Points", Guntype::M16, FireMode::Hold, 0.15f},
}};

// A drill's gun scores the head and body points of what it hits and runs until the clock stops the drill.
void DrillGun(TrainingGroundScene& scene, const LevelFrame& level, size_t weapon) {
    const DrillWeapon& kind = kDrillWeapons[weapon];
    PlayerShooting& gun = MountGun(level, {.name = "guns" + std::to_string(weapon),
                                           .guntype = kind.guntype,
                                           .aimType = kind.aimType,
                                           .yawLimit = 12,
                                           .pitchLimit = 3});
    gun.savingString = kind.savingString;
    gun.gunDelay = kind.gunDelay;
    gun.showPointPopUp = true;
    gun.getTheValueFromScript = true;
    gun.turnOnCrossHair = true;
    gun.totalTargetsToShoot = gun.totalBulletToShoot = 1000;  // the clock ends a drill, not the gun
    // The drill's sniper fires without its scope, once the range's view has settled.
    if (kind.guntype == Guntype::Sniper) gun.globalVolume = &Prop("globalVolume", {}, &gun.Owner());
    gun.Owner().SetActive(false);
    scene.guns.push_back(&gun);
}

// Range targets stand one at a time in the middle of the range until shot (in flip mode) or walk across it
// (in shatter mode); innocents join them late in a drill.
void TargetSpawner(TrainingGroundScene& scene) {
    GameObject& spawnPoint = Prop("targetSpawner", {0, 0, kRangeDistance});
    auto* spawner = spawnPoint.Add<TrainingGroundObjectSpawning>();
    spawner->SetEnabled(false);
    spawner->parentObject = &Prop("rangeTargets", {0, 0, kRangeDistance}).GetTransform();
    spawner->objectToInstantiate = Templates::Find(resource::kRangeTarget);
    spawner->normalGuyToInstantiate = Templates::Find(resource::kRangeInnocent);
    spawner->dontMove = true;
    spawner->delayInStartSpawningMin = spawner->delayInStartSpawningMax = 0.5f;
    spawner->delayInSpawningMin = spawner->delayInSpawningMax = 1;
    spawner->delayInInocentGuySpawning = 6;
    for (const float x : {-6.f, 6.f})
        spawner->movePositions.push_back(&Prop("wayPoint", {x, 1, kRangeDistance}).GetTransform());
    spawner->endPointPosition = spawner->movePositions.back();
    spawner->timeToReachEnd = 2;
    spawner->trainingGroundObjects = {spawner};
    scene.targets = spawner;
}

void FiringRange(TrainingGroundScene& scene, const LevelFrame& level) {
    Prop("firingRange", {0, 0, 0});
    Prop("shootingBench", {0, 0, 1});
    for (size_t i = 0; i < kDrillWeapons.size(); ++i) DrillGun(scene, level, i);
    scene.aim = &AimRig(level);
    TargetSpawner(scene);
}

// Beside the weapon selection: whether the range's targets shatter and walk or flip and stand.
void TargetModes(TrainingGroundScene& scene, UIManager& hud) {
    UiBuilder ui;
    GameObject& modes = ui.Node("targetModes", {540, 560, 700, 130});
    GameObject& shatter = ui.Press("shatterModeButton", {360, 560, 300, 110}, &modes);
    ui.Label("shatterModeCaption", {360, 560, 280, 80}, "SHATTER", &shatter);
    OnClick(shatter, &hud, &UIManager::SetShatterObjectBoolTrue);
    GameObject& flip = ui.Press("flipModeButton", {720, 560, 300, 110}, &modes);
    ui.Label("flipModeCaption", {720, 560, 280, 80}, "FLIP", &flip);
    OnClick(flip, &hud, &UIManager::SetFlilpObjectBool);
    scene.targetModes = &modes;
}

void DrillClock(TrainingGroundScene& scene, UIManager& hud) {
    GameObject& drill = Hidden(*GameObject::Create("drill"));
    scene.drill = &drill;
    auto* clock = drill.Add<TrainingTime>();
    clock->timeReverse = true;
    clock->timeRef = kDrillSeconds;
    clock->endEvent.Add(&hud, [&hud] { hud.TurnOnLeaderBoard(true); });
    clock->endEvent.Add(&scene, &TrainingGroundScene::EndDrill);
}

void Buttons(TrainingGroundScene& scene, UIManager& hud) {
    OnClick(*hud.gunSelectionStartButton, &scene, &TrainingGroundScene::StartDrill);
    OnClick(*hud.leaderBoardContinuebutton, &scene, &TrainingGroundScene::BackToSelection);
    OnClick(*hud.leaderBoardCloseButton, &scene, &TrainingGroundScene::BackToSelection);
    // The selection's own leaderboard and exit buttons, and none of the campaign's hub around it.
    for (const char* button : {"trainingLeaderBoardButton", "trainingExitButton"})
        if (Transform* found = hud.weaponSelectionUI->GetTransform().Find(button))
            found->Owner().SetActive(true);
    Show(hud.mainButtonPanel, false);
}

}  // namespace

void BuildTrainingGround() {
    const LevelFrame level = BuildLevelFrame(
        {.progressSteps = 1, .cameras = {{{0, kEyeHeight, -1}, {0, kEyeHeight, kRangeDistance}}}});
    level.game.dontLoadLevel = true;
    level.game.isTrainingLevel = true;
    auto* scene = GameObject::Create("TrainingGroundScene")->Add<TrainingGroundScene>();
    FiringRange(*scene, level);
    TargetModes(*scene, level.hud);
    DrillClock(*scene, level.hud);
    Buttons(*scene, level.hud);
}

}  // namespace drillmoor
