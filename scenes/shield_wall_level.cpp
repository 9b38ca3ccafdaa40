#include <string>
#include <vector>

#include "core/delay_event.h"
#include "scenes/enemy_kit.h"
#include "scenes/enemy_levels.h"
#include "scenes/range_kit.h"
#include "scenes/world_builder.h"

namespace drillmoor {

using namespace engine;

namespace {

constexpr int kSoldiers = 5;
constexpr float kShieldWalk = 9;  // seconds from his start to the sandbags

// Straight ahead, the shield soldier walks up to the sandbags; arriving, he ends the level as lost.
void ShieldSoldier(GameObject& squad, UIManager& hud, PlayerShooting& gun, StartingSequeance& start) {
    NpcEnemy& shield = EnemySoldier("shieldSoldier", OnLine(0, 24), kLinesEye, &squad);
    Shown("riotShield", OnLine(0, 23.4f), {"RiotShield"}, &shield.Owner());
    shield.targetPos = &Prop("shieldAttackPoint", OnLine(0, 4), &squad).GetTransform();
    shield.timeTakenToReach = kShieldWalk;
    // The list also fires at his death: only the attack's arrival loses the level.
    shield.OnGetShotEvent.Add(&hud, [&shield, &hud, &gun] {
        if (shield.anim->StateName() != "ShieldAttack") return;
        hud.EnableFailEndText();
        gun.SetEnabled(false);
    });
    start.EndEvents.Add(&shield, [&shield] {
        shield.anim->Play("Walk");
        shield.MoveToTarget();
    });
}

// To the left, two soldiers stand watch sideways until the alert turns them to fire.
std::vector<NpcEnemy*> AlertSquad(GameObject& squad) {
    std::vector<NpcEnemy*> watch;
    for (int i = 0; i < 2; ++i) {
        const std::string name = "squadSoldier" + std::to_string(i);
        const Vector3 at = OnLine(-kLineOfFireYaw, 10 + 6 * static_cast<float>(i));
        NpcEnemy& soldier = EnemySoldier(name, at, at + Vector3{-1, 0, 0}, &squad);
        soldier.peekVectorPos = {0, 180 - kLineOfFireYaw, 0};
        soldier.alertMark =
            &Shown(name + "Alert", at + Vector3{0, 2.4f, 0}, {"AlertSign"}, &soldier.Owner()).Owner();
        soldier.alertMark->SetActive(false);
        watch.push_back(&soldier);
    }
    return watch;
}

// To the right, a grenadier who lobs a grenade in slow motion.
NpcEnemy& Grenadier(GameObject& squad) {
    NpcEnemy& grenadier = EnemySoldier("grenadierSoldier", OnLine(kLineOfFireYaw, 10), kLinesEye, &squad);
    GameObject& grenade = Prop("enemyGrenade", OnLine(kLineOfFireYaw, 10) + Vector3{-0.3f, 1.6f, -0.3f});
    grenade.Add<AudioSource>()->clip = Resources::Find<AudioClip>(resource::kShotClip);
    Shown("enemyGrenadeShell", grenade.GetTransform().Position(), {"Grenade"}, &grenade);
    Effect("enemyGrenadeBlast", grenade.GetTransform().Position(), 0.8f, &grenade);
    grenade.SetActive(false);
    grenadier.grenadeProp = &grenade;
    grenadier.grenadeEndPos = &Prop("enemyGrenadeLanding", {0.5f, 0, 3}, &squad).GetTransform();
    grenadier.grenadeJumpDuration = 1.5f;
    grenadier.grenadeJumpPower = 3;
    return grenadier;
}

// Behind him, a rocket soldier fires his routine's rockets at the sandbags until he falls.
NpcEnemy& Rocketeer(GameObject& squad, UIManager& hud) {
    NpcEnemy& rocketeer = EnemySoldier("rocketSoldier", OnLine(kLineOfFireYaw, 16), kLinesEye, &squad);
    rocketeer.bullet = Templates::Find(resource::kEnemyRocket);
    rocketeer.targetPosForBullet = &Prop("rocketImpact", {0, 1.2f, 1.8f}, &squad).GetTransform();
    rocketeer.bulletSpeed = 1;
    rocketeer.shootAfterSec = 2.5f;
    rocketeer.OnHitEvents.Add(&hud, [&hud] { hud.EnableBloodSplash(); });
    rocketeer.OnGetShotEvent.Add(&rocketeer, [&rocketeer] { rocketeer.StopFire(); });
    return rocketeer;
}

}  // namespace

void BuildShieldWall() {
    const LevelFrame level =
        BuildLevelFrame({.progressSteps = kSoldiers, .cameras = {{kLinesEye, {0, kLinesEyeHeight, 20}}}});
    Prop("shieldWallRange", {0, 0, 12});
    PlayerShooting& gun = LinesOfFireGun(level, kSoldiers);
    gun.showProgressBar = true;

    GameObject& squad = Prop("shieldWallSquad", {});
    ShieldSoldier(squad, level.hud, gun, level.start);
    const std::vector<NpcEnemy*> watch = AlertSquad(squad);
    NpcEnemy& grenadier = Grenadier(squad);
    NpcEnemy& rocketeer = Rocketeer(squad, level.hud);
    // The squad's moves from the start: the rockets at once, the alert after a second, the grenade a second
    // later.
    std::vector<DelayEvent> moves = After(0, &rocketeer, [&rocketeer] { rocketeer.StartFire(); });
    moves.push_back(After(1, watch[0], [watch] {
        for (NpcEnemy* soldier : watch) soldier->AlertNpc();
    })[0]);
    moves.push_back(After(1, &grenadier, [&grenadier] { grenadier.ThrowGrande(); })[0]);
    UIManager& hud = level.hud;
    level.start.EndEvents.Add(&hud, [&hud, moves] { hud.StartRoutine(PlayDelayEvents(moves)); });
}

}  // namespace drillmoor
