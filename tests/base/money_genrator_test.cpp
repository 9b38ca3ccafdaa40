/*
 * Checks a cash pile that grows bundle by bundle, survives in Settings and pays out when the
 * avatar touches it, and the loose bundle that pays by itself. GenarteMoney adds a bundle and
 * saves the new value; the pile's first frame lays the bundles again from that value. The saved
 * value, not the number of bundles, is what gets paid. Tests therefore store a pile or a coin
 * count before StartPile and compare coins, the saved value and the list afterwards.
 */
#include "base/money_genrator.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "base/cash_bundle_colleact.h"
#include "base/ideal_ui_manager.h"
#include "core/coin_economy_manager.h"
#include "scenes/world_builder.h"
#include "tests/base/base_test.h"
#include "tests/support/expect_near.h"

namespace drillmoor::testing {
namespace {

constexpr const char* kKey = "Barracks Cash Pile";

class MoneyGenratorTest : public BaseTest {
  protected:
    // The HUD, a pile with `anchors` anchors at (4, 0, -5), worth 10 a bundle, and the avatar's body.
    void StartPile(int anchors = 3) {
        StartBase([this, anchors] {
            CameraAt("camera", {0, 20, -20}, {0, 0, 0});
            hud = &BuildBaseHud();
            GameObject& object = Prop("Barracks Cash", {4, 0, -5});
            pile = object.Add<MoneyGenrator>();
            pile->moneyPrefeb = Templates::Find(base_template::kCashStack);
            pile->parentTransform = &object.GetTransform();
            pile->moneySpawnPos = &Prop("moneySpawnPos", {4, 0, -3}, &object).GetTransform();
            // The bundles take their height from this object, 0.2, and only their place on the
            // ground from the anchors, which lie at height 0.
            GameObject& slots = Prop("childInfoTransform", {4, 0.2f, -5}, &object);
            // Anchor k stands at x = 3 + k, and its order among the children is the order in which
            // a layer fills.
            for (int k = 0; k < anchors; ++k) Prop("anchor", {3.f + static_cast<float>(k), 0, -5}, &slots);
            pile->childInfoTransform = &slots.GetTransform();
            pile->moneyPerSoliderWillGenrate = 10;
            pile->moneySaveInfo = kKey;
            GameObject& body = Prop("avatar", {0, 0, 0});
            body.tag = "Player";
            avatar = body.Add<SphereCollider>();
            // Has no "Player" tag, so its touch stands for anybody but the avatar.
            GameObject& visitor = Prop("visitor", {0, 0, 0});
            other = visitor.Add<SphereCollider>();
        });
        CoinEconomyManager::SyncCoinCount();
        StepFrames(1);  // the pile's first frame lays it from its value
    }
    int Coins() const { return Settings::GetInt("Coin Count"); }
    // Needs at least one burst to have been played, since back() on an empty list is undefined.
    int LastBurst() const { return hud->moneyColleactParticle->Bursts().back().count; }

