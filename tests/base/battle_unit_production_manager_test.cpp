/*
 * Checks how unit buildings hand out places, make entries, train units and pick up again after a
 * load. Most tests run a chain in which a troop building feeds a jeep building, and compare
 * counters on both buildings and both formations before and after a request, since a refused
 * request must leave them as they were. The timed tests then step the clock through entry
 * production and training. For the load tests, settings and time stamps are written first and the
 * scene is started afterwards, because the saved state is read as the base comes up.
 */
#include "base/battle_unit_production_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/jeep_training_building_manager.h"
#include "base/raw_material_info_script.h"
#include "base/timer_stamp.h"
#include "base/troop_movement_manager.h"
#include "platform/typed_settings.h"
#include "tests/base/army_test.h"
#include "tests/support/expect_near.h"

namespace drillmoor::testing {
namespace {

using engine::testing::ExpectNear;

// An input of that kind on the building, `need` a cycle.
void AddInput(BattleUnitProductionManager& building, RawMaterialType type, int need = 1, int capacity = 5) {
    RawMaterialInfo input;
    input.type = type;
    input.noOfRawMatUnitsNeeded = need;
    input.maxMaterialCapacity = capacity;
    input.rawMaterialPlacementPos = &Prop("stock", building.GetTransform().Position()).GetTransform();
    // The type's number is the index into CarriedItems. A Rifle input gets three prefabs, items 2
    // to 4, because one gun input accepts several guns; another kind gets the single item of its
    // own number.
    const std::vector<Template> items = CarriedItems();
    if (type == RawMaterialType::Rifle)
        input.rawMatPrefabs = {items[2], items[3], items[4]};
    else
        input.rawMatPrefabs = {items[static_cast<size_t>(type)]};
    building.requiredRawMaterials.push_back(input);
}

// Spawns the civilian template and returns its movement component. The pointer is dereferenced
// unchecked, so the template has to carry that component.
BattleUnitMovementManager& Civilian(Vector3 at) {
    return *Spawn(Templates::Find(base_template::kCivilian), at)->Get<BattleUnitMovementManager>();
}

// The building's promises and the formations' counters, for comparing before and after.
struct Promises {
    // The order matters, as the tests fill this by position: crew of the troop building, crew of
    // the jeep building, places in the troop formation, places in the jeep formation. {0, 1, 8, 1}
    // means one crew member promised to the jeep, eight troop places taken and one jeep place
    // promised.
    int troop, jeep, troopPlaces, jeepPlaces;
    bool operator==(const Promises&) const = default;
};

class BattleUnitProductionManagerTest : public ArmyTest {
  protected:
    // A troop building (one recruit a troop) whose troops crew a jeep building (three a jeep); an entry takes
    // them 100 s unless the test says otherwise.
    void StartChain(const std::function<void()>& build = {}) {
        StartArmy([this, build] {
            // The jeep building is made first because the troop building needs its pointer as a
            // target.
            jeep = &UnitBuilding<BattleUnitProductionManager>(
                "Jeep Works", {10, 0, 0},
                {.unit = UnitType::jeep,
                 .templates = {Templates::Find(base_template::kJeep)},
                 .spawn = {10, 0, -2},
                 .interval = 100,
                 .crew = 3,
                 .waiting = {{12, 0, 2}, {13, 0, 2}, {14, 0, 2}}});
            troops = &UnitBuilding<BattleUnitProductionManager>("Troop Works", {-10, 0, 0},
                                                                {.unit = UnitType::troop,
                                                                 .templates = TrainedTroops(),
                                                                 .spawn = {-10, 0, -2},
                                                                 .interval = 100,
                                                                 .crew = 1,
                                                                 .waiting = {{-8, 0, 2}}});
            troops->targetBuildings = {jeep};
            // Runs with both buildings made and linked but before they go live, so intervals,
            // inputs and saving names set here hold from the first cycle.
            if (build) build();
        });
        // Settling uses up some of the buildings' time. The timing test below accounts for it by
        // starting its clock at 0.25 s.
        Settle();
    }
    Promises Now() const {
        // Reads the first formation of each kind, and needs `troops` and `jeep`, which StartChain
        // sets.
        return {troops->anticipatedAndWaitingTroops, jeep->anticipatedAndWaitingTroops,
                army->troopFormations[0].aniticipatedTroopsAndTroopsInFormation,
                army->jeepFormations[0].aniticipatedTroopsAndTroopsInFormation};
    }
    // A carried item of that kind dropped into input i, as a carrier would.
    void Stock(BattleUnitProductionManager& building, RawMaterialType type, size_t i = 0) {
        // The item goes straight into the stock list, past the carrier's own code.
        // StartProductionEnum has to follow, so that a building waiting for this item looks again
        // at whether it can start.
        building.requiredRawMaterials[i].rawMaterialList.push_back(
            Spawn(CarriedItems()[static_cast<size_t>(type)]));
        building.StartProductionEnum(0);
    }

