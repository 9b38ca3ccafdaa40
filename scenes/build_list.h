#pragma once
// The build list of the drillmoor program: the boot scene 0, the campaign scenes 1 to 160, then the side
// scenes by name, and the resources and templates they share.

#include "platform/scenes.h"

namespace drillmoor {

engine::BuildList MakeBuildList();

}  // namespace drillmoor
