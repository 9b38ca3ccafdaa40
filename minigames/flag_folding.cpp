/*
 * Advances an animator float by an equal share for each accepted tap. The first frame works out
 * the share and starts listening; a fold takes the handler off, tweens the float and puts the
 * handler back on completion while folds remain. The last fold leaves it off and schedules the end
 * events.
 */
#include "minigames/flag_folding.h"

#include "core/input_manager.h"
#include "minigames/pointer_pick.h"
#include "platform/log.h"
#include "platform/tween.h"

namespace drillmoor {

namespace {

constexpr const char* kFoldParameter = "AnimationTimeValue";

}  // namespace

void FlagFolding::OnFirstFrame() {
    if (noOfFoldsNeedToBeDone <= 0) {
        Log::Error("FlagFolding: " + Owner().name + " needs at least one fold; it takes no taps");
        return;
    }
    // With 3 folds each adds 1/3, taking the float from 0 through about 0.33 and 0.67 to 1.
    incrementPerFoldInBlendShape = 1.f / static_cast<float>(noOfFoldsNeedToBeDone);
    SubscribeTap();
}

void FlagFolding::OnDeactivated() {
    UnsubscribeTap();
}

void FlagFolding::SubscribeTap() {
    if (!InputManager::instance) return;
    InputManager::instance->Tap.Remove(this, &FlagFolding::OnTap);
    InputManager::instance->Tap.Add(this, &FlagFolding::OnTap);
}

void FlagFolding::UnsubscribeTap() {
    if (InputManager::instance) InputManager::instance->Tap.Remove(this, &FlagFolding::OnTap);
}

void FlagFolding::OnTap(Vector2 position) {
    if (PickAt(position, targetLayer)) Fold();
}

// The taps stay away from the moment a fold is asked for until it has played.
void FlagFolding::Fold() {
    // Checked before the handler comes off, because without a tween nothing here would put it
    // back.
    if (!animator) return;
    UnsubscribeTap();
    Ref<Animator> flag = animator;
    const float from = flag->GetFloat(kFoldParameter);
    Tween::Float([flag] { return flag ? flag->GetFloat(kFoldParameter) : 0.f; },
                 [flag](float value) {
                     if (flag) flag->SetFloat(kFoldParameter, value);
                 },
                 from + incrementPerFoldInBlendShape, foldingSpeed, this)
        .SetEase(Ease::Linear)
        .OnComplete([this] {
            if (noOfFoldsDone < noOfFoldsNeedToBeDone) SubscribeTap();
        });
    // Counted at the start of the fold, so the completion callback already sees the last fold as
    // done and does not listen again.
    ++noOfFoldsDone;
    if (noOfFoldsDone >= noOfFoldsNeedToBeDone)
        Schedule("InvokeEndEvents", foldingSpeed, &FlagFolding::InvokeEndEvents);
}

void FlagFolding::InvokeEndEvents() {
    EndEvenets.Fire();
}

}  // namespace drillmoor
