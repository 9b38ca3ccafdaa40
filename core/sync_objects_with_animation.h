#pragma once
// Props carried through an animation: for its length each prop hangs on a bone of the character (object i on
// bone i), and is let go into the scene afterwards. The character's animation events call the two steps.

#include <vector>

#include "core/drillmoor.h"
#include "platform/animator.h"

namespace drillmoor {

class SyncObjectsWithAnimation : public Behaviour, public AnimationEventTarget {
  public:
    std::vector<Ref<Transform>> objectsTransform;
    std::vector<Ref<Transform>> bonesTransform;

    // Each object with a bone of its own sits on that bone, keeping its world orientation.
    void MakeObjectChildOfBones();
    // Every object back at the scene root, where it is in the world.
    void MakeObjectUnchiledOfBone();

    void ListAnimationEvents(AnimationEventTable& table) override;
};

}  // namespace drillmoor
