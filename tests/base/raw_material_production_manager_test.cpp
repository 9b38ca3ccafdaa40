/*
 * Checks a production building that turns time, and for a factory also input materials, into a
 * pile of products, and that picks up where it stopped when the scene is loaded again. StartWith
 * builds it from a plan and from what the test has stored; Stock and PickUp stand in for the
 * carriers that feed and empty it. A cycle takes its inputs when it ends, and production halts
 * when the pile is full or an input runs short. The stamp of the cycle under way is what lets a
 * new set-up work out the cycles that passed.
 */
#include "base/raw_material_production_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/raw_material_info_script.h"
#include "base/timer_stamp.h"
#include "scenes/base_buildings.h"
#include "scenes/world_builder.h"
#include "tests/base/base_test.h"
#include "tests/support/expect_near.h"

namespace drillmoor::testing {
namespace {

constexpr const char* kPrefix = "Metal Producer 1";

// The suffix brings its own leading space: Key(" produced items count") is "Metal Producer 1
// produced items count".
std::string Key(const std::string& suffix) {
    return kPrefix + suffix;
}

class RawMaterialProductionManagerTest : public BaseTest {
  protected:
    // One building the scene has unlocked, made to `plan`; a reload of scene 0 builds it again from the
    // store.
    void StartWith(ProductionPlan production,
                   std::function<void(RawMaterialProductionManager&)> configure = {}) {
        // Kept as a member because the build function runs again on a reload, long after StartWith
        // has returned. For the same reason the function holds its own copy of configure.
        plan = std::move(production);
        StartBase([this, configure] {
            building = &BuildPurchasable<RawMaterialProductionManager>(
                {.prefix = kPrefix, .at = {0, 0, 0}, .pad = {0, 0, -3}});
            building->isAlreadyUnlocked = true;
            FitProduction(*building, plan);
            // Comes after FitProduction, so a test can override what the plan has set.
            if (configure) configure(*building);
        });
    }
    // The load happens at the end of a frame, hence the step. The build function then points
    // building at the new object, and pointers into the old scene must not be used any more.
    void Reload() {
        Scenes::Load(0);
        StepFrames(1);
    }
    // A carried item of that kind, as a carrier would drop it into input i.
    void Stock(size_t i, RawMaterialType type = RawMaterialType::Helmet) {
        // The item goes straight into the list with no check of the capacity, so the caller has to
        // stay within it. The type has to be given for an input that does not take helmets.
        GameObject* item = Spawn(CarriedItems()[static_cast<size_t>(type)]);
        building->requiredRawMaterials[i].rawMaterialList.push_back(item);
        building->StartProductionEnum(0);
    }
    // The collector's pick-up: the oldest product off the pile, and production on again.
    bool PickUp() {
        GameObject* item = nullptr;
        const bool picked = building->CheckProducedStockAndSendItem(item);
        // The building has let go of the item, so the test has to destroy it, as nobody carries it
        // away.
        if (picked) Destroy(item);
        // A full pile has stopped production, and taking a product does not restart it; it has to
        // be asked for again.
        building->StartProductionEnum(0);
        return picked;
    }
    size_t Pile() const { return building->manufacturedItems.size(); }
    size_t StockOf(size_t i) const { return building->requiredRawMaterials[i].rawMaterialList.size(); }

