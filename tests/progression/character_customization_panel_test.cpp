/*
 * Checks how the customization panel fills its option panels with a man's or a woman's pictures
 * and texts, and how it slides a panel in and scales the confirm button. SetUp builds the same
 * scene for every test, with placeholder sprites and texts that mark whatever a call left alone.
 * Two tests call AssignSelectionSprite and compare the whole panel with what the scene held. The
 * last one steps the clock between calls and reads positions and scales, so the order of its calls
 * matters.
 */
#include "progression/character_customization_panel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "tests/support/expect_near.h"
#include "tests/support/runtime_fixture.h"

namespace drillmoor {
namespace {

using engine::testing::ExpectNear;

// Option panels of two, three and four buttons, against picture lists of other lengths.
class CharacterCustomizationPanelTest : public engine::testing::RuntimeTest {
  protected:
    void SetUp() override {
        StartScene([this] {
            GameObject* root = GameObject::Create("characterCustomizationPanel");
            // Starts inactive, so the later check that TurnOnSelectionButton leaves the panel
            // active would fail if the call did nothing.
            root->SetActive(false);
            panel = root->Add<CharacterCustomizationPanel>();
            // Options appends to the panel's list, so panel must be set before these calls, and
            // their order fixes the indices: facial is entry 2, the one a later test replaces.
            skin = Options("skin", CustomizationStage::skinSelection, 2);
            hair = Options("hair", CustomizationStage::hairSelection, 3);
            facial = Options("facial", CustomizationStage::facialSelection, 4);
            // Off in the scene, so a man's four pictures have to switch it on while a woman's
            // three have to leave it alone.
            facial->SelectionImages[3]->Owner().SetActive(false);
            pick = Options("pick", CustomizationStage::characterSelection, 1);
            pick->SelectionImages[0]->sprite = "LineUp";
            panel->skinSelectionPanel = &skin->GetTransform();
            panel->hairSelectionPanel = &hair->GetTransform();
            panel->facialSelectionPanel = &facial->GetTransform();
            GameObject* confirm = GameObject::Create("selectionButton", root);
            confirm->GetTransform().SetLocalScale(Vector3::Zero());
            panel->selectionButton = confirm->Add<Button>();
            // Both kinds of mismatch occur for a man: 3 skins for 2 buttons and 2 hairs for 3
            // buttons. The shorter length decides, so two buttons are filled in each case.
            panel->maleSkinSelectionSprite = {"MS0", "MS1", "MS2"};
            panel->maleHairSprite = {"MH0", "MH1"};
            panel->maleFacialSprite = {"MF0", "MF1", "MF2", "MF3"};
            panel->femaleSkinSelectionSprite = {"FS0", "FS1"};
            panel->femaleHairSprite = {"FH0", "FH1", "FH2"};
            panel->femaleFacialSprite = {"FF0", "FF1", "FF2"};
            // Read by position: 0 for skin, 1 for hair, 2 for facial.
            panel->maleSelectionDescription = {"HIS SKIN", "HIS HAIR", "HIS BEARD"};
            panel->femaleSelectionDescription = {"HER SKIN"};  // the scene lacks the others
        });
    }
    // Builds one option panel and registers it with the customization panel. The place 900 below
    // the origin is where a slide starts from, and a panel that was never shown must still be
    // there.
    SelectionPanelCustomization* Options(const std::string& name, CustomizationStage stage, int buttons) {
        GameObject* object = GameObject::Create(name);
        object->GetTransform().SetLocalPosition({0, -900, 0});
        auto* options = object->Add<SelectionPanelCustomization>();
        options->customizationStage = stage;
        options->selectionText = GameObject::Create(name + "Text", object)->Add<Text>();
        options->selectionText->text = "scene text";
        for (int i = 0; i < buttons; ++i) {
            Image* image = GameObject::Create(name + std::to_string(i), object)->Add<Image>();
            image->sprite = "blank";
            options->SelectionImages.push_back(image);
        }
        panel->selectionPanelCustomizations.push_back(options);
        return options;
    }
    // Copies the sprite names in button order, so one comparison covers the filled buttons and the
    // untouched ones together.
    static std::vector<std::string> Sprites(const SelectionPanelCustomization& options) {
        std::vector<std::string> sprites;
        for (const Ref<Image>& image : options.SelectionImages) sprites.push_back(image->sprite);
        return sprites;
    }

