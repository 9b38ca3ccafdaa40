/*
 * Plays the recruit choice from the first frame to the saved character, on the line of recruits
 * that the base fixture supplies. A test opens the scene with OpenChoice, taps a recruit, lets
 * scene time pass for the walk, and calls OnSelectionConfirm directly instead of pressing the
 * button. The outcome is read from the soldiers, the cameras, the HUD and the saved Settings. The
 * number of stage rows decides which confirm is the last, so one-row lists reach the save at once.
 */
#include "progression/player_selection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/settings.h"
#include "platform/settings_store.h"
#include "tests/progression/recruit_line_fixture.h"
#include "tests/support/expect_near.h"

namespace drillmoor {
namespace {

using engine::testing::ExpectNear;

// Four rows need four confirms: the first three move to cameras 1, 2 and 3, and the fourth saves.
const std::vector<CharacterCustomization> kFourStages{
    {"Pick", false, CustomizationStage::characterSelection, 0},
    {"Skin", true, CustomizationStage::skinSelection, 1},
    {"Hair", true, CustomizationStage::hairSelection, 2},
    {"Facial", true, CustomizationStage::facialSelection, 3},
};

class PlayerSelectionTest : public RecruitLineTest {
  protected:
    // The closure holds its own copy of `stages`. Soldiers are pushed in the order of `line`, so a
    // recruit's index means the same in the tests and in the component.
    void OpenChoice(std::vector<CharacterCustomization> stages = kFourStages) {
        Open([this, stages] {
            choice = GameObject::Create("PlayerSelection")->Add<PlayerSelection>();
            Fill(*choice);
            for (Soldier* soldier : line) choice->avialableSoldierForSelection.push_back(soldier);
            choice->handTutorial = GameObject::Create("handTutorial");
            choice->characterCustomizations = stages;
        });
    }
    // Picks a recruit and waits for it to stand out front.
    void PickAndArrive(int recruit) {
        // 1.2 s covers the whole walk out. A confirm made sooner could come before the recruit
        // stands on its spot.
        TapOn(*line[recruit]);
        StepSeconds(1.2);
    }
    void Confirm() {
        choice->OnSelectionConfirm();
        StepSeconds(1.2);  // the next panel slides in
    }
    // Returns the lowest index among the active cameras, or -1 when none is on. A second active
    // camera further down the list would go unnoticed.
    int ActiveCamera() const {
        for (size_t i = 0; i < cameras->cameras.size(); ++i)
            if (cameras->cameras[i]->IsActiveSelf()) return static_cast<int>(i);
        return -1;
    }
    PlayerSelection* choice = nullptr;
};

TEST_F(PlayerSelectionTest, TheFirstFrameAsksForARecruit) {
    OpenChoice();
    EXPECT_EQ(hud->tutorialText->text, "SELECT CHARACTER");
    EXPECT_TRUE(hud->tutorialText->Owner().IsActive());
    EXPECT_TRUE(hud->tutorialHand->IsActive());
}

TEST_F(PlayerSelectionTest, ASecondQuickTapWaitsForTheFirstRecruitToSalute) {
    OpenChoice();
    // Taken before the tap, because the walk changes the position this is later compared with.
    const Vector3 firstStart = PositionOf(0);
    TapOn(*line[0]);
    EXPECT_FALSE(hint->IsActiveSelf()) << "the hints go at the first hit";
    EXPECT_FALSE(choice->handTutorial->IsActiveSelf());
    EXPECT_EQ(StateOf(0), "Walking");
    StepSeconds(0.3);
    // At 0.3 s the first recruit is still on its way, so this tap must be dropped, not queued:
    // recruit 1 is still idle when the first one salutes.
    TapOn(*line[1]);
    EXPECT_EQ(StateOf(1), "Idle") << "ignored while the first one walks out";
    StepSeconds(1);
    ExpectNear(PositionOf(0), spot->GetTransform().Position());
    EXPECT_EQ(StateOf(0), "Salute");
    EXPECT_TRUE(selectionButton->IsActiveSelf());
    EXPECT_EQ(choice->activeSoldier.Get(), line[0]);
    EXPECT_FALSE(line[0]->soldierCollider->IsEnabled()) << "out front it cannot be hit again";

    // Now the second pick counts: the first walks back to exactly where it stood, and idles there.
    TapOn(*line[1]);
    // The button goes at the tap itself, so nobody can be confirmed while the two recruits change
    // places.
    EXPECT_FALSE(selectionButton->IsActiveSelf());
    EXPECT_EQ(StateOf(0), "Reverse");
    EXPECT_TRUE(line[0]->soldierCollider->IsEnabled());
    StepSeconds(1.2);
    // Compared exactly, unlike the arrival out front: a small error left over from each return
    // would let the line drift after repeated picks.
    EXPECT_EQ(PositionOf(0), firstStart);
    EXPECT_EQ(StateOf(0), "Idle");
    EXPECT_EQ(StateOf(1), "Salute");
    EXPECT_EQ(choice->activeSoldier.Get(), line[1]);
    EXPECT_EQ(choice->oldSoldier.Get(), line[0]);
}

TEST_F(PlayerSelectionTest, TapsOnNothingOrOnSomethingElseOfThePickLayerPickNoOne) {
    OpenChoice();
    Tap({5, 5});
    TapAt(kCrate);
    // Waiting out a full walk makes a wrongly accepted tap visible as an active soldier or a state
    // other than Idle.
    StepSeconds(1.2);
    EXPECT_FALSE(choice->activeSoldier);
    EXPECT_FALSE(choice->isSlected);
    EXPECT_TRUE(hint->IsActiveSelf()) << "a miss leaves the hints";
    EXPECT_TRUE(choice->handTutorial->IsActiveSelf());
    for (int i = 0; i < 4; ++i) EXPECT_EQ(StateOf(i), "Idle") << i;
}

TEST_F(PlayerSelectionTest, ConfirmsWalkThroughTheStagesAndTheLastSaves) {
    OpenChoice();
    PickAndArrive(3);  // a woman
    Confirm();
    // The others leave; the panel shows her pictures and the skin options.
    StepSeconds(2);
    // By now 3.2 s have passed since the confirm: 1.2 s inside Confirm and 2 s here.
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(line[i]->Owner().IsActiveSelf()) << i;
    EXPECT_TRUE(line[3]->Owner().IsActiveSelf());
    EXPECT_EQ(ActiveCamera(), 1);
    ExpectNear(panel->skinSelectionPanel->LocalPosition(), Vector3::Zero());

    // Option 3 is sent through the HUD, which all stages share. If the hair stage were listening
    // too, hairCustomization would become 3 instead of staying at 1.
    hud->OnClickSelectionButton(3);
    EXPECT_EQ(line[3]->playerBodyMesh->materials[0]->name, "FemaleSkin3");
    EXPECT_EQ(line[3]->hairCustomization, 1) << "only the stage's own handler listens";
    // Brings the confirm button to full size first, so that the zero scale found after the next
    // confirm shows that the stage change put it away.
    panel->TurnOnSelectionButton();
    StepSeconds(0.2);
    ExpectNear(panel->selectionButton->GetTransform().LocalScale(), Vector3::One());

    Confirm();
    EXPECT_EQ(ActiveCamera(), 2);
    ExpectNear(panel->selectionButton->GetTransform().LocalScale(), Vector3::Zero());
    ExpectNear(panel->skinSelectionPanel->LocalScale(), Vector3::Zero());
    ExpectNear(panel->hairSelectionPanel->LocalPosition(), Vector3::Zero());
    hud->OnClickSelectionButton(2);
    EXPECT_TRUE(line[3]->femaleHair[2]->IsActiveSelf());
    // The hair choice of 2 must leave the skin choice of 3 from the stage before untouched.
    EXPECT_EQ(line[3]->skinCustomization, 3);

    Confirm();
    EXPECT_EQ(ActiveCamera(), 3);
    hud->OnClickSelectionButton(1);
    EXPECT_TRUE(line[3]->femaleEyelash[1]->IsActiveSelf());
    EXPECT_FALSE(Settings::HasKey("characterId")) << "nothing is saved before the last confirm";

    // Called without the 1.2 s wait of Confirm, so the checks see the state at the save itself and
    // the end panel's delay is timed from here: still hidden at 1.9 s, shown at 2.1 s.
    choice->OnSelectionConfirm();
    EXPECT_EQ(ActiveCamera(), 4) << "the last camera of the list";
    // Recruit 3 of the line saves id 0, so the id is not the recruit's index in `line`.
    EXPECT_EQ(Settings::GetInt("characterId", -1), 0);
    EXPECT_EQ(Settings::GetInt("IsMale", -1), 0);
    EXPECT_EQ(Settings::GetInt("HairStyle", -1), 2);
    EXPECT_EQ(Settings::GetInt("ShoeStyle", -1), 3);
    EXPECT_EQ(Settings::GetInt("SkinCustomization", -1), 3);
    EXPECT_EQ(Settings::GetInt("FacialCustomization", -1), 1);
    EXPECT_EQ(StateOf(3), "Salute2");
    EXPECT_TRUE(femaleVoice->IsPlaying());
    EXPECT_FALSE(voice->IsPlaying());
    EXPECT_FALSE(choice->IsEnabled());
    EXPECT_TRUE(hud->playConfitty);
    StepSeconds(1.9);
    EXPECT_FALSE(hud->endPanel->IsActive());
    StepSeconds(0.2);
    EXPECT_TRUE(hud->endPanel->IsActive());

    // Saved once: the tap handler is gone and a second save writes nothing.
    Settings::DeleteKey("characterId");
    // With the key just deleted, a second save would show itself by writing it again.
    choice->OnSelectionConfirm();
    choice->SaveCharacter();
    EXPECT_FALSE(Settings::HasKey("characterId"));
}

// The option pictures and texts are those of the recruit being dressed, whatever was saved before.
TEST_F(PlayerSelectionTest, ThePanelShowsTheOptionsOfThePickedRecruitsGender) {
    struct Case {
        int recruit;
        int savedIsMale;  // -1: absent
        const char* skinPicture;
        const char* facialText;
        bool fourthFacialOption;
    };
    // The second and third rows save the gender opposite to the recruit's, so a panel that went by
    // the saved value would show the wrong pictures.
    const Case cases[] = {
        {0, -1, "MaleSkin0", "HIS BEARD", true},
        {0, 0, "MaleSkin0", "HIS BEARD", true},
        {1, 1, "FemaleSkin0", "HER LASHES", false},
        {1, -1, "FemaleSkin0", "HER LASHES", false},
    };
    for (const Case& c : cases) {
        // The old runtime is destroyed before the new one is built; a plain assignment would
        // construct the second while the first still exists. The raw pointers in `line` point into
        // the destroyed scene and must go as well.
        runtime.reset();
        runtime = std::make_unique<engine::Runtime>();
        line.clear();
        if (c.savedIsMale >= 0) Settings::SetInt("IsMale", c.savedIsMale);
        OpenChoice();
        PickAndArrive(c.recruit);
        Confirm();
        const SelectionPanelCustomization& skin = *panel->selectionPanelCustomizations[0];
        const SelectionPanelCustomization& facial = *panel->selectionPanelCustomizations[2];
        EXPECT_EQ(skin.SelectionImages[0]->sprite, c.skinPicture) << c.recruit << " " << c.savedIsMale;
        EXPECT_EQ(facial.selectionText->text, c.facialText);
        // The fourth facial option is shown for a man and hidden for a woman.
        EXPECT_EQ(facial.SelectionImages[3]->Owner().IsActiveSelf(), c.fourthFacialOption);
    }
}

TEST_F(PlayerSelectionTest, AManSalutesInTheMaleVoice) {
    OpenChoice({{"Pick", false, CustomizationStage::characterSelection, 0}});
    PickAndArrive(2);
    choice->OnSelectionConfirm();
    EXPECT_EQ(Settings::GetInt("IsMale", -1), 1);
    EXPECT_TRUE(voice->IsPlaying());
    EXPECT_FALSE(femaleVoice->IsPlaying());
}

TEST_F(PlayerSelectionTest, AOneRowListSavesAtTheFirstConfirmOnTheLastCameraWithTheLineInPlace) {
    OpenChoice({{"Pick", false, CustomizationStage::characterSelection, 0}});
    PickAndArrive(1);
    choice->OnSelectionConfirm();
    // Camera 4 comes up although the list has one row, so the final camera does not depend on the
    // number of stages.
    EXPECT_EQ(ActiveCamera(), 4);
    // Nothing was tried on: the scene's start values are saved.
    EXPECT_EQ(Settings::GetInt("characterId", -1), 1);
    EXPECT_EQ(Settings::GetInt("HairStyle", -1), 1);
    EXPECT_EQ(Settings::GetInt("SkinCustomization", -1), 2);
    EXPECT_EQ(Settings::GetInt("FacialCustomization", -1), 0);
    StepSeconds(2.5);
    // With the full list the others have left after the first confirm. Here that confirm is also
    // the last, and they stay.
    for (Soldier* soldier : line) EXPECT_TRUE(soldier->Owner().IsActiveSelf()) << soldier->Owner().name;
    EXPECT_EQ(StateOf(0), "Idle");
}

TEST_F(PlayerSelectionTest, ConfirmsBeforeAnyoneStandsOutFrontDoNothing) {
    OpenChoice();
    choice->OnSelectionConfirm();
    choice->SaveCharacter();
    // Longer than the 2.1 s within which a real save brings up the end panel, so an ending started
    // by mistake would be seen.
    StepSeconds(2.5);
    EXPECT_EQ(choice->activeCustumizationIndex, 0);
    EXPECT_FALSE(Settings::HasKey("characterId"));
    EXPECT_FALSE(hud->endPanel->IsActive());
    for (Soldier* soldier : line) EXPECT_TRUE(soldier->Owner().IsActiveSelf());
    // The choice still works afterwards.
    PickAndArrive(0);
    EXPECT_EQ(choice->activeSoldier.Get(), line[0]);
}

TEST_F(PlayerSelectionTest, WithAnEndListTheSavePlaysItInsteadOfTheEndPanel) {
    OpenChoice({{"Pick", false, CustomizationStage::characterSelection, 0}});
    std::vector<std::string> heard;
    choice->haveDelayEvent = true;
    choice->EndEvents.resize(2);
    choice->EndEvents[0].delayTime = 0.5f;
    choice->EndEvents[0].DelayEvents.Add([&heard] { heard.push_back("march"); });
    choice->EndEvents[1].delayTime = 1;
    choice->EndEvents[1].DelayEvents.Add([&heard] { heard.push_back("anthem"); });
    PickAndArrive(0);
    choice->OnSelectionConfirm();
    StepSeconds(0.4);
    EXPECT_TRUE(heard.empty());
    StepSeconds(0.2);
    EXPECT_EQ(heard, std::vector<std::string>{"march"});
    // 3.1 s after the save both events are due, whether the second delay of 1 s counts from the
    // save or from the first event.
    StepSeconds(2.5);
    EXPECT_EQ(heard, (std::vector<std::string>{"march", "anthem"}));
    EXPECT_FALSE(hud->playConfitty);
    EXPECT_FALSE(hud->endPanel->IsActive());
    runtime.reset();  // the scene's list writes into `heard`
}

}  // namespace
}  // namespace drillmoor
