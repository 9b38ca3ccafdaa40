/*
 * Builds a bombing level from a target area and two helicopters, each paired with a MapDrawing
 * that drops its bombs. The player's drop reacts to taps and holds the briefing, the cameras and
 * the enemies; the escort's drops a single bomb on a timer. The tank's component, both path
 * followers and both drops are created disabled. The level's start event enables the two drops,
 * and each drop holds the follower of its own helicopter.
 */
#include <string>

#include "scenes/range_kit.h"
#include "scenes/strike_kit.h"
#include "scenes/strike_levels.h"
#include "scenes/ui_builder.h"
#include "scenes/world_builder.h"
#include "shooting/map_drawing.h"

namespace drillmoor {

using namespace engine;

namespace {

constexpr float kFlightHeight = 25;
// Together with the start positions this sets when a helicopter is over the middle: taken per
// second, 150 brings the player's from x -150 to x 0 in one second.
constexpr float kFlightSpeed = 150;

// The target area on the map layer: a tank and soldiers that come alive while bombs may drop, a bunker that
// falls apart, a sign that a blast knocks away.
std::vector<Ref<GameObject>> TargetArea() {
    GameObject& ground = Prop("targetArea", {0, -0.5f, 0});
    ground.layer = kMapLayer;
    ground.Add<BoxCollider>()->size = {400, 1, 400};
    std::vector<Ref<GameObject>> enemies;
    Vehicle& tank = EnemyVehicle(
        {.name = "strikeTank", .at = {8, 0.75f, 6}, .type = VehicleType::Tank, .hits = 5, .pieces = 2});
    tank.AddProgressBar = false;
    // Only the component is disabled. Its object still goes into the returned list, which becomes
    // npcShooting, the player's drop's handle on the enemies.
    tank.SetEnabled(false);
    enemies.push_back(&tank.Owner());
    for (int i = 0; i < 2; ++i) {
        GameObject& soldier =
            Soldier("strikeSoldier" + std::to_string(i), {-1 + 2 * static_cast<float>(i), 1, 0});
        enemies.push_back(&soldier);
    }
    GameObject& bunker = Shown("bunker", {2.5f, 1, 2}, {"Concrete"}).Owner();
    bunker.tag = "Finish";
    // This must be the layer whose bit SetUpDrop puts in the mask; on another layer the bunker
    // would fall outside that mask. The sign below follows the same rule.
    bunker.layer = kStrikeTargetLayer;
    bunker.Add<BoxCollider>()->size = {3, 2, 3};
    for (int i = 0; i < 3; ++i) {
        GameObject& block = Shown("bunkerBlock" + std::to_string(i), {1.5f + static_cast<float>(i), 1, 2},
                                  {"Concrete"}, &bunker)
                                .Owner();
        // Kinematic bodies ignore gravity and forces, so the blocks stay stacked until something
        // releases them.
        block.Add<Rigidbody>()->isKinematic = true;
    }
    GameObject::Create("bunkerFlag", &bunker)->tag = "EditorOnly";
    Effect("bunkerDust", {2.5f, 1, 2}, 2, &bunker);
    GameObject& sign = Shown("warningSign", {0, 1, -2.5f}, {"Sign"}).Owner();
    sign.tag = "10";
    sign.layer = kStrikeTargetLayer;
    sign.Add<BoxCollider>();
    return enemies;
}

// A helicopter on a straight route over the map, switched off until its drop says go.
PathFollower& Helicopter(const std::string& name, float startX, float z) {
    GameObject& route = Prop(name + "Route", {startX, kFlightHeight, z});
    // The four points differ only in x, so the flight is straight and level, and the route object
    // stands where the body starts.
    route.Add<BezierPath>()->SetPoints({{0, 0, 0}, {500, 0, 0}, {1500, 0, 0}, {3000, 0, 0}});
    GameObject& body = Shown(name, {startX, kFlightHeight, z}, {"HelicopterPaint"}).Owner();
    auto* engine = body.Add<AudioSource>();
    engine->clip = Resources::Find<AudioClip>(resource::kRotorClip);
    engine->loop = true;
    auto* follower = body.Add<PathFollower>();
    follower->path = route.Get<BezierPath>();
    follower->speed = kFlightSpeed;
    follower->endOfPath = PathEnd::Stop;
    follower->rotateAlongPath = false;
    follower->SetEnabled(false);
    return *follower;
}

void SetUpDrop(MapDrawing& drop, PathFollower& helicopter) {
    drop.helicopter = &helicopter.Owner();
    // These are two separate fields with nearly the same name; both get the same follower, so keep
    // them equal when changing either.
    drop.pathFollower = drop.pathFollwer = &helicopter;
    drop.bombObject = Templates::Find(resource::kBomb);
    // The hatch is a child of the helicopter, one unit below it, so the spawn point travels along
    // with the flight.
    drop.bombSpawnPoint = &Prop(helicopter.Owner().name + "Hatch",
                                helicopter.GetTransform().Position() - Vector3{0, 1, 0}, &helicopter.Owner());
    drop.bombDropSpeed = 1;
    drop.bombRotation = true;
    drop.bombRotationAfterSpawn = Quaternion::Euler(90, 0, 0);
    drop.bombHitParticle = Templates::Find(resource::kBlast);
    drop.explosionRange = 4;
    drop.mask = Layers::Bit(kStrikeTargetLayer);
    drop.explosionForce = 300;
}

}  // namespace

void BuildAirStrike() {
    const LevelFrame level =
        BuildLevelFrame({.cameras = {{{0, 2, -30}, {0, kFlightHeight, 0}}, {{0, 60, -12}, {0, 0, 0}}}});
    std::vector<Ref<GameObject>> enemies = TargetArea();

    auto* strike = Prop("airStrike", {}).Add<MapDrawing>();
    SetUpDrop(*strike, Helicopter("strikeHelicopter", -150, 0));
    strike->clickToDrop = true;
    strike->planeStopdelay = 3.5f;
    strike->transcationPanel =
        &Hidden(UiBuilder().Label("strikeBriefing", {540, 1200, 900, 120}, "Target area ahead"));
    strike->oldCamera = level.cameras.cameras[0];
    strike->newCamera = level.cameras.cameras[1];
    strike->tutorialHandRef = &Prop("dropHint", {0, 0, 0});
    // The same overhead camera as newCamera: it stands 60 units up and looks down at the middle of
    // the target area.
    strike->ActiveCam = level.cameras.cameras[1];
    strike->bombExplosionAudioSource = &Sound("strikeBlast", resource::kExplosionClip);
    strike->explosionClip = Resources::Find<AudioClip>(resource::kExplosionClip);
    strike->npcShooting = enemies;
    strike->SetEnabled(false);  // the briefing opens with the level

    // The escort flies the same way behind the area and drops one bomb of its own on the scene's word, over
    // the far end of the map as it passes.
    auto* escort = Prop("escortDrop", {}).Add<MapDrawing>();
    SetUpDrop(*escort, Helicopter("escortHelicopter", -375, 30));
    escort->numberOfBombToDrop = 1;
    escort->SetEnabled(false);

    // The pointers are captured by copy because the locals are gone by the time the event fires.
    level.start.EndEvents.Add(strike, [strike, escort] {
        strike->SetEnabled(true);
        escort->SetEnabled(true);
        // At speed 150, 2.5 seconds cover 375 units, just the way from the escort's start at x
        // -375 to x 0. Change the speed, the start or the delay and the other two must follow.
        escort->DelaySpawnBomb(2.5f);
    });
}

}  // namespace drillmoor
