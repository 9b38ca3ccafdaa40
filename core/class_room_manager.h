#pragma once
// Marks a level's classroom set; the component has no behaviour of its own.

#include "core/drillmoor.h"

namespace drillmoor {

class ClassRoomManager : public Behaviour {};

}  // namespace drillmoor
