#pragma once
// A frames-per-second counter on a label, sampled every tenth of a second of game time.

#include "core/drillmoor.h"
#include "platform/ui/text.h"

namespace drillmoor {

class Fps : public Behaviour {
  public:
    float count = 0;  // the last sample
    Ref<Text> fpsText;

    void OnFirstFrame() override;
    void OnFrame() override;

  private:
    Routine Sample();
};

}  // namespace drillmoor
