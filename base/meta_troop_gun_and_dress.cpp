#include "base/meta_troop_gun_and_dress.h"

#include "core/scene_objects.h"

namespace drillmoor {

// A negative choice leaves the troop as it is.
void MetaTroopGunAndDress::EnableNpcGun(int a) {
    if (a >= 0) ShowOnly(gunColleaction, a);
}

void MetaTroopGunAndDress::EnableNpcDress(int a) {
    if (a >= 0) ShowOnly(dressColleaction, a);
}

}  // namespace drillmoor
