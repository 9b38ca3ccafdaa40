#include <string>

#include "scenes/enemy_kit.h"
#include "scenes/enemy_levels.h"
#include "scenes/range_kit.h"
#include "scenes/ui_builder.h"
#include "scenes/world_builder.h"

namespace drillmoor {

using namespace engine;

namespace {

constexpr int kSoldiers = 5;
constexpr float kHeadShotPitch = 2;  // the aim's limit upwards: a head shot ten units out

void TwoShotSoldier(GameObject& squad) {
    NpcEnemy& soldier = EnemySoldier("twoShotSoldier", OnLine(0, 10), kLinesEye, &squad);
    // The scene asks for two shots on his first frame; a recruit with the pistol skill still needs one.
    soldier.OnStartEvents.Add(&soldier, [&soldier] { soldier.SetTake2Shot(); });
    soldier.hitAnimationName = "GetShot";
    soldier.aimAndShoot = true;
}

// To the left: the patrol walks up and down the line; behind him a soldier peeks over a low wall to fire.
void LeftLine(GameObject& squad) {
    NpcEnemy& patrol = EnemySoldier("patrolSoldier", OnLine(-kLineOfFireYaw, 8), kLinesEye, &squad);
    patrol.isPatrolling = true;
    patrol.shoot = true;
    patrol.patrollingSpeed = 3;
    patrol.firstRotation = -kLineOfFireYaw;
    patrol.seconRotation = 180 - kLineOfFireYaw;
    patrol.enemyTargetPoint = &Prop("patrolEnd", OnLine(-kLineOfFireYaw, 13), &squad).GetTransform();

    GameObject& wall = Shown("lowWall", OnLine(-kLineOfFireYaw, 18.5f), {"Sandbags"}, &squad).Owner();
    wall.GetTransform().SetLocalScale({3, 1.2f, 0.5f});
    NpcEnemy& peeker = EnemySoldier("coverSoldier", OnLine(-kLineOfFireYaw, 20), kLinesEye, &squad);
    peeker.peekingBehaviour = true;
    peeker.peekIn = {0, 180 - kLineOfFireYaw, 0};
    peeker.peekOut = {0, 90 - kLineOfFireYaw, 0};
    peeker.peekDelay = 0.8f;
    peeker.peekingSpeed = 0.3f;
    peeker.peekduration = 1.5f;
    peeker.useRagdoll = true;
    peeker.useForce = true;
    // The bones hang still inside him until the shot lets them fall.
    const struct {
        const char* name;
        float height;
    } bones[] = {{"coverSoldierSpine", 1}, {"coverSoldierHead", 1.7f}};
    for (const auto& bone : bones) {
        GameObject& part = Prop(bone.name, {}, &peeker.Owner());
        part.GetTransform().SetLocalPosition({0, bone.height, 0});
        auto* body = part.Add<Rigidbody>();
        body->useGravity = false;
        peeker.ragdollRigidBody.push_back(body);
    }
}

// To the right: a runner comes out from behind a truck to crouch and fire; behind him a soldier peeks from
// side to side and never fires.
void RightLine(GameObject& squad) {
    GameObject& truck = Shown("parkedTruck", OnLine(kLineOfFireYaw + 12, 11), {"TruckPaint"}, &squad).Owner();
    truck.GetTransform().SetLocalScale({2.5f, 2.5f, 5});
    NpcEnemy& runner = EnemySoldier("runnerSoldier", OnLine(kLineOfFireYaw + 12, 10), kLinesEye, &squad);
    runner.moveAndShoot = true;
    runner.patrollingSpeed = 2;
    runner.targetPos = &Prop("runnerSpot", OnLine(kLineOfFireYaw, 10), &squad).GetTransform();
    NpcEnemy& sidePeeker = EnemySoldier("sidePeekSoldier", OnLine(kLineOfFireYaw, 16), kLinesEye, &squad);
    sidePeeker.isTournamentPeek = true;
    sidePeeker.leftSide = true;
    sidePeeker.peekDelay = 0.7f;
}

}  // namespace

void BuildAmbush() {
    const LevelFrame level =
        BuildLevelFrame({.progressSteps = kSoldiers, .cameras = {{kLinesEye, {0, kLinesEyeHeight, 20}}}});
    Prop("ambushRange", {0, 0, 12});
    PlayerShooting& gun = LinesOfFireGun(level, kSoldiers, kHeadShotPitch);
    gun.showProgressBar = true;

    // The squad waits out of sight until the level starts.
    GameObject& squad = Prop("ambushSquad", {});
    TwoShotSoldier(squad);
    LeftLine(squad);
    RightLine(squad);
    squad.SetActive(false);
    UIManager& hud = level.hud;
    level.start.EndEvents.Add(&hud, [&hud, &squad] {
        squad.SetActive(true);
        hud.ShowTutorial(true, "Ambush! Drag to aim, tap to fire");
    });
}

}  // namespace drillmoor
