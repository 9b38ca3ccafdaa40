/*
 * Runs one bomb puzzle from the first input to its outcome. A tap picks a collider on the bomb's
 * layer and becomes a wire cut, a code button or a fence point, according to diffusiveMethode.
 * Wires and buttons are judged in CheckIsCorrect and counted in WireCut, which changes stage,
 * restarts a wrong code or calls Defuse; a wrong choice or a countdown run out leads to
 * OnExplosion. Both endings set outcome_, which stops later checks, and canCut holds back taps
 * while the cutter travels.
 */
#include "minigames/bomb_manager.h"

#include <algorithm>
#include <utility>

#include "core/camera_manager.h"
#include "core/dialouge_manager.h"
#include "core/game_manager.h"
#include "core/input_manager.h"
#include "core/scene_objects.h"
#include "core/training_time.h"
#include "core/ui_manager.h"
#include "minigames/pointer_pick.h"
#include "platform/clip_player.h"
#include "platform/collider.h"
#include "platform/layers.h"
#include "platform/log.h"
#include "platform/material.h"
#include "platform/render_settings.h"
#include "platform/text_format.h"
#include "platform/time.h"
#include "platform/tween.h"

namespace drillmoor {

namespace {

constexpr Vector3 kEnlargedScale{2, 2, 2};
constexpr Vector3 kLidOpenAngles{0, 90, 0};
constexpr float kLidTurnTime = 0.5f;
constexpr Vector3 kFenceDownAngles{0, 0, -90};
constexpr float kFenceTurnTime = 0.2f;
constexpr float kFenceCutWeight = 100;
constexpr float kAnimationWait = 1.2f;
constexpr float kDialogueDelay = 2;
constexpr float kCameraDelay = 1;
constexpr float kConfettiDelay = 1;
constexpr float kBoardDelay = 0.5f;
constexpr float kThrowDelay = 0.8f;
constexpr float kRedFlash = 0.1f;
constexpr float kStarInterval = 0.01f;
constexpr Color kLightGreen{0, 1, 0, 1};
constexpr Color kLightYellow{1, 0.92156863f, 0.015686275f, 1};
constexpr Color kTimerRed{1, 0, 0, 1};
constexpr Color kCodeRed{1, 0, 0, 1};
constexpr Color kCodeBlack{0, 0, 0, 1};

void NextCameraSoon() {
    if (GameManager::instance && GameManager::instance->cameraManager)
        GameManager::instance->cameraManager->DelayNextCamera(kCameraDelay);
}

void StopTheClock() {
    if (TrainingTime::trainingTime) TrainingTime::trainingTime->stopTime = true;
}

void PlayClip(const Ref<AudioSource>& source, const AudioClip* clip) {
    if (!source) return;
    source->clip = clip;
    source->Play();
}

// 12.3456 shows as 12.34 and 9.87654 as 9.87: the default float text, cut to five characters from ten
// seconds up and to four below.
std::string CountdownText(float seconds) {
    std::string text = Format::Float(seconds);
    // The text is cut, not rounded, and shorter ones stay whole: 9.5 shows as 9.5. From a hundred
    // seconds up, five characters leave one decimal, 123.456 as 123.4.
    if (text.size() >= 5) text.resize(seconds >= 10 ? 5 : 4);
    return text;
}

}  // namespace

// Taps count from the start only when no swipe is needed or the card has been swiped. Otherwise
// the swipe events run, on a swipe or straight away, and taps begin when AssignTapFunction is
// called; it also sets cardSwiped_, so a later activation goes straight to taps.
void BombManager::OnActivated() {
    if (!doorSwipe || cardSwiped_) {
        AddTap();
    } else if (doorSwipeRequired) {
        if (InputManager::instance) {
            // Removing first keeps a single subscription when activation repeats; two would run
            // the swipe events twice.
            InputManager::instance->SwipeDown.Remove(this, &BombManager::SwipeCard);
            InputManager::instance->SwipeDown.Add(this, &BombManager::SwipeCard);
        }
    } else {
        StartRoutine(PlayDelayEvents(swipeDownEvents));
    }
}

void BombManager::OnDeactivated() {
    RemoveTap();
}

void BombManager::OnFirstFrame() {
    canCut = true;
    if (!useTransformForStart && wireCutter) cutterStartPos = wireCutter->GetTransform().Position();
    if (diffusiveMethode != DiffusiveMethode::PunchCode) return;
    // A negative midStageChange is raised to 0 before the cast, since as size_t it would become a
    // huge row number and the loop would be skipped.
    for (size_t row = isMultistageBomb ? static_cast<size_t>(std::max(midStageChange, 0)) : 0;
         row < wireUI.size(); ++row) {
        if (!wireUI[row].unCutWire) continue;
        if (row >= Code.size()) {
            Log::Error("BombManager: no code digit for HUD row " + Format::Int(static_cast<long long>(row)));
            continue;
        }
        if (auto* label = wireUI[row].unCutWire->Get<Text>()) label->text = Code[row].codeToPunch;
    }
}

void BombManager::OnFrame() {
    if (!CheckTimer) return;
    if (bombTimer > 0) {
        bombTimer -= Time::Delta();
        ShowCountdown();
        return;
    }
    // Reached on the frame after the timer has dropped to 0 or below, and once, because
    // OnExplosion clears CheckTimer. The text set afterwards replaces a last countdown value that
    // may be negative.
    OnExplosion();
    if (timerText) timerText->text = "0.0";
}

void BombManager::ShowCountdown() {
    if (timerText) timerText->text = CountdownText(bombTimer);
}

// --- Input

void BombManager::AddTap() {
    if (!InputManager::instance) return;
    InputManager::instance->Tap.Remove(this, &BombManager::Tap);
    InputManager::instance->Tap.Add(this, &BombManager::Tap);
}

void BombManager::RemoveTap() {
    if (InputManager::instance) InputManager::instance->Tap.Remove(this, &BombManager::Tap);
}

void BombManager::AssignTapFunction() {
    cardSwiped_ = true;
    AddTap();
}

void BombManager::SwipeCard() {
    StartRoutine(PlayDelayEvents(swipeDownEvents));
}

void BombManager::UnsubscribeSwipeDown() {
    if (InputManager::instance) InputManager::instance->SwipeDown.Remove(this, &BombManager::SwipeCard);
}

void BombManager::Tap(Vector2 /*position*/) {
    // Read at each tap, as the start may have moved since the last cut.
    if (useTransformForStart && startPos) cutterStartPos = startPos->Position();
    const auto hit = PickUnderPointer(Layers::Bit(kBombLayer));
    if (hit && canCut && !IsOver()) {
        GameObject& picked = hit->collider->Owner();
        BombWire* part = picked.Get<BombWire>();
        if (diffusiveMethode != DiffusiveMethode::FenceWire && !part) {
            Log::Error("BombManager: " + picked.name + " on the bomb's layer has no BombWire");
        } else {
            // Blocks further taps until this one is dealt with. A code button releases it at once,
            // a cut when the cutter is back or could not set out; after the last fence point it
            // stays false.
            canCut = false;
            if (UIManager::instance) UIManager::instance->PlayPopSound();
            switch (diffusiveMethode) {
                case DiffusiveMethode::WireCutting:
                    CutAtWire(part);
                    break;
                case DiffusiveMethode::PunchCode:
                    CheckIsCorrect(*part);
                    canCut = true;
                    break;
                case DiffusiveMethode::FenceWire:
                    CutFence(picked);
                    break;
            }
        }
    }
    // A separate pick on its own layer, made even while canCut is false.
    if (const auto enlarged = PickUnderPointer(Layers::Bit(kEnlargeLayer)))
        enlarged->object->GetTransform().SetLocalScale(kEnlargedScale);
}

// --- Cutting

void BombManager::PlayCutEffects(Vector3 at) {
    if (cutterAudio) cutterAudio->PlayOnce(cutterSFX);
    if (wireCutEffect) Spawn(wireCutEffect, at, Quaternion{});
    if (auto* clip = wireCutter->Get<Animation>()) clip->Play();
}

void BombManager::ReturnCutter(std::function<void()> onStart, std::function<void()> onArrival) {
    // cutterSpeed is the duration of the move, so a larger value makes the cutter slower. onStart
    // runs as the way back begins, onArrival at cutterStartPos.
    Tween::Move(wireCutter->GetTransform(), cutterStartPos, cutterSpeed)
        .SetEase(Ease::Linear)
        .SetDelay(delayReturn)
        .OnStart(std::move(onStart))
        .OnComplete(std::move(onArrival))
        .LinkTo(*this);
}

void BombManager::CutAtWire(Ref<BombWire> wire) {
    if (!wireCutter || !wire->wireAnchor) {
        Log::Error("BombManager: a wire cut needs the cutter and the wire's anchor");
        canCut = true;
        return;
    }
    Tween::Move(wireCutter->GetTransform(), wire->wireAnchor->GetTransform().Position(), cutterSpeed)
        .SetEase(Ease::Linear)
        .OnComplete([this, wire] {
            if (!wire) return;
            wire->CutWire();
            Show(wire->indicator, false);
            PlayCutEffects(wire->wireAnchor->GetTransform().Position());
            // The cut is judged only when the cutter starts back, so its effects play before a
            // wrong wire sets off the explosion, and the next tap counts once the cutter has
            // arrived.
            ReturnCutter(
                [this, wire] {
                    if (wire) CheckIsCorrect(*wire);
                },
                [this] { canCut = true; });
        })
        .LinkTo(*this);
}

void BombManager::CutFence(GameObject& point) {
    // The position in cuttingPoints is also the blend shape's index on the fence, so the list has
    // to follow the mesh's order. Names should be unique: of equal ones the last wins.
    for (size_t i = 0; i < cuttingPoints.size(); ++i)
        if (cuttingPoints[i] && cuttingPoints[i]->name == point.name) curreactPos = static_cast<int>(i);
    // Counted directly, without WireCut: the fence has no stages or HUD rows and ends in
    // fenceCuttingEvent, not in Defuse.
    ++wireCut;
    point.SetActive(false);
    if (!wireCutter || curreactPos < 0 || curreactPos >= static_cast<int>(cuttingPoints.size()) ||
        !cuttingPoints[static_cast<size_t>(curreactPos)]) {
        Log::Error("BombManager: a fence cut needs the cutter and the cutting point " +
                   Format::Int(curreactPos));
        canCut = true;
        return;
    }
    const Vector3 at = cuttingPoints[static_cast<size_t>(curreactPos)]->GetTransform().Position();
    Tween::Move(wireCutter->GetTransform(), at, cutterSpeed)
        .SetEase(Ease::Linear)
        .OnComplete([this] { ArriveAtFencePoint(); })
        .LinkTo(*this);
}

void BombManager::ArriveAtFencePoint() {
    if (fence) fence->SetBlendShapeWeight(curreactPos, kFenceCutWeight);
    PlayCutEffects(cuttingPoints[static_cast<size_t>(curreactPos)]->GetTransform().Position());
    const auto turnFenceDown = [this] {
        if (fence) Tween::Rotate(fence->GetTransform(), kFenceDownAngles, kFenceTurnTime).LinkTo(*this);
    };
    const bool allCut = wireCut >= static_cast<int>(cuttingPoints.size());
    if (allCut) turnFenceDown();
    ReturnCutter({}, [this, allCut, turnFenceDown] {
        if (!allCut) {
            canCut = true;
            return;
        }
        fenceCuttingEvent.Fire();
        turnFenceDown();
    });
}

// --- Checks

void BombManager::CheckIsCorrect(BombWire& wire) {
    if (IsOver()) return;
    switch (diffusiveMethode) {
        case DiffusiveMethode::WireCutting:
            wireIndexInList = wire.Owner().name;
            if (bombWire.empty() || !bombWire.front()) {
                Log::Error("BombManager: no wire left to cut for " + wireIndexInList);
                return;
            }
            // Wires must be cut in list order: with red before blue, cutting blue first explodes.
            // Names are compared, so wires that share one are interchangeable.
            if (wireIndexInList != bombWire.front()->Owner().name) {
                OnExplosion();
                return;
            }
            bombWire.erase(bombWire.begin());
            // The row index is the count before this cut, 0 for the first wire, so the HUD is
            // updated before WireCut raises it.
            WireUIAfterCut(wireCut);
            WireCut(wireCut + 1);
            return;
        case DiffusiveMethode::PunchCode:
            if (!hasKey || weCanStartEnterCode)
                StartCode(wire);
            else
                OpenLid(wire);
            return;
        case DiffusiveMethode::FenceWire:
            return;
    }
}

void BombManager::OpenLid(BombWire& lid) {
    Transform& turn = lid.GetTransform();
    if (turn.ChildCount() == 0) return;
    turn.Child(0)->Owner().SetActive(false);
    // Without its collider the lid cannot be tapped again and counted twice; the count rises when
    // the turn ends.
    if (auto* collider = lid.Owner().Get<Collider>()) collider->SetEnabled(false);
    Tween::RotateLocal(turn, kLidOpenAngles, kLidTurnTime)
        .OnComplete([this] { WireCut(wireCut + 1); })
        .LinkTo(*this);
}

void BombManager::StartCode(BombWire& button) {
    // In the second stage wireCut goes on from the wires: with midStageChange 3, counts 3 and 4
    // give digits 0 and 1. With reset the count is used as it is.
    const int index = reset || !isMultistageBomb ? wireCut : wireCut - midStageChange;
    if (index < 0 || index >= static_cast<int>(Code.size())) {
        Log::Error("BombManager: no code digit " + Format::Int(index));
        return;
    }
    BombCode& digit = Code[static_cast<size_t>(index)];
    if (digit.codeText) digit.codeText->text = button.codeNo;
    // Without reset the first wrong digit explodes. With reset each digit is taken, and the whole
    // code is judged in WireCut after the last one.
    if (!reset && button.codeNo != digit.codeToPunch) {
        OnExplosion();
        return;
    }
    if (auto* collider = button.Owner().Get<Collider>()) collider->SetEnabled(false);
    button.ButtonPresedEffect();
    WireUIAfterCut(wireCut);
    WireCut(wireCut + 1);
}

void BombManager::WireUIAfterCut(int row) {
    if (row < 0 || row >= static_cast<int>(wireUI.size())) {
        Log::Error("BombManager: no HUD row " + Format::Int(row));
        return;
    }
    Show(wireUI[static_cast<size_t>(row)].unCutWire, false);
    Show(wireUI[static_cast<size_t>(row)].cutWire, true);
}

void BombManager::OpenRow(WireUI& row) {
    Show(row.unCutWire, true);
    Show(row.cutWire, false);
}

// Judges what the display shows: a digit without a text counts as wrong, and an empty Code as
// correct.
bool BombManager::IsPuchCodeIsCorrect() const {
    return std::all_of(Code.begin(), Code.end(), [](const BombCode& digit) {
        return digit.codeText && digit.codeText->text == digit.codeToPunch;
    });
}

void BombManager::WireCut(int value) {
    wireCut = value;
    if (IsOver()) return;
    // The first stage ends: countdown and component rest for the length of the clip, or for no
    // time without one, until ChangeDiffusiveMethode enables them again.
    if (isMultistageBomb && value == midStageChange) {
        StopTimer();
        float pause = 0;
        if (midLevelAudio) {
            midLevelAudio->Play();
            if (midLevelAudio->clip) pause = midLevelAudio->clip->length;
        }
        Schedule("ChangeDiffusiveMethode", pause, &BombManager::ChangeDiffusiveMethode);
        MidlevelEvent.Fire();
        SetEnabled(false);
    }
    if (wireCut >= noOfExecution) {
        if (reset && !IsPuchCodeIsCorrect())
            StartRoutine(ResetCode());
        else
            Defuse();
    }
    // Enough lids are open. With midStageChange 2 the second lid sets the count back to 0, so the
    // first button punched fills Code[0]; once weCanStartEnterCode is set, the count is not set
    // back here again.
    if (hasKey && wireCut == midStageChange && !IsOver()) {
        if (!weCanStartEnterCode) WireCut(0);
        weCanStartEnterCode = true;
        MidlevelEvent.Fire();
    }
}

void BombManager::ChangeDiffusiveMethode() {
    SetEnabled(true);
    diffusiveMethode = DiffusiveMethode::PunchCode;
    if (UIManager::instance) UIManager::instance->TurnOffWirePanelAndOnCodePanel();
    ResumeTimer();
}

// --- Outcomes

void BombManager::Defuse() {
    // Set first, so that whatever the following calls trigger sees the bomb as over and cannot
    // explode it.
    outcome_ = Outcome::Defused;
    if (removeBombBool) StartRoutine(RemoveBomb(true));
    if (haveToBlast) {
        if (tournamnetLevel) {
            StopTheClock();
            if (UIManager::instance) UIManager::instance->ShowTournamentLeaderBoard(kBoardDelay, true);
        } else {
            if (UIManager::instance) UIManager::instance->PlayConfittyDiractly(kConfettiDelay);
            StartRoutine(PlayAnimation("Happy"));
            NextCameraSoon();
        }
    }
    ChangeLightColor(kLightGreen);
    StartRoutine(PlayDelayEvents(successEvent));
    if (UIManager::instance) Show(UIManager::instance->WireIndicater, false);
    if (BombAudioSource) BombAudioSource->Stop();
    CheckTimer = false;
    EndEvents.Fire();
}

// removeBombBool outranks haveToBlast: the bomb is carried off first and RemoveBomb leads on to
// the blast. haveToBlast alone blasts on the spot, and with neither only failureEvent plays. A
// second call returns at once, so the first outcome stands.
void BombManager::OnExplosion() {
    if (IsOver()) return;
    outcome_ = Outcome::Exploded;
    if (removeBombBool) {
        StartRoutine(RemoveBomb(false));
        NextCameraSoon();
        StartRoutine(PlayAnimation("Sad"));
    } else if (haveToBlast) {
        if (explosion) explosion->Play();
        PlayBlastSound();
        HideTimerDisplay();
        if (tournamnetLevel) {
            StopTheClock();
            if (UIManager::instance) UIManager::instance->ShowTournamentLeaderBoard(kBoardDelay, false);
        } else {
            NextCameraSoon();
            StartRoutine(PlayAnimation("Sad"));
            FailEndEvents.Fire();
        }
    } else {
        if (BombAudioSource) BombAudioSource->Stop();
        StartRoutine(PlayDelayEvents(failureEvent));
    }
    if (UIManager::instance) Show(UIManager::instance->WireIndicater, false);
    if (timerText) timerText->color = kTimerRed;
    CheckTimer = false;
    Show(wireCutter, false);
    RemoveTap();
}

void BombManager::PlayBlastSound() {
    PlayClip(BombAudioSource, explosionSFX);
}

void BombManager::HideTimerDisplay() {
    if (timerText) timerText->GetTransform().Root().Owner().SetActive(false);
}

void BombManager::ChangeLightColor(Color color) {
    if (!meshRenderer) return;
    if (auto light = meshRenderer->OwnMaterial(1)) light->SetColour(Material::kMainColour, color);
}

void BombManager::ChangeLightYellow() {
    ChangeLightColor(kLightYellow);
}

void BombManager::ChangeAmbientLight() {
    RenderSettings::Current().ambientLight = Color::White();
}

void BombManager::ChangeDiffusiveMethodeToCodePuch() {
    diffusiveMethode = DiffusiveMethode::PunchCode;
}

void BombManager::EnableDialogueManager() {
    if (dialougeManager) dialougeManager->Owner().SetActive(true);
}

// --- Countdown

void BombManager::StartTimer() {
    if (reset || IsOver()) return;
    CheckTimer = true;
    PlayClip(BombAudioSource, timerSFX);
}

void BombManager::StopTimer() {
    CheckTimer = false;
    if (BombAudioSource) BombAudioSource->Pause();
}

void BombManager::ResumeTimer() {
    if (IsOver()) return;
    CheckTimer = true;
    // Unpause picks the sound up where StopTimer paused it; StartTimer would play the clip from
    // the beginning.
    if (BombAudioSource) BombAudioSource->Unpause();
}

// --- The bomb carried off or thrown clear, the end, the retry

Routine BombManager::RemoveBomb(bool remove) {
    // On success the bomb stays with parentObject and the routine ends there; on failure it is
    // thrown 0.8 seconds after being attached.
    co_await Wait(remove ? delayInParentingSuccess : delayInParentingFail);
    if (bombObject && parentObject) bombObject->GetTransform().SetParent(parentObject.Get(), true);
    if (remove) co_return;
    Schedule("PlayExplostion", kThrowDelay, &BombManager::PlayExplostion);
    if (othereAnimator) othereAnimator->Play("Covering from bombBlast");
}

void BombManager::PlayExplostion() {
    if (!bombObject || !bombEndPos) {
        Log::Error("BombManager: the thrown bomb needs bombObject and bombEndPos");
        return;
    }
    Transform& bomb = bombObject->GetTransform();
    // Detached before the jump, so that the carrier's movement no longer shifts the bomb in
    // flight; the blast waits for the landing.
    bomb.SetParent(nullptr, true);
    Tween::Jump(bomb, bombEndPos->Position(), bombJumpPower, 1, bombDuration)
        .SetEase(Ease::Linear)
        .OnComplete([this] {
            HideTimerDisplay();
            if (explosion) explosion->Play();
            PlayBlastSound();
        })
        .LinkTo(*this);
}

// state is taken by value because the routine goes on after its caller has returned. A dialogue
// takes precedence over the level-end panel and comes 1.2 + 2 = 3.2 seconds after the call.
Routine BombManager::PlayAnimation(std::string state) {
    co_await Wait(kAnimationWait);
    if (dialougeManager)
        Schedule("EnableDialogueManager", kDialogueDelay, &BombManager::EnableDialogueManager);
    else if (showLevelEnd && UIManager::instance)
        UIManager::instance->ShowLevelEndPanel(levelEndDelay);
    for (const Ref<Animator>& character : anim)
        if (character) character->Play(state);
}

Routine BombManager::ResetCode() {
    if (BombAudioSource) BombAudioSource->PlayOnce(wrongCode);
    // The count restarts before the first wait. A four-digit code flashes red for 0.1 seconds and
    // is starred out by about 0.14; the HUD rows and the colliders of the pressed buttons come
    // back only after that.
    WireCut(0);
    for (BombCode& digit : Code)
        if (digit.codeText) digit.codeText->color = kCodeRed;
    co_await Wait(kRedFlash);
    for (BombCode& digit : Code) {
        if (!digit.codeText) continue;
        digit.codeText->text = "*";
        digit.codeText->color = kCodeBlack;
        co_await Wait(kStarInterval);
    }
    for (WireUI& row : wireUI) OpenRow(row);
    for (const Ref<BombWire>& button : codeNo)
        if (button) button->TurnOnColliders();
}

}  // namespace drillmoor
