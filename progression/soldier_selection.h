#pragma once
// The short character choice: pick a recruit of the line and confirm. The save writes who it is, its
// gender, hair and shoes, and the level ends through the end panel.

#include "core/drillmoor.h"
#include "progression/soldier_picking.h"

namespace drillmoor {

class SoldierSelection : public SoldierPicking {
  public:
    // Bound to the confirm button.
    void SaveCharacter();

  protected:
    void WriteCharacterKeys(const Soldier& chosen) override;
};

}  // namespace drillmoor
