#include "core/training_time.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/game_manager.h"
#include "core/leader_board_tournament.h"
#include "core/ui_manager.h"
#include "platform/animator.h"
#include "platform/journal.h"
#include "platform/runtime.h"
#include "platform/settings.h"
#include "platform/time.h"
#include "platform/typed_settings.h"
#include "platform/ui/text.h"
#include "tests/support/hud_fixture.h"
#include "tests/support/seam_stand_ins.h"

namespace drillmoor {
namespace {

// Lives as long as the program, since each HUD built here keeps a pointer to it.
const LevelPrefabScript kLevels{{{"Training Ground", 0, ""}}};

// The defaults describe a drill that counts down from zero, with no weapon and no skill rewards in
// the scene.
struct ClockSetup {
    bool timeReverse = true;
    float timeRef = 0;
    bool isTournamentLevel = false;
    std::vector<float> rivalTimes;  // the result board's rows, fastest first
    float bestTime = 0;             // the tournament row's stored best
    int activeGun = -1;
    int totalScore = 0;
    bool skillRewards = false;
};

ClockSetup Drill(float timeRef) {
    ClockSetup setup;
    setup.timeRef = timeRef;
    return setup;
}

// The default rows matter to several tests: 40 is the fastest rival shown as the best time, and 50
// in the third row is the limit for a cup.
ClockSetup Tournament(std::vector<float> rivalTimes = {40, 45, 50, 60}) {
    ClockSetup setup;
    setup.timeReverse = false;
    setup.isTournamentLevel = true;
    setup.rivalTimes = std::move(rivalTimes);
    return setup;
}

// The HUD's clock labels sit on panels of their own, so that showing "the parent" can be seen.
class TrainingTimeTest : public HudTest {
  protected:
    void Start(const ClockSetup& setup) {
        // The setup is copied into the builder, so the builder does not depend on the caller's
        // object.
        StartHudScene([this, setup](UIManager& ui) {
            UIManager* hud = &ui;
            hud->levelPrefabScript = &kLevels;
            // One row only, which holds the stored best time that the tournament tests vary.
            hud->tournamentInformation.resize(1);
            hud->tournamentInformation[0].timeFloat = setup.bestTime;
            hud->tournamentLeaderBoard = GameObject::Create("tournamentLeaderBoard");
            hud->tournamentLeaderBoard->SetActive(false);
            auto* board = hud->tournamentLeaderBoard->Add<LeaderBoardTournament>();
            for (float t : setup.rivalTimes) {
                LeaderBoardTournament::LeaderBoardInformation row;
                row.time = t;
                board->leaderBoardList.push_back(row);
            }

            auto* game = GameObject::Create("GameManager")->Add<GameManager>();
            game->dontLoadLevel = true;
            game->isTrainingLevel = true;
            game->activeGun = setup.activeGun;
            auto* gun = GameObject::Create("activeShootingScript")->Add<StandInGun>();
            gun->totalScore = setup.totalScore;
            game->activeShootingScript = gun;
            if (setup.skillRewards) GameObject::Create("SkillRewardManager")->Add<StandInSkillRewards>();

            // Created last, when the HUD, the board, the gun and any skill rewards are already in
            // the scene.
            auto* clock = GameObject::Create("TrainingTime")->Add<TrainingTime>();
            clock->timeReverse = setup.timeReverse;
            clock->timeRef = setup.timeRef;
            clock->isTournamentLevel = setup.isTournamentLevel;
            // A value that can be recognised later: a drill that ends with skill rewards present
            // sets it to 0, and without them it stays 7.
            clock->totalTargetShot = 7;
            clock->endEvent.Add([this] { ++ends; });
        });
    }
    TrainingTime& clock() { return *TrainingTime::trainingTime; }
    UIManager& hud() { return ui(); }
    static bool PanelShown(const Ref<Text>& label) {
        // Reads the parent's own flag, because the clock shows and hides the panel around a label
        // and not the label itself.
        return label->Owner().GetTransform().Parent()->Owner().IsActiveSelf();
    }
    std::vector<std::string> DrillEnds() const {
        std::vector<std::string> found;
        for (const std::string& line : Journal("analytics"))
            if (line.find("weaponTrainingEnded") != std::string::npos) found.push_back(line);
        return found;
    }

