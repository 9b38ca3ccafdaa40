/*
 * Repeats a timed pass: MoveObject waits startDelay, Pass starts sound and movement, and the end
 * of the movement schedules MoveObject again. Both delays therefore count in every round.
 */
#include "shooting/spawn_and_move_objects.h"
#include "platform/tween.h"

namespace drillmoor {

void SpawnAndMoveObjects::OnCreated() {
    if (instance && instance.Get() != this) {
        Destroy(this);
        return;
    }
    instance = this;
}

void SpawnAndMoveObjects::OnFirstFrame() {
    if (instance.Get() != this) return;  // a second one, on its way out
    startEvent.Fire();
}

void SpawnAndMoveObjects::MoveObject() {
    if (instance.Get() != this) return;
    Schedule("MoveObjectDelay", startDelay, &SpawnAndMoveObjects::Pass);
}

void SpawnAndMoveObjects::Pass() {
    // A pass of 5 s gives 2.5 s up to volume 0.5 and 2.5 s down to 0.
    const float half = movementSpeed / 2;
    if (vehicalAudio) {
        vehicalAudio->Play();
        Tween::Volume(*vehicalAudio, 0.5f, half).OnComplete([audio = vehicalAudio, half] {
            if (audio) Tween::Volume(*audio, 0, half);
        });
    }
    // Without an object or end point the loop ends here, as only a finished move schedules the
    // next.
    if (!objectHaveToMove || !endPoint) return;
    Transform& moving = objectHaveToMove->GetTransform();
    moving.SetPosition(GetTransform().Position());
    Tween::Move(moving, endPoint->GetTransform().Position(), movementSpeed)
        .SetEase(Ease::Linear)
        .LinkTo(*this)
        .OnComplete(
            [this] { Schedule("MoveObject", delayInRestingObject, &SpawnAndMoveObjects::MoveObject); });
}

}  // namespace drillmoor
