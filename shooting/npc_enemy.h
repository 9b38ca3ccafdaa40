#pragma once
// An enemy soldier: the one configurable enemy of the shooting levels. His flags start what he does by
// himself on his first frame (a patrol, peeks from cover, the side peek, a run to a spot and shooting from
// there); his fire loop shoots pooled bullets at the player in bursts; a shot wounds or kills him. The
// scene's event lists call the scripted actions (npc_enemy_actions.cpp): the shield attack, walks, turns to
// aim, alerts, navigation walks, the helicopter and truck ride, the grenade throw and the fire routine.
//
// Setting isDead from outside (a blast, a falling helicopter) stops him without a death animation: every
// behaviour tests it.

#include <string>
#include <vector>

#include "core/drillmoor.h"
#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/collider.h"
#include "platform/event.h"
#include "platform/nav_agent.h"
#include "platform/nav_obstacle.h"
#include "platform/particle_system.h"
#include "platform/rigidbody.h"
#include "platform/scenes.h"
#include "platform/tween.h"
#include "shooting/i_on_get_shot.h"

namespace drillmoor {

class EnemySpawnScript;
class PlayerShooting;

class NpcEnemy : public Behaviour, public IOnGetShot {
  public:
    // Animator states and triggers.
    static constexpr const char* kAimIdle = "aim idle";
    static constexpr const char* kSitAndShoot = "SitAndShoot";
    static constexpr const char* kRunWithGun = "RunWithGun";

    bool youCanTakeShot = true;
    Ref<Animator> anim;
    Ref<Collider> npcCollider;  // off at death
    Ref<Transform> targetPos;   // where the run and the walks go
    Ref<ParticleSystem> blood;
    EventList OnGetShotEvent;  // at death, and when the shield attack arrives
    bool isDead = false;
    bool shoot = false;  // the fire loop may go on; cleared, it ends at its next shot
    bool moveAndShoot = false;
    bool smoothTransition = false;  // aim by the trigger "Shoot" rather than the state "aim idle"
    bool useRagdoll = false;
    bool useForce = false;
    Ref<GameObject> alertMark;
    bool peekingBehaviour = false;
    bool isTournamentPeek = false;  // the side peek, which never shoots
    bool leftSide = false;
    Vector3 peekIn;  // local Euler angles while shooting from cover
    Vector3 peekOut;
    float peekduration = 0;
    float peekingSpeed = 0;  // seconds per peek turn
    float peekDelay = 0;
    Tween patrollingWalkTween;

    // --- The fire loop
    Template objectToInstantiate;  // the bullet, pooled
    Ref<Transform> spawnPosition;  // the muzzle
    Ref<ParticleSystem> shootingParticle;
    Template hitParticle;  // copied at the impact point for 2 s
    float delayInShoot = 0;
    Ref<AudioSource> gunAudio;
    Ref<Transform> shootObject;  // when set, every shot flies there and no ray is cast
    bool lookTowardShootObject = false;
    float startShootDelay = 0.5f;
    float bulletReachedTime = 0.1f;
    int poolSize = 2;
    std::vector<Ref<GameObject>> bulletPooledList;
    bool haveReloading = true;  // bursts of relodeAfterbullet shots
    int bulletShot = 0;
    int relodeAfterbullet = 3;
    float delayInEnableShooting = 1;  // the pause after a burst
    bool playAudioOnce = true;        // the burst's gunshot sound is still due
    bool aimAndShoot = false;         // aims and fires whenever he becomes active
    bool enableBloodSplash = true;

    // --- The patrol
    bool isPatrolling = false;
    Ref<Transform> enemyTargetPoint;
    float patrollingSpeed = 0;  // seconds per leg, and for the run of run-and-shoot
    Vector3 startPos;
    float firstRotation = 0;  // yaw out
    float seconRotation = 0;  // yaw back
    float rotationSpeed = 0.5f;
    EventList OnStartEvents;

    // --- Spawned enemies and navigation
    Ref<EnemySpawnScript> enemySpawnScript;
    int enemySpawnPos = 0;
    Ref<NavAgent> npcAgent;
    Ref<NavObstacle> npcObstacle;  // on once a spawned enemy has stopped
    Vector3 npcEndPosition;
    float minStopRange = 2;
    float maxStopRange = 5;
    Ref<Transform> endPosition;
    bool shootEnable = true;
    bool toggleNavAgentAndObsticleWhenGetShot = false;
    RoutineHandle npcPatrollingOnNavmeshCoroutine;

    // --- Hits and death
    bool isHeadShot = false;  // the gun's shot arrived above headPos
    Ref<Transform> headPos;   // a hit above it is a head shot
    std::vector<Ref<Rigidbody>> ragdollRigidBody;
    float minXForce = 500;
    float maxXForce = 1000;
    float zforce = 1500;
    std::string extraAnimName;
    std::vector<Ref<NpcEnemy>> npcEnemyRefList;
    Ref<PlayerShooting> shooting;
    bool isObjectHaveToTurnOff = false;
    bool take2ShotsToDie = false;  // a body shot only wounds him; a head shot or a second shot kills
    bool havePistolSkill = false;  // the player's pistol skill kills him with one shot anywhere
    int gotHit = 0;
    std::string hitAnimationName;
    bool increaseSize = false;  // takes the shotgun skill's larger hit box
    bool haveShotGunSkill = false;
    float colliderHeight = 6.3f;
    float colliderRadius = 1.3f;
    bool countedByGun = false;  // the gun has counted him among the level's targets

