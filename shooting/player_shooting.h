#pragma once
// The player's gun in every shooting level: the input that fires it, the aiming ray, the shot (pop-up score,
// hit mark, shake and the pooled trail that tells the target it was shot on arrival), what each shot counts
// and how the level ends (targets, shots, magazine, timed lists, the bullet-camera finish), and the variant
// steps of some guns (the sniper's scope, the launcher's lock-on and homing missile, the flamethrower, the
// bazooka's reload), with the saved upgrades and skills. Other components switch it on and off by enabling
// the component and gate it through youHaveToShoot.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/delay_event.h"
#include "core/drillmoor.h"
#include "core/guntype.h"
#include "core/player_gun.h"
#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/camera_rig.h"
#include "platform/clip_player.h"
#include "platform/event.h"
#include "platform/particle_system.h"
#include "platform/physics.h"
#include "platform/scenes.h"
#include "platform/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shooting/i_flamable.h"
#include "shooting/i_on_get_shot.h"
#include "shooting/more_mid_level_events.h"

namespace drillmoor {

class NpcEnemy;
class StealthManager;
class UIManager;

// Which input event fires the gun.
enum class FireMode { Tap = 0, Release = 1, Hold = 2 };
// Which counting rules apply: an auto stage ends through LevelEnd, a manual one through successLevelEnd.
enum class StageType { Auto = 0, Manual = 1 };
// Where the aiming ray comes from: a crosshair in the world, or the screen crosshair through the main camera.
enum class CrossHairType { WorldCanvas = 0, Canvas = 1 };

class PlayerShooting : public Behaviour, public PlayerGun {
  public:
    // Layers the shots hit: targets on 7 and 11, breakables on 20.
    static constexpr uint32_t kTargetLayers = 0x880;
    static constexpr uint32_t kInteractableLayers = 0x100000;

    // --- Input, aim and shot
    FireMode aimType = FireMode::Tap;
    StageType stageType = StageType::Auto;
    Guntype guntype = Guntype::Pistol;
    CrossHairType crosshairType = CrossHairType::WorldCanvas;
    bool youHaveToShoot = true;  // the outer gate other components set
    bool CanShoot = true;        // ready; cleared by a shot, set again after gunDelay
    float gunDelay = 0;          // seconds between shots when the ray hit something
    bool turnOnCrossHair = false;
    Ref<GameObject> playerCrossHair;  // the screen crosshair; the HUD's when it has one
    Ref<Transform> crossHairTransform;
    std::string crossHairSprite;
    Ref<GameObject> worldCrossHair;  // its forward axis is the ray
    Ray ray;
    std::optional<RayHit> hit;  // the last target cast's hit
    std::optional<RayHit> interactableObjectHit;
    Ref<GameObject> gun;  // the model, turned to the hit point when gunFollowTarget
    bool gunFollowTarget = false;
    Template bullet;              // the shot trail
    Ref<GameObject> bulletPoint;  // the muzzle
    int bulletPooledSize = 5;
    std::vector<Ref<GameObject>> poolBullets;
    bool removeBulletFromPool = false;  // an arrived trail leaves the pool for good
    float bulletTravelTime = 0.15f;
    bool showPointPopUp = false;
    bool getTheValueFromScript = false;  // points from the target's head and body points instead of its tag
    Template ScorePopUp;                 // its first child carries the text
    Template headShotPopUp;
    int totalScore = 0;
    Ref<Text> scoreText;       // the gun's own score label (auto stages)
    std::string savingString;  // the saved key of this weapon's points total in the training ground
    bool turnOffBulletFromPanel = false;
    std::string buletSprite;
    std::vector<Ref<Image>> bulletsImage;  // the HUD's full bullet icons, one turned off per shot
    bool spawnHitMark = false;
    Template bulletMark;
    bool cameraShake = false;
    float cameraShakeDurration = 0.2f;
    float cameraShakeStrength = 0.1f;
    Ref<CameraBrain> cameraRigControl;
    bool addRecoil = false;
    Tween recoilTween;
    Ref<ParticleSystem> muzzelFlash;
    Ref<engine::AudioSource> AudioSource;  // its own clip once per shot
    Template hitEffect;
    bool disableHitEffect = false;
    bool HeadShot = false;  // the head-shot pop-up on arrival
    bool turnOffColliderTen = true;
    bool disableRender = true;
    Ref<GameObject> tutorial;
    bool slowMotion = false;
    Ref<IOnGetShot> onGetShot;
    RoutineHandle shootingCourtine;
    Ref<GameObject> bazookaTemp;  // the loaded rocket
    Ref<ParticleSystem> bazookaBackParticle;

