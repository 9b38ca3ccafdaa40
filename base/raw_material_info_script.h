#pragma once
// The tag of a carried item: what kind it is. Gun items say which gun as well.

#include "base/base_types.h"
#include "core/drillmoor.h"

namespace drillmoor {

class RawMaterialInfoScript : public Behaviour {
  public:
    RawMaterialType MaterialType = RawMaterialType::Helmet;
};

class GunInfoScript : public RawMaterialInfoScript {
  public:
    WeaponType weaponType = WeaponType::Rifle;
};

}  // namespace drillmoor
