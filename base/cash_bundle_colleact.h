#pragma once
// A loose cash bundle (dropped by the analyst on his walk): the avatar's touch pays its value.

#include "core/drillmoor.h"
#include "platform/collider.h"

namespace drillmoor {

class CashBundleColleact : public Behaviour {
  public:
    int value = 10;

    void OnTriggerBegin(Collider& other) override;
};

}  // namespace drillmoor
