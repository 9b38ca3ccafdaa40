#pragma once
// The tent-pitching game. So far only the component the level manager holds for the tent's drag pieces; the
// game itself comes with the training mini-games.

#include "core/drillmoor.h"

namespace drillmoor {

class TentPitchingManager : public Behaviour {};

}  // namespace drillmoor
