/*
 * Moves the option panels and the confirm button with linear tweens and fills the panels with the
 * pictures and texts of one gender. ShowSelectionPanel remembers the panel it slides in and
 * TurnOffSelectionButton shrinks whichever is remembered, so a change of stage has to turn the old
 * panel off before it shows the next.
 */
#include "progression/character_customization_panel.h"

#include "core/scene_objects.h"

namespace drillmoor {

namespace {

// Indexes into either gender's description list, so the values have to keep the order in which
// those lists are filled.
enum Description { kSkinText = 0, kHairText = 1, kFacialText = 2 };

// A list too short for the index gives an empty text instead of a read past its end.
std::string DescriptionOf(const std::vector<std::string>& descriptions, Description which) {
    return InRange(descriptions, which) ? descriptions[which] : std::string();
}

void ScaleTo(const Ref<Transform>& transform, float scale, float seconds) {
    if (transform) Tween::Scale(*transform, scale, seconds).SetEase(Ease::Linear);
}

}  // namespace

void CharacterCustomizationPanel::TurnOnSelectionButton() {
    if (selectionButton) ScaleTo(&selectionButton->GetTransform(), 1, panelTurnOffSpeed);
    Owner().SetActive(true);
}

// Only the scale goes to 0: the objects stay active and activeSelectionPanel keeps its value, so a
// second call merely shrinks the same panel again.
void CharacterCustomizationPanel::TurnOffSelectionButton() {
    if (selectionButton) ScaleTo(&selectionButton->GetTransform(), 0, panelTurnOffSpeed);
    ScaleTo(activeSelectionPanel, 0, panelTurnOffSpeed);
}

void CharacterCustomizationPanel::ShowSelectionPanel(CustomizationStage stage) {
    switch (stage) {
        case CustomizationStage::skinSelection:
            activeSelectionPanel = skinSelectionPanel;
            break;
        case CustomizationStage::hairSelection:
            activeSelectionPanel = hairSelectionPanel;
            break;
        case CustomizationStage::facialSelection:
            activeSelectionPanel = facialSelectionPanel;
            break;
        case CustomizationStage::characterSelection:
            break;
    }
    // Local zero is where a shown panel rests. The check covers a stage whose panel is not set in
    // the scene.
    if (activeSelectionPanel)
        Tween::MoveLocal(*activeSelectionPanel, Vector3::Zero(), panelSpeed).SetEase(Ease::Linear);
}

void CharacterCustomizationPanel::AssignSelectionSprite(bool isMale) {
    const std::vector<std::string>& texts = isMale ? maleSelectionDescription : femaleSelectionDescription;
    for (const Ref<SelectionPanelCustomization>& panel : selectionPanelCustomizations) {
        // Slots left empty in the scene are skipped, and panels that share a stage are each
        // filled.
        if (!panel) continue;
        switch (panel->customizationStage) {
            case CustomizationStage::skinSelection:
                panel->AssignSelectionImage(isMale ? maleSkinSelectionSprite : femaleSkinSelectionSprite,
                                            DescriptionOf(texts, kSkinText));
                break;
            case CustomizationStage::hairSelection:
                panel->AssignSelectionImage(isMale ? maleHairSprite : femaleHairSprite,
                                            DescriptionOf(texts, kHairText));
                break;
            case CustomizationStage::facialSelection:
                panel->AssignSelectionImage(isMale ? maleFacialSprite : femaleFacialSprite,
                                            DescriptionOf(texts, kFacialText));
                // Men have a fourth beard; the scene decides whether women see a fourth option.
                if (isMale && panel->SelectionImages.size() >= 4 && panel->SelectionImages[3])
                    panel->SelectionImages[3]->Owner().SetActive(true);
                break;
            case CustomizationStage::characterSelection:
                break;
        }
    }
}

}  // namespace drillmoor
