/*
 * Handles the sound and the enemy in two independent calls; the enemy is activated before its turn
 * starts.
 */
#include "shooting/van.h"
#include "platform/tween.h"

namespace drillmoor {

void Van::PlayAudio() {
    if (audio) audio->PlayDelayed(delay);
}

void Van::RevealEnemy() {
    if (!enemy) return;
    enemy->SetActive(true);
    Tween::Rotate(enemy->GetTransform(), {3.5f, 90, -17}, 0.75f);
}

}  // namespace drillmoor
