#pragma once
// The build list of the drillmoor program: every demo scene by index and name, and the templates they spawn.

#include "platform/scenes.h"

namespace drillmoor {

engine::BuildList MakeBuildList();

}  // namespace drillmoor
