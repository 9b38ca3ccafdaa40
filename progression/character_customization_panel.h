#pragma once
// The HUD's panel of the character choice's dressing stages: the option panels of skin, hair and facial
// feature, which slide in one at a time, and the stage's confirm button, which grows in once an option was
// tried. The HUD holds it as UIManager::characterCustomizationPanel.

#include <string>
#include <vector>

#include "core/drillmoor.h"
#include "platform/ui/button.h"
#include "progression/customization_stage.h"
#include "progression/selection_panel_customization.h"

namespace drillmoor {

class CharacterCustomizationPanel : public Behaviour {
  public:
    std::vector<Ref<SelectionPanelCustomization>> selectionPanelCustomizations;
    Ref<Button> selectionButton;
    float panelSpeed = 1;             // seconds of an option panel's slide in
    float panelTurnOffSpeed = 0.15f;  // seconds of the button's and the panel's growing and shrinking
    Ref<Transform> skinSelectionPanel;
    Ref<Transform> hairSelectionPanel;
    Ref<Transform> facialSelectionPanel;
    Ref<Transform> activeSelectionPanel;  // the panel last shown
    std::vector<std::string> maleHairSprite;
    std::vector<std::string> femaleHairSprite;
    std::vector<std::string> maleFacialSprite;
    std::vector<std::string> femaleFacialSprite;
    std::vector<std::string> maleSkinSelectionSprite;
    std::vector<std::string> femaleSkinSelectionSprite;
    // The skin, hair and facial texts, in that order.
    std::vector<std::string> maleSelectionDescription;
    std::vector<std::string> femaleSelectionDescription;

    // Bound in the scene: the stage's confirm button grows in, and the panel shows.
    void TurnOnSelectionButton();
    // The confirm button and the panel last shown shrink away.
    void TurnOffSelectionButton();
    // The stage's option panel slides in; the pick itself keeps the panel last shown.
    void ShowSelectionPanel(CustomizationStage stage);
    // Every option panel shows the pictures and text of its stage for a recruit of that gender.
    void AssignSelectionSprite(bool isMale);
};

}  // namespace drillmoor
