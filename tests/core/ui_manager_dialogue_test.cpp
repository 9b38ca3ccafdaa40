/*
 * Checks the dialogue side of the HUD: subtitles, the two reply buttons, pop-ups, the medal award
 * and the promotion road map. BuildLevel makes a scene with a game manager, three cameras, an
 * inactive one-block conversation and the test HUD, and DialogueHudTest starts it before each
 * test. The tests call UIManager or click its buttons, then step simulated time to just before and
 * just after each expected change. Panels are judged mostly by their scale, since many open and
 * close by growing and shrinking while they stay active.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/camera_manager.h"
#include "core/dialouge_manager.h"
#include "core/game_manager.h"
#include "core/level_info.h"
#include "core/ui_manager.h"
#include "platform/runtime.h"
#include "tests/support/hud_fixture.h"
#include "tests/support/seam_stand_ins.h"

namespace drillmoor {
namespace {

// One second is long enough that a sound found silent soon after it began was stopped, and did not
// simply run out. The audio sources hold a pointer to this clip, so it has to outlive each scene.
const AudioClip kPopSound{"pop", 1.f};

const LevelPrefabScript& LevelTable() {
    // Static because the HUD keeps a pointer to the table, which must stay valid after this
    // function returns.
    static const LevelPrefabScript table{{{"Boot", 0, ""}, {"Level 1", 10, ""}}};
    return table;
}

GameObject* Widget(const std::string& name, bool shown = true) {
    GameObject* go = GameObject::Create(name);
    // The size is fixed at 200 by 100 for each widget; no check here depends on it.
    go->Add<UiRect>()->sizeDelta = {200, 100};
    go->SetActive(shown);
    return go;
}

float Scale(const GameObject* object) {
    // Reads x alone, which is enough as long as panels are scaled evenly on all axes.
    return object->GetTransform().LocalScale().x;
}

// A level with the HUD's dialogue widgets, a camera list of three and an idle conversation to read back.
void BuildLevel() {
    auto* game = GameObject::Create("GameManager")->Add<GameManager>();
    auto* cameras = GameObject::Create("cameraManager")->Add<CameraManager>();
    // The order matters, since the HUD picks cameras by index: below, medalCamera is 1 and
    // narrativeCamera is 2.
    for (const char* name : {"camera 0", "medal camera", "dialogue camera"})
        cameras->cameras.push_back(GameObject::Create(name));
    game->cameraManager = cameras;
    auto* conversation = GameObject::Create("activeDialogueScript")->Add<DialougeManager>();
    // Kept inactive so that the conversation does not play by itself; the tests only need the
    // block it holds.
    conversation->Owner().SetActive(false);
    // One empty block gives CurrentBlock() something to return.
    conversation->dialougesCollection.resize(1);
    game->activeDialogueScript = conversation;

    // The HUD of a level under way (its hub put away), the subtitle up, pop-up sounds of a second, the
    // choices closing as the conversation would close them, the medal chest and the road map the scene
    // holds.
    UIManager* ui = &BuildTestHud();
    ui->levelPrefabScript = &LevelTable();
    ui->mainButtonPanel->SetActive(false);
    ui->subtitleUi->SetActive(true);
    ui->subtitleUi->GetTransform().SetLocalScale(Vector3::One());
    // The pop-ups wait up but shrunk, so their sound can play as they open.
    for (const Ref<GameObject>& panel : {ui->PopUpPanel, ui->PopUpMedalsPanel}) {
        panel->SetActive(true);
        panel->Get<AudioSource>()->clip = &kPopSound;
    }
    // These listeners make a click close the choices. UIManager::instance is looked up at the
    // press, not when the listener is added.
    for (const Ref<Button>& choice : {ui->narrativeButton1, ui->narrativeButton2})
        choice->onClick.Add([] { UIManager::instance->TurnOffChatButtons(0.25f); });
    // The chest starts hidden so that the award test can see it being shown.
    ui->badgeUnlock = Widget("badgeUnlock", false)->Add<StandInMedalAward>();
    ui->medalCamera = 1;
    ui->narrativeCamera = 2;
    auto* roadMap = ui->rankPanel->Add<StandInRoadMap>();
    // Growth time of the road map; its sound is expected only once these 0.5 s have passed.
    roadMap->panelPopUpSpeed = 0.5f;
    ui->rankRoadMap = roadMap;
}

class DialogueHudTest : public HudTest {
  protected:
    void SetUp() override {
        BuildList builds = HudBuilds();
        builds.AddScene("Level", BuildLevel);
        StartBuilds(std::move(builds));
        // One frame lets the scene start before a test acts on it.
        StepFrames(1);
    }
    // Returns a reference, so tests edit the live block. It needs a conversation and must not be
    // called once activeDialogueScript is null.
    Dialouges& block() { return GameManager::instance->activeDialogueScript->CurrentBlock(); }
    bool PopSoundPlaying() { return ui().PopUpPanel->Get<AudioSource>()->IsPlaying(); }
    bool CameraOn(int index) { return GameManager::instance->cameraManager->cameras[index]->IsActiveSelf(); }
    // Offers the two replies at once and lets them grow in.
    void OfferReplies() {
        ui().TurnOnChatButtons("Sir, yes sir", "Not today", 0.15f, 0);
        // Twice the 0.15 s growth time, so the buttons are at full size when the caller goes on.
        StepSeconds(0.3);
    }
};

// --- Subtitles and choice buttons

TEST_F(DialogueHudTest, ChoiceButtonsGrowInAfterTheirDelayAsTheSubtitleGoes) {
    ui().TurnOnSubtitle("Listen up");
    StepSeconds(0.3);
    // Turned off first, so that finding it on again proves the call enables it.
    ui().narrativeButton1->interactable = false;
    ui().TurnOnChatButtons("Sir, yes sir", "Not today", 0.15f, 2);
    EXPECT_TRUE(ui().narrativeButton1->interactable);
    EXPECT_EQ(ui().chatButton1->text, "Sir, yes sir");
    EXPECT_EQ(ui().chatButton2->text, "Not today");

    // Labels and clickability change at the call, but the scales must hold until the 2 s delay is
    // over.
    StepSeconds(1.95);
    EXPECT_FLOAT_EQ(Scale(ui().buttonsPanel.Get()), 0);
    EXPECT_FLOAT_EQ(Scale(ui().subtitleUi.Get()), 1);
    // At 2.05 s the panel is 0.05 s into its 0.15 s growth, so both scales are caught part-way.
    StepSeconds(0.1);
    EXPECT_GT(Scale(ui().buttonsPanel.Get()), 0);
    EXPECT_LT(Scale(ui().buttonsPanel.Get()), 1);
    EXPECT_LT(Scale(ui().subtitleUi.Get()), 1);
    StepSeconds(0.2);
    EXPECT_FLOAT_EQ(Scale(ui().buttonsPanel.Get()), 1);
    EXPECT_FLOAT_EQ(Scale(ui().subtitleUi.Get()), 0);
    // The subtitle is only shrunk to nothing; its object stays active.
    EXPECT_TRUE(ui().subtitleUi->IsActiveSelf());
}

TEST_F(DialogueHudTest, SubtitleShowsItsMessage) {
    // Both inactive and at zero scale, so the call has to undo the two together.
    ui().subtitleUi->SetActive(false);
    ui().subtitleUi->GetTransform().SetLocalScale(Vector3::Zero());
    ui().TurnOnSubtitle("Listen up");
    StepSeconds(0.25);
    EXPECT_TRUE(ui().subtitleUi->IsActiveSelf());
    EXPECT_FLOAT_EQ(Scale(ui().subtitleUi.Get()), 1);
    EXPECT_EQ(ui().subtitleText->text, "Listen up");
}

TEST_F(DialogueHudTest, PressedChoiceBecomesTheSubtitleAndTheBlockLabel) {
    block().enableButtonText = true;
    block().buttonText = Widget("buttonText")->Add<Text>();
    GameObject* labelHolder = Widget("buttonText holder", false);
    // The label itself is active but its parent is not, so the press has to switch the parent on
    // for the answer to be seen.
    block().buttonText->GetTransform().SetParent(&labelHolder->GetTransform());
    OfferReplies();
    // The click runs the listener from BuildLevel, and closing the choices copies the pressed
    // button's text to the subtitle and the block.
    Click("narrativeButton2");
    StepSeconds(0.3);
    EXPECT_EQ(ui().subtitleText->text, "Not today");
    EXPECT_EQ(block().buttonText->text, "Not today");
    EXPECT_TRUE(labelHolder->IsActiveSelf());
    EXPECT_FLOAT_EQ(Scale(ui().buttonsPanel.Get()), 0);
}

// The answer is still the block's label: only the subtitle is switched off.
TEST_F(DialogueHudTest, PressedChoiceLeavesTheSubtitleWhenAnswersAreNotShown) {
    ui().showButtonSubTitle = false;
    ui().subtitleText->text = "before";
    block().enableButtonText = true;
    block().buttonText = Widget("buttonText")->Add<Text>();
    OfferReplies();
    Click("narrativeButton1");
    // No time is stepped after the click: the texts are settled at the press, not when the panel
    // has shrunk.
    EXPECT_EQ(ui().subtitleText->text, "before");
    EXPECT_EQ(block().buttonText->text, "Sir, yes sir");
}

TEST_F(DialogueHudTest, AChoicePressedTwiceWhileItShrinksAnswersOnce) {
    int answers = 0;
    ui().narrativeButton1->onClick.Add([&answers] { ++answers; });
    OfferReplies();
    Click("narrativeButton1");
    // This click lands while the panel is still shrinking and must not count. Offering the replies
    // again makes the button answer once more.
    Click("narrativeButton1");
    EXPECT_EQ(answers, 1);
    StepSeconds(0.3);  // the replies' panel has shrunk away
    OfferReplies();
    Click("narrativeButton1");
    EXPECT_EQ(answers, 2);
}

TEST_F(DialogueHudTest, PressedChoiceWithoutAConversationIsOnlyTheSubtitle) {
    // The press also writes to the conversation's block when there is one, so it must cope with
    // null here.
    GameManager::instance->activeDialogueScript = nullptr;
    OfferReplies();
    Click("narrativeButton1");
    EXPECT_EQ(ui().subtitleText->text, "Sir, yes sir");
}

TEST_F(DialogueHudTest, ClosingTheChoicesWithNothingSelectedOnlyShrinksThem) {
    ui().subtitleText->text = "before";
    OfferReplies();
    // The answer is taken from the selected object. With none selected there is no text to copy,
    // and the subtitle keeps what it had.
    UiPointer::SetSelectedObject(nullptr);
    ui().TurnOffChatButtons(0.25f);
    StepSeconds(0.3);
    EXPECT_EQ(ui().subtitleText->text, "before");
    EXPECT_FLOAT_EQ(Scale(ui().buttonsPanel.Get()), 0);
}

// One panel operation without arguments, with the scale the panel is given beforehand and the
// scale it must reach. The name becomes part of the test's name, so it has to be unique and made
// of letters, digits or underscores.
struct PanelCase {
    const char* name;
    void (UIManager::*operation)();
    float from;
    float to;
};

class ChoicePanelFromEventTest : public DialogueHudTest, public ::testing::WithParamInterface<PanelCase> {};

TEST_P(ChoicePanelFromEventTest, ScalesOverAFifthOfASecond) {
    // Starts the panel at the opposite end, so that arriving at the target shows real movement.
    ui().buttonsPanel->GetTransform().SetLocalScale(Vector3::One() * GetParam().from);
    (ui().*GetParam().operation)();
    // Not yet there at 0.15 s, there by 0.25 s: this brackets the 0.2 s duration.
    StepSeconds(0.15);
    EXPECT_NE(Scale(ui().buttonsPanel.Get()), GetParam().to);
    StepSeconds(0.1);
    EXPECT_FLOAT_EQ(Scale(ui().buttonsPanel.Get()), GetParam().to);
}

INSTANTIATE_TEST_SUITE_P(
    DialogueHud, ChoicePanelFromEventTest,
    ::testing::Values(PanelCase{"TurnOnChatButtonFromEvent", &UIManager::TurnOnChatButtonFromEvent, 0, 1},
                      PanelCase{"ShowChoiceButton", &UIManager::ShowChoiceButton, 0, 1},
                      PanelCase{"TurnOffChatButtonFromEvent", &UIManager::TurnOffChatButtonFromEvent, 1, 0},
                      PanelCase{"CloseChoiceButton", &UIManager::CloseChoiceButton, 1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Generic pop-up

TEST_F(DialogueHudTest, PopUpOpensAfterItsDelayWithItsSound) {
    ui().popUpPanelButton->interactable = false;
    ui().TurnOnPopUpUI(1);
    EXPECT_TRUE(ui().popUpPanelButton->interactable);
    StepSeconds(0.95);
    EXPECT_FALSE(PopSoundPlaying());
    EXPECT_FLOAT_EQ(Scale(ui().PopUpPanel.Get()), 0);
    // At 1.05 s the sound is already playing, so it begins with the growth and not at its end.
    StepSeconds(0.1);
    EXPECT_TRUE(PopSoundPlaying());
    StepSeconds(0.15);
    EXPECT_FLOAT_EQ(Scale(ui().PopUpPanel.Get()), 1);

    // The sound began about 0.2 s ago and has most of its second left, so the silence checked
    // below comes from closing.
    ui().TurnOffPupUpUI(0);
    EXPECT_FALSE(ui().popUpPanelButton->interactable);
    EXPECT_FALSE(PopSoundPlaying());
    StepSeconds(0.2);
    EXPECT_FLOAT_EQ(Scale(ui().PopUpPanel.Get()), 0);
    // Closing shrinks the panel but leaves it active, the state in which BuildLevel set it up.
    EXPECT_TRUE(ui().PopUpPanel->IsActiveSelf());
}

TEST_F(DialogueHudTest, PanelIsShownWhenItsScaleInStarts) {
    GameObject* panel = Widget("panel", false);
    panel->GetTransform().SetLocalScale(Vector3::Zero());
    // A 1 s delay, then 0.15 s of growth. This panel starts inactive, and must stay so until the
    // delay ends.
    ui().TurnOnPanels(*panel, 1, 0.15f);
    StepSeconds(0.95);
    EXPECT_FALSE(panel->IsActiveSelf());
    StepSeconds(0.1);
    EXPECT_TRUE(panel->IsActiveSelf());
    StepSeconds(0.15);
    EXPECT_FLOAT_EQ(Scale(panel), 1);
}

TEST_F(DialogueHudTest, PopUpWithoutSoundIsSilent) {
    Destroy(ui().PopUpPanel->Get<AudioSource>());
    // The frame gives the removal time to take effect, so that opening and closing both meet a
    // panel with no audio source.
    StepFrames(1);
    ui().TurnOnPopUpUI(0);
    StepSeconds(0.2);
    EXPECT_FLOAT_EQ(Scale(ui().PopUpPanel.Get()), 1);
    ui().TurnOffPupUpUI(0);
    StepSeconds(0.2);
    EXPECT_FLOAT_EQ(Scale(ui().PopUpPanel.Get()), 0);
}

// --- Medal pop-up and award

TEST_F(DialogueHudTest, MedalPopUpOpensWithItsSoundAfterTheVoice) {
    ui().medalPanelButton->interactable = false;
    // The argument is the wait before opening: nothing at 1.4 s, fully grown and sounding at 1.7
    // s.
    ui().TurnOnMedalPanel(1.5f);
    EXPECT_TRUE(ui().medalPanelButton->interactable);
    AudioSource& sound = *ui().PopUpMedalsPanel->Get<AudioSource>();
    StepSeconds(1.4);
    EXPECT_FALSE(sound.IsPlaying());
    EXPECT_FLOAT_EQ(Scale(ui().PopUpMedalsPanel.Get()), 0);
    StepSeconds(0.3);
    EXPECT_TRUE(sound.IsPlaying());
    EXPECT_FLOAT_EQ(Scale(ui().PopUpMedalsPanel.Get()), 1);
}

class MedalAwardTest : public DialogueHudTest, public ::testing::WithParamInterface<bool> {};

// Camera to the chest at the close, medal shown 1 s later, dialogue camera back 3 s after the close.
TEST_P(MedalAwardTest, ClosingRunsTheAwardSequence) {
    const bool withChest = GetParam();
    // Chest and award are fetched before badgeUnlock is cleared, so the case without a chest can
    // still check that neither was touched.
    GameObject& chest = OwnerOf(*ui().badgeUnlock);
    const StandInMedalAward& award = *As<StandInMedalAward>(ui().badgeUnlock);
    if (!withChest) ui().badgeUnlock = nullptr;
    ui().TurnOnMedalPanel(0);
    StepSeconds(0.5);

    // With no delay the sequence counts from this call, and the camera switches within it.
    ui().TurnOffMedalPanel(0);
    EXPECT_FALSE(ui().medalPanelButton->interactable);
    EXPECT_FALSE(ui().PopUpMedalsPanel->Get<AudioSource>()->IsPlaying());
    EXPECT_TRUE(CameraOn(1));
    EXPECT_FALSE(CameraOn(0));
    StepSeconds(0.9);
    EXPECT_FALSE(chest.IsActiveSelf());
    EXPECT_EQ(award.awards, 0);
    // The checks fall at 0.9 s and 1.1 s, either side of the medal's 1 s mark.
    StepSeconds(0.2);
    EXPECT_EQ(chest.IsActiveSelf(), withChest);
    EXPECT_EQ(award.awards, withChest ? 1 : 0) << "the medal goes to the chest as it shows";
    // Now at 2.9 s, with the medal camera still on; the next step passes 3 s. The cameras run the
    // same way without a chest.
    StepSeconds(1.8);
    EXPECT_TRUE(CameraOn(1));
    StepSeconds(0.2);
    EXPECT_TRUE(CameraOn(2));
    EXPECT_FALSE(CameraOn(1));
}

INSTANTIATE_TEST_SUITE_P(DialogueHud, MedalAwardTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "WithChest" : "WithoutChest"; });

// --- Promotion road map

TEST_F(DialogueHudTest, RoadMapOpensAfterItsDelayAndSoundsWhenGrown) {
    const StandInRoadMap& roadMap = *As<StandInRoadMap>(ui().rankRoadMap);
    ui().DelayTurnOnRankPanel(2);
    StepSeconds(1.95);
    EXPECT_FALSE(ui().rankPanel->IsActiveSelf());
    EXPECT_EQ(roadMap.shows, 0);
    StepSeconds(0.1);
    EXPECT_TRUE(ui().rankPanel->IsActiveSelf());
    EXPECT_EQ(roadMap.shows, 1) << "its reveal runs as the panel opens";
    // At 2.4 s the map is still growing; by 2.5 s its 0.5 s growth is over. The sound comes from
    // PopUpPanel's audio source, not from the rank panel.
    StepSeconds(0.35);
    EXPECT_FALSE(PopSoundPlaying());
    StepSeconds(0.1);
    EXPECT_TRUE(PopSoundPlaying());
}

TEST_F(DialogueHudTest, ASceneWithoutARoadMapSaysSoAndOpensNothing) {
    // Taken before the HUD's own reference is emptied, so the panel can still be checked
    // afterwards.
    GameObject& panel = *ui().rankPanel;
    ui().rankPanel = {};
    ui().rankRoadMap = {};
    ui().DelayTurnOnRankPanel(0);
    StepSeconds(1);
    EXPECT_FALSE(panel.IsActiveSelf());
    EXPECT_FALSE(PopSoundPlaying());
    // Has to stop the test when the log is empty, because back() on an empty container is
    // undefined.
    ASSERT_FALSE(LogLines().empty());
    EXPECT_TRUE(LogLines().back().starts_with("Error")) << LogLines().back();
}

}  // namespace
}  // namespace drillmoor
