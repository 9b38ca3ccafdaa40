/*
 * Moves props between a character's bones and the scene root, driven by two animation events that
 * reach the methods through the names in the table.
 */
#include "core/sync_objects_with_animation.h"

#include "platform/animator.h"

#include <algorithm>

namespace drillmoor {

void SyncObjectsWithAnimation::MakeObjectChildOfBones() {
    // The shorter list decides: with 3 objects and 2 bones the third object is left alone.
    const size_t pairs = std::min(objectsTransform.size(), bonesTransform.size());
    for (size_t i = 0; i < pairs; ++i) {
        if (!objectsTransform[i] || !bonesTransform[i]) continue;
        Transform& object = *objectsTransform[i];
        object.SetParent(bonesTransform[i].Get());
        // Set after the reparenting because a local position is measured from the current parent.
        object.SetLocalPosition(Vector3::Zero());
    }
}

void SyncObjectsWithAnimation::MakeObjectUnchiledOfBone() {
    for (const Ref<Transform>& object : objectsTransform)
        if (object) object->SetParent(nullptr);
}

void SyncObjectsWithAnimation::ListAnimationEvents(AnimationEventTable& table) {
    table.Add("MakeObjectChildOfBones", this, &SyncObjectsWithAnimation::MakeObjectChildOfBones);
    table.Add("MakeObjectUnchiledOfBone", this, &SyncObjectsWithAnimation::MakeObjectUnchiledOfBone);
}

}  // namespace drillmoor