    ProductionPlan plan;
    RawMaterialProductionManager* building = nullptr;
};

// No inputs: only time and the four places on the pile limit it.
const ProductionPlan kProducer{
    .product = RawMaterialType::Helmet, .pile = {2, 0, 0}, .interval = 10, .capacity = 4};

// need is what one rifle takes of each input, and capacity is how many of that input the building
// can hold.
ProductionPlan Factory(int need, int capacity) {
    return {.product = RawMaterialType::Rifle,
            .pile = {3, 0, 0},
            .interval = 10,
            .capacity = 4,
            .inputs = {{RawMaterialType::Helmet, {-1, 0, 1}, need, capacity},
                       {RawMaterialType::GunPowder, {1, 0, 1}, need, capacity}},
            .stocking = {0, 0, 0}};
}

TEST_F(RawMaterialProductionManagerTest, AProducerFillsItsPileACycleAtATimeAndStopsWhenItIsFull) {
    SetClock(2026, 3, 2, 10, 0, 0);
    StartWith(kProducer);
    StepFrames(1);
    EXPECT_TRUE(building->spawnTimerIndicator->IsActive());
    EXPECT_EQ(Settings::GetString(Key(" Last Produced Time")), "10:00:00");
    for (size_t made = 1; made <= 4; ++made) {
        // 9.9 s and 0.1 s sit on both sides of the cycle's end, so a product that comes early or
        // late fails.
        StepSeconds(9.9);
        EXPECT_EQ(Pile(), made - 1);
        StepSeconds(0.1);
        EXPECT_EQ(Pile(), made);
        EXPECT_EQ(Settings::GetInt(Key(" produced items count")), static_cast<int>(made));
        EXPECT_EQ(building->noOfUnitsProducedText->text, std::to_string(made));
    }
    EXPECT_FALSE(building->spawnTimerIndicator->IsActive());
    EXPECT_FALSE(building->productionEnumRef.IsRunning());
    // With no cycle under way the stamp has to be gone, or the next set-up would count the idle
    // time as production.
    EXPECT_FALSE(Settings::HasKey(Key(" Last Produced Time")));
    EXPECT_FALSE(Settings::HasKey(Key(" Last Produced Date")));
    StepSeconds(20);
    EXPECT_EQ(Pile(), 4u);
    // One product picked up: the timer runs again.
    EXPECT_TRUE(PickUp());
    EXPECT_EQ(Settings::GetInt(Key(" produced items count")), 3);
    EXPECT_TRUE(building->spawnTimerIndicator->IsActive());
    // The new cycle starts at the pick-up and needs its full ten seconds; the twenty spent waiting
    // count for nothing.
    StepSeconds(10.05);
    EXPECT_EQ(Pile(), 4u);
}

TEST_F(RawMaterialProductionManagerTest, ACycleOfThreeWithOnePlaceLeftMakesOne) {
    // Four places at three a cycle: the first cycle makes 3, the second only the 1 that still
    // fits, and then production stops.
    StartWith(kProducer, [](RawMaterialProductionManager& b) { b.itemsProducedSimultaneously = 3; });
    StepSeconds(10.05);
    EXPECT_EQ(Pile(), 3u);
    StepSeconds(10);
    EXPECT_EQ(Pile(), 4u);
    EXPECT_FALSE(building->productionEnumRef.IsRunning());
}

TEST_F(RawMaterialProductionManagerTest, InputsAreTakenAtTheEndOfACycleAndWhatComesMeanwhileWaits) {
    StartWith(Factory(1, 5));
    StepSeconds(1);
    EXPECT_FALSE(building->productionEnumRef.IsRunning()) << "nothing to make rifles from";
    Stock(0);
    // One helmet is not enough while the gun powder is missing; production needs all its inputs.
    EXPECT_FALSE(building->productionEnumRef.IsRunning());
    EXPECT_EQ(building->requiredRawMaterials[0].rawMatStockInfo->text, "1/5");
    EXPECT_EQ(Settings::GetInt(Key(" needed mat 0 count")), 1);
    Stock(1, RawMaterialType::GunPowder);
    EXPECT_TRUE(building->productionEnumRef.IsRunning());
    StepSeconds(5);
    // Halfway through the cycle there are two helmets and one gun powder. At its end one of each
    // is taken, which leaves one helmet and no powder, so no second cycle starts.
    Stock(0);
    EXPECT_EQ(StockOf(0), 2u) << "the cycle under way takes nothing at its start";
    StepSeconds(5.05);
    EXPECT_EQ(Pile(), 1u);
    EXPECT_EQ(StockOf(0), 1u);
    EXPECT_EQ(StockOf(1), 0u);
    EXPECT_EQ(Settings::GetInt(Key(" needed mat 0 count")), 1);
    EXPECT_EQ(Settings::GetInt(Key(" needed mat 1 count")), 0);
    EXPECT_FALSE(building->productionEnumRef.IsRunning()) << "the gun powder ran out";
}

TEST_F(RawMaterialProductionManagerTest, PilesAndStocksLieOnTheirAnchorsLayerOnLayer) {
    StartWith(kProducer, [](RawMaterialProductionManager& b) {
        // Three anchors under the pile point, a stock point without any.
        Prop("thirdAnchor", {2, 0, 1}, &b.spawnPos->Owner());
        // The anchors get different places on the ground, so that a wrong index shows in x or z.
        b.spawnPos->Child(0)->SetPosition({1, 0, -1});
        b.spawnPos->Child(1)->SetPosition({3, 0, -1});
        b.maxItemsThatCanBeProduced = 7;
        b.spawnPos->SetPosition({2, 0.5f, 0});
    });
    for (size_t k = 0; k < 7; ++k) {
        const Vector3 slot = building->PileSlot(k);
        const Vector3 anchor = building->spawnPos->Child(static_cast<int>(k % 3))->Position();
        EXPECT_FLOAT_EQ(slot.x, anchor.x) << k;
        EXPECT_FLOAT_EQ(slot.z, anchor.z) << k;
        // k / 3 is an integer division and gives the layer. For k = 4 that is anchor 1 and layer
        // 1, at a height of 0.5 + 0.3 = 0.8.
        EXPECT_FLOAT_EQ(slot.y, 0.5f + 0.3f * static_cast<float>(k / 3)) << k;
    }
    RawMaterialInfo bare;
    bare.rawMaterialPlacementPos = &Prop("bareStock", {4, 0, 4}).GetTransform();
    // Without anchors even the sixth item lies on the stock point itself.
    engine::testing::ExpectNear(building->StockSlot(bare, 5), {4, 0, 4});

    StepSeconds(30.1);
    ASSERT_EQ(Pile(), 3u);
    // Held before the pick-up, which shifts the list. The product has to be in its new slot at
    // once, as no frame runs before the check.
    const Ref<GameObject> second = building->manufacturedItems[1];
    EXPECT_TRUE(PickUp());
    EXPECT_EQ(building->manufacturedItems[0], second);
    engine::testing::ExpectNear(second->GetTransform().Position(), building->PileSlot(0), 1e-3f,
                                "one slot down");
}

TEST_F(RawMaterialProductionManagerTest, GunStocksComeBackAsTheGunsTheyHeld) {
    struct Case {
        const char* what;
        int count;
        std::vector<int> types;
        std::vector<WeaponType> made;
    };
    // The saved numbers are those of WeaponType: 0 is the rifle, 1 the M16 and 2 the bazooka. An
    // entry that is missing, or a number with no gun such as 7 or -1, gives a rifle, so the count
    // is kept in any case.
    const Case cases[] = {
        {"as saved", 3, {2, 0, 1}, {WeaponType::Bazooka, WeaponType::Rifle, WeaponType::M16}},
        {"a short list", 3, {2}, {WeaponType::Bazooka, WeaponType::Rifle, WeaponType::Rifle}},
        {"a type without a gun", 2, {7, -1}, {WeaponType::Rifle, WeaponType::Rifle}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        runtime.reset();
        runtime = std::make_unique<Runtime>();
        Settings::SetInt(Key(" needed mat 0 count"), c.count);
        TypedSettings::SetList(Key(" needed mat 0 gun type"), c.types);
        StartWith({.product = RawMaterialType::Rifle,
                   .pile = {3, 0, 0},
                   .interval = 10,
                   .capacity = 2,
                   .inputs = {{RawMaterialType::Rifle, {-1, 0, 1}, 5, 5}}});
        ASSERT_EQ(StockOf(0), c.made.size());
        for (size_t j = 0; j < c.made.size(); ++j)
            EXPECT_EQ(building->requiredRawMaterials[0].rawMaterialList[j]->Get<GunInfoScript>()->weaponType,
                      c.made[j])
                << j;
        // Saving writes one type for each gun in stock, so the short list {2} comes back as {2, 0,
        // 0}.
        building->SaveRawMatsPlayerPrefs();
        std::vector<int> saved;
        for (const WeaponType type : c.made) saved.push_back(static_cast<int>(type));
        EXPECT_EQ(TypedSettings::GetList<int>(Key(" needed mat 0 gun type"), {}), saved);
    }
}

TEST_F(RawMaterialProductionManagerTest, SavedCountsTheBuildingCannotHoldAreReadAsItsBoundsAndLogged) {
    // Read as 0, 5 and 4: nothing below zero, no more than the input's capacity, no more than the
    // pile holds. Each correction is logged once, which makes the three lines.
    Settings::SetInt(Key(" needed mat 0 count"), -4);
    Settings::SetInt(Key(" needed mat 1 count"), 2000000000);
    Settings::SetInt(Key(" produced items count"), 99);
    StartWith(Factory(1, 5));
    EXPECT_EQ(StockOf(0), 0u);
    EXPECT_EQ(StockOf(1), 5u);
    EXPECT_EQ(Pile(), 4u);
    EXPECT_EQ(LogLines().size(), 3u);
}

TEST_F(RawMaterialProductionManagerTest, AProductionIntervalOf0IsLoggedAndMakesNothing) {
    // An interval of 0 would finish cycles without any time passing. The two seconds show that the
    // error is logged once and not with every frame.
    StartWith(kProducer, [](RawMaterialProductionManager& b) { b.productionInterval = 0; });
    StepSeconds(2);
    EXPECT_EQ(Pile(), 0u);
    EXPECT_FALSE(building->productionEnumRef.IsRunning());
    ASSERT_EQ(LogLines().size(), 1u);
    EXPECT_TRUE(LogLines()[0].starts_with("Error: RawMaterialProductionManager \"Metal Producer 1\""))
        << LogLines()[0];
}

TEST_F(RawMaterialProductionManagerTest, TakingUnitsTakesAtMostWhatTheStocksHold) {
    StartWith(Factory(2, 6));
    for (int k = 0; k < 5; ++k) Stock(0);
    for (int k = 0; k < 1; ++k) Stock(1, RawMaterialType::GunPowder);
    // Two rifles at two of each input ask for four helmets and four gun powder. The five helmets
    // drop to 1; the single gun powder drops to 0 and not below.
    building->RemoveRequiredItemsOfUnits(2);
    EXPECT_EQ(StockOf(0), 1u);
    EXPECT_EQ(StockOf(1), 0u);
    EXPECT_EQ(Settings::GetInt(Key(" needed mat 0 count")), 1);
    EXPECT_FALSE(building->productionEnumRef.IsRunning());
}

TEST_F(RawMaterialProductionManagerTest, TheSetUpCatchesUpOnTheCyclesThatPassed) {
    struct Case {
        const char* what;
        // INT32_MIN cannot be a real age here, because negative ones are in use for a stamp that
        // lies in the future.
        int secondsAgo;  // the stamp of the cycle under way; INT32_MIN: none
        int pileSaved, helmets, gunPowder;
        size_t pile, helmetsLeft, gunPowderLeft;
        double nextIn;  // seconds to the next product, 0: none comes
    };
    // Products made up for are bound by time, room and stock, whichever is least. 35 s are three
    // whole cycles, so three are made and the next is 5 s away. After 500 s a pile of 1 has room
    // for three, and two helmets allow only two products. A stamp in the future makes nothing and
    // begins a new cycle of 10 s.
    const Case cases[] = {
        {"no cycle under way", INT32_MIN, 1, 3, 3, 1, 3, 3, 10},
        {"half a cycle", 5, 1, 3, 3, 1, 3, 3, 5},
        {"three cycles and a half", 35, 0, 5, 5, 3, 2, 2, 5},
        {"more cycles than room", 500, 1, 5, 5, 4, 2, 2, 0},
        {"more cycles than stock", 500, 0, 2, 5, 2, 0, 3, 0},
        {"the clock set back", -600, 1, 3, 3, 1, 3, 3, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        runtime.reset();
        runtime = std::make_unique<Runtime>();
        SetClock(2026, 3, 2, 10, 0, 0);
        // The clock has to be set before this, since the stamp is counted back from it.
        if (c.secondsAgo != INT32_MIN)
            TimerStamp{Key(" Last Produced Time"), Key(" Last Produced Date")}.Store(c.secondsAgo);
        Settings::SetInt(Key(" produced items count"), c.pileSaved);
        Settings::SetInt(Key(" needed mat 0 count"), c.helmets);
        Settings::SetInt(Key(" needed mat 1 count"), c.gunPowder);
        StartWith(Factory(1, 5));
        EXPECT_EQ(Pile(), c.pile);
        EXPECT_EQ(StockOf(0), c.helmetsLeft);
        EXPECT_EQ(StockOf(1), c.gunPowderLeft);
        EXPECT_EQ(Settings::GetInt(Key(" produced items count")), static_cast<int>(c.pile));
        EXPECT_EQ(Settings::GetInt(Key(" needed mat 0 count")), static_cast<int>(c.helmetsLeft));
        // Either the pile is full or an input has run out: two intervals pass without a product,
        // and no stamp is left.
        if (c.nextIn == 0) {
            StepSeconds(20);
            EXPECT_EQ(Pile(), c.pile);
            EXPECT_FALSE(Settings::HasKey(Key(" Last Produced Time")));
            continue;
        }
        // Looks 0.2 s before and 0.1 s after the expected moment, so the part of the cycle that
        // had already passed has to be counted as well.
        StepSeconds(c.nextIn - 0.2);
        EXPECT_EQ(Pile(), c.pile);
        StepSeconds(0.3);
        EXPECT_EQ(Pile(), c.pile + 1);
    }
}

TEST_F(RawMaterialProductionManagerTest, ReloadsDuringACycleLoseNoTimeOfIt) {
    SetClock(2026, 3, 2, 10, 0, 0);
    StartWith(kProducer);
    StepSeconds(4);
    Reload();
    StepSeconds(4);
    Reload();
    EXPECT_EQ(Pile(), 0u);
    // 4, 4 and 1.8 s with the reloads' two frames stay just short of ten. A cycle started afresh
    // by the last reload would still need about eight seconds at this point.
    StepSeconds(1.8);
    EXPECT_EQ(Pile(), 0u);
    StepSeconds(0.4);
    EXPECT_EQ(Pile(), 1u) << "ten seconds after the first start, reloads and all";
    Reload();
    EXPECT_EQ(Pile(), 1u) << "the pile is kept";
}

TEST_F(RawMaterialProductionManagerTest,
       ProductionStartsFrameDelayFramesAfterTheSetUpAndTheAnimatorFollowsTheTimer) {
    StartWith(kProducer, [](RawMaterialProductionManager& b) { b.frameDelay = 5; });
    Reload();  // loaded as the game loads the base: in the middle of a run, at the end of a frame
    EXPECT_FALSE(building->productionEnumRef.IsRunning());
    // Four frames are fewer than the delay of five, and two more take it past.
    StepFrames(4);
    EXPECT_FALSE(building->productionEnumRef.IsRunning());
    StepFrames(2);
    EXPECT_TRUE(building->productionEnumRef.IsRunning());
    StepSeconds(5);
    // Five of the ten seconds have passed, so the animator's value is the share of the cycle done,
    // from 0 to 1. The tolerance allows for the frames around the start.
    EXPECT_NEAR(building->ProductionAnimator->GetFloat("Production"), 0.5f, 0.02f);
}

}  // namespace
}  // namespace drillmoor::testing
