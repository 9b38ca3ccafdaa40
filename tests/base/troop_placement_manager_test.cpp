/*
 * Checks the army that stands in formations at the base: where each unit is placed, how places are
 * promised ahead of arrival, how the saved counts are restored and saved, and what a battle takes
 * away. StartArmy builds the scene, and the manager restores its formations from the settings 0.2
 * s later, which Settle waits for. Tests therefore write saved counts between the two calls.
 * Promises, listed entries and standing objects are separate things: an entry can exist without an
 * object, and a promise without an entry.
 */
#include "base/troop_placement_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/typed_settings.h"
#include "tests/base/army_test.h"
#include "tests/support/expect_near.h"

namespace drillmoor::testing {
namespace {

using engine::testing::ExpectNear;

// Reads the store and not the manager, with an empty list when nothing was saved, so it shows what
// a later visit would find.
std::vector<int> SavedTroops() {
    return TypedSettings::GetList<int>("Troop Type List", {});
}

// Counts entries, including those whose unit is gone or was never placed.
size_t Listed(const FormationInfo& formation) {
    return formation.unitsInFormation.size();
}

using TroopPlacementManagerTest = ArmyTest;

// The place follows from the index alone: k / 4 is the row and k % 4 the column. For k = 7 that is
// row 1, column 3, so x = 2 + 3 * 1.5 = 6.5 and z = 3 + 1 * 2 = 5.
TEST_F(TroopPlacementManagerTest, PlacesFillARowAlongXThenTheNextRowAlongZ) {
    StartArmy();
    FormationInfo formation = Formation("grid", {2, 0, 3}, 4, 12, {});
    formation.spaceBetweenTroops = 1.5f;
    formation.spaceBetweenRows = 2;
    const struct {
        size_t k;
        Vector3 at;
    } places[] = {{0, {2, 0, 3}}, {1, {3.5f, 0, 3}}, {3, {6.5f, 0, 3}}, {4, {2, 0, 5}}, {7, {6.5f, 0, 5}}};
    for (const auto& place : places)
        ExpectNear(TroopPlacementManager::PlaceOf(formation, place.k), place.at, 1e-4f);
    // A row of no places is a fault of the scene: it is said, and the formation is laid out one a row.
    formation.membersInARow = 0;
    // With one place a row, index 2 is in row 2 and column 0: x stays 2 and z = 3 + 2 * 2 = 7.
    // Reading 0 as 1 also avoids a division by zero.
    ExpectNear(TroopPlacementManager::PlaceOf(formation, 2), {2, 0, 7}, 1e-4f);
}

TEST_F(TroopPlacementManagerTest, ARowOfNoPlacesIsLoggedWhenTheManagerStarts) {
    // Set inside the builder, so the value is already wrong when the manager starts and looks over
    // its formations.
    StartArmy([this] { army->jetFormations[0].membersInARow = 0; });
    ASSERT_EQ(LogLines().size(), 1u);
    EXPECT_EQ(LogLines()[0],
              "Error: TroopPlacementManager: formation \"jets\" has 0 places a row, read as 1");
}

TEST_F(TroopPlacementManagerTest,
       ANewBaseCountsItsEightRiflemenWithoutShowingThemAndTheFirstNewOneMakesNine) {
    StartArmy();
    // The steps bracket the delay: at 0.15 s nothing is restored, at 0.25 s the eight are counted.
    // They are entries without objects, so the formation has no children.
    StepSeconds(0.15);
    EXPECT_EQ(army->troopCount, 0) << "the formations stand 0.2 s after the manager";
    EXPECT_FALSE(army->IsRestored());
    StepSeconds(0.1);
    EXPECT_EQ(army->troopCount, 8);
    EXPECT_EQ(hud->battleUnitText->text, "8");
    EXPECT_EQ(army->troopFormations[0].formationPos->ChildCount(), 0);
    EXPECT_FALSE(army->battleTriggerArea->IsActiveSelf()) << "nine troops make a battle";
    EXPECT_EQ(hud->mapButtonImg->color, Color(0.1380384f, 0.4955809f, 0.6226415f, 1));

    // The ninth troop crosses the limit for a battle. Saving also writes out the eight that the
    // base only assumed, as zeros, with the new M16 as 1 behind them.
    army->AddToTroopFormation(&Troop(WeaponType::M16), nullptr, 0);
    EXPECT_EQ(SavedTroops(), (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(hud->battleUnitText->text, "9");
    EXPECT_TRUE(army->battleTriggerArea->IsActiveSelf());
    EXPECT_EQ(hud->mapButtonImg->color, Color(0.2470588f, 0.7215686f, 0.8901961f, 1));
}

// With false the call only asks and leaves the counter alone; with true it also takes a place. The
// three tank places can thus all be gone while no tank is listed, and then even the plain question
// is answered with no.
TEST_F(TroopPlacementManagerTest,
       APromiseWithoutTheFlagChangesNothingAndPromisesFillAFormationBeforeAnyoneArrives) {
    StartArmy();
    Settle();
    FormationInfo& tanks = army->tankFormations[0];
    EXPECT_TRUE(army->CanAddToTankFormation(false));
    EXPECT_EQ(tanks.aniticipatedTroopsAndTroopsInFormation, 0);
    for (int promised = 1; promised <= 3; ++promised) {
        EXPECT_TRUE(army->CanAddToTankFormation(true));
        EXPECT_EQ(tanks.aniticipatedTroopsAndTroopsInFormation, promised);
    }
    EXPECT_FALSE(army->CanAddToTankFormation(true));
    EXPECT_FALSE(army->CanAddToTankFormation(false));
    EXPECT_EQ(tanks.aniticipatedTroopsAndTroopsInFormation, 3);
    EXPECT_EQ(Listed(tanks), 0u);
}

TEST_F(TroopPlacementManagerTest, AFullFormationSendsTheNextUnitToPlaceZeroOfTheNext) {
    StartArmy([this] {
        army->jeepFormations[0].maxPlayersInFormation = 2;
        army->jeepFormations.push_back(Formation("more jeeps", {10, 0, 35}, 3, 3, {}));
    });
    // Written after the scene is built but before the restore has run, so the manager reads it as
    // the count of an earlier visit.
    Settings::SetInt("Jeep Troop Count", 2);
    Settle();
    ASSERT_EQ(Listed(army->jeepFormations[0]), 2u);
    // The first formation is full with its two restored jeeps, so the promise has to be counted on
    // the second one, where the unit will later go.
    EXPECT_TRUE(army->CanAddToJeepFormation(true));
    EXPECT_EQ(army->jeepFormations[1].aniticipatedTroopsAndTroopsInFormation, 1);
    GameObject& jeep = Unit(base_template::kJeep, {0, 0, 0});
    army->AddToJeepFormation(&jeep, nullptr, 0);
    ASSERT_EQ(Listed(army->jeepFormations[1]), 1u);
    EXPECT_EQ(jeep.GetTransform().Parent(), army->jeepFormations[1].formationPos.Get());
    StepSeconds(15);
    ExpectNear(jeep.GetTransform().Position(), {10, 0.1f, 35}, 0.15f, "place 0 of the second line");
    // The saved number is the total over both formations, 2 + 1, and not the size of the one just
    // filled.
    EXPECT_EQ(Settings::GetInt("Jeep Troop Count"), 3);
    EXPECT_EQ(army->jeepCount, 3);
}

// The place is fixed at the hand-over and not on arrival. If it depended on who had arrived, both
// tanks would aim for place 0.
TEST_F(TroopPlacementManagerTest, TwoUnitsHandedOverInOneFrameGetConsecutivePlaces) {
    StartArmy();
    Settle();
    GameObject& first = Unit(base_template::kTank, {0, 0, 0});
    GameObject& second = Unit(base_template::kTank, {3, 0, 0});
    army->AddToTankFormation(&first, nullptr, 0);
    army->AddToTankFormation(&second, nullptr, 0);
    const FormationInfo& tanks = army->tankFormations[0];
    ASSERT_EQ(Listed(tanks), 2u);
    EXPECT_EQ(tanks.unitsInFormation[0].unit->Owner().name, first.name);
    StepSeconds(15);
    ExpectNear(first.GetTransform().Position(),
               TroopPlacementManager::PlaceOf(tanks, 0) + Vector3{0, 0.1f, 0}, 0.15f, "place 0");
    ExpectNear(second.GetTransform().Position(),
               TroopPlacementManager::PlaceOf(tanks, 1) + Vector3{0, 0.1f, 0}, 0.15f, "place 1");
    EXPECT_TRUE(first.IsActive()) << "vehicles stand in their formations";
}

// Without a path the troop walks to the formation and is destroyed there. With one, he is first
// led along it for the given 2 s, so 1 s finds him half way, and he then remains standing.
TEST_F(TroopPlacementManagerTest, ATroopWithoutAPathVanishesAtItsPlaceAndOneBroughtAlongAPathStays) {
    BezierPath* walkIn = nullptr;
    StartArmy([&walkIn] {
        walkIn = Prop("walkIn", {-10, 0, 10}).Add<BezierPath>();
        walkIn->SetPoints({{0, 0, 0}, {-3, 0, 3}, {-6, 0, 6}, {-8, 0, 10}});
    });
    Settle();
    // Held as references that can tell when their object is destroyed, since one of the two is
    // expected to disappear.
    const Ref<GameObject> marcher(Troop(WeaponType::Rifle, {-10, 0, 10}));
    const Ref<GameObject> paraded(Troop(WeaponType::Rifle, {-10, 0, 10}));
    army->AddToTroopFormation(marcher.Get(), nullptr, 0);
    army->AddToTroopFormation(paraded.Get(), walkIn, 2);
    StepSeconds(1);
    ExpectNear(paraded->GetTransform().Position(), walkIn->PointAtTime(0.5f, PathEnd::Loop), 0.1f,
               "half way along");
    StepSeconds(20);
    EXPECT_FALSE(marcher) << "counted, not shown";
    ASSERT_TRUE(paraded);
    // The eight riflemen have places 0 to 7 and the marcher was listed at 8, so this one gets 9,
    // even though the marcher's object is gone.
    ExpectNear(paraded->GetTransform().Position(),
               TroopPlacementManager::PlaceOf(army->troopFormations[0], 9) + Vector3{0, 0.1f, 0}, 0.15f);
    EXPECT_EQ(army->troopCount, 10) << "an entry outlives its troop";
}

TEST_F(TroopPlacementManagerTest, WeaponTypesComeBackInFormationOrder) {
    StartArmy([this] {
        army->troopFormations.push_back(Formation("more troops", {-30, 0, 40}, 4, 10, TrainedTroops()));
    });
    // With two places in the first formation, the list splits into 0, 1 and 3, 2. The second
    // formation must therefore begin with the M134, stored as 3, and saving must join the parts in
    // the same order.
    TypedSettings::SetList<int>("Troop Type List", {0, 1, 3, 2});
    // Lowered before the restore, which is what spreads the troops over the formations; later it
    // would no longer split the list.
    army->troopFormations[0].maxPlayersInFormation = 2;
    Settle();
    ASSERT_EQ(Listed(army->troopFormations[0]), 2u);
    ASSERT_EQ(Listed(army->troopFormations[1]), 2u);
    EXPECT_EQ(army->troopFormations[1].unitsInFormation[0].weaponType, WeaponType::M134);
    EXPECT_EQ(army->troopFormations[1].aniticipatedTroopsAndTroopsInFormation, 2);
    army->SaveTroopInfo();
    EXPECT_EQ(SavedTroops(), (std::vector<int>{0, 1, 3, 2}));
}

TEST_F(TroopPlacementManagerTest, MoreUnitsSavedThanTheFormationsHoldAreKeptInTheLastWithoutAPlace) {
    // The capacity raise of an earlier visit has not come again: five jeeps for three places.
    StartArmy();
    Settings::SetInt("Jeep Troop Count", 5);
    TypedSettings::SetList<int>("Troop Type List", std::vector<int>(15, 1));
    Settle();
    const FormationInfo& jeeps = army->jeepFormations[0];
    ASSERT_EQ(Listed(jeeps), 5u);
    EXPECT_EQ(army->jeepCount, 5);
    EXPECT_EQ(jeeps.formationPos->ChildCount(), 3) << "three stand on their places";
    // Entries 3 and 4 have no place, so nothing stands for them, yet they stay listed; dropping
    // them would lose units at the next save.
    EXPECT_FALSE(jeeps.unitsInFormation[4].unit);
    EXPECT_FALSE(army->CanAddToJeepFormation(false));
    EXPECT_EQ(army->troopCount, 15);
    // A hand-over with every place taken is listed the same way: kept, counted and saved.
    GameObject& late = Unit(base_template::kJeep, {5, 0, 5});
    army->AddToJeepFormation(&late, nullptr, 0);
    EXPECT_EQ(Settings::GetInt("Jeep Troop Count"), 6);
    EXPECT_EQ(hud->battleUnitJeepText->text, "6");
    ExpectNear(late.GetTransform().Position(), {5, 0, 5}, 1e-3f, "it stays where it was handed over");
    army->SaveTroopInfo();
    EXPECT_EQ(SavedTroops().size(), 15u);
}

// Each bad value is brought into range and reported once: -4 becomes 0, two thousand million
// becomes 100000, and the unknown weapon 7 becomes a rifleman, so that troop is not lost.
TEST_F(TroopPlacementManagerTest, SavedCountsTheBaseCannotHaveReadWithAnErrorLine) {
    struct Case {
        const char* what;
        const char* key;
        std::string value;
        int tanks;
        int troops;
        const char* error;
    };
    const Case cases[] = {
        {"a negative count", "Tank Troop Count", "-4", 0, 8, "\"Tank Troop Count\" holds -4, read as 0"},
        {"a count past any army", "Tank Troop Count", "2000000000", 100000, 8,
         "\"Tank Troop Count\" holds more units than a base can have, read as 100000"},
        {"an unknown weapon", "Troop Type List", "{\"list\":[1,7]}", 0, 2,
         "\"Troop Type List\" holds a troop of weapon type 7, read as a rifleman"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The old runtime is destroyed before the new one is made; assigning alone would construct
        // the second while the first still exists. Each case then starts with its own scene and
        // log, so exactly one line can be expected.
        runtime.reset();
        runtime = std::make_unique<Runtime>();
        if (std::string(c.key) == "Troop Type List")
            Settings::SetString(c.key, c.value);
        else
            Settings::SetInt(c.key, std::stoi(c.value));
        // The tanks are counted even with no prefab to build them from, as the case of 100000
        // shows.
        StartArmy([this] { army->tankFormations[0].prefabVariationOfUnits.clear(); });
        Settle();
        EXPECT_EQ(army->tankCount, c.tanks);
        EXPECT_EQ(army->troopCount, c.troops);
        ASSERT_EQ(LogLines().size(), 1u);
        EXPECT_EQ(LogLines()[0], std::string("Error: TroopPlacementManager: ") + c.error);
    }
}

// The restore must add to the counter and not overwrite it: one promise and two restored tanks
// make 3, which is the capacity. Otherwise a fourth tank could be promised.
TEST_F(TroopPlacementManagerTest, APromiseMadeBeforeTheRestoreIsKeptOnTopOfWhatItLists) {
    StartArmy();
    Settings::SetInt("Tank Troop Count", 2);
    StepFrames(1);
    ASSERT_FALSE(army->IsRestored());
    EXPECT_TRUE(army->CanAddToTankFormation(true));
    Settle();
    EXPECT_EQ(army->tankFormations[0].aniticipatedTroopsAndTroopsInFormation, 3);
    EXPECT_FALSE(army->CanAddToTankFormation(true)) << "two stand and one is promised";
}

// A hand-over saves at once, so the stored army has to be read first; otherwise the three saved
// troops would be overwritten by the one new Bazooka.
TEST_F(TroopPlacementManagerTest, AUnitHandedOverBeforeTheRestoreIsSavedAfterWhatTheStoreHeld) {
    StartArmy();
    TypedSettings::SetList<int>("Troop Type List", {1, 1, 1});
    StepFrames(1);
    army->AddToTroopFormation(&Troop(WeaponType::Bazooka), nullptr, 0);
    EXPECT_EQ(SavedTroops(), (std::vector<int>{1, 1, 1, 2}));
    // The regular time of the restore passes here, and a second run would count the stored troops
    // again.
    Settle();
    EXPECT_EQ(army->troopCount, 4) << "the restore does not run twice";
}

// Seven tanks fill the formations as 3 and 4. Taking five empties the first and removes two from
// the second, so the sixth tank moves to its front.
TEST_F(TroopPlacementManagerTest, AWonBattleTakesUnitsFromTheFrontAndALostOneTakesTheWholeArmy) {
    StartArmy([this] {
        army->tankFormations[0].maxPlayersInFormation = 3;
        army->tankFormations.push_back(
            Formation("more tanks", {0, 0, 40}, 3, 4, {Templates::Find(base_template::kTank)}));
    });
    Settings::SetInt("Tank Troop Count", 7);
    Settings::SetInt("Jeep Troop Count", 2);
    Settle();
    // Index 2 of the second formation is the sixth tank overall, the first to survive a loss of
    // five.
    const Ref<BattleUnitMovementManager> sixth = army->tankFormations[1].unitsInFormation[2].unit;
    struct Case {
        const char* what;
        int total;
        size_t first, second;
    };
    // The cases run on the same army, so their order counts: zero and a negative number must leave
    // 3 and 4 for the last one.
    const Case cases[] = {{"none", 0, 3, 4}, {"fewer than nothing", -2, 3, 4}, {"five", 5, 0, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        army->DeleteTankCount(c.total);
        EXPECT_EQ(Listed(army->tankFormations[0]), c.first);
        EXPECT_EQ(Listed(army->tankFormations[1]), c.second);
    }
    EXPECT_EQ(army->tankFormations[1].unitsInFormation[0].unit, sixth);
    EXPECT_TRUE(sixth) << "the units stay where they stand until the base reloads";
    // Eight troops less 3 leave 5. Nine jeeps are asked for and only two exist, so the jeeps stop
    // at 0; the zeros leave the tanks alone.
    army->ResetOnlyRequriedUnits(3, 9, 0, 0, 0);
    army->UpdateBattleUnitCount();
    EXPECT_EQ(army->troopCount, 5);
    EXPECT_EQ(army->jeepCount, 0);
    EXPECT_EQ(army->tankCount, 2);
    EXPECT_EQ(army->tankFormations[0].aniticipatedTroopsAndTroopsInFormation, 3)
        << "promises stay as they were";

    army->ResetUnits();
    army->UpdateBattleUnitCount();
    // The objects are gone only after the next frame, so the reference is checked after one step.
    StepFrames(1);
    EXPECT_FALSE(sixth) << "a lost battle destroys what stands";
    for (const int count :
         {army->troopCount, army->tankCount, army->jeepCount, army->jetCount, army->shipCount})
        EXPECT_EQ(count, 0);
    EXPECT_FALSE(army->battleTriggerArea->IsActiveSelf());
    EXPECT_EQ(hud->battleUnitTankText->text, "0");
}

// Ten tanks exceed the nine units that are enough when they are troops, and the battle area still
// stays off.
TEST_F(TroopPlacementManagerTest, VehiclesDoNotMakeABattle) {
    StartArmy([this] { army->tankFormations[0].maxPlayersInFormation = 10; });
    TypedSettings::SetList<int>("Troop Type List", {});
    Settings::SetInt("Tank Troop Count", 10);
    Settle();
    EXPECT_EQ(army->tankCount, 10);
    EXPECT_FALSE(army->battleTriggerArea->IsActiveSelf());
}

// The first tank sets off within the call itself and one more unit each frame after it, so after n
// - 1 steps exactly the first n have a path.
TEST_F(TroopPlacementManagerTest, TheBattleChargeSendsEveryTankThenEveryJeepOneAFrame) {
    StartArmy([this] { army->battleTargetPos = &Prop("target", {0, 0, -20}).GetTransform(); });
    Settings::SetInt("Tank Troop Count", 2);
    Settings::SetInt("Jeep Troop Count", 1);
    Settle();
    std::vector<Ref<BattleUnitMovementManager>> order;
    // Collected in the order the charge is expected to use, tanks before jeeps, so the index can
    // be compared with the number sent.
    for (UnitType kind : {UnitType::tank, UnitType::jeep})
        for (const FormationEntry& entry : army->FormationsOf(kind)[0].unitsInFormation)
            order.push_back(entry.unit);
    army->BattleCharge();
    // Were a second charge to run alongside, units would leave two a frame and the check below
    // would fail.
    army->BattleCharge();  // one charge at a time
    for (size_t sent = 1; sent <= order.size(); ++sent) {
        if (sent > 1) StepFrames(1);
        for (size_t i = 0; i < order.size(); ++i)
            EXPECT_EQ(order[i]->agent->IsActiveAndEnabled() && order[i]->agent->HasPath(), i < sent)
                << sent << " " << i;
    }
    StepSeconds(20);
    // All three are sent to the same point and cannot stand on it together, hence the wide
    // tolerance.
    for (const auto& unit : order) ExpectNear(unit->GetTransform().Position(), {0, 0.1f, -20}, 2.5f);
    EXPECT_EQ(army->tankCount, 2) << "they stay listed";
}

// The raise depends on the kind: twelve troop places become 27, two ship places become 3. An index
// with no formation is logged and changes nothing, so the tanks keep their 3.
TEST_F(TroopPlacementManagerTest, CapacityRaisesLastForTheVisit) {
    StartArmy();
    army->IncreaseTrooMaxTroopInformation(0);
    army->IncreaseShipMaxTroopInformation(0);
    army->IncreaseTankMaxTroopInformation(3);
    EXPECT_EQ(army->troopFormations[0].maxPlayersInFormation, 27);
    EXPECT_EQ(army->shipFormation[0].maxPlayersInFormation, 3);
    EXPECT_EQ(army->tankFormations[0].maxPlayersInFormation, 3);
    ASSERT_EQ(LogLines().size(), 1u);
    EXPECT_EQ(LogLines()[0], "Error: TroopPlacementManager: no formation 3 to raise");
}

// The preview puts an object on each place, 12 troops and 2 ships, whatever the army has. It adds
// no entries, so the count is still the restored 8 after it is removed.
TEST_F(TroopPlacementManagerTest, TheLayoutPreviewFillsEveryPlaceAndIsClearedAgain) {
    StartArmy();
    Settle();
    army->SpawnAllTroop();
    EXPECT_EQ(army->troopFormations[0].formationPos->ChildCount(), 12);
    EXPECT_EQ(army->shipFormation[0].formationPos->ChildCount(), 2);
    ExpectNear(army->tankFormations[0].formationPos->Child(2)->Position(), {2, 0, 30});
    army->RemoveAllTroop();
    // The removed objects leave their parent only by the next frame, so the children are counted
    // after a step.
    StepFrames(1);
    EXPECT_EQ(army->troopFormations[0].formationPos->ChildCount(), 0);
    EXPECT_EQ(army->troopCount, 8) << "the preview is no army";
}

// The second manager is made in the same scene build and must go without taking over instance or
// restoring the army again, which would show as a count other than 8.
TEST_F(TroopPlacementManagerTest, ASecondManagerRemovesItself) {
    StartArmy([] { GameObject::Create("second manager")->Add<TroopPlacementManager>(); });
    StepFrames(1);
    EXPECT_EQ(runtime->FindObject("second manager"), nullptr);
    Settle();
    EXPECT_EQ(TroopPlacementManager::instance.Get(), army);
    EXPECT_EQ(army->troopCount, 8);
}

}  // namespace
}  // namespace drillmoor::testing
