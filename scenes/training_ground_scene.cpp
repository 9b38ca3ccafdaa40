#include "scenes/training_ground_scene.h"

#include <array>
#include <string>

#include "core/game_manager.h"
#include "core/scene_objects.h"
#include "core/training_time.h"
#include "core/ui_manager.h"
#include "scenes/level_frame.h"
#include "scenes/ui_builder.h"
#include "scenes/world_builder.h"

namespace drillmoor {

namespace {

constexpr float kPanelScale = 0.2f;
constexpr float kDrillSeconds = 10;
constexpr int kDrillHits = 6;
constexpr float kHitInterval = 1.5f;
constexpr int kPointsPerHit = 50;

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
    if (!hud || !GameManager::instance || !GameManager::instance->activeShootingScript) return;
    hud->TurnOffWeaponSelection();
    Show(hud->gunSelectionStartButton, false);
    Show(hud->tapToStartUi, false);
    Show(hud->trainingGroundInfo, true);
    Show(hud->trainingGroundProgressBar, true);
    if (hud->scoreText) hud->scoreText->text = "Score : 0";
    Show(drill, true);
    hits_ = StartRoutine(PlayDelayEvents(targetHits));
}

void TrainingGroundScene::Hit(int points) {
    PlayerShooting* gun =
        GameManager::instance ? As<PlayerShooting>(GameManager::instance->activeShootingScript) : nullptr;
    if (!gun) return;
    gun->totalScore += points;
    if (UIManager::instance && UIManager::instance->scoreText)
        UIManager::instance->scoreText->text = "Score : " + Format::Int(gun->totalScore);
}

void TrainingGroundScene::EndDrill() {
    StopRoutine(hits_);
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
};

// In drill-weapon order, as the options of the weapon selection.
constexpr std::array<DrillWeapon, 4> kDrillWeapons{{
    {"RiflePoints", Guntype::Riffle},
    {"PistalPoints", Guntype::Pistol},
    {"SniperPoints", Guntype::Sniper},
    {"M16Points", Guntype::M16},
}};

void FiringRange(TrainingGroundScene& scene) {
    Prop("firingRange", {0, 0, 0});
    Prop("shootingBench", {0, 0, 1});
    for (int lane = 0; lane < 4; ++lane)
        Prop("target" + std::to_string(lane), {-3 + 2 * static_cast<float>(lane), 1, 15});
    GameObject& rack = Prop("gunRack", {1.5f, 0.9f, 1});
    for (size_t i = 0; i < kDrillWeapons.size(); ++i) {
        auto* gun = Prop("guns" + std::to_string(i), {0, 0, 0.3f * static_cast<float>(i)}, &rack)
                        .Add<PlayerShooting>();
        gun->savingString = kDrillWeapons[i].savingString;
        gun->guntype = kDrillWeapons[i].guntype;
        scene.guns.push_back(gun);
    }
    for (int hit = 0; hit < kDrillHits; ++hit) {
        DelayEvent step;
        step.delayTime = kHitInterval;
        step.DelayEvents.Add(&scene, [&scene] { scene.Hit(kPointsPerHit); });
        scene.targetHits.push_back(std::move(step));
    }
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
    const LevelFrame level =
        BuildLevelFrame({.progressSteps = 1, .cameras = {{{0, 1.7f, -1}, {0, 1.2f, 15}}}});
    level.game.dontLoadLevel = true;
    level.game.isTrainingLevel = true;
    auto* scene = GameObject::Create("TrainingGroundScene")->Add<TrainingGroundScene>();
    FiringRange(*scene);
    DrillClock(*scene, level.hud);
    Buttons(*scene, level.hud);
}

}  // namespace drillmoor