    IdealUIManager* hud = nullptr;
    MoneyGenrator* pile = nullptr;
    Collider* avatar = nullptr;
    Collider* other = nullptr;
};

TEST_F(MoneyGenratorTest, BundlesJumpOntoTheAnchorsLayerOnLayer) {
    StartPile();
    for (int k = 0; k < 5; ++k) pile->GenarteMoney();
    EXPECT_EQ(Settings::GetInt(kKey), 50);
    const Transform& fifth = pile->genratedMoneyList[4]->GetTransform();
    engine::testing::ExpectNear(fifth.Position(), {4, 0, -3}, 1e-3f, "it starts at the spawn point");
    StepSeconds(0.35);
    // Index 4 over three anchors gives anchor 4 % 3 = 1, at x = 4, and layer 4 / 3 = 1. A layer is
    // 0.5 high, so the bundle ends at 0.2 + 0.5 = 0.7.
    engine::testing::ExpectNear(fifth.Position(), {4, 0.7f, -5}, 1e-3f, "anchor 1, one layer up");
    engine::testing::ExpectNear(pile->genratedMoneyList[2]->GetTransform().Position(), {5, 0.2f, -5});
}

TEST_F(MoneyGenratorTest, WithoutAnchorsEveryBundleLiesOnThePilePoint) {
    StartPile(0);
    // With no anchors there is nothing to divide the index by, so index 7 gets the same point as
    // index 0, without any layers.
    for (size_t k : {0u, 1u, 7u}) engine::testing::ExpectNear(pile->SlotOf(k), {4, 0.2f, -5});
}

TEST_F(MoneyGenratorTest, APileIsLaidAgainFromItsValueAndPaysItAll) {
    // 35 at 10 a bundle lays three bundles, and the 5 left over stay in the value: the payout is
    // 35, not 30. The burst of 15 is five for each bundle.
    Settings::SetInt(kKey, 35);
    Settings::SetInt("Coin Count", 200);
    StartPile();
    EXPECT_EQ(pile->genratedMoneyList.size(), 3u);
    EXPECT_EQ(pile->totalMoneyWeHave, 35);
    pile->OnTriggerBegin(*avatar);
    EXPECT_EQ(Coins(), 235);
    EXPECT_EQ(Settings::GetInt(kKey), 0);
    EXPECT_EQ(LastBurst(), 15);
    EXPECT_TRUE(pile->genratedMoneyList.empty());
}

TEST_F(MoneyGenratorTest, ASecondTouchPaysNothingAndABundleThatComesMeanwhileKeepsItsValue) {
    Settings::SetInt("Coin Count", 200);
    StartPile();
    // Worth 200 together. At five particles a bundle the burst would be 100, but it stops at 80.
    for (int k = 0; k < 20; ++k) pile->GenarteMoney();
    pile->OnTriggerBegin(*avatar);
    EXPECT_EQ(LastBurst(), 80) << "20 bundles: the burst's most";
    // Comes after the payout, so it starts a new pile of 10 that the first collection must not
    // wipe out. The visitor's touch leaves it alone.
    pile->GenarteMoney();
    pile->OnTriggerBegin(*other);
    StepSeconds(0.1);
    EXPECT_EQ(Coins(), 400);
    EXPECT_EQ(Settings::GetInt(kKey), 10);
    EXPECT_EQ(pile->genratedMoneyList.size(), 1u);
    pile->OnTriggerBegin(*avatar);
    // The first touch has emptied the pile, so this one adds nothing to the 410.
    pile->OnTriggerBegin(*avatar);
    EXPECT_EQ(Coins(), 410);
    EXPECT_EQ(Settings::GetInt(kKey), 0);
}

TEST_F(MoneyGenratorTest, TheBattlesPileMarksItsTutorialWhateverTouchesIt) {
    StartPile();
    pile->OnTriggerBegin(*other);
    EXPECT_FALSE(Settings::HasKey("War Money Colleacted"));
    // The flag alone decides: the same visitor left no mark before it was set.
    pile->haveMoneyColleactingTutorial = true;
    pile->OnTriggerBegin(*other);
    EXPECT_TRUE(TypedSettings::GetBool("War Money Colleacted", false));
}

TEST_F(MoneyGenratorTest, AValueThatCannotBeAPileIsReadAsNone) {
    // A negative value becomes 0, lays no bundles and leaves one log line.
    Settings::SetInt(kKey, -70);
    StartPile();
    EXPECT_EQ(pile->totalMoneyWeHave, 0);
    EXPECT_TRUE(pile->genratedMoneyList.empty());
    EXPECT_EQ(LogLines().size(), 1u);
}

TEST_F(MoneyGenratorTest, AHugeSavedPileIsLaidWithFewerBundlesAndKeepsItsValueWithinTheIntRange) {
    // At 10 a bundle this value would ask for over 214 million objects; the pile lays 1000 and
    // keeps the full value. One more bundle would go 5 past the largest int, so the sum is held at
    // that limit instead of overflowing.
    Settings::SetInt(kKey, std::numeric_limits<int>::max() - 5);
    StartPile();
    EXPECT_EQ(pile->genratedMoneyList.size(), 1000u);
    pile->GenarteMoney();
    EXPECT_EQ(Settings::GetInt(kKey), std::numeric_limits<int>::max());
}

TEST_F(MoneyGenratorTest, BundlesComeOffThePileOldestFirst) {
    StartPile();
    pile->GenarteMoney();
    pile->GenarteMoney();
    // Held before the call, which takes the bundle out of the list.
    const Ref<GameObject> oldest = pile->genratedMoneyList[0];
    GameObject* money = nullptr;
    EXPECT_TRUE(pile->CheckMoneyInList(money));
    EXPECT_EQ(money, oldest.Get());
    EXPECT_TRUE(pile->CheckMoneyInList(money));
    // The list is empty now: the call returns false and resets the pointer, so the caller does not
    // keep the last bundle.
    EXPECT_FALSE(pile->CheckMoneyInList(money));
    EXPECT_EQ(money, nullptr);
}

TEST_F(MoneyGenratorTest, ALooseBundlePaysItsValueOnce) {
    Settings::SetInt("Coin Count", 200);
    StartPile();
    GameObject& cash = LooseCash({8, 0, 8}, 10);
    const Ref<GameObject> watched(cash);
    CashBundleColleact& bundle = *cash.Get<CashBundleColleact>();
    bundle.OnTriggerBegin(*other);
    EXPECT_EQ(Coins(), 200) << "only the avatar collects";
    bundle.OnTriggerBegin(*avatar);
    // The object lives on until the frame ends, so a second touch in the same frame still reaches
    // it and must not pay again. The watched reference turns empty one frame later.
    bundle.OnTriggerBegin(*avatar);
    EXPECT_EQ(Coins(), 210);
    EXPECT_EQ(LastBurst(), 10);
    StepFrames(1);
    EXPECT_FALSE(watched);
}

}  // namespace
}  // namespace drillmoor::testing
