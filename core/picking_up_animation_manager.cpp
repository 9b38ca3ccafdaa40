/*
 * Plays the pick-up as a chain started by activation: a tween moves the level's object, its
 * completion calls Arrived, and the PickUp routine attaches the object and asks LevelManager for
 * the next stage. The object belongs to LevelManager and is looked up through it each time.
 */
#include "core/picking_up_animation_manager.h"

#include "core/level_manager.h"
#include "platform/log.h"
#include "platform/tween.h"

namespace drillmoor {

namespace {

// Returns null after logging which part was absent, so callers just stop.
GameObject* LevelObject() {
    if (!LevelManager::instance) {
        Log::Error("PickingUpAnimationManager: the scene has no LevelManager");
        return nullptr;
    }
    GameObject* object = LevelManager::instance->objectToMove.Get();
    if (!object) Log::Error("PickingUpAnimationManager: the LevelManager has no object to hand over");
    return object;
}

}  // namespace

void PickingUpAnimationManager::OnActivated() {
    if (!stageGunPos) {
        Log::Error("PickingUpAnimationManager: " + Owner().name + " has no hand-over point");
        return;
    }
    GameObject* object = LevelObject();
    if (!object) return;
    Tween::Move(object->GetTransform(), stageGunPos->Position(), kMoveSeconds)
        .OnComplete([self = Ref<PickingUpAnimationManager>(this)] {
            // A stage put away during the move does not pick up.
            if (self && self->IsActiveAndEnabled()) self->Arrived();
        });
}

void PickingUpAnimationManager::Arrived() {
    if (characterAnim) characterAnim->SetTrigger(kPickUpTrigger);
    StartRoutine(PickUp());
}

Routine PickingUpAnimationManager::PickUp() {
    co_await Wait(parentingDelay);
    // Looked up again, since the manager or its object may have gone during the wait.
    GameObject* object = LevelObject();
    if (!object) co_return;
    if (animControlTrans)
        object->GetTransform().SetParent(animControlTrans.Get());
    else
        Log::Error("PickingUpAnimationManager: " + Owner().name + " has no hand to put the object in");
    // Reached even without a hand, so that setup error does not hold the level on this stage.
    co_await Wait(stageCompleteDelay);
    if (LevelManager::instance) LevelManager::instance->NextStage();
}

}  // namespace drillmoor
