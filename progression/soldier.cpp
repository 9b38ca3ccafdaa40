/*
 * Changes a recruit's look by option index and walks it between three places: its start position,
 * the spot in front and the exit. Each walk sets the collider and the animation state first and
 * then starts a linear tween, whose completion plays the next step. The collider decides whether
 * the recruit can be picked.
 */
#include "progression/soldier.h"

#include <utility>

#include "core/scene_objects.h"
#include "platform/collider.h"
#include "platform/log.h"
#include "platform/material.h"
#include "platform/tween.h"

namespace drillmoor {

namespace {
constexpr float kExitTurn = 0.25f;
constexpr float kExitWalk = 2;
}  // namespace

void Soldier::OnFirstFrame() {
    // Has to be recorded before the first walk, because WalkBack returns to this point.
    soldierPosition = GetTransform().Position();
}

void Soldier::TurnOnSelectedHair(int v) {
    ShowOnly(isMale ? maleHair : femaleHair, v);
    hairCustomization = v;
}

void Soldier::TurnOnSeletedFacialFeature(int v) {
    ShowOnly(isMale ? maleBeards : femaleEyelash, v);
    facialCustomization = v;
}

void Soldier::ShowSelectedSkinTexture(int v) {
    const std::vector<std::shared_ptr<Material>>& skins = isMale ? maleSkinTexure : femaleSkinTexture;
    // Returning here also keeps skinCustomization, so a refused index is not remembered as the
    // skin worn.
    if (!InRange(skins, v)) return;
    if (playerBodyMesh) playerBodyMesh->SetMaterial(skins[v]);
    skinCustomization = v;
}

void Soldier::SoldierExit() {
    Hittable(false);
    PlayState("Walking");
    if (!soldierExitPos) {
        Log::Error("Soldier: no exit point to walk off to");
        return;
    }
    Tween::RotateTo(GetTransform(), soldierExitPos->Rotation(), kExitTurn).SetEase(Ease::Linear);
    // Holds the object, not this component, as the whole object is switched off after the 2-second
    // walk. The quarter-second turn runs alongside its beginning.
    Ref<GameObject> self = &Owner();
    MoveTo(soldierExitPos->Position(), kExitWalk).OnComplete([self] {
        if (self) self->SetActive(false);
    });
}

void Soldier::WalkOut(float seconds, std::function<void()> arrived) {
    Hittable(false);
    PlayState("Walking");
    if (!solderTargetPos) {
        Log::Error("Soldier: no spot to walk out to");
        return;
    }
    MoveTo(solderTargetPos->GetTransform().Position(), seconds).OnComplete(std::move(arrived));
}

void Soldier::WalkBack(float seconds) {
    PlayState("Reverse");
    // The collider is back on from the first step, not from the arrival.
    Hittable(true);
    Ref<Soldier> self = this;
    MoveTo(soldierPosition, seconds).OnComplete([self] {
        if (self) self->PlayState("Idle");
    });
}

void Soldier::PlayState(const char* state) {
    if (animator) animator->Play(state);
}

void Soldier::Hittable(bool hittable) {
    if (soldierCollider) soldierCollider->SetEnabled(hittable);
}

Tween Soldier::MoveTo(Vector3 to, float seconds) {
    return Tween::Move(GetTransform(), to, seconds).SetEase(Ease::Linear);
}

}  // namespace drillmoor
