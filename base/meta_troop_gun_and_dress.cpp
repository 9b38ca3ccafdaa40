#include "base/meta_troop_gun_and_dress.h"

#include "core/scene_objects.h"

namespace drillmoor {

namespace {
void ShowOnly(const std::vector<Ref<GameObject>>& variants, int a) {
    if (a < 0) return;
    for (size_t i = 0; i < variants.size(); ++i) Show(variants[i], static_cast<int>(i) == a);
}
}  // namespace

void MetaTroopGunAndDress::EnableNpcGun(int a) {
    ShowOnly(gunColleaction, a);
}

void MetaTroopGunAndDress::EnableNpcDress(int a) {
    ShowOnly(dressColleaction, a);
}

}  // namespace drillmoor
