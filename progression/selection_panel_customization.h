#pragma once
// One option panel of the character choice's dressing stages: a picture per option button and the stage's
// line of text.

#include <string>
#include <vector>

#include "core/drillmoor.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progression/customization_stage.h"

namespace drillmoor {

class SelectionPanelCustomization : public Behaviour {
  public:
    CustomizationStage customizationStage = CustomizationStage::characterSelection;
    std::vector<Ref<Image>> SelectionImages;  // one per option button
    Ref<Text> selectionText;

    // Picture i onto option image i, as far as both lists go, and the stage's text.
    void AssignSelectionImage(const std::vector<std::string>& sprites, const std::string& description);
};

}  // namespace drillmoor