    int ends = 0;
};

TEST(TrainingTimeText, ShowsMinutesSecondsAndHundredthsWithinTheHour) {
    struct Case {
        float seconds;
        const char* text;
    };
    // Digits are cut off, not rounded: 83.456 shows 45 hundredths and 59.999 stays at 59:99. Hours
    // are dropped, so 3661.5 s, which is 1 h 1 min 1.5 s, reads 01:01:50. The float nearest to
    // 0.29 lies slightly below it and must still show 29.
    for (const Case& c : {Case{83.456f, "01:23:45"}, Case{0, "00:00:00"}, Case{59.999f, "00:59:99"},
                          Case{3661.5f, "01:01:50"}, Case{0.29f, "00:00:29"}}) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(TrainingTime::TimeText(c.seconds), c.text);
    }
}

TEST(TrainingWeaponNames, NameTheFiveDrillWeaponsAndNothingElse) {
    const std::vector<std::string> names = {"", "Rifle", "Pistol", "Sniper", "M16", "Shotgun", ""};
    // The list is shifted by one so that -1 can be asked for. The weapons are 0 to 4, and both
    // neighbours, -1 and 5, give an empty name.
    for (int weapon = -1; weapon <= 5; ++weapon) EXPECT_EQ(TrainingWeaponName(weapon), names[weapon + 1]);
}

TEST_F(TrainingTimeTest, TheFirstClockOfASceneTakesTheSlotAndALaterOneIsKept) {
    Start(Drill(10));
    TrainingTime* first = TrainingTime::trainingTime.Get();
    auto* second = GameObject::Create("second clock")->Add<TrainingTime>();
    StepFrames(1);
    EXPECT_EQ(TrainingTime::trainingTime.Get(), first);
    EXPECT_TRUE(second->IsActiveAndEnabled()) << "a later clock is not destroyed";
}

TEST_F(TrainingTimeTest, ADrillShowsItsPanelsAndCountsDown) {
    Start(Drill(10));
    EXPECT_TRUE(PanelShown(hud().timerText));
    EXPECT_TRUE(PanelShown(hud().scoreText));
    EXPECT_FALSE(PanelShown(hud().bestTimeText));
    StepSeconds(2);
    EXPECT_NEAR(clock().time, 8, 0.05);
    EXPECT_EQ(hud().timerText->text, TrainingTime::TimeText(clock().time));
    EXPECT_EQ(ends, 0);
}

TEST_F(TrainingTimeTest, TheDrillCountDownEndsTheDrillOnce) {
    struct Case {
        const char* what;
        int activeGun;
        bool skillRewards;
        const char* analytics;
        int targetsLeft;
    };
    for (const Case& c : {
             Case{"pistol with skill rewards", 1, true,
                  "event weaponTrainingEnded lastMissionID=4 weaponIndex=1 selectedWeaponType=Pistol", 0},
             Case{"no skill rewards in the scene", 4, false,
                  "event weaponTrainingEnded lastMissionID=4 weaponIndex=4 selectedWeaponType=Shotgun", 7},
             Case{"no drill weapon", -1, true,
                  "event weaponTrainingEnded lastMissionID=4 weaponIndex=-1 selectedWeaponType=", 0},
         }) {
        SCOPED_TRACE(c.what);
        runtime = std::make_unique<Runtime>();
        ends = 0;
        // Written after the new runtime is in place and before the scene starts. Day 5 is reported
        // as lastMissionID=4, the mission before the current one.
        Settings::SetInt("CurrentDay", 5);
        ClockSetup setup = Drill(0.5f);
        setup.activeGun = c.activeGun;
        setup.totalScore = 120;
        setup.skillRewards = c.skillRewards;
        Start(setup);
        // The drill lasts 0.5 s, so it is still running at 0.4 s and over at 0.7 s, where the time
        // must be exactly 0 and not a little below.
        StepSeconds(0.4);
        EXPECT_EQ(ends, 0);
        StepSeconds(0.3);
        EXPECT_EQ(clock().time, 0);
        EXPECT_EQ(hud().timerText->text, "00:00:00");
        // Another second on an ended clock, to catch an end event, an analytics line or a reward
        // that repeats in later frames.
        StepSeconds(1);
        EXPECT_EQ(ends, 1);
        EXPECT_EQ(DrillEnds(), std::vector<std::string>{c.analytics});
        EXPECT_EQ(clock().totalTargetShot, c.targetsLeft);
        if (c.skillRewards) {
            EXPECT_EQ(As<StandInSkillRewards>(WeaponSkillRewards::instance)->drillScores,
                      (std::vector<std::pair<int, int>>{{c.activeGun, 120}}))
                << "the rewards take the drill's weapon and score once";
        }
    }
}

TEST_F(TrainingTimeTest, ADrillWithNoTimeEndsOnItsFirstFrame) {
    // A negative time behaves like zero: it ends at once and is shown as 00:00:00, never as a time
    // below zero.
    for (float timeRef : {0.f, -2.f}) {
        SCOPED_TRACE(timeRef);
        runtime = std::make_unique<Runtime>();
        ends = 0;
        Start(Drill(timeRef));
        StepFrames(1);
        EXPECT_EQ(ends, 1);
        EXPECT_EQ(clock().time, 0);
        EXPECT_EQ(hud().timerText->text, "00:00:00");
        StepFrames(5);
        EXPECT_EQ(ends, 1);
        EXPECT_EQ(DrillEnds().size(), 1u);
    }
}

TEST_F(TrainingTimeTest, ATournamentShowsTheBestTimeAgainstTheFastestRival) {
    struct Case {
        float bestTime;
        const char* best;
        const char* personal;
    };
    // The best time is the smaller of the fastest rival's 40 and the stored time, where a stored 0
    // means there is none yet. So 0 shows 40, 38 beats it, and 45 shows 40 as best while the
    // personal time stays 45.
    for (const Case& c : {Case{0, "00:40:00", "00:00:00"}, Case{38, "00:38:00", "00:38:00"},
                          Case{45, "00:40:00", "00:45:00"}}) {
        SCOPED_TRACE(c.bestTime);
        runtime = std::make_unique<Runtime>();
        ClockSetup setup = Tournament();
        setup.bestTime = c.bestTime;
        Start(setup);
        EXPECT_TRUE(PanelShown(hud().bestTimeText));
        EXPECT_FALSE(PanelShown(hud().scoreText)) << "a tournament level hides the score panel";
        EXPECT_EQ(hud().bestTimeText->text, c.best);
        EXPECT_EQ(hud().personalBestTimeText->text, c.personal);
    }
}

TEST_F(TrainingTimeTest, TheStopwatchStartsTheFrameAfterTheCountIn) {
    Start(Tournament());
    StepFrames(1);
    EXPECT_EQ(hud().timerCountDown->text, "3");
    EXPECT_TRUE(hud().timerCountDown->Owner().IsActiveSelf());
    // Each number shown and the frames it stayed up.
    std::vector<std::pair<std::string, int>> counted = {{"3", 1}};
    while (clock().hascountDownTime) {
        EXPECT_EQ(clock().time, 0) << "no time accrues during the count-in";
        StepFrames(1);
        // The label goes away in the frame that ends the count-in. Leaving here keeps that frame
        // from being added to the last number.
        if (!hud().timerCountDown->Owner().IsActiveSelf()) break;
        if (hud().timerCountDown->text == counted.back().first)
            ++counted.back().second;
        else
            counted.push_back({hud().timerCountDown->text, 1});
    }
    EXPECT_FALSE(clock().hascountDownTime);
    EXPECT_EQ(clock().time, 0) << "the count-in's last frame adds nothing either";
    ASSERT_EQ(counted.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(counted[i].first, std::to_string(3 - i));
        // A frame lasts 1/60 s, so a second is 60 frames; one more or less is allowed for rounding
        // where the number changes.
        EXPECT_NEAR(counted[i].second, 60, 1) << "about a second each";
    }
    EXPECT_FALSE(hud().timerCountDown->Owner().IsActiveSelf());
    StepFrames(1);
    // Exactly one frame of time: the stopwatch starts from 0 and owes nothing to the count-in.
    EXPECT_NEAR(clock().time, 1.f / 60, 1e-4);
}

TEST_F(TrainingTimeTest, ATimeScaleOfZeroFreezesTheCountInAndTheStopwatch) {
    Start(Tournament());
    Time::SetScale(0);
    StepSeconds(5);
    EXPECT_TRUE(clock().hascountDownTime);
    Time::SetScale(1);
    // Three seconds go to the count-in and the rest to the stopwatch, so there is a time above
    // zero to freeze next.
    StepSeconds(4);
    const float running = clock().time;
    EXPECT_GT(running, 0);
    Time::SetScale(0);
    StepSeconds(5);
    EXPECT_EQ(clock().time, running);
}

TEST_F(TrainingTimeTest, AStopwatchSlowerThanEveryRivalStopsItselfWithoutACup) {
    Start(Tournament({1, 1.5f, 2, 2.5f}));
    // Skips the count-in, so the stopwatch runs from the next frame.
    clock().hascountDownTime = false;
    // Just short of the slowest rival's 2.5 s. The clock gives up only after passing the last row,
    // not the third one that decides the cup.
    StepSeconds(2.4);
    EXPECT_FALSE(clock().stopTime);
    while (!clock().stopTime) StepFrames(1);
    EXPECT_GT(clock().time, 2.5f);
    EXPECT_EQ(ends, 0) << "the end follows in the next frame";
    const float stopped = clock().time;
    StepFrames(3);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(clock().time, stopped);
    EXPECT_FALSE(clock().hadACup);
    EXPECT_TRUE(hud().tournamentNote->IsActiveSelf());
    EXPECT_FALSE(PanelShown(hud().bestTimeText));
}

TEST_F(TrainingTimeTest, AStoppedTimeWinsACupOnlyWhenStrictlyFasterThanTheThirdRow) {
    // The third row is 50, so 49 wins a cup and an equal 50 does not. The note on the HUD appears
    // only in the second case.
    for (float stoppedAt : {49.f, 50.f}) {
        SCOPED_TRACE(stoppedAt);
        runtime = std::make_unique<Runtime>();
        ends = 0;
        Start(Tournament());
        clock().hascountDownTime = false;
        clock().time = stoppedAt;
        // Only stops the clock. The end event comes from a later frame, so the frames are stepped
        // before anything is checked.
        clock().StopTime();
        StepFrames(2);
        EXPECT_EQ(ends, 1);
        EXPECT_EQ(clock().hadACup, stoppedAt < 50);
        EXPECT_EQ(hud().tournamentNote->IsActiveSelf(), stoppedAt >= 50);
    }
}

TEST_F(TrainingTimeTest, APenaltyShowsItsSecondsPlaysTheAnimationAndAddsTheTime) {
    Start(Tournament());
    // The HUD's timer panel carries the penalty's animation.
    auto* animator = hud().timerText->Owner().GetTransform().Parent()->Owner().Get<Animator>();
    ASSERT_NE(animator, nullptr);
    // These values are exact in binary, so 10 + 2 and 12 + 1.5 can be compared without a
    // tolerance.
    clock().time = 10;
    clock().TimePenalty(2);
    EXPECT_EQ(hud().penaltyText->text, "+2 Sec");
    EXPECT_EQ(clock().time, 12);
    EXPECT_TRUE(animator->GetTrigger("Panalty"));
    clock().TimePenalty(1.5f);
    // The number is written without trailing zeros: 1.5 keeps its fraction, while the penalty of 2
    // above has none.
    EXPECT_EQ(hud().penaltyText->text, "+1.5 Sec");
    EXPECT_EQ(clock().time, 13.5f);
}

TEST_F(TrainingTimeTest, TournamentRanksAreAppendedInOrderAndGoldIsNeverReplaced) {
    struct Case {
        std::vector<int> stored;
        int tournament;
        int code;
        std::vector<int> saved;
    };
    // Tournaments count from 1 and the list from 0, so tournament 2 is the second entry. Code 0 is
    // gold: {0, 2} keeps its gold when tournament 1 is saved with 1, tournament 2 turns the 2 into
    // 1, and tournament 3 has no entry yet and is added at the end.
    for (const Case& c : {Case{{0, 2}, 1, 1, {0, 2}}, Case{{0, 2}, 2, 1, {0, 1}},
                          Case{{0, 2}, 3, 1, {0, 2, 1}}, Case{{}, 1, 0, {0}}, Case{{1}, 1, 0, {0}}}) {
        SCOPED_TRACE(c.tournament);
        runtime = std::make_unique<Runtime>();
        TypedSettings::SetList("TournamentData", c.stored);
        Start(Tournament({40, 45, 50}));
        // The stored list is read on this frame, so it has to run before a rank is saved; the rank
        // is then merged into what was stored.
        StepFrames(1);
        EXPECT_EQ(clock().tournamentRankData, c.stored) << "read on the first frame";
        clock().tournamentIndex = c.tournament;
        clock().SaveTournamentRank(c.code);
        EXPECT_EQ(TypedSettings::GetList<int>("TournamentData", {}), c.saved);
        EXPECT_EQ(clock().noOfGoldTrophies, static_cast<int>(std::count(c.saved.begin(), c.saved.end(), 0)));
    }
}

TEST_F(TrainingTimeTest, AllGoldNeedsAGoldCupInEveryTournament) {
    struct Case {
        std::vector<int> ranks;
        int total;
        bool allGold;
    };
    // Three golds out of four are not enough, and neither is a full list with one other cup. An
    // entry beyond the total does not spoil the result, and with no tournaments at all the answer
    // is true.
    for (const Case& c : {Case{{0, 0, 0}, 4, false}, Case{{0, 0, 0, 0}, 4, true},
                          Case{{0, 1, 0, 0}, 4, false}, Case{{0, 0, 0, 0, 2}, 4, true}, Case{{}, 0, true}}) {
        SCOPED_TRACE(c.ranks.size());
        runtime = std::make_unique<Runtime>();
        Start(Tournament());
        clock().tournamentRankData = c.ranks;
        clock().totalTournament = c.total;
        EXPECT_EQ(clock().GotAllGoldInTournaments(), c.allGold);
    }
}

}  // namespace
}  // namespace drillmoor
