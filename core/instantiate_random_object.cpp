/*
 * Fills a grid with randomly picked soldiers under this object on the first frame and keeps their
 * animators, so that a later call can make them all salute; before that frame the list is empty.
 */
#include "core/instantiate_random_object.h"

#include "core/camera_manager.h"
#include "platform/animator.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/scenes.h"

namespace drillmoor {

void InstantiateRandomObject::OnFirstFrame() {
    if (soldierTemplates.empty()) {
        Log::Error("InstantiateRandomObject: " + Owner().name + " has no soldier to place");
        return;
    }
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) PlaceSoldier(r, c);
}

void InstantiateRandomObject::PlaceSoldier(int row, int column) {
    const int pick = Random::Range(0, static_cast<int>(soldierTemplates.size()));
    // Counted from this object's position along the world axes: with distanceX 1.5, column 3
    // stands 4.5 along x, however this object is turned.
    const Vector3 offset{static_cast<float>(column) * distanceX, 0, static_cast<float>(row) * distanceZ};
    GameObject* soldier =
        Spawn(soldierTemplates[static_cast<size_t>(pick)], GetTransform().Position() + offset);
    if (!soldier) return;
    Transform& t = soldier->GetTransform();
    t.SetParent(&GetTransform());
    t.SetLocalRotation(Quaternion::Identity());
    auto* animator = soldier->Get<Animator>();
    // A soldier without an animator stays in the grid but is left out of the list, so it will not
    // salute.
    if (!animator) {
        Log::Error("InstantiateRandomObject: the soldier " + soldier->name + " has no animator");
        return;
    }
    instantiateAnimator.push_back(animator);
}

void InstantiateRandomObject::PlaySaluteAnimation() {
    for (const Ref<Animator>& soldier : instantiateAnimator)
        if (soldier) soldier->Play(kSaluteState);
}

void InstantiateRandomObject::CameraTransition() {
    if (!cameraManager) {
        Log::Error("InstantiateRandomObject: " + Owner().name + " has no camera list");
        return;
    }
    cameraManager->AssignCamera(1);
}

}  // namespace drillmoor
