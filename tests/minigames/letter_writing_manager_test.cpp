/*
 * Builds a HUD scene holding a letter manager and its word panels, then plays the letter by firing
 * button clicks and stepping time. Open does the wiring and leaves the manager in a member,
 * through which the tests reach each panel. A click leads from the pen's trip to the line, through
 * the letters appearing, to the pen's return; that return raises noOfWords and lets the next panel
 * or the end of the level follow. The expected times add up from the click, so steps cannot be
 * reordered without changing the checks.
 */
#include "minigames/letter_writing_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/level_manager.h"
#include "minigames/letter_words.h"
#include "minigames/name_printing.h"
#include "platform/settings.h"
#include "tests/support/hud_fixture.h"

namespace drillmoor {
namespace {

// Two seconds of pen for every word.
const AudioClip kScratch{"Scratch", 2};

// Word pairs and panels are set apart from each other, so a test can ask for more panels than it
// has pairs. The defaults match at two each.
struct LetterScene {
    std::vector<letters> words{{"Dear", "Hi"}, {"Mum", "Dad"}};
    int panels = 2;
    bool endList = false;
};

class LetterTest : public HudTest {
  protected:
    // The lambda's own letter is a local pointer, so the member is looked up by name once the
    // scene exists. Calling Open again in a test builds another scene and moves the member to its
    // manager.
    void Open(const LetterScene& setup = {}) {
        StartHudScene([setup](UIManager&) {
            auto* level = GameObject::Create("LevelManager")->Add<LevelManager>();
            auto* letter = GameObject::Create("letter")->Add<LetterWritingManager>();
            level->letterWritingManager = letter;
            letter->wordsList = setup.words;
            letter->writtingSFX = &kScratch;
            letter->audioSource = letter->Owner().Add<AudioSource>();
            letter->senderNameBox = GameObject::Create("senderNameBox")->Add<Text>();
            // An end event leaves its trace in the settings, where a test can read it after its
            // half second of delay.
            if (setup.endList) {
                letter->EndEvents.resize(1);
                letter->EndEvents[0].delayTime = 0.5f;
                letter->EndEvents[0].DelayEvents.Add([] { Settings::SetInt("LetterSent", 1); });
            }
            for (int i = 0; i < setup.panels; ++i) {
                const std::string n = std::to_string(i);
                auto* panel = GameObject::Create("panel" + n)->Add<LetterWords>();
                GameObject* buttons = GameObject::Create("buttons" + n, &panel->Owner());
                // Panel 0 can be used from the start; later ones begin at zero scale, so a scale
                // of 1 shows that their turn has come.
                buttons->GetTransform().SetLocalScale(Vector3::One() * (i == 0 ? 1.f : 0.f));
                panel->buttonPanelTransform = &buttons->GetTransform();
                panel->firstButton = GameObject::Create("first" + n, buttons)->Add<Button>();
                panel->secondButton = GameObject::Create("second" + n, buttons)->Add<Button>();
                panel->buttonOneText = panel->firstButton->Owner().Add<Text>();
                panel->buttonTwoText = panel->secondButton->Owner().Add<Text>();
                panel->selectedWordText = GameObject::Create("word" + n, &panel->Owner())->Add<Text>();
                panel->underLine = GameObject::Create("underLine" + n, &panel->Owner());
                GameObject* pen = GameObject::Create("pen" + n);
                // The pen rests at y 5 and the line runs from x 0 to x 4, so x tells how far it
                // has written and y whether it is back at rest.
                pen->GetTransform().SetPosition({0, 5, 0});
                panel->pen = &pen->GetTransform();
                panel->startPoint = &GameObject::Create("start" + n)->GetTransform();
                panel->endPoint = &GameObject::Create("end" + n)->GetTransform();
                panel->endPoint->SetPosition({4, 0, 0});
                letter->wordPanelsForSelection.push_back(panel);
            }
        });
        letter = runtime->FindObject("letter")->Get<LetterWritingManager>();
        StepFrames(1);
    }
    LetterWords& Panel(int i) { return *letter->wordPanelsForSelection[static_cast<size_t>(i)]; }
    // Reads the visible part and not the stored text, because the tests follow the word while it
    // grows.
    std::string Shown(int i) { return Panel(i).selectedWordText->VisibleText(); }

