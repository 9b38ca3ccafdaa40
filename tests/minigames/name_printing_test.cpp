/*
 * Types names into a field on a HUD scene and checks how they are converted, shown, confirmed,
 * saved and followed by the end of the level. Text set by Type reaches the component through the
 * field's change event, and a confirm goes through the HUD's handler or straight to the
 * component's. Settings and the game manager steer the outcome, so the tests put them in place
 * before the scene is started or as it is built.
 */
#include "minigames/name_printing.h"

#include <gtest/gtest.h>

#include <string>

#include "core/game_manager.h"
#include "platform/settings.h"
#include "platform/ui/ui_rect.h"
#include "tests/support/hud_fixture.h"

namespace drillmoor {
namespace {

// Case is changed by character and not by byte: "é" takes two bytes in UTF-8 and must still become
// "É". A leading digit uses up the first place, so "1abC" gives "1abc", and a letter after an
// apostrophe goes down like the others.
TEST(PrintedNameTest, FirstCharacterUpAndEveryOtherDownCharacterByCharacter) {
    struct Case {
        const char* typed;
        const char* printed;
    };
    const Case cases[] = {
        {"sMITH", "Smith"},   {"o'BRIEN", "O'brien"}, {"1abC", "1abc"},
        {"éLODIE", "Élodie"}, {"иВАН", "Иван"},       {"", ""},
        {"x", "X"},
    };
    for (const Case& c : cases) EXPECT_EQ(PrintedName(c.typed), c.printed) << c.typed;
}

const AudioClip kMaleEnd{"NameMale", 1};
const AudioClip kFemaleEnd{"NameFemale", 1};

class NamePrintingTest : public HudTest {
  protected:
    void Open(bool saveName, bool staged = false) {
        StartHudScene([saveName, staged](UIManager&) {
            if (staged) GameObject::Create("GameManager")->Add<GameManager>()->multipleLevels = true;
            GameObject* field = GameObject::Create("inputField");
            field->Add<UiRect>()->sizeDelta = {400, 100};
            auto* printing = GameObject::Create("NamePrinting")->Add<NamePrinting>();
            printing->inputField = field->Add<TextField>();
            printing->inputField->onValueChanged.Add(printing, &NamePrinting::SetStringInputField);
            printing->selectedText = GameObject::Create("selectedText")->Add<Text>();
            printing->extraSelectedText = GameObject::Create("extraSelectedText")->Add<Text>();
            printing->saveName = saveName;
            printing->endAudioSource = GameObject::Create("endAudioSource")->Add<AudioSource>();
            printing->maleAudioClip = &kMaleEnd;
            printing->femaleAudioClip = &kFemaleEnd;
        });
        printing = runtime->FindObject("NamePrinting")->Get<NamePrinting>();
        StepFrames(1);
    }
    // Sets the whole text in one change, then waits long enough for the confirm button to reach
    // its place before ConfirmX is read.
    void Type(const std::string& text) {
        printing->inputField->SetText(text);
        StepSeconds(0.6);
    }
    float ConfirmX() { return ui().confirmButton->anchoredPosition.x; }

    NamePrinting* printing = nullptr;
};

TEST_F(NamePrintingTest, TheNameShowsConvertedAsTypedAndTheConfirmButtonFollowsWhetherThereIsOne) {
    Open(true);
    EXPECT_TRUE(printing->inputField->IsFocused());
    Type("sMITH");
    EXPECT_EQ(printing->selectedText->text, "Smith");
    EXPECT_EQ(printing->extraSelectedText->text, "Smith");
    EXPECT_FLOAT_EQ(ConfirmX(), 10);
    Type("");
    EXPECT_FLOAT_EQ(ConfirmX(), 400);
    // Called on the component itself, so the refusal of an empty name is tested in the handler and
    // does not rest on the button being out of reach.
    printing->OnClickConfirmButton();
    StepSeconds(3);
    EXPECT_FALSE(Settings::HasKey(kSelectedName)) << "an empty name is never confirmed";
    EXPECT_TRUE(printing->inputField->Owner().IsActive());
}

TEST_F(NamePrintingTest, ConfirmingStampsTheNameSavesItAndEndsASingleStageLevelTwoSecondsLater) {
    Settings::SetInt("IsMale", 1);
    Open(true);
    Type("éLODIE");
    ui().OnClickConfirmButton();
    StepSeconds(0.3);
    EXPECT_FALSE(printing->inputField->Owner().IsActive());
    EXPECT_EQ(Settings::GetString(kSelectedName), "Élodie");
    // Counted from the click, the object is still on at 2.1 seconds and off at 2.3, the end clip
    // is set by 2.9 and the panel is up by 4.4.
    StepSeconds(1.8);
    EXPECT_TRUE(printing->Owner().IsActive());
    StepSeconds(0.2);
    EXPECT_FALSE(printing->Owner().IsActiveSelf());
    EXPECT_TRUE(ui().playConfittyDelay);
    StepSeconds(0.6);
    EXPECT_EQ(printing->endAudioSource->clip, &kMaleEnd);
    StepSeconds(1.5);
    EXPECT_TRUE(ui().endPanel->IsActive());
}

TEST_F(NamePrintingTest, WithoutSavingTheStoredNameStays) {
    Settings::SetString(kSelectedName, "Jones");
    Open(false);
    // The shown name is still converted; only the stored one is left alone.
    Type("brook");
    ui().OnClickConfirmButton();
    StepSeconds(0.3);
    EXPECT_EQ(printing->selectedText->text, "Brook");
    EXPECT_EQ(Settings::GetString(kSelectedName), "Jones");
}

TEST_F(NamePrintingTest, AStagedLevelLeavesTheEndToItsStages) {
    Open(true, true);
    Type("cole");
    ui().OnClickConfirmButton();
    // Three seconds is well past the 2.3 by which a single-stage level has switched the object
    // off.
    StepSeconds(3);
    EXPECT_EQ(Settings::GetString(kSelectedName), "Cole");
    EXPECT_TRUE(printing->Owner().IsActive());
    EXPECT_FALSE(ui().playConfittyDelay);
}

}  // namespace
}  // namespace drillmoor