    CharacterCustomizationPanel* panel = nullptr;
    SelectionPanelCustomization* skin = nullptr;
    SelectionPanelCustomization* hair = nullptr;
    SelectionPanelCustomization* facial = nullptr;
    SelectionPanelCustomization* pick = nullptr;
};

TEST_F(CharacterCustomizationPanelTest, PicturesFillOnlyTheOptionsBothListsHave) {
    panel->AssignSelectionSprite(true);
    EXPECT_EQ(Sprites(*skin), (std::vector<std::string>{"MS0", "MS1"}));
    EXPECT_EQ(Sprites(*hair), (std::vector<std::string>{"MH0", "MH1", "blank"}));
    EXPECT_EQ(Sprites(*facial), (std::vector<std::string>{"MF0", "MF1", "MF2", "MF3"}));
    EXPECT_TRUE(facial->SelectionImages[3]->Owner().IsActiveSelf()) << "a man's fourth beard";
    EXPECT_EQ(skin->selectionText->text, "HIS SKIN");
    EXPECT_EQ(hair->selectionText->text, "HIS HAIR");
    EXPECT_EQ(facial->selectionText->text, "HIS BEARD");
    EXPECT_EQ(Sprites(*pick), std::vector<std::string>{"LineUp"}) << "the pick's panel keeps its own";
    EXPECT_EQ(pick->selectionText->text, "scene text");
}

TEST_F(CharacterCustomizationPanelTest, AWomansPanelsKeepTheFourthOptionAsTheSceneHasIt) {
    panel->AssignSelectionSprite(false);
    EXPECT_EQ(Sprites(*facial), (std::vector<std::string>{"FF0", "FF1", "FF2", "blank"}));
    EXPECT_FALSE(facial->SelectionImages[3]->Owner().IsActiveSelf());
    EXPECT_EQ(skin->selectionText->text, "HER SKIN");
    // The woman's list holds one text, so index 1 is past its end. The panel's text is then
    // emptied; it does not keep "scene text".
    EXPECT_EQ(hair->selectionText->text, "") << "no text in the scene for it";

    // A panel with fewer than four buttons is never asked for a fourth.
    panel->selectionPanelCustomizations[2] = hair;
    hair->customizationStage = CustomizationStage::facialSelection;
    panel->AssignSelectionSprite(true);
    EXPECT_EQ(Sprites(*hair), (std::vector<std::string>{"MF0", "MF1", "MF2"}));
}

TEST_F(CharacterCustomizationPanelTest, PanelsSlideInOneAtATimeAndTheButtonGrowsAndShrinks) {
    panel->ShowSelectionPanel(CustomizationStage::characterSelection);
    EXPECT_FALSE(panel->activeSelectionPanel) << "the pick has no panel of its own";
    panel->ShowSelectionPanel(CustomizationStage::hairSelection);
    // Going from -900 to 0 and being at -450 after 0.5 s means 900 units a second, so the
    // tolerance of 20 allows for about 0.02 s of frame timing. The further 0.6 s brings the total
    // to 1.1 s, past the end of the slide.
    StepSeconds(0.5);
    ExpectNear(hair->GetTransform().LocalPosition(), {0, -450, 0}, 20, "halfway, linear");
    StepSeconds(0.6);
    ExpectNear(hair->GetTransform().LocalPosition(), Vector3::Zero());
    ExpectNear(skin->GetTransform().LocalPosition(), {0, -900, 0});

    panel->TurnOnSelectionButton();
    EXPECT_TRUE(panel->Owner().IsActiveSelf());
    StepSeconds(0.2);
    ExpectNear(panel->selectionButton->GetTransform().LocalScale(), Vector3::One());

    panel->TurnOffSelectionButton();
    // After these two calls the hair panel shrinks to nothing, yet activeSelectionPanel still
    // points to it. Code that reads the reference cannot take it to mean that a panel is visible.
    panel->ShowSelectionPanel(CustomizationStage::characterSelection);
    EXPECT_EQ(panel->activeSelectionPanel.Get(), &hair->GetTransform()) << "the pick keeps the last panel";
    StepSeconds(0.2);
    ExpectNear(panel->selectionButton->GetTransform().LocalScale(), Vector3::Zero());
    ExpectNear(hair->GetTransform().LocalScale(), Vector3::Zero());
}

}  // namespace
}  // namespace drillmoor
