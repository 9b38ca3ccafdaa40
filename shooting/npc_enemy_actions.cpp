// The enemy soldier's scripted actions, which only the scene's event lists call: the shield attack, walks,
// turns to aim, alerts, walks on the navigation mesh, group actions, the helicopter and truck ride, the
// grenade throw in slow motion and the fire routine with its own projectiles.

#include "core/ui_manager.h"
#include "platform/log.h"
#include "platform/off_screen_marker.h"
#include "platform/renderer.h"
#include "platform/text_format.h"
#include "platform/time.h"
#include "shooting/npc_enemy.h"

namespace drillmoor {

namespace {
constexpr float kAimTurn = 0.25f;
constexpr float kMoveUpSeconds = 2.5f;
constexpr float kMoveAndRotateSeconds = 2;
constexpr float kArrivalTurn = 0.2f;
constexpr float kExtraTurn = 0.1f;
constexpr float kRescaleSeconds = 0.1f;
// Wait between the alert and the turn to aim. With the 0.25 turn and the 0.25 shot delay that
// follow, AlertNpc leads to Shoot after 3.75 + 0.25 + 0.25 = 4.25 seconds.
constexpr float kAlertToAim = 3.75f;
constexpr float kSmoothShootDelay = 0.25f;
constexpr float kNavCheckEvery = 0.1f;
constexpr float kNavArrived = 0.25f;
constexpr float kSeatSeconds = 0.5f;
constexpr float kThrowDelay = 1;
constexpr float kThrowTimeScale = 0.5f;
constexpr float kStraightShotForce = 8000;
constexpr int kLayers = 32;
}  // namespace

// --- The shield attack and walks

void NpcEnemy::MoveToTarget() {
    if (!targetPos) {
        Log::Error("NpcEnemy: " + Owner().name + " has no target point to attack");
        return;
    }
    Tween::Move(GetTransform(), targetPos->Position(), timeTakenToReach)
        .SetEase(Ease::Linear)
        .LinkTo(*this)
        .OnComplete([this] {
            // He may be killed on the way. Without this test a dead enemy whose move still ends
            // would play the attack, bring up the level end panel and fire OnGetShotEvent.
            if (isDead) return;
            PlayState("ShieldAttack");
            if (UIManager* hud = UIManager::instance.Get()) hud->ShowLevelEndPanel(1);
            OnGetShotEvent.Fire();
        });
}

// Copies the target's local position into his own, so the two must share a parent frame for him to
// end on the target. If the target's parent stands 10 units to the side of his, he stops 10 units
// off.
void NpcEnemy::MoveToEndPosition() {
    if (!targetPos) {
        Log::Error("NpcEnemy: " + Owner().name + " has no target point to walk to");
        return;
    }
    PlayState("Walk");
    Tween::MoveLocal(GetTransform(), targetPos->LocalPosition(), timeTakenToReach)
        .SetEase(Ease::Linear)
        .LinkTo(*this)
        .OnComplete([this] { PlayState("Idle"); });
}

void NpcEnemy::MoveUpAndShoot() {
    if (!targetPos) {
        Log::Error("NpcEnemy: " + Owner().name + " has no target point to move up to");
        return;
    }
    PlayState("Walk");
    Tween::MoveLocal(GetTransform(), targetPos->LocalPosition(), kMoveUpSeconds)
        .SetEase(Ease::Linear)
        .LinkTo(*this)
        .OnComplete([this] { MoveOutAndShoot(); });
}

void NpcEnemy::MoveOutAndShoot() {
    TurnToAim().OnComplete([this] {
        PlayState(kAimIdle);
        shoot = true;
        Shoot();
    });
}

void NpcEnemy::NpcWalkToTarget() {
    if (!targetPos) {
        Log::Error("NpcEnemy: " + Owner().name + " has no target point to walk to");
        return;
    }
    SetTrigger("Walk");
    patrollingWalkTween = Tween::Move(GetTransform(), targetPos->Position(), timeTakenToReach)
                              .SetEase(Ease::Linear)
                              .LinkTo(*this)
                              .OnComplete([this] { SetTrigger("Idle"); });
}

void NpcEnemy::MovePlayerAndRotate(Transform& endPos) {
    // The point may be destroyed during the two seconds of the move. The Ref is tested on arrival:
    // if it is gone, the turn is left out and he still aims and shoots.
    Ref<Transform> to = &endPos;
    Tween::Move(GetTransform(), endPos.Position(), kMoveAndRotateSeconds)
        .SetEase(Ease::Linear)
        .LinkTo(*this)
        .OnComplete([this, to] {
            if (to) Tween::RotateLocal(GetTransform(), to->LocalEulerAngles(), kArrivalTurn).LinkTo(*this);
            PlayState(kAimIdle);
            shoot = true;
            Shoot();
        });
}

// npcExtraMoveSpeed goes in as the tween's duration, so a larger value makes him slower: 4 means
// four seconds on the way. The animation and the turn come at arrival, the turn to the point's
// world rotation, where MovePlayerAndRotate uses local angles.
void NpcEnemy::MoveAndRotatePlayer(Transform& npcPos) {
    Ref<Transform> to = &npcPos;
    Tween::Move(GetTransform(), npcPos.Position(), npcExtraMoveSpeed).LinkTo(*this).OnComplete([this, to] {
        PlayState(extraAnimName);
        if (to) Tween::RotateTo(GetTransform(), to->Rotation(), kExtraTurn).LinkTo(*this);
    });
}

void NpcEnemy::SetExtraNpcRunningSpeed(float _speed) {
    Tween::Scale(GetTransform(), 1, kRescaleSeconds);
    npcExtraMoveSpeed = _speed;
}

void NpcEnemy::ExtraLogicForMOvingEnemy() {
    if (npcCollider) npcCollider->SetEnabled(false);
    if (Transform* first = GetTransform().Child(0)) first->SetParent(nullptr, true);
}

void NpcEnemy::SetParentToNull() {
    GetTransform().SetParent(nullptr, true);
}

// --- Aiming and alerts

Tween NpcEnemy::TurnToAim() {
    // peekVectorPos holds local Euler angles, not a place. The tween is returned so that each
    // caller can chain its own ease and completion to it.
    return Tween::RotateLocal(GetTransform(), peekVectorPos, kAimTurn).LinkTo(*this);
}

// Turns and takes the aim pose, no more: the shoot flag and Shoot are left alone, so firing needs
// another call such as RotateAndShootOnPlayer.
void NpcEnemy::RotateAndShoot() {
    if (!IsEnabled()) return;
    TurnToAim().SetEase(Ease::Linear).OnComplete([this] { PlayState(kAimIdle); });
}

void NpcEnemy::RotateAndShootOnPlayer() {
    if (!IsEnabled()) return;
    // Must come before TurnToAim: it ends the tweens of this object, so a walk cannot go on moving
    // him while he fires, and in the other order it would end the new turn as well.
    Tween::Kill(Owner());
    TurnToAim().SetEase(Ease::Linear).OnComplete([this] {
        PlayState(kAimIdle);
        shoot = true;
        Shoot();
    });
}

void NpcEnemy::SmoothRotateAndShootOnPlayer() {
    if (!IsEnabled()) return;
    Tween::Kill(Owner());
    TurnToAim().SetEase(Ease::Linear).OnComplete([this] {
        SetTrigger("Shoot");
        shoot = true;
        Schedule("Shoot", kSmoothShootDelay, &NpcEnemy::Shoot);
    });
}

// Skips the turn and the wait. It asks for isDead rather than IsEnabled, so a disabled but living
// enemy still acts on it.
void NpcEnemy::lookUpAimAndShoot(bool side) {
    if (isDead) return;
    TakeAim(side ? "shooting side" : "shooting up");
    Shoot();
}

void NpcEnemy::ShootDelay() {
    if (isDead) return;
    TakeAim(kAimIdle);
    Schedule("Shoot", delayInShoot, &NpcEnemy::Shoot);
}

void NpcEnemy::AlertNpc() {
    if (!IsEnabled()) return;
    if (!alertMark) {
        Log::Error("NpcEnemy: " + Owner().name + " has no alert mark to raise");
        return;
    }
    alertMark->SetActive(true);
    SetTrigger("Alert");
    Schedule("SmoothRotateAndShootOnPlayer", kAlertToAim, &NpcEnemy::SmoothRotateAndShootOnPlayer);
}

void NpcEnemy::PlayLoopAlertAnimation() {
    if (!IsEnabled()) return;
    if (isPatrolling) Tween::Kill(Owner());
    TurnToAim().SetEase(Ease::Linear);
    if (alertMark)
        alertMark->SetActive(true);
    else
        Log::Error("NpcEnemy: " + Owner().name + " has no alert mark to raise");
    SetTrigger("AlertLoop");
}

void NpcEnemy::TurnOffAlertMark() {
    if (alertMark)
        alertMark->SetActive(false);
    else
        Log::Error("NpcEnemy: " + Owner().name + " has no alert mark to lower");
}

// --- The navigation mesh

void NpcEnemy::MoveToEndPointUsingNavMesh(Transform& endPoint) {
    NavAgent* agent = npcAgent ? npcAgent.Get() : Owner().Get<NavAgent>();
    if (!agent) {
        Log::Error("NpcEnemy: " + Owner().name + " has no navigation agent");
        return;
    }
    agent->SetDestination(endPoint.Position());
}

void NpcEnemy::MoveOnNavMesh(Transform& transform) {
    if (!npcAgent) {
        Log::Error("NpcEnemy: " + Owner().name + " has no navigation agent");
        return;
    }
    // An agent that takes no path would read 0 remaining, as if it had arrived: nothing to wait for then.
    if (!npcAgent->SetDestination(transform.Position())) {
        Log::Error("NpcEnemy: " + Owner().name + " cannot walk to " + transform.Owner().name);
        return;
    }
    SetTrigger("Walk");
    npcPatrollingOnNavmeshCoroutine = StartRoutine(WalkOnNavMesh());
}

// Polls the agent every 0.1 seconds. With 0.3 left the loop goes round again, with 0.2 it ends, so
// he turns idle up to about 0.1 seconds after crossing the 0.25 limit.
Routine NpcEnemy::WalkOnNavMesh() {
    while (true) {
        co_await Wait(kNavCheckEvery);
        // The agent can disappear during a wait; the routine then ends without the idle trigger.
        // This test also covers the use after the loop, as no wait lies between.
        if (!npcAgent) co_return;
        if (npcAgent->RemainingDistance() < kNavArrived) break;
    }
    SetTrigger("Idle");
    npcAgent->SetStopped(true);
}

void NpcEnemy::MoveToEndPositionUsingNavMesh(float _delay) {
    // The list and the end positions are read when the delay has passed, not at the call, so
    // changes made meanwhile count.
    Schedule("MoveTowardEndPoition", _delay, [this] {
        for (const Ref<NpcEnemy>& enemy : npcEnemyRefList) {
            if (!enemy || !enemy->endPosition) {
                Log::Error("NpcEnemy: " + Owner().name + " sends an enemy without an end position");
                continue;
            }
            enemy->PlayState(kRunWithGun);
            const Vector3 goal = enemy->endPosition->Position();
            if (NavAgent* agent = enemy->Owner().Get<NavAgent>()) {
                agent->SetEnabled(true);
                agent->SetDestination(goal);
            }
            enemy->npcEndPosition = goal;
        }
    });
}

// --- Group actions

void NpcEnemy::EnableNpcInfoList() {
    for (const Ref<NpcEnemy>& enemy : npcEnemyRefList) {
        if (!enemy) {
            Log::Error("NpcEnemy: " + Owner().name + " lists an enemy that is gone");
            continue;
        }
        if (auto* marker = enemy->Owner().Get<OffScreenMarker>()) marker->SetEnabled(true);
        enemy->SetEnabled(true);
        enemy->ShootDelay();
    }
}

void NpcEnemy::PlayExtraAnimatinoFromList(float _delay) {
    for (const Ref<NpcEnemy>& enemy : npcEnemyRefList)
        if (enemy) enemy->PlayExtraAnimation(_delay);
}

void NpcEnemy::PlayExtraAnimation(float delay) {
    // extraAnimName and enableExtraParticle are read when the delay ends. With a delay of 2
    // seconds, a SetExtraAnimation at second 1 decides what plays.
    Schedule("PlayDelayAnimationAfterGunPoint", delay, [this] {
        PlayState(extraAnimName);
        if (extraAudioSource) extraAudioSource->Play();
        if (enableExtraParticle && extraParticle) extraParticle->Play();
    });
}

void NpcEnemy::ShowGunDelay(float Delay) {
    Schedule("ShowGun", Delay, [this] {
        if (gunPoint) gunPoint->SetActive(true);
    });
}

void NpcEnemy::SetExtraAnimation(const std::string& animName) {
    extraAnimName = animName;
}

void NpcEnemy::SetExtraParticleBool(bool playExtraParticle) {
    enableExtraParticle = playExtraParticle;
}

void NpcEnemy::PLayerDie(float _delay) {
    Schedule("GetShotPlayer", _delay, [this] { PlayState("GetShot"); });
}

void NpcEnemy::ChangeLayer(int layerNo) {
    // Layers run from 0 to 31. Both -1 and 32 are logged and leave the old layer in place.
    if (layerNo < 0 || layerNo >= kLayers) {
        Log::Error("NpcEnemy: there is no layer " + Format::Int(layerNo));
        return;
    }
    Owner().layer = layerNo;
}

void NpcEnemy::ChangeTag(const std::string& text) {
    Owner().tag = text;
}

// --- The helicopter and truck ride

void NpcEnemy::MoveHelicopter(Transform& endPosition) {
    if (!helicopter) {
        Log::Error("NpcEnemy: " + Owner().name + " has no helicopter to fly");
        return;
    }
    helicopter->SetActive(true);
    Tween::Move(helicopter->GetTransform(), endPosition.Position(), helicopterDuration)
        .SetEase(Ease::Linear)
        .LinkTo(*this)
        .OnComplete([this] {
            // Each rider starts the move to his truck point and becomes its child, so the truck
            // carries him if it drives on. One without that point is logged and keeps his parent.
            for (const Ref<NpcEnemy>& rider : npcEnemyRefList) {
                if (!rider) continue;
                rider->MovedNpcToEndPos();
                if (rider->npcEndPositionOnTheTruck)
                    rider->GetTransform().SetParent(rider->npcEndPositionOnTheTruck.Get(), true);
            }
        });
}

void NpcEnemy::MovedNpcToEndPos() {
    if (!npcEndPositionOnTheTruck || !npcPositionOnTheTruck) {
        Log::Error("NpcEnemy: " + Owner().name + " has no place on the truck");
        return;
    }
    Tween::Move(GetTransform(), npcEndPositionOnTheTruck->Position(), npcDuration)
        .SetEase(Ease::Linear)
        .LinkTo(*this)
        .OnComplete([this] { RideToSeat(); });
}

// Second leg, started by the end of MovedNpcToEndPos. With npcDuration 1 he is seated and may
// shoot at 1.5 seconds, and the turn to the seat's rotation ends at 2.
void NpcEnemy::RideToSeat() {
    if (!npcPositionOnTheTruck) return;
    PlayState(kRunWithGun);
    Tween::Move(GetTransform(), npcPositionOnTheTruck->Position(), kSeatSeconds)
        .SetEase(Ease::Linear)
        .LinkTo(*this)
        .OnComplete([this] {
            PlayState(sitNpc ? std::string(kSitAndShoot) : animationToPlayForNpcOnTheTruck);
            if (EnableShootOnTheTruck) {
                shoot = true;
                Shoot();
            }
            if (npcPositionOnTheTruck)
                Tween::RotateTo(GetTransform(), npcPositionOnTheTruck->Rotation(), kSeatSeconds)
                    .SetEase(Ease::Linear)
                    .LinkTo(*this);
        });
}

void NpcEnemy::MoveHelicopterToEndPositionDiractly(Transform& endPosition) {
    if (!helicopter) {
        Log::Error("NpcEnemy: " + Owner().name + " has no helicopter to fly");
        return;
    }
    // Neither shows the helicopter nor moves the riders, and the flight is not linked to this
    // enemy, unlike MoveHelicopter.
    Tween::Move(helicopter->GetTransform(), endPosition.Position(), helicopterDuration).SetEase(Ease::Linear);
}

void NpcEnemy::MoveHelicopterToStartPosDelay(float _delay) {
    Schedule("MoveHelicopterToStart", _delay, [this] {
        if (!helicopter || !helicopterStartPos) {
            Log::Error("NpcEnemy: " + Owner().name + " has no helicopter or start to put it back at");
            return;
        }
        helicopter->GetTransform().SetPosition(helicopterStartPos->Position());
        for (const Ref<NpcEnemy>& enemy : npcEnemyRefList)
            if (enemy) enemy->Owner().SetActive(true);
        helicopter->SetActive(false);
    });
}

void NpcEnemy::DisableHelicopter() {
    if (helicopter) helicopter->SetActive(false);
}

void NpcEnemy::SetTurckAnimationValue(float value) {
    if (truckAnimator) truckAnimator->SetFloat("AnimationSpeed", value);
}

void NpcEnemy::EnableObjectIfDontDie(GameObject& obj) {
    if (!isDead) obj.SetActive(true);
}

// --- The grenade throw

void NpcEnemy::ThrowGrande() {
    Schedule("ReduceTime", kThrowDelay, &NpcEnemy::ReduceTime);
}

void NpcEnemy::ReduceTime() {
    // Tested before time is slowed: normal speed comes back at the end of the jump, so slowing
    // down without a jump would leave the game at half speed.
    if (!grenadeProp || !grenadeEndPos) {
        Log::Error("NpcEnemy: " + Owner().name + " has no grenade or landing point");
        return;
    }
    grenadeProp->SetActive(true);
    grenadeJump_ = Tween::Jump(grenadeProp->GetTransform(), grenadeEndPos->Position(), grenadeJumpPower, 1,
                               grenadeJumpDuration)
                       .LinkTo(*this)
                       .OnComplete([this] { GrenadeLanded(); });
    Time::SetScale(kThrowTimeScale);
    owesTimeScale_ = true;
}

void NpcEnemy::GrenadeLanded() {
    // Comes before the test for the prop, so the game regains its speed even if the grenade is
    // gone.
    GiveTimeBack();
    if (!grenadeProp) return;
    if (auto* bang = grenadeProp->Get<AudioSource>()) bang->Play();
    // The prop itself stays active so that its sound and the children's effects can play; only the
    // children's looks are hidden.
    for (Transform* child : grenadeProp->GetTransform().Children()) {
        if (auto* look = child->Owner().Get<Renderer>()) look->SetEnabled(false);
        if (auto* effect = child->Owner().Get<ParticleSystem>()) effect->Play();
    }
}

void NpcEnemy::GiveTimeBack() {
    // Normal speed is restored once for a slowdown. A further call finds the flag down and leaves
    // alone whatever time scale is set then.
    if (!owesTimeScale_) return;
    owesTimeScale_ = false;
    Time::SetScale(1);
}

// --- The fire routine

void NpcEnemy::StartFire() {
    // Raised before the routine starts, whose loop would otherwise end without a shot.
    canFire = true;
    fireCoroutine = StartRoutine(StartFireCoroutine());
}

Routine NpcEnemy::StartFireCoroutine() {
    if (!bullet || !spawnPosition || !targetPosForBullet) {
        Log::Error("NpcEnemy: " + Owner().name + " fires without a projectile, a muzzle or an aim point");
        co_return;
    }
    while (canFire) {
        // Either point can vanish during the wait between shots, so both are asked for again
        // before each one.
        if (!spawnPosition || !targetPosForBullet) co_return;
        GameObject* projectile = Spawn(bullet, spawnPosition->Position());
        const Vector3 aim = targetPosForBullet->Position();
        if (projectile && shootStraightBazooka) {
            // The aim point only turns the projectile; the push follows this enemy's own forward,
            // so its flight depends on how he stands.
            projectile->GetTransform().LookAt(aim);
            if (auto* body = projectile->Get<Rigidbody>())
                body->AddForce(GetTransform().Forward() * kStraightShotForce, ForceKind::Force);
        } else if (projectile) {
            // bulletSpeed is the flight's duration, so a larger value is slower. OnHitEvents fires
            // on arrival at the aim point, which was read at launch, and asks for no collision.
            Tween::Move(projectile->GetTransform(), aim, bulletSpeed).LinkTo(*this).OnComplete([this] {
                OnHitEvents.Fire();
            });
        }
        // The wait follows the shot, so the first leaves at once: with shootAfterSec 2, shots go
        // at 0, 2 and 4 seconds.
        co_await Wait(shootAfterSec);
    }
}

void NpcEnemy::StopFire() {
    // Marks him dead as well as ending the fire, so lookUpAimAndShoot, ShootDelay and
    // EnableObjectIfDontDie do nothing while the flag stays up.
    isDead = true;
    shoot = false;
    canFire = false;
    if (fireCoroutine.IsValid()) StopRoutine(fireCoroutine);
}

}  // namespace drillmoor
