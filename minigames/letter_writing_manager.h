#pragma once
// The letter-writing game. So far only the component the level manager holds for the letter's words; the game
// itself comes with the training mini-games.

#include "core/drillmoor.h"

namespace drillmoor {

class LetterWritingManager : public Behaviour {};

}  // namespace drillmoor
