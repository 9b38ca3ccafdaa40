#pragma once
// The common header of the game: the object model (objects, references, components, transforms, routines),
// brought into the game's namespace. Each component includes the other facilities it uses.

#include "platform/game_object.h"

namespace drillmoor {
using namespace engine;
}  // namespace drillmoor
