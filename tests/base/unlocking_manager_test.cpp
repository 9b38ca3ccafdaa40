/*
 * Checks how a purchasable building is set up, bought with coins or a video, and shown at its
 * upgrade level. StartWith builds one building with its HUD, and the tests then call the
 * building's own methods and step time through the payment and the pop-in. Results are read from
 * three sides: the objects in the scene, the stored settings and the lines of the analytics
 * journal. Settings that decide the set-up, such as the balance, the level or the unlock flag,
 * must be written before StartWith.
 */
#include "base/unlocking_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "base/ideal_ui_manager.h"
#include "base/upgrade_objects.h"
#include "core/coin_economy_manager.h"
#include "scenes/base_buildings.h"
#include "scenes/world_builder.h"
#include "tests/base/base_test.h"
#include "tests/support/expect_near.h"

namespace drillmoor::testing {
namespace {

constexpr const char* kPrefix = "Jeep Production Unit 1";

class UnlockingManagerTest : public BaseTest {
  protected:
    // The base HUD and one purchasable thing, set up by `configure` before it becomes active.
    void StartWith(const std::function<void(UnlockingManager&)>& configure = {}) {
        StartBase([this, configure] {
            CameraAt("camera", {0, 20, -20}, {0, 0, 0});
            BuildBaseHud();
            thing = &BuildPurchasable<UnlockingManager>({.prefix = kPrefix,
                                                         .at = {0, 0, 4},
                                                         .pad = {0, 0, 0},
                                                         .cost = 150,
                                                         .index = 7,
                                                         .description = "Jeeps"});
            // Added before the building becomes active, because one that is already unlocked
            // raises this event during its set-up, with no purchase made.
            thing->onPurchaseEvent.Add([this] { ++purchaseEvents; });
            if (configure) configure(*thing);
        });
        CoinEconomyManager::SyncCoinCount();
    }
    bool Stored() const { return TypedSettings::GetBool(std::string(kPrefix) + " Unlocked", false); }
    // Counts lines equal to the whole text, so an event with another building's number or name
    // does not count.
    int Count(std::string_view channel, const std::string& text) const {
        const std::vector<std::string> lines = Journal(channel);
        return static_cast<int>(std::count(lines.begin(), lines.end(), text));
    }

