#pragma once
// The common header of the game: the platform, brought into the game's namespace.

#include "platform/engine.h"

namespace drillmoor {
using namespace engine;
}  // namespace drillmoor
