/*
 * Checks a spawner that adds one troop per interval once its building is bought, until a block of
 * rows is full. BoughtAgo puts the purchase into the settings, then StartWith builds the scene,
 * and the spawner makes up at once for the intervals that have already passed. StepSeconds moves
 * time on from there, and the tests compare spawnedTroops with the places PlaceOf gives. A test
 * that needs a purchase has to store it before StartWith, since the catch-up happens as the scene
 * starts.
 */
#include "base/unit_producing_item.h"

#include "base/timer_stamp.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "scenes/base_buildings.h"
#include "scenes/world_builder.h"
#include "tests/base/base_test.h"
#include "tests/support/expect_near.h"

namespace drillmoor::testing {
namespace {

constexpr const char* kPrefix = "Troop Camp 1";

class UnitProducingItemTest : public BaseTest {
  protected:
    // A spawner of up to 6 troops, one every 10 s, in rows of 3 with 1.5 between them.
    void StartWith(const std::function<void(UnitProducingItem&)>& configure = {}) {
        StartBase([this, configure] {
            // The box is 1 high and centred at y -0.5, so its top lies at y 0, the height of the
            // spawn point and the formation.
            auto* ground = Prop("ground", {0, -0.5f, 0}).Add<BoxCollider>();
            ground->size = {40, 1, 40};
            ground->walkable = true;
            spawner =
                &BuildPurchasable<UnitProducingItem>({.prefix = kPrefix, .at = {0, 0, 0}, .pad = {0, 0, -3}});
            GameObject& root = spawner->Owner();
            spawner->spawnInterval = 10;
            spawner->maxTroopCount = 6;
            spawner->membersInRow = 3;
            spawner->spaceBetweenTroops = 1.5f;
            spawner->troopPrefab = Templates::Find(base_template::kTroop);
            // The root stands at the origin, so these offsets are world positions too and the
            // tests can use them as literals.
            spawner->troopFormationPos = &Prop("troopFormationPos", {-4, 0, 8}, &root).GetTransform();
            spawner->spawnPos = &Prop("spawnPos", {0, 0, 2}, &root).GetTransform();
            GameObject& timer = Prop("spawnTimerIndicator", {0, 3, 0}, &root);
            spawner->spawnTimerIndicator = &timer;
            spawner->spawnTimerFillImage = timer.Add<Image>();
            // Runs last, so that a test's values replace the defaults above.
            if (configure) configure(*spawner);
        });
    }
    // Bought `secondsAgo` before 10:00:00.
    void BoughtAgo(int secondsAgo) {
        SetClock(2026, 3, 2, 10, 0, 0);
        TypedSettings::SetBool(std::string(kPrefix) + " Unlocked", true);
        // A negative count gives a moment ahead of the clock: -3600 stores 11:00:00 while the
        // clock reads 10:00:00.
        TimerStamp{std::string(kPrefix) + " Building Unlock Time",
                   std::string(kPrefix) + " Building Unlock Date"}
            .Store(secondsAgo);
    }
    Vector3 PositionOf(size_t k) const { return spawner->spawnedTroops[k]->GetTransform().Position(); }

