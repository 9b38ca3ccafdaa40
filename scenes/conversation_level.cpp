#include "scenes/conversation_level.h"

#include <vector>

#include "core/delay_event.h"
#include "core/dialouge_manager.h"
#include "progression/badges_unlock.h"
#include "scenes/level_frame.h"
#include "scenes/ui_builder.h"
#include "scenes/world_builder.h"

namespace drillmoor {

using namespace engine;

namespace {

constexpr int kNarrativeCamera = 0;
constexpr int kMedalCamera = 1;
constexpr Vector3 kInstructorStart{-4, 0, 6};
constexpr Vector3 kInstructorPlace{-1, 0, 3};
constexpr Vector3 kChest{3, 1.3f, 2};
constexpr float kWalkIn = 1.5f;
constexpr float kChoiceSeconds = 5;
// The medal award runs 3 s (camera to the chest, the medal, camera back); the talk goes on after it.
constexpr float kTalkAfterMedal = 3.5f;
constexpr float kClosingPopUpDelay = 0.5f;
constexpr float kEndPanelDelay = 1;
constexpr float kProgressFill = 0.3f;

// The instructor's lines, by the recruit's gender where they differ.
const AudioClip kStepForwardMale{"BriefingStepForwardMale", 1.8f};
const AudioClip kStepForwardFemale{"BriefingStepForwardFemale", 1.8f};
const AudioClip kReadyForTraining{"BriefingReadyForTraining", 2.0f};
const AudioClip kPickPost{"BriefingPickPost", 2.0f};
const AudioClip kFirstMedal{"BriefingFirstMedal", 2.2f};
const AudioClip kDismissedMale{"BriefingDismissedMale", 2.0f};
const AudioClip kDismissedFemale{"BriefingDismissedFemale", 2.0f};
// The recruit's answers in a male and a female voice.
const AudioClip kYesSirMale{"RecruitYesSirMale", 1.0f};
const AudioClip kYesSirFemale{"RecruitYesSirFemale", 1.0f};
const AudioClip kNotYetMale{"RecruitNotYetMale", 1.2f};
const AudioClip kNotYetFemale{"RecruitNotYetFemale", 1.2f};
const AudioClip kRiflemanMale{"RecruitRiflemanMale", 0.8f};
const AudioClip kRiflemanFemale{"RecruitRiflemanFemale", 0.8f};
const AudioClip kMedicMale{"RecruitMedicMale", 0.8f};
const AudioClip kMedicFemale{"RecruitMedicFemale", 0.8f};

const AnimatorController kInstructor{
    .name = "Instructor",
    .states = {{.name = "Armature|Idle", .length = 2, .loop = true},
               {.name = "Walk", .length = 1, .loop = true},
               {.name = "Talk", .length = 1.5f},
               {.name = "AngryTalk", .length = 1.5f}},
    .transitions = {{.to = "Talk", .when = AnimatorCondition::Trigger("Talk")},
                    {.to = "AngryTalk", .when = AnimatorCondition::Trigger("AngryTalk")},
                    {.from = "Talk", .to = "Armature|Idle", .exitTime = 1},
                    {.from = "AngryTalk", .to = "Armature|Idle", .exitTime = 1}}};

struct Reply {
    const char* label;
    const AudioClip* male;
    const AudioClip* female;
};

void SetReplies(Dialouges& block, const Reply& first, const Reply& second) {
    block.ButtonText1 = first.label;
    block.ButtonText2 = second.label;
    block.maleAudio = {first.male, second.male};
    block.femaleAudio = {first.female, second.female};
}

// The instructor calls the recruit forward, who says whether they are ready.
Dialouges Welcome() {
    Dialouges block;
    block.hasAGenderChoice = true;
    block.dialouge = {"step forward, son.", "Are you ready for basic training?"};
    block.femaledialougeString = {"step forward, miss.", "Are you ready for basic training?"};
    block.dialogsAudio = {&kStepForwardMale, &kReadyForTraining};
    block.femaldialogsAudio = {&kStepForwardFemale, &kReadyForTraining};
    SetReplies(block, {"SIR, YES SIR!", &kYesSirMale, &kYesSirFemale},
               {"NOT YET, SIR", &kNotYetMale, &kNotYetFemale});
    return block;
}

// The post, against the clock (rifleman when it runs out); a recruit who was not ready gets barked at. The
// post taken is pinned up at the top of the screen.
Dialouges PickPost(Text& assignedPost) {
    Dialouges block;
    block.dialouge = {"Pick your post. You have five seconds!"};
    block.dialogsAudio = {&kPickPost};
    block.choiceOption = true;
    block.playAngryAnimation = true;
    block.enableButtonText = true;
    block.buttonText = &assignedPost;
    SetReplies(block, {"RIFLEMAN", &kRiflemanMale, &kRiflemanFemale}, {"MEDIC", &kMedicMale, &kMedicFemale});
    return block;
}

// The first medal, the recruit's name after the line; the medal pop-up's close goes on with the talk.
Dialouges FirstMedal() {
    Dialouges block;
    block.dialouge = {"Wear your first medal with pride,"};
    block.dialogsAudio = {&kFirstMedal};
    block.characterName = true;
    block.characterNameAtEnd = true;
    block.playAngryAnimation = true;
    block.isMedalPopUp = true;
    return block;
}

// The talk ends when the last voice does.
Dialouges Dismissed() {
    Dialouges block;
    block.hasAGenderChoice = true;
    block.dialouge = {"Dismissed, son. The rifle range is waiting!"};
    block.femaledialougeString = {"Dismissed, miss. The rifle range is waiting!"};
    block.dialogsAudio = {&kDismissedMale};
    block.femaldialogsAudio = {&kDismissedFemale};
    block.AutoSkip = true;
    block.AutoSkipafterDialougeOver = true;
    return block;
}

struct SpeechUi {
    GameObject& bubble;
    Text& line;
    Text& assignedPost;
};

// The instructor's bubble and the pinned-up post, over the HUD; neither may take a press meant for it.
SpeechUi BuildSpeechUi() {
    UiBuilder ui;
    GameObject& bubble = ui.Picture("chatBubble", {540, 1250, 900, 300});
    bubble.GetTransform().SetLocalScale(Vector3::Zero());
    bubble.Get<Image>()->raycastTarget = false;
    Text& line = *ui.Label("dialougeBubble", {540, 1250, 840, 240}, {}, &bubble).Get<Text>();
    GameObject& post = Hidden(ui.Picture("assignedPost", {540, 1500, 600, 100}));
    post.Get<Image>()->raycastTarget = false;
    Text& assignedPost = *ui.Label("assignedPostText", {540, 1500, 560, 80}, {}, &post).Get<Text>();
    return {bubble, line, assignedPost};
}

Animator& Instructor() {
    auto* anim = Prop("Colonel", kInstructorStart).Add<Animator>();
    anim->SetController(&kInstructor);
    return *anim;
}

// The recruit's uniform seen by the medal camera; the medal award shows it.
BadgesUnlock& MedalChest() {
    GameObject& chest = Hidden(Prop("badgeUnlock", kChest));
    Shown("uniformChest", kChest, {"UniformChest"}, &chest);
    return *chest.Add<BadgesUnlock>();
}

// After the last block: the briefing's pop-up, whose close ends the level through the end panel.
std::vector<DelayEvent> ClosingPopUp(UIManager& hud) {
    hud.PopUpPanel->GetInChildren<Text>(true)->text = "BRIEFING COMPLETE";
    hud.popUpPanelButton->onClick.Add(&hud, [&hud] {
        hud.FillProgressBar(kProgressFill);
        hud.TurnOnConfitty(false);
        hud.ShowLevelEndPanel(kEndPanelDelay);
    });
    DelayEvent popUp;
    popUp.delayTime = kClosingPopUpDelay;
    popUp.DelayEvents.Add(&hud, [&hud] { hud.TurnOnPopUpUI(0); });
    return {popUp};
}

DialougeManager& Conversation(const LevelFrame& level, const SpeechUi& speech) {
    UIManager& hud = level.hud;
    // Waits for the level's start: the talk begins on its first frame.
    auto* talk = Hidden(*GameObject::Create("activeDialogueScript")).Add<DialougeManager>();
    level.game.activeDialogueScript = talk;
    talk->anim = &Instructor();
    talk->Colonel = &talk->anim->Owner();
    talk->targetPos = &Prop("targetPos", kInstructorPlace).GetTransform();
    talk->targetPos->SetLocalEulerAngles({0, 180, 0});
    talk->endRotation = true;
    talk->speed = kWalkIn;
    talk->chatBubble = &speech.bubble;
    talk->dialougeBubble = &speech.line;
    talk->audioSource = GameObject::Create("audioSource", talk->Colonel.Get())->Add<AudioSource>();
    talk->startingText = "Recruit";
    talk->timeForChoice = kChoiceSeconds;
    talk->choiceFillImage = hud.choiceFilledImage->GetTransform().Child(0)->Owner().Get<Image>();
    talk->dialougesCollection = {Welcome(), PickPost(speech.assignedPost), FirstMedal(), Dismissed()};
    talk->EndEvents = ClosingPopUp(hud);
    hud.medalPanelButton->onClick.Add(talk, [talk] { talk->NextDialogueDelay(kTalkAfterMedal); });
    return *talk;
}

}  // namespace

void BuildConversationLevel() {
    const LevelFrame level = BuildLevelFrame(
        {.progressSteps = 1, .cameras = {{{0, 1.8f, -3}, {-1, 1.5f, 3}}, {{3, 1.4f, 0.8f}, kChest}}});
    Prop("briefingRoom", {0, 0, 3});
    Prop("flagPole", {2, 0, 7});
    UIManager& hud = level.hud;
    hud.narrativeCamera = kNarrativeCamera;
    hud.medalCamera = kMedalCamera;
    hud.badgeUnlock = &MedalChest();
    DialougeManager& talk = Conversation(level, BuildSpeechUi());
    GameObject& talker = talk.Owner();
    level.start.EndEvents.Add(&talker, [&talker] { talker.SetActive(true); });
}

}  // namespace drillmoor