    BattleUnitProductionManager* jeep = nullptr;
    BattleUnitProductionManager* troops = nullptr;
};

TEST_F(BattleUnitProductionManagerTest, AChainIsPromisedWholeOrNotAtAll) {
    StartChain();
    // Empty, the jeep building takes three: the first promises the jeep its place, the others only come.
    for (int crew = 1; crew <= 3; ++crew) {
        SCOPED_TRACE(crew);
        EXPECT_TRUE(jeep->CheckIfCanCreateUnit(true));
        // The formation starts with 8 troops, and crew bound for a jeep add nothing to that. The
        // jeep place goes to 1 with the first crew member and stays there, since the three crew
        // share one jeep.
        EXPECT_EQ(Now(), (Promises{0, crew, 8, 1}));
    }
    EXPECT_FALSE(jeep->CheckIfCanCreateUnit(true)) << "the fourth waits for the jeep";
    EXPECT_EQ(Now(), (Promises{0, 3, 8, 1}));
    // Its target full, the troop building promises a parade-ground place instead.
    EXPECT_TRUE(troops->CheckIfCanCreateUnit(true));
    // The troop building's own crew goes from 0 to 1 and the troop formation from 8 to 9. The jeep
    // side keeps its 3 crew and 1 place, because the new troop will stand on the parade ground.
    EXPECT_EQ(Now(), (Promises{1, 3, 9, 1}));
    EXPECT_FALSE(troops->nextTargetBuilding);
}

TEST_F(BattleUnitProductionManagerTest, ARecruitForTheTroopBuildingTakesAJeepCrewPlaceAndTheJeepsPlace) {
    StartChain();
    EXPECT_TRUE(troops->CheckIfCanCreateUnit(false));
    EXPECT_EQ(Now(), (Promises{0, 0, 8, 0})) << "asked without the flag, nothing is promised anywhere";
    EXPECT_FALSE(troops->nextTargetBuilding);
    EXPECT_TRUE(troops->CheckIfCanCreateUnit(true));
    // One yes books the whole way: the recruit's place here (0 to 1), the troop's place in the
    // jeep crew (0 to 1) and the jeep's place in its formation (0 to 1). The troop formation stays
    // at 8, as this troop will ride in the jeep.
    EXPECT_EQ(Now(), (Promises{1, 1, 8, 1}));
    EXPECT_EQ(troops->nextTargetBuilding.Get(), jeep);
    EXPECT_FALSE(troops->CheckIfCanCreateUnit(true)) << "one recruit a troop";
}

TEST_F(BattleUnitProductionManagerTest, WithNoPlaceLeftAnywhereTheAnswerIsNoAndNothingChanges) {
    // Set before StartChain so the troop formation is built with it. The 8 troops already there
    // fill it completely.
    troopCapacity = 8;
    StartChain();
    // Filling the jeep's crew by hand closes the other way out, so a trained troop would have
    // nowhere to go.
    jeep->anticipatedAndWaitingTroops = 3;
    const Promises before = Now();
    EXPECT_FALSE(troops->CheckIfCanCreateUnit(true));
    EXPECT_FALSE(troops->CheckIfCanCreateUnit(false));
    EXPECT_EQ(Now(), before);
}

TEST_F(BattleUnitProductionManagerTest, ALockedBusyOrDirtyBuildingTakesNobody) {
    struct Case {
        const char* what;
        std::function<void(BattleUnitProductionManager&)> make;
    };
    const Case cases[] = {
        {"locked", [](BattleUnitProductionManager& b) { b.isAlreadyUnlocked = false; }},
        {"training", [](BattleUnitProductionManager& b) { b.buildingState = BuildingState::occupied; }},
        {"dirty", [](BattleUnitProductionManager& b) { b.buildingState = BuildingState::uncleaned; }},
    };
    StartChain();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BattleUnitProductionManager& building = *troops;
        // Both fields are put back before each case, so that the one change made by the case is
        // what causes the refusal.
        building.isAlreadyUnlocked = true;
        building.buildingState = BuildingState::vacant;
        c.make(building);
        const Promises before = Now();
        EXPECT_FALSE(building.CheckIfCanCreateUnit(true));
        EXPECT_EQ(Now(), before);
    }
}

TEST_F(BattleUnitProductionManagerTest, BuildingsThatFeedEachOtherAreAskedOnce) {
    troopCapacity = 8;
    StartChain([this] {
        army->jeepFormations[0].maxPlayersInFormation = 0;
        // Closes the loop: Troop Works asks Jeep Works, which would ask Troop Works again. With
        // the jeep formation at 0 places and the troop formation full, no building offers an exit,
        // and the search has to end with a no instead of going round. The counters must come out
        // unchanged.
        jeep->targetBuildings = {troops};
    });
    EXPECT_FALSE(troops->CheckIfCanCreateUnit(true));
    EXPECT_EQ(Now(), (Promises{0, 0, 8, 0}));
}

TEST_F(BattleUnitProductionManagerTest, CrewWalkToTheirPlacesAndAreSavedAsTheyCome) {
    StartChain([this] { jeep->troopSavingName = "Jeep Works Crew"; });
    BattleUnitMovementManager& first = Civilian({0, 0, 0});
    jeep->MakeUnitComeHere(first);
    // Read before any time has passed, so the saved count rises with the call and not on arrival.
    // A load during the walk would still find this crew member.
    EXPECT_EQ(Settings::GetInt("Jeep Works Crew"), 1) << "counted as it sets off";
    jeep->MakeUnitComeHere(Civilian({1, 0, 0}));
    EXPECT_EQ(Settings::GetInt("Jeep Works Crew"), 2);
    StepSeconds(8);
    // Eight seconds are enough for the walk. Waiting places are handed out in order of coming: the
    // first crew member gets place 0, the second place 1.
    ExpectNear(first.GetTransform().Position(), {12, 0, 2}, 1e-3f, "waiting place 0");
    EXPECT_EQ(jeep->waitingTroopList[1]->GetTransform().Position(), jeep->WaitingPlace(1)->Position());
    EXPECT_TRUE(LogLines().empty());
    // More crew than places (a fault of the scene) wait at the last place.
    jeep->MakeUnitComeHere(Civilian({2, 0, 0}));
    jeep->MakeUnitComeHere(Civilian({3, 0, 0}));
    StepSeconds(8);
    // The crew member with index 3 shares place 2 with the one before it. The third still had a
    // place of its own, so a single line is logged for the two calls.
    EXPECT_EQ(jeep->waitingTroopList[3]->GetTransform().Position(), jeep->WaitingPlace(2)->Position());
    ASSERT_EQ(LogLines().size(), 1u);
    EXPECT_EQ(LogLines()[0],
              "Error: BattleUnitProductionManager \"Jeep Works\": no waiting place 3 for a crew member");
}

TEST_F(BattleUnitProductionManagerTest, TrainingWaitsForEntriesAtTheirCapAndTheInputsOfOneMore) {
    StartChain([this] {
        // An entry takes 2 s, a training 3 s, and one entry is the cap. With the Helmet input, the
        // building needs one helmet for each entry.
        troops->productionInterval = 2;
        troops->trainingTimeInterval = 3;
        troops->maxItemsThatCanBeProduced = 1;
        AddInput(*troops, RawMaterialType::Helmet);
    });
    troops->MakeUnitComeHere(Civilian({-8, 0, 1}));
    // The crew is in place but there is no helmet, so nothing is made in this second. The entry's
    // 2 s count from the stocking below.
    StepSeconds(1);
    Stock(*troops, RawMaterialType::Helmet);
    StepSeconds(2.1);
    ASSERT_EQ(troops->manufacturedItems.size(), 1u);
    EXPECT_EQ(Settings::GetInt("Troop Works produced items count"), 1);
    // The one helmet went into the entry. Production stops at the cap, and training does not begin
    // although crew and entry are both there, because the stock cannot cover a further entry.
    EXPECT_FALSE(troops->productionEnumRef.IsRunning())
        << "the entry's cap, a full crew, and one input short";
    EXPECT_EQ(troops->buildingState, BuildingState::vacant);
    // The second helmet is what lets the training start. It is a condition and not a cost, so it
    // is still in stock while the training runs.
    Stock(*troops, RawMaterialType::Helmet);
    StepFrames(2);
    EXPECT_EQ(troops->buildingState, BuildingState::occupied);
    EXPECT_TRUE(troops->trainingTimerIndicator->IsActive());
    EXPECT_EQ(troops->requiredRawMaterials[0].rawMaterialList.size(), 1u) << "training takes no input";
    StepSeconds(3.1);
    EXPECT_EQ(troops->buildingState, BuildingState::vacant);
    // The 8 troops of the start and the one just trained. The entry is used up along with it.
    EXPECT_EQ(army->troopCount, 9);
    EXPECT_TRUE(troops->manufacturedItems.empty());
    ASSERT_TRUE(troops->spawnedObj);
    // A helmet carries no gun, so the entry has none, and the troop comes out with the Rifle.
    EXPECT_EQ(troops->spawnedObj->Get<TroopMovementManager>()->troopWeaponType, WeaponType::Rifle);
}

TEST_F(BattleUnitProductionManagerTest, EntriesBelowTheirCapAreMadeFirstAndEachTrainingUsesItsShare) {
    StartChain([this] {
        troops->productionInterval = 2;
        troops->trainingTimeInterval = 3;
        troops->maxItemsThatCanBeProduced = 2;
    });
    // The crew stay at their place here (the plain building's training does not take them in), so the
    // building trains for as long as it has entries.
    troops->MakeUnitComeHere(Civilian({-8, 0, 1}));
    // Entries are ready at 2 s and 4 s, and the second reaches the cap of 2, so training runs from
    // 4 to 7 s. It takes one entry away at its end, which is why the row at 4.1 s has 2 entries
    // while occupied and the row at 7.2 s has 1. The next entry is ready at 9 s and the next
    // training ends at 12 s, so the pattern repeats every 5 s.
    const struct {
        double at;
        size_t entries;
        BuildingState state;
    } steps[] = {{1.9, 0, BuildingState::vacant},   {2.1, 1, BuildingState::vacant},
                 {4.1, 2, BuildingState::occupied}, {7.2, 1, BuildingState::vacant},
                 {9.2, 2, BuildingState::occupied}, {12.3, 1, BuildingState::vacant}};
    double now = 0.25;  // seconds since the building began, at its first entry's cycle
    for (const auto& step : steps) {
        SCOPED_TRACE(step.at);
        // The table holds absolute times, so each step covers the difference only; the first is
        // 1.9 - 0.25 = 1.65 s.
        StepSeconds(step.at - now);
        now = step.at;
        EXPECT_EQ(troops->manufacturedItems.size(), step.entries);
        EXPECT_EQ(troops->buildingState, step.state);
    }
    // Two trainings ended within 12.3 s, which takes the 8 troops to 10.
    EXPECT_EQ(army->troopCount, 10);
}

}  // namespace
}  // namespace drillmoor::testing

