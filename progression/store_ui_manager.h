#pragma once
// The store scenes' manager. So far only its coin counter, which follows the coin balance while a store is
// open; the store's pages come with the store itself.

#include "core/drillmoor.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"

namespace drillmoor {

class StoreUIManager : public Behaviour {
  public:
    static inline Ref<StoreUIManager> instance;

    Ref<UiRect> coinPanel;  // resized to the balance text
    Ref<Text> coinCount;

    void OnCreated() override;
    // The counter follows the shown balance while this is active.
    void OnActivated() override;
    void OnDeactivated() override;

    // The counter shows the value; the panel is min(40 per character + 50, 250) pixels wide.
    void SetCoinCount(int coinValue);
};

}  // namespace drillmoor
