#pragma once
// The base scene's HUD. So far only its coin counter, which follows the coin balance while the base is
// loaded; the rest of the base HUD comes with the base itself.

#include "core/drillmoor.h"

namespace drillmoor {

class IdealUIManager : public Behaviour {
  public:
    static inline Ref<IdealUIManager> instance;

    Ref<UiRect> coinPanel;  // its width follows the number
    Ref<Text> coinCount;

    void OnCreated() override;
    // The counter follows the shown balance while this is active.
    void OnActivated() override;
    void OnDeactivated() override;

    // The counter shows the value; the panel is min(40 per character + 75, 250) pixels wide.
    void SetCoinCount(int coinValue);
};

}  // namespace drillmoor
