/*
 * Takes a queue of people through arrival, decision and departure. SpawnObject brings a person in
 * with a tween that ends in Arrived, which opens the decision or pauses for narration; Decide
 * reacts, advances currentPerson and starts GoOutsideTheScreen, which sends the person off and
 * calls SpawnObject again. Since currentPerson advances at the decision, code that runs later
 * finds the decided person at currentPerson - 1. Two smaller behaviours follow: one switches
 * objects after an accepted person, the other repeats a vehicle's drive-by with its sound.
 */
#include "minigames/id_check_manager.h"

#include "core/recruit_voice.h"
#include "core/ui_manager.h"
#include "platform/camera.h"
#include "platform/log.h"
#include "platform/routine.h"
#include "platform/tween.h"
#include "platform/ui/image.h"

namespace drillmoor {

namespace {

constexpr float kStepToEnd = 1;
constexpr float kTurnToPlace = 0.1f;
// Counted from the decision: the stamp's effects come at 0.3 s, the pad goes at 2 s when accepted
// or 1 s when rejected, and the buttons return 0.3 s after the pad.
constexpr float kStampDelay = 0.3f;
constexpr float kAcceptedPadDelay = 2;
constexpr float kRejectedPadDelay = 1;
constexpr float kButtonsBackDelay = 0.3f;
// Equal to the pad delays above, so that the person sets off as the pad is put away.
constexpr float kAcceptedLeaveDelay = 2;
constexpr float kRejectedLeaveDelay = 1;
constexpr float kWalkOff = 2;
constexpr float kChoiceScaleIn = 0.25f;
constexpr float kShakeTime = 0.2f;
constexpr float kShakeStrength = 0.5f;
constexpr int kShakeVibrato = 90;
constexpr float kShakeRandomness = 90;
const Vector3 kAcceptedWalkAngles{0, -90, 0};
const Vector3 kRejectedWalkAngles{0, 90, 0};

UIManager* Hud() {
    return UIManager::instance.Get();
}

void Show(GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

template <class T>
void ShowOwner(const Ref<T>& component, bool shown) {
    if (component) component->Owner().SetActive(shown);
}

void SetText(const Ref<Text>& label, const std::string& text) {
    if (label) label->text = text;
}

}  // namespace

// After the first decision currentPerson is 1 and entry 0 is reported; before it the index would
// be -1, so the result is empty. happy and sad still hold the values of that last decision.
std::optional<IdCheckDecisions::Decision> IdCheckManager::LastDecision() const {
    const int decided = currentPerson - 1;
    if (decided < 0 || decided >= static_cast<int>(idInfoList.size())) return std::nullopt;
    const IdInfomation& person = idInfoList[static_cast<size_t>(decided)];
    return Decision{.accepted = happy,
                    .sad = sad,
                    .haveSpecificChoice = person.haveSpecificChoice,
                    .reverseOrder = person.reverseOrder};
}

void IdCheckManager::OnFirstFrame() {
    SpawnObject();
    if (objectSpawningAndMoving) objectSpawningAndMoving->MoveObject();
    if (Camera* main = Camera::Main()) rigController = main->Owner().Get<CameraBrain>();
    if (UIManager* hud = Hud()) {
        if (showPad && !useCutumButtons) Show(hud->idDetailUi.Get(), true);
        hud->SelectionButtonClickAction.Add(this, &IdCheckManager::AcceptOrRejectPerson);
    }
    // OnActivated does nothing until this is set, so an activation before the first frame does not
    // add the handler a second time.
    started_ = true;
}

void IdCheckManager::OnActivated() {
    if (!started_) return;
    if (UIManager* hud = Hud())
        hud->SelectionButtonClickAction.Add(this, &IdCheckManager::AcceptOrRejectPerson);
    // Arrived disabled this component for the narration; enabling it again resumes with the same
    // person. The flag is cleared so that later activations do not repeat the arrival.
    if (narrationBreak_ && !QueueDone()) {
        narrationBreak_ = false;
        TakeUp(Current());
    }
}

void IdCheckManager::OnDeactivated() {
    if (UIManager* hud = Hud())
        hud->SelectionButtonClickAction.Remove(this, &IdCheckManager::AcceptOrRejectPerson);
}

// Brings in the current person and starts the tween that ends in Arrived. The person is one
// already standing in the scene, an object to switch on, or a new one spawned from a template.
// Nothing happens once the queue is done, so callers need not check.
void IdCheckManager::SpawnObject() {
    if (QueueDone()) return;
    const IdInfomation& person = Current();
    if (person.haveObjectInScene) {
        oldObject = idInfoList.front().objectToSpawn;
        pathReachedTime = 0;
    } else if (hasMultiplePath) {
        oldObject = person.objectToSpawn;
        if (oldObject) {
            oldObject->SetActive(true);
            if (auto* animator = oldObject->Get<Animator>()) animator->SetTrigger("StandAndWalk");
        }
    } else {
        oldObject = Spawn(person.objectToSpawnTemplate);
        PlayOn(oldObject.Get(), "Walking");
    }
    if (hasMultiplePath) {
        if (currentPerson < static_cast<int>(paths.size()) && paths[static_cast<size_t>(currentPerson)])
            path = paths[static_cast<size_t>(currentPerson)];
        else
            Log::Error("IdCheckManager: no path for person " + std::to_string(currentPerson) +
                       "; the last one is kept");
    }
    if (person.haveObjectInScene && endPos && oldObject) {
        // The step starts at once, while the tween below waits out delayInMoving and then runs 1
        // s: with a delay of 0.5 s the step ends at 1 s and Arrived comes at 1.5 s.
        pathReachedTime = 1;
        Transform& walker = oldObject->GetTransform();
        const Quaternion facing = endPos->Rotation();
        Tween::Move(walker, endPos->Position(), kStepToEnd)
            .SetEase(Ease::Linear)
            .OnComplete([&walker, facing] { Tween::RotateTo(walker, facing, kTurnToPlace); })
            .LinkTo(*this);
    }
    // For a scene person the tween moves nothing and serves as the timer for Arrived. The flag is
    // copied into the callback, which outlives this call.
    const bool walks = !person.haveObjectInScene;
    Tween::Float([this] { return pathTime1; },
                 [this, walks](float t) {
                     pathTime1 = t;
                     if (!walks || !oldObject || !path) return;
                     oldObject->GetTransform().SetPosition(path->PointAtTime(t, PathEnd::Stop));
                     oldObject->GetTransform().SetRotation(path->RotationAtTime(t, PathEnd::Stop));
                 },
                 1, pathReachedTime, this)
        .SetDelay(delayInMoving)
        .SetEase(Ease::Linear)
        .OnComplete([this] { Arrived(); });
}

// Chooses among three arrivals. With narration and startNarrationOn 1, person 1 stops the check
// until the component is enabled again, while the others get their papers and the pad without an
// opening line. Without narration TakeUp does the whole arrival.
void IdCheckManager::Arrived() {
    if (QueueDone()) return;
    const IdInfomation& person = Current();
    if (hasNarration && currentPerson == startNarrationOn) {
        PlayOn(oldObject.Get(), "Idle");
        if (dialougeManager) dialougeManager->Owner().SetActive(true);
        narrationBreak_ = true;
        SetEnabled(false);
        return;
    }
    if (hasNarration) {
        SetDetails();
        pathTime1 = 0;
        PlayOn(oldObject.Get(), "Idle");
        if (showPad && characterHandAnimator) characterHandAnimator->Play("ShowPad");
        youCanSelect = true;
        return;
    }
    TakeUp(person);
}

// The arrival of a person without a narration break here: papers, his opening line, then the pad or the
// answer buttons once he has spoken.
void IdCheckManager::TakeUp(const IdInfomation& person) {
    SetDetails();
    // Back at 0, the next walker's tween starts at the beginning of the path; a scene person does
    // not use the value as a position.
    pathTime1 = person.haveObjectInScene ? 1 : 0;
    PlayOn(oldObject.Get(), person.haveObjectInScene ? "Talking1" : "Idle");
    PlayStartAudio();
    if (showPad) {
        if (characterHandAnimator) characterHandAnimator->Play("ShowPad");
    } else {
        const AudioClip* spoken = startAudioSource ? startAudioSource->clip : nullptr;
        if (spoken && spoken->length > 0)
            Schedule("ShowChoiceOption", spoken->length, &IdCheckManager::ShowChoiceOption);
        else
            ShowChoiceOption();
    }
    // The decision is open at once, even while the answer buttons wait for the clip to end.
    youCanSelect = true;
}

// A choice level shows the name alone. With useCutumButtons the texts go out as they are and the
// two option buttons get their labels; otherwise age and weight get a prefix, so "25" shows as
// "Age: 25".
void IdCheckManager::SetDetails() {
    UIManager* hud = Hud();
    if (!hud || QueueDone()) return;
    const IdInfomation& person = Current();
    if (isChoiceLevel) {
        SetText(hud->personNameText, person.name);
        return;
    }
    if (hud->personImage) hud->personImage->sprite = person.personImage;
    SetText(hud->personNameText, person.name);
    if (useCutumButtons) {
        SetText(hud->personAgeText, person.personAge);
        SetText(hud->personWeightText, person.personWeight);
        SetText(hud->defeatText, person.defeatText);
        SetText(hud->noteText, person.noteString);
        SetText(button1Text, person.optionButtonText1);
        SetText(button2Text, person.optionButtonText2);
    } else {
        SetText(hud->personAgeText, "Age: " + person.personAge);
        SetText(hud->personWeightText, "Weight: " + person.personWeight);
    }
}

void IdCheckManager::PlayStartAudio() {
    const IdInfomation& person = Current();
    const AudioClip* clip =
        voiceSelection && IsFemaleRecruit() ? person.startAudioFemale : person.startAudioMale;
    if (!clip || !startAudioSource) return;
    startAudioSource->clip = clip;
    startAudioSource->Play();
}

void IdCheckManager::ShowChoiceOption() {
    UIManager* hud = Hud();
    if (!hud || QueueDone()) return;
    const IdInfomation& person = Current();
    hud->TurnOnChatButtons(person.optionButtonText1, person.optionButtonText2, kChoiceScaleIn, 0);
}

// 0 accepts and any other number rejects. The choice buttons close even when Decide has turned the
// press away.
void IdCheckManager::AcceptOrRejectPerson(int decision) {
    if (decision == 0)
        AcceptPerson();
    else
        RejectPerson();
    if (UIManager* hud = Hud()) hud->CloseChoiceButton();
}

void IdCheckManager::AcceptPerson() {
    Decide(true);
}

void IdCheckManager::RejectPerson() {
    Decide(false);
}

// The order matters: the voice and the reaction read Current(), so they come before currentPerson
// advances, and LevelComplete comes after, since it asks whether the queue is done. The routine
// reads the decided person after its wait, as currentPerson - 1.
void IdCheckManager::Decide(bool accept) {
    if (QueueDone() || !youCanSelect) return;
    happy = accept;
    sad = !accept;
    StartRoutine(GoOutsideTheScreen(accept));
    PlayVoice(Current(), accept);
    React(accept ? "Happy" : "Sad");
    ++currentPerson;
    if (!accept) Schedule("HidePadDelay", kRejectedPadDelay, &IdCheckManager::HidePadDelay);
    if (showPad && !useCutumButtons && stampAnimator) {
        stampAnimator->Owner().SetActive(true);
        stampAnimator->Play(accept ? "Accepted" : "Rejected");
        if (accept)
            Schedule("EnableSuccessText", kStampDelay, &IdCheckManager::EnableSuccessText);
        else
            Schedule("EnableFailText", kStampDelay, &IdCheckManager::EnableFailText);
    }
    Show(acceptButton.Get(), false);
    Show(rejectButton.Get(), false);
    if (accept) Schedule("HidePadDelay", kAcceptedPadDelay, &IdCheckManager::HidePadDelay);
    // Blocks a second decision until the next arrival, which keeps currentPerson - 1 at the
    // decided person while the routine waits.
    youCanSelect = false;
    LevelComplete();
}

void IdCheckManager::PlayVoice(const IdInfomation& person, bool accept) {
    if (!playerAudio) return;
    const bool female = voiceSelection && IsFemaleRecruit();
    const AudioClip* clip = accept ? (female ? person.femaleAcceptAudio : person.acceptAudioClip)
                                   : (female ? person.femaleRejectAudio : person.rejectAudioClip);
    if (!clip) return;
    playerAudio->clip = clip;
    playerAudio->Play();
}

// The decided person (still entry currentPerson) reacts, or with saluting soldiers everyone after the first.
void IdCheckManager::React(const std::string& state) {
    if (!playSaluteByOtherSoldier) {
        PlayOn(oldObject.Get(), state);
        return;
    }
    for (size_t i = 1; i < idInfoList.size(); ++i) PlayOn(idInfoList[i].objectToSpawn.Get(), state);
    // Comes after the loop, which may have included this person: with entry 2 current, entries 1,
    // 2 and up play the reaction and entry 2 then returns to idle.
    PlayOn(Current().objectToSpawn.Get(), "Idle");
}

void IdCheckManager::LevelComplete() {
    UIManager* hud = Hud();
    if (!QueueDone() || !hud) return;
    hud->playConfitty = true;
    hud->ShowLevelEndPanel(levelEndDelay);
}

void IdCheckManager::EnableSuccessText() {
    if (acceptedSmoke) acceptedSmoke->Play();
    ShakeCamera();
    if (stampAudio) stampAudio->Play();
    if (UIManager* hud = Hud()) ShowOwner(hud->acceptFinalImage, true);
}

void IdCheckManager::EnableFailText() {
    if (stampAudio) stampAudio->Play();
    if (rejectedSmoke) rejectedSmoke->Play();
    ShakeCamera();
    if (UIManager* hud = Hud()) ShowOwner(hud->rejectFinalImage, true);
}

void IdCheckManager::ShakeCamera() {
    if (!rigController) return;
    // Looked up at each shake, so a change of virtual camera since the first frame is followed.
    GameObject* camera = rigController->ActiveVirtualCameraObject();
    if (!camera) return;
    Tween::ShakePosition(camera->GetTransform(), kShakeTime, kShakeStrength, kShakeVibrato, kShakeRandomness,
                         true);
}

// Serves both outcomes, so it hides both result images whichever was shown. The stamp goes off
// too, and Decide switches it on again for the next person.
void IdCheckManager::HidePadDelay() {
    if (characterHandAnimator) characterHandAnimator->Play("HidePad");
    if (UIManager* hud = Hud()) {
        ShowOwner(hud->acceptFinalImage, false);
        ShowOwner(hud->rejectFinalImage, false);
    }
    Schedule("EnableObject", kButtonsBackDelay, &IdCheckManager::EnableObject);
    ShowOwner(stampAnimator, false);
}

void IdCheckManager::EnableObject() {
    Show(acceptButton.Get(), true);
    Show(rejectButton.Get(), true);
}

Routine IdCheckManager::GoOutsideTheScreen(bool accept) {
    acceptRequest = accept;
    co_await Wait(accept ? kAcceptedLeaveDelay : kRejectedLeaveDelay);
    // SpawnObject below replaces oldObject, so the leaving person is kept in a separate reference.
    selectedObject = oldObject;
    const IdInfomation& decided = idInfoList[static_cast<size_t>(currentPerson - 1)];
    if (decided.haveObjectInScene) {
        // Ends the reaction of whoever played it: everyone after the first entry, or the person
        // alone. The tween takes a copy, because the routine may be over when the move completes.
        auto standDown = [this] {
            if (playSaluteByOtherSoldier)
                for (size_t i = 1; i < idInfoList.size(); ++i)
                    PlayOn(idInfoList[i].objectToSpawn.Get(), "Idle");
            else
                PlayOn(selectedObject.Get(), "Idle");
        };
        if (decided.startPos && selectedObject) {
            Transform& walker = selectedObject->GetTransform();
            const Quaternion facing = decided.startPos->Rotation();
            Tween::Move(walker, decided.startPos->Position(), pathReachedTime)
                .SetEase(Ease::Linear)
                .OnComplete([this, &walker, facing, standDown] {
                    Tween::RotateTo(walker, facing, kTurnToPlace);
                    PlayOn(selectedObject.Get(), "Idle");
                    standDown();
                })
                .LinkTo(*this);
        } else {
            standDown();
        }
    } else if (selectedObject) {
        PlayOn(selectedObject.Get(), "Walking");
        // Path, angles and person are copied into the callbacks, since selectedObject and
        // acceptRequest may change with a later decision while this walk goes on.
        Ref<BezierPath> away = accept ? acceptPath : rejectPath;
        const Vector3 angles = accept ? kAcceptedWalkAngles : kRejectedWalkAngles;
        Ref<GameObject> leaver = selectedObject;
        pathTime2 = 0;
        Tween::Float([this] { return pathTime2; },
                     [this, away, angles, leaver](float t) {
                         pathTime2 = t;
                         if (!leaver || !away) return;
                         leaver->GetTransform().SetPosition(away->PointAtTime(t, PathEnd::Stop));
                         leaver->GetTransform().SetEulerAngles(angles);
                     },
                     1, kWalkOff, this)
            .SetEase(Ease::Linear)
            .OnComplete([this, leaver] {
                pathTime2 = 0;
                Show(leaver.Get(), false);
            });
    }
    // On a choice level the next person waits nextCharacterDelayTime; otherwise the next one is
    // brought in as this one starts to leave. After the last person SpawnObject returns at once.
    if (isChoiceLevel) {
        StartRoutine(PlayDelayEvents(choiceAction));
        Schedule("SpawnObject", nextCharacterDelayTime, &IdCheckManager::SpawnObject);
    } else {
        SpawnObject();
    }
}

void IdCheckManager::PlayAnimation(const std::string& name) {
    PlayOn(oldObject.Get(), name);
}

void IdCheckManager::PlayTalkingAnimation() {
    PlayOn(oldObject.Get(), "Talking1");
}

void IdCheckManager::MovePlayerAndPlayAnimation() {
    if (!oldObject || !enndPosition) {
        Log::Error("IdCheckManager: no person or no end position for the handshake");
        return;
    }
    PlayOn(oldObject.Get(), "Walking");
    // Captured by value, so a change of oldObject on the way does not pass the handshake to
    // someone else.
    Ref<GameObject> person = oldObject;
    Tween::Move(oldObject->GetTransform(), enndPosition->Position(), timeToReachEnd)
        .OnComplete([this, person] {
            PlayOn(person.Get(), "HandShake");
            if (playerAnimator) playerAnimator->Play("HandShake");
        })
        .LinkTo(*this);
}

// The position is not used. spawnOnTap is raised before spawning, so a later call finds it set and
// brings in nobody.
void IdCheckManager::IdCheckUpdate(Vector2) {
    if (spawnOnTap) return;
    spawnOnTap = true;
    SpawnObject();
    if (ObjectSpawningAndMoving::instance) ObjectSpawningAndMoving::instance->MoveObject();
}

void IdCheckManager::PlayOn(GameObject* person, const std::string& state) {
    if (!person) return;
    if (auto* animator = person->Get<Animator>()) animator->Play(state);
}

// --- Reaction objects

void EnableObjectInAccepAndRejectLevel::OnActivated() {
    entry_ = -1;
    if (!idCheckManager) return;
    // The entry is fixed at activation, which has to follow a decision: with currentPerson 1 it is
    // entry 0. Before the first decision, or with too short a list, entry_ stays -1 and nothing is
    // scheduled.
    const int decided = idCheckManager->currentPerson - 1;
    if (decided < 0 || decided >= static_cast<int>(objectEnableAndDisables.size())) return;
    entry_ = decided;
    Schedule("DelayInEnable", objectEnableAndDisables[static_cast<size_t>(decided)].delayInReaction,
             &EnableObjectInAccepAndRejectLevel::DelayInEnable);
}

void EnableObjectInAccepAndRejectLevel::DelayInEnable() {
    // acceptRequest is read after the delay, and a rejected person changes nothing.
    if (entry_ < 0 || !idCheckManager || !idCheckManager->acceptRequest) return;
    const ObjectEnableAndDisable& entry = objectEnableAndDisables[static_cast<size_t>(entry_)];
    for (const Ref<GameObject>& object : entry.objectToEnable) {
        if (!object) continue;
        object->SetActive(true);
        if (Transform* child = object->GetTransform().Child(entry.childNumberForParticle))
            if (auto* particles = child->Owner().Get<ParticleSystem>()) particles->Play();
    }
    for (const Ref<GameObject>& object : entry.objectToDisable)
        if (object) object->SetActive(false);
}

// --- Drive-by

void ObjectSpawningAndMoving::OnCreated() {
    // The first object created stays as the instance; another one created while it exists destroys
    // itself.
    if (instance)
        Destroy(this);
    else
        instance = this;
}

void ObjectSpawningAndMoving::OnFirstFrame() {
    startEvent.Fire();
}

// Starts a pass, and the end of a pass calls it again: with startDelay 1, movementSpeed 4 and
// delayInRestingObject 3, a pass begins every 8 s.
void ObjectSpawningAndMoving::MoveObject() {
    Schedule("MoveObjectDelay", startDelay, &ObjectSpawningAndMoving::MoveObjectDelay);
}

void ObjectSpawningAndMoving::MoveObjectDelay() {
    if (vehicalAudio) {
        vehicalAudio->Play();
        // movementSpeed is a duration: at 4 the volume takes 2 s to reach 0.5 and 2 s to fall to
        // 0, ending with the drive.
        Tween::Sequence()
            .Then(Tween::Volume(*vehicalAudio, 0.5f, movementSpeed * 0.5f))
            .Then(Tween::Volume(*vehicalAudio, 0, movementSpeed * 0.5f));
    }
    // Without a vehicle or an end point the sound still plays, but no further pass is scheduled.
    if (!objectHaveToMove || !endPoint) return;
    Transform& vehicle = objectHaveToMove->GetTransform();
    vehicle.SetPosition(GetTransform().Position());
    Tween::Move(vehicle, endPoint->Position(), movementSpeed)
        .SetEase(Ease::Linear)
        .OnComplete(
            [this] { Schedule("MoveObject", delayInRestingObject, &ObjectSpawningAndMoving::MoveObject); })
        .LinkTo(*this);
}

}  // namespace drillmoor