    // --- Counting, magazine and level end
    int totalTargetsToShoot = 0;
    int manualTargetShoot = 0;
    int totalBulletToShoot = 10;
    int noOfbulletShot = 0;  // written through NoOfBulletShot(int)
    bool hasVehicalScript = false;
    bool showProgressBar = false;
    bool showTargetsLeft = false;
    bool countManualTargetOnFinishTag = false;
    Ref<StealthManager> stealthManager;
    EventList levelEndEvent;
    EventList successEvent;
    bool levelComplete = false;
    bool levelIsSuccess = false;
    float endPanelDelya = 2;
    bool playConfittyAtTheEnd = true;
    bool turnOffScript = true;  // LevelEnd disables the gun
    bool isTournamentLevel = false;
    bool stagesAfterShooting = false;
    bool isStageEvetCall = false;
    std::vector<DelayEvent> startEvents;
    std::vector<DelayEvent> startLevelShootingEvents;
    int callStartEventAfterBulletShootCount = 0;
    std::vector<DelayEvent> midLevelShootingEvents;
    int callMidEventAfterBulletShootCount = 0;
    bool callMidEventAfterBulletShot = false;  // the mid lists count shots, otherwise targets
    std::vector<MoreMidLevelEvents> moreMidLevelEvents;
    int currentMidLevelEvent = 0;
    bool canCalledMidevents = true;
    std::vector<DelayEvent> stagesAfterShootingEvents;
    bool itHasReload = false;
    int magazineSize = 0;  // 0 never reloads, -1 after every shot
    int bulletLeftInMagazine = 0;
    float gunReloadTime = 0;
    bool needToReload = false;
    const AudioClip* relodeClip = nullptr;
    Ref<Animator> gunAnimator;  // "Shoot", "Relode"
    Ref<Animation> gunRecoil;
    Ref<ParticleSystem> relodeShell;
    bool showRelodeTimerUI = false;
    bool reloadTimeText = false;
    bool overrideUIPanel = false;
    Ref<GameObject> reloadUI;
    Ref<Image> reloadFillImage;
    Ref<Text> reloadText;
    Tween timerUITween;
    bool haveEndSlowMotion = false;  // the bullet-camera finish
    int bulletCameraNumber = 0;
    int playerCamera = 0;
    int npcCamera = 0;
    float slowBulletTravelTime = 0;
    float cameraChangeTime = 0.8f;
    Ref<Transform> dollyTrack;
    Vector3 dollyTrackDistance;
    bool arrangeBulletCameraOnce = true;
    Ref<GameObject> globalVolume;

    // --- Weapon variants
    Ref<GameObject> cam1;  // the normal view
    Ref<GameObject> cam2;  // the scope view
    Ref<Image> zoomImage;
    std::string zoomIn;
    std::string zoomOut;
    bool youCanShoot = false;  // the sniper is scoped
    Ref<Animation> sniperWobble;
    Ref<Animator> sniperWobbleAnimator;
    Ref<GameObject> scopeFrontPart;
    float globalVolumeDelay = 0.2f;
    bool crossHairOnTarget = false;
    float timeToLockOn = 1;
    float missileSpeed = 0;
    Ref<Image> crossHairImage;
    Color crossHairColorWhileLocking;
    Ref<engine::AudioSource> lockingAudioSource;
    float lockOnTimerMissile = 0;
    Tween lockOnSequenceTween;
    Ref<IFlamable> iFlamable;
    float totalEmission = 0;
    float currentEmission = 0;
    bool callEndPanelOnce = true;
    std::vector<MoreMidLevelEvents> midLevelEventsForFlameThrower;
    int currentFlameThrowerEvent = 0;
    Ref<GameObject> reloadBazooka;
    std::string extraGunAnimatorName;  // the pistol skill's animation controller
    Template extraBulletTrail;         // the pistol skill's shot
    std::vector<Ref<GameObject>> extraObjectToEnable;

    void OnActivated() override;
    void OnDeactivated() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroyed() override;

    // --- Input, aim and shot
    void Trigger(Vector2 screenPosition);
    void ShootRay();
    void ShootEnemyTarget();
    void Shoot(const RayHit& shot, StageType stage);
    void CallInterface(const RayHit& shot);
    void HeadShotPopUp(const RayHit& shot, GameObject& trail);
    void ResetCanShoot();
    void EnableOrDelayShoot(bool shoot);
    void MouseUp(Vector2 screenPosition);
    void MouseReleaseForHold(Vector2 screenPosition);
    // Empties the shot pool; the pooled shots stay in the scene.
    void ResetInitializePool();
    // Appends `poolSize` hidden copies of `poolObject` at the muzzle.
    void InitializePool(const Template& poolObject, int poolSize, std::vector<Ref<GameObject>>& poolList);
    GameObject* GetPooledObject(const Template& poolObject, std::vector<Ref<GameObject>>& poolList);
    void ReturnPooledBullet(GameObject& object, std::vector<Ref<GameObject>>& poolList);
    void ResetCrossHair();
    Routine IntervaledVibration();

