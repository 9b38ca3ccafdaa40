#include <string>

#include "core/training_time.h"
#include "scenes/range_kit.h"
#include "scenes/strike_kit.h"
#include "scenes/strike_levels.h"
#include "scenes/ui_builder.h"
#include "scenes/world_builder.h"
#include "shooting/bouy_target.h"
#include "shooting/flamable.h"
#include "shooting/flipedtarget.h"
#include "shooting/spawn_and_move_objects.h"
#include "shooting/white_house_objects.h"

namespace drillmoor {

using namespace engine;

namespace {

constexpr float kEyeHeight = 1.6f;
constexpr float kStandHeight = 0.6f;  // a board hinges here and lies below the line of fire once flipped
constexpr int kCountedTargets = 3;
constexpr int kBuoys = 3;
constexpr float kFireToKill = 10;

// A board on a hinge at the stand's foot, its face on the line of fire.
Flipedtarget& Board(const std::string& name, Vector3 at, const std::string& tag = "ManualTarget") {
    GameObject& hinge = Shown(name, {at.x, kStandHeight, at.z}, {"TargetBoard"}).Owner();
    hinge.tag = tag;
    hinge.layer = kTargetLayer;
    auto* face = hinge.Add<BoxCollider>();
    face->center = {0, kEyeHeight - kStandHeight, 0};
    face->size = {1, 1.6f, 0.2f};
    return *hinge.Add<Flipedtarget>();
}

// Three buoys on the water, one of them on the line; each one still up when the lane is done costs 2 s.
BouyTarget& Buoys() {
    auto* buoys = Prop("buoys", {4, 0, 8}).Add<BouyTarget>();
    buoys->targetToDestroy = kBuoys;
    buoys->aniimationSpeedForText = 0.6f;
    const float xs[kBuoys] = {0, 4, 6};
    for (int i = 0; i < kBuoys; ++i) {
        Flipedtarget& buoy = Board("buoy" + std::to_string(i), {xs[i], 0, 8}, "Untagged");
        buoy.OverrriadeUIManagerFlipTargetBool = true;
        buoy.OnGetShotEvent.Add(buoys, &BouyTarget::TargetDestroy);
    }
    return *buoys;
}

// The lane: a board sliding to and fro, a dummy on patrol, a vase on a stand and a robot at the end, in a
// line.
void Lane() {
    Flipedtarget& slider = Board("slidingBoard", {0, 0, 12});
    slider.isMovingTarget = true;
    slider.speed = 2;
    slider.targetPos = &Prop("slideEnd", {0, kStandHeight, 14});
    Flipedtarget& dummy = Board("patrolDummy", {0, 0, 18});
    dummy.patrolling = true;
    dummy.speed = 2;
    dummy.rotationSpeed = 0.3f;
    dummy.YRotation = 180;
    dummy.inspectionDelay = 1;
    dummy.targetPos = &Prop("patrolEnd", {0, kStandHeight, 20});
    dummy.animator = dummy.Owner().Add<Animator>();
    // Shot, it stops where it is, so that it lies down for good.
    dummy.OnGetShotEvent.Add(&dummy, &Flipedtarget::StopPatrolling);
    GameObject& vase = Shown("vase", {0, kEyeHeight, 24}, {"Porcelain"}).Owner();
    vase.layer = kTargetLayer;
    vase.Add<BoxCollider>()->size = {0.6f, 0.8f, 0.6f};
    vase.Get<MeshRenderer>()->mesh = std::make_shared<Mesh>();
    auto* prop = vase.Add<WhiteHouseObjects>();
    prop->particle = Templates::Find(resource::kPropBurst);
    prop->getObjectMesh = true;
    prop->hasAudioSource = true;
    prop->audioSource = &Sound("vaseBreak", resource::kGlassClip, &vase);
    Flipedtarget& robot = Board("robot", {0, 0, 28});
    robot.isRobot = true;
    robot.playShootAnimation = true;
    robot.shootingDelay = 1.5f;
    robot.animator = robot.Owner().Add<Animator>();
    robot.animator->SetController(std::string_view(resource::kRobotAnimator));
}

// A truck passing behind the range now and then, its engine swelling and fading.
void DriveBy() {
    auto* driveBy = Prop("driveByStart", {-30, 0, 45}).Add<SpawnAndMoveObjects>();
    driveBy->objectHaveToMove = &Shown("driveByTruck", {-30, 0, 45}, {"TruckPaint"}).Owner();
    driveBy->endPoint = &Prop("driveByEnd", {30, 0, 45});
    driveBy->movementSpeed = 4;
    driveBy->delayInRestingObject = 3;
    driveBy->startDelay = 1;
    driveBy->vehicalAudio = &Sound("driveByEngine", resource::kEngineClip, driveBy->objectHaveToMove.Get());
    driveBy->startEvent.Add(driveBy, &SpawnAndMoveObjects::MoveObject);
}

// Two straw dummies for the flamethrower, one behind the other.
void StrawDummies(GameObject& parent) {
    for (int i = 0; i < 2; ++i) {
        GameObject& dummy = Shown("strawDummy" + std::to_string(i),
                                  {0, kEyeHeight, 10 + 3 * static_cast<float>(i)}, {"Straw"}, &parent)
                                .Owner();
        dummy.tag = "Flamable";
        dummy.layer = kTargetLayer;
        dummy.Add<BoxCollider>();
        auto* straw = dummy.Add<Flamable>();
        straw->maxEmission = kFireToKill;
        straw->fireParticle = &Effect("strawFire" + std::to_string(i), {0, kEyeHeight, 10}, 1, &dummy);
        straw->rendererMesh.push_back(dummy.Get<MeshRenderer>());
        straw->npcAnimator = dummy.Add<Animator>();
        straw->rotationTransform = &Prop("strawPanicPose" + std::to_string(i), {});
        straw->rotationTransform->GetTransform().SetEulerAngles({0, 30, 0});
    }
}

PlayerShooting& FlameThrower(const LevelFrame& level) {
    PlayerShooting& flame = GunOnRig(
        level, {.name = "flameThrower", .guntype = Guntype::FlameThrower, .aimType = FireMode::Hold});
    flame.showProgressBar = true;
    flame.gunDelay = 0.1f;  // a flame step a tenth of a second
    // The gun counts a flame step while the dummy's fire is still below its height after the contact: each
    // dummy gives one step fewer than the contacts that burn it.
    flame.totalEmission = 2 * (kFireToKill - 1);
    flame.Owner().SetActive(false);
    flame.SetEnabled(false);
    return flame;
}

}  // namespace

void BuildTargetRange() {
    const LevelFrame level = BuildLevelFrame(
        {.progressSteps = kCountedTargets, .cameras = {{{0, kEyeHeight, 0}, {0, kEyeHeight, 20}}}});
    Prop("targetRange", {0, 0, 15});
    UIManager& hud = level.hud;
    auto* clock = Prop("levelClock", {}).Add<TrainingTime>();
    clock->timeRef = 60;
    clock->SetEnabled(false);
    PlayerShooting& pistol = GunOnRig(level, {.guntype = Guntype::Pistol});
    pistol.totalTargetsToShoot = kCountedTargets;
    pistol.totalBulletToShoot = 20;
    pistol.gunDelay = 0.3f;
    pistol.showProgressBar = true;
    BouyTarget& buoys = Buoys();
    Lane();
    DriveBy();
    GameObject& strawYard = Hidden(Prop("strawYard", {0, 0, 10}));
    StrawDummies(strawYard);
    Backstop({0, kEyeHeight, 40}, {40, 12, 1});
    PlayerShooting& flame = FlameThrower(level);
    GameManager& game = level.game;
    level.start.EndEvents.Add(clock, [clock, &hud] {
        clock->SetEnabled(true);
        hud.ShowTutorial(true, "Clear the lane before the clock runs out");
    });
    // The lane clear: a penalty for every buoy left up, then the clock stops and the flamethrower comes up.
    pistol.stagesAfterShooting = true;
    pistol.stagesAfterShootingEvents = After(0.5f, &buoys, [&buoys] { buoys.AddTimePenalty(); });
    pistol.stagesAfterShootingEvents.push_back(
        After(2, &flame, [clock, &pistol, &flame, &strawYard, &game, &hud] {
            clock->SetEnabled(false);
            pistol.Owner().Get<MeshRenderer>()->SetEnabled(false);
            pistol.SetEnabled(false);
            strawYard.SetActive(true);
            flame.Owner().SetActive(true);
            flame.SetEnabled(true);
            game.activeShootingScript = &flame;
            hud.SetProgressBarValue(0);
            hud.ShowTutorial(true, "Flamethrower: burn the straw dummies");
        })[0]);
}

}  // namespace drillmoor
