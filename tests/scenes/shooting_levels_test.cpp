// The shooting layer's demo levels, played by their scenario scripts up to their end panels, and looked at
// where a script cannot look: the gun's counts, the targets and props, the cameras and the scene's light.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include "core/ui_manager.h"
#include "platform/off_screen_marker.h"
#include "platform/renderer.h"
#include "platform/time.h"
#include "shooting/building_glass.h"
#include "shooting/enemy_spawn_script.h"
#include "shooting/night_vision_activate.h"
#include "shooting/npc_enemy.h"
#include "shooting/parachute_enemy.h"
#include "shooting/player_shooting.h"
#include "tests/scenes/campaign_run.h"

namespace drillmoor::testing {
namespace {

class ShootingLevelTest : public ::testing::Test {
  protected:
    // ASSERT_TRUE compiles only in a function returning void, and it leaves this helper alone, not
    // the test that called it.
    void Play(const std::string& scenario) {
        const engine::ScriptOutcome outcome = run.Open(UpToTheClaim(scenario));
        ASSERT_TRUE(outcome.Passed()) << scenario << ":" << outcome.line << ": " << outcome.message;
    }
    // A null result is an answer in itself: the tests take it to mean that a prop is gone or put
    // away. A lookup that is dereferenced needs its object to be there still at the end of the
    // level.
    engine::GameObject* Find(const char* name) const { return run.Runtime().FindObject(name); }
    // The guns of the level, in creation order.
    std::vector<PlayerShooting*> Guns() const {
        // The order carries meaning: the rocket range test takes the first gun as the launcher and
        // the second as the bazooka. The pointers are borrowed from the scene's objects and are
        // good only while those live.
        std::vector<PlayerShooting*> guns;
        for (engine::GameObject* object : run.Runtime().Objects())
            if (auto* gun = object->Get<PlayerShooting>()) guns.push_back(gun);
        return guns;
    }
    // For props that share one name, such as the bullet holes, where Find would give a single
    // object.
    int Count(const char* name) const {
        const auto objects = run.Runtime().Objects();
        return static_cast<int>(std::count_if(
            objects.begin(), objects.end(), [name](const engine::GameObject* o) { return o->name == name; }));
    }
    // Checks membership rather than one fixed picture, so whichever sprite of the winning or
    // losing list is on the end panel will do.
    static bool Shows(const std::vector<std::string>& sprites) {
        const std::string& shown = UIManager::instance->levelCompleteImage->sprite;
        return std::find(sprites.begin(), sprites.end(), shown) != sprites.end();
    }

