#pragma once
// The gun and dress variants of a base troop's model: one of each shows.

#include <vector>

#include "core/drillmoor.h"

namespace drillmoor {

class MetaTroopGunAndDress : public Behaviour {
  public:
    std::vector<Ref<GameObject>> gunColleaction;
    std::vector<Ref<GameObject>> dressColleaction;

    // Shows variant a only (none when a lies past the end); a negative a changes nothing.
    void EnableNpcGun(int a);
    void EnableNpcDress(int a);
};

}  // namespace drillmoor
