#include <string>

#include "core/scene_objects.h"
#include "scenes/range_kit.h"
#include "scenes/shooting_levels.h"
#include "scenes/ui_builder.h"
#include "scenes/world_builder.h"

namespace drillmoor {

using namespace engine;

namespace {

constexpr float kEyeHeight = 3;  // up in the nest
constexpr int kTargets = 2;
constexpr int kShots = 5;
constexpr float kScopeFieldOfView = 15;
constexpr float kDemoKill = 3;  // a scripted kill's flight

// The bullet and target cameras of the finish: virtual cameras the gun points at the trail and the target.
void FinishCameras(const LevelFrame& level, PlayerShooting& gun) {
    for (int i = 1; i <= 2; ++i) {
        GameObject& camera = *level.cameras.cameras[i];
        auto* view = camera.Add<VirtualCamera>();
        if (i == 1) view->followOffset = {0.3f, 0.2f, -1.2f};
        camera.Add<CameraBrain>();
    }
    gun.cameraRigControl = level.cameras.cameras[1]->Get<CameraBrain>();
    gun.haveEndSlowMotion = true;
    gun.playerCamera = 0;
    gun.bulletCameraNumber = 1;
    gun.npcCamera = 2;
    gun.slowBulletTravelTime = 1.5f;
    gun.cameraChangeTime = 0.6f;
    gun.dollyTrack = &Prop("dollyTrack", {}).GetTransform();
    gun.dollyTrackDistance = {0, 0.1f, -0.5f};
    gun.globalVolume = &Hidden(Prop("globalVolume", {}));
}

// The scope: a narrow camera beside the level's own on the aim rig, so that both turn with the aim.
void Scope(const LevelFrame& level, PlayerShooting& gun) {
    GameObject& eye = *level.cameras.cameras.front();
    const Vector3 at = eye.GetTransform().Position();
    GameObject& scope = Hidden(CameraAt("scopeCamera", at, at + eye.GetTransform().Forward(),
                                        &eye.GetTransform().Parent()->Owner()));
    scope.Get<Camera>()->fieldOfView = kScopeFieldOfView;
    gun.cam1 = &eye;
    gun.cam2 = &scope;
    gun.zoomImage = level.hud.zoomButton->Get<Image>();
    gun.zoomIn = "ZoomIn";
    gun.zoomOut = "ZoomOut";
    gun.scopeFrontPart = &Prop("scopeFrontPart", {}, &gun.Owner());
    gun.sniperWobble = scope.Add<Animation>();
    gun.sniperWobble->clips = {{"sniperSway", 2, true}, {"sniperIdle", 1, true}};
    gun.sniperWobbleAnimator = scope.Add<Animator>();
    gun.sniperWobbleAnimator->SetEnabled(false);
    // The rifle's model, hidden while scoped.
    gun.gunAnimator = Prop("sniperRifle", {}, &gun.Owner()).Add<Animator>();
}

// Two practice dummies off to the side fall to the instructor's demonstration shots, each ridden by the
// bullet camera: the first leaves the view on the dummy, the second brings the player's view back.
void Demonstration(const LevelFrame& level, PlayerShooting& gun) {
    Transform* dummies[2];
    for (int i = 0; i < 2; ++i) {
        GameObject& dummy = Character("practiceDummy" + std::to_string(i),
                                      {-8.f - 3.f * static_cast<float>(i), 0, 35}, resource::kRobotAnimator)
                                .Owner();
        dummies[i] = &dummy.GetTransform();
    }
    std::vector<DelayEvent> demo(3);
    demo[0].delayTime = 0.5f;
    demo[0].DelayEvents.Add(&gun,
                            [&gun, first = dummies[0]] { gun.ShootInSlowMotionWithoutPlayerCamera(*first); });
    demo[1].delayTime = kDemoKill + 0.5f;
    demo[1].DelayEvents.Add(&gun, [&gun, second = dummies[1]] { gun.ShootInSlowMotion(*second); });
    demo[2].delayTime = kDemoKill + 2;
    UIManager& hud = level.hud;
    demo[2].DelayEvents.Add(&hud, [&hud] {
        Show(hud.zoomButton, true);
        hud.ShowTutorial(true, "Scope in, then fire");
    });
    demo[2].DelayEvents.Add(&gun, [&gun] { gun.EnableOrDelayShoot(true); });
    // Played by the HUD: the gun rides the level's camera, which is off while the bullet camera flies.
    level.start.EndEvents.Add(&hud, [&gun, &hud, demo] {
        gun.EnableOrDelayShoot(false);
        hud.StartRoutine(PlayDelayEvents(demo));
    });
}

// After the first target the instructor aims the target camera at the second and time slows for the shot.
void LastTarget(PlayerShooting& gun, Transform& last) {
    gun.callMidEventAfterBulletShootCount = 1;
    gun.midLevelShootingEvents.resize(1);
    gun.midLevelShootingEvents[0].delayTime = 0.3f;
    gun.midLevelShootingEvents[0].DelayEvents.Add(&gun, [&gun, &last] {
        gun.ArrangeNpcCameraforSlowmotion(last);
        gun.ActivateSlowMotion();
    });
}

}  // namespace

void BuildSniperNest() {
    const LevelFrame level = BuildLevelFrame({.progressSteps = kTargets,
                                              .cameras = {{{0, kEyeHeight, 0}, {0, kEyeHeight, 40}},
                                                          {{0, kEyeHeight, 0}, {0, kEyeHeight, 40}},
                                                          {{3, kEyeHeight, 36}, {0, kEyeHeight, 46}}}});
    Prop("sniperNest", {0, 0, 0});
    PlayerShooting& gun = GunOnRig(level, {.guntype = Guntype::Sniper, .yawLimit = 10, .pitchLimit = 4});
    gun.totalTargetsToShoot = kTargets;
    gun.totalBulletToShoot = kShots;
    gun.gunDelay = 1;
    gun.endPanelDelya = 3;
    gun.showProgressBar = true;
    Scope(level, gun);
    FinishCameras(level, gun);
    OnClick(*level.hud.zoomButton, &gun, &PlayerShooting::Zoomcamera);
    // The last target down, the scope comes off while the bullet camera has the view.
    gun.successEvent.Add(&gun, &PlayerShooting::ZoomOutCamera);
    RangeTarget("enemyTarget0", {0, kEyeHeight, 40});
    WaterMalon& last = RangeTarget("enemyTarget1", {0, kEyeHeight, 46});
    Backstop({0, kEyeHeight, 60}, {60, 20, 1});
    Demonstration(level, gun);
    LastTarget(gun, last.GetTransform());
}

}  // namespace drillmoor