namespace drillmoor::testing {
namespace {

// Runs the jeep-specific building, which takes its crew into the training, unlike the plain
// building above. Tests write the saved state first and call StartJeepWorks afterwards.
class CrewAndTrainingAcrossLoadsTest : public BattleUnitProductionManagerTest {
  protected:
    // The jeep building as a jeep building: its crew kept under "Jeep Works Crew", a jeep trained in 10 s.
    void StartJeepWorks() {
        // There is no Settle here, unlike in StartChain, so a test can look at the building
        // straight after the load and settle when it chooses.
        StartArmy([this] {
            works = &UnitBuilding<JeepTrainingBuildingManager>(
                "Jeep Works", {10, 0, 0},
                {.unit = UnitType::jeep,
                 .templates = {Templates::Find(base_template::kJeep)},
                 .spawn = {10, 0, -2},
                 .interval = 100,
                 .entries = 1,
                 .trainingSeconds = 10,
                 .crew = 3,
                 .waiting = {{12, 0, 2}, {13, 0, 2}, {14, 0, 2}},
                 .crewKey = "Jeep Works Crew"});
            works->troopToInstantiate = TrainedTroops()[0];
        });
    }
    // Now() cannot be used in this fixture: it reads `troops` and `jeep`, which stay null because
    // StartChain is not called.
    int JeepPlacesPromised() const { return army->jeepFormations[0].aniticipatedTroopsAndTroopsInFormation; }

