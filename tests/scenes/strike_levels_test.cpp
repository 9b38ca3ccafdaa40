// The demo levels of vehicles, targets and props, grenades, the air strike and the weapon choice, played by
// their scenario scripts up to their end panels, and looked at where a script cannot look.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "core/game_manager.h"
#include "core/training_time.h"
#include "core/ui_manager.h"
#include "platform/settings.h"
#include "shooting/bazooka_helicopter_movement.h"
#include "shooting/bouy_target.h"
#include "shooting/flamable.h"
#include "shooting/map_drawing.h"
#include "shooting/npc_enemy.h"
#include "shooting/player_grande_projection.h"
#include "shooting/player_shooting.h"
#include "shooting/vehicle.h"
#include "shooting/weapon_change.h"
#include "tests/scenes/campaign_run.h"

namespace drillmoor::testing {
namespace {

// Returns the scenario's script up to the first place where the given text occurs. The search
// matches anywhere in the script, not just whole lines. When the text doesn't occur, find gives
// npos and substr returns the whole script. A file that cannot be opened gives an empty string.
std::string UpTo(const std::string& scenario, const std::string& line) {
    std::ifstream in(std::string(DRILLMOOR_SCENARIO_DIR) + "/" + scenario + ".script");
    std::ostringstream text;
    text << in.rdbuf();
    const std::string script = text.str();
    return script.substr(0, script.find(line));
}

class StrikeLevelTest : public ::testing::Test {
  protected:
    // Runs the script and stops just before the click that would claim the reward, so the finished
    // level can still be looked at. It returns void because ASSERT_TRUE needs a void function; a
    // failure names the scenario and the script line.
    void Play(const std::string& scenario, const std::string& upTo = "click claimPlainButton") {
        const engine::ScriptOutcome outcome = run.Open(UpTo(scenario, upTo));
        ASSERT_TRUE(outcome.Passed()) << scenario << ":" << outcome.line << ": " << outcome.message;
    }
    // Returns the first object of that name, inactive ones included, or nullptr. The tests rely on
    // this difference: nullptr means the object has left the scene, while IsActiveSelf tells
    // whether a remaining one is switched off.
    engine::GameObject* Named(const std::string& name) const {
        for (engine::GameObject* object : run.Runtime().Objects())
            if (object->name == name) return object;
        return nullptr;
    }

