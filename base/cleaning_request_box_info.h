#pragma once
// The tag of a cleaning spot's trigger (tagged "CleaningArea"): which spot of its building it is.

#include "core/drillmoor.h"

namespace drillmoor {

class CleaningRequestBoxInfo : public Behaviour {
  public:
    int cleaningNo = 0;
};

}  // namespace drillmoor
