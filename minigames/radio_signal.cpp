/*
 * Counts taps on three dials and ends the level once each rests on its right notch. A tap goes
 * from the input manager to MouseDown, which tells the dials apart by tag and hands TurnDial
 * references to that dial's counter and matched flag, so one method serves all three. MouseDown
 * tests the flags after each turn, and Tuned sets the flag that makes later taps do nothing. The
 * tap subscription lasts from activation to deactivation.
 */
#include "minigames/radio_signal.h"

#include <string>

#include "core/input_manager.h"
#include "core/recruit_voice.h"
#include "core/ui_manager.h"
#include "minigames/hand_hint.h"
#include "minigames/pointer_pick.h"
#include "platform/layers.h"
#include "platform/random.h"
#include "platform/routine.h"
#include "platform/tween.h"

namespace drillmoor {

namespace {

constexpr int kDialLayer = 7;
constexpr float kJitter = 0.05f;
constexpr float kEndPanelDelay = 4;
constexpr float kWideNotch = 36;    // dials 1 and 2: ten notches a turn
constexpr float kNarrowNotch = 90;  // dial 3: four notches a turn
constexpr const char* kHint = "TAP ON BUTTON";

void Light(Renderer* light, Color colour) {
    if (!light) return;
    if (auto material = light->OwnMaterial()) material->SetColour("_BaseColor", colour);
}

}  // namespace

void RadioSignal::OnActivated() {
    if (radioAudio) radioAudio->Play();
    if (InputManager::instance) InputManager::instance->Tap.Add(this, &RadioSignal::MouseDown);
    if (rollerTutoInfo) ShowTutorialHandAt(rollerTutoInfo->Position());
    if (UIManager* hud = UIManager::instance.Get()) hud->ShowTutorial(true, kHint);
}

void RadioSignal::OnDeactivated() {
    if (InputManager::instance) InputManager::instance->Tap.Remove(this, &RadioSignal::MouseDown);
}

void RadioSignal::MouseDown(Vector2 position) {
    if (levelCompelte) return;
    const std::optional<RayHit> hit = PickAt(position, Layers::Bit(kDialLayer));
    if (!hit || !hit->collider) return;
    HideTutorialHand();
    if (UIManager* hud = UIManager::instance.Get()) hud->DisableTutorialDealy();
    if (clickAudio) clickAudio->Play();
    JitterNeedle();
    GameObject& dial = hit->collider->Owner();
    if (dial.CompareTag("10"))
        TurnDial(dial.GetTransform(),
                 {currentClick1, totalClick1, correactString1, numberMatched1, firstLight.Get(), kWideNotch});
    else if (dial.CompareTag("9"))
        TurnDial(dial.GetTransform(), {currentClick2, totalClick2, correactString2, numberMatched2,
                                       secondLight.Get(), kWideNotch});
    else if (dial.CompareTag("8"))
        TurnDial(dial.GetTransform(), {currentClick3, totalClick3, correactString3, numberMatched3,
                                       thirdLight.Get(), kNarrowNotch});
    // Tested after every turn, because turning a dial on past its right notch clears its flag
    // again; only the present notches count.
    if (numberMatched1 && numberMatched2 && numberMatched3) Tuned();
}

void RadioSignal::JitterNeedle() {
    if (!needle) return;
    const float x = needle->LocalPosition().x;
    // Both ends are held inside the needle's range: at x 0.98 in a range of 0 to 1, the random
    // target lies between 0.93 and 1.
    tempMinX = x - kJitter <= minX ? minX : x - kJitter;
    tempMaxX = x + kJitter >= maxX ? maxX : x + kJitter;
    Tween::MoveLocalAxis(*needle, Axis::X, Random::Range(tempMinX, tempMaxX), movementSpeed);
}

void RadioSignal::TurnDial(Transform& dial, Dial state) {
    // try_emplace stores the angles only when the dial has no entry yet; on later taps the fresh
    // reading is dropped and the first one is returned.
    const Vector3 start = dialStart_.try_emplace(&dial, dial.EulerAngles()).first->second;
    // Counts 0 to total - 1 and wraps: with 10 notches, 8 goes to 9 and 9 to 0. On notch 3 a
    // 36-degree dial aims at its start angle plus 108.
    state.notch = state.notch + 1 >= state.total ? 0 : state.notch + 1;
    Tween::Rotate(dial, {start.x, start.y, start.z + state.degrees * static_cast<float>(state.notch)},
                  rataionSpeed);
    state.matched = state.notch == state.right;
    if (state.matched && correactAudio) correactAudio->Play();
    Light(state.light, state.matched ? greenColor : normalColor);
}

void RadioSignal::Tuned() {
    if (radioAudio) radioAudio->Stop();
    if (finalAudio) {
        finalAudio->clip = IsFemaleRecruit() ? femaleFinealAudioClip : malefinalAudioClip;
        finalAudio->Play();
    }
    // With a dialogue sequence the end panel is not asked for here; what follows is left to the
    // sequence's events.
    if (hasDialogueManager) {
        StartRoutine(PlayDelayEvents(dialogueManagerSequence));
    } else if (UIManager* hud = UIManager::instance.Get()) {
        hud->playConfittyDelay = true;
        hud->ShowLevelEndPanel(kEndPanelDelay);
    }
    levelCompelte = true;
}

}  // namespace drillmoor