    LetterWritingManager* letter = nullptr;
};

TEST_F(LetterTest, ThePenWritesTheChosenWordOneLetterPerClipLengthOverItsLength) {
    Open();
    EXPECT_EQ(Panel(0).buttonOneText->text, "Dear");
    EXPECT_EQ(Panel(1).buttonTwoText->text, "Dad");
    Panel(0).firstButton->onClick.Fire();
    EXPECT_EQ(Shown(0), "");
    StepSeconds(0.5);  // the pen to the start of the line
    EXPECT_FALSE(Panel(0).underLine->IsActiveSelf());
    // Four letters in two seconds: one every half second.
    for (const char* shown : {"", "D", "De", "Dea", "Dear"}) {
        // The check comes before the step, so the five values are read 0.5, 1, 1.5, 2 and 2.5
        // seconds after the click, and the loop leaves the clock at 3.
        EXPECT_EQ(Shown(0), shown);
        StepSeconds(0.5);
    }
    EXPECT_NEAR(Panel(0).pen->Position().x, 4, 0.3f);
    EXPECT_EQ(letter->noOfWords, 0) << "the pen is on its way back";
    StepSeconds(1);
    EXPECT_EQ(letter->noOfWords, 1);
    EXPECT_NEAR(Panel(0).pen->Position().y, 5, 0.01f);
}

TEST_F(LetterTest, EachLaterPanelGrowsInOnlyAfterTheWordBeforeIsWrittenAndTheLastEndsTheLevel) {
    Open();
    Panel(0).secondButton->onClick.Fire();
    Panel(0).firstButton->onClick.Fire();  // one word per blank
    StepSeconds(2);
    EXPECT_FLOAT_EQ(Panel(1).buttonPanelTransform->LocalScale().x, 0);
    StepSeconds(2);
    EXPECT_EQ(Panel(0).selectedWordText->text, "Hi");
    EXPECT_EQ(letter->noOfWords, 1);
    StepSeconds(0.2);
    EXPECT_FLOAT_EQ(Panel(1).buttonPanelTransform->LocalScale().x, 1);
    Panel(1).firstButton->onClick.Fire();
    StepSeconds(4);
    EXPECT_EQ(letter->noOfWords, 2);
    StepSeconds(1);
    EXPECT_TRUE(ui().endPanel->IsActive());
}

TEST_F(LetterTest, AnEndListTakesOverFromTheLevelEnd) {
    // The word is counted within four seconds of the click, as in the tests above, and the end
    // event waits half a second more: 4.5 in all.
    Open({.words = {{"Love", "Bye"}}, .panels = 1, .endList = true});
    Panel(0).secondButton->onClick.Fire();
    StepSeconds(4.5);
    EXPECT_EQ(Settings::GetInt("LetterSent", 0), 1);
    // With no end list the panel is up a second after the last word, so two seconds without it
    // show that it is not coming.
    StepSeconds(2);
    EXPECT_FALSE(ui().endPanel->IsActive());
}

TEST_F(LetterTest, AnEmptyWordIsWrittenAtOnce) {
    Open({.words = {{"", "x"}}, .panels = 1});
    Panel(0).firstButton->onClick.Fire();
    // There are no letters to share the clip's length, so the word counts by 1.2 seconds, while
    // "Dear" is still uncounted at 3.
    StepSeconds(0.6);
    EXPECT_EQ(Shown(0), "");
    StepSeconds(0.6);
    EXPECT_EQ(letter->noOfWords, 1);
}

TEST_F(LetterTest, TooFewWordPairsLeaveTheLastPanelsEmptyWithAnError) {
    Open({.words = {{"Dear", "Hi"}}, .panels = 2});
    EXPECT_EQ(Panel(1).buttonOneText->text, "");
    bool logged = false;
    for (const std::string& line : LogLines())
        logged = logged || line.find("no words for panel 1") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(LetterTest, TheLetterIsSignedWithTheSavedNameOrNothing) {
    Open();
    EXPECT_EQ(letter->senderNameBox->text, "");
    // The name is read as the scene opens, so it has to be stored before the second Open.
    Settings::SetString(kSelectedName, "Smith");
    Open();
    EXPECT_EQ(letter->senderNameBox->text, "Smith");
}

}  // namespace
}  // namespace drillmoor
