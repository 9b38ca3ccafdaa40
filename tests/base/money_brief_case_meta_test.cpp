/*
 * Checks when the briefcase stands on its spot, what a collection pays and what it leaves in
 * Settings. The avatar's touch opens the offer on the HUD, the accept button plays the rewarded
 * video, and a watched one pays the current rung and restarts the wait. StartBriefcase builds all
 * of this from the store, so saved times, rungs and coins have to be set before it. Time comes
 * from the simulated clock, which the tests set and step.
 */
#include "base/money_brief_case_meta.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/ideal_ui_manager.h"
#include "core/coin_economy_manager.h"
#include "scenes/world_builder.h"
#include "tests/base/base_test.h"

namespace drillmoor::testing {
namespace {

// Holds the time of the last collection. The same name with " Date" added holds its day, and with
// "CurrentRvvalue" added the rung of the ladder.
constexpr const char* kKey = "Briefcase Collected";

class MoneyBriefCaseMetaTest : public BaseTest {
  protected:
    // The HUD, the briefcase's spot on a 600 s timer, and the avatar's body.
    void StartBriefcase() {
        StartBase([this] {
            CameraAt("camera", {0, 20, -20}, {0, 0, 0});
            hud = &BuildBaseHud();
            GameObject& spot = Prop("MoneyBriefCaseMeta", {0, 0, -12});
            briefcase = spot.Add<MoneyBriefCaseMeta>();
            briefcase->briefCaseMeta = Templates::Find(base_template::kBriefcase);
            briefcase->placeToSpawn = &Prop("placeToSpawn", {0, 0, -12}, &spot).GetTransform();
            briefcase->timeToSpawnAfterSec = 600;
            briefcase->savingNameLastTimeColleacted = kKey;
            GameObject& body = Prop("avatar", {0, 0, 0});
            body.tag = "Player";
            avatar = body.Add<SphereCollider>();
        });
        // Takes up the coins a test has stored before the start.
        CoinEconomyManager::SyncCoinCount();
        StepFrames(1);
    }
    // The avatar steps up and a watched video pays.
    void Collect() {
        // The touch has to come first, since it is what marks the HUD's offer as the briefcase's.
        // The two frames after the button let the video's answer arrive.
        briefcase->OnTriggerBegin(*avatar);
        hud->OnClickReawrdAcceptButton();
        StepFrames(2);
    }
    void Leave() { briefcase->OnTriggerEnd(*avatar); }

