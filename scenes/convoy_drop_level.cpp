#include <string>
#include <vector>

#include "core/delay_event.h"
#include "platform/nav_agent.h"
#include "platform/nav_obstacle.h"
#include "platform/off_screen_marker.h"
#include "scenes/enemy_kit.h"
#include "scenes/enemy_levels.h"
#include "scenes/range_kit.h"
#include "scenes/ui_builder.h"
#include "scenes/world_builder.h"
#include "shooting/enemy_spawn_script.h"
#include "shooting/parachute_enemy.h"
#include "shooting/parachute_moving.h"

namespace drillmoor {

using namespace engine;

namespace {

constexpr int kRiders = 2;
constexpr int kParatroopers = 1;
constexpr float kHelicopterFlight = 3;

// The ground the spawned soldiers run on.
void Ground() {
    GameObject& ground = Prop("convoyGround", {0, -0.5f, 20});
    auto* surface = ground.Add<BoxCollider>();
    surface->size = {80, 1, 80};
    surface->walkable = true;
}

// Straight ahead a truck; a helicopter flies in over it and sets its two riders on its seats, where they
// fire.
NpcEnemy& HelicopterAndTruck(GameObject& convoy) {
    GameObject& truck = Prop("convoyTruck", OnLine(0, 14), &convoy);
    Shown("convoyTruckBody", OnLine(0, 14), {"TruckPaint"}, &truck)
        .Owner()
        .GetTransform()
        .SetLocalScale({2.5f, 1, 6});
    GameObject& helicopter = Prop("helicopter", {8, 9, 30}, &convoy);
    Shown("helicopterBody", {8, 9, 30}, {"HelicopterPaint"}, &helicopter);
    NpcEnemy& pilot = EnemySoldier("helicopterPilot", {8, 8.5f, 30}, kLinesEye, &helicopter);
    pilot.npcCollider->SetEnabled(false);  // out of reach in the cockpit
    pilot.helicopter = &helicopter;
    pilot.helicopterDuration = kHelicopterFlight;
    pilot.helicopterStartPos = &Prop("helicopterStart", {8, 9, 30}, &convoy).GetTransform();
    pilot.truckAnimator = truck.Add<Animator>();
    for (int i = 0; i < kRiders; ++i) {
        const std::string name = "truckRider" + std::to_string(i);
        const float depth = 13 + 2 * static_cast<float>(i);
        // Facing down the range from the start, so that his first shot from the seat reaches the sandbags.
        const Vector3 aboard{8 + static_cast<float>(i), 7.5f, 30};
        NpcEnemy& rider = EnemySoldier(name, aboard, aboard + Vector3{0, 0, -1}, &helicopter);
        rider.npcEndPositionOnTheTruck =
            &Prop(name + "Drop", OnLine(0, depth) + Vector3{1.5f, 1, 0}, &truck).GetTransform();
        GameObject& seat = Prop(name + "Seat", OnLine(0, depth) + Vector3{0, 1, 0}, &truck);
        seat.GetTransform().LookAt(kLinesEye + Vector3{0, 1 - kLinesEyeHeight, 0});
        rider.npcPositionOnTheTruck = &seat.GetTransform();
        rider.npcDuration = 1;
        rider.sitNpc = i == 0;
        rider.animationToPlayForNpcOnTheTruck = "shooting side";
        rider.EnableShootOnTheTruck = true;
        pilot.npcEnemyRefList.push_back(&rider);
    }
    helicopter.SetActive(false);
    return pilot;
}

// Two spawn points on the left and right lines of fire, 30 units out, each sending one soldier at a time (two
// in all) down its line to stop short of an end point 12 out; each copy raises the gun's target total.
void Spawner(GameObject& convoy, PlayerShooting& gun) {
    auto* spawner = Prop("convoySpawner", {}, &convoy).Add<EnemySpawnScript>();
    spawner->addSpawnEnemyIntoTargetToShootInPlayerShooting = true;
    spawner->shootingScript = &gun;
    spawner->playerPos = &Prop("convoyPlayerPos", kLinesEye, &convoy).GetTransform();
    spawner->endPosMinX = 0;  // straight down the line
    for (const float yaw : {-kLineOfFireYaw, kLineOfFireYaw}) {
        EnemySpawnInformation point;
        const std::string side = yaw < 0 ? "Left" : "Right";
        point.enemySpawnPos = &Prop("spawnPoint" + side, OnLine(yaw, 30), &convoy).GetTransform();
        point.enemyEndPos = &Prop("spawnEnd" + side, OnLine(yaw, 12), &convoy).GetTransform();
        point.numberOfEnemyToSpawn = 1;
        point.totalEnemyitCanSpawn = 2;
        point.respawnAfter = 0;
        point.enemySpawnNumber = static_cast<int>(spawner->enemySpawnInformation.size());
        spawner->enemySpawnInformation.push_back(point);
    }
    Ref<EnemySpawnScript> owner = spawner;
    spawner->spawnEnemy.push_back(Template{"Enemies/ConvoySoldier", [owner] {
                                               NpcEnemy& copy = EnemySoldier("convoySoldier", {}, {0, 0, -1});
                                               copy.enemySpawnScript = owner;
                                               copy.Owner().Add<NavAgent>();
                                               copy.Owner().Add<NavObstacle>()->SetEnabled(false);
                                               // Gone soon, so that the next one's path runs clear.
                                               copy.isObjectHaveToTurnOff = true;
                                               return &copy.Owner();
                                           }});
}

// A paratrooper glides in down the middle, low enough to be shot before he lands; the transition's word
// comes either way.
void Paratrooper(GameObject& convoy, UIManager& hud) {
    GameObject& body = Prop("paratrooper", {0, 6, 30}, &convoy);
    body.tag = "ManualTarget";
    body.layer = kTargetLayer;
    auto* trooper = body.Add<ParachuteEnemy>();
    trooper->speed = 8;
    trooper->targetPos = &Prop("paratrooperLanding", {0, 0, 20}, &convoy).GetTransform();
    trooper->rb = body.Add<Rigidbody>();
    trooper->rb->useGravity = false;
    auto* box = body.Add<BoxCollider>();
    box->center = {0, 1, 0};
    box->size = {0.8f, 2, 0.8f};
    trooper->myCollider = box;
    trooper->parachute = &Shown("paratrooperCanopy", {0, 9, 30}, {"Canopy"}, &body).Owner();
    trooper->animator = body.Add<Animator>();
    trooper->animator->SetController(resource::kEnemySoldierAnimator);
    trooper->endEvent = After(0, &hud, [&hud] { hud.ShowTutorial(true, "A paratrooper landed"); });
    trooper->autoTransition = true;
    trooper->transitionEvents = After(0.5f, &hud, [&hud] { hud.ShowTutorial(true, "Hold the line!"); });
}

// A supply crate drifts down behind him and bursts when shot.
void SupplyCrate(GameObject& convoy) {
    GameObject& box = Prop("supplyCrate", {0, 4, 40}, &convoy);
    box.tag = "HitEffect";
    box.layer = kTargetLayer;
    box.Add<BoxCollider>()->size = {1.5f, 1.5f, 1.5f};
    auto* crate = box.Add<ParachuteMoving>();
    crate->timeToReachEnd = 10;
    crate->endTransform = &Prop("supplyCrateLanding", {0, 0.8f, 34}, &convoy).GetTransform();
    crate->boxParent = &box.GetTransform();
    crate->objectToTurnOff.push_back(&Shown("supplyCrateModel", {0, 4, 40}, {"CrateWood"}, &box).Owner());
    crate->parachuteObject = &Shown("supplyCrateCanopy", {0, 6, 40}, {"Canopy"}, &box).Owner();
    crate->bazookaExplosion = &Sound("supplyCrateBurst", resource::kShotClip, &box);
    for (int i = 0; i < 4; ++i) {
        GameObject& piece = Prop("supplyCratePiece" + std::to_string(i), {}, &box);
        piece.GetTransform().SetLocalPosition({i % 2 ? 0.4f : -0.4f, i / 2 ? 0.4f : -0.4f, 0});
        piece.Add<BoxCollider>()->size = {0.7f, 0.7f, 0.7f};
        piece.Get<BoxCollider>()->SetEnabled(false);
        auto* body = piece.Add<Rigidbody>();
        body->useGravity = false;
        crate->listObChildren.push_back(body);
    }
}

// On a roof far to the right, out of view, two flankers wait; when the second rider falls they come on and
// fire, the first one's marker showing at the screen's right edge.
void Flankers(GameObject& convoy, NpcEnemy& lastRider) {
    UiBuilder ui;
    GameObject& arrow = Hidden(ui.Picture("flankMarker", {1030, 960, 80, 80}));
    std::vector<NpcEnemy*> flank;
    for (int i = 0; i < 2; ++i) {
        const Vector3 at{30, kLinesEyeHeight, 5 + 4 * static_cast<float>(i)};
        NpcEnemy& flanker = EnemySoldier("flankSoldier" + std::to_string(i), at, {0, 0, 1.5f}, &convoy);
        flanker.SetEnabled(false);
        flank.push_back(&flanker);
    }
    auto* marker = flank[1]->Owner().Add<OffScreenMarker>();
    marker->indicator = arrow.Get<UiRect>();
    marker->SetEnabled(false);
    NpcEnemy& leader = *flank[0];
    for (NpcEnemy* flanker : flank) leader.npcEnemyRefList.push_back(flanker);
    lastRider.OnGetShotEvent.Add(&leader, [&leader] { leader.EnableNpcInfoList(); });
}

}  // namespace

void BuildConvoyDrop() {
    const LevelFrame level = BuildLevelFrame(
        {.progressSteps = kRiders + kParatroopers, .cameras = {{kLinesEye, {0, kLinesEyeHeight, 20}}}});
    Prop("convoyRange", {0, 0, 12});
    // The riders and the paratrooper; the spawner adds its soldiers as they come.
    PlayerShooting& gun = LinesOfFireGun(level, kRiders + kParatroopers);
    Ground();

    GameObject& convoy = Prop("convoy", {});
    NpcEnemy& pilot = HelicopterAndTruck(convoy);
    Spawner(convoy, gun);
    Paratrooper(convoy, level.hud);
    SupplyCrate(convoy);
    Flankers(convoy, *pilot.npcEnemyRefList.back());
    convoy.SetActive(false);

    // From the start: the truck's engine, the helicopter in; away again once its riders are down, and out of
    // sight.
    GameObject* overTheTruck = &Prop("helicopterOverTruck", OnLine(0, 14) + Vector3{0, 7, 0}, &convoy);
    GameObject* away = &Prop("helicopterAway", {-30, 12, 40}, &convoy);
    std::vector<DelayEvent> moves = After(0, &pilot, [&pilot, overTheTruck] {
        pilot.SetTurckAnimationValue(1);
        pilot.MoveHelicopter(overTheTruck->GetTransform());
    });
    moves.push_back(After(kHelicopterFlight + 2, &pilot, [&pilot, away] {
        pilot.MoveHelicopterToEndPositionDiractly(away->GetTransform());
    })[0]);
    moves.push_back(After(kHelicopterFlight, &pilot, [&pilot] { pilot.DisableHelicopter(); })[0]);
    UIManager& hud = level.hud;
    level.start.EndEvents.Add(&hud, [&hud, &convoy, moves] {
        convoy.SetActive(true);
        hud.StartRoutine(PlayDelayEvents(moves));
        hud.ShowTutorial(true, "Convoy! Riders, runners and a drop");
    });
}

}  // namespace drillmoor
