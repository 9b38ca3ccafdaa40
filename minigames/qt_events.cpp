/*
 * Runs a timing drill as a cycle of sweep, tap, reaction and restart. The whistle call opens the
 * bar and starts the first sweep; a tap then goes through QuickTimeUpdate, which judges it against
 * the zone, hands it to Hit or Miss and folds the bar away. Those two stop the marker, update the
 * counters and queue the reactions as delayed calls, and ReEnableRoller opens the next round.
 * youCanTap opens a round and the judged tap closes it, while islevelComplet ends the judging for
 * good. The heart-rate monitor runs beside this on its own tweens and does not affect the result.
 */
#include "minigames/qt_events.h"

#include <cmath>
#include <utility>

#include "core/camera_manager.h"
#include "core/game_manager.h"
#include "core/input_manager.h"
#include "core/recruit_voice.h"
#include "core/scene_objects.h"
#include "core/ui_manager.h"
#include "platform/app.h"
#include "platform/camera.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/rigidbody.h"
#include "platform/scenes.h"
#include "platform/text_format.h"
#include "platform/tween.h"

namespace drillmoor {

namespace {

constexpr float kWhistleDelay = 1;
constexpr float kBarScaleTime = 0.2f;
// Matches the six widths that OnFirstFrame fills in; from the sixth hit on, the zone keeps the
// last one.
constexpr int kNarrowingSteps = 6;
// A restarted marker begins here instead of at rollerStartPoint, so with the default end of 650
// its first sweep covers 617 units and the later ones 683 in the same time, which makes the first
// a little slower.
constexpr float kRestartX = 33;
// Must stay below the narrowest zone width, 90, or the tutorial would halt the marker beyond the
// zone and the awaited tap would miss.
constexpr float kTutorialPastEdge = 50;
constexpr Vector3 kTutorialHandOffset{35, -100, 0};
constexpr float kTopOfScreen = 1.1f;  // taps at or above height / 1.1 are the HUD's
constexpr float kDialogueDelay = 0.5f;
constexpr int kNarrationCamera = 2;
constexpr float kBellDelay = 0.5f;
constexpr float kSpikeTime = 1;
constexpr float kRestingTime = 5;
constexpr float kRestingTrailTime = 5;

UIManager* Hud() {
    return UIManager::instance.Get();
}

void PlayOwnSound(const Component* component) {
    if (!component) return;
    if (auto* sound = component->Owner().Get<AudioSource>()) sound->Play();
}

// The male clip for a male recruit, the female one otherwise.
void PlayVoice(const Ref<AudioSource>& source, const AudioClip* male, const AudioClip* female) {
    // The male clip decides whether anything plays, even for a female recruit.
    if (!source || !male) return;
    source->clip = IsFemaleRecruit() ? female : male;
    source->Play();
}

void Trigger(const Ref<Animator>& animator, std::string_view name) {
    if (animator) animator->SetTrigger(name);
}

void SetBodyGravity(GameObject& object, bool gravity) {
    if (auto* body = object.Get<Rigidbody>()) body->useGravity = gravity;
}

}  // namespace

void QTEvents::OnActivated() {
    if (InputManager::instance) InputManager::instance->Tap.Add(this, &QTEvents::QuickTimeUpdate);
}

void QTEvents::OnDeactivated() {
    if (InputManager::instance) InputManager::instance->Tap.Remove(this, &QTEvents::QuickTimeUpdate);
}

void QTEvents::OnFirstFrame() {
    // Replaces whatever widths the scene had set. The index is the number of hits so far, so after
    // two hits the hard table gives 125 and the easy one 150.
    widthOfGreenArea = easyLevel ? std::vector<float>{175, 150, 150, 150, 150, 150}
                                 : std::vector<float>{175, 150, 125, 100, 90, 90};
    if (colonelAnimator) colonelAnimator->Play("Armature|whistle1");
    anchorPosition = 88;
    Schedule("PlayWistelaudio", kWhistleDelay, &QTEvents::PlayWistelaudio);
    if (lineRendereParent) EnableLineRendere();
    cameraRig = Scenes::FindFirst<CameraBrain>();
}

// The first round opens here and not in ReEnableRoller: taps and the sweep start only once the bar
// has finished growing, 0.2 s after the whistle sound.
void QTEvents::PlayWistelaudio() {
    PlayOwnSound(colonelAnimator.Get());
    SetGreenBlockPosition();
    UIManager* hud = Hud();
    if (!hud || !hud->rollerParent) return;
    Tween::Scale(hud->rollerParent->GetTransform(), 1, kBarScaleTime)
        .OnComplete([this] {
            youCanTap = true;
            RollerMovement();
        })
        .LinkTo(*this);
}

// --- The bar

float QTEvents::RollerX() const {
    const UIManager* hud = Hud();
    return hud && hud->roller ? hud->roller->anchoredPosition.x : 0;
}

// Also runs after a miss, which moves the zone but keeps its width, because only hits index the
// table. The anchored x counts as the zone's left edge: two hits on the hard setting and a start
// of 200 give a zone from 200 to 325. The stored ends are what OnClick compares with, so they must
// change together with the rectangle.
void QTEvents::SetGreenBlockPosition() {
    UIManager* hud = Hud();
    if (!hud || !hud->greenArea) return;
    UiRect& zone = *hud->greenArea;
    const int hits = currentsuccessPushUp;
    if (hits < kNarrowingSteps && hits < static_cast<int>(widthOfGreenArea.size()))
        zone.sizeDelta.x = widthOfGreenArea[static_cast<size_t>(hits)];
    greenAreaStartPoint = Random::Range(greenAreaMinValue, greenAreaMaxValue);
    zone.anchoredPosition = {greenAreaStartPoint, 0};
    greenEndpoint = greenAreaStartPoint + zone.sizeDelta.x;
}

// Sweeps forward, then back, then calls itself, so the marker keeps moving until StopRoller kills
// the tween. Each leg takes timeToReachEnd whatever its length. The tutorial check sits on the
// forward leg only.
void QTEvents::RollerMovement() {
    UIManager* hud = Hud();
    if (!hud || !hud->roller) return;
    UiRect& roller = *hud->roller;
    Tween::AnchorMoveAxis(roller, Axis::X, rollerEndPoint, timeToReachEnd)
        .SetEase(Ease::Linear)
        .OnUpdate([this, &roller] {
            // With a zone starting at 200 the tutorial halts the marker just past 250. Hit clears
            // isTutorial but a miss leaves it set, so after an early tap the next round waits in
            // the zone again.
            if (!isTutorial || roller.anchoredPosition.x <= greenAreaStartPoint + kTutorialPastEdge) return;
            // The tutorial waits in the zone for the tap.
            if (UIManager* ui = Hud(); ui && ui->tutorialHand) {
                ui->tutorialHand->GetTransform().SetPosition(roller.GetTransform().Position() +
                                                             kTutorialHandOffset);
                ui->tutorialHand->SetActive(true);
            }
            StopRoller();
        })
        .OnComplete([this, &roller] {
            Tween::AnchorMoveAxis(roller, Axis::X, rollerStartPoint, timeToReachEnd)
                .SetEase(Ease::Linear)
                .OnComplete([this] { RollerMovement(); })
                .LinkTo(*this);
        })
        .LinkTo(*this);
}

void QTEvents::StopRoller() {
    if (UIManager* hud = Hud(); hud && hud->roller) Tween::Kill(*hud->roller);
}

void QTEvents::ScaleBar(float to) {
    if (UIManager* hud = Hud(); hud && hud->rollerParent)
        Tween::Scale(hud->rollerParent->GetTransform(), to, kBarScaleTime);
}

// Hides the bar at once, without a tween. The sweep and youCanTap stay as they were, so this alone
// does not end a round.
void QTEvents::DisableRoller() {
    if (UIManager* hud = Hud(); hud && hud->rollerParent)
        hud->rollerParent->GetTransform().SetLocalScale(Vector3::Zero());
}

// Opens a round after a hit, a miss or a voice-over. The old tween is killed first so that two
// sweeps do not drive the marker at once, and the zone is placed before the sweep because the
// tutorial check reads its start.
void QTEvents::ReEnableRoller() {
    StopRoller();
    if (UIManager* hud = Hud(); hud && hud->roller) hud->roller->anchoredPosition.x = kRestartX;
    SetGreenBlockPosition();
    RollerMovement();
    youCanTap = true;
    ScaleBar(1);
    if (UIManager* hud = Hud()) hud->TurnOffSubtitle();
    // Takes back the weight that FailParticleDelay dropped. The restart delay after a miss must
    // therefore be longer than delayInFailParticle (1 s against 0.3 s by default), or the weight
    // would be let go after it was picked up again.
    if (!hasMoreThenOneQte && weight) {
        if (parentObject) weight->GetTransform().SetParent(parentObject.Get(), true);
        SetBodyGravity(*weight, false);
    }
}

// --- Taps

void QTEvents::QuickTimeUpdate(Vector2 position) {
    // On a screen 1100 high the limit is 1000, so a tap at 1000 is ignored and one at 999 goes on.
    if (position.y >= static_cast<float>(Screen::Height()) / kTopOfScreen) return;
    if (!islevelComplet && youCanTap) {
        if (OnClick())
            Hit();
        else
            Miss();
        ScaleBar(0);
    }
    // Comes after Hit or Miss so that it sees the new counters. A tap that was not judged gets
    // here too.
    CheckForLevelComplete();
}

// Both edges count as good: in a zone from 200 to 325 a marker at exactly 325 is still a hit.
bool QTEvents::OnClick() const {
    const float x = RollerX();
    return x >= greenAreaStartPoint && x <= greenEndpoint;
}

// With voice-overs on, this delay only leads to PlayInBetweenVoicOver, which schedules the restart
// itself. A round with no line to play therefore waits twice on this path, 1 s and 1 s with the
// default success delay.
void QTEvents::ScheduleRestart(float delay) {
    if (inBetweenVoiceOver)
        Schedule("PlayInBetweenVoicOver", delay, &QTEvents::PlayInBetweenVoicOver);
    else
        Schedule("ReEnableRoller", delay, &QTEvents::ReEnableRoller);
}

void QTEvents::Hit() {
    isTutorial = false;
    if (UIManager* hud = Hud(); hud && hud->tutorialHand) hud->tutorialHand->SetActive(false);
    // The checks below compare with the count that includes this hit, so a stopPushUpAfter of 4
    // means the fourth good repetition.
    const int hits = ++currentsuccessPushUp;
    if (pushUpcountText) pushUpcountText->text = Format::Int(hits) + "/" + Format::Int(successpushUpNeededed);
    anchorPosition = RollerX();

    Trigger(characterAnimator, "Success");
    StartRoutine(PlayOtherAnimatorAnimation("GateShacking"));
    Schedule("PlaySuccessParticle", delayInSuccessParticle, &QTEvents::PlaySuccessParticle);
    Schedule("PlayExtraAnimation", extraAnimatorDelay, &QTEvents::PlayExtraAnimation);
    StopRoller();

    // The narration pause queues no restart in this branch. It sets playBullyAnimation before the
    // check near the end of the method, so the bully already reacts to this hit.
    if (itHasNarration && hits == stopPushUpAfter) {
        playBullyAnimation = true;
        SetEnabled(false);
        Schedule("EnableDialoge", kDialogueDelay, &QTEvents::EnableDialoge);
        UISetActive(false);
        if (GameManager::instance && GameManager::instance->cameraManager)
            GameManager::instance->cameraManager->AssignCamera(kNarrationCamera);
    } else if (!hasMoreThenOneQte) {
        ScheduleRestart(timeToRenableRollerSuccess);
    }

    // The first sequence includes the hit numbered changeCameraAfter. With a value of 3, hits one
    // to three restart the bar, the third also queues the camera change, and from the fourth on
    // otherCharacter plays and no restart is queued here.
    if (hasMoreThenOneQte) {
        if (hits == changeCameraAfter) {
            if (characterAnimator) characterAnimator->SetBool("SecondSequence", true);
            Schedule("DelayInChangingQte", delayInChangingCamera, &QTEvents::DelayInChangingQte);
            if (weight && parentObject) weight->GetTransform().SetParent(parentObject.Get(), true);
        }
        if (hits <= changeCameraAfter)
            ScheduleRestart(timeToRenableRollerSuccess);
        else if (otherCharacter)
            otherCharacter->Play(animationName);
    }

    if (haveMultipleAnimation && characterAnimator) characterAnimator->SetInt("CurrentAnimation", hits);

    if (hasEndCinematic) {
        // The hit count only grows, so the equality starts the events once. A value of 0 never
        // matches, as the first hit already compares 1.
        if (hits == stopForEndCinematicAfter)
            StartRoutine(PlayDelayEvents(EndEvents));
        else if (!itHasNarration && !hasMoreThenOneQte && enableQteAgain)
            Schedule("ReEnableRoller", timeToRenableRollerSuccess, &QTEvents::ReEnableRoller);
    }
    if (tournamentLevel) {
        if (hits == stopForEndCinematicAfter)
            StartRoutine(PlayDelayEvents(tournamentEndEvents));
        else if (!itHasNarration && !hasMoreThenOneQte)
            Schedule("ReEnableRoller", timeToRenableRollerSuccess, &QTEvents::ReEnableRoller);
    }

    if (characterAudioSource && succesMaleAudioClip)
        PlayVoice(characterAudioSource, succesMaleAudioClip, succesFeMaleAudioClip);
    if (playBullyAnimation && bullyAnimator) bullyAnimator->Play("Angry");
    if (lineRendereParent) ShowHeartSpike();
    youCanTap = false;
}

// A miss restarts the bar directly, without the voice-over step, and leaves the hit count alone,
// so the next zone is as wide as this one.
void QTEvents::Miss() {
    ++currentFailPushUp;
    anchorPosition = RollerX();
    StopRoller();
    Schedule("ReEnableRoller", timeToRenableRollerFail, &QTEvents::ReEnableRoller);
    Trigger(characterAnimator, "Fail");
    Schedule("FailParticleDelay", delayInFailParticle, &QTEvents::FailParticleDelay);
    if (playBullyAnimation && bullyAnimator) bullyAnimator->Play("Laughing");
    Schedule("PlayExtraFailShootAnimation", extraFailAnimatorDelay, &QTEvents::PlayExtraFailShootAnimation);
    youCanTap = false;
}

// --- The end

void QTEvents::CheckForLevelComplete() {
    // By default the third hit or the seventh miss ends the drill. Both ends share the steps
    // below, so a step meant for success alone has to test the hit count again.
    if (islevelComplet || (currentsuccessPushUp < successpushUpNeededed && currentFailPushUp < failPushUpMax))
        return;
    if (UIManager* hud = Hud()) Show(hud->rollerParent, false);
    if (!(hasEndCinematic && enableQteAgain)) StartRoutine(PlayOtherAnimatorAnimation("GateOpen"));
    // Only a successful climb rings the bell; running out of tries ends the drill without it.
    if (selectLevelType == LevelType::RopeClimbing && currentsuccessPushUp >= successpushUpNeededed) {
        if (characterAnimator) characterAnimator->Play("RopeClimbingBell");
        Schedule("PlayBellAnimation", kBellDelay, &QTEvents::PlayBellAnimation);
    }
    Schedule("CheckForLevelCompleteDelay", levelEndDelay, &QTEvents::CheckForLevelCompleteDelay);
    // A restart queued by Hit or Miss can still run after this and set youCanTap again. This flag
    // is what keeps a later tap from being judged and the end from running twice.
    islevelComplet = true;
    if (lineRendereParent) {
        Show(HeartRateObject, true);
        if (trailRender) {
            trailRender->Owner().SetActive(false);
            trailRender->time = kRestingTrailTime;
        }
        lineRendereParent->Play("LineSpikesContinues");
        StartRestingHeartRate();
    }
}

// Levels with an end cinematic and tournament levels get no end panel from here, only the idle
// pose where it applies.
void QTEvents::CheckForLevelCompleteDelay() {
    if (selectLevelType == LevelType::Cpr && characterAnimator) {
        characterAnimator->Play("Idle");
        characterAnimator->SetBool("Idle", true);
    }
    if (hasEndCinematic || tournamentLevel) return;
    if (UIManager* hud = Hud()) {
        hud->playConfittyDelay = true;
        hud->ShowLevelEndPanel(endPanelDelay);
    }
}

// --- Voice-overs, narration, the second sequence

void QTEvents::PlayInBetweenVoicOver() {
    // currentDialogue moves on only when a line plays, so the list must be in rising order of hit
    // counts. With lines at 2 and 4, hits one and three just restart the bar. A line whose count
    // has already gone by would block all the lines after it.
    if (currentDialogue < 0 || currentDialogue >= static_cast<int>(inBetweenAudioClips.size()) ||
        currentsuccessPushUp != inBetweenAudioClips[static_cast<size_t>(currentDialogue)].pushUpItHascall) {
        Schedule("ReEnableRoller", timeToRenableRollerSuccess, &QTEvents::ReEnableRoller);
        return;
    }
    const InBetweenAudioClip& line = inBetweenAudioClips[static_cast<size_t>(currentDialogue)];
    // ReEnableRoller also switches the subtitle off, so delayTime sets how long the subtitle stays
    // as well as when the marker returns. A value shorter than the clip would cut the subtitle
    // early.
    Schedule("ReEnableRoller", line.delayTime, &QTEvents::ReEnableRoller);
    const AudioClip* clip = IsFemaleRecruit() ? line.femaleaudioClip : line.maleaudioClip;
    if (clip && inBetweenAudioSource) {
        inBetweenAudioSource->clip = clip;
        if (UIManager* hud = Hud()) hud->TurnOnSubtitle(clip->name);
    }
    Trigger(bullyAnimator, "Talk");
    if (inBetweenAudioSource) inBetweenAudioSource->Play();
    ++currentDialogue;
}

void QTEvents::EnableDialoge() {
    Show(dialougeManager, true);
}

void QTEvents::UISetActive(bool active) {
    ShowAll(uiToTurnOff, active);
}

void QTEvents::DelayInChangingQte() {
    if (GameManager::instance && GameManager::instance->cameraManager)
        GameManager::instance->cameraManager->AssignCamera(cameraNumber);
    ShowAll(objectToDisable, false);
}

// On push-up levels each later miss costs a 3 s wait in place of the delay set in the scene.
void QTEvents::TurnOnSingleHand() {
    Trigger(characterAnimator, "SingleHand");
    if (selectLevelType == LevelType::PushUp) timeToRenableRollerFail = 3;
}

// --- Reactions

Routine QTEvents::PlayOtherAnimatorAnimation(std::string name) {
    // The name is taken by value because the routine goes on after the caller has returned, when a
    // reference to the caller's temporary string would be dangling.
    co_await Wait(animationPlayDelay);
    PlayOtherAnimatorAnimationEndEvent(name);
}

void QTEvents::PlayOtherAnimatorAnimationEndEvent(const std::string& name) {
    if (!otherAnimator) return;
    otherAnimator->Play(name);
    PlayOwnSound(otherAnimator.Get());
    if (!cameraRig || !hasCameraShake) return;
    if (GameObject* live = cameraRig->ActiveVirtualCameraObject())
        Tween::ShakePosition(live->GetTransform(), 0.5f, 0.1f, 90, 90, true);
}

void QTEvents::PlaySuccessParticle() {
    for (const Ref<ParticleSystem>& particle : characterSuccessParticle)
        if (particle) particle->Play();
    if (!otherObjectList.empty()) {
        // The count is read when the delayed call runs and already includes the hit, so the first
        // hit releases entry 1. Clearing isKinematic hands the prop over to physics.
        const int index = currentsuccessPushUp;
        if (index < static_cast<int>(otherObjectList.size()) && otherObjectList[static_cast<size_t>(index)]) {
            if (auto* body = otherObjectList[static_cast<size_t>(index)]->Get<Rigidbody>())
                body->isKinematic = false;
        } else {
            Log::Error("QTEvents: no prop to release at hit " + Format::Int(index));
        }
    }
    for (const Ref<Animator>& squad : extraCharacterAnimator) PlayOwnSound(squad.Get());
}

void QTEvents::PlayExtraAnimation() {
    for (const Ref<Animator>& squad : extraCharacterAnimator) Trigger(squad, "Shoot");
}

void QTEvents::PlayExtraFailShootAnimation() {
    for (const Ref<Animator>& squad : extraCharacterAnimator) Trigger(squad, "FailShoot");
}

void QTEvents::FailParticleDelay() {
    for (const Ref<ParticleSystem>& particle : characterFallParticle)
        if (particle) particle->Play();
    if (Camera* main = Camera::Main()) Tween::ShakePosition(main->GetTransform(), 0.1f, 0.5f, 90, 90, true);
    if (characterAudioSource && failMaleAudioClip)
        PlayVoice(characterAudioSource, failMaleAudioClip, failFeMaleAudioClip);
    if (!hasMoreThenOneQte && weight) {
        weight->GetTransform().SetParent(nullptr, true);
        SetBodyGravity(*weight, true);
    }
}

void QTEvents::PlayBellAnimation() {
    if (!bellAnimation) return;
    bellAnimation->Play();
    PlayOwnSound(bellAnimation.Get());
}

// --- The heart-rate monitor

void QTEvents::EnableLineRendere() {
    if (lineRendereParent) lineRendereParent->Owner().SetActive(true);
    MoveLineRender();
}

// One pass of the trace across the monitor; the completion callback schedules the next after
// delayAfterComplete, so it repeats. Width and time are restored here because the end of the
// previous pass set them to zero.
void QTEvents::MoveLineRender() {
    if (!trailRender || !startPoint || !endPoint) return;
    TrailRenderer& trail = *trailRender;
    trail.startWidth = trail.endWidth = lineWidth;
    trail.time = lineTime;
    trail.GetTransform().SetPosition(startPoint->Position());
    Tween::Move(trail.GetTransform(), endPoint->Position(), movingSpeed)
        .SetEase(Ease::Linear)
        .OnComplete([this] {
            if (!trailRender || !startPoint) return;
            // Emptied before the jump back to the start, or the trail would draw a streak across
            // the whole monitor.
            trailRender->startWidth = trailRender->endWidth = 0;
            trailRender->time = 0;
            trailRender->GetTransform().SetPosition(startPoint->Position());
            Schedule("MoveLineRender", delayAfterComplete, &QTEvents::MoveLineRender);
        })
        .LinkTo(*this);
}

void QTEvents::CountHeartRate(int from, int to, float seconds, std::function<void()> then) {
    heartRate_ = static_cast<float>(from);
    Tween::Float([this] { return heartRate_; }, [this](float value) { heartRate_ = value; },
                 static_cast<float>(to), seconds, this)
        .OnUpdate([this] {
            if (heartRateText)
                heartRateText->text = Format::Int(static_cast<long long>(std::floor(heartRate_)));
        })
        .OnComplete(std::move(then));
}

// The caller must have checked lineRendereParent, which is used here without a test. The number
// climbs from 0 to a random value, say 15, in one second and falls back to 0 in the next.
void QTEvents::ShowHeartSpike() {
    if (!lineSpikeAnimationName.empty()) lineRendereParent->Play(lineSpikeAnimationName);
    CountHeartRate(0, Random::Range(10, 20), kSpikeTime,
                   [this] { CountHeartRate(static_cast<int>(heartRate_), 0, kSpikeTime, {}); });
}

// Starts itself again when done: the number climbs from 70 to somewhere between 80 and 90 over 5
// s, drops back to 70 and climbs to a newly drawn value.
void QTEvents::StartRestingHeartRate() {
    CountHeartRate(70, Random::Range(80, 90), kRestingTime, [this] { StartRestingHeartRate(); });
}

}  // namespace drillmoor
