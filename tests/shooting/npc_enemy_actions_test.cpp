// The enemy soldier's scripted actions, as the scene's event lists call them.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/nav_agent.h"
#include "platform/off_screen_marker.h"
#include "shooting/npc_enemy.h"
#include "tests/shooting/enemy_range.h"

namespace drillmoor {
namespace {

using testing::EnemyRange;
using testing::ExpectTimes;
using testing::Soldier;

// Yaw in degrees, 0 to 360.
float Yaw(const Transform& transform) {
    // std::fmod keeps the sign of its first argument, so -90 stays -90 here and the next line
    // lifts it to 270. 540 comes out as 180.
    const float yaw = std::fmod(transform.EulerAngles().y, 360.f);
    return yaw < 0 ? yaw + 360 : yaw;
}

// Adds to the enemy range a way to place bare marker points. Tests that run several cases replace
// the runtime at the top of each round, so no object, pending call or time scale of one case
// reaches the next.
class EnemyActions : public EnemyRange {
  protected:
    // Gives the transform of a new, parentless object, so the position holds in world space. The
    // scenes keep its address in the soldier's fields. It belongs to the runtime of the current
    // case and must be made again after the runtime is replaced.
    Transform& Point(const std::string& name, Vector3 at) {
        Transform& point = GameObject::Create(name)->GetTransform();
        point.SetPosition(at);
        return point;
    }
};

// Walks one soldier to the same point twice, undisturbed and then shot half way. The event is
// bound to fire once on both paths, so the end panel and the animator state are what tell arrival
// from death.
TEST_F(EnemyActions, TheShieldAttackEndsTheLevelOnArrivalUnlessHeIsShotOnTheWay) {
    for (const bool shotOnTheWay : {false, true}) {
        SCOPED_TRACE(shotOnTheWay);
        runtime = std::make_unique<Runtime>();
        int events = 0;
        OpenEnemyRange([this, &events] {
            NpcEnemy& shield = Soldier("soldier", {0, 0, 20});
            shield.targetPos = &Point("attackPoint", {0, 0, 4});
            // The duration of the whole walk, not a speed: 16 units, from z 20 to z 4, in 3 s.
            shield.timeTakenToReach = 3;
            shield.OnGetShotEvent.Add([&events] { ++events; });
        });
        Enemy().MoveToTarget();
        StepSeconds(1.5);
        // Half the time is half the way: 20 - 16 * 1.5 / 3 = 12. At 5.3 units a second the
        // tolerance of 0.3 allows for roughly 0.06 s of frame timing.
        EXPECT_NEAR(Enemy().GetTransform().Position().z, 12, 0.3f) << "linear";
        if (shotOnTheWay) Enemy().OnGetShot();
        // Brings the clock to 3.1 s, just past the arrival due at 3 s. A walk that went on after
        // the shot would have ended the level by now.
        StepSeconds(1.6);
        EXPECT_EQ(EndPanelDue(), !shotOnTheWay);
        EXPECT_EQ(Enemy().anim->StateName() == "ShieldAttack", !shotOnTheWay);
        EXPECT_EQ(events, 1) << "his death or his arrival";
    }
}

// Runs each action on the same soldier and samples every frame, noting when his muzzle flash plays
// and how far he has turned. The times in the table count from the call of the action, not from
// the opening of the range.
TEST_F(EnemyActions, TimedActionsTurnAndFireOnTheirClock) {
    struct Case {
        const char* what;
        // A pointer to member, so that one loop can call every action in the table.
        void (NpcEnemy::*action)();
        double turnedBy;            // when the turn to aim is complete
        std::vector<double> shots;  // up to 0.95 s after the turn: the first burst
        // The animator state expected at the end of the watch; an empty string leaves it
        // unchecked.
        const char* state;
        bool alertShown;
    };
    // The smooth variant waits another quarter second after the turn, while the plain ones fire as
    // the turn ends. In the cases that turn by 0.25 s the watch runs to 1.2 s, so a fourth shot at
    // 1.15 s would show up as one too many.
    const Case cases[] = {
        // The alert sign at once; 3.75 s later the turn, and the first shot a quarter second after it.
        {"AlertNpc", &NpcEnemy::AlertNpc, 4.0, {4.25, 4.55, 4.85}, "", true},
        {"RotateAndShootOnPlayer",
         &NpcEnemy::RotateAndShootOnPlayer,
         0.25,
         {0.25, 0.55, 0.85},
         "aim idle",
         false},
        {"SmoothRotateAndShootOnPlayer",
         &NpcEnemy::SmoothRotateAndShootOnPlayer,
         0.25,
         {0.5, 0.8, 1.1},
         "",
         false},
        {"RotateAndShoot fires nothing", &NpcEnemy::RotateAndShoot, 0.25, {}, "aim idle", false},
        {"PlayLoopAlertAnimation fires nothing", &NpcEnemy::PlayLoopAlertAnimation, 0.25, {}, "", true},
        {"MoveOutAndShoot", &NpcEnemy::MoveOutAndShoot, 0.25, {0.25, 0.55, 0.85}, "aim idle", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        runtime = std::make_unique<Runtime>();
        OpenEnemyRange([] {
            NpcEnemy& enemy = Soldier("soldier");
            // He starts a quarter turn away from the 180 he has to reach, which leaves a clear
            // difference between a turn not yet made and a finished one.
            enemy.GetTransform().SetEulerAngles({0, 90, 0});
            enemy.peekVectorPos = {0, 180, 0};
            enemy.alertMark = GameObject::Create("alertMark", &enemy.Owner());
            // Hidden at first, so that finding it shown proves the action did it.
            enemy.alertMark->SetActive(false);
        });
        // The first frame is over before the clock and the flash count are read, so its work is
        // not charged to the action.
        StepFrames(1);
        const double from = Time::Now();
        int flashes = Enemy().shootingParticle->TimesPlayed();
        (Enemy().*c.action)();
        EXPECT_EQ(Enemy().alertMark->IsActiveSelf(), c.alertShown);
        std::vector<double> shots;
        float yawBefore = 0;
        float yawAfter = 0;
        while (Time::Now() - from < c.turnedBy + 0.95) {
            StepFrames(1);
            const double at = Time::Now() - from;
            // Turns the rise of the play counter into times. Each new flash gets the time of the
            // frame it was seen in, and two in one frame would be listed twice.
            for (; flashes < Enemy().shootingParticle->TimesPlayed(); ++flashes) shots.push_back(at);
            // Both yaws keep the last sample inside their limit. With the turn due at 0.25 s,
            // yawBefore is from the last frame before 0.15 s and yawAfter from the last one before
            // 0.28 s, so a turn that is too early or too late fails.
            if (at < c.turnedBy - 0.1) yawBefore = Yaw(Enemy().GetTransform());
            if (at < c.turnedBy + 0.03) yawAfter = Yaw(Enemy().GetTransform());
        }
        EXPECT_GT(std::fabs(yawBefore - 180), 1) << "not yet turned";
        EXPECT_NEAR(yawAfter, 180, 0.5f);
        ExpectTimes(shots, c.shots);
        if (*c.state) {
            EXPECT_EQ(Enemy().anim->StateName(), c.state);
        }
    }
}

// The alert has its turn and shots still pending when the component is disabled after 1 s. The
// object itself stays active, so it is the component's state alone that has to stop them.
TEST_F(EnemyActions, TheAlertComesToNothingOnceTheComponentIsOff) {
    OpenEnemyRange([] {
        NpcEnemy& enemy = Soldier("soldier");
        enemy.alertMark = GameObject::Create("alertMark", &enemy.Owner());
    });
    Enemy().AlertNpc();
    StepSeconds(1);
    Enemy().SetEnabled(false);
    // Reaches 5 s after the alert, beyond the 4.25, 4.55 and 4.85 s at which an undisturbed alert
    // fires its first burst.
    StepSeconds(4);
    EXPECT_EQ(Enemy().shootingParticle->TimesPlayed(), 0);
    // A direct call still works on a disabled component; only what was pending is dropped.
    Enemy().TurnOffAlertMark();
    EXPECT_FALSE(Enemy().alertMark->IsActiveSelf());
}

// The time scale is shared by the whole runtime, so whatever ends the throw has to bring it back
// to 1. The three cases end it by landing, by killing the jump and by destroying the soldier who
// started it.
TEST_F(EnemyActions, TheGrenadeThrowRunsAtHalfSpeedFromOneSecondUntilTheGrenadeLands) {
    struct Case {
        const char* what;
        int interruption;  // 0 none, 1 the jump killed, 2 the thrower destroyed
    };
    for (const Case& c :
         {Case{"landing", 0}, Case{"the jump killed in flight", 1}, Case{"the thrower gone", 2}}) {
        SCOPED_TRACE(c.what);
        runtime = std::make_unique<Runtime>();
        OpenEnemyRange([this] {
            NpcEnemy& enemy = Soldier("soldier");
            enemy.grenadeProp = GameObject::Create("grenade");
            enemy.grenadeProp->GetTransform().SetPosition({0, 1.5f, 9});
            // The visible part is a child of the prop. On landing its renderer goes off and its
            // particles play once, while the prop stays where it fell.
            GameObject* shell = GameObject::Create("grenadeShell", enemy.grenadeProp.Get());
            shell->Add<MeshRenderer>();
            shell->Add<ParticleSystem>()->playOnActivate = false;
            enemy.grenadeProp->SetActive(false);
            enemy.grenadeEndPos = &Point("grenadeLanding", {0, 0, 3});
            // Counted in game time: at half speed this one second takes two seconds of stepping.
            enemy.grenadeJumpDuration = 1;
            enemy.grenadeJumpPower = 2;
        });
        Ref<GameObject> grenade = Enemy().grenadeProp;
        Enemy().ThrowGrande();
        StepSeconds(0.95);
        EXPECT_FLOAT_EQ(Time::Scale(), 1);
        StepSeconds(0.1);
        EXPECT_FLOAT_EQ(Time::Scale(), 0.5f);
        EXPECT_TRUE(grenade->IsActiveSelf());
        if (c.interruption == 0) {
            // The jump began at 1 s and has had 0.05 s of stepping, or 0.025 s of its own time.
            // With these 0.9 s it stands at about 0.925 of 1; the 0.15 s of the next step carry it
            // past the end.
            StepSeconds(1.8);  // 0.9 s of game time
            EXPECT_FLOAT_EQ(Time::Scale(), 0.5f) << "still in the air";
            StepSeconds(0.3);
            EXPECT_FLOAT_EQ(Time::Scale(), 1);
            Transform& shell = *grenade->GetTransform().Child(0);
            EXPECT_FALSE(shell.Owner().Get<MeshRenderer>()->IsEnabled());
            EXPECT_EQ(shell.Owner().Get<ParticleSystem>()->TimesPlayed(), 1);
            EXPECT_NEAR(grenade->GetTransform().Position().z, 3, 0.01f);
        } else {
            // Neither interruption lets the grenade land, so the speed can't be restored by the
            // landing alone.
            if (c.interruption == 1)
                Tween::Kill(*grenade);
            else
                Destroy(&Enemy().Owner());
            StepFrames(2);
            EXPECT_FLOAT_EQ(Time::Scale(), 1);
        }
    }
}

// He has two ways of shooting at once here: the fire loop with its muzzle flash, switched on by
// shoot, and the projectiles that StartFire launches. StopFire has to end both, and must also cope
// with a StartFire that never came.
TEST_F(EnemyActions, StopFireMarksHimDeadAndEndsBothWaysOfShooting) {
    for (const bool started : {false, true}) {
        SCOPED_TRACE(started);
        runtime = std::make_unique<Runtime>();
        int hits = 0;
        OpenEnemyRange([this, &hits] {
            NpcEnemy& enemy = Soldier("soldier");
            enemy.shoot = true;
            enemy.bullet = Template{"Enemy/Rocket", [] { return GameObject::Create("rocket"); }};
            enemy.targetPosForBullet = &Point("rocketAim", {0, 1, 2});
            // The gap between launches, while bulletSpeed below is the time of one flight. Rockets
            // leave at 0, 0.5 and 1 s and land at 0.2, 0.7 and 1.2 s.
            enemy.shootAfterSec = 0.5f;
            enemy.bulletSpeed = 0.2f;
            enemy.OnHitEvents.Add([&hits] { ++hits; });
            enemy.extraAnimName = "KneelDeath";
        });
        if (started) Enemy().StartFire();
        // Stops between the third launch at 1 s and its landing at 1.2 s, so StopFire meets a
        // projectile in the air.
        StepSeconds(1.1);
        EXPECT_EQ(hits, started ? 2 : 0) << "at 0.2 and 0.7 s";
        Enemy().StopFire();
        EXPECT_TRUE(Enemy().isDead);
        EXPECT_FALSE(Enemy().canFire);
        const int flashes = Enemy().shootingParticle->TimesPlayed();
        // Long enough for six more launches at half-second gaps, had they not been stopped.
        StepSeconds(3);
        EXPECT_EQ(Enemy().shootingParticle->TimesPlayed(), flashes) << "the fire loop is over";
        EXPECT_EQ(hits, started ? 3 : 0) << "the projectile in the air still lands; no new one";
        // A delay of 0 would play the death next; since StopFire has already marked him dead,
        // nothing may be scheduled.
        Enemy().NpcDie(0);
        EXPECT_FALSE(Enemy().IsScheduled("NpcPlayDeadAnimation")) << "no scene death either";
    }
}

TEST_F(EnemyActions, AStraightBazookaShotIsPushedAlongHisForward) {
    OpenEnemyRange([this] {
        NpcEnemy& enemy = Soldier("soldier");
        enemy.shootStraightBazooka = true;
        enemy.bullet = Template{"Enemy/Rocket", [] {
                                    GameObject* rocket = GameObject::Create("rocket");
                                    // Without gravity the velocity read below comes from the push
                                    // alone.
                                    rocket->Add<Rigidbody>()->useGravity = false;
                                    return rocket;
                                }};
        enemy.targetPosForBullet = &Point("rocketAim", {0, 1.4f, 2});
        // Longer than the test, so just one rocket is there to be found by name.
        enemy.shootAfterSec = 10;
    });
    Enemy().StartFire();
    StepSeconds(0.1);
    GameObject* rocket = runtime->FindObject("rocket");
    ASSERT_NE(rocket, nullptr);
    EXPECT_LT(rocket->Get<Rigidbody>()->velocity.z, -1) << "towards the player";
    // A dot product above 0.99 allows about 8 degrees between the rocket's nose and the line to
    // the player.
    EXPECT_GT(Vector3::Dot(rocket->GetTransform().Forward(), {0, 0, -1}), 0.99f);
}

TEST_F(EnemyActions, NavigationWalksEndAtTheGoalAndARefusedGoalStartsNoWait) {
    // Builds the same scene afresh for each of the three walks, because the triggers and the
    // agent's state would otherwise carry over.
    const auto open = [this] {
        runtime = std::make_unique<Runtime>();
        OpenEnemyRange([this] {
            auto* ground = GameObject::Create("ground")->Add<BoxCollider>();
            // One unit thick and centred half a unit down, the box has its top at y 0, where the
            // soldier and both goals stand.
            ground->GetTransform().SetPosition({0, -0.5f, 10});
            ground->size = {40, 1, 40};
            ground->walkable = true;
            NpcEnemy& enemy = Soldier("soldier");
            enemy.Owner().Add<NavAgent>();
            Point("near", {0.1f, 0, 10});
            Point("far", {0, 0, 16});
        });
        StepFrames(1);
    };
    open();
    Enemy().MoveOnNavMesh(runtime->FindObject("near")->GetTransform());
    EXPECT_TRUE(Enemy().anim->GetTrigger("Walk"));
    StepSeconds(0.12);
    EXPECT_TRUE(Enemy().anim->GetTrigger("Idle")) << "nearer than 0.25: the first check ends it";
    EXPECT_TRUE(Enemy().npcAgent->IsStopped());

    open();
    Enemy().MoveOnNavMesh(runtime->FindObject("far")->GetTransform());
    StepSeconds(1);
    EXPECT_FALSE(Enemy().anim->GetTrigger("Idle")) << "on the way";
    StepSeconds(2);
    EXPECT_TRUE(Enemy().anim->GetTrigger("Idle"));
    EXPECT_NEAR(Enemy().GetTransform().Position().z, 16, 0.3f);

    open();
    // A disabled agent can't take the goal. The order has to be dropped with a log line, before
    // the walk animation or the wait for arrival begins.
    Enemy().npcAgent->SetEnabled(false);
    const size_t before = LogLines().size();
    Enemy().MoveOnNavMesh(runtime->FindObject("far")->GetTransform());
    EXPECT_GT(LogLines().size(), before);
    StepSeconds(0.5);
    EXPECT_FALSE(Enemy().anim->GetTrigger("Idle")) << "no poll took 0 remaining for an arrival";
    EXPECT_FALSE(Enemy().anim->GetTrigger("Walk"));
}

// Follows the riders through the whole chain: carried as children of the helicopter, handed to
// their drop points when it arrives, then moved to their seats, where they open fire. Afterwards
// the helicopter is sent home and the group is shown again.
TEST_F(EnemyActions, TheHelicopterSetsItsRidersOnTheTruckWhereTheyFireSeated) {
    OpenEnemyRange([this] {
        NpcEnemy& carrier = Soldier("carrier", {20, 0, 20});
        carrier.helicopter = GameObject::Create("helicopter");
        carrier.helicopter->GetTransform().SetPosition({20, 10, 20});
        carrier.helicopter->SetActive(false);
        carrier.helicopterDuration = 2;
        carrier.helicopterStartPos = &Point("helicopterStart", {20, 10, 20});
        GameObject* truck = GameObject::Create("truck");
        truck->GetTransform().SetPosition({0, 0, 12});
        for (int i = 0; i < 2; ++i) {
            const float x = static_cast<float>(i) * 2 - 1;
            // A rider hangs 2 below the helicopter with his own x offset. When it stops at (0, 10,
            // 14) he is at (x, 8, 14), straight above his drop point at (x, 2, 14).
            NpcEnemy& rider = Soldier("rider" + std::to_string(i), {20 + x, 8, 20}, carrier.helicopter.Get());
            GameObject* drop = GameObject::Create("drop" + std::to_string(i), truck);
            drop->GetTransform().SetPosition({x, 2, 14});
            GameObject* seat = GameObject::Create("seat" + std::to_string(i), truck);
            seat->GetTransform().SetPosition({x, 1, 12});
            seat->GetTransform().SetEulerAngles({0, 180, 0});
            rider.npcEndPositionOnTheTruck = &drop->GetTransform();
            rider.npcPositionOnTheTruck = &seat->GetTransform();
            rider.npcDuration = 1;
            // Only the first rider sits. His seated state wins over the animation named below,
            // which both riders carry.
            rider.sitNpc = i == 0;
            rider.animationToPlayForNpcOnTheTruck = "shooting side";
            rider.EnableShootOnTheTruck = true;
            carrier.npcEnemyRefList.push_back(&rider);
        }
    });
    Enemy("carrier").MoveHelicopter(Point("overTheTruck", {0, 10, 14}));
    EXPECT_TRUE(Enemy("carrier").helicopter->IsActiveSelf());
    // Just past the two-second flight: the rider already has his new parent but is still on his
    // way to the seat.
    StepSeconds(2.05);
    EXPECT_EQ(Enemy("rider0").GetTransform().Parent(), Enemy("rider0").npcEndPositionOnTheTruck.Get());
    StepSeconds(2);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        NpcEnemy& rider = Enemy("rider" + std::to_string(i));
        EXPECT_NEAR(
            Vector3::Distance(rider.GetTransform().Position(), rider.npcPositionOnTheTruck->Position()), 0,
            0.01f);
        EXPECT_EQ(rider.anim->StateName(), i == 0 ? "SitAndShoot" : "shooting side");
        EXPECT_NEAR(Yaw(rider.GetTransform()), 180, 0.5f);
        EXPECT_GT(rider.shootingParticle->TimesPlayed(), 0) << "firing from the seat";
    }
    // Hidden on purpose, so that the return flight has something to bring back.
    Enemy("rider1").Owner().SetActive(false);
    Enemy("carrier").MoveHelicopterToStartPosDelay(0.5f);
    StepSeconds(0.6);
    EXPECT_FALSE(Enemy("carrier").helicopter->IsActiveSelf());
    EXPECT_NEAR(Enemy("carrier").helicopter->GetTransform().Position().z, 20, 0.01f);
    EXPECT_TRUE(Enemy("rider1").Owner().IsActiveSelf()) << "the group is shown again";
}

TEST_F(EnemyActions, EnableNpcInfoListSwitchesOnTheGroupWithItsMarkersAndItsFire) {
    OpenEnemyRange([] {
        NpcEnemy& leader = Soldier("leader", {-3, 0, 10});
        for (int i = 0; i < 2; ++i) {
            NpcEnemy& member = Soldier("member" + std::to_string(i), {static_cast<float>(i), 0, 10});
            member.SetEnabled(false);
            // Only the first member gets a marker, so the call is also run on one that has none.
            if (i == 0) member.Owner().Add<OffScreenMarker>()->SetEnabled(false);
            leader.npcEnemyRefList.push_back(&member);
        }
    });
    Enemy("leader").EnableNpcInfoList();
    EXPECT_TRUE(Enemy("member0").Owner().Get<OffScreenMarker>()->IsEnabled());
    for (const char* name : {"member0", "member1"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(Enemy(name).IsEnabled());
        EXPECT_EQ(Enemy(name).anim->StateName(), NpcEnemy::kAimIdle);
        // Steps once per member, so the second has had 0.64 s to fire by the time he is checked.
        StepSeconds(0.32);
        EXPECT_GT(Enemy(name).shootingParticle->TimesPlayed(), 0) << "delayInShoot later";
    }
}

TEST_F(EnemyActions, SettersAndSmallActions) {
    OpenEnemyRange([] {
        NpcEnemy& enemy = Soldier("soldier");
        enemy.gunPoint = GameObject::Create("pistol", &enemy.Owner());
        enemy.gunPoint->SetActive(false);
        enemy.extraParticle = enemy.Owner().Add<ParticleSystem>();
        enemy.extraParticle->playOnActivate = false;
    });
    NpcEnemy& enemy = Enemy();
    enemy.ChangeLayer(12);
    // Both bad values come after a good one, so a wrong write would be seen in place of 12.
    enemy.ChangeLayer(32);
    enemy.ChangeLayer(-1);
    EXPECT_EQ(enemy.Owner().layer, 12) << "outside 0 to 31 changes nothing";
    enemy.ChangeTag("NPC");
    EXPECT_EQ(enemy.Owner().tag, "NPC");
    // This timer and the one of PlayExtraAnimation overlap. At 0.3 s the animation due at 0.2 has
    // started and the gun due at 0.5 is still hidden; at 0.6 s it is out.
    enemy.ShowGunDelay(0.5f);
    enemy.SetExtraAnimation("Salute");
    enemy.SetExtraParticleBool(true);
    enemy.PlayExtraAnimation(0.2f);
    StepSeconds(0.3);
    EXPECT_EQ(enemy.anim->StateName(), "Salute");
    EXPECT_EQ(enemy.extraParticle->TimesPlayed(), 1);
    EXPECT_FALSE(enemy.gunPoint->IsActiveSelf());
    StepSeconds(0.3);
    EXPECT_TRUE(enemy.gunPoint->IsActiveSelf());
    enemy.PLayerDie(0.1f);
    StepSeconds(0.15);
    EXPECT_EQ(enemy.anim->StateName(), "GetShot");
    GameObject& obj = *GameObject::Create("flag");
    // Hidden before each call, since a call that does nothing can only be told from one that shows
    // the object if it starts hidden.
    obj.SetActive(false);
    enemy.EnableObjectIfDontDie(obj);
    EXPECT_TRUE(obj.IsActiveSelf());
    obj.SetActive(false);
    enemy.OnGetShot();
    enemy.EnableObjectIfDontDie(obj);
    EXPECT_FALSE(obj.IsActiveSelf());
}

}  // namespace
}  // namespace drillmoor
