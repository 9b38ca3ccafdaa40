/*
 * Checks the player's coin balance: where it starts, how payouts and purchases change it over
 * time, when it is stored and how displays follow it. Two values are compared throughout: the
 * shown balance, which moves during a count, and the stored one, which is written when the count
 * ends. The usual order is to write the store, sync, start a change and step the simulated clock.
 * The balance belongs to the running app, not to a scene, so some tests load another scene or
 * replace the runtime to see what survives.
 */
#include "core/coin_economy_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/ui_manager.h"
#include "platform/runtime.h"
#include "tests/support/coin_widgets.h"
#include "tests/support/hud_fixture.h"
#include "tests/support/test_folder.h"

namespace drillmoor {
namespace {

constexpr const char* kCoinCount = "Coin Count";

void AddLevelHud() {
    BuildTestHud();
}

class CoinEconomyManagerTest : public HudTest {
  protected:
    // A scene with no coin display; the balance starts from the stored value, as every scene's start does.
    void StartWithBalance(int coins) {
        Settings::SetInt(kCoinCount, coins);
        StartScene([] {});
        CoinEconomyManager::SyncCoinCount();
    }
    int Shown() const { return CoinEconomyManager::EarnedCoins(); }
    // The fallback of -1 tells a balance that was never stored apart from a stored 0.
    int Stored() const { return Settings::GetInt(kCoinCount, -1); }
};

TEST_F(CoinEconomyManagerTest, ANewPlayerStartsWith200AndTheSyncStoresThem) {
    StartHudScene();
    StepFrames(1);  // the HUD's first frame syncs the balance
    EXPECT_EQ(Shown(), 200);
    EXPECT_EQ(Stored(), 200);
    EXPECT_EQ(UIManager::instance->coinCount->text, "200");
}

// A display of a later layer, as the base and the stores hold one: what it was told, in order.
class RecordingCoinDisplay : public Behaviour {
  public:
    std::vector<int> shown;
    // Following starts on activation and reports the current balance straight away. It has to end
    // on deactivation, or an inactive display would still be told.
    void OnActivated() override { FollowShownCoins(this); }
    void OnDeactivated() override { StopFollowingShownCoins(this); }
    void SetCoinCount(int coins) { shown.push_back(coins); }
};

TEST_F(CoinEconomyManagerTest, EveryActiveDisplayFollowsTheShownBalanceAndCatchesUpWhenItComesBack) {
    RecordingCoinDisplay* other = nullptr;
    StartHudScene(
        [&other](UIManager&) { other = GameObject::Create("display")->Add<RecordingCoinDisplay>(); });
    EXPECT_EQ(other->shown, std::vector<int>{200}) << "shown at once when it becomes active";

    CoinEconomyManager::EarnedCoins(9999);
    EXPECT_EQ(UIManager::instance->coinCount->text, "9999");
    EXPECT_EQ(other->shown.back(), 9999);

    other->Owner().SetActive(false);
    CoinEconomyManager::EarnedCoins(12345);
    EXPECT_EQ(other->shown.back(), 9999) << "an inactive display is not told";
    EXPECT_EQ(UIManager::instance->coinCount->text, "12345");
    other->Owner().SetActive(true);
    EXPECT_EQ(other->shown.back(), 12345) << "it shows the balance as it comes back";
    // The entries are 200 on activation, 9999 while active and 12345 on return; the change made
    // while inactive adds none of its own.
    EXPECT_EQ(other->shown.size(), 3u);
    // No frame has been stepped, so the HUD's first-frame sync has not stored a balance either.
    EXPECT_EQ(Stored(), -1) << "writing the shown balance stores nothing";
}

TEST(ShowCoinCountTest, TheLabelShowsTheCoinsAndThePanelFitsTheTextUpTo250) {
    Runtime runtime;
    const CoinWidgets widgets = MakeCoinWidgets("");
    struct Case {
        int coins;
        int margin;
        const char* text;
        float width;
    };
    // The expected widths are 40 per digit plus the margin, capped at 250: "9999" with 50 gives
    // 160 + 50 = 210, while "12345" with 75 would be 275 and stops at 250.
    const Case cases[] = {
        {200, 50, "200", 170},       {200, 75, "200", 195},       {9999, 50, "9999", 210},
        {9999, 75, "9999", 235},     {12345, 50, "12345", 250},   {12345, 75, "12345", 250},
        {123456, 50, "123456", 250}, {123456, 75, "123456", 250},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.coins) + " with a margin of " + std::to_string(c.margin));
        ShowCoinCount(*widgets.label, *widgets.panel, c.coins, c.margin);
        EXPECT_EQ(widgets.label->text, c.text);
        EXPECT_FLOAT_EQ(widgets.panel->LocalSize().x, c.width);
    }
}