    IdealUIManager* hud = nullptr;
    MoneyBriefCaseMeta* briefcase = nullptr;
    Collider* avatar = nullptr;
};

TEST_F(MoneyBriefCaseMetaTest, PayoutsClimbTheLadderAndStayAtTheTop) {
    SetClock(2026, 3, 2, 10, 0, 0);
    Settings::SetInt("Coin Count", 0);
    StartBriefcase();
    briefcase->timeToSpawnAfterSec = 10;  // the ladder is the same whatever the wait
    std::vector<int> paid;
    for (int k = 0; k < 8; ++k) {
        ASSERT_TRUE(briefcase->spawnBrifCase) << "collection " << k;
        const int before = Settings::GetInt("Coin Count");
        Collect();
        paid.push_back(Settings::GetInt("Coin Count") - before);
        Leave();
        // Just past the 10 s wait, so the briefcase is back for the next round's assertion.
        StepSeconds(10.1);
    }
    // The rungs run from 0 to 6, with 2000 on two of them. The seventh collection pays rung 6, and
    // the eighth pays it again because the rung stays there.
    EXPECT_EQ(paid, (std::vector<int>{750, 1000, 1500, 2000, 2000, 3000, 4000, 4000}));
    EXPECT_EQ(Settings::GetInt(std::string(kKey) + "CurrentRvvalue"), 6);
}

TEST_F(MoneyBriefCaseMetaTest, ACollectionStampsTheTimeAndTakesTheBriefcaseForTenMinutes) {
    // Half a minute before midnight, so that the wait runs into the next day.
    SetClock(2026, 3, 2, 23, 59, 30);
    StartBriefcase();
    briefcase->OnTriggerBegin(*avatar);
    EXPECT_TRUE(hud->isBriefcaseReward);
    EXPECT_EQ(hud->rewardPosition, "MetaBriefcaseMoneyColleacted");
    EXPECT_TRUE(hud->moneyInfo->IsActive());
    EXPECT_EQ(hud->rewardMoneyText->text, "750");
    hud->OnClickReawrdAcceptButton();
    StepFrames(2);
    EXPECT_FALSE(briefcase->spawnBrifCase);
    EXPECT_EQ(hud->moneyColleactParticle->Bursts().back().count, 80);
    EXPECT_EQ(Settings::GetString(kKey), "23:59:30");
    EXPECT_EQ(Settings::GetString(std::string(kKey) + " Date"), "02-03-2026");
    EXPECT_EQ(Settings::GetString("Last Rv WatchTime"), "23:59:30");
    // Just after midnight it is not due: the wait counts the date too.
    StepSeconds(60);
    // The clock now reads 00:00:30, earlier in the day than the saved 23:59:30. Without the date
    // that would pass for a time from the day before, and the briefcase would be back too soon.
    EXPECT_FALSE(briefcase->spawnBrifCase);
    // 60 and 539 make 599 s, one short of the wait; the next step takes it past 600.
    StepSeconds(539);
    EXPECT_FALSE(briefcase->spawnBrifCase);
    StepSeconds(1.1);
    EXPECT_TRUE(briefcase->spawnBrifCase);
    // Away from it, the offer goes.
    Leave();
    EXPECT_FALSE(hud->rewardPanel->IsActive());
    EXPECT_FALSE(hud->isBriefcaseReward);
}

TEST_F(MoneyBriefCaseMetaTest, TheFirstFrameShowsTheBriefcaseWhenItIsDue) {
    struct Case {
        const char* what;
        const char* time;  // nullptr: never collected
        const char* date;  // nullptr: a time saved before dates were kept
        bool shown;
    };
    // All measured against 10:00:00 on 2 March 2026 and a wait of 600 s. With a date, a stamp in
    // the future is not due. With a time only, one later than now is read as belonging to an
    // earlier day and is due, and so is a time that cannot be parsed.
    const Case cases[] = {
        {"never collected", nullptr, nullptr, true},
        {"601 s ago", "09:49:59", "02-03-2026", true},
        {"599 s ago", "09:50:01", "02-03-2026", false},
        {"a day ago", "10:00:00", "01-03-2026", true},
        {"the clock set back", "11:00:00", "03-03-2026", false},
        {"a time only, five minutes ago", "09:55:00", nullptr, false},
        {"a time only, later in the day", "11:00:00", nullptr, true},
        {"a time that cannot be read", "noon", "02-03-2026", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The old runtime has to go before the new one is made; the assignment alone would
        // construct the second while the first still lives. A fresh store also matters here,
        // because a case without a date must not find the last one's.
        runtime.reset();
        runtime = std::make_unique<Runtime>();
        SetClock(2026, 3, 2, 10, 0, 0);
        if (c.time) Settings::SetString(kKey, c.time);
        if (c.date) Settings::SetString(std::string(kKey) + " Date", c.date);
        StartBriefcase();
        EXPECT_EQ(static_cast<bool>(briefcase->spawnBrifCase), c.shown);
    }
}

TEST_F(MoneyBriefCaseMetaTest, NotWatchedOrNotThereItPaysNothing) {
    Settings::SetInt("Coin Count", 100);
    StartBriefcase();
    runtime->sdk().SetRewardedAnswer(RewardedAnswer::Skipped);
    Collect();
    EXPECT_TRUE(briefcase->spawnBrifCase);
    EXPECT_EQ(Settings::GetInt("Coin Count"), 100);
    // A watched video of another offer while the avatar is away pays nothing either.
    Leave();
    runtime->sdk().SetRewardedAnswer(RewardedAnswer::Watched);
    // Set by hand, as the avatar's leaving has cleared it. The HUD then reports a briefcase reward
    // while nobody stands at the briefcase.
    hud->isBriefcaseReward = true;
    hud->OnClickReawrdAcceptButton();
    StepFrames(2);
    EXPECT_EQ(Settings::GetInt("Coin Count"), 100);
    // No time is stamped either, so an unpaid video does not start the wait.
    EXPECT_FALSE(Settings::HasKey(kKey));
}

TEST_F(MoneyBriefCaseMetaTest, ARungOffTheLadderIsReadAsItsNearestEnd) {
    // -3 is read as rung 0 and 40 as rung 6, with one log line for the correction.
    for (const int stored : {-3, 40}) {
        SCOPED_TRACE(stored);
        runtime.reset();
        runtime = std::make_unique<Runtime>();
        Settings::SetInt(std::string(kKey) + "CurrentRvvalue", stored);
        StartBriefcase();
        EXPECT_EQ(briefcase->currentRvValue, stored < 0 ? 0 : 6);
        EXPECT_EQ(LogLines().size(), 1u);
    }
}

}  // namespace
}  // namespace drillmoor::testing