    // --- Counting, magazine and level end
    int NoOfBulletShot() const { return noOfbulletShot; }
    // The shot counter's steps: the out-of-shots end, the lists due at the count, the reload.
    void NoOfBulletShot(int value);
    // Ends the level as lost, or, when every target is down, with the success headline.
    void LevelEnd(bool everyTargetDown = false);
    void successLevelEnd();
    void TargetCount();
    void StartReloading();
    void PlayReloadAnimation();
    void ReloadingComplete();
    void PlayRelodeAnimation();
    void GunShellRemove();
    void StartTimerUI(float seconds);
    void StopTimerUI();
    void ToggleCrossHair(bool shown);
    Routine InvokeStartEvents();
    Routine InvokeDelayStartEvents();
    Routine InvokeDelayMidLevelEvents();
    Routine InvokeDelayMoreMidLevelEvents(int value);
    Routine InvokeDelayEndEvents();
    void StopCallingMidMoreEvent();
    void ResetManualTarget();
    void SetNoOfTarget(int value);
    void ShootInSlowMotion(Transform& enemy);
    void ShootInSlowMotionWithoutPlayerCamera(Transform& enemy);
    void ArrangeNpcCameraforSlowmotion(Transform& enemy);
    void StopCameraMovemnt();
    void AssignPlayerCameraDelay();
    void ActivateSlowMotion();
    void ResumeTime();

    // --- Weapon variants
    void Zoomcamera();
    void ZoomOutCamera();
    void ShootDelay();
    void LockTarget(const RayHit& shot);
    Routine ShootMissile(RayHit shot);
    void KillLockTweenOnRelease(Vector2 screenPosition);
    void ResizeCrossHair();
    void StopLockingAudio();
    void FlameThrower(const RayHit& shot);
    Routine InvokeDelayMidLevelEventsFlamethrower(int count);
    void ChnageBazookaParent();
    void AssignAmmoSkill();
    void AssignSniperWobbleSpeed();
    void AssignRifleReloadSpeed();
    void IncreaseAmmoCapacity(int more);
    void SetReloadTimeAndAnimationSpeed(float seconds);
    void SniperWobbleAnimationSpeed(float speed);
    void AssignPistolSkill(NpcEnemy* enemy);
    void AssignShotGunSkill(NpcEnemy* enemy);

    // --- What the game core reads and asks of the gun
    Guntype GunType() const override { return guntype; }
    int TotalScore() const override { return totalScore; }
    const std::string& PointsKey() const override { return savingString; }
    // The skill's animation controller ("Animator/" + extraGunAnimatorName), its shot in a fresh pool, and
    // the skill's objects shown.
    void PutOnSkillLook() override;

  private:
    // The shot's score pop-up and points (the first scoring of a hit).
    void ScoreHit(const RayHit& shot);
    // A trail's arrival, acting on its own shot's hit.
    void Arrive(const RayHit& shot, Ref<GameObject> trail);
    void BreakApart(const RayHit& shot);
    // `lastBullet`: the trail of the shot at the last target of a bullet-camera level, else nullptr.
    void StageStep(const RayHit& shot, StageType stage, GameObject* lastBullet);
    void ManualStage(const RayHit& shot, GameObject* lastBullet);
    void AutoStage(const RayHit& shot);
    // Whether this hit counts as one of the level's targets, by the two-shot and count-once rules.
    bool CountsAsTarget(const RayHit& shot) const;
    void CountTarget(const RayHit& shot);
    bool CountsAsVehicle(const RayHit& shot) const;
    void EndOfTargets(const RayHit& shot, GameObject* lastBullet);
    // The shot at the last target of a bullet-camera level.
    bool IsBulletCameraShot(const RayHit& shot) const;
    void RideLastBullet(GameObject& trail);
    void BulletCameraArrival();
    void ScriptedKill(Transform& enemy, bool withPlayerCamera);
    // The level's camera i (logged and nullptr outside the list).
    GameObject* LevelCamera(int i) const;
    void AssignLevelCamera(int i) const;
    void Follow(int camera, Transform* target) const;
    void TakeTimerWidgets(const Ref<GameObject>& widget, const Ref<Image>& fill, const Ref<Text>& text);
    void FillMagazine();
    void ShowMagazine() const;
    // Ends the level for a tournament board: the board, the stopped clock, a step of the bar.
    void EndTournamentRun() const;
    void StartMoreMidLevelEvents(int counter);
    void BindInput();
    void UnbindInput();

    // The input handlers bound at the last enabling.
    FireMode boundMode_ = FireMode::Tap;
    bool boundLockRelease_ = false;
    bool inputBound_ = false;
    // This gun slowed time and owes it back.
    bool owesTimeScale_ = false;
};

// A target's tag read as its score: a whole number, else 0.
int TagScore(const std::string& tag);
// The share of its speed a homing missile keeps at a distance from its target: a tenth there, all of it from
// 40 units out.
float MissileSpeedFactor(float distance);

}  // namespace drillmoor
