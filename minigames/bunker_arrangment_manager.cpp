/*
 * Turns each tap into at most one tidied object: the picked collider's owner names the animator
 * trigger, loses its first child and raises objectsArranged. That count then decides both whether
 * a voice line is due and whether the level is over.
 */
#include "minigames/bunker_arrangment_manager.h"

#include "core/input_manager.h"
#include "core/recruit_voice.h"
#include "core/ui_manager.h"
#include "minigames/pointer_pick.h"
#include "platform/collider.h"

namespace drillmoor {

namespace {

constexpr float kBarStep = 0.25f;
constexpr float kConfettiDelay = 3;
constexpr float kEndPanelDelay = 4;

}  // namespace

void BunkerArrangmentManager::OnFirstFrame() {
    if (InputManager::instance) InputManager::instance->Tap.Add(this, &BunkerArrangmentManager::OnTap);
}

void BunkerArrangmentManager::OnDeactivated() {
    if (InputManager::instance) InputManager::instance->Tap.Remove(this, &BunkerArrangmentManager::OnTap);
}

void BunkerArrangmentManager::OnTap(Vector2 position) {
    const std::optional<RayHit> hit = PickAt(position, layerMask);
    if (!hit || !hit->collider) return;
    GameObject& tidied = hit->collider->Owner();
    UIManager* hud = UIManager::instance.Get();
    if (animator) animator->SetTrigger(tidied.name);
    if (hud) hud->PlayPopSound();
    if (Transform* mess = tidied.GetTransform().Child(0)) mess->Owner().SetActive(false);
    // Raised before the voice line check, so a line with index 1 plays on the first object tidied.
    ++objectsArranged;
    PlayDueVoiceLine();
    if (hud) hud->FillProgressBar(kBarStep);
    if (objectsArranged >= totalObjects) {
        if (hud) {
            hud->PlayConfittyDiractly(kConfettiDelay);
            hud->ShowLevelEndPanel(kEndPanelDelay);
        }
        SetEnabled(false);
    }
    // Keeps a tidied object from being picked and counted again; the last object gets here too.
    hit->collider->SetEnabled(false);
}

// A line waits for its count; one whose count has gone by holds back every line after it.
void BunkerArrangmentManager::PlayDueVoiceLine() {
    if (currentDialougeIndex >= static_cast<int>(midDialouges.size())) return;
    const MidDialouges& line = midDialouges[static_cast<size_t>(currentDialougeIndex)];
    // Only an exact match plays: with indexes 2 and 2, the first line plays at two objects, and
    // the second then meets a count of 3 and stays waiting.
    if (objectsArranged != line.index) return;
    const AudioClip* clip = IsFemaleRecruit() ? line.femaleDialouge : line.maleDialouge;
    if (UIManager* hud = UIManager::instance.Get()) {
        hud->TurnOnSubtitle(line.dialougeText);
        hud->TurnOffSubtitlePanelDelay(clip ? clip->length : 0);
    }
    if (audioSource && clip) audioSource->PlayOnce(clip);
    // Moves on even when the HUD or the clip is missing, so a silent line doesn't hold up the
    // rest.
    ++currentDialougeIndex;
}

}  // namespace drillmoor
