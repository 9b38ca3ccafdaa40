// The army base across reloads, restarts and kills of the app: what belongs together is saved together, and
// the base comes back as it was at its last commit.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/battle_unit_production_manager.h"
#include "base/character_movement_manager.h"
#include "base/ideal_ui_manager.h"
#include "base/raw_material_production_manager.h"
#include "base/recruitment_manager.h"
#include "base/troop_placement_manager.h"
#include "base/unit_producing_item.h"
#include "tests/scenes/campaign_run.h"

namespace drillmoor::testing {
namespace {

// A player on level 9 who has claimed today's reward, at `clock`, with `extra` set-up lines, walked into the
// base from the hub.
std::string IntoTheBase(const std::string& clock, const std::string& extra = "") {
    return "set int LevelNo 9\n"
           "set int \"Daily Reward Progress\" 1\n"
           "set string Last_Daily_Reward_Date \"" +
           clock.substr(8, 2) + "-" + clock.substr(5, 2) + "-" + clock.substr(0, 4) + "\"\n" + extra +
           "clock " + clock + "\nwait 3.5\nclick campButton\nwait 0.5\nexpect scene \"Ideals V3\"\n";
}

// Up and left onto the metal producer's pad, 8.5 m away.
constexpr const char* kToTheMetalPad = "press 540 600\nmove 434 706\nwait 2.1\nrelease 434 706\n";

void ExpectPassed(const engine::ScriptOutcome& outcome) {
    EXPECT_TRUE(outcome.Passed()) << outcome.line << ": " << outcome.message;
}

int Count(const std::vector<std::string>& lines, const std::string& text) {
    return static_cast<int>(std::count(lines.begin(), lines.end(), text));
}

int SavedInt(const CampaignRun& run, const std::string& key) {
    return run.Runtime().settings().GetInt(key, -1);
}

std::string Saved(const CampaignRun& run, const std::string& key) {
    return run.Runtime().settings().ValueText(key).value_or("none");
}

RawMaterialProductionManager* Building(const std::string& prefix) {
    for (GameObject* object : Runtime::Current().Objects())
        if (object->name == prefix)
            if (auto* building = object->Get<RawMaterialProductionManager>()) return building;
    return nullptr;
}

TEST(BaseSceneTest, AVisitIsLoggedOnceAcrossTheBasesOwnReloadsAndItsAdvertComesAMinuteAfterItOpened) {
    TempDataFolder folder;
    CampaignRun run(folder.Path());
    ExpectPassed(
        run.Play(IntoTheBase("2026-03-02 10:00:00", "set int \"Map Tut Showed\" 1\n") + R"(click mapButton
wait 0.6
click closeMapButton
wait 0.5
expect scene "Ideals V3"
wait 61
click backButton
wait 0.5
expect scene 9
click campButton
wait 0.5
expect scene "Ideals V3"
)"));
    const std::vector<std::string> analytics = run.Journal("analytics");
    EXPECT_EQ(Count(analytics, "event enterIdleGame lastMissionID=0"), 2);
    EXPECT_EQ(Count(analytics, "event exitIdleGame lastMissionID=0"), 1);
    // With no advert seen yet, the count starts at each opening of the base: one advert a minute after the
    // reload, none in the second visit's first seconds.
    EXPECT_EQ(Count(run.Journal("ad"), "interstitial \"MidMeta\" shown"), 1);
}

TEST(BaseSceneTest, BackDuringThePurchasesCountStoresThePurchaseWithItsPrice) {
    TempDataFolder folder;
    CampaignRun run(folder.Path());
    ExpectPassed(run.Open(IntoTheBase("2026-03-02 10:00:00") + kToTheMetalPad + R"(wait 1.6
click backButton
wait 0.1
expect scene 9
expect key "Coin Count" 200
wait 0.5
expect key "Coin Count" 100
expect key "Metal Producer 1 Unlocked" 1
expect key "Metal Producer 1 Building Unlock Date" "02-03-2026"
)"));
    EXPECT_TRUE(run.Journal("log").empty()) << run.Journal("log").front();
    // Killed a moment later, the purchase and its price are both kept: they were saved together.
    run.Kill("wait 0.2\n");
    ExpectPassed(run.Play("wait 0.1\n"));
    EXPECT_EQ(SavedInt(run, "Coin Count"), 100);
    EXPECT_EQ(SavedInt(run, "Metal Producer 1 Unlocked"), 1);
    ExpectPassed(run.Play(IntoTheBase("2026-03-02 10:05:00") +
                          "wait 5\nexpect key \"Metal Producer 1 produced items count\" 1\n"));
}

TEST(BaseSceneTest, AKillKeepsAPurchaseWholeOrNotAtAll) {
    struct Case {
        const char* what;
        double afterTheRing;  // seconds from the ring filled to the kill
        int coins;
        int unlocked;
    };
    const Case cases[] = {{"halfway through the count", 0.5, 200, -1}, {"just after it", 1.1, 100, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDataFolder folder;
        CampaignRun run(folder.Path());
        ExpectPassed(run.Kill(IntoTheBase("2026-03-02 10:00:00") + kToTheMetalPad + "wait 1.5\nwait " +
                              std::to_string(c.afterTheRing) + "\n"));
        ExpectPassed(run.Play("wait 0.1\n"));
        EXPECT_EQ(SavedInt(run, "Coin Count"), c.coins);
        EXPECT_EQ(SavedInt(run, "Metal Producer 1 Unlocked"), c.unlocked);
    }
}

TEST(BaseSceneTest, AKillDuringStockingLosesNoItem) {
    // Two metal on the back; the rifle factory takes them one a pass, and its powder input stays empty.
    for (const double walked : {3.8, 4.0, 4.1, 4.2, 4.25, 4.3, 4.6}) {
        SCOPED_TRACE(walked);
        TempDataFolder folder;
        CampaignRun run(folder.Path());
        ExpectPassed(run.Kill(IntoTheBase("2026-03-02 10:00:00",
                                          "set int \"Rifle Production Unit 1 Unlocked\" 1\n"
                                          "set string \"Player Stack Info\" {\"list\":[0,0]}\n") +
                              "press 540 600\nmove 540 750\nwait " + std::to_string(walked) + "\n"));
        ExpectPassed(run.Play("wait 0.1\n"));
        const std::string stack = Saved(run, "Player Stack Info");
        const int carried = static_cast<int>(std::count(stack.begin(), stack.end(), '0'));
        EXPECT_EQ(carried + SavedInt(run, "Rifle Production Unit 1 needed mat 0 count"), 2) << stack;
    }
}

TEST(BaseSceneTest, TheStackComesBackOnTheAvatarsBack) {
    TempDataFolder folder;
    CampaignRun run(folder.Path());
    ExpectPassed(run.Play(IntoTheBase("2026-03-02 10:00:00", "set int \"Metal Producer 1 Unlocked\" 1\n") +
                          "wait 4.5\npress 540 600\nmove 490 742\nwait 2.75\nrelease 490 742\nwait 1.2\n"
                          "expect key \"Player Stack Info\" {\"list\":[0,0]}\n"));
    ExpectPassed(run.Open(IntoTheBase("2026-03-02 11:00:00")));
    const CharacterMovementManager& avatar = *IdealUIManager::instance->playerAvatar;
    ASSERT_EQ(avatar.collectedItems.size(), 2u);
    EXPECT_EQ(avatar.collectedItems[0]->GetTransform().Parent(), avatar.stackingStartPos.Get());
    EXPECT_EQ(avatar.GetLastCollectionItemType(), RawMaterialType::Helmet);
}

TEST(BaseSceneTest, TheTroopSpawnerCallsUpATroopEveryTwentySecondsAndItsCheckFillsTheBlock) {
    TempDataFolder folder;
    CampaignRun run(folder.Path());
    // Bought 25 s before the base opens: one troop stands, the next is half way.
    ExpectPassed(run.Open(IntoTheBase("2026-03-02 10:00:00",
                                      "set int \"Troop Camp 1 Unlocked\" 1\n"
                                      "set string \"Troop Camp 1 Building Unlock Time\" \"09:59:38\"\n"
                                      "set string \"Troop Camp 1 Building Unlock Date\" \"02-03-2026\"\n")));
    const UnitProducingItem* spawner = nullptr;
    for (GameObject* object : Runtime::Current().Objects())
        if (object->name == "Troop Camp 1") spawner = object->Get<UnitProducingItem>();
    ASSERT_TRUE(spawner);
    EXPECT_EQ(spawner->spawnedTroops.size(), 1u);
    ExpectPassed(run.Continue("wait 15\n"));
    EXPECT_EQ(spawner->spawnedTroops.size(), 2u);
    ExpectPassed(run.Continue("click checkTroopsButton\n"));
    EXPECT_EQ(spawner->troopFormationPos->ChildCount(), 2 + 6);
    EXPECT_EQ(spawner->spawnedTroops.size(), 2u);
}

TEST(BaseSceneTest, ProductionCatchesUpOnTheTimeTheAppWasClosed) {
    // The first run is killed 2.5 s into the producer's second cycle, which began at 10:00:07.
    struct Case {
        const char* what;
        const char* restart;  // the clock of the second run; the base opens 3.5 s later
        int pile;
        double nextProductIn;  // from half a second after the base opened; 0: the pile is full
    };
    const Case cases[] = {
        {"at once", "2026-03-02 10:00:10", 2, 1.5},
        {"five cycles later", "2026-03-02 10:00:30", 4, 0},
        {"the clock set back", "2026-03-02 09:00:00", 1, 3.5},
        {"a day later", "2026-03-03 10:00:10", 4, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDataFolder folder;
        CampaignRun run(folder.Path());
        ExpectPassed(
            run.Kill(IntoTheBase("2026-03-02 10:00:00", "set int \"Metal Producer 1 Unlocked\" 1\n") +
                     "wait 6\nexpect key \"Metal Producer 1 produced items count\" 1\n"
                     "expect key \"Metal Producer 1 Last Produced Time\" \"10:00:07\"\n"));
        ExpectPassed(run.Open(IntoTheBase(c.restart)));
        const RawMaterialProductionManager* producer = Building("Metal Producer 1");
        ASSERT_TRUE(producer);
        EXPECT_EQ(producer->manufacturedItems.size(), static_cast<size_t>(c.pile));
        if (c.nextProductIn == 0) {
            ExpectPassed(run.Continue("wait 6\n"));
            EXPECT_EQ(producer->manufacturedItems.size(), static_cast<size_t>(c.pile));
            continue;
        }
        ExpectPassed(run.Continue("wait " + std::to_string(c.nextProductIn - 0.3) + "\n"));
        EXPECT_EQ(producer->manufacturedItems.size(), static_cast<size_t>(c.pile));
        ExpectPassed(run.Continue("wait 0.6\n"));
        EXPECT_EQ(producer->manufacturedItems.size(), static_cast<size_t>(c.pile + 1));
    }
}

// --- The army's pipeline across reloads and kills

// A jeep building with its three crew waiting and two metal in stock: a jeep body at 3 s, its demo drive,
// the crew's walk in (2 s), then the jeep's 6 s, the timer stamped at 10:00:10.
constexpr const char* kJeepReady =
    "set int \"Jeep Production Unit 1 Unlocked\" 1\n"
    "set int \"Jeep Production Unit 1 Crew\" 3\n"
    "set int \"Jeep Production Unit 1 needed mat 0 count\" 2\n";

BattleUnitProductionManager* UnitBuilding(const std::string& prefix) {
    return dynamic_cast<BattleUnitProductionManager*>(Building(prefix));
}

TEST(BaseSceneTest, AJeepTrainingGoesOnAfterAKillForTheTimeItHadLeft) {
    struct Case {
        const char* what;
        const char* restart;  // the base opens 3.5 s later; the run's script ends 0.9 s after that
        double jeepIn;        // seconds after the script's end; 0: it is out by then
    };
    // Out a quarter of a second after the base opens (the formations stand first) plus the time left.
    const Case cases[] = {
        {"two seconds into it", "2026-03-02 10:00:09", 3.35},
        {"past its end", "2026-03-02 10:05:00", 0},
        {"the clock set back", "2026-03-02 09:00:00", 5.35},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDataFolder folder;
        CampaignRun run(folder.Path());
        ExpectPassed(
            run.Kill(IntoTheBase("2026-03-02 10:00:00", kJeepReady) +
                     "wait 9\nexpect key \"Jeep Production Unit 1 Training Start Time\" \"10:00:10\"\n"));
        ExpectPassed(run.Open(IntoTheBase(c.restart) + "wait 0.4\n"));
        const BattleUnitProductionManager* jeep = UnitBuilding("Jeep Production Unit 1");
        ASSERT_TRUE(jeep);
        EXPECT_TRUE(jeep->waitingTroopList.empty()) << "the crew are in the training";
        if (c.jeepIn > 0) {
            EXPECT_EQ(jeep->buildingState, BuildingState::occupied);
            EXPECT_EQ(SavedInt(run, "Jeep Production Unit 1 Crew"), 3);
            EXPECT_EQ(SavedInt(run, "Jeep Production Unit 1 produced items count"), 1);
            ExpectPassed(run.Continue("wait " + std::to_string(c.jeepIn - 1) + "\n"));
            EXPECT_EQ(TroopPlacementManager::instance->jeepCount, 0);
            ExpectPassed(run.Continue("wait 1.5\n"));
        }
        EXPECT_EQ(TroopPlacementManager::instance->jeepCount, 1);
        EXPECT_EQ(SavedInt(run, "Jeep Troop Count"), 1);
        EXPECT_EQ(SavedInt(run, "Jeep Production Unit 1 Crew"), 0);
        EXPECT_EQ(SavedInt(run, "Jeep Production Unit 1 produced items count"), 0) << "its body went into it";
        EXPECT_EQ(SavedInt(run, "Jeep Production Unit 1 needed mat 0 count"), 1);
        EXPECT_EQ(jeep->buildingState, BuildingState::vacant);
        EXPECT_TRUE(run.Journal("log").empty()) << run.Journal("log").front();
    }
}

TEST(BaseSceneTest, AJeepTrainingGoesOnThroughTheBasesReload) {
    TempDataFolder folder;
    CampaignRun run(folder.Path());
    // The battle map opened and closed three seconds into the training reloads the base.
    ExpectPassed(run.Open(
        IntoTheBase("2026-03-02 10:00:00", kJeepReady + std::string("set int \"Map Tut Showed\" 1\n")) +
        "wait 9\nclick mapButton\nwait 0.6\nclick closeMapButton\nwait 0.5\nexpect scene \"Ideals V3\"\n"));
    const BattleUnitProductionManager* jeep = UnitBuilding("Jeep Production Unit 1");
    ASSERT_TRUE(jeep);
    EXPECT_EQ(jeep->buildingState, BuildingState::occupied);
    EXPECT_TRUE(jeep->waitingTroopList.empty());
    // Three of its six seconds were left at the reload.
    ExpectPassed(run.Continue("wait 1.5\n"));
    EXPECT_EQ(TroopPlacementManager::instance->jeepCount, 0);
    ExpectPassed(run.Continue("wait 2\n"));
    EXPECT_EQ(TroopPlacementManager::instance->jeepCount, 1);
    EXPECT_EQ(SavedInt(run, "Jeep Production Unit 1 Crew"), 0);
}

TEST(BaseSceneTest, ARecruitTimerLeftHalfWayLeavesNothingPromisedOrSaved) {
    // The recruiting area, and 1.3 s of the 2 s timer.
    const std::string halfWay = IntoTheBase("2026-03-02 10:00:00") +
                                "press 540 600\nmove 146 533\nwait 2.9\nrelease 146 533\nwait 0.8\n"
                                "expect shown timerFillbar\n";
    struct Case {
        const char* what;
        const char* then;
        bool kill;
    };
    const Case cases[] = {
        {"stepping out", "press 540 600\nmove 690 600\nwait 1\nrelease 690 600\nwait 3\n", false},
        {"back to the campaign", "click backButton\nwait 0.5\nexpect scene 9\n", false},
        {"a kill", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDataFolder folder;
        CampaignRun run(folder.Path());
        if (c.kill) {
            ExpectPassed(run.Kill(halfWay));
            ExpectPassed(run.Open("wait 0.1\n"));
        } else {
            ExpectPassed(run.Open(halfWay + c.then));
            if (const auto* troops = UnitBuilding("Troop Training 1")) {
                EXPECT_EQ(troops->anticipatedAndWaitingTroops, 0);
                EXPECT_EQ(TroopPlacementManager::instance->troopFormations[0]
                              .aniticipatedTroopsAndTroopsInFormation,
                          8);
            }
        }
        for (const char* key : {"If First Guy Recruit", "Troop Training 1 Waiting Troops", "Troop Type List"})
            EXPECT_EQ(Saved(run, key), "none") << key;
        EXPECT_EQ(SavedInt(run, "Recruitment 1 Cash Pile"), -1);
    }
}

TEST(BaseSceneTest, TheMapButtonTakesTheReadyColourWithTheNinthTroop) {
    TempDataFolder folder;
    CampaignRun run(folder.Path());
    ExpectPassed(run.Open(IntoTheBase("2026-03-02 10:00:00", "set int \"Map Tut Showed\" 1\n")));
    const IdealUIManager& hud = *IdealUIManager::instance;
    const Color notReady(0.1380384f, 0.4955809f, 0.6226415f, 1);
    EXPECT_EQ(hud.mapButtonImg->color, notReady);
    EXPECT_FALSE(TroopPlacementManager::instance->battleTriggerArea->IsActiveSelf());
    ExpectPassed(
        run.Continue("press 540 600\nmove 146 533\nwait 2.9\nrelease 146 533\nwait 10\n"
                     "expect text battleUnitText \"9\"\n"));
    EXPECT_EQ(hud.mapButtonImg->color, Color(0.2470588f, 0.7215686f, 0.8901961f, 1));
    EXPECT_TRUE(TroopPlacementManager::instance->battleTriggerArea->IsActiveSelf());
}

}  // namespace
}  // namespace drillmoor::testing