    // --- The scripted actions' own fields
    bool shootStraightBazooka = false;
    float timeTakenToReach = 0;
    Vector3 peekVectorPos;  // local Euler angles of every turn to aim
    Template bullet;        // the fire routine's projectile
    Ref<Transform> targetPosForBullet;
    float shootAfterSec = 0;
    float bulletSpeed = 0;  // seconds of a projectile's flight
    RoutineHandle fireCoroutine;
    bool canFire = false;
    EventList OnHitEvents;
    Ref<GameObject> grenadeProp;
    Ref<Transform> grenadeEndPos;
    float grenadeJumpDuration = 0;
    float grenadeJumpPower = 0;
    float npcExtraMoveSpeed = 0.1f;
    Ref<AudioSource> extraAudioSource;
    Ref<GameObject> gunPoint;
    Ref<Transform> npcEndPositionOnTheTruck;
    Ref<Transform> npcPositionOnTheTruck;
    Ref<GameObject> helicopter;
    Ref<Transform> helicopterStartPos;
    float helicopterDuration = 0;
    float npcDuration = 0;
    std::string animationToPlayForNpcOnTheTruck;
    bool sitNpc = false;
    bool EnableShootOnTheTruck = false;
    Ref<Animator> truckAnimator;
    bool enableExtraParticle = false;
    Ref<ParticleSystem> extraParticle;

    void OnActivated() override;
    void OnDeactivated() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroyed() override;

    void OnGetShot() override;

    // --- What he does by himself
    void Shoot();
    void AimAndShoot();
    void EnemyPatrolling();
    void Peek(const std::string& text);
    void PeekWithoutShoot(bool left);
    void MoveAndShoot();
    void StopPatrolling();
    void StopPeekAndShoot();
    void DisableShoot();
    void StopShooting();
    void SetTake2Shot();
    void IncreaseDeadCountOnShot();
    void NpcDie(float delay);
    void NpcDieAtTheEndWithAnimation();
    void NpcDieAtTheEnd();

    // --- Scripted actions: the shield attack and walks
    void MoveToTarget();
    void MoveToEndPosition();
    void MoveUpAndShoot();
    void MoveOutAndShoot();
    void NpcWalkToTarget();
    void MovePlayerAndRotate(Transform& endPos);
    void MoveAndRotatePlayer(Transform& npcPos);
    void SetExtraNpcRunningSpeed(float _speed);
    void ExtraLogicForMOvingEnemy();
    void SetParentToNull();
    // --- Aiming and alerts
    void RotateAndShoot();
    void RotateAndShootOnPlayer();
    void SmoothRotateAndShootOnPlayer();
    void lookUpAimAndShoot(bool side);
    void ShootDelay();
    void AlertNpc();
    void PlayLoopAlertAnimation();
    void TurnOffAlertMark();
    // --- The navigation mesh
    void MoveToEndPointUsingNavMesh(Transform& endPoint);
    void MoveOnNavMesh(Transform& transform);
    void MoveToEndPositionUsingNavMesh(float _delay);
    // --- Group actions
    void EnableNpcInfoList();
    void PlayExtraAnimatinoFromList(float _delay);
    void PlayExtraAnimation(float delay);
    void ShowGunDelay(float Delay);
    void SetExtraAnimation(const std::string& animName);
    void SetExtraParticleBool(bool playExtraParticle);
    void PLayerDie(float _delay);
    void ChangeLayer(int layerNo);
    void ChangeTag(const std::string& text);
    // --- The helicopter and truck ride
    void MoveHelicopter(Transform& endPosition);
    void MovedNpcToEndPos();
    void MoveHelicopterToEndPositionDiractly(Transform& endPosition);
    void MoveHelicopterToStartPosDelay(float _delay);
    void DisableHelicopter();
    void SetTurckAnimationValue(float value);
    void EnableObjectIfDontDie(GameObject& obj);
    // --- The grenade throw and the fire routine
    void ThrowGrande();
    void StartFire();
    void StopFire();
    Routine StartFireCoroutine();

  private:
    void Die();
    void Fall();
    void ReportDeathToSpawner();
    void StopNearEndPoint();
    // The stop near the end point has run (the obstacle's being on marks it; without one, this flag).
    bool HasStopped() const;
    void FireAlongForward();
    void FireAtShootObject();
    // A pooled bullet from the muzzle to `point` in `seconds`; its arrival shows the hit.
    void SendBullet(Vector3 point, float seconds, bool withMuzzleRotation);
    void BulletArrived(GameObject& bullet, Vector3 point);
    void ArmNextShot();
    // The trigger "Shoot" with smoothTransition, else `state`; the fire loop may run.
    void TakeAim(std::string_view state);
    void PlayState(std::string_view state) const;
    void SetTrigger(std::string_view trigger) const;
    void NpcPlayDeadAnimation();
    void TurnOffGameobject();
    Routine SidePeek();
    // Turns to aim: local rotation to peekVectorPos in 0.25 s.
    Tween TurnToAim();
    Routine WalkOnNavMesh();
    void RideToSeat();
    void ReduceTime();
    void GrenadeLanded();
    void GiveTimeBack();

    bool stoppedWithoutObstacle_ = false;
    bool owesTimeScale_ = false;  // the grenade throw slowed time and owes it back
    Tween grenadeJump_;
};

}  // namespace drillmoor