    // Declared before the run, which is built from its path; members are destroyed in reverse, so
    // the folder also outlives the run.
    TempDataFolder folder;
    CampaignRun run{folder.Path()};
};

TEST_F(ShootingLevelTest, GlassRangeIsWonAtTheThirdTargetWithTheGlassBroken) {
    Play("glass_range");
    PlayerShooting& gun = *Guns().at(0);
    EXPECT_TRUE(gun.levelIsSuccess);
    // Three shots and three targets: no shot of this script misses.
    EXPECT_EQ(gun.NoOfBulletShot(), 3);
    EXPECT_EQ(gun.manualTargetShoot, 3);
    EXPECT_TRUE(Shows(UIManager::instance->levelCompleteSprite));
    EXPECT_FALSE(Find("windowMesh"));
    EXPECT_FALSE(Find("rangeTarget2")) << "shattered and gone";
    const engine::Transform& board = Find("hitBoard")->GetTransform();
    // One degree of slack, since the board has been turning and need not land on the exact
    // quaternion of its rest at 180 degrees of yaw.
    EXPECT_LT(engine::Quaternion::Angle(board.LocalRotation(), engine::Quaternion::Euler(0, 180, 0)), 1)
        << "the hit board flipped at each hit and stands again";
}

TEST_F(ShootingLevelTest, GlassRangeIsLostOnTheTenthShotWithItsMissesMarkedInTheBank) {
    Play("glass_range_lost");
    PlayerShooting& gun = *Guns().at(0);
    EXPECT_FALSE(gun.levelIsSuccess);
    // A lost level is complete as well, so only this flag together with levelIsSuccess tells a
    // loss from a level still in play.
    EXPECT_TRUE(gun.levelComplete);
    EXPECT_EQ(gun.manualTargetShoot, 1);
    EXPECT_TRUE(Shows(UIManager::instance->levelFailCompleteSprite));
    // Ten shots less the one hit counted above leave 9 misses, each with its own hole.
    EXPECT_EQ(Count("bulletHole"), 9);
}

TEST_F(ShootingLevelTest, RifleLaneScoresEveryBoardTwiceAndEndsInNightVision) {
    Play("rifle_lane");
    PlayerShooting& gun = *Guns().at(0);
    EXPECT_EQ(gun.NoOfBulletShot(), 40);
    // Each of the 40 shots has to bring 2 * 15 = 30, which makes 1200; a single miss or a
    // single-scored hit would fall short.
    EXPECT_EQ(gun.totalScore, 40 * 2 * 15);
    EXPECT_TRUE(Find("nightVision")->Get<NightVisionActivate>()->activateNightVision);
    EXPECT_FALSE(engine::RenderSettings::Current().fog);
    EXPECT_EQ(engine::RenderSettings::Current().ambientLight.g, 0.6f);
}

TEST_F(ShootingLevelTest, SniperNestEndsOnTheBulletCameraWithTheDummiesDownAndTimeBack) {
    Play("sniper_nest");
    PlayerShooting& gun = *Guns().at(0);
    EXPECT_TRUE(gun.levelIsSuccess);
    EXPECT_FALSE(Find("enemyTarget1"));
    for (const char* dummy : {"practiceDummy0", "practiceDummy1"})
        EXPECT_EQ(Find(dummy)->Get<engine::Animator>()->StateName(), "FrontDeath") << dummy;
    // The scale is the whole game's and not the bullet camera's, so it has to be back at 1 once
    // that shot is over.
    EXPECT_FLOAT_EQ(engine::Time::Scale(), 1);
    EXPECT_TRUE(Find("cameras0")) << "the player's view is back";
    EXPECT_FALSE(Find("scopeCamera")) << "out of the scope";
}

TEST_F(ShootingLevelTest, RocketRangeLocksOnBothRobotsThenBreaksThePropsAsTheirTagsSay) {
    Play("rocket_range");
    const std::vector<PlayerShooting*> guns = Guns();
    // Fatal, because the indexing below is unchecked and would read past the end with fewer guns.
    ASSERT_EQ(guns.size(), 2u);
    PlayerShooting& launcher = *guns[0];
    PlayerShooting& bazooka = *guns[1];
    EXPECT_EQ(launcher.manualTargetShoot, 2);
    EXPECT_FALSE(Find("robot0"));
    EXPECT_FALSE(Find("robot1"));
    // Four rounds, matching the four props looked at below: crate stack, fuel drum, banner and
    // sandbag.
    EXPECT_EQ(bazooka.NoOfBulletShot(), 4);
    EXPECT_FALSE(Find("crateStackPart0")) << "tag 8: its pieces hidden";
    // Unlike the crate's pieces, the drum is still found, so the test has to ask its component.
    // The banner's piece is the same: the object stays and only its renderer is off.
    EXPECT_FALSE(Find("fuelDrum")->Get<engine::Collider>()->IsEnabled()) << "tag 10: its collider off";
    EXPECT_FALSE(Find("fuelDrumPart0")->Get<engine::Rigidbody>()->isKinematic) << "and its pieces thrown";
    EXPECT_FALSE(Find("finishBannerPart0")->Get<engine::MeshRenderer>()->IsEnabled()) << "Finish: dark";
    EXPECT_FALSE(Find("sandbag")->Get<engine::Rigidbody>()->isKinematic) << "tag 9: knocked away";
    EXPECT_TRUE(Find("grenadeIndexFingerPin")) << "the instructor's fresh pin is back in";
    EXPECT_FALSE(Find("lockingAudioSource")->Get<engine::AudioSource>()->IsPlaying());
}

TEST_F(ShootingLevelTest, AmbushFallsEachWayItsSoldiersAreMadeToFallAndTheyFiredBack) {
    Play("ambush");
    PlayerShooting& gun = *Guns().at(0);
    EXPECT_TRUE(gun.levelIsSuccess);
    EXPECT_EQ(gun.manualTargetShoot, 5);
    // The return type has to be written out: left to deduction, the lambda would return an
    // NpcEnemy by value instead of the one in the scene. It dereferences at once, so it serves
    // only for soldiers who remain in the scene after death.
    const auto soldier = [this](const char* name) -> NpcEnemy& { return *Find(name)->Get<NpcEnemy>(); };
    // Any of these three states counts as a body shot's death, so the test does not tie a soldier
    // to one of them. The head shot and the rag doll are checked apart below.
    const std::vector<std::string> bodyDeaths{"FrontDeath", "Death backwards", "Dead"};
    for (const char* name : {"twoShotSoldier", "patrolSoldier", "sidePeekSoldier"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(soldier(name).isDead);
        const std::string& state = soldier(name).anim->StateName();
        EXPECT_NE(std::find(bodyDeaths.begin(), bodyDeaths.end(), state), bodyDeaths.end()) << state;
    }
    EXPECT_EQ(soldier("twoShotSoldier").gotHit, 2);
    EXPECT_EQ(soldier("runnerSoldier").anim->StateName(), "HeadShotDead");
    NpcEnemy& ragDoll = soldier("coverSoldier");
    EXPECT_TRUE(ragDoll.isDead);
    // A rag doll is moved by physics, so his animator must be off, or it would go on posing the
    // bones. That is why he is judged by his bones' gravity and not by a state name.
    EXPECT_FALSE(ragDoll.anim->IsEnabled());
    for (const engine::Ref<engine::Rigidbody>& bone : ragDoll.ragdollRigidBody) EXPECT_TRUE(bone->useGravity);
    for (const char* name : {"twoShotSoldier", "patrolSoldier", "coverSoldier", "runnerSoldier"})
        EXPECT_GT(soldier(name).shootingParticle->TimesPlayed(), 0) << name << " fired at the sandbags";
    EXPECT_EQ(soldier("sidePeekSoldier").shootingParticle->TimesPlayed(), 0) << "he only peeks";
}

TEST_F(ShootingLevelTest, ShieldWallIsWonWithTheShieldStoppedTheWatchFiringAndTheGrenadeLanded) {
    Play("shield_wall");
    PlayerShooting& gun = *Guns().at(0);
    EXPECT_TRUE(gun.levelIsSuccess);
    EXPECT_TRUE(Shows(UIManager::instance->levelCompleteSprite));
    const auto soldier = [this](const char* name) -> NpcEnemy& { return *Find(name)->Get<NpcEnemy>(); };
    // ShieldAttack is the state the lost run ends in, so any other state here means he was stopped
    // before he reached the sandbags.
    EXPECT_NE(soldier("shieldSoldier").anim->StateName(), "ShieldAttack");
    for (const char* name : {"squadSoldier0", "squadSoldier1"}) {
        SCOPED_TRACE(name);
        EXPECT_GT(soldier(name).shootingParticle->TimesPlayed(), 0) << "the alert turned him to fire";
        // Reads the mark's own flag, so the result does not depend on whether the soldier above it
        // is active.
        EXPECT_FALSE(soldier(name).alertMark->IsActiveSelf()) << "put away at his death";
    }
    // Reached through the grenadier's own reference instead of by name. The prop itself stays;
    // what vanishes is the renderer on its first child.
    engine::GameObject& grenade = *soldier("grenadierSoldier").grenadeProp;
    EXPECT_FALSE(grenade.GetTransform().Child(0)->Owner().Get<engine::MeshRenderer>()->IsEnabled())
        << "it burst";
    EXPECT_FLOAT_EQ(engine::Time::Scale(), 1);
    EXPECT_FALSE(soldier("rocketSoldier").canFire);
}

TEST_F(ShootingLevelTest, ShieldWallIsLostWhenTheShieldSoldierReachesTheSandbags) {
    Play("shield_wall_lost");
    PlayerShooting& gun = *Guns().at(0);
    // Guns() goes by component and not by whether it is enabled, so the gun is still found after
    // the loss has switched it off.
    EXPECT_FALSE(gun.IsEnabled());
    EXPECT_EQ(gun.manualTargetShoot, 0);
    EXPECT_TRUE(Shows(UIManager::instance->levelFailCompleteSprite));
    EXPECT_EQ(Find("shieldSoldier")->Get<NpcEnemy>()->anim->StateName(), "ShieldAttack");
}

TEST_F(ShootingLevelTest, ConvoyDropCountsTheSpawnedStreamWithTheRidersAndTheParatrooper) {
    Play("convoy_drop");
    PlayerShooting& gun = *Guns().at(0);
    EXPECT_TRUE(gun.levelIsSuccess);
    // 2 + 1 + 4 = 7: the spawned soldiers belong to the total, so a change to the spawner's
    // numbers changes this one too.
    EXPECT_EQ(gun.totalTargetsToShoot, 7) << "two riders, the paratrooper and four spawned soldiers";
    EXPECT_EQ(gun.manualTargetShoot, 7);
    for (const char* name : {"truckRider0", "truckRider1"}) {
        SCOPED_TRACE(name);
        const NpcEnemy& rider = *Find(name)->Get<NpcEnemy>();
        EXPECT_TRUE(rider.isDead);
        // Two different fields are at work: the rider hangs under the end position, yet he must be
        // found at the place given by npcPositionOnTheTruck. The distance has a little slack for
        // float error.
        EXPECT_EQ(rider.GetTransform().Parent(), rider.npcEndPositionOnTheTruck.Get());
        EXPECT_NEAR(engine::Vector3::Distance(rider.GetTransform().Position(),
                                              rider.npcPositionOnTheTruck->Position()),
                    0, 0.01f);
        EXPECT_GT(rider.shootingParticle->TimesPlayed(), 0) << "fired from his seat";
    }
    EXPECT_FALSE(Find("helicopter")) << "flown off and put away";
    const auto& spawner = *Find("convoySpawner")->Get<EnemySpawnScript>();
    // This total stays at 4 while each point's own count below reads 0, so the two are separate
    // tallies and cannot stand in for each other.
    EXPECT_EQ(spawner.enemyAlreadySpawn, 4);
    for (const EnemySpawnInformation& point : spawner.enemySpawnInformation) {
        EXPECT_FALSE(point.canSpawnEnemy);
        EXPECT_EQ(point.enemySpawned, 0);
    }
    const auto& trooper = *Find("paratrooper")->Get<ParachuteEnemy>();
    EXPECT_TRUE(trooper.isDead);
    // Shot down, he is left to gravity while his animator still plays the failed parachute, unlike
    // the rag doll of the ambush, whose animator is off.
    EXPECT_TRUE(trooper.rb->useGravity);
    EXPECT_EQ(trooper.animator->StateName(), "ParachuteFail");
    for (const char* name : {"flankSoldier0", "flankSoldier1"})
        EXPECT_GT(Find(name)->Get<NpcEnemy>()->shootingParticle->TimesPlayed(), 0)
            << name << " came on firing";
    // Only one of the pair carries a marker. For the other, Get finds no component and gives null,
    // which is what the next check expects.
    EXPECT_TRUE(Find("flankSoldier1")->Get<engine::OffScreenMarker>()->Indicator().shown);
    EXPECT_FALSE(Find("flankSoldier0")->Get<engine::OffScreenMarker>()) << "unmarked, and on all the same";
    // The crate and its model are separate objects: the crate stays with its collider off, while
    // the model is no longer found.
    EXPECT_FALSE(Find("supplyCrate")->Get<engine::Collider>()->IsEnabled()) << "burst";
    EXPECT_FALSE(Find("supplyCrateModel"));
}

}  // namespace
}  // namespace drillmoor::testing
