/*
 * Turns taps into a choice of one recruit. A tap casts for a Soldier, the picked one walks out
 * while the one before walks back, and Arrived brings up the selection button. SaveChosenSoldier
 * then stores the active recruit and disables picking. `isSlected` guards the walk, and
 * `activeSoldier` carries the choice from the tap to the save.
 */
#include "progression/soldier_picking.h"

#include <optional>

#include "core/input_manager.h"
#include "core/pointer_hit.h"
#include "core/recruit_voice.h"
#include "core/scene_objects.h"
#include "core/ui_manager.h"
#include "platform/layers.h"
#include "platform/physics.h"

namespace drillmoor {

namespace {
constexpr float kEndPanelDelay = 2;
}  // namespace

void SoldierPicking::OnFirstFrame() {
    if (InputManager* hub = InputManager::instance.Get())
        hub->Tap.Add(this, &SoldierPicking::Tap);
    else
        Log::Error("SoldierPicking: the scene has no input hub");
    if (UIManager* hud = UIManager::instance.Get()) hud->ShowTutorial(true, "SELECT CHARACTER");
}

void SoldierPicking::OnDeactivated() {
    if (InputManager* hub = InputManager::instance.Get()) hub->Tap.Remove(this, &SoldierPicking::Tap);
}

void SoldierPicking::Tap(Vector2) {
    CharacterSelection();
}

void SoldierPicking::CharacterSelection() {
    const std::optional<RayHit> hit = PointerHit(Layers::Bit(kSoldierLayer));
    // Only recruits are picked: anything else on their layer counts as a miss.
    Soldier* soldier = hit && hit->object ? hit->object->Get<Soldier>() : nullptr;
    if (!soldier) return;
    OnSoldierHit();
    // Set from the pick until Arrived clears it, so a tap during the walk moves nobody;
    // OnSoldierHit still runs for it.
    if (!isSlected) {
        isSlected = true;
        SelectedCharacterMovement(*soldier);
    }
    Show(TextTutorialForSelection, false);
}

void SoldierPicking::SelectedCharacterMovement(Soldier& picked) {
    Show(selectionButton, false);
    if (UIManager* hud = UIManager::instance.Get()) hud->DisableTutorialDealy();
    // Only the first pick finds this empty, with nobody to send back. Picking A and then B sends A
    // back while B walks out, both over movementSpeed, which is a time in seconds.
    if (!oldSoldier) {
        GetAndMoveActiveSoldier(picked);
        oldSoldier = activeSoldier;
        return;
    }
    oldSoldier = activeSoldier;
    if (oldSoldier) oldSoldier->WalkBack(movementSpeed);
    activeSoldier = nullptr;
    GetAndMoveActiveSoldier(picked);
}

void SoldierPicking::GetAndMoveActiveSoldier(Soldier& picked) {
    activeSoldier = &picked;
    if (UIManager* hud = UIManager::instance.Get()) hud->PlayPopSound();
    Ref<SoldierPicking> self = this;
    picked.WalkOut(movementSpeed, [self] {
        if (self) self->Arrived();
    });
}

void SoldierPicking::Arrived() {
    if (!activeSoldier) return;
    if (AudioSource* own = activeSoldier->Owner().Get<AudioSource>()) own->Play();
    if (activeSoldier->animator) activeSoldier->animator->Play("Salute");
    isSlected = false;
    Show(selectionButton, true);
}

bool SoldierPicking::SaveChosenSoldier() {
    // Saves once: a second call returns false and writes nothing. A call before any pick also
    // returns false but leaves callItOnce set, so a later one can still save.
    if (!callItOnce || !activeSoldier) return false;
    WriteCharacterKeys(*activeSoldier);
    if (activeSoldier->animator) activeSoldier->animator->Play("Salute2");
    if (playerAudio) PlayRecruitVoice(*playerAudio);
    SetEnabled(false);
    callItOnce = false;
    return true;
}

void SoldierPicking::ShowLevelEnd() {
    UIManager* hud = UIManager::instance.Get();
    if (!hud) {
        Log::Error("SoldierPicking: no HUD to end the level on");
        return;
    }
    // Set ahead of the call so that the flag is already in place when the panel is requested.
    hud->playConfitty = true;
    hud->ShowLevelEndPanel(kEndPanelDelay);
}

}  // namespace drillmoor
