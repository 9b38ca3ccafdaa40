/*
 * Moves a helicopter with tweens and makes it fire shells in a loop that reschedules itself. The
 * first frame starts the flight unless waitForcall is set and, when shooting is enabled, queues
 * the first shot; MoveInsideTheScreen instead starts firing once its own flight ends. ShootBazooka
 * queues its next call under a fixed name, so cancelling that name ends the loop. OnGetShot stops
 * flight and fire, then hands the pieces over to physics.
 */
#include "shooting/bazooka_helicopter_movement.h"

#include "core/ui_manager.h"
#include "platform/collider.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/tween.h"
#include "shooting/npc_enemy.h"

namespace drillmoor {

void BazookaHelicopterMovement::OnFirstFrame() {
    // An animator on this object takes precedence; the one assigned in the field is kept only when
    // there is none here.
    if (auto* own = Owner().Get<Animator>()) planeAnimator = own;
    if (havePlaneAnimator && planeAnimator) planeAnimator->SetEnabled(true);
    if (!waitForcall) MoveForward();
    if (IfYouCanShoot) Schedule("ShootBazooka", startDelay, &BazookaHelicopterMovement::ShootBazooka);
}

void BazookaHelicopterMovement::MoveForward() {
    if (endPosition) Tween::Move(GetTransform(), endPosition->GetTransform().Position(), timeToReachEndPoint);
}

void BazookaHelicopterMovement::MoveInsideTheScreen() {
    if (!endPositionInsideTheScreen) return;
    Tween::Move(GetTransform(), endPositionInsideTheScreen->GetTransform().Position(), timeToReachEnd)
        .SetDelay(1)
        .SetEase(Ease::Linear)
        .OnComplete([self = Ref<BazookaHelicopterMovement>(this)] {
            // The callback holds a Ref instead of a bare pointer, so a helicopter destroyed before
            // the flight ends is noticed here.
            if (!self) return;
            self->IfYouCanShoot = true;
            self->ShootBazooka();
        });
}

void BazookaHelicopterMovement::ShootBazooka() {
    const UIManager* hud = UIManager::instance.Get();
    // Checked before each shot; returning here also skips the rescheduling below, which is what
    // ends the loop.
    if (hud && hud->endPanel && hud->endPanel->IsActive()) {
        Cancel("ShootBazooka");
        return;
    }
    if (endPositions.empty()) {
        Log::Error("BazookaHelicopterMovement: " + Owner().name + " has no end points for its shells");
        return;
    }
    const Ref<GameObject>& point = endPositions[Random::Range(0, static_cast<int>(endPositions.size()))];
    // An empty entry leaves bazookaEndPosition unchanged, so the shell flies to the previous
    // target.
    if (point) bazookaEndPosition = point->GetTransform().Position();
    const Transform* launch = spawnPosition ? &spawnPosition->GetTransform() : &GetTransform();
    if (GameObject* shell = Spawn(bulletPrefeb, launch->Position(), launch->LocalRotation())) {
        if (enableLookAt) shell->GetTransform().LookAt(bazookaEndPosition);
        Ref<GameObject> flying = shell;
        Tween::Move(shell->GetTransform(), bazookaEndPosition, bazookaDelayInReachingEndPosition)
            .LinkTo(*this)
            .OnComplete([flying, effect = hitEffect] {
                if (effect) effect->Play();
                Destroy(flying);
            });
    }
    // Reached even when no shell was spawned, so one failed spawn does not end the firing.
    Schedule("ShootBazooka", delayInShooting, &BazookaHelicopterMovement::ShootBazooka);
    if (bazookaFireAudio) bazookaFireAudio->Play();
}

void BazookaHelicopterMovement::OnGetShot() {
    // The flight has to stop first, or the tween would go on moving the wreck while its pieces
    // fall.
    Tween::Kill(Owner());
    if (auto* shape = Owner().Get<Collider>()) shape->SetEnabled(false);
    Cancel("ShootBazooka");
    if (smokeHelicopter) smokeHelicopter->Stop();
    if (planeAnimator) planeAnimator->SetEnabled(false);
    const Vector3 centre =
        planeAnimator ? planeAnimator->GetTransform().Position() : GetTransform().Position();
    for (const Ref<Rigidbody>& piece : listObChildren) {
        if (!piece) continue;
        if (auto* shape = piece->Owner().Get<Collider>()) shape->SetEnabled(true);
        // A kinematic body does not respond to forces, so this must be cleared before the
        // explosion push.
        piece->isKinematic = false;
        piece->AddExplosionForce(explosionForce, centre, explosionRadius);
        piece->useGravity = true;
    }
    for (const Ref<GameObject>& object : objectToTurnOff) {
        if (!object) continue;
        object->SetActive(false);
        // DecreaseVelocity::DownSoldier reads this flag and does not count a soldier who already
        // has it set.
        if (auto* crew = object->Get<NpcEnemy>()) crew->isDead = true;
    }
    for (const Ref<Renderer>& mesh : helicopterMesh)
        if (mesh)
            if (auto material = mesh->OwnMaterial(0)) material->SetColour("_BaseColor", Color::Black());
    for (const Ref<ParticleSystem>& fire : firParticle)
        if (fire) fire->Play();
    if (bazookaExplosion) bazookaExplosion->Play();
}

}  // namespace drillmoor