TEST(CoinBalanceOfARuntimeTest, AFreshRuntimeOnAnEmptyStoreHas200AndCannotAfford201) {
    {
        // The block destroys this app before the next one is built. A balance that outlived its
        // runtime would show up below as 5000 instead of 200.
        Runtime earlier;
        Settings::SetInt(kCoinCount, 5000);
        CoinEconomyManager::SyncCoinCount();
        EXPECT_TRUE(CoinEconomyManager::CheckIfCanSubstract(5000));
    }
    Runtime runtime;
    EXPECT_EQ(CoinEconomyManager::EarnedCoins(), 200);
    // The balance may be spent to the last coin: 200 of 200 passes, 201 does not.
    EXPECT_TRUE(CoinEconomyManager::CheckIfCanSubstract(200));
    EXPECT_FALSE(CoinEconomyManager::CheckIfCanSubstract(201));
    EXPECT_FALSE(CoinEconomyManager::SubtractCoins(5000, 1, 0)) << "the earlier app's coins are gone with it";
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
    // Reading both balances inside the callback fixes the order at the end of a count: the shown
    // balance reaches 0, the callback runs, then the store is written. A callback that reads the
    // store still finds the old 300.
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
    // The count lasts 1 s after a 0.5 s delay, so it runs from 0.5 to 1.5 s. The steps look at
    // 0.45 s before it, at 0.95 s within it and at 1.55 s after it.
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

TEST_F(CoinEconomyManagerTest, ABalanceNeverWrapsPastTheTopNorReadsBelowNothing) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    struct Case {
        int stored;
        int payout;
        bool counted;  // AddCoins over time, else at once
        int balance;   // shown and stored once the payout is in
        bool logged;
    };
    // 2147483600 + 220 would be 173 past the largest int, so the balance stops at kMax, while kMax
    // - 220 + 220 lands on it exactly. The negative balances start again from 200, so 20 more
    // makes 220.
    const Case cases[] = {
        {2147483600, 220, true, kMax, false},
        {2147483600, 220, false, kMax, false},
        {kMax, kMax, false, kMax, false},
        {kMax - 220, 220, true, kMax, false},
        // A stored debt is no balance the game can use: it reads as a new player's 200, and says so.
        {-1, 20, false, 220, true},
        {kMin, 20, true, 220, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.stored << " + " << c.payout << (c.counted ? " counted" : ""));
        runtime = std::make_unique<Runtime>();
        StartWithBalance(c.stored);
        if (c.counted)
            CoinEconomyManager::AddCoins(c.payout, 1, 0);
        else
            CoinEconomyManager::AddCoins(c.payout);
        StepSeconds(1.5);
        EXPECT_EQ(Shown(), c.balance);
        EXPECT_EQ(Stored(), c.balance);
        EXPECT_EQ(LogLines().size(), c.logged ? 1u : 0u) << "one line however often the balance is read";
    }
}

// Overlapping counts must neither create nor lose coins: each purchase is checked against, and each count
// ends on, the balance after every call made so far.
TEST_F(CoinEconomyManagerTest, OverlappingCountsEndOnTheSumOfEveryChange) {
    enum class Kind { Add, Subtract };
    // The time is in seconds from the start of the case, so calls must be listed in time order.
    // The accepted flag is compared for purchases only.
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
    // In the first case about 200 coins still show at 0.5 s, but only 100 are left once the first
    // purchase is counted in full, so another 200 is refused. The last case is the reverse: about
    // 120 show at 0.2 s, yet 200 is accepted because the payout already counts in full.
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
    BuildList builds = HudBuilds();
    builds.AddScene("Level", AddLevelHud);
    builds.AddScene("Next level", AddLevelHud);
    StartBuilds(std::move(builds));
    StepFrames(1);
    CoinEconomyManager::AddCoins(100, 1, 0);
    StepSeconds(0.3);
    // The load comes 0.3 s into a 1 s count. The count has to outlive the old scene, and the new
    // HUD's sync must not put the balance back to the stored 200.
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
    options.dataFolder = testing::TestFolderPath("drillmoor-coin-quit");
    // Clears what an interrupted run may have left, since a stored balance would change where the
    // first launch starts.
    std::filesystem::remove_all(options.dataFolder);
    // Plays one session from start to quit. The runtime is destroyed when the lambda returns, so
    // the data folder named in the shared options is what carries a balance from one launch to the
    // next.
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
        // The session quits halfway through this count, with about 450 shown. Neither that nor the
        // full 700 may come back, because a count stores its result only when it ends.
        CoinEconomyManager::AddCoins(500, 1, 0);
        runtime.StepSeconds(0.5);
        EXPECT_GT(CoinEconomyManager::EarnedCoins(), 200);
    });
    launch([](Runtime&) { EXPECT_EQ(CoinEconomyManager::EarnedCoins(), 200); });
    std::filesystem::remove_all(options.dataFolder);
}

}  // namespace
}  // namespace drillmoor
