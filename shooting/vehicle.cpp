/*
 * Counts hits down to an explosion and, beside that, runs timed missile fire and tweened driving.
 * OnFirstFrame derives the half-health mark and the bar's loss per hit from the hit count, and
 * OnGetShot works against both. The last hit tears the vehicle down in order: collider and
 * behaviour off, pieces blown out, fire stopped, then the destroyed events. Missile fire is a
 * routine held in missileFire, so it can be stopped or restarted at will.
 */
#include "shooting/vehicle.h"

#include "core/game_manager.h"
#include "core/ui_manager.h"
#include "platform/animator.h"
#include "platform/collider.h"
#include "platform/layers.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/time.h"
#include "platform/tween.h"
#include "shooting/flipedtarget.h"

namespace drillmoor {

namespace {
constexpr Color kHealthLow{1, 0, 0, 1};
constexpr float kHealthLowBelow = 0.6f;
constexpr float kFlashSeconds = 0.1f;
constexpr float kWholeGoneAfter = 1.5f;
constexpr float kPieceBlastRadius = 10;
constexpr float kDownForcePerFrame = 500;
constexpr float kProgressStep = 0.25f;
constexpr float kLandedMissileLife = 2;
}  // namespace

void Vehicle::OnFirstFrame() {
    // Taken before StartEvents, so a list that only sets the count changes the loss per hit but
    // not this mark: 10 hits raised to 20 give 0.05 per hit and still a mark of 5.
    halfHealth = HalfHealthOf(noOfBulletToDestroy);
    StartEvents.Fire();  // may set the count
    damagePerHit = DamagePerHitOf(noOfBulletToDestroy);
    // Holds the local start position, which TankMovement returns to.
    myTransform = GetTransform().LocalPosition();
    if (enableShooting) EnableMissileFire();
}

void Vehicle::OnFrame() {
    if (!targetToLookAt) return;
    const Vector3 target = targetToLookAt->GetTransform().Position();
    if (vehicleType == VehicleType::Tank && topPart) {
        Transform& turret = topPart->GetTransform();
        // The turret keeps its forward axis and gets the direction away from the target as its up
        // hint, so it turns about that axis instead of pointing it at the target.
        turret.SetRotation(Quaternion::LookRotation(turret.Forward(), turret.Position() - target));
    }
    if (lookAtTarget) GetTransform().LookAt(target);
}

void Vehicle::OnGetShot() {
    // It blows up once: what reaches the wreck changes nothing.
    if (exploded_) return;
    if (flash) FlashEffect(kFlashSeconds);
    if (vehicleType == VehicleType::Tank) {
        if (healthBar && !healthBar->IsActiveSelf()) healthBar->SetActive(true);
        if (fillImage) {
            // With 4 hits to take, each costs 0.25, so a full bar turns red on the second hit, at
            // 0.5.
            fillImage->SetFillAmount(fillImage->fillAmount - damagePerHit);
            if (fillImage->fillAmount < kHealthLowBelow) fillImage->color = kHealthLow;
        }
    }
    if (shake) Tween::ShakeRotation(GetTransform().Root(), shakeVal, shakeVal, 10, 90, true);
    --noOfBulletToDestroy;
    if (noOfBulletToDestroy <= 0) {
        // Set before the explosion and the event lists run, so a hit they bring back here returns
        // at once.
        exploded_ = true;
        TurnOffCollider();
        // Also makes a later FireLastMissile return without firing.
        SetEnabled(false);
        OnExplode();
        if (afterDestroy.empty() && !isCargoEngine) GoWhole();
        StopFire();
        // A patrol loops without end, so a tank's tweens have to be killed here.
        if (vehicleType == VehicleType::Tank) Tween::Kill(Owner());
        OnDestroy.Fire();
    }
    // Compared after the hit is taken off: 5 hits give a mark of 2, reached on the third. A count
    // of 1 gives a mark of 0, so its single hit fires OnDestroy and then this list.
    if (noOfBulletToDestroy == halfHealth) OnHalfHealth.Fire();
}

void Vehicle::GoWhole() {
    Transform& self = GetTransform();
    if (self.ChildCount() < 3) {
        Log::Error("Vehicle: " + Owner().name + " goes whole but has fewer than three children to hide");
    } else {
        self.Child(2)->Owner().SetActive(false);
    }
    Destroy(&Owner(), kWholeGoneAfter);
    if (blastParticle) blastParticle->Play();
}

void Vehicle::FlashEffect(float time) {
    SetEmission(Color::White());
    Schedule("DeactiveFlash", time, [this] { SetEmission(Color::Black()); });
}

void Vehicle::SetEmission(Color colour) {
    if (!meshRenderer) return;
    // Each slot is set, so a body with several materials flashes as a whole.
    for (size_t slot = 0; slot < meshRenderer->materials.size(); ++slot)
        if (auto material = meshRenderer->OwnMaterial(slot)) material->SetColour("_EmissionColor", colour);
}

void Vehicle::TurnOffCollider() {
    if (auto* shape = Owner().Get<Collider>()) shape->SetEnabled(false);
}

// More than a lookup: it also hides a tank's health bar and puts a rusted car on the Default
// layer. OnExplode therefore calls it even when there are no pieces to throw.
Vector3 Vehicle::ExplosionCentre() {
    Transform& self = GetTransform();
    switch (vehicleType) {
        case VehicleType::Van: {
            const Vector3 base = self.Parent() ? self.Parent()->Position() : self.Position();
            return base + Vector3{-1, 0, 0};
        }
        case VehicleType::Tank:
            if (healthBar) healthBar->SetActive(false);
            return self.Position();
        case VehicleType::rustedCar:
            Owner().layer = Layers::NameToLayer("Default");
            return self.Position() + Vector3{0, 0, -3};
        default:
            return self.Position();
    }
}

void Vehicle::OnExplode() {
    // OnGetShot has already done this; it is repeated for a direct call of OnExplode.
    TurnOffCollider();
    const Vector3 centre = ExplosionCentre();
    for (const Ref<Rigidbody>& piece : afterDestroy) {
        if (!piece) continue;
        GameObject& part = piece->Owner();
        if (auto* look = part.Get<Renderer>())
            if (auto material = look->OwnMaterial(0))
                material->SetColour(Material::kMainColour, vehicleColor);
        // A running animator would keep posing the figure against the physics.
        if (part.CompareTag("NPC"))
            if (auto* animator = part.Get<Animator>()) animator->SetEnabled(false);
        // Must come before the forces below, which a kinematic body ignores.
        piece->isKinematic = false;
        piece->useGravity = true;
        if (auto* shape = part.Get<Collider>()) shape->SetEnabled(true);
        piece->AddExplosionForce(forceStength, centre, kPieceBlastRadius);
        // One push per piece, scaled by the frame's length: a frame of 0.02 seconds gives a
        // downward impulse of 10.
        if (applyDownForce) piece->AddForce({0, -kDownForcePerFrame * Time::Delta(), 0}, ForceKind::Impulse);
        if (pathFollower) pathFollower->AddBrokenPartsIntoList(part);
    }
    if (explosionAudio) {
        explosionAudio->Play();
        // Dropped after playing, so another OnExplode stays silent.
        explosionAudio = nullptr;
    }
    if (bulletMarksTurnOff) Owner().SetActive(false);
    if (AddProgressBar && UIManager::instance) UIManager::instance->FillProgressBar(kProgressStep);
    if (turnffMesh)
        if (auto* mesh = Owner().Get<MeshRenderer>()) mesh->SetEnabled(false);
}

void Vehicle::EnableMissileFire() {
    // A boat gets this extra early shot, since the loop waits before its first one: a start delay
    // of 1 and a rate of 3 fire at 1, 3 and 6 seconds.
    if (isBoatShoot) Schedule("Missile", startDelay, &Vehicle::Missile);
    // Ends a loop already running, so a second call does not double the rate of fire.
    StopRoutine(missileFire);
    missileFire = StartRoutine(FireMissiles());
}

Routine Vehicle::FireMissiles() {
    while (true) {
        co_await Wait(missileFireRate);
        Missile();
    }
}

void Vehicle::FireLastMissile() {
    if (!IsEnabled()) return;
    // The loop is stopped first, so it adds no shot after this one.
    StopFire();
    Missile();
}

void Vehicle::StopFire() {
    StopRoutine(missileFire);
    missileFire = {};
}

void Vehicle::Missile() {
    // Counted at launch, not when the missile lands.
    if (GameManager::instance) GameManager::instance->TankHits(GameManager::instance->TankHits() + 1);
    if (isBoatShoot)
        FireArcingMissile();
    else
        FireStraightMissile();
    if (auto* own = Owner().Get<AudioSource>()) own->PlayOnce(tackFire);
    // missileSpeed is the flight time in seconds, so as a delay it makes the camera shake as the
    // missile arrives.
    if (activeCamera && !afterDestroy.empty())
        Tween::ShakeRotation(activeCamera->GetTransform(), 0.25f, 2.5f, 10, 90, true).SetDelay(missileSpeed);
}

void Vehicle::FireArcingMissile() {
    if (shootingAudio) shootingAudio->Play();
    const Transform* launch = missilePosition ? &missilePosition->GetTransform() : &GetTransform();
    GameObject* copy = Spawn(missile, launch->Position(), launch->Rotation());
    if (!copy) return;
    Vector3 end = targetToLookAt ? targetToLookAt->GetTransform().Position() : launch->Position();
    // A random end point replaces the target's position; if the drawn entry is empty, the target's
    // position stands.
    if (!endPositionForMissile.empty()) {
        const Ref<GameObject>& point =
            endPositionForMissile[Random::Range(0, static_cast<int>(endPositionForMissile.size()))];
        if (point) end = point->GetTransform().Position();
    }
    Ref<GameObject> flying = copy;
    Tween::Jump(copy->GetTransform(), end, jumpPower, 1, missileSpeed)
        .SetEase(Ease::Linear)
        .OnComplete([flying] {
            if (!flying) return;
            Transform& landed = flying->GetTransform();
            if (landed.ChildCount() >= 3) landed.Child(2)->Owner().SetActive(false);
            Destroy(flying, kLandedMissileLife);
        });
}

void Vehicle::FireStraightMissile() {
    const Vector3 from =
        missilePosition ? missilePosition->GetTransform().Position() : GetTransform().Position();
    GameObject* copy = Spawn(missile, from, Quaternion::Identity());
    if (!copy || !targetToLookAt) return;
    // Read once at launch, so the missile does not follow a target that moves.
    const Vector3 to = targetToLookAt->GetTransform().Position();
    copy->GetTransform().LookAt(to);
    Ref<GameObject> flying = copy;
    Tween::Move(copy->GetTransform(), to, missileSpeed).SetEase(Ease::Linear).OnComplete([flying] {
        Destroy(flying);
    });
}

void Vehicle::MoveToTarget() {
    if (!targetObject) return;
    Tween::Move(GetTransform(), targetObject->GetTransform().Position(), speed)
        .SetEase(Ease::Linear)
        .OnComplete([self = Ref<Vehicle>(this)] {
            if (self) self->EndEvents.Fire();
        });
}

// Goes out and back for ever, `speed` seconds each way. The way back uses the position stored in
// OnFirstFrame, so that must have run first.
void Vehicle::TankMovement() {
    if (!targetObject) return;
    Transform& self = GetTransform();
    Tween::Sequence()
        .Then(Tween::MoveLocal(self, targetObject->GetTransform().Position(), speed).SetEase(Ease::InOutQuad))
        .Then(Tween::MoveLocal(self, myTransform, speed).SetEase(Ease::InOutQuad))
        .SetLoops(-1);
}

void Vehicle::SingleTankMovement() {
    if (!targetObject) return;
    Tween::MoveLocal(GetTransform(), targetObject->GetTransform().Position(), speed).SetEase(Ease::InOutQuad);
}

void Vehicle::StopMovement() {
    Tween::Kill(Owner());
}

void Vehicle::FllippedAllTarget() {
    for (const Ref<Flipedtarget>& target : flippedTargets)
        if (target) target->OnGetShot();
}

// Call it after AssingNoOfBulletRequiredToDestroy, which changes the count alone: a new count of 8
// gives a mark of 4 and 0.125 per hit.
void Vehicle::SetDamagePerHit() {
    halfHealth = HalfHealthOf(noOfBulletToDestroy);
    damagePerHit = DamagePerHitOf(noOfBulletToDestroy);
}

}  // namespace drillmoor
