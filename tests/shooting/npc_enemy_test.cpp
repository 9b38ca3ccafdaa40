/*
 * Checks how a soldier takes hits, dies, fires, peeks, patrols and runs, through what can be seen
 * from outside: animator state, colliders, flash times, pooled bullets and the gun's count. A test
 * hands OpenEnemyRange a setup that places the soldiers and fills in their scene fields, then
 * moves time on and compares. Watch runs up to a given time on the range's clock and returns the
 * shots and sounds it saw. Tables of cases put a new runtime in place first, so settings and
 * objects start afresh.
 */
#include "shooting/npc_enemy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "shooting/enemy_spawn_script.h"
#include "tests/shooting/enemy_range.h"

namespace drillmoor {
namespace {

using testing::EnemyRange;
using testing::ExpectTimes;
using testing::Soldier;

// Both aim points lie on the soldier's centre line and differ only in height: 1 meets his body,
// 1.9 passes his head line.
const Vector3 kBody{0, 1, 9.6f};
const Vector3 kHead{0, 1.9f, 9.6f};

class EnemySoldier : public EnemyRange {};

// Fires real shots at the soldier, so the ray, his collider and the wound or death rules are
// tested together. Each row gives the hits in order and what must be true after the last one.
TEST_F(EnemySoldier, HitsWoundOrKillByTheTwoShotRuleHeadShotsAndThePistolSkill) {
    struct Case {
        const char* what;
        // Empty means the setting was never stored, which is a different start from a stored 0;
        // neither may give the skill.
        std::optional<int> storedPistolSkill;
        bool take2ShotsToDie;
        bool youCanTakeShot;
        std::vector<Vector3> hits;
        bool dead;
        const char* state;  // the animator's state after the hits
        int deathEvents;
    };
    // An empty state means two things: for a dead soldier any of the body deaths will do, for a
    // living one the animator must not have been given a state.
    const Case cases[] = {
        {"a plain soldier dies of a body hit", {}, false, true, {kBody}, true, "", 1},
        {"a two-shot soldier is wounded by a body hit", {}, true, true, {kBody}, false, "GetShot", 0},
        {"and killed by a second one", {}, true, true, {kBody, kBody}, true, "", 1},
        {"a first hit above his head line kills him", {}, true, true, {kHead}, true, "HeadShotDead", 1},
        {"the stored pistol skill kills a two-shot soldier at once", 1, true, true, {kBody}, true, "", 1},
        {"the skill stored as 0 leaves him two-shot", 0, true, true, {kBody}, false, "GetShot", 0},
        {"a soldier who cannot take shots ignores them", {}, false, false, {kBody, kHead}, false, "", 0},
        {"a hit on a fallen soldier changes nothing", {}, false, true, {kBody, kBody, kHead}, true, "", 1},
    };
    // A body hit may play any one of these three, so the test accepts them all instead of fixing
    // the choice.
    const std::vector<std::string> bodyDeaths{"FrontDeath", "Death backwards", "Dead"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        runtime = std::make_unique<Runtime>();
        int deaths = 0;
        OpenEnemyRange([&c, &deaths] {
            // Stored before the soldier is made, so the value is there when he first looks for it.
            if (c.storedPistolSkill) Settings::SetInt("HavePistolSkill", *c.storedPistolSkill);
            NpcEnemy& enemy = Soldier("soldier");
            enemy.take2ShotsToDie = c.take2ShotsToDie;
            enemy.youCanTakeShot = c.youCanTakeShot;
            enemy.hitAnimationName = "GetShot";
            enemy.OnGetShotEvent.Add([&deaths] { ++deaths; });
        });
        // Lets the first frame pass before the scene's call below, so that call comes after his
        // own start and could undo what the skill set.
        StepFrames(1);
        if (c.take2ShotsToDie) Enemy().SetTake2Shot();  // the scene insisting; the pistol skill overrules it
        for (const Vector3& at : c.hits) ShootAt(at);
        EXPECT_EQ(Enemy().isDead, c.dead);
        EXPECT_EQ(deaths, c.deathEvents);
        // The collider goes off with his death and not with a wound, which is what leaves a
        // two-shot soldier open to the second hit.
        EXPECT_EQ(Enemy().npcCollider->IsEnabled(), !c.dead);
        const std::string& state = Enemy().anim->StateName();
        if (c.dead && std::string(c.state).empty())
            EXPECT_NE(std::find(bodyDeaths.begin(), bodyDeaths.end(), state), bodyDeaths.end()) << state;
        else
            EXPECT_EQ(state, c.state);
    }
}

// A wound must leave both the pending shot and the gun's count alone. The death changes both, and
// a further shot at the fallen soldier changes neither.
TEST_F(EnemySoldier, AWoundedSoldierFiresOnAndTheGunCountsHimOnceAtHisDeath) {
    OpenEnemyRange([] {
        NpcEnemy& enemy = Soldier("soldier");
        enemy.take2ShotsToDie = true;
        enemy.hitAnimationName = "GetShot";
        // He aims at once, so a next shot is already pending when the first hit comes.
        enemy.aimAndShoot = true;
    });
    ShootAt(kBody);
    EXPECT_EQ(Gun().manualTargetShoot, 0);
    EXPECT_TRUE(Enemy().IsScheduled("Shoot"));
    ShootAt(kBody);
    EXPECT_EQ(Gun().manualTargetShoot, 1);
    EXPECT_FALSE(Enemy().IsScheduled("Shoot")) << "death cancels the next shot";
    ShootAt(kBody);
    EXPECT_EQ(Gun().manualTargetShoot, 1);
}

// Two conditions have to hold: the skill, and the enemy's own increaseSize. The stored skill goes
// before the scene's value, which counts only when nothing is stored.
TEST_F(EnemySoldier, TheShotgunSkillGivesTheLargerCapsuleOnlyToEnemiesThatTakeIt) {
    struct Case {
        const char* what;
        // Has to tell absent from 0, since a stored 0 switches off a skill that the scene switched
        // on.
        std::optional<int> storedShotgunSkill;
        bool sceneSkill;
        bool increaseSize;
        bool larger;
    };
    const Case cases[] = {
        {"stored 1, takes it", 1, false, true, true},
        {"stored 1, does not take it", 1, false, false, false},
        {"stored 0 overrules the scene", 0, true, true, false},
        {"absent: the scene's true", {}, true, true, true},
        {"absent: the scene's false", {}, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        runtime = std::make_unique<Runtime>();
        OpenEnemyRange([&c] {
            if (c.storedShotgunSkill) Settings::SetInt("HaveShotGunSkill", *c.storedShotgunSkill);
            NpcEnemy& enemy = Soldier("soldier");
            enemy.haveShotGunSkill = c.sceneSkill;
            enemy.increaseSize = c.increaseSize;
        });
        // The size is settled by the end of the first frame, so it is read only after that.
        StepFrames(1);
        const auto& capsule = *Enemy().Owner().Get<CapsuleCollider>();
        EXPECT_FLOAT_EQ(capsule.height, c.larger ? 6.3f : 2.f);
        EXPECT_FLOAT_EQ(capsule.radius, c.larger ? 1.3f : 0.5f);
    }
}

TEST_F(EnemySoldier, TheFireLoopShootsInBurstsWithOneSoundEach) {
    struct Case {
        const char* what;
        bool haveReloading;
        std::vector<double> shots;
        std::vector<double> sounds;
    };
    // The shots of a burst are 0.3 s apart. With reloading, the third at 1.1 s is followed by a
    // second's pause, so the next burst starts at 2.1 s and a third one would start at 3.7 s,
    // after the watch. Without it the series 0.5 + 0.3 n runs on to 2.9 s, nine shots in all.
    const Case cases[] = {
        {"bursts of three, a second's pause, the sound at the first of each",
         true,
         {0.5, 0.8, 1.1, 2.1, 2.4, 2.7},
         {0.5, 2.1}},
        {"without reloading: no pause, a sound every shot",
         false,
         {0.5, 0.8, 1.1, 1.4, 1.7, 2.0, 2.3, 2.6, 2.9},
         {0.5, 0.8, 1.1, 1.4, 1.7, 2.0, 2.3, 2.6, 2.9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        runtime = std::make_unique<Runtime>();
        OpenEnemyRange([&c] {
            NpcEnemy& enemy = Soldier("soldier");
            enemy.shoot = true;
            enemy.haveReloading = c.haveReloading;
        });
        const auto fired = Watch(Enemy(), 3);
        ExpectTimes(fired.shots, c.shots);
        ExpectTimes(fired.sounds, c.sounds);
        EXPECT_FLOAT_EQ(Enemy().gunAudio->volume, 0.2f);
    }
}

// With the cover hidden the first ray meets nothing and no flash is seen, yet the burst must go on
// counting.
TEST_F(EnemySoldier, AMissStillCountsTowardTheBurst) {
    // Kept from the setup so that the same object can be switched on again later.
    Ref<GameObject> cover;
    OpenEnemyRange([this, &cover] {
        Soldier("soldier").shoot = true;
        cover = runtime->FindObject("playerCover");
        cover->SetActive(false);
    });
    // Ends between the missed shot at 0.5 s and the next one at 0.8 s.
    Watch(Enemy(), 0.7);
    cover->SetActive(true);
    // The miss at 0.5 s was the burst's first shot.
    const auto fired = Watch(Enemy(), 2.5);
    // Two hits complete the burst of three, and the pause after 1.1 s leads to 2.1 s. If the miss
    // had not counted, a shot at 1.4 s would be in the list. The third shot of the second burst,
    // at 2.7 s, lies after the watch.
    ExpectTimes(fired.shots, {0.8, 1.1, 2.1, 2.4});
}

// Follows one bullet from the pool to the cover and back, with short watches around the first shot
// at 0.5 s. The pool is looked at again after two bursts, to see that bullets were used again.
TEST_F(EnemySoldier, BulletsAreTakenFromThePoolAndLandWithTheHitEffectAndTheBloodSplash) {
    OpenEnemyRange([] {
        NpcEnemy& enemy = Soldier("soldier");
        enemy.shoot = true;
        enemy.hitParticle = Template{"Enemy/Hit", [] { return GameObject::Create("enemyHit"); }};
    });
    StepFrames(1);
    EXPECT_EQ(Enemy().bulletPooledList.size(), 2u) << "two made on the first frame";
    // The flight takes more than 0.05 s and less than 0.15 s, so the bullet is out at this stop
    // and home at the next.
    Watch(Enemy(), 0.55);
    GameObject* round = Enemy().bulletPooledList.front().Get();
    EXPECT_TRUE(round->IsActiveSelf()) << "the first shot's bullet is in flight";
    Watch(Enemy(), 0.65);
    EXPECT_FALSE(round->IsActiveSelf()) << "back in the pool on arrival";
    // Holds the mark of the first hit only. Later hits make marks of the same name, so a new
    // search at the end could find one of those instead.
    Ref<GameObject> mark = runtime->FindObject("enemyHit");
    ASSERT_TRUE(mark);
    EXPECT_NEAR(mark->GetTransform().Position().z, 2.1f, 0.01f) << "on the player's cover";
    EXPECT_TRUE(Hud().bloodSplash->Owner().IsActiveSelf());
    // The first mark appeared by 0.65 s and is due to go by 2.65 s.
    Watch(Enemy(), 2.7);
    EXPECT_FALSE(mark) << "each hit effect goes after 2 s";
    EXPECT_EQ(Enemy().bulletPooledList.size(), 2u) << "no bullet made while the pool has a free one";
}

TEST_F(EnemySoldier, ABulletIsMadeOnlyWhenEveryPooledOneIsInFlight) {
    struct Case {
        const char* what;
        bool aimAndShoot;
        float delayInShoot;
        size_t pool;
    };
    // The pool starts with two. At 0.04 s apart the burst fires at 0.5, 0.54 and 0.58 s, and the
    // third shot finds both bullets still flying, so one more is made. The pause then keeps the
    // pool at three.
    const Case cases[] = {
        {"shots slower than a flight", false, 0.3f, 2},
        {"three in the air at once", false, 0.04f, 3},
        // Aiming as he becomes active, he fires before his first frame fills the pool.
        {"aiming at once", true, 0.3f, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        runtime = std::make_unique<Runtime>();
        OpenEnemyRange([&c] {
            NpcEnemy& enemy = Soldier("soldier");
            enemy.shoot = true;
            enemy.aimAndShoot = c.aimAndShoot;
            enemy.delayInShoot = c.delayInShoot;
        });
        Watch(Enemy(), 0.7);
        EXPECT_EQ(Enemy().bulletPooledList.size(), c.pool);
    }
}

TEST_F(EnemySoldier, AShootObjectTakesEveryShotWithoutARay) {
    OpenEnemyRange([this] {
        NpcEnemy& enemy = Soldier("soldier");
        enemy.shoot = true;
        enemy.hitParticle = Template{"Enemy/Hit", [] { return GameObject::Create("enemyHit"); }};
        enemy.shootObject = &GameObject::Create("shootObject")->GetTransform();
        enemy.shootObject->SetPosition({5, 3, 0});
        enemy.bulletReachedTime = 0.2f;
        // Without the cover a shot that relied on a ray would miss, as in the test of the missed
        // shot, and leave no flash.
        runtime->FindObject("playerCover")->SetActive(false);
    });
    // The shot at 0.5 s lands at 0.7 s, and the watch ends before the next shot at 0.8 s, so there
    // is just one mark to find.
    const auto fired = Watch(Enemy(), 0.75);
    ExpectTimes(fired.shots, {0.5});
    GameObject* mark = runtime->FindObject("enemyHit");
    ASSERT_NE(mark, nullptr) << "landed 0.2 s after the shot";
    EXPECT_NEAR(Vector3::Distance(mark->GetTransform().Position(), {5, 3, 0}), 0, 0.01f);
}

// Switching his object off clears shoot, and switching it on does not set it again. Only the
// aimAndShoot soldier starts over by himself.
TEST_F(EnemySoldier, ComingBackOnHeFiresByHimselfOnlyWhenHeAimsAtOnce) {
    for (const bool aimAndShoot : {false, true}) {
        SCOPED_TRACE(aimAndShoot);
        runtime = std::make_unique<Runtime>();
        OpenEnemyRange([aimAndShoot] {
            NpcEnemy& enemy = Soldier("soldier");
            enemy.shoot = true;
            enemy.aimAndShoot = aimAndShoot;
        });
        Watch(Enemy(), 1);
        Enemy().Owner().SetActive(false);
        EXPECT_FALSE(Enemy().shoot);
        Watch(Enemy(), 3);
        // Counted while he is off, so the difference below holds only what the activation itself
        // fired. No frame runs between the two readings.
        const int before = Enemy().shootingParticle->TimesPlayed();
        Enemy().Owner().SetActive(true);
        EXPECT_EQ(Enemy().shootingParticle->TimesPlayed() - before, aimAndShoot ? 1 : 0) << "at once";
        const auto fired = Watch(Enemy(), 4);
        EXPECT_EQ(!fired.shots.empty(), aimAndShoot);
    }
}

TEST_F(EnemySoldier, ThePeekerShootsOnlyWhileTurnedOutAndTheSidePeekNeverShoots) {
    OpenEnemyRange([] {
        NpcEnemy& peeker = Soldier("peeker");
        peeker.peekingBehaviour = true;
        // The angle he shoots from, here facing the player; peekOut below is the one he waits at,
        // and he starts there.
        peeker.peekIn = {0, 180, 0};
        peeker.peekOut = {0, 90, 0};
        // One round is 0.5 s of waiting, 0.25 s of turning, 1 s facing the player and 0.25 s of
        // turning back: 2 s in all. The second burst therefore comes 2 s after the first.
        peeker.peekDelay = 0.5f;
        peeker.peekingSpeed = 0.25f;
        peeker.peekduration = 1;
        peeker.GetTransform().SetEulerAngles({0, 90, 0});
        NpcEnemy& side = Soldier("sidePeeker", {3, 0, 10});
        // This peek is played by animator triggers, Left to lean out and Idle to come back, and
        // both must have been set by the end without a single flash.
        side.isTournamentPeek = true;
        side.leftSide = true;
        side.peekDelay = 0.4f;
    });
    const auto fired = Watch(Enemy("peeker"), 4);
    // In at 0.75 s (after the wait and the turn), out again from 1.75 s; the round starts over at 2 s.
    ExpectTimes(fired.shots, {0.77, 1.07, 1.37, 2.77, 3.07, 3.37});
    EXPECT_EQ(Enemy("peeker").anim->StateName(), NpcEnemy::kSitAndShoot);
    EXPECT_EQ(Enemy("sidePeeker").shootingParticle->TimesPlayed(), 0);
    EXPECT_TRUE(Enemy("sidePeeker").anim->GetTrigger("Left"));
    EXPECT_TRUE(Enemy("sidePeeker").anim->GetTrigger("Idle"));
}

TEST_F(EnemySoldier, ThePatrolWalksOutAndBackForEverUntilHisDeath) {
    OpenEnemyRange([] {
        NpcEnemy& enemy = Soldier("soldier", {-4, 0, 10});
        enemy.isPatrolling = true;
        // Despite its name, the seconds one leg takes: the 8 units from x -4 to 4 are done in 2 s,
        // so a larger value makes him slower.
        enemy.patrollingSpeed = 2;
        enemy.firstRotation = 90;
        enemy.seconRotation = -90;
        enemy.enemyTargetPoint = &GameObject::Create("patrolEnd")->GetTransform();
        enemy.enemyTargetPoint->SetPosition({4, 0, 10});
    });
    // Half a leg, so he is near x 0. The next stop, at 2.52 s, is about 2 units into the way back,
    // and the one at 4.52 s about 2 units into the second way out.
    StepSeconds(1.02);
    EXPECT_NEAR(Enemy().GetTransform().Position().x, 0, 0.25f);
    EXPECT_NEAR(Enemy().GetTransform().LocalEulerAngles().y, 90, 0.5f);
    EXPECT_EQ(Enemy().anim->StateName(), "Walk");
    StepSeconds(1.5);
    EXPECT_NEAR(Enemy().GetTransform().Position().x, 2, 0.25f) << "on the way back";
    // The angle may be reported as -90 or as 270. Adding 90 gives 0 or 360, and std::remainder
    // brings both to 0.
    EXPECT_NEAR(std::remainder(Enemy().GetTransform().LocalEulerAngles().y + 90, 360.f), 0, 0.5f);
    StepSeconds(2);
    EXPECT_NEAR(Enemy().GetTransform().Position().x, -2, 0.25f) << "out again";
    Enemy().OnGetShot();
    const Vector3 fell = Enemy().GetTransform().Position();
    // Half a leg's time: a walk still running would have moved him about 4 units.
    StepSeconds(1);
    EXPECT_NEAR(Vector3::Distance(Enemy().GetTransform().Position(), fell), 0, 1e-4f);
}

TEST_F(EnemySoldier, RunAndShootCrouchesAtTheTargetAndFires) {
    OpenEnemyRange([] {
        NpcEnemy& enemy = Soldier("soldier", {-4, 0, 10});
        enemy.moveAndShoot = true;
        // Here too the time of the run: 4 units in one second, which puts the first shot just
        // after 1 s.
        enemy.patrollingSpeed = 1;
        enemy.targetPos = &GameObject::Create("spot")->GetTransform();
        enemy.targetPos->SetLocalPosition({0, 0, 10});
    });
    StepFrames(2);
    EXPECT_EQ(Enemy().anim->StateName(), NpcEnemy::kRunWithGun);
    const auto fired = Watch(Enemy(), 1.5);
    EXPECT_EQ(Enemy().anim->StateName(), NpcEnemy::kSitAndShoot);
    // The third shot of the burst would come at 1.62 s, after the watch.
    ExpectTimes(fired.shots, {1.02, 1.32});
}

// The soldier is killed in the middle of a burst, with a pending shot, a shown alert mark and a
// delayed switch-off, so each of these is seen to be dealt with by the one call.
TEST_F(EnemySoldier, ARagDollFallsWithGravityAndAPushAndTheDeathStopsEverythingElse) {
    OpenEnemyRange([] {
        NpcEnemy& enemy = Soldier("soldier");
        enemy.useRagdoll = true;
        enemy.useForce = true;
        enemy.shoot = true;
        enemy.isObjectHaveToTurnOff = true;
        enemy.alertMark = GameObject::Create("alertMark", &enemy.Owner());
        auto* bone = GameObject::Create("spine", &enemy.Owner())->Add<Rigidbody>();
        bone->Owner().Add<BoxCollider>();
        // Off beforehand, so that finding it on shows the death did it.
        bone->useGravity = false;
        enemy.ragdollRigidBody.push_back(bone);
    });
    Watch(Enemy(), 0.6);
    Enemy().OnGetShot();
    const Rigidbody& bone = *Enemy().ragdollRigidBody.front();
    EXPECT_FALSE(Enemy().anim->IsEnabled());
    EXPECT_TRUE(bone.useGravity);
    EXPECT_FALSE(Enemy().alertMark->IsActiveSelf());
    // The push shows in the bone's velocity only after the physics has stepped.
    StepSeconds(0.1);
    EXPECT_GT(bone.velocity.z, 0) << "pushed away along z";
    EXPECT_GT(bone.velocity.x, 0);
    // He died at 0.6 s. The shot due at 0.8 s must not come, and the object must be gone at 2.6 s.
    const auto fired = Watch(Enemy(), 2.7);
    EXPECT_TRUE(fired.shots.empty());
    EXPECT_FALSE(Enemy().Owner().IsActiveSelf()) << "turned off 2 s after the death";
}

// The leader kills his group on a timer. Members still standing play their own extraAnimName; the
// one shot beforehand must keep the death he already has.
TEST_F(EnemySoldier, DeathsStartedByTheSceneSkipTheFallenAndFireNoEvent) {
    int events = 0;
    OpenEnemyRange([&events] {
        NpcEnemy& leader = Soldier("leader", {-3, 0, 10});
        for (const char* name : {"first", "second", "fallen"}) {
            NpcEnemy& member = Soldier(name, {static_cast<float>(leader.npcEnemyRefList.size()), 0, 12});
            // The size of the list before he is added serves as his x, so the three stand at 0, 1
            // and 2.
            member.extraAnimName = "KneelDeath";
            member.shoot = true;
            member.OnGetShotEvent.Add([&events] { ++events; });
            leader.npcEnemyRefList.push_back(&member);
        }
    });
    Enemy("fallen").OnGetShot();
    // His body death is one of several, so the state is noted here instead of being named in the
    // check.
    const std::string fallenState = Enemy("fallen").anim->StateName();
    // His own death by a shot has just counted one event. From zero, any event seen later comes
    // from the leader's call.
    events = 0;
    Enemy("leader").NpcDieAtTheEnd();
    StepSeconds(0.45);
    EXPECT_FALSE(Enemy("first").isDead) << "not before half a second";
    // 1.55 s after the call, both living members must have fallen.
    StepSeconds(1.1);
    for (const char* name : {"first", "second"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(Enemy(name).isDead);
        EXPECT_FALSE(Enemy(name).shoot);
        EXPECT_EQ(Enemy(name).anim->StateName(), "KneelDeath");
        EXPECT_FALSE(Enemy(name).npcCollider->IsEnabled()) << "the animator's object's collider";
    }
    EXPECT_EQ(Enemy("fallen").anim->StateName(), fallenState);
    EXPECT_EQ(events, 0);
}

TEST_F(EnemySoldier, IncreaseDeadCountOnShotCountsForTheLivingOnly) {
    OpenEnemyRange([] { Soldier("soldier"); });
    // The count goes to the gun this field points at, so it is set before the first call.
    Enemy().shooting = &Gun();
    Enemy().IncreaseDeadCountOnShot();
    EXPECT_EQ(Gun().manualTargetShoot, 1);
    // Called directly, without a shot of the gun, so neither this death nor the call after it may
    // raise the count.
    Enemy().OnGetShot();
    Enemy().IncreaseDeadCountOnShot();
    EXPECT_EQ(Gun().manualTargetShoot, 1);
}

}  // namespace
}  // namespace drillmoor
