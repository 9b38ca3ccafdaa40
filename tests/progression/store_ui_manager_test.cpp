/*
 * Checks that the store's coin counter and the width of its panel follow the balance, first on
 * opening and again after a change.
 */
#include "progression/store_ui_manager.h"

#include <gtest/gtest.h>

#include <string>

#include "core/coin_economy_manager.h"
#include "tests/support/coin_widgets.h"
#include "tests/support/runtime_fixture.h"

namespace drillmoor {
namespace {

class StoreUIManagerTest : public engine::testing::RuntimeTest {};

TEST_F(StoreUIManagerTest, TheCounterFollowsTheBalanceOnAPanelOf40ACharacterAnd50) {
    StartScene([] {
        auto* store = GameObject::Create("StoreUIManager")->Add<StoreUIManager>();
        const CoinWidgets coins = MakeCoinWidgets("store ");
        store->coinCount = coins.label;
        store->coinPanel = coins.panel;
    });
    StoreUIManager& store = *StoreUIManager::instance;
    EXPECT_EQ(store.coinCount->text, "200") << "the balance shows as the store opens";
    // Three digits at 40 each plus 50 make 170; the five digits below make 250.
    EXPECT_FLOAT_EQ(store.coinPanel->LocalSize().x, 170);
    // The counter goes from 200 to 12345, not 12545, so it shows the value passed and not a sum.
    CoinEconomyManager::EarnedCoins(12345);
    EXPECT_EQ(store.coinCount->text, "12345");
    EXPECT_FLOAT_EQ(store.coinPanel->LocalSize().x, 250);
}

}  // namespace
}  // namespace drillmoor
