#include "core/coin_economy_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "base/ideal_ui_manager.h"
#include "core/ui_manager.h"
#include "platform/runtime.h"
#include "progression/store_ui_manager.h"
#include "tests/support/runtime_fixture.h"

namespace drillmoor {
namespace {

constexpr const char* kCoinCount = "Coin Count";

// A coin label and the panel it sits on, as every coin display holds them.
struct CoinWidgets {
    Ref<Text> label;
    Ref<UiRect> panel;
};
CoinWidgets MakeCoinWidgets(const std::string& prefix) {
    GameObject* panel = GameObject::Create(prefix + "coinPanel");
    auto* rect = panel->Add<UiRect>();
    auto* label = GameObject::Create(prefix + "coinCount", panel)->Add<Text>();
    return {label, rect};
}

// A level HUD that shows nothing but coins.
void AddLevelHud() {
    auto* hud = GameObject::Create("UIManager")->Add<UIManager>();
    hud->totalNoOfElementToProgres = 1;
    const CoinWidgets coins = MakeCoinWidgets("");
    hud->coinCount = coins.label;
    hud->coinPanel = coins.panel;
}

class CoinEconomyManagerTest : public engine::testing::RuntimeTest {
  protected:
    // A scene with no coin display; the balance starts from the stored value, as every scene's start does.
    void StartWithBalance(int coins) {
        Settings::SetInt(kCoinCount, coins);
        StartScene([] {});
        CoinEconomyManager::SyncCoinCount();
    }
    int Shown() const { return CoinEconomyManager::EarnedCoins(); }
    int Stored() const { return Settings::GetInt(kCoinCount, -1); }
};

TEST_F(CoinEconomyManagerTest, ANewPlayerStartsWith200AndTheSyncStoresThem) {
    StartScene(AddLevelHud);
    StepFrames(1);  // the HUD's first frame syncs the balance
    EXPECT_EQ(Shown(), 200);
    EXPECT_EQ(Stored(), 200);
    EXPECT_EQ(UIManager::instance->coinCount->text, "200");
}

TEST_F(CoinEconomyManagerTest, EveryDisplayPresentShowsTheBalanceOnItsOwnPanelWidth) {
    struct Display {
        CoinWidgets widgets;
        int margin;
    };
    std::vector<Display> displays;
    StartScene([&displays] {
        auto* level = GameObject::Create("UIManager")->Add<UIManager>();
        level->totalNoOfElementToProgres = 1;
        auto* base = GameObject::Create("IdealUIManager")->Add<IdealUIManager>();
        auto* store = GameObject::Create("StoreUIManager")->Add<StoreUIManager>();
        displays = {
            {MakeCoinWidgets("level "), 50}, {MakeCoinWidgets("base "), 75}, {MakeCoinWidgets("store "), 50}};
        level->coinCount = displays[0].widgets.label;
        level->coinPanel = displays[0].widgets.panel;
        base->coinCount = displays[1].widgets.label;
        base->coinPanel = displays[1].widgets.panel;
        store->coinCount = displays[2].widgets.label;
        store->coinPanel = displays[2].widgets.panel;
    });

    // Panel widths: the level HUD and the store 40 a character + 50, the base 40 a character + 75; 250 at
    // most.
    struct Case {
        int coins;
        const char* text;
        float levelAndStoreWidth;
        float baseWidth;
    };
    const Case cases[] = {
        {200, "200", 170, 195},
        {9999, "9999", 210, 235},
        {12345, "12345", 250, 250},
        {123456, "123456", 250, 250},
    };
    for (const Case& c : cases) {
        CoinEconomyManager::EarnedCoins(c.coins);
        for (const Display& display : displays) {
            SCOPED_TRACE(display.widgets.label->Owner().name + " at " + std::to_string(c.coins));
            EXPECT_EQ(display.widgets.label->text, c.text);
            EXPECT_FLOAT_EQ(display.widgets.panel->LocalSize().x,
                            display.margin == 75 ? c.baseWidth : c.levelAndStoreWidth);
        }
    }
    EXPECT_EQ(Stored(), -1) << "writing the shown balance stores nothing";
}

TEST_F(CoinEconomyManagerTest, APurchaseTheBalanceCannotCoverIsRefusedAndChangesNothing) {
    StartWithBalance(250);
    bool done = false;
    EXPECT_FALSE(CoinEconomyManager::SubtractCoins(300, 1, 0, [&done] { done = true; }));
    StepSeconds(2);
    EXPECT_FALSE(done);
    EXPECT_EQ(Shown(), 250);
    EXPECT_EQ(Stored(), 250);
    EXPECT_FALSE(CoinEconomyManager::CheckIfCanSubstract(251));
    EXPECT_TRUE(CoinEconomyManager::CheckIfCanSubstract(250));
}

TEST_F(CoinEconomyManagerTest, APurchaseCountsDownThenCallsItsCallerBeforeItStores) {
    StartWithBalance(300);
    int storedWhenDone = -1;
    int shownWhenDone = -1;
    EXPECT_TRUE(CoinEconomyManager::SubtractCoins(300, 1, 0, [&] {
        storedWhenDone = Stored();
        shownWhenDone = Shown();
    }));
    EXPECT_EQ(Shown(), 300) << "the shown balance is still the old one at the call";

    StepSeconds(0.5);
    EXPECT_GT(Shown(), 0);
    EXPECT_LT(Shown(), 300);
    EXPECT_EQ(Stored(), 300);

    StepSeconds(0.6);
    EXPECT_EQ(shownWhenDone, 0);
    EXPECT_EQ(storedWhenDone, 300) << "the caller hears of the purchase before the balance is stored";
    EXPECT_EQ(Stored(), 0);
}

TEST_F(CoinEconomyManagerTest, ACountedPayoutWaitsItsDelayThenCountsUpAndStores) {
    StartWithBalance(200);
    CoinEconomyManager::AddCoins(50, 1, 0.5f);

    StepSeconds(0.45);
    EXPECT_EQ(Shown(), 200);
    StepSeconds(0.5);  // 0.95 s: half way through the count
    EXPECT_GT(Shown(), 200);
    EXPECT_LT(Shown(), 250);
    EXPECT_EQ(Stored(), 200);
    StepSeconds(0.6);  // 1.55 s: done
    EXPECT_EQ(Shown(), 250);
    EXPECT_EQ(Stored(), 250);
}

TEST_F(CoinEconomyManagerTest, AnImmediatePayoutShowsAndStoresAtOnce) {
    StartWithBalance(200);
    CoinEconomyManager::AddCoins(20);
    EXPECT_EQ(Shown(), 220);
    EXPECT_EQ(Stored(), 220);
}

// Overlapping counts must neither create nor lose coins: each purchase is checked against, and each count
// ends on, the balance after every call made so far.
TEST_F(CoinEconomyManagerTest, OverlappingCountsEndOnTheSumOfEveryChange) {
    enum class Kind { Add, Subtract };
    struct Call {
        double at;
        Kind kind;
        int coins;
        float duration;
        bool accepted;
    };
    struct Case {
        const char* name;
        int start;
        std::vector<Call> calls;
        int end;
    };
    const Case cases[] = {
        {"a second purchase is checked against the first one's balance",
         300,
         {{0, Kind::Subtract, 200, 1, true}, {0.5, Kind::Subtract, 200, 1, false}},
         100},
        {"a short purchase inside a long payout",
         200,
         {{0, Kind::Add, 100, 2, true}, {0.5, Kind::Subtract, 50, 0.5f, true}},
         250},
        {"a long purchase outlasting a short one",
         300,
         {{0, Kind::Subtract, 100, 2, true}, {0.1, Kind::Subtract, 50, 0.5f, true}},
         150},
        {"a payout and a purchase of all of it",
         100,
         {{0, Kind::Add, 100, 1, true}, {0.2, Kind::Subtract, 200, 1, true}},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        runtime.reset();  // each case in a fresh app
        runtime = std::make_unique<Runtime>();
        StartWithBalance(c.start);
        double now = 0;
        for (const Call& call : c.calls) {
            StepSeconds(call.at - now);
            now = call.at;
            if (call.kind == Kind::Add)
                CoinEconomyManager::AddCoins(call.coins, call.duration, 0);
            else
                EXPECT_EQ(CoinEconomyManager::SubtractCoins(call.coins, call.duration, 0), call.accepted);
        }
        StepSeconds(3);
        EXPECT_EQ(Shown(), c.end);
        EXPECT_EQ(Stored(), c.end);
    }
}

TEST_F(CoinEconomyManagerTest, ACountGoesOnThroughASceneLoadAndTheNewSceneKeepsIt) {
    Settings::SetInt(kCoinCount, 200);
    BuildList builds;
    builds.AddScene("Level", AddLevelHud);
    builds.AddScene("Next level", AddLevelHud);
    StartBuilds(std::move(builds));
    StepFrames(1);
    CoinEconomyManager::AddCoins(100, 1, 0);
    StepSeconds(0.3);
    Scenes::Load(1);
    StepFrames(2);  // the new HUD syncs while the count still runs

    EXPECT_GT(Shown(), 200);
    StepSeconds(1);
    EXPECT_EQ(Shown(), 300);
    EXPECT_EQ(Stored(), 300);
    EXPECT_EQ(UIManager::instance->coinCount->text, "300");
}

TEST(CoinEconomyManagerQuitTest, QuittingDuringACountKeepsTheBalanceFromBeforeIt) {
    RuntimeOptions options;
    options.dataFolder = std::filesystem::temp_directory_path() / "drillmoor-coin-quit";
    std::filesystem::remove_all(options.dataFolder);
    auto launch = [&options](const std::function<void(Runtime&)>& play) {
        Runtime runtime(options);
        BuildList builds;
        builds.AddScene("Level", [] {});
        runtime.SetBuildList(std::move(builds));
        runtime.Start(0);
        CoinEconomyManager::SyncCoinCount();
        play(runtime);
        runtime.Quit();
    };
    launch([](Runtime& runtime) {
        CoinEconomyManager::AddCoins(500, 1, 0);
        runtime.StepSeconds(0.5);
        EXPECT_GT(CoinEconomyManager::EarnedCoins(), 200);
    });
    launch([](Runtime&) { EXPECT_EQ(CoinEconomyManager::EarnedCoins(), 200); });
    std::filesystem::remove_all(options.dataFolder);
}

}  // namespace
}  // namespace drillmoor
