/*
 * Builds two gate levels around an id-check manager, which brings a queue of visitors up a path
 * and sends them off along an accept or a reject path. In the first, two buttons take the
 * decision, and each decision taken restarts a set of lights and a crowd. In the second, a
 * sergeant gives a briefing and a handshake follows before the player chooses between two answers
 * for each visitor. Both builders finish the wiring, hide the manager and switch it on from the
 * level's start events, so its references are in place when the queue begins.
 */
#include "scenes/minigame_levels.h"

#include <array>
#include <string>
#include <vector>

#include "core/animation_event.h"
#include "core/delay_event.h"
#include "core/dialouge_manager.h"
#include "minigames/id_check_manager.h"
#include "scenes/level_frame.h"
#include "scenes/minigame_kit.h"
#include "scenes/ui_builder.h"
#include "scenes/world_builder.h"

namespace drillmoor {

using namespace engine;

namespace {

// Exit time 1 lets a clip play through once before it falls back to Idle, so Talking1 gives way
// after 1.5 seconds. Idle and Walking loop and have no transition out, so they last until code
// plays another state. The sergeant and the recruit in the questions level use this controller
// too.
const AnimatorController kVisitor{.name = "GateVisitor",
                                  .states = {{.name = "Idle", .length = 2, .loop = true},
                                             {.name = "Walking", .length = 1, .loop = true},
                                             {.name = "Talking1", .length = 1.5f},
                                             {.name = "Happy", .length = 1.5f},
                                             {.name = "Sad", .length = 1.5f},
                                             {.name = "HandShake", .length = 1}},
                                  .transitions = {{.from = "Talking1", .to = "Idle", .exitTime = 1},
                                                  {.from = "HandShake", .to = "Idle", .exitTime = 1},
                                                  {.from = "Happy", .to = "Idle", .exitTime = 1},
                                                  {.from = "Sad", .to = "Idle", .exitTime = 1}}};

// There are no transitions here or in the stamp's controller, so a state changes when code plays
// another one by name.
const AnimatorController kPadHand{
    .name = "PadHand", .states = {{.name = "HidePad", .length = 0.3f}, {.name = "ShowPad", .length = 0.3f}}};

const AnimatorController kStamp{
    .name = "Stamp", .states = {{.name = "Accepted", .length = 0.4f}, {.name = "Rejected", .length = 0.4f}}};

// The onlookers cheer an acceptance and boo a rejection.
const AnimatorController kOnlooker{
    .name = "Onlooker",
    .states = {{.name = "Idle", .length = 2, .loop = true},
               {.name = "Cheer", .length = 1.5f},
               {.name = "Boo", .length = 1.5f}},
    .transitions = {{.to = "Cheer", .when = AnimatorCondition::BoolIs("HappyBool", true)},
                    {.to = "Boo", .when = AnimatorCondition::BoolIs("SadBool", true)}}};

const AudioClip kAcceptMale{"GateAcceptMale", 1.0f};
const AudioClip kAcceptFemale{"GateAcceptFemale", 1.0f};
const AudioClip kRejectMale{"GateRejectMale", 1.0f};
const AudioClip kRejectFemale{"GateRejectFemale", 1.0f};
const AudioClip kVisitorHello{"GateVisitorHello", 1.2f};
const AudioClip kStampThud{"StampThud", 0.3f};
const AudioClip kJeepEngine{"JeepEngine", 4.0f};
const AudioClip kCrowdCheer{"GateCrowdCheer", 1.5f};
const AudioClip kCrowdBoo{"GateCrowdBoo", 1.5f};

constexpr float kWalkIn = 2;
// Goes into the jeep's movementSpeed and equals the four-second length of the engine clip; change
// the two together.
constexpr float kDriveTime = 4;
constexpr float kDriveRest = 3;

// The object text is used three ways: as the spawned object's name, as the end of its template key
// and as the start of its picture's name. The first row gives "Gate/visitorAdams" and
// "visitorAdamsPhoto".
struct Visitor {
    const char* object;
    const char* name;
    const char* age;
    const char* weight;
};

constexpr std::array<Visitor, 3> kVisitors{{
    {"visitorAdams", "Pvt. Adams", "24", "78 kg"},
    {"visitorBrook", "Cpl. Brook", "31", "85 kg"},
    {"visitorCole", "Mr. Cole", "45", "92 kg"},
}};

// Turns a row of the table into the record the gate queues. The visitor himself is not created
// here; the record carries a template that can make him later.
IdInfomation Person(const Visitor& visitor) {
    IdInfomation person;
    person.personImage = std::string(visitor.object) + "Photo";
    person.name = visitor.name;
    person.personAge = visitor.age;
    person.personWeight = visitor.weight;
    // The template's lambda keeps its own copy of this string, so it can run after this function
    // has returned.
    const std::string objectName = visitor.object;
    // The visitor appears at {-8, 0, 8}, the first point of the gate's entry path. Move one
    // without the other and he would no longer appear where his walk begins.
    person.objectToSpawnTemplate = {"Gate/" + objectName, [objectName] {
                                        return &Animated(objectName, {-8, 0, 8}, kVisitor).Owner();
                                    }};
    person.acceptAudioClip = &kAcceptMale;
    person.femaleAcceptAudio = &kAcceptFemale;
    person.rejectAudioClip = &kRejectMale;
    person.femaleRejectAudio = &kRejectFemale;
    // The same greeting serves both voices, unlike the accept and reject clips, which differ.
    person.startAudioMale = &kVisitorHello;
    person.startAudioFemale = &kVisitorHello;
    return person;
}

// The jeep that drives along the road behind the gate, again and again.
ObjectSpawningAndMoving& DriveBy() {
    auto* drive = Prop("driveBy", {-12, 0, 10}).Add<ObjectSpawningAndMoving>();
    drive->objectHaveToMove = &Prop("jeep", {-12, 0, 10});
    drive->endPoint = &Prop("roadEnd", {12, 0, 10}).GetTransform();
    drive->movementSpeed = kDriveTime;
    drive->delayInRestingObject = kDriveRest;
    drive->vehicalAudio = &SourceWith("vehicalAudio", &kJeepEngine, &drive->Owner());
    return *drive;
}

// Each accepted visitor gets his welcome: a light over the gate with its sparkle, the barrier up.
EnableObjectInAccepAndRejectLevel& Reactions(IdCheckManager& gate, GameObject& barrier) {
    auto* reactions = Prop("gateReactions", {0, 0, 0}).Add<EnableObjectInAccepAndRejectLevel>();
    reactions->idCheckManager = &gate;
    // The entries are added in the order of kVisitors, which is also the order of the gate's
    // queue, so entry 1 belongs to the second visitor. The lights stand at x = -1, 0 and 1.
    for (size_t i = 0; i < kVisitors.size(); ++i) {
        GameObject& light = Hidden(Prop("welcomeLight" + std::to_string(i), {-1.f + float(i), 3, 0}));
        // The sparkle hangs under its light, so it stays out of sight until the light is switched
        // on. It is the light's first child, the one index 0 refers to.
        Effect("sparkle" + std::to_string(i), {-1.f + float(i), 3, 0}, 1, &light);
        reactions->objectEnableAndDisables.push_back({.childNumberForParticle = 0,
                                                      .delayInReaction = 0.5f,
                                                      .objectToEnable = {&light},
                                                      .objectToDisable = {&barrier}});
    }
    // Starts hidden so that no reaction runs before a decision; the button handler restarts this
    // object after each decision taken.
    Hidden(reactions->Owner());
    return *reactions;
}

// The onlookers' animator and the component that drives it sit on separate objects. Restarting the
// crowd object therefore runs its reaction again without switching the onlookers themselves off
// and on. The crowd's audio source is on the restarted object.
AnimationEvent& Onlookers(IdCheckManager& gate) {
    Animator& onlookers = Animated("onlookers", {4, 0, 4}, kOnlooker);
    auto* crowd = Prop("crowd", {4, 0, 4}).Add<AnimationEvent>();
    crowd->usingInChoiceLevel = true;
    crowd->idCheckManager = &gate;
    crowd->player = &onlookers.Owner();
    crowd->crowdAudioSouce = crowd->Owner().Add<AudioSource>();
    crowd->happyClipSound = &kCrowdCheer;
    crowd->sadClipSound = &kCrowdBoo;
    Hidden(crowd->Owner());
    return *crowd;
}

}  // namespace

// Sets up the pad and stamp level. The manager comes first because the reactions, the crowd and
// the button handlers all hold a pointer to it.
void BuildGateCheck() {
    const LevelFrame level =
        BuildLevelFrame({.progressSteps = 1, .cameras = {{{0, 2.2f, -5}, {0, 1.2f, 2}}}});
    // The camera follows the gate's rig camera, which the stamp shakes.
    GameObject& mainCamera = *level.cameras.cameras.front();
    mainCamera.Add<CameraBrain>();
    // The rig camera takes over the main camera's position and rotation, so the view stays where
    // the level frame put it once the brain follows the rig.
    Prop("rigCamera", mainCamera.GetTransform().Position())
        .Add<VirtualCamera>()
        ->GetTransform()
        .SetRotation(mainCamera.GetTransform().Rotation());

    Prop("gateHouse", {-2, 0, 1});
    GameObject& barrier = Prop("barrier", {0, 1, 0.5f});

    auto* gate = GameObject::Create("IdCheckManager")->Add<IdCheckManager>();
    // The queue must keep the order of kVisitors, since the gate's reactions are matched to
    // visitors by their place in it.
    for (const Visitor& visitor : kVisitors) gate->idInfoList.push_back(Person(visitor));
    gate->pathReachedTime = kWalkIn;
    // The entry path ends at {0, 0, 1.5}, where the accept and reject paths both begin, so a
    // visitor leaves from where he stopped. The reject path is the entry path walked backwards.
    // Keep the shared point the same in all three.
    gate->path = &PathThrough("path", {{-8, 0, 8}, {-5, 0, 6}, {-2, 0, 2}, {0, 0, 1.5f}});
    gate->acceptPath = &PathThrough("acceptPath", {{0, 0, 1.5f}, {0, 0, 0}, {2, 0, -1}, {6, 0, -1}});
    gate->rejectPath = &PathThrough("rejectPath", {{0, 0, 1.5f}, {-2, 0, 2}, {-5, 0, 6}, {-8, 0, 8}});
    // The hand and the stamp stand at z = -4, one unit in front of the camera at z = -5, so they
    // appear close up while the visitors stay beyond them. Both puffs of smoke share the stamp's
    // spot.
    gate->characterHandAnimator = &Animated("characterHandAnimator", {0.4f, 1.2f, -4}, kPadHand);
    gate->stampAnimator = &Animated("stampAnimator", {0.4f, 1.3f, -4}, kStamp);
    Hidden(gate->stampAnimator->Owner());
    gate->playerAudio = &SourceWith("playerAudio", nullptr);
    gate->startAudioSource = &SourceWith("startAudioSource", nullptr);
    gate->stampAudio = &SourceWith("stampAudio", &kStampThud);
    gate->acceptedSmoke = &Effect("acceptedSmoke", {0.4f, 1.3f, -4}, 0.8f);
    gate->rejectedSmoke = &Effect("rejectedSmoke", {0.4f, 1.3f, -4}, 0.8f);
    gate->voiceSelection = true;
    gate->objectSpawningAndMoving = &DriveBy();

    EnableObjectInAccepAndRejectLevel& reactions = Reactions(*gate, barrier);
    AnimationEvent& crowd = Onlookers(*gate);

    UiBuilder ui;
    gate->acceptButton = &ui.Press("acceptButton", {300, 620, 360, 130});
    gate->rejectButton = &ui.Press("rejectButton", {780, 620, 360, 130});
    // Each label hangs under its button, so it shows and hides along with it.
    ui.Label("acceptButtonLabel", {300, 620, 320, 100}, "ACCEPT", gate->acceptButton.Get());
    ui.Label("rejectButtonLabel", {780, 620, 320, 100}, "REJECT", gate->rejectButton.Get());
    // A decision taken restarts the reactions around the gate, which take the decided visitor.
    for (const bool accept : {true, false}) {
        // The lambda outlives this function. Capturing reactions and crowd by reference is still
        // valid, because they are references to scene components and not local objects; they have
        // to last as long as the buttons.
        OnClick(accept ? *gate->acceptButton : *gate->rejectButton, gate, [gate, &reactions, &crowd, accept] {
            // A decision counts as taken when currentPerson has changed by the time the call
            // returns. A tap the gate ignores leaves the number as it was, and the reactions are
            // not played again for the same visitor.
            const int before = gate->currentPerson;
            if (accept)
                gate->AcceptPerson();
            else
                gate->RejectPerson();
            if (gate->currentPerson == before) return;
            Restart(reactions.Owner());
            Restart(crowd.Owner());
        });
    }

    // The queue comes up once the level has started.
    Hidden(gate->Owner());
    level.start.EndEvents.Add(gate, [gate] { gate->Owner().SetActive(true); });
}

}  // namespace drillmoor

