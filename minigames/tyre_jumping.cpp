/*
 * Counts the jumps down tap by tap, alternating two jump animations, and shows the end panel when
 * none are left. isRightJump and totalJumps carry the state from one tap to the next;
 * RotateJumpProp stands apart and touches neither.
 */
#include "minigames/tyre_jumping.h"

#include "core/input_manager.h"
#include "core/ui_manager.h"
#include "platform/collider.h"
#include "platform/tween.h"

namespace drillmoor {

namespace {

constexpr float kStep = 1;
constexpr float kStepTime = 0.25f;
constexpr float kEndPanelDelay = 1;

}  // namespace

void TyreJumping::OnFirstFrame() {
    isRightJump = true;
    if (InputManager::instance) InputManager::instance->Tap.Add(this, &TyreJumping::OnTap);
}

void TyreJumping::OnDeactivated() {
    if (InputManager::instance) InputManager::instance->Tap.Remove(this, &TyreJumping::OnTap);
}

void TyreJumping::OnTap(Vector2) {
    // Fired before the side and the count change, so listeners still see the values of the jump
    // about to be made.
    OnClickEvent.Fire();
    if (anim) anim->Play(isRightJump ? "RightJump" : "LeftJump");
    isRightJump = !isRightJump;
    --totalJumps;
    // With 5 jumps, taps one to four leave 4, 3, 2 and 1 and move him a step; the fifth leaves 0
    // and ends the level without one.
    if (totalJumps > 0) {
        if (player)
            Tween::Move(player->GetTransform(), player->GetTransform().Position() + Vector3{0, 0, -kStep},
                        kStepTime)
                .SetEase(Ease::Linear);
        return;
    }
    if (UIManager* hud = UIManager::instance.Get()) hud->ShowLevelEndPanel(kEndPanelDelay);
    if (rightJump) rightJump->SetActive(false);
    if (leftJump) leftJump->SetActive(false);
    Owner().SetActive(false);
    if (anim) anim->Play("Idle");
}

void TyreJumping::RotateJumpProp(GameObject& object, float angle) {
    Ref<Collider> collider = object.GetInChildren<Collider>();
    if (collider) collider->SetEnabled(false);
    Tween::RotateLocal(object.GetTransform(), {0, angle, 0}, jumpPropRotationSpeed)
        .SetEase(Ease::Linear)
        .OnComplete([collider] {
            if (collider) collider->SetEnabled(true);
        });
}

}  // namespace drillmoor
