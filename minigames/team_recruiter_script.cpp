/*
 * Turns taps into walks and ends the level on confirmation. OnTap finds the candidate under the
 * finger and calls his MoveObject; the candidates themselves update selectionCount and
 * endPositions and call ShowConfirmButton when enough have arrived. That call subscribes LevelOver
 * to the HUD's confirm event, so a confirm click does not reach LevelOver before it.
 */
#include "minigames/team_recruiter_script.h"

#include "core/input_manager.h"
#include "core/ui_manager.h"
#include "minigames/hand_hint.h"
#include "minigames/pointer_pick.h"
#include "minigames/recriter.h"
#include "platform/layers.h"
#include "platform/tween.h"
#include "platform/ui/ui_rect.h"

namespace drillmoor {

namespace {

constexpr int kCandidateLayer = 6;
constexpr float kConfirmIn = 10;
constexpr float kConfirmSlide = 0.1f;
constexpr float kEndPanelDelay = 2;
constexpr const char* kHint = "TAP ON CHARACTER";

}  // namespace

void TeamRecruiterScript::OnFirstFrame() {
    if (characterTutoInfo) ShowTutorialHandAt(characterTutoInfo->GetTransform().Position());
    if (UIManager* hud = UIManager::instance.Get()) hud->ShowTutorial(true, kHint);
    if (InputManager::instance) InputManager::instance->Tap.Add(this, &TeamRecruiterScript::OnTap);
}

void TeamRecruiterScript::OnDeactivated() {
    if (InputManager::instance) InputManager::instance->Tap.Remove(this, &TeamRecruiterScript::OnTap);
    if (UIManager* hud = UIManager::instance.Get())
        hud->ConfirmClickAction.Remove(this, &TeamRecruiterScript::LevelOver);
}

void TeamRecruiterScript::OnTap(Vector2 position) {
    const std::optional<RayHit> hit = PickAt(position, Layers::Bit(kCandidateLayer));
    if (!hit || !hit->object) return;
    HideTutorialHand();
    if (UIManager* hud = UIManager::instance.Get()) hud->DisableTutorialDealy();
    // The object hit may be a part of the figure, so the candidate is looked up through its
    // parents.
    if (Recriter* candidate = hit->object->GetInParent<Recriter>()) candidate->MoveObject();
}

void TeamRecruiterScript::ShowConfirmButton() {
    // Later arrivals can call this again; the flag keeps LevelOver from being subscribed twice. It
    // is cleared last, so a call that finds no HUD leaves the next one free to try.
    if (!playItOnce) return;
    UIManager* hud = UIManager::instance.Get();
    if (!hud) return;
    if (UiRect* confirm = hud->confirmButton.Get(); confirm && confirm->anchoredPosition.x != kConfirmIn)
        Tween::AnchorMoveAxis(*confirm, Axis::X, kConfirmIn, kConfirmSlide);
    hud->ConfirmClickAction.Add(this, &TeamRecruiterScript::LevelOver);
    playItOnce = false;
}

void TeamRecruiterScript::LevelOver() {
    if (UIManager* hud = UIManager::instance.Get()) hud->ShowLevelEndPanel(kEndPanelDelay);
}

}  // namespace drillmoor
