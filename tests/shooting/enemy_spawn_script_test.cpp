/*
 * Runs a spawner on the enemy range and follows its copies from spawning, through their walk, to
 * their death. OpenSpawner turns a short list of caps into spawn points and a template; the tests
 * then step frames and compare the live counts per point with the spawner's own totals. A copy's
 * death reports back through the spawner it carries, which lowers its point's live count and may
 * switch spawning on again. Frames must be stepped before Spawned() is used, as the copies appear
 * over time.
 */
#include "shooting/enemy_spawn_script.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/nav_agent.h"
#include "platform/nav_obstacle.h"
#include "shooting/npc_enemy.h"
#include "tests/shooting/enemy_range.h"

namespace drillmoor {
namespace {

using testing::EnemyRange;
using testing::Soldier;

// The caps of one spawn point. With the defaults the lifetime cap of 100 is out of reach in these
// tests, and a point calls for more once its live count has dropped to 0.
struct PointSetup {
    int alive;  // numberOfEnemyToSpawn
    int lifetime = 100;
    int respawnAfter = 0;
};

// A spawner on walkable ground with spawn points 20 units down the range, each heading its copies to an end
// point 10 units out; its template is a soldier on a navigation agent who carries the spawner.
class EnemySpawner : public EnemyRange {
  protected:
    // Builds the scene from the caps. dress, when given, changes each copy after it is fully
    // equipped, so it can replace what Soldier set up.
    void OpenSpawner(const std::vector<PointSetup>& points, const std::function<void(NpcEnemy&)>& dress = {},
                     bool addToTargets = false) {
        OpenEnemyRange([this, points, dress, addToTargets] {
            auto* ground = GameObject::Create("ground")->Add<BoxCollider>();
            // Centred at y -0.5 with height 1, the ground has its top at y 0. It reaches from z
            // -20 to 40, which covers both the spawn points at z 20 and the end points at z 10.
            ground->GetTransform().SetPosition({0, -0.5f, 10});
            ground->size = {60, 1, 60};
            ground->walkable = true;
            auto* spawner = GameObject::Create("spawner")->Add<EnemySpawnScript>();
            spawner->shootingScript = &Gun();
            spawner->endPosMinX = 0;
            spawner->addSpawnEnemyIntoTargetToShootInPlayerShooting = addToTargets;
            spawner->playerPos = &GameObject::Create("playerPos")->GetTransform();
            spawner->playerPos->SetPosition({0, 1.6f, 0});
            for (size_t i = 0; i < points.size(); ++i) {
                EnemySpawnInformation point;
                // Points stand 8 units apart, so point 1 is at x 8; the first test works out each
                // copy's end position from this same spacing.
                const float x = 8 * static_cast<float>(i);
                point.enemySpawnPos = &GameObject::Create("spawnAt" + std::to_string(i))->GetTransform();
                point.enemySpawnPos->SetPosition({x, 0, 20});
                point.enemyEndPos = &GameObject::Create("endAt" + std::to_string(i))->GetTransform();
                point.enemyEndPos->SetPosition({x, 0, 10});
                point.numberOfEnemyToSpawn = points[i].alive;
                point.totalEnemyitCanSpawn = points[i].lifetime;
                point.respawnAfter = points[i].respawnAfter;
                point.enemySpawnNumber = static_cast<int>(i);
                spawner->enemySpawnInformation.push_back(point);
            }
            Ref<EnemySpawnScript> owner = spawner;
            // The spawner calls this later, after the set-up has returned, so owner and dress are
            // captured by value.
            spawner->spawnEnemy.push_back(Template{"Enemies/Spawned", [owner, dress] {
                                                       NpcEnemy& copy = Soldier("spawned");
                                                       copy.enemySpawnScript = owner;
                                                       copy.Owner().Add<NavAgent>();
                                                       // Starts disabled, so that finding it enabled later
                                                       // shows that the copy has arrived.
                                                       copy.Owner().Add<NavObstacle>()->SetEnabled(false);
                                                       if (dress) dress(copy);
                                                       return &copy.Owner();
                                                   }});
        });
    }

