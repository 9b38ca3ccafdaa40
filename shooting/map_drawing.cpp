/*
 * Runs the strike as a chain of scheduled calls, taps and tween callbacks. The first frame starts
 * the flight, at once or after a camera change, and StopPlane later sets youCanClick, which lets
 * taps through to SpawnBomb. A bomb's fall is a tween to a point found by a ray; its completion
 * runs Land, Explosion and then Blast for each collider found. Timed drops enter at DelaySpawnBomb
 * and share that path. Meanwhile OnFrame watches the distance flown and ends the level once.
 */
#include "shooting/map_drawing.h"

#include "core/input_manager.h"
#include "core/ui_manager.h"
#include "platform/animator.h"
#include "platform/camera.h"
#include "platform/input.h"
#include "platform/particle_system.h"
#include "platform/physics.h"
#include "platform/renderer.h"
#include "platform/rigidbody.h"
#include "platform/tween.h"
#include "shooting/i_on_get_shot.h"
#include "shooting/npc_enemy.h"
#include "shooting/vehicle.h"

namespace drillmoor {

namespace {
constexpr uint32_t kGroundLayers = 0x280;  // layers 7 and 9
constexpr Color kBroken{0.5f, 0.5f, 0.5f, 1};

void SwitchOff(GameObject& soldier) {
    if (auto* animator = soldier.Get<Animator>()) animator->SetEnabled(false);
    if (auto* shape = soldier.Get<Collider>()) shape->SetEnabled(false);
}
}  // namespace

void MapDrawing::OnFirstFrame() {
    if (clickToDrop && InputManager::instance)
        InputManager::instance->Tap.Add(this, &MapDrawing::OnClickMouseDown);
    if (transcationPanel)
        EnableTranscationPanel();
    else
        MovePlane();
    // The delay counts from this frame, not from take-off. With the panel, EnableCamera comes
    // after 1 s and MovePlane after 2 s, so a planeStopdelay of 5 leaves about 3 s of flight.
    if (clickToDrop) Schedule("StopPlane", planeStopdelay, &MapDrawing::StopPlane);
}

void MapDrawing::OnDeactivated() {
    if (InputManager::instance) InputManager::instance->Tap.Remove(this, &MapDrawing::OnClickMouseDown);
}

void MapDrawing::EnableTranscationPanel() {
    transcationPanel->SetActive(true);
    Schedule("EnableCamera", 1, &MapDrawing::EnableCamera);
}

void MapDrawing::EnableCamera() {
    if (oldCamera) oldCamera->SetActive(false);
    if (newCamera) newCamera->SetActive(true);
    Schedule("MovePlane", 1, &MapDrawing::MovePlane);
}

void MapDrawing::SwitchEnemies(bool on) {
    for (const Ref<GameObject>& enemy : npcShooting) {
        if (!enemy) continue;
        if (auto* vehicle = enemy->Get<Vehicle>()) vehicle->SetEnabled(on);
        if (auto* soldier = enemy->Get<NpcEnemy>()) soldier->SetEnabled(on);
    }
}

void MapDrawing::MovePlane() {
    if (helicopter)
        if (auto* engine = helicopter->Get<AudioSource>()) engine->Play();
    if (pathFollower) pathFollower->SetEnabled(true);
    // While youCanClick is still false, as on the approach, the enemies are left as they are; the
    // first tap after StopPlane switches them on.
    if (youCanClick) SwitchEnemies(true);
}

void MapDrawing::StopPlane() {
    // Set before the HUD is looked up, so that taps drop bombs even in a scene without one.
    youCanClick = true;
    if (pathFollwer) pathFollwer->SetEnabled(false);
    if (helicopter) {
        if (auto* engine = helicopter->Get<AudioSource>()) engine->Pause();
        Tween::Kill(helicopter->GetTransform());
    }
    UIManager* hud = UIManager::instance.Get();
    if (!hud) return;
    hud->tutorialHand->SetActive(true);
    if (tutorialHandRef)
        if (const Camera* eye = Camera::Main()) {
            const Vector3 onScreen = eye->WorldToScreen(tutorialHandRef->GetTransform().Position());
            Tween::Move(hud->tutorialHand->GetTransform(), {onScreen.x, onScreen.y, 0}, 0.1f);
        }
    hud->ShowTutorial(true, "TAP TO DROP");
}

void MapDrawing::OnClickMouseDown(Vector2) {
    if (youCanClick) {
        SpawnBomb();
        if (UIManager* hud = UIManager::instance.Get()) {
            hud->tutorialHand->SetActive(false);
            hud->DisableTutorialDealy();
        }
    }
    // Runs on every tap, after SpawnBomb has switched pathFollwer off: where both references name
    // the same follower, this order sets the helicopter flying again.
    MovePlane();
}

void MapDrawing::DelaySpawnBomb(float time) {
    Schedule("SpawnBomb", time, &MapDrawing::SpawnBomb);
}

void MapDrawing::SpawnBomb() {
    // A bomb is counted only when the ray finds ground and the copy is made, so a tap that misses
    // the ground layers uses none up.
    if (bombDropped < numberOfBombToDrop && bombSpawnPoint) {
        const Transform& spawn = bombSpawnPoint->GetTransform();
        std::optional<RayHit> hit;
        if (clickToDrop) {
            if (const Camera* eye = Camera::Main())
                hit = Physics::Ray(eye->RayThroughScreenPoint(Input::MousePosition()), Physics::kUnlimited,
                                   kGroundLayers);
        } else {
            hit = Physics::Ray({spawn.Position(), {0, -1, 0}}, Physics::kUnlimited, kGroundLayers);
        }
        GameObject* dropped = hit ? Spawn(bombObject, spawn.Position(), spawn.Rotation()) : nullptr;
        if (dropped) {
            bombHitPoint = hit->point;
            bomb = dropped;
            if (clickToDrop && pathFollwer) pathFollwer->SetEnabled(false);
            // The callback takes its own copies of the bomb and its target, because the next drop
            // overwrites the fields bomb and bombHitPoint while this one may still be falling.
            Ref<GameObject> falling = dropped;
            const Vector3 target = bombHitPoint;
            Tween::Move(dropped->GetTransform(), target, bombDropSpeed)
                .SetEase(Ease::Linear)
                .LinkTo(*this)
                .OnComplete([this, falling, target] { Land(falling, target); });
            // The count rises only afterwards, so the turn takes 0 s for the first bomb, 0.8 s for
            // the second and 1.6 s for the third.
            if (bombRotation)
                Tween::RotateTo(dropped->GetTransform(), bombRotationAfterSpawn,
                                0.8f * static_cast<float>(bombDropped));
            ++bombDropped;
        }
    }
    if (bombDropped == numberOfBombToDrop) Cancel("SpawnBomb");
}

void MapDrawing::Land(Ref<GameObject> landed, Vector3 hitPoint) {
    if (!landed) return;
    if (auto* sound = landed->Get<AudioSource>()) sound->Play();
    if (Transform* second = landed->GetTransform().Child(1)) second->Owner().SetActive(false);
    // The bomb goes a second later, not now: its sound has to play and Explosion below still reads
    // its position.
    Destroy(landed, 1);
    Spawn(bombHitParticle, hitPoint, Quaternion::Identity());
    if (ActiveCam) Tween::ShakePosition(ActiveCam->GetTransform(), 0.25f, 2, 10, 90, true);
    if (bombExplosionAudioSource) bombExplosionAudioSource->PlayOnce(explosionClip);
    Explosion(*landed);
}

void MapDrawing::Explosion(GameObject& landed) {
    const Vector3 centre = landed.GetTransform().Position();
    Physics::OverlapSphere(centre, explosionRange, found_, mask);
    // Blast switches colliders and objects off as it goes; the loop is not disturbed, since it
    // walks the list already gathered in found_.
    for (Collider* collider : found_) Blast(*collider, centre);
}

void MapDrawing::Blast(Collider& collider, Vector3 centre) {
    GameObject& hit = collider.Owner();
    // The target hears of the hit first, while its animator and collider are still as they were;
    // the tag then decides what else happens to it.
    if (auto* shot = hit.Get<IOnGetShot>()) shot->OnGetShot();
    if (hit.CompareTag("NPC")) {
        SwitchOff(hit);
    } else if (hit.CompareTag("Finish")) {
        Transform& group = hit.GetTransform();
        // A "Finish" object is a group of parts. Its own collider goes off only if it has
        // children, and the parts with a Rigidbody are freed to fall and turned grey.
        if (group.ChildCount() > 0) collider.SetEnabled(false);
        for (Transform* child : group.Children()) {
            GameObject& part = child->Owner();
            if (auto* body = part.Get<Rigidbody>()) {
                body->isKinematic = false;
                body->useGravity = true;
                if (auto* look = part.Get<MeshRenderer>())
                    if (auto material = look->OwnMaterial(0))
                        material->SetColour(Material::kMainColour, kBroken);
            }
            if (auto* effect = part.Get<ParticleSystem>()) effect->Play();
            if (part.CompareTag("NPC")) SwitchOff(part);
            if (part.CompareTag("EditorOnly")) part.SetActive(false);
        }
    } else if (hit.CompareTag("10")) {
        hit.SetActive(false);
    }
    // Applies whatever the tag was. The body must stop being kinematic before the push, because a
    // kinematic body does not answer to forces.
    if (auto* body = hit.Get<Rigidbody>()) {
        body->isKinematic = false;
        body->AddExplosionForce(explosionForce, centre, explosionRadius, upForce);
        body->useGravity = true;
    }
}

void MapDrawing::OnFrame() {
    if (!clickToDrop || !pathFollwer || !playItOnce) return;
    // The end must be passed, not just reached: with the default 1300, a distance of exactly 1300
    // still waits for the next frame.
    if (pathFollwer->distanceTravelled <= endPointHelicopter) return;
    SwitchEnemies(false);
    if (callEndEvents) {
        InvokeDelayEndEvents();
    } else if (UIManager* hud = UIManager::instance.Get()) {
        hud->playConfitty = true;
        hud->ShowLevelEndPanel(1);
    }
    // Without this the end sequence would start again on every further frame, as the distance
    // stays beyond the end point.
    playItOnce = false;
}

void MapDrawing::InvokeDelayEndEvents() {
    StartRoutine(PlayDelayEvents(DelayEvents));
}

}  // namespace drillmoor
