#include "base/ideal_ui_manager.h"

#include <gtest/gtest.h>

#include <string>

#include "core/coin_economy_manager.h"
#include "tests/support/coin_widgets.h"
#include "tests/support/runtime_fixture.h"

namespace drillmoor {
namespace {

class IdealUIManagerTest : public engine::testing::RuntimeTest {};

TEST_F(IdealUIManagerTest, TheCounterFollowsTheBalanceOnAPanelOf40ACharacterAnd75) {
    StartScene([] {
        auto* base = GameObject::Create("IdealUIManager")->Add<IdealUIManager>();
        const CoinWidgets coins = MakeCoinWidgets("base ");
        base->coinCount = coins.label;
        base->coinPanel = coins.panel;
    });
    IdealUIManager& base = *IdealUIManager::instance;
    EXPECT_EQ(base.coinCount->text, "200") << "the balance shows as the base opens";
    EXPECT_FLOAT_EQ(base.coinPanel->LocalSize().x, 195);
    CoinEconomyManager::EarnedCoins(9999);
    EXPECT_EQ(base.coinCount->text, "9999");
    EXPECT_FLOAT_EQ(base.coinPanel->LocalSize().x, 235);
}

}  // namespace
}  // namespace drillmoor