    JeepTrainingBuildingManager* works = nullptr;
};

TEST_F(CrewAndTrainingAcrossLoadsTest,
       SavedCrewStandAtTheirPlacesAndTheirJeepsPlaceIsPromisedOnceTheArmyStands) {
    Settings::SetInt("Jeep Works Crew", 2);
    StartJeepWorks();
    ASSERT_EQ(works->waitingTroopList.size(), 2u);
    EXPECT_EQ(works->waitingTroopList[0]->GetTransform().Position(), Vector3(12, 0, 2));
    EXPECT_EQ(works->waitingTroopList[1]->GetTransform().Position(), Vector3(13, 0, 2));
    EXPECT_EQ(works->anticipatedAndWaitingTroops, 2);
    // The crew stand at once, but their jeep's place is booked only during the settling. After it
    // the counter is 1 for both crew together.
    EXPECT_EQ(JeepPlacesPromised(), 0);
    Settle();
    EXPECT_EQ(JeepPlacesPromised(), 1);
    // The third crew member takes the last crew place, and promises nothing more.
    EXPECT_TRUE(works->CheckIfCanCreateUnit(true));
    EXPECT_EQ(JeepPlacesPromised(), 1);
    // Two saved crew and the one just promised fill the three places, so the next is refused.
    EXPECT_FALSE(works->CheckIfCanCreateUnit(true));
}

TEST_F(CrewAndTrainingAcrossLoadsTest, SavedCrewThatCannotStandAreReadAsWhatCan) {
    struct Case {
        int saved;
        size_t standing;
    };
    // Five saved crew are cut to the three places, and a negative count is read as none. Each case
    // logs one line with the saved and the used number.
    for (const Case c : {Case{5, 3}, Case{-1, 0}}) {
        SCOPED_TRACE(c.saved);
        // The old runtime is destroyed before the new one is built. Assigning directly would
        // construct the second while the first still lived, and settings or log lines of the
        // previous case must not reach the next.
        runtime.reset();
        runtime = std::make_unique<Runtime>();
        Settings::SetInt("Jeep Works Crew", c.saved);
        StartJeepWorks();
        EXPECT_EQ(works->waitingTroopList.size(), c.standing);
        ASSERT_EQ(LogLines().size(), 1u);
        EXPECT_EQ(LogLines()[0],
                  "Error: BattleUnitProductionManager \"Jeep Works\": \"Jeep Works Crew\" holds " +
                      std::to_string(c.saved) + " crew, read as " + std::to_string(c.standing));
    }
}

TEST_F(CrewAndTrainingAcrossLoadsTest, ATrainingUnderWayComesBackForTheTimeItHadLeft) {
    struct Case {
        const char* what;
        int startedAgo;  // seconds; negative: the clock was set back past it
        double left;
    };
    // A training lasts 10 s. Started 4 s ago it has 10 - 4 = 6 s left, and started 25 s ago it is
    // over. A start 30 s in the future counts as just begun, so 10 s are left and not 40.
    const Case cases[] = {{"4 s into 10", 4, 6}, {"past its end", 25, 0}, {"the clock set back", -30, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        runtime.reset();
        runtime = std::make_unique<Runtime>();
        // The clock is fixed before the stamp is stored, because the stamp is written relative to
        // it.
        SetClock(2026, 3, 2, 10, 0, 0);
        Settings::SetInt("Jeep Works Crew", 3);
        Settings::SetInt("Jeep Works produced items count", 1);
        TimerStamp{"Jeep Works Training Start Time", "Jeep Works Training Start Date"}.Store(c.startedAgo);
        StartJeepWorks();
        EXPECT_TRUE(works->waitingTroopList.empty()) << "the crew went into the training";
        // The list of waiting crew is empty, but their three places stay taken until the training
        // ends. Otherwise new crew could be let in for a jeep that is already manned.
        EXPECT_EQ(works->anticipatedAndWaitingTroops, 3);
        EXPECT_EQ(works->manufacturedItems.size(), 1u);
        Settle();
        EXPECT_EQ(JeepPlacesPromised(), 1) << "the jeep's place is promised again";
        // A training that ended while the base was closed may finish at once, so the checks for
        // the running state apply only when time is left.
        if (c.left > 0) {
            EXPECT_EQ(works->buildingState, BuildingState::occupied);
            EXPECT_FALSE(works->CheckIfCanCreateUnit(false));
            // Stops short of the end, 5.5 s of 6 in the first case; the 0.6 s below then carry
            // past it.
            StepSeconds(c.left - 0.5);
            EXPECT_EQ(army->jeepCount, 0);
            // The saved crew count is held through the whole training, so another load in the
            // middle could restore it again.
            EXPECT_EQ(Settings::GetInt("Jeep Works Crew"), 3);
        }
        StepSeconds(0.6);
        EXPECT_EQ(army->jeepCount, 1);
        EXPECT_EQ(Settings::GetInt("Jeep Works Crew"), 0);
        EXPECT_EQ(Settings::GetInt("Jeep Works produced items count"), 0);
        // The start stamp has to go with the finished training, or the next load would take it for
        // one still under way.
        EXPECT_FALSE(Settings::HasKey("Jeep Works Training Start Time"));
        EXPECT_EQ(works->buildingState, BuildingState::vacant);
        EXPECT_EQ(works->anticipatedAndWaitingTroops, 0);
        EXPECT_TRUE(works->CheckIfCanCreateUnit(false)) << "it takes crew again";
    }
}

TEST_F(BattleUnitProductionManagerTest, TheFinishedTroopIsTheTemplateOfTheGunItsEntryWasMadeFrom) {
    struct Case {
        const char* what;
        RawMaterialType input;
        RawMaterialType stocked;
        size_t templates;
        WeaponType weapon;
        // The gun numbers expected for the building's entries, one number for each entry; -1 marks
        // an entry made without a gun.
        std::vector<int> entryGun;
    };
    // The first and third cases stock the same gun and differ in the templates. With four there is
    // one for the Bazooka; cut to two there is none, and the troop falls back to the Rifle while
    // its entry still records gun 2.
    const Case cases[] = {
        {"a bazooka", RawMaterialType::Rifle, RawMaterialType::Bazooka, 4, WeaponType::Bazooka, {2}},
        {"no gun", RawMaterialType::Helmet, RawMaterialType::Helmet, 4, WeaponType::Rifle, {-1}},
        {"a gun without a template",
         RawMaterialType::Rifle,
         RawMaterialType::Bazooka,
         2,
         WeaponType::Rifle,
         {2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        runtime.reset();
        runtime = std::make_unique<Runtime>();
        StartChain([this, &c] {
            troops->productionInterval = 2;
            troops->trainingTimeInterval = 1;
            troops->troopVariations.resize(c.templates);
            AddInput(*troops, c.input);
        });
        // This item becomes the entry and decides its gun. The one stocked further down is there
        // because training waits for the inputs of one more entry.
        Stock(*troops, c.stocked);
        StepSeconds(2.1);
        EXPECT_EQ(troops->EntryGunTypes(), c.entryGun);
        EXPECT_EQ(TypedSettings::GetList<int>("Troop Works produced items gun type", {}), c.entryGun);
        Stock(*troops, c.stocked);
        troops->MakeUnitComeHere(Civilian({-8, 0, 1}));
        StepSeconds(2);
        ASSERT_TRUE(troops->spawnedObj);
        EXPECT_EQ(troops->spawnedObj->Get<TroopMovementManager>()->troopWeaponType, c.weapon);
        // The saved list of troop types grows at its end, so the last number belongs to the troop
        // just trained.
        EXPECT_EQ(TypedSettings::GetList<int>("Troop Type List", {}).back(), static_cast<int>(c.weapon));
    }
}

TEST_F(BattleUnitProductionManagerTest, EntriesComeBackWithTheirGunsAndCatchUpFromTheStockedOnes) {
    SetClock(2026, 3, 2, 10, 0, 0);
    // Counts and gun lists sit under separate keys and have to agree, with one gun number for each
    // entry or stocked item. Here one entry with gun 1 and one stocked gun 2 are saved.
    Settings::SetInt("Troop Works produced items count", 1);
    TypedSettings::SetList<int>("Troop Works produced items gun type", {1});
    Settings::SetInt("Troop Works needed mat 0 count", 1);
    TypedSettings::SetList<int>("Troop Works needed mat 0 gun type", {2});
    // The last entry was made 5 s ago and the interval below is 4 s, so one whole cycle fits into
    // the absence.
    TimerStamp{"Troop Works Last Produced Time", "Troop Works Last Produced Date"}.Store(5);
    StartChain([this] {
        troops->productionInterval = 4;
        troops->maxItemsThatCanBeProduced = 3;
        AddInput(*troops, RawMaterialType::Rifle);
    });
    // The restored entry keeps gun 1, and the caught-up one is appended with gun 2 from the stock.
    // The cap of 3 would allow another, but neither the time nor the emptied stock does.
    EXPECT_EQ(troops->EntryGunTypes(), (std::vector<int>{1, 2}));
    EXPECT_EQ(troops->manufacturedItems.size(), 2u);
    EXPECT_TRUE(troops->requiredRawMaterials[0].rawMaterialList.empty());
    EXPECT_EQ(Settings::GetInt("Troop Works produced items count"), 2);
    EXPECT_EQ(TypedSettings::GetList<int>("Troop Works produced items gun type", {}),
              (std::vector<int>{1, 2}));
    EXPECT_EQ(army->troopCount, 8) << "no unit is made while the base is closed";
}

}  // namespace
}  // namespace drillmoor::testing
