/*
 * Builds the level HUD's character choice: three option panels for skin, hair and facial features,
 * and the button that confirms a stage. The option panels hang under a strip of their own, while
 * the panel component and the confirm button sit under a root that starts hidden. Each option's
 * click is bound twice, to the HUD's manager with the option's number and to the panel component.
 * That component holds the panels in stage order, with the picture names and headings for both
 * sexes.
 */
#include "scenes/customization_panel_hud.h"

#include <string>
#include <vector>

#include "progression/character_customization_panel.h"

namespace drillmoor {

using namespace engine;

namespace {

constexpr int kOptions = 4;
// The option panels rest in the bottom strip of the screen and wait well below it.
constexpr ScreenBox kPanelRest{540, 300, 1080, 320};
constexpr float kPanelWaitY = -600;

std::vector<std::string> Pictures(const std::string& stem, int count) {
    std::vector<std::string> pictures;
    for (int i = 0; i < count; ++i) pictures.push_back(stem + std::to_string(i));
    return pictures;
}

SelectionPanelCustomization& OptionPanel(HudBuilder& h, CharacterCustomizationPanel& owner, GameObject& strip,
                                         const std::string& stage, CustomizationStage order) {
    UiBuilder& ui = h.Ui();
    UIManager& hud = h.Hud();
    GameObject& panel = ui.Picture(stage + "SelectionPanel", {kPanelRest.x, kPanelWaitY, 1080, 320}, &strip);
    auto* options = panel.Add<SelectionPanelCustomization>();
    options->customizationStage = order;
    options->selectionText =
        ui.Label(stage + "SelectionText", {540, kPanelWaitY + 120, 900, 60}, {}, &panel).Get<Text>();
    for (int option = 0; option < kOptions; ++option) {
        // The centres fall at 150, 410, 670 and 930; buttons 220 wide then leave gaps and side
        // margins of 40 on the 1080-wide panel. A fifth, at 1190, would lie wholly off it, so
        // raising kOptions needs new spacing.
        const float x = 150 + 260 * static_cast<float>(option);
        GameObject& choice =
            ui.Press(stage + "Option" + std::to_string(option), {x, kPanelWaitY - 30, 220, 220}, &panel);
        options->SelectionImages.push_back(choice.Get<Image>());
        OnClick(choice, &hud, [&hud, option] { hud.OnClickSelectionButton(option); });
        OnClick(choice, &owner, &CharacterCustomizationPanel::TurnOnSelectionButton);
    }
    // The order of the calls sets the order of this list: skin, hair, facial, the same as in the
    // description lists.
    owner.selectionPanelCustomizations.push_back(options);
    return *options;
}

}  // namespace

Behaviour& BuildCustomizationPanel(HudBuilder& h) {
    UiBuilder& ui = h.Ui();
    // The strip is not a child of the hidden root, so hiding the root leaves the option panels
    // active; what keeps them out of sight is their waiting height.
    GameObject& strip = ui.Node("customizationPanels", kPanelRest);
    GameObject& root = Hidden(ui.Node("characterCustomizationPanel", kFullScreen));
    auto* panel = root.Add<CharacterCustomizationPanel>();

    panel->skinSelectionPanel =
        &OptionPanel(h, *panel, strip, "skin", CustomizationStage::skinSelection).GetTransform();
    panel->hairSelectionPanel =
        &OptionPanel(h, *panel, strip, "hair", CustomizationStage::hairSelection).GetTransform();
    SelectionPanelCustomization& facial =
        OptionPanel(h, *panel, strip, "facial", CustomizationStage::facialSelection);
    panel->facialSelectionPanel = &facial.GetTransform();
    // Women have three eyelash options; a man's fourth beard shows the last button.
    Hidden(facial.SelectionImages[kOptions - 1]->Owner());

    GameObject& confirm = ui.Press("selectionButton", {540, 560, 420, 140}, &root);
    ui.Label("selectionButtonLabel", {540, 560, 360, 100}, "DONE", &confirm);
    confirm.GetTransform().SetLocalScale(Vector3::Zero());
    panel->selectionButton = confirm.Get<Button>();

    panel->maleSkinSelectionSprite = Pictures("MaleSkinTone", kOptions);
    panel->femaleSkinSelectionSprite = Pictures("FemaleSkinTone", kOptions);
    panel->maleHairSprite = Pictures("MaleHaircut", kOptions);
    panel->femaleHairSprite = Pictures("FemaleHairstyle", kOptions);
    panel->maleFacialSprite = Pictures("Beard", kOptions);
    // Three names against four buttons: there is no Eyelashes3, so the fourth facial button must
    // stay hidden for a woman.
    panel->femaleFacialSprite = Pictures("Eyelashes", kOptions - 1);
    panel->maleSelectionDescription = {"PICK HIS SKIN TONE", "PICK HIS HAIRCUT", "PICK HIS BEARD"};
    panel->femaleSelectionDescription = {"PICK HER SKIN TONE", "PICK HER HAIRSTYLE", "PICK HER EYELASHES"};
    return *panel;
}

}  // namespace drillmoor
