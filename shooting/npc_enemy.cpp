/*
 * Drives the soldier through two kinds of chain. The fire loop is Shoot, which sends a pooled
 * bullet and has ArmNextShot schedule Shoot again; it ends when a pass finds shoot cleared or
 * isDead set. The patrol, the peeks and the run are tweens or routines whose completion starts the
 * next step. OnGetShot decides between a wound and Die, which clears the shared flags, cancels the
 * pending shot and stops the movement.
 */
#include "shooting/npc_enemy.h"

#include <optional>

#include "core/ui_manager.h"
#include "platform/log.h"
#include "platform/object_pool.h"
#include "platform/physics.h"
#include "platform/random.h"
#include "platform/settings.h"
#include "shooting/enemy_spawn_script.h"
#include "shooting/player_shooting.h"

namespace drillmoor {

namespace {
// Enemy shots hit what stands on layers 3 and 7.
constexpr uint32_t kEnemyShotLayers = 0x88;
constexpr float kBulletFlight = 0.1f;
constexpr float kHitEffectLife = 2;
constexpr float kGunVolume = 0.2f;
constexpr float kTurnOffDelay = 2;
constexpr float kDisableShootDelay = 1;
constexpr float kDeathPeekTurn = 0.1f;
const char* const kDeaths[] = {"FrontDeath", "Death backwards", "Dead"};

bool SkillStored(const char* key, bool sceneValue) {
    // The scene's value serves only as the default: a stored 1 means the skill is owned, any other
    // stored number that it is not.
    return Settings::GetInt(key, sceneValue ? 1 : 0) == 1;
}
}  // namespace

void NpcEnemy::OnActivated() {
    // OnDeactivated clears shoot, so after a later activation this branch stays idle unless
    // something has set it again; aimAndShoot needs no such help, as TakeAim sets shoot itself.
    if (shoot && !aimAndShoot) Schedule("Shoot", startShootDelay, &NpcEnemy::Shoot);
    if (aimAndShoot) AimAndShoot();
}

void NpcEnemy::OnDeactivated() {
    shoot = false;
    // The slow motion of a grenade throw outlives the thrower unless it is paid back here, or in
    // OnDestroyed.
    GiveTimeBack();
}

void NpcEnemy::OnDestroyed() {
    GiveTimeBack();
}

void NpcEnemy::OnFirstFrame() {
    // Both skills are read before anything else, since the larger hit box and the two-shot rule at
    // the end of this method depend on them.
    havePistolSkill = SkillStored("HavePistolSkill", havePistolSkill);
    haveShotGunSkill = SkillStored("HaveShotGunSkill", haveShotGunSkill);
    if (objectToInstantiate) {
        const Vector3 muzzle = spawnPosition ? spawnPosition->Position() : GetTransform().Position();
        ObjectPool::Fill(bulletPooledList, objectToInstantiate, poolSize, muzzle);
    }
    OnStartEvents.Fire();
    // Taken after OnStartEvents, so a listener that moves him also moves the point his patrol
    // returns to.
    startPos = GetTransform().Position();
    if (isPatrolling) EnemyPatrolling();
    if (peekingBehaviour) Peek(kSitAndShoot);
    if (isTournamentPeek) PeekWithoutShoot(leftSide);
    if (moveAndShoot) MoveAndShoot();
    if (auto* agent = Owner().Get<NavAgent>()) npcAgent = agent;
    if (auto* obstacle = Owner().Get<NavObstacle>()) npcObstacle = obstacle;
    if (increaseSize && haveShotGunSkill) {
        if (auto* capsule = Owner().Get<CapsuleCollider>()) {
            capsule->height = colliderHeight;
            capsule->radius = colliderRadius;
        }
    }
    if (havePistolSkill) take2ShotsToDie = false;
}

void NpcEnemy::OnFrame() {
    if (enemySpawnScript) StopNearEndPoint();
    if (lookTowardShootObject && shootObject) GetTransform().LookAt(shootObject->Position());
    // A grenade's jump killed in flight lands nowhere: the slow motion ends all the same.
    if (owesTimeScale_ && !grenadeJump_.IsActive()) GiveTimeBack();
}

void NpcEnemy::StopNearEndPoint() {
    // The range is drawn anew on every frame. With 2 and 5, a soldier 4 away stops on the first
    // frame that draws more than 4, and one nearer than 2 stops at once.
    const float stopAt = Random::Range(minStopRange, maxStopRange);
    if (!(Vector3::Distance(GetTransform().Position(), npcEndPosition) < stopAt)) return;
    if (npcAgent) npcAgent->SetEnabled(false);
    // Asked before the obstacle is switched on below, since that is the mark of having stopped.
    // The aim and the first shot thus come once, while the turn to the player repeats on each
    // frame in range.
    if (!HasStopped()) {
        PlayState(kAimIdle);
        if (shootEnable) {
            shoot = true;
            Shoot();
        } else if (endPosition && anim) {
            Tween::RotateTo(anim->GetTransform(), endPosition->Rotation(), Random::Range(0.2f, 0.5f));
        }
    }
    if (npcObstacle) npcObstacle->SetEnabled(true);
    stoppedWithoutObstacle_ = true;
    if (enemySpawnScript->playerPos) GetTransform().LookAt(enemySpawnScript->playerPos->Position());
}

bool NpcEnemy::HasStopped() const {
    return npcObstacle ? npcObstacle->IsEnabled() : stoppedWithoutObstacle_;
}

// --- Aiming and the fire loop

void NpcEnemy::AimAndShoot() {
    if (isDead) return;
    TakeAim(kAimIdle);
    Shoot();
}

void NpcEnemy::TakeAim(std::string_view state) {
    if (smoothTransition)
        SetTrigger("Shoot");
    else
        PlayState(state);
    shoot = true;
}

void NpcEnemy::Shoot() {
    if (!shoot || isDead) return;
    // With reloading, the sound is played once a burst: the first shot clears playAudioOnce and
    // ArmNextShot sets it again after the last. Without reloading every shot sounds.
    if (gunAudio && (!haveReloading || playAudioOnce)) {
        gunAudio->volume = kGunVolume;
        gunAudio->Play();
        if (haveReloading) playAudioOnce = false;
    }
    if (shootObject)
        FireAtShootObject();
    else
        FireAlongForward();
    // Armed even when the ray met nothing or there is no muzzle, so the loop goes on and the empty
    // shot counts towards the burst.
    ArmNextShot();
}

void NpcEnemy::FireAlongForward() {
    if (!spawnPosition) {
        Log::Error("NpcEnemy: " + Owner().name + " has no muzzle to fire from");
        return;
    }
    // The ray starts at the muzzle but follows his own forward direction, so turning his body is
    // what aims him.
    const std::optional<RayHit> hit = Physics::Ray({spawnPosition->Position(), GetTransform().Forward()},
                                                   Physics::kUnlimited, kEnemyShotLayers);
    if (!hit) return;
    if (shootingParticle) shootingParticle->Play();
    SendBullet(hit->point, kBulletFlight, false);
}

void NpcEnemy::FireAtShootObject() {
    if (shootingParticle) shootingParticle->Play();
    if (!spawnPosition) {
        Log::Error("NpcEnemy: " + Owner().name + " has no muzzle to fire from");
        return;
    }
    SendBullet(shootObject->Position(), bulletReachedTime, true);
}

void NpcEnemy::SendBullet(Vector3 point, float seconds, bool withMuzzleRotation) {
    GameObject* round = ObjectPool::Take(bulletPooledList, objectToInstantiate);
    if (!round) return;
    Transform& flight = round->GetTransform();
    flight.SetPosition(spawnPosition->Position());
    if (withMuzzleRotation) flight.SetRotation(spawnPosition->Rotation());
    // The bullet may be gone by the time the tween completes, so the callback holds a Ref and
    // tests it. The point is fixed at firing; a target that moves on does not bend the flight.
    Ref<GameObject> flying = round;
    Tween::Move(flight, point, seconds).LinkTo(*this).OnComplete([this, flying, point] {
        if (flying) BulletArrived(*flying, point);
    });
}

void NpcEnemy::BulletArrived(GameObject& round, Vector3 point) {
    ObjectPool::Give(bulletPooledList, round);
    if (hitParticle)
        if (GameObject* effect = Spawn(hitParticle, point)) Destroy(effect, kHitEffectLife);
    if (enableBloodSplash)
        if (UIManager* hud = UIManager::instance.Get()) hud->EnableBloodSplash();
}

void NpcEnemy::ArmNextShot() {
    ++bulletShot;
    // With relodeAfterbullet 3, shots one and two are followed by delayInShoot; the third brings
    // the longer pause and sets the count back to 0.
    if (haveReloading && bulletShot >= relodeAfterbullet) {
        Schedule("Shoot", delayInEnableShooting, &NpcEnemy::Shoot);
        playAudioOnce = true;
        bulletShot = 0;
    } else {
        Schedule("Shoot", delayInShoot, &NpcEnemy::Shoot);
    }
}

// --- The behaviours of the first frame

void NpcEnemy::EnemyPatrolling() {
    if (!enemyTargetPoint) {
        Log::Error("NpcEnemy: " + Owner().name + " patrols without a far end");
        return;
    }
    PlayState("Walk");
    Transform& self = GetTransform();
    Tween::Move(self, enemyTargetPoint->Position(), patrollingSpeed)
        .SetEase(Ease::Linear)
        .LinkTo(*this)
        .OnStart([this] {
            Tween::RotateLocal(GetTransform(), {0, firstRotation, 0}, rotationSpeed);
        })
        .OnComplete([this] {
            // The way back is started only here, and its completion calls EnemyPatrolling again,
            // so the patrol repeats until its tweens are killed. With patrollingSpeed 4 a round
            // takes 8 s.
            Transform& back = GetTransform();
            Tween::Move(back, startPos, patrollingSpeed)
                .SetEase(Ease::Linear)
                .LinkTo(*this)
                .OnComplete([this] { EnemyPatrolling(); });
            Tween::RotateLocal(back, {0, seconRotation, 0}, rotationSpeed);
        });
}

void NpcEnemy::Peek(const std::string& text) {
    // Each round begins with this test, so death or being switched off ends the cycle. With
    // peekDelay 1, peekingSpeed 0.5 and peekduration 2, he fires from 1.5 s to 3.5 s and starts
    // afresh at 4 s.
    if (!IsEnabled() || isDead) return;
    PlayState(text);
    Tween::RotateLocal(GetTransform(), peekIn, peekingSpeed)
        .SetDelay(peekDelay)
        .LinkTo(*this)
        .OnComplete([this] {
            shoot = true;
            Shoot();
            Tween::RotateLocal(GetTransform(), peekOut, peekingSpeed)
                .SetDelay(peekduration)
                .LinkTo(*this)
                .OnStart([this] { shoot = false; })
                .OnComplete([this] { Peek(kSitAndShoot); });
        });
}

void NpcEnemy::PeekWithoutShoot(bool left) {
    if (!IsEnabled() || isDead || !anim) return;
    anim->SetTrigger(left ? "Left" : "Right");
    StartRoutine(SidePeek());
}

Routine NpcEnemy::SidePeek() {
    co_await Wait(peekDelay);
    SetTrigger("Idle");
    co_await Wait(peekDelay);
    // From the second round on the side comes from the field leftSide, not from the argument of
    // the first call.
    PeekWithoutShoot(leftSide);
}

void NpcEnemy::MoveAndShoot() {
    if (!targetPos) {
        Log::Error("NpcEnemy: " + Owner().name + " runs without a target point");
        return;
    }
    PlayState(kRunWithGun);
    // Both ends are local positions, so he reaches the target only if the two share the same
    // parent space.
    Tween::MoveLocal(GetTransform(), targetPos->LocalPosition(), patrollingSpeed)
        .SetEase(Ease::Linear)
        .LinkTo(*this)
        .OnComplete([this] {
            PlayState(kSitAndShoot);
            shoot = true;
            Shoot();
        });
}

void NpcEnemy::StopPatrolling() {
    Tween::Kill(Owner());
}

void NpcEnemy::StopPeekAndShoot() {
    // Clears shoot a second time after 1 s, in case something sets it again in the meantime.
    Schedule("DisableShoot", kDisableShootDelay, &NpcEnemy::DisableShoot);
    shoot = false;
    Tween::Kill(Owner());
}

void NpcEnemy::DisableShoot() {
    shoot = false;
}

void NpcEnemy::StopShooting() {
    shoot = false;
}

void NpcEnemy::SetTake2Shot() {
    if (!havePistolSkill) take2ShotsToDie = true;
}

void NpcEnemy::IncreaseDeadCountOnShot() {
    if (!isDead && shooting) ++shooting->manualTargetShoot;
}

// --- Hits and death

void NpcEnemy::OnGetShot() {
    // Death runs once: a second trail, a blast or a bomb on a fallen soldier does nothing.
    if (!youCanTakeShot || isDead) return;
    // The first body shot brings gotHit to 1 and only plays the hit animation; the second brings
    // it to 2 and falls through to Die. A head shot skips the count.
    if (take2ShotsToDie && !isHeadShot) {
        ++gotHit;
        if (gotHit < 2) {
            PlayState(hitAnimationName);
            return;
        }
    }
    Die();
}

void NpcEnemy::Die() {
    Fall();
    // Fired before isDead is set, so a listener such as IncreaseDeadCountOnShot still finds him
    // alive and counts him.
    OnGetShotEvent.Fire();
    if (blood) blood->Play();
    if (npcCollider) npcCollider->SetEnabled(false);
    isDead = true;
    shoot = false;
    Cancel("Shoot");
    if (isPatrolling) Tween::Kill(Owner());
    if (peekingBehaviour) StopPeekAndShoot();
    if (enemySpawnScript) ReportDeathToSpawner();
    if (isObjectHaveToTurnOff) Schedule("TurnOffGameobject", kTurnOffDelay, &NpcEnemy::TurnOffGameobject);
    // Must follow StopPeekAndShoot, whose kill of his tweens would otherwise end this turn too. It
    // takes out the roll and keeps the pitch and yaw of peekIn.
    if (peekingBehaviour) Tween::RotateLocal(GetTransform(), {peekIn.x, peekIn.y, 0}, kDeathPeekTurn);
    if (alertMark) alertMark->SetActive(false);
    patrollingWalkTween.Kill();
    // A spawned soldier's agent is already off by now, through ReportDeathToSpawner; only an agent
    // still active is told to stop.
    if (npcAgent && npcAgent->IsActiveAndEnabled() && !npcAgent->IsStopped()) npcAgent->SetStopped(true);
    if (toggleNavAgentAndObsticleWhenGetShot) {
        if (npcAgent) npcAgent->SetEnabled(false);
        if (npcObstacle) npcObstacle->SetEnabled(true);
    }
    if (npcPatrollingOnNavmeshCoroutine.IsValid()) StopRoutine(npcPatrollingOnNavmeshCoroutine);
}

void NpcEnemy::Fall() {
    if (useRagdoll) {
        // The animator has to let go of the bones before physics can move them.
        if (anim) anim->SetEnabled(false);
        if (!useForce) return;
        for (const Ref<Rigidbody>& bone : ragdollRigidBody) {
            if (!bone) continue;
            bone->useGravity = true;
            bone->AddForce({Random::Range(minXForce, maxXForce), 0, zforce});
        }
        return;
    }
    if (!anim) return;
    // The index relies on the upper bound being exclusive: 0, 1 or 2 for the three entries of
    // kDeaths.
    anim->Play(isHeadShot ? "HeadShotDead" : kDeaths[Random::Range(0, 3)]);
}

void NpcEnemy::ReportDeathToSpawner() {
    if (npcAgent) npcAgent->SetEnabled(false);
    EnemySpawnInformation* point = enemySpawnScript->SpawnPoint(enemySpawnPos);
    if (!point) return;
    --point->enemySpawned;
    // With respawnAfter 2 and four spawned, the first death leaves 3 and asks for nothing; the
    // second leaves 2 and calls for new enemies.
    if (point->enemySpawned <= point->respawnAfter) enemySpawnScript->spawnEnemyBool = true;
}

void NpcEnemy::TurnOffGameobject() {
    Owner().SetActive(false);
}

void NpcEnemy::NpcDie(float delay) {
    if (!isDead) Schedule("NpcPlayDeadAnimation", delay, &NpcEnemy::NpcPlayDeadAnimation);
}

void NpcEnemy::NpcDieAtTheEndWithAnimation() {
    if (!isDead) Schedule("NpcPlayDeadAnimation", Random::Range(0.5f, 1.5f), &NpcEnemy::NpcPlayDeadAnimation);
}

void NpcEnemy::NpcDieAtTheEnd() {
    for (const Ref<NpcEnemy>& enemy : npcEnemyRefList)
        if (enemy) enemy->NpcDieAtTheEndWithAnimation();
}

void NpcEnemy::NpcPlayDeadAnimation() {
    // Tested again because a shot may have killed him during the delay. This scripted death skips
    // Die, so neither OnGetShotEvent nor the spawner hears of it.
    if (isDead) return;
    PlayState(extraAnimName);
    if (anim)
        if (auto* shape = anim->Owner().Get<Collider>()) shape->SetEnabled(false);
    isDead = true;
    shoot = false;
}

// --- The animator, where there is one

void NpcEnemy::PlayState(std::string_view state) const {
    if (anim) anim->Play(state);
}

void NpcEnemy::SetTrigger(std::string_view trigger) const {
    if (anim) anim->SetTrigger(trigger);
}

}  // namespace drillmoor
