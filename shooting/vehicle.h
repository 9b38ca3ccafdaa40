#pragma once
// An enemy vehicle: a van, a helicopter, a tank, a jeep or a wreck. It takes a set number of hits, flashes
// and shakes when hit, shows a health bar on tanks, fires its half-health and destroyed lists, explodes into
// its pieces (or goes whole), drives or patrols, and fires missiles at the player.

#include <vector>

#include "core/custom_path_follower.h"
#include "core/drillmoor.h"
#include "platform/audio.h"
#include "platform/event.h"
#include "platform/particle_system.h"
#include "platform/renderer.h"
#include "platform/rigidbody.h"
#include "platform/routine.h"
#include "platform/scenes.h"
#include "platform/ui/image.h"
#include "shooting/i_on_get_shot.h"

namespace drillmoor {

class Flipedtarget;

enum class VehicleType { Van = 0, Helicopter = 1, Tank = 2, Jeep = 3, rustedCar = 4 };

class Vehicle : public Behaviour, public IOnGetShot {
  public:
    VehicleType vehicleType = VehicleType::Van;
    bool flash = false;
    Ref<Renderer> meshRenderer;  // the body that flashes
    std::vector<Ref<Flipedtarget>> flippedTargets;
    std::vector<Ref<Rigidbody>> afterDestroy;  // its pieces; none: it goes whole
    bool extraEnemyyToDestroy = false;         // not one of the level's counted targets
    bool turnffMesh = false;
    bool shake = false;
    bool bulletMarksTurnOff = false;
    bool applyDownForce = false;
    bool enableShooting = false;
    bool enableCount = false;  // a blast counts it as a kill
    bool isCargoEngine = false;
    int noOfBulletToDestroy = 0;  // hits it still takes
    float shakeVal = 0.5f;
    float speed = 0;         // seconds a move takes
    float missileSpeed = 0;  // seconds a missile flies
    float forceStength = 600;
    float missileFireRate = 0;
    Template missile;
    Ref<GameObject> missilePosition;
    Ref<GameObject> targetObject;
    Color vehicleColor = Color::White();
    Ref<AudioSource> explosionAudio;
    EventList StartEvents;
    EventList OnHalfHealth;
    EventList OnDestroy;
    EventList EndEvents;  // when MoveToTarget arrives
    Ref<Image> fillImage;
    Ref<GameObject> healthBar;
    Ref<GameObject> topPart;
    Ref<GameObject> targetToLookAt;
    const AudioClip* tackFire = nullptr;
    Ref<CustomPathFollower> pathFollower;
    Ref<GameObject> activeCamera;
    int halfHealth = 0;
    float damagePerHit = 0;
    Vector3 myTransform;
    RoutineHandle missileFire;
    bool isBoatShoot = false;
    float jumpPower = 0;
    Ref<AudioSource> shootingAudio;
    float startDelay = 0;
    Ref<ParticleSystem> blastParticle;
    std::vector<Ref<GameObject>> endPositionForMissile;
    EventList endEvents;  // fired by CallEndEvents
    bool lookAtTarget = false;
    bool AddProgressBar = true;

    // The toughness that `count` hits give: half health truncated toward zero, and the health bar's loss per
    // hit (a whole bar for a count below 1, which no hit could divide).
    static int HalfHealthOf(int count) { return count / 2; }
    static float DamagePerHitOf(int count) { return count > 0 ? 1.f / static_cast<float>(count) : 1.f; }

    void OnFirstFrame() override;
    void OnFrame() override;

    void OnGetShot() override;
    void CallEndEvents() { endEvents.Fire(); }
    void EnableMissileFire();
    void FireLastMissile();
    void StopFire();
    void MoveToTarget();
    void TankMovement();
    void SingleTankMovement();
    void StopMovement();
    void FllippedAllTarget();
    void AssingNoOfBulletRequiredToDestroy(int noOfBullet) { noOfBulletToDestroy = noOfBullet; }
    void SetDamagePerHit();
    void FlashEffect(float time);
    void TurnOffCollider();
    void OnExplode();
    void Missile();

  private:
    void SetEmission(Color colour);
    void GoWhole();
    Vector3 ExplosionCentre();
    Routine FireMissiles();
    void FireArcingMissile();
    void FireStraightMissile();

    bool exploded_ = false;
};

}  // namespace drillmoor
