/*
 * Places the HUD hand by projecting a world point through the main camera; both functions do
 * nothing when the HUD or its hand is absent.
 */
#include "minigames/hand_hint.h"

#include "core/ui_manager.h"
#include "platform/camera.h"

namespace drillmoor {

void ShowTutorialHandAt(Vector3 world) {
    UIManager* hud = UIManager::instance.Get();
    const Camera* camera = Camera::Main();
    if (!hud || !hud->tutorialHand || !camera) return;
    const Vector3 screen = camera->WorldToScreen(world);
    // The projected depth is dropped, so the hand stays at z 0.
    hud->tutorialHand->GetTransform().SetPosition({screen.x, screen.y, 0});
    hud->tutorialHand->SetActive(true);
}

void HideTutorialHand() {
    UIManager* hud = UIManager::instance.Get();
    if (hud && hud->tutorialHand) hud->tutorialHand->SetActive(false);
}

}  // namespace drillmoor
