#pragma once
// A level's scripted conversation. So far only the component that the level state holds; the conversation
// itself comes with the dialogue.

#include "core/drillmoor.h"

namespace drillmoor {

class DialougeManager : public Behaviour {};

}  // namespace drillmoor