    UnlockingManager* thing = nullptr;
    int purchaseEvents = 0;
};

// The number and the name repeat `.index` and kPrefix as literals, so a change to either in
// StartWith has to be made here too.
constexpr const char* kUnlockedEvent =
    "event unlockedBuilding lastMissionID=0 buildingID=7 buildingName=Jeep Production Unit 1";

TEST_F(UnlockingManagerTest, TheSetUpShowsTheThingLockedBuyableOrUnlocked) {
    // A gate opens when the stored value reaches it: level 9 passes gate 9 and level 8 does not,
    // and 1 claimed reward fails a day gate of 2. An unlock from outside shows the building even
    // at level 3 of 9, but the gate sign stays on beside it.
    struct Case {
        const char* what;
        int levelNo, rewardsClaimed;
        int levelGate, dayGate;
        bool flag;  // stored true from outside
        // Set on the component by the scene. It shows the building without a stored flag, unlike
        // `flag`, which goes into the settings.
        bool alreadyUnlocked;
        bool shown, buyable, gateSign;
    };
    const Case cases[] = {
        {"buyable", 9, 0, 9, 0, false, false, false, true, false},
        {"before its level", 8, 3, 9, 2, false, false, false, false, true},
        {"before its daily reward", 9, 1, 9, 2, false, false, false, false, true},
        {"bought", 9, 0, 0, 0, true, false, true, false, false},
        {"unlocked from outside before its gates", 3, 0, 9, 0, true, false, true, false, true},
        {"unlocked by the scene", 9, 0, 0, 0, false, true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        runtime.reset();
        runtime = std::make_unique<Runtime>();
        // The counter belongs to the fixture and not to the runtime, so it would carry over from
        // the case before.
        purchaseEvents = 0;
        // Written after the new runtime, which starts with empty settings: the last case finds no
        // unlock key although two cases before it stored one.
        Settings::SetInt("LevelNo", c.levelNo);
        Settings::SetInt("Daily Reward Progress", c.rewardsClaimed);
        if (c.flag) TypedSettings::SetBool(std::string(kPrefix) + " Unlocked", true);
        StartWith([&c](UnlockingManager& t) {
            t.unlockingLevel = c.levelGate;
            t.unlockingDay = c.dayGate;
            t.isAlreadyUnlocked = c.alreadyUnlocked;
        });
        EXPECT_EQ(thing->visualProp->IsActive(), c.shown);
        EXPECT_EQ(thing->purchasingTrigger->IsEnabled(), c.buyable);
        EXPECT_EQ(thing->purchasingAreaIndicator->IsActive(), c.buyable);
        EXPECT_EQ(thing->infoIndicator->IsActive(), c.buyable);
        EXPECT_EQ(thing->canPurchaseAreaIndicator->IsActive(), c.gateSign);
        EXPECT_EQ(purchaseEvents, c.shown ? 1 : 0);
        EXPECT_EQ(thing->purchasingCostText->text, "150");
        EXPECT_EQ(thing->unlockableInfoText->text, "Jeeps");
        EXPECT_EQ(thing->visualPropIcon->sprite, "Jeep Production Unit 1 Icon");
        EXPECT_EQ(Settings::HasKey(std::string(kPrefix) + " Unlocked"), c.flag) << "a set-up stores nothing";
    }
}

TEST_F(UnlockingManagerTest, ACoinPurchaseCountsThePriceDownThenPopsTheBuildingIn) {
    Settings::SetInt("Coin Count", 150);
    SetClock(2026, 3, 2, 10, 0, 0);
    StartWith();
    // Read before the purchase, because the pop-in starts from a scale near zero and this is the
    // size it has to return to.
    const Vector3 scale = thing->visualProp->GetTransform().LocalScale();
    thing->UnlockItem();
    EXPECT_TRUE(IdealUIManager::instance->animCoinP->GetTransform().Child(0)->Owner().IsActive())
        << "coins fly";
    StepSeconds(0.5);
    // Halfway through the payment the balance on show is already falling, but the purchase is not
    // stored yet.
    EXPECT_FALSE(Stored());
    EXPECT_GT(CoinEconomyManager::EarnedCoins(), 0);
    EXPECT_LT(CoinEconomyManager::EarnedCoins(), 150);
    StepSeconds(0.55);
    // The flag, its moment and the balance land together, and the store is saved.
    EXPECT_TRUE(Stored());
    // The stored moment is the end of the payment, one second after the call at 10:00:00.
    EXPECT_EQ(Settings::GetString(std::string(kPrefix) + " Building Unlock Time"), "10:00:01");
    EXPECT_EQ(Settings::GetString(std::string(kPrefix) + " Building Unlock Date"), "02-03-2026");
    EXPECT_EQ(Settings::GetInt("Coin Count"), 0);
    EXPECT_EQ(Count("analytics", kUnlockedEvent), 1);
    EXPECT_FALSE(thing->visualProp->IsActive()) << "it pops in first";
    engine::testing::ExpectNear(thing->visualProp->GetTransform().LocalScale(), Vector3::Zero(), 0.2f);
    // 1.6 s after the call: about 1 s of payment and half a second of pop-in are over.
    StepSeconds(0.55);
    EXPECT_TRUE(thing->visualProp->IsActive());
    engine::testing::ExpectNear(thing->visualProp->GetTransform().LocalScale(), scale);
    EXPECT_FALSE(thing->purchasingTrigger->IsEnabled());
    EXPECT_EQ(purchaseEvents, 1);
}

// The calls fall before the payment, during the pop-in at 1.2 s and after it at 3.2 s. One price
// is taken, 1000 - 150 = 850, and the video way neither logs nor raises the event a second time.
TEST_F(UnlockingManagerTest, APurchaseIsPaidOnce) {
    Settings::SetInt("Coin Count", 1000);
    StartWith();
    thing->UnlockItem();
    StepSeconds(1.2);
    thing->UnlockItem();  // still on its pad while it pops in
    StepSeconds(2);
    thing->UnlockItem();
    thing->UnlockItemWithRv();
    StepSeconds(2);
    EXPECT_EQ(Settings::GetInt("Coin Count"), 850);
    EXPECT_EQ(Count("analytics", kUnlockedEvent), 1);
    EXPECT_EQ(purchaseEvents, 1);
}

TEST_F(UnlockingManagerTest, ABalanceOneCoinShortBuysNothing) {
    Settings::SetInt("Coin Count", 149);
    StartWith();
    thing->UnlockItem();
    EXPECT_FALSE(IdealUIManager::instance->animCoinP->GetTransform().Child(0)->Owner().IsActive())
        << "no coins fly";
    // Far longer than the 1 s a payment takes, so a late purchase would show too. The trigger
    // stays enabled, which leaves the building buyable later.
    StepSeconds(3);
    EXPECT_FALSE(Stored());
    EXPECT_EQ(Settings::GetInt("Coin Count"), 149);
    EXPECT_TRUE(thing->purchasingTrigger->IsEnabled());
    EXPECT_EQ(Count("analytics", kUnlockedEvent), 0);
}

// The flag and the moment are stored inside the call, before any time passes, while a coin
// purchase stores them when the payment ends.
TEST_F(UnlockingManagerTest, AVideoUnlockIsStoredAtOnceAndPaysNothing) {
    SetClock(2026, 3, 2, 10, 0, 0);
    StartWith();
    thing->UnlockItemWithRv();
    EXPECT_TRUE(Stored());
    EXPECT_EQ(Settings::GetString(std::string(kPrefix) + " Building Unlock Time"), "10:00:00");
    EXPECT_EQ(Count("analytics", kUnlockedEvent), 1);
    StepSeconds(0.6);
    EXPECT_TRUE(thing->visualProp->IsActive());
    // The test stores no balance, so 200 is what the game started with. It would cover the price
    // of 150, so a charge would leave 50.
    EXPECT_EQ(Settings::GetInt("Coin Count"), 200);
}

TEST_F(UnlockingManagerTest, ThePurchaseEventMayWait) {
    StartWith([](UnlockingManager& t) {
        t.isAlreadyUnlocked = true;
        t.haveDelayInPurchaseEvent = true;
        t.delayInPurchaseEvent = 0.5f;
    });
    EXPECT_EQ(purchaseEvents, 0);
    StepSeconds(0.45);
    EXPECT_EQ(purchaseEvents, 0);
    StepSeconds(0.1);
    EXPECT_EQ(purchaseEvents, 1);
}

// A stored level wins over the scene's own, even when it is 0: with 0 stored and 2 in the scene,
// look 0 shows and currentUprade becomes 0.
TEST_F(UnlockingManagerTest, TheCampUpgradeShowsOneLookPerPart) {
    struct Case {
        const char* what;
        int stored;  // -1: none stored
        int defaultLevel;
        int shownLook;  // -1: the scene's looks, look 0 on
    };
    const Case cases[] = {
        {"nothing stored, the scene's level 0", -1, 0, -1},
        {"nothing stored, the scene's level 1", -1, 1, 1},
        {"level 0 stored", 0, 2, -1},
        {"level 2 stored", 2, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        runtime.reset();
        runtime = std::make_unique<Runtime>();
        // For -1 the key stays absent, which is not the same as a stored 0.
        if (c.stored >= 0) Settings::SetInt("CurrentUpgradeInfo", c.stored);
        StartWith([&c](UnlockingManager& t) { t.currentUprade = c.defaultLevel; });
        const Transform& looks = thing->upgradeInformation[0]->GetTransform();
        // Compares each look in both directions, so a second look left on fails as well as a
        // missing one.
        for (int i = 0; i < looks.ChildCount(); ++i)
            EXPECT_EQ(looks.Child(i)->Owner().IsActiveSelf(), i == (c.shownLook < 0 ? 0 : c.shownLook))
                << "look " << i;
        EXPECT_EQ(thing->currentUprade, c.stored >= 0 ? c.stored : c.defaultLevel);
    }
}

TEST_F(UnlockingManagerTest, UpgradingTheCampRefreshesTheBuildingItIsCalledOnAndTheListedOnes) {
    UnlockingManager* other = nullptr;
    UpgradeObjects* upgrades = nullptr;
    StartWith([&other, &upgrades](UnlockingManager& t) {
        other = &BuildPurchasable<UnlockingManager>({.prefix = "Zone 2", .at = {5, 0, 4}, .pad = {5, 0, 0}});
        upgrades = GameObject::Create("UpgradeObjects")->Add<UpgradeObjects>();
        upgrades->unlockingManager = {&t, other};
    });
    const auto look = [](const UnlockingManager& building, int i) {
        return building.upgradeInformation[0]->GetTransform().Child(i)->Owner().IsActiveSelf();
    };
    // Stores the level and refreshes this one building. The other keeps its old look until
    // UpgradeAllObject goes through the list or it is activated again.
    thing->UpgradeCamp(1);
    EXPECT_EQ(Settings::GetInt("CurrentUpgradeInfo"), 1);
    EXPECT_TRUE(look(*thing, 1));
    EXPECT_TRUE(look(*other, 0)) << "the others wait for their next activation";
    upgrades->UpgradeAllObject();
    EXPECT_TRUE(look(*other, 1));
    EXPECT_FALSE(look(*other, 0));
    // Switched off while level 2 is stored, so its own activation is what can bring look 2 up.
    other->Owner().SetActive(false);
    thing->UpgradeCamp(2);
    other->Owner().SetActive(true);
    EXPECT_TRUE(look(*other, 2)) << "its activation shows the stored level";
}

}  // namespace
}  // namespace drillmoor::testing
