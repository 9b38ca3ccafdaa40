/*
 * Takes an explosive object from its trigger to the kill count. A grenade starts a timer at its
 * first collision, an external object goes off through OnGetShot, and both end in Explosion. That
 * collects the colliders in range and passes each to Blast, which chooses the effect by tag and
 * pushes rigid bodies. Kills go through CountKill, which updates the PlayerGrandeProjection found
 * on activation and ends the level once its quota is met.
 */
#include "shooting/decrease_velocity.h"

#include <algorithm>

#include "core/ui_manager.h"
#include "platform/animator.h"
#include "platform/camera_rig.h"
#include "platform/haptics.h"
#include "platform/particle_system.h"
#include "platform/physics.h"
#include "platform/renderer.h"
#include "platform/tween.h"
#include "shooting/npc_enemy.h"
#include "shooting/player_grande_projection.h"
#include "shooting/vehicle.h"

namespace drillmoor {

namespace {
constexpr Color kBroken{0.5f, 0.5f, 0.5f, 1};
constexpr float kTurnRate = 0.2f;
constexpr float kPushRadius = 2;
constexpr float kLevelEndDelay = 3;

void Grey(Renderer* look, size_t slot) {
    if (!look) return;
    if (auto material = look->OwnMaterial(slot)) material->SetColour(Material::kMainColour, kBroken);
}

NpcEnemy* SoldierOf(const GameObject& object) {
    return object.Get<NpcEnemy>();
}
}  // namespace

void DecreaseVelocity::OnActivated() {
    drawGrande = Scenes::FindFirst<PlayerGrandeProjection>();
}

void DecreaseVelocity::OnFixedStep() {
    if (!rotateObject || !myRigidbody) return;
    const Vector3 velocity = myRigidbody->velocity;
    // A body almost at rest has no usable direction, so it keeps its last rotation.
    if (velocity.Length() < 1e-4f) return;
    Transform& self = GetTransform();
    // With a step of 0.02 s, for example, the fraction is 0.2 * 0.02 = 0.004, so the object turns
    // only gradually to face against its motion.
    self.SetRotation(Quaternion::Slerp(self.Rotation(), Quaternion::LookRotation(-velocity),
                                       kTurnRate * PhysicsWorld::kStepSeconds));
}

void DecreaseVelocity::OnCollisionBegin(Contact&) {
    if (IsAExternalObject) return;
    // The flag keeps later bounces from scheduling a second explosion; the delay runs from the
    // first contact.
    if (!timerStarted) {
        Schedule("Explosion", explosionTimer, &DecreaseVelocity::Explosion);
        timerStarted = true;
    }
    // Applied at each contact, the first included: with a factor of 0.5, a speed of 8 becomes 4.
    if (myRigidbody) myRigidbody->velocity *= velocityFactor;
}

void DecreaseVelocity::OnGetShot() {
    if (!IsAExternalObject) return;
    if (auto* shape = Owner().Get<Collider>()) shape->SetEnabled(false);
    Explosion();
}

void DecreaseVelocity::PlayAudio(const AudioClip* clip) {
    if (audioSource) audioSource->PlayOnce(clip);
}

void DecreaseVelocity::Explosion() {
    Transform& self = GetTransform();
    PlayAudio(explosionSfx);
    if (GameObject* burst = Spawn(explosion, self.Position(), self.Rotation()))
        if (auto* effect = burst->Get<ParticleSystem>()) effect->Play();
    if (auto* look = Owner().GetInChildren<MeshRenderer>()) look->SetEnabled(false);

    Physics::OverlapSphere(self.Position(), nadeRange, colliders, mask);
    if (!colliders.empty()) Haptics::Play(HapticPulse::Heavy);
    for (Collider* collider : colliders) Blast(*collider);
    ShakeCamera();

    // A reusable object only clears its flag, so its next contact can start the timer again. Any
    // other object stays, with its mesh hidden, for the length of the sound: a 1.5 s clip delays
    // the removal by 1.5 s, and no clip means no delay.
    if (notDestroyOnCollison)
        timerStarted = false;
    else
        Destroy(&Owner(), explosionSfx ? explosionSfx->length : 0);
}

void DecreaseVelocity::Blast(Collider& collider) {
    GameObject& hit = collider.Owner();
    if (hit.CompareTag("NPC")) {
        DownSoldier(hit);
    } else if (hit.CompareTag("Finish")) {
        BreakGroup(hit);
        collider.SetEnabled(false);
        if (auto* vehicle = hit.Get<Vehicle>()) {
            vehicle->SetEnabled(false);
            // Passing true marks the kill as a vehicle, which allows CountKill to fire the end
            // event instead of showing the panel directly.
            if (vehicle->enableCount) CountKill(true);
        }
    } else {
        // Slot 1 is the second material, hence the size check; a mesh with a single material keeps
        // its colour but still counts as a kill.
        if (auto* look = hit.Get<MeshRenderer>(); look && look->materials.size() >= 2) Grey(look, 1);
        CountKill(false);
    }
    // Runs after all three branches, so soldiers and groups are pushed too if the hit object
    // itself has a rigid body.
    if (auto* body = hit.Get<Rigidbody>()) {
        body->isKinematic = false;
        body->AddExplosionForce(explosionForce, GetTransform().Position(), kPushRadius, upForce);
        body->useGravity = true;
    }
}

void DecreaseVelocity::BreakGroup(GameObject& group) {
    for (Transform* child : group.GetTransform().Children()) {
        GameObject& part = child->Owner();
        if (auto* body = part.Get<Rigidbody>()) {
            body->isKinematic = false;
            body->useGravity = true;
            Grey(part.Get<MeshRenderer>(), 0);
        }
        if (auto* effect = part.Get<ParticleSystem>()) effect->Play();
        if (part.CompareTag("NPC")) DownSoldier(part);
        if (part.CompareTag("EditorOnly")) part.SetActive(false);
    }
}

void DecreaseVelocity::DownSoldier(GameObject& soldier) {
    NpcEnemy* enemy = SoldierOf(soldier);
    // A soldier already down (shot, stopped, an earlier blast) is no kill of this one.
    const bool alreadyDead = enemy && enemy->isDead;
    if (auto* animator = soldier.Get<Animator>()) animator->SetEnabled(false);
    if (auto* shape = soldier.Get<Collider>()) shape->SetEnabled(false);
    // Set only after alreadyDead has been read; in the opposite order every soldier with this
    // component would look already down and his kill would be lost.
    if (enemy) enemy->isDead = true;
    if (!alreadyDead) CountKill(false);
}

void DecreaseVelocity::CountKill(bool vehicle) {
    PlayerGrandeProjection* thrower = drawGrande.Get();
    if (!thrower) return;
    ++thrower->enemyDied;
    UIManager* hud = UIManager::instance.Get();
    // The enabled state doubles as the sign that the level is still open. The kill that reaches
    // the quota disables the thrower, so further kills from the same blast raise the count without
    // ending the level twice.
    if (thrower->IsEnabled() && thrower->enemyDied >= thrower->enemyDiedCount) {
        thrower->SetEnabled(false);
        if (hud) hud->playConfittyDelay = true;
        if (vehicle && thrower->hasEndCinamatic)
            thrower->endEvent.Fire();
        else if (hud)
            hud->ShowLevelEndPanel(kLevelEndDelay);
    }
    if (thrower->showProgressBar && hud) {
        // Three kills of four give 0.75, and a quota of 0 gives a full bar instead of a division
        // by zero. The count can pass the quota, so 5 of 4 = 1.25 is clamped to 1.
        const float share = thrower->enemyDiedCount > 0 ? static_cast<float>(thrower->enemyDied) /
                                                              static_cast<float>(thrower->enemyDiedCount)
                                                        : 1.f;
        hud->SetSmoothProgressBarValue(std::clamp(share, 0.f, 1.f));
    }
}

void DecreaseVelocity::ShakeCamera() {
    if (!drawGrande || !drawGrande->cameraRigControl) return;
    if (GameObject* eye = drawGrande->cameraRigControl->ActiveVirtualCameraObject())
        Tween::ShakePosition(eye->GetTransform(), 0.35f, 0.4f, 90, 90, true);
}

}  // namespace drillmoor
