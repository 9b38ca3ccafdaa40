/*
 * Turns a hit into an ending: pieces blown apart, a flip down or a robot's fall. A target not used
 * for training shatters and is done; for a training target the HUD's flags and isRobot are tested
 * one after another, so more than one may apply. A flipped target that a spawner waits for also
 * books that spawner's next copy. Moves are tweens on the same object, which is why a hit kills
 * them before starting its own.
 */
#include "shooting/water_malon.h"

#include "core/scene_objects.h"
#include "core/ui_manager.h"
#include "platform/collider.h"
#include "platform/ease.h"
#include "platform/log.h"
#include "platform/rigidbody.h"
#include "platform/scenes.h"
#include "platform/text_format.h"
#include "platform/tween.h"
#include "shooting/training_ground_object_spawning.h"

namespace drillmoor {

namespace {
constexpr float kFlipSeconds = 0.25f;
constexpr float kFlipDelay = 0.15f;
const Vector3 kFlippedDown{-90, 180, 0};
const Vector3 kStandingUp{0, 180, 0};
constexpr float kRobotFallSeconds = 1;
}  // namespace

void WaterMalon::OnFirstFrame() {
    if (isRobot && animator) animator->Play("Walk");
}

void WaterMalon::OnGetShot() {
    OnGetShotEvent.Fire();
    if (!useForTraining) {
        Shatter();
        Tween::Kill(Owner());
        return;
    }
    // Without a HUD neither range mode applies, but a robot still falls.
    const UIManager* hud = UIManager::instance.Get();
    if (hud && hud->shatterObject) {
        Shatter();
        Tween::Kill(Owner());
    }
    if (hud && hud->flipObject) {
        // Has to precede the flip, which is itself a tween on this object and would be killed with
        // the move.
        Tween::Kill(Owner());
        if (TrainingGroundObjectSpawning* spawner = trainingGroundObjectSpawning.Get()) {
            RotateMovingObjectObjectTraining();
            // SetGoing cleared this when it placed the target; set again, it keeps the spawner
            // booking copies even if the next spawn yields none.
            spawner->spawnObject = true;
            spawner->InstantiateObjectDelay();
        } else {
            RotateMovingObjectObject();
        }
        SwitchOffCollider();
    }
    if (isRobot) {
        Tween::Kill(Owner());
        if (animator) animator->Play("FrontDeath");
        Schedule("TurnOffRobot", kRobotFallSeconds, &WaterMalon::TurnOffRobot);
        SwitchOffCollider();
    }
    // Read by the spawner's FlipAwayUnlessShot, so an innocent already hit is not turned away a
    // second time.
    died = true;
}

void WaterMalon::Shatter() {
    if (effect) effect->Play();
    // The target's own collider goes off before those of its pieces come on.
    SwitchOffCollider();
    const Vector3 centre = GetTransform().Position();
    for (const Ref<Rigidbody>& piece : waterMelon) {
        if (!piece) continue;
        if (auto* shape = piece->Owner().Get<Collider>()) shape->SetEnabled(true);
        piece->isKinematic = false;
        piece->useGravity = true;
        piece->AddExplosionForce(explosionForce, centre, explosionRadius);
    }
    Destroy(&Owner(), destroyDelay);
}

void WaterMalon::SwitchOffCollider() {
    if (auto* own = Owner().Get<Collider>()) own->SetEnabled(false);
}

// currentPosition is not reset here, so another call goes on from the way point reached so far.
void WaterMalon::MoveTowardEndPosition(const std::vector<Ref<Transform>>& wayPoints, float secondsPerLeg) {
    if (wayPoints.empty()) {
        Log::Error("WaterMalon: no way points to walk");
        return;
    }
    MoveAlong(wayPoints, secondsPerLeg);
}

// Walks one leg and calls itself when it completes: three points at 2 seconds each hide the target
// after 6. The list is passed by value because the legs outlast the caller's call.
void WaterMalon::MoveAlong(std::vector<Ref<Transform>> wayPoints, float secondsPerLeg) {
    // A way point the scene left empty is passed over.
    while (currentPosition < static_cast<int>(wayPoints.size()) && !wayPoints[currentPosition]) {
        Log::Error("WaterMalon: way point " + Format::Int(currentPosition) + " is empty");
        ++currentPosition;
    }
    if (currentPosition >= static_cast<int>(wayPoints.size())) {
        Owner().SetActive(false);
        return;
    }
    // Must be read before the list is moved into the completion below.
    const Vector3 next = wayPoints[currentPosition]->Position();
    Ref<WaterMalon> self = this;
    Tween::Move(GetTransform(), next, secondsPerLeg)
        .SetEase(Ease::Linear)
        .OnComplete([self, wayPoints = std::move(wayPoints), secondsPerLeg] {
            if (!self) return;
            // Advanced on arrival, so during a leg the index names the point being walked to.
            ++self->currentPosition;
            self->MoveAlong(wayPoints, secondsPerLeg);
        });
}

void WaterMalon::MoveTowardEndPosition(const Ref<Transform>& endPoint, float seconds) {
    if (!endPoint) {
        Log::Error("WaterMalon: no end point to move to");
        return;
    }
    Ref<GameObject> target = &Owner();
    Tween::Move(GetTransform(), endPoint->Position(), seconds).SetEase(Ease::Linear).OnComplete([target] {
        if (target) target->SetActive(false);
    });
}

Tween WaterMalon::FlipDown() {
    return Tween::RotateLocal(GetTransform(), kFlippedDown, kFlipSeconds).SetDelay(kFlipDelay);
}

void WaterMalon::RotateObject() {
    Ref<WaterMalon> self = this;
    FlipDown().OnComplete([self] {
        if (self) self->Schedule("RotateObjectDelay", self->flipAgainDelay, &WaterMalon::RotateObjectDelay);
    });
}

void WaterMalon::RotateObjectDelay() {
    Tween::RotateLocal(GetTransform(), kStandingUp, kFlipSeconds);
}

void WaterMalon::RotateMovingObjectObject() {
    Ref<GameObject> target = &Owner();
    FlipDown().OnComplete([target] {
        if (target) target->SetActive(false);
    });
}

void WaterMalon::RotateMovingObjectObjectTraining() {
    Transform* parent = GetTransform().Parent();
    // The target rides on a child of the spawned copy, so the parent is what must vanish; without
    // one, the target hides only itself.
    if (!parent) {
        Log::Error("WaterMalon: a spawned target without its copy around it");
        RotateMovingObjectObject();
        return;
    }
    Ref<GameObject> copy = &parent->Owner();
    FlipDown().OnComplete([copy] {
        if (copy) copy->SetActive(false);
    });
}

void WaterMalon::TurnOffRobot() {
    Owner().SetActive(false);
}

}  // namespace drillmoor