namespace drillmoor {

// --- Gate Questions

namespace {

const AudioClip kSergeantBrief{"GateSergeantBrief", 2};

constexpr float kQuestionWalk = 2;
constexpr float kNextVisitor = 1;
// Leaves room for the half-second timeToReachEnd and the one-second HandShake clip: 0.5 + 1 = 1.5.
// Raise it if either grows, or the gate takes over in the middle of the handshake.
constexpr float kHandshake = 1.5f;

// letIn becomes the text of the first option and sendBack that of the second.
struct Asked {
    const char* object;
    const char* name;
    const char* letIn;
    const char* sendBack;
};

constexpr std::array<Asked, 3> kAsked{{
    {"askedDriver", "The driver", "Papers in order", "No papers, turn back"},
    {"askedCourier", "The courier", "Parcel checked", "Parcel refused"},
    {"askedReporter", "The reporter", "Escort him in", "No press today"},
}};

// The gate sergeant walks up as the first visitor arrives, says what to ask, and hands the gate back.
DialougeManager& Sergeant(IdCheckManager& gate) {
    UiBuilder ui;
    GameObject& bubble = Backdrop(ui.Picture("chatBubble", {540, 1250, 900, 300}));
    // At zero scale the bubble is in the scene but cannot be seen, and neither can the text under
    // it, which shares its scale.
    bubble.GetTransform().SetLocalScale(Vector3::Zero());
    // The talk starts hidden and nothing in this function switches it on. The gate holds it as
    // dialougeManager, with startNarrationOn at 0 for the first visitor.
    auto* talk = Hidden(*GameObject::Create("gateSergeant")).Add<DialougeManager>();
    talk->chatBubble = &bubble;
    talk->dialougeBubble = ui.Label("dialougeBubble", {540, 1250, 840, 240}, {}, &bubble).Get<Text>();
    talk->anim = &Animated("Colonel", {2, 0, 1}, kVisitor);
    talk->Colonel = &talk->anim->Owner();
    talk->audioSource = &SourceWith("audioSource", nullptr, talk->Colonel.Get());
    talk->startingText = "Sergeant";
    Dialouges brief;
    brief.dialouge = {"Ask each one his business, then let him in or send him back."};
    brief.dialogsAudio = {&kSergeantBrief};
    brief.AutoSkip = true;
    brief.AutoSkipafterDialougeOver = true;
    talk->dialougesCollection = {brief};
    // The visitor talks while the sergeant briefs, and stands waiting for his question after.
    talk->startEvent.Add(&gate, &IdCheckManager::PlayTalkingAnimation);
    // Briefed, the recruit and the first visitor shake hands before the questions start.
    DelayEvent handshake;
    handshake.DelayEvents.Add(&gate, &IdCheckManager::MovePlayerAndPlayAnimation);
    DelayEvent back;
    back.delayTime = kHandshake;
    // Hands the gate back after the handshake: the Idle state is played first, then the manager
    // component is enabled again.
    back.DelayEvents.Add(&gate, [&gate] {
        gate.PlayAnimation("Idle");
        gate.SetEnabled(true);
    });
    talk->EndEvents = {handshake, back};
    return *talk;
}

}  // namespace

// Sets up the questions level. Three progress steps match the three rows of kAsked, as the bar is
// told to move once after each decision; a new row needs another step.
void BuildGateQuestions() {
    const LevelFrame level =
        BuildLevelFrame({.progressSteps = 3, .cameras = {{{0, 2.2f, -5}, {0, 1.2f, 2}}}});
    Prop("gateHouse", {-2, 0, 1});
    auto* gate = GameObject::Create("IdCheckManager")->Add<IdCheckManager>();
    // The pad hand, the stamp and the smoke are left unset in this level, which goes together with
    // showPad being off.
    gate->showPad = false;
    gate->isChoiceLevel = true;
    gate->hasNarration = true;
    gate->startNarrationOn = 0;
    gate->pathReachedTime = kQuestionWalk;
    gate->nextCharacterDelayTime = kNextVisitor;
    gate->path = &PathThrough("path", {{-8, 0, 8}, {-5, 0, 6}, {-2, 0, 2}, {0, 0, 1.5f}});
    gate->acceptPath = &PathThrough("acceptPath", {{0, 0, 1.5f}, {0, 0, 0}, {2, 0, -1}, {6, 0, -1}});
    gate->rejectPath = &PathThrough("rejectPath", {{0, 0, 1.5f}, {-2, 0, 2}, {-5, 0, 6}, {-8, 0, 8}});
    gate->playerAudio = &SourceWith("playerAudio", nullptr);
    gate->startAudioSource = &SourceWith("startAudioSource", nullptr);
    for (const Asked& asked : kAsked) {
        IdInfomation person;
        person.name = asked.name;
        person.optionButtonText1 = asked.letIn;
        person.optionButtonText2 = asked.sendBack;
        const std::string objectName = asked.object;
        person.objectToSpawnTemplate = {"Gate/" + objectName, [objectName] {
                                            return &Animated(objectName, {-8, 0, 8}, kVisitor).Owner();
                                        }};
        person.acceptAudioClip = &kAcceptMale;
        person.rejectAudioClip = &kRejectMale;
        gate->idInfoList.push_back(person);
    }
    // The sergeant's events point back at the gate, so the manager has to exist before he is
    // built.
    gate->dialougeManager = &Sergeant(*gate);
    gate->playerAnimator = &Animated("playerAnimator", {0, 0, 0.5f}, kVisitor);
    // The recruit starts at z = 0.5 and this point is at z = 1, half a unit short of the visitor,
    // whose path ends at z = 1.5.
    gate->enndPosition = &Prop("enndPosition", {0, 0, 1}).GetTransform();
    gate->timeToReachEnd = 0.5f;
    // After each decision the bar moves on; the next visitor's answers come once he has walked up.
    UIManager& hud = level.hud;
    DelayEvent onward;
    onward.DelayEvents.Add(&hud, [&hud] { hud.FillProgressBar(0.3f); });
    DelayEvent answers;
    // The wait covers the pause before the next visitor, his walk and a tenth of a second to
    // spare: 1 + 2 + 0.1 = 3.1 seconds. The gate is given the same two constants above, so the sum
    // follows when they change.
    answers.delayTime = kNextVisitor + kQuestionWalk + 0.1f;
    answers.DelayEvents.Add(gate, &IdCheckManager::ShowChoiceOption);
    gate->choiceAction = {onward, answers};
    Hidden(gate->Owner());
    level.start.EndEvents.Add(gate, [gate] { gate->Owner().SetActive(true); });
}

}  // namespace drillmoor