    EnemySpawnScript& Spawner() const { return *runtime->FindObject("spawner")->Get<EnemySpawnScript>(); }
    // Finds the copies as children of the spawner, inactive ones included. Dead copies that are
    // still there count too, so this is not the number alive; Alive() gives that, in the order of
    // the points.
    std::vector<NpcEnemy*> Spawned() const { return Spawner().Owner().GetAllInChildren<NpcEnemy>(true); }
    std::vector<int> Alive() const {
        std::vector<int> alive;
        for (const EnemySpawnInformation& point : Spawner().enemySpawnInformation)
            alive.push_back(point.enemySpawned);
        return alive;
    }
};

TEST_F(EnemySpawner, SpawnsOneAFrameUpToTheCapsThenStops) {
    OpenSpawner({{2}, {3}});
    EXPECT_EQ(Spawner().totalEnemyHaveToSpawn, 5);
    // Far more frames than the five copies need, so a spawner that ran past its caps would be
    // caught.
    StepFrames(30);
    EXPECT_EQ(Spawned().size(), 5u);
    EXPECT_EQ(Alive(), (std::vector<int>{2, 3}));
    EXPECT_FALSE(Spawner().spawnEnemyBool);
    EXPECT_EQ(Spawner().enemyAlreadySpawn, 5);
    for (NpcEnemy* copy : Spawned()) {
        SCOPED_TRACE(copy->enemySpawnPos);
        EXPECT_EQ(copy->anim->StateName(), NpcEnemy::kRunWithGun);
        EXPECT_FLOAT_EQ(copy->npcEndPosition.z, 10);
        EXPECT_FLOAT_EQ(copy->npcEndPosition.x, 8.f * static_cast<float>(copy->enemySpawnPos));
        EXPECT_TRUE(copy->Owner().Get<NavAgent>()->HasPath());
    }
}

// The first point goes from 2 alive to 1, which equals its respawnAfter, so spawning switches on.
// The second is full at 3, so the new copy must go to the first.
TEST_F(EnemySpawner, ADeathThatLeavesItsPointAtRespawnAfterBringsExactlyOneMore) {
    OpenSpawner({{2, 100, 1}, {3, 100, 1}});
    StepFrames(30);
    NpcEnemy* fromFirst = nullptr;
    for (NpcEnemy* copy : Spawned())
        if (copy->enemySpawnPos == 0) fromFirst = copy;
    ASSERT_NE(fromFirst, nullptr);
    fromFirst->OnGetShot();
    fromFirst->OnGetShot();  // a second trail: the death counts once
    EXPECT_EQ(Alive(), (std::vector<int>{1, 3}));
    EXPECT_TRUE(Spawner().spawnEnemyBool);
    StepFrames(30);
    // Five copies plus the replacement; the dead one is still counted.
    EXPECT_EQ(Spawned().size(), 6u) << "one more, then off again";
    EXPECT_FALSE(Spawner().spawnEnemyBool);
    EXPECT_EQ(Alive()[0], 2) << "the only open point";
}

TEST_F(EnemySpawner, ADeathAboveRespawnAfterLeavesSpawningOff) {
    OpenSpawner({{3, 100, 1}});
    StepFrames(10);
    // Leaves 2 alive, still above the respawnAfter of 1.
    Spawned().front()->OnGetShot();
    EXPECT_EQ(Alive()[0], 2);
    EXPECT_FALSE(Spawner().spawnEnemyBool);
}

// The first point may make 2 copies in its lifetime and has made both. Their deaths bring its live
// count below respawnAfter, yet it must stay closed, and the other point is full at 1, so the
// total stays 2 + 1 = 3.
TEST_F(EnemySpawner, APointAtItsLifetimeCapNeverSpawnsAgain) {
    OpenSpawner({{2, 2, 2}, {1, 100, 0}});
    StepFrames(20);
    for (NpcEnemy* copy : Spawned())
        if (copy->enemySpawnPos == 0) copy->OnGetShot();
    EXPECT_FALSE(Spawner().enemySpawnInformation[0].canSpawnEnemy);
    EXPECT_TRUE(Spawner().spawnEnemyBool) << "its deaths switched spawning on";
    StepFrames(60);
    EXPECT_EQ(Spawner().enemySpawnInformation[0].ememySpawnedTillNow, 2);
    EXPECT_EQ(Spawned().size(), 3u);
}

TEST_F(EnemySpawner, EveryActivationAddsTheCapsToTheTotalAgain) {
    OpenSpawner({{2}, {3}});
    // Switching the component off and on counts as a new activation: 5 from the start plus 5 again
    // makes 10.
    Spawner().SetEnabled(false);
    Spawner().SetEnabled(true);
    EXPECT_EQ(Spawner().totalEnemyHaveToSpawn, 10);
}

TEST_F(EnemySpawner, AutomaticSpawnsRaiseTheGunsTargetsButImmediateOnesDoNot) {
    OpenSpawner({{2}, {1}}, {}, true);
    StepFrames(10);
    const int range = 100;  // the range gun's own targets
    EXPECT_EQ(Gun().totalTargetsToShoot, range + 3);
    // Asks for two copies at once, past the caps. They change neither the gun's targets nor
    // enemyAlreadySpawn, but they do exist: 3 + 2 = 5, with 2 + 2 = 4 of them at the first point.
    Spawner().SetSpawnEnemyFun(2);
    EXPECT_EQ(Gun().totalTargetsToShoot, range + 3);
    EXPECT_EQ(Spawner().enemyAlreadySpawn, 3);
    EXPECT_EQ(Spawned().size(), 5u);
    int atFirst = 0;
    for (NpcEnemy* copy : Spawned()) atFirst += copy->enemySpawnPos == 0 ? 1 : 0;
    EXPECT_EQ(atFirst, 4) << "the immediate copies come from the first point";
}

TEST_F(EnemySpawner, ASpawnerWithoutPointsOrTemplatesSpawnsNothing) {
    OpenSpawner({});
    StepFrames(5);
    EXPECT_TRUE(Spawned().empty());
    // The direct call has to cope with an empty list of points just as the frame-by-frame spawning
    // does.
    Spawner().SetSpawnEnemyFun(3);
    EXPECT_TRUE(Spawned().empty());
}

TEST_F(EnemySpawner, ACopyOfNoSpawnPointSaysSoAtItsDeath) {
    OpenSpawner({{1}});
    StepFrames(3);
    NpcEnemy& copy = *Spawned().front();
    // The only point has index 0, so 4 matches none. The copy must still die, no point's live
    // count may drop, and the log must name the number.
    copy.enemySpawnPos = 4;
    copy.OnGetShot();
    EXPECT_TRUE(copy.isDead);
    EXPECT_EQ(Alive()[0], 1);
    ASSERT_FALSE(LogLines().empty());
    EXPECT_NE(LogLines().back().find("no spawn point 4"), std::string::npos);
}

TEST_F(EnemySpawner, ACopyStopsTwoToFiveUnitsShortOfItsEndFacesThePlayerAndFires) {
    OpenSpawner({{1}});
    StepSeconds(6);
    NpcEnemy& copy = *Spawned().front();
    const float left = Vector3::Distance(copy.GetTransform().Position(), copy.npcEndPosition);
    // Slightly under 2 to allow for the distance walked in the last frame.
    EXPECT_GE(left, 1.9f);
    EXPECT_LE(left, 5);
    // On arrival the agent and the obstacle change places: the copy stops navigating and becomes
    // something to walk around.
    EXPECT_FALSE(copy.npcAgent->IsEnabled());
    EXPECT_TRUE(copy.npcObstacle->IsEnabled());
    const Vector3 toPlayer = (Vector3{0, 1.6f, 0} - copy.GetTransform().Position()).Normalized();
    // Within about 2.6 degrees. For a body at y 0 some 13 units away, the player's point at height
    // 1.6 lies about 7 degrees up, so a level forward direction would not pass; the copy has to
    // tilt as well.
    EXPECT_GT(Vector3::Dot(copy.GetTransform().Forward(), toPlayer), 0.999f);
    EXPECT_EQ(copy.anim->StateName(), NpcEnemy::kAimIdle);
    EXPECT_GT(copy.shootingParticle->TimesPlayed(), 0);
}

TEST_F(EnemySpawner, ACopyThatMayNotShootTurnsToItsEndPositionInAimIdle) {
    OpenSpawner({{1}}, [](NpcEnemy& copy) {
        // The model turns inside the body, which faces the player.
        copy.anim = GameObject::Create("model", &copy.Owner())->Add<Animator>();
        copy.shootEnable = false;
        copy.endPosition = &GameObject::Create("endPosition")->GetTransform();
        copy.endPosition->SetEulerAngles({0, 90, 0});
    });
    StepSeconds(6);
    NpcEnemy& copy = *Spawned().front();
    EXPECT_EQ(copy.anim->StateName(), NpcEnemy::kAimIdle);
    EXPECT_EQ(copy.shootingParticle->TimesPlayed(), 0);
    // The angle comes from endPosition, not from the direction of the player, which would be near
    // 180.
    EXPECT_NEAR(copy.anim->GetTransform().EulerAngles().y, 90, 0.5f);
    EXPECT_FALSE(copy.shoot);
}

}  // namespace
}  // namespace drillmoor