    // Must stay declared before run: members are built in this order and destroyed in reverse, so
    // the folder exists before the run takes its path and outlasts it.
    TempDataFolder folder;
    CampaignRun run{folder.Path()};
};

TEST_F(StrikeLevelTest, TheConvoysBarrelDownsItsGuardAndTheTankFiredUntilItBlew) {
    Play("convoy");
    EXPECT_TRUE(Named("barrelGuard")->Get<NpcEnemy>()->isDead);
    EXPECT_EQ(Named("fuelBarrel"), nullptr);  // gone once its blast has sounded
    // A missile every 1.5 s from the start to the tank's end: the player's vehicle smokes from the second.
    EXPECT_GE(GameManager::instance->TankHits(), 2);
    EXPECT_GT(GameManager::instance->tankSmoke->TimesPlayed(), 0);
    // At one missile per 1.5 s, three more seconds would bring two more hits, so an unchanged
    // count shows that the tank has stopped firing.
    const int hits = GameManager::instance->TankHits();
    run.Runtime().StepSeconds(3);
    EXPECT_EQ(GameManager::instance->TankHits(), hits);
    // A piece that is no longer kinematic has been handed over to physics, which is how a broken
    // vehicle shows here.
    for (const char* piece : {"tankPiece0", "jeepPiece1", "rustedCarPiece0"})
        EXPECT_FALSE(Named(piece)->Get<Rigidbody>()->isKinematic) << piece;
    EXPECT_EQ(Named("rustedCar")->layer, 0);
    EXPECT_EQ(Named("van"), nullptr);  // gone whole
}

TEST_F(StrikeLevelTest, TheGunshipBreaksUpWithItsCrew) {
    Play("gunship");
    for (const char* seat : {"gunshipPilot", "gunshipGunner"}) {
        // The crew are switched off but still in the scene, so their isDead flags can be read.
        EXPECT_FALSE(Named(seat)->IsActiveSelf());
        EXPECT_TRUE(Named(seat)->Get<NpcEnemy>()->isDead);
    }
    EXPECT_FALSE(Named("gunshipPiece0")->Get<Rigidbody>()->isKinematic);
    EXPECT_FALSE(Named("gunship")->Get<BazookaHelicopterMovement>()->IsScheduled("ShootBazooka"));
}

TEST_F(StrikeLevelTest, AMissedGunshipStopsShellingOnceTheEndPanelShows) {
    Play("gunship_missed");
    EXPECT_FALSE(Named("gunship")->Get<BazookaHelicopterMovement>()->IsScheduled("ShootBazooka"));
    // The schedule check above covers shells not yet fired; these three seconds leave time for one
    // already in flight to go.
    run.Runtime().StepSeconds(3);
    EXPECT_EQ(Named("gunshipShell"), nullptr);
}

TEST_F(StrikeLevelTest, TheTargetRangesTwoBuoysLeftUpCostFourSeconds) {
    Play("target_range");
    // The lane took five seconds of the clock's sixty from the start to its stop, and the buoys gave four
    // back.
    EXPECT_NEAR(TrainingTime::trainingTime->time, 59, 0.2f);
    EXPECT_FALSE(TrainingTime::trainingTime->IsEnabled());
    const BouyTarget& buoys = *Named("buoys")->Get<BouyTarget>();
    EXPECT_EQ(buoys.targetToDestroy, 2);
    EXPECT_TRUE(Named("strawDummy0")->Get<Flamable>()->isDied);
    EXPECT_TRUE(Named("strawDummy1")->Get<Flamable>()->isDied);
    // The props show their end differently: the dummies by a flag, the vase by being switched off,
    // the robot by its disabled collider.
    EXPECT_FALSE(Named("vase")->IsActiveSelf());
    EXPECT_FALSE(Named("robot")->Get<Collider>()->IsEnabled());
}

TEST_F(StrikeLevelTest, TheGrenadeYardsFirstBlastKillsFourAndTheWallSoldierLives) {
    Play("grenade_yard");
    const PlayerGrandeProjection& grenades = *Named("grenadier")->Get<PlayerGrandeProjection>();
    EXPECT_EQ(grenades.nadeThrowCount, 3);
    // The loop below names three of the four dead; the fourth is covered by this count alone.
    EXPECT_EQ(grenades.enemyDied, 4);
    for (const char* soldier : {"yardSoldierLeft", "yardSoldierRight", "truckDriver"})
        EXPECT_TRUE(Named(soldier)->Get<NpcEnemy>()->isDead) << soldier;
    EXPECT_FALSE(Named("wallSoldier")->Get<NpcEnemy>()->isDead);
    EXPECT_FALSE(Named("yardTruck")->Get<Vehicle>()->IsEnabled());
    EXPECT_FALSE(Named("truckPlate")->IsActiveSelf());
}

TEST_F(StrikeLevelTest, TheAirStrikeDropsThreeBombsAndTheEscortOne) {
    Play("air_strike");
    const MapDrawing& strike = *Named("airStrike")->Get<MapDrawing>();
    // Both drops use the same component, and each instance keeps its own count, so the escort's
    // bomb must not show up in the strike's three.
    EXPECT_EQ(strike.bombDropped, 3);
    EXPECT_EQ(Named("escortDrop")->Get<MapDrawing>()->bombDropped, 1);
    for (const char* soldier : {"strikeSoldier0", "strikeSoldier1"})
        EXPECT_FALSE(Named(soldier)->Get<Collider>()->IsEnabled()) << soldier;
    EXPECT_FALSE(Named("warningSign")->IsActiveSelf());
    EXPECT_FALSE(Named("bunkerFlag")->IsActiveSelf());
    EXPECT_FALSE(Named("bunkerBlock1")->Get<Rigidbody>()->isKinematic);
    // The enemies came alive with the first drop and stopped at the end.
    EXPECT_FALSE(Named("strikeTank")->Get<Vehicle>()->IsEnabled());
}

TEST_F(StrikeLevelTest, TheWatchedVideoGaveTheJeepItsHeavyArmour) {
    Play("weapon_choice_watched");
    // Checks that the key was stored, whatever its value.
    EXPECT_TRUE(engine::Settings::HasKey("Last Rv WatchTime"));
    EXPECT_EQ(Named("weaponChange")->Get<WeaponChange>()->currentStage, 2);
    // The level was won with this gun, while the turret gun stayed switched off.
    EXPECT_TRUE(Named("m16Gun")->Get<PlayerShooting>()->levelIsSuccess);
    EXPECT_FALSE(Named("turretGun")->IsActiveSelf());
}

}  // namespace
}  // namespace drillmoor::testing