    UnitProducingItem* spawner = nullptr;
};

TEST_F(UnitProducingItemTest, TheBlockStandsInRowsOneSpacingBackEach) {
    StartWith([](UnitProducingItem& s) { s.membersInRow = 4; });
    engine::testing::ExpectNear(spawner->PlaceOf(0), {-4, 0, 8});
    engine::testing::ExpectNear(spawner->PlaceOf(3), {0.5f, 0, 8});
    engine::testing::ExpectNear(spawner->PlaceOf(4), {-4, 0, 6.5f});
    engine::testing::ExpectNear(spawner->PlaceOf(9), {-2.5f, 0, 5});
}

// 100 s hold ten intervals, but the block caps the count at 6. Troops owed from before the start
// appear directly on their places instead of walking there.
TEST_F(UnitProducingItemTest, TenIntervalsAfterThePurchaseTheWholeBlockStands) {
    BoughtAgo(100);
    StartWith();
    ASSERT_EQ(spawner->spawnedTroops.size(), 6u);
    for (size_t k = 0; k < 6; ++k) {
        engine::testing::ExpectNear(PositionOf(k), spawner->PlaceOf(static_cast<uint32_t>(k)), 1e-3f,
                                    std::to_string(k));
        EXPECT_TRUE(spawner->spawnedTroops[k]->obstacle->IsEnabled()) << "standing";
    }
    EXPECT_TRUE(spawner->spawnTimerIndicator->IsActive());
    StepSeconds(30);
    EXPECT_EQ(spawner->spawnedTroops.size(), 6u) << "the timer does not run on a full block";
}

// 25 s are two whole intervals and 5 s of the third, hence the fill of 0.5. The third troop is due
// 5 s after the start, between the checks at 4.9 s and 5.1 s.
TEST_F(UnitProducingItemTest, TwoAndAHalfIntervalsAfterThePurchaseTwoStandAndTheThirdComesInHalfAnInterval) {
    BoughtAgo(25);
    StartWith();
    ASSERT_EQ(spawner->spawnedTroops.size(), 2u);
    EXPECT_NEAR(spawner->spawnTimerFillImage->FillAmount(), 0.5f, 0.01f);
    StepSeconds(4.9);
    EXPECT_EQ(spawner->spawnedTroops.size(), 2u);
    StepSeconds(0.2);
    ASSERT_EQ(spawner->spawnedTroops.size(), 3u);
    EXPECT_LT(Vector3::Distance(PositionOf(2), {0, 0, 2}), 0.5f) << "it comes out at the spawn point";
    EXPECT_EQ(spawner->spawnedTroops[2]->GetTransform().Parent(), spawner->troopFormationPos.Get());
    // Place 2 is (-1, 0, 8), about 6.1 from the spawn point, so the walk has to fit into these 5
    // s.
    StepSeconds(5);
    EXPECT_LT(Vector3::Distance(PositionOf(2), spawner->PlaceOf(2)), 0.3f) << "and walks to place 2";
    StepSeconds(5);
    EXPECT_EQ(spawner->spawnedTroops.size(), 4u);
}

// The stored purchase lies an hour ahead. The spawner replaces it with the present moment, so the
// first troop comes one interval later and not after an hour.
TEST_F(UnitProducingItemTest, AClockSetBackStartsTheCountAgainFromNow) {
    BoughtAgo(-3600);
    StartWith();
    EXPECT_TRUE(spawner->spawnedTroops.empty());
    EXPECT_EQ(Settings::GetString(std::string(kPrefix) + " Building Unlock Time"), "10:00:00");
    StepSeconds(10.1);
    EXPECT_EQ(spawner->spawnedTroops.size(), 1u);
}

TEST_F(UnitProducingItemTest, OnlyItsOwnFlagStartsTheSpawner) {
    StartWith([](UnitProducingItem& s) { s.isAlreadyUnlocked = true; });
    EXPECT_TRUE(spawner->visualProp->IsActive()) << "the scene shows it unlocked";
    EXPECT_FALSE(spawner->spawnTimerIndicator->IsActive());
    StepSeconds(30);
    EXPECT_TRUE(spawner->spawnedTroops.empty());
}

// With 100 s owed, working numbers would give a full block, so an empty list shows that the bad
// value stopped the spawner.
TEST_F(UnitProducingItemTest, NumbersThatMakeNoBlockAreLoggedAndSpawnNothing) {
    for (const bool noInterval : {true, false}) {
        SCOPED_TRACE(noInterval ? "an interval of 0" : "rows of 0");
        // Destroys the old runtime before the next is constructed; the assignment alone would
        // construct the new one first.
        runtime.reset();
        runtime = std::make_unique<Runtime>();
        BoughtAgo(100);
        StartWith([noInterval](UnitProducingItem& s) {
            if (noInterval)
                s.spawnInterval = 0;
            else
                s.membersInRow = 0;
        });
        StepSeconds(20);
        EXPECT_TRUE(spawner->spawnedTroops.empty());
        ASSERT_FALSE(LogLines().empty());
        EXPECT_TRUE(LogLines()[0].starts_with("Error: UnitProducingItem \"Troop Camp 1\"")) << LogLines()[0];
    }
}

// Nothing is bought here, so the children come from the check alone. Place 5 is column 2 of row 1,
// at (-1, 0, 6.5).
TEST_F(UnitProducingItemTest, TheCheckFillsEveryPlaceWithoutCountingThem) {
    StartWith();
    spawner->SpawnCheckTroops();
    EXPECT_TRUE(spawner->spawnedTroops.empty());
    EXPECT_EQ(spawner->troopFormationPos->ChildCount(), 6);
    engine::testing::ExpectNear(spawner->troopFormationPos->Child(5)->Position(), spawner->PlaceOf(5));
}

}  // namespace
}  // namespace drillmoor::testing
