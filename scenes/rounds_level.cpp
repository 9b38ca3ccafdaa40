// Level 46, the colonel's rounds: a conversation of two speakers, then a mid-level narration.

#include <string>
#include <vector>

#include "core/delay_event.h"
#include "core/dialouge_manager.h"
#include "scenes/core_level_kit.h"
#include "scenes/core_levels.h"
#include "scenes/level_frame.h"
#include "scenes/ui_builder.h"
#include "scenes/world_builder.h"

namespace drillmoor {

using namespace engine;

namespace {

// The colonel starts away from his place and walks to kColonelPlace; the other start positions are
// where the person stands when the level opens.
constexpr Vector3 kColonelStart{-5, 0, 5};
constexpr Vector3 kColonelPlace{-1, 0, 3};
constexpr Vector3 kSergeantAt{1.5f, 0, 3.5f};
constexpr Vector3 kRecruitAt{0, 0, 1};
constexpr Vector3 kMessengerStart{4, 0, 6};
constexpr Vector3 kSergeantLeaves{6, 0, 3.5f};
constexpr Vector3 kMessengerReaches{-6, 0, 8};
constexpr float kWalkIn = 2;
constexpr float kRepliesHeldBack = 1.5f;
constexpr float kSaluteAnswer = 0.5f;
constexpr float kPushUps = 3;
constexpr float kPushUpDrop = 0.6f;
constexpr float kNarrationAfter = 0.5f;
// Used twice: as the wait before the narration's end event and as the argument to
// ShowLevelEndPanel. Changing it changes both.
constexpr float kEndPanelDelay = 1;
// The first block's two lines in their own sizes; the rest size themselves.
constexpr float kOpeningSize = 60;
constexpr float kSecondLineSize = 48;

// The dialogue blocks hold the addresses of these clips, so they have to live as long as the
// program and cannot be locals of the functions that build the blocks.
const AudioClip kAtEase{"RoundsAtEase", 1.5f};
const AudioClip kDoingRounds{"RoundsDoingRounds", 1.8f};
const AudioClip kBootsDisgrace{"RoundsBootsDisgrace", 1.6f};
const AudioClip kShineThem{"RoundsShineThem", 2.0f};
const AudioClip kReadySirMale{"RecruitReadySirMale", 1.0f};
const AudioClip kReadySirFemale{"RecruitReadySirFemale", 1.0f};
const AudioClip kYesSirMale{"RecruitRoundsYesSirMale", 0.8f};
const AudioClip kYesSirFemale{"RecruitRoundsYesSirFemale", 0.8f};
const AudioClip kMessengerOrder{"RoundsMessengerOrder", 2.0f};

// The officers talk and salute; the recruit salutes back; the messenger runs and talks.
const AnimatorController kOfficer{
    .name = "Officer",
    .states = {{.name = "Armature|Idle", .length = 2, .loop = true},
               {.name = "Walk", .length = 1, .loop = true},
               {.name = "Talk", .length = 1.5f},
               {.name = "Salute", .length = 1.5f}},
    .transitions = {{.from = "Armature|Idle", .to = "Talk", .when = AnimatorCondition::Trigger("Talk")},
                    {.from = "Talk", .to = "Armature|Idle", .exitTime = 1},
                    {.from = "Salute", .to = "Armature|Idle", .exitTime = 1}}};
// No transition leads into SaluteBack, so it has to be played by name; at its end it falls back to
// Idle. The officers' Salute works the same way, while their Talk is reached through a trigger.
const AnimatorController kRecruit{
    .name = "RoundsRecruit",
    .states = {{.name = "Idle", .length = 2, .loop = true}, {.name = "SaluteBack", .length = 1.5f}},
    .transitions = {{.from = "SaluteBack", .to = "Idle", .exitTime = 1}}};
// Without transitions each state has to be played by name, and Talking does not return to Idle by
// itself.
const AnimatorController kMessenger{.name = "Messenger",
                                    .states = {{.name = "Idle", .length = 2, .loop = true},
                                               {.name = "Walk", .length = 1, .loop = true},
                                               {.name = "Talking", .length = 2}}};

// Hands the animator the controller's address, so pass one of the constants above and never a
// temporary. Two persons may share a controller, as both officers do.
Animator& Person(const char* name, Vector3 at, const AnimatorController& controller) {
    auto* animator = Prop(name, at).Add<Animator>();
    animator->SetController(&controller);
    return *animator;
}

// References to scene objects: passing a Cast around copies no animator. The order of the members
// is the order in which BuildRoundsLevel creates the persons.
struct Cast {
    Animator& colonel;
    Animator& sergeant;
    Animator& recruit;
    Animator& messenger;
};

struct Bubble {
    GameObject& bubble;
    Text& line;
};

// Each conversation gets a bubble of its own. The text is a child of the picture, so scaling the
// bubble scales its line as well.
Bubble SpeechBubble(UiBuilder& ui, const char* name) {
    GameObject& bubble = ui.Picture(name, {540, 1250, 900, 300});
    // The bubble is active but has no size, so it stays unseen until something scales it up.
    bubble.GetTransform().SetLocalScale(Vector3::Zero());
    // Lets taps through to whatever lies under the bubble.
    bubble.Get<Image>()->raycastTarget = false;
    Text& line = *Caption(ui, std::string(name) + "Text", {540, 1250, 840, 240}, {}, &bubble).Get<Text>();
    return {bubble, line};
}

// The object is hidden before the component is added, so the callers can fill in the conversation
// before an event switches it on. The settings made here are those both conversations share.
DialougeManager& Conversation(const char* name, const Bubble& bubble) {
    auto* talk = Hidden(*GameObject::Create(name)).Add<DialougeManager>();
    talk->chatBubble = &bubble.bubble;
    talk->dialougeBubble = &bubble.line;
    talk->audioSource = GameObject::Create(std::string(name) + "Voice", &talk->Owner())->Add<AudioSource>();
    talk->startingText = "Recruit";
    return *talk;
}

// The colonel greets the recruit and the sergeant explains; a recruit who is not ready does push-ups first.
Dialouges Greeting(const Cast& cast, DialougeManager& talk) {
    Dialouges block;
    block.dialouge = {"At ease, recruit.", "The colonel is doing his rounds. Ready for him?"};
    block.dialogsAudio = {&kAtEase, &kDoingRounds};
    block.characterAnimator = {&cast.colonel, &cast.sergeant};
    block.dialougesTextSize = {kOpeningSize, kSecondLineSize};
    block.ButtonText1 = "READY, SIR";
    block.ButtonText2 = "NOT READY";
    // The answer "not ready" is not voiced: the push-ups take the conversation on.
    block.maleAudio = {&kReadySirMale, nullptr};
    block.femaleAudio = {&kReadySirFemale, nullptr};
    // Index 1 is the second button, "NOT READY". The listener is bound to the conversation and not
    // to this local block, so it still holds after the block is copied into the collection.
    block.buttonEvents[1].Add(&talk, &DialougeManager::CallPunishmentEvents);
    return block;
}

// The speakers are swapped against the greeting: here the sergeant opens and the colonel closes.
// Both replies sound the same and have no events of their own, so the choice between them changes
// nothing but the caption.
Dialouges BootOrders(const Cast& cast) {
    Dialouges block;
    block.dialouge = {"Your boots are a disgrace.", "Have them shining by the next inspection."};
    block.dialogsAudio = {&kBootsDisgrace, &kShineThem};
    block.characterAnimator = {&cast.sergeant, &cast.colonel};
    block.ButtonText1 = "YES, SIR!";
    block.ButtonText2 = "AT ONCE, SIR!";
    block.maleAudio = {&kYesSirMale, &kYesSirMale};
    block.femaleAudio = {&kYesSirFemale, &kYesSirFemale};
    return block;
}

// Two steps: the recruit drops, then rises and the conversation goes on. The lambdas capture scene
// objects, which outlive this call.
std::vector<DelayEvent> PushUps(UIManager& hud, Transform& recruit, DialougeManager& talk) {
    std::vector<DelayEvent> punishment{After(0.5f), After(kPushUps)};
    punishment[0].DelayEvents.Add(&hud, [&hud, &recruit] {
        hud.ShowTutorial(true, "DROP AND GIVE ME TWENTY!");
        Tween::MoveAxis(recruit, Axis::Y, -kPushUpDrop, 0.3f);
    });
    // Height 0 is where kRecruitAt puts the recruit. If he started at another height, this target
    // and the drop to -0.6 would both have to change.
    punishment[1].DelayEvents.Add(&hud, [&hud, &recruit] {
        hud.DisableTutorial();
        Tween::MoveAxis(recruit, Axis::Y, 0, 0.3f);
    });
    // This is the step that leads from the push-ups back into the conversation; the second
    // button's answer relies on it.
    punishment[1].DelayEvents.Add(&talk, [&talk] { talk.NextDialogueDelay(0.5f); });
    return punishment;
}

// The colonel walks in and salutes, the recruit answers the salute; the two officers share the lines, and
// the replies of the later block are held back a while.
DialougeManager& Rounds(const LevelFrame& level, const Cast& cast, const Bubble& bubble) {
    DialougeManager& talk = Conversation("colonelsRounds", bubble);
    // Only this conversation is registered with the game here; the narration is not.
    level.game.activeDialogueScript = &talk;
    talk.anim = &cast.colonel;
    talk.Colonel = &cast.colonel.Owner();
    talk.targetPos = &Prop("colonelsPlace", kColonelPlace).GetTransform();
    talk.speed = kWalkIn;
    talk.extraAnimation = true;
    // Must name a state of kOfficer, just as reactionAnimationName below must name one of
    // kRecruit.
    talk.animationName = "Salute";
    talk.reactionAnimatior = &cast.recruit;
    talk.reactionAnimationName = "SaluteBack";
    talk.delayReactionAnimation = kSaluteAnswer;
    talk.multipleAnimators = true;
    talk.removeNameFromFirstDialouge = true;
    talk.haveDelayInChatBubble = true;
    talk.delayInChatBubble = kRepliesHeldBack;
    talk.skipFirstChatFromDelay = true;
    // The order here is the order of the conversation. Greeting takes talk because its second
    // button calls back into it, and PushUps below takes it for the same reason.
    talk.dialougesCollection = {Greeting(cast, talk), BootOrders(cast)};
    talk.PunishmentLevelEvents = PushUps(level.hud, cast.recruit.GetTransform(), talk);
    return talk;
}

// One line with no buttons, replies or animator of its own; Narration sets the sergeant as the
// speaker through anim.
Dialouges MessengerOrder() {
    Dialouges block;
    block.dialouge = {"Messenger! Run this to the armoury."};
    block.dialogsAudio = {&kMessengerOrder};
    return block;
}

// The sergeant sends the messenger off and both walk away; the level ends when the messenger has arrived.
DialougeManager& Narration(const LevelFrame& level, const Cast& cast, const Bubble& bubble) {
    DialougeManager& talk = Conversation("messengerNarration", bubble);
    talk.anim = &cast.sergeant;
    talk.isItMidLevelNarration = true;
    talk.removeNameFromFirstDialouge = true;
    // The sergeant goes from x 1.5 to 6 and the messenger from x 4 to -6, so they part in opposite
    // directions, and the two end points are turned opposite ways to match.
    talk.firstCharacterEndPosition = &Prop("sergeantLeaves", kSergeantLeaves).GetTransform();
    talk.firstCharacterEndPosition->SetEulerAngles({0, 90, 0});
    talk.secondCharacter = &cast.messenger.Owner();
    talk.secondCharacterEndPosition = &Prop("messengerReaches", kMessengerReaches).GetTransform();
    talk.secondCharacterEndPosition->SetEulerAngles({0, -90, 0});
    talk.dialougesCollection = {MessengerOrder()};
    UIManager& hud = level.hud;
    // Replaces the whole list with a single step, so the index 0 used next exists.
    talk.EndEvents = {After(kEndPanelDelay)};
    // Captures the HUD itself and not the level frame, which is a local of BuildRoundsLevel and
    // gone by the time this runs.
    talk.EndEvents[0].DelayEvents.Add(&hud, [&hud] {
        hud.TurnOnConfitty(false);
        hud.ShowLevelEndPanel(kEndPanelDelay);
    });
    return talk;
}

}  // namespace

// Builds everything up front and chains it by events: the end of the level start switches the
// rounds on, their end switches the narration on after 0.5 seconds, and the narration's end brings
// the end panel.
void BuildRoundsLevel() {
    const LevelFrame level = BuildLevelFrame({.progressSteps = 1, .cameras = {{{0, 2, -4}, {0, 1.4f, 4}}}});
    Prop("barracksSquare", {0, 0, 4});
    // The order must match Cast, whose members are all animators: two swapped entries would still
    // compile and give the lines to the wrong person.
    const Cast cast{Person("colonel", kColonelStart, kOfficer), Person("sergeant", kSergeantAt, kOfficer),
                    Person("roundsRecruit", kRecruitAt, kRecruit),
                    Person("messenger", kMessengerStart, kMessenger)};
    UiBuilder ui;
    DialougeManager& rounds = Rounds(level, cast, SpeechBubble(ui, "roundsBubble"));
    DialougeManager& narration = Narration(level, cast, SpeechBubble(ui, "narrationBubble"));
    GameObject& narrator = narration.Owner();
    // Set here and not in Rounds, since the narration it switches on does not exist until both
    // conversations are built.
    rounds.EndEvents = {After(kNarrationAfter)};
    rounds.EndEvents[0].DelayEvents.Add(&narrator, [&narrator] { narrator.SetActive(true); });
    GameObject& talker = rounds.Owner();
    level.start.EndEvents.Add(&talker, [&talker] { talker.SetActive(true); });
}

}  // namespace drillmoor
