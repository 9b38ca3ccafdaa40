/*
 * Plays one tournament run against four fixed rivals and checks the stored cup, the player's climb
 * and the banner. Start builds a scene whose clock is already stopped at a chosen time and steps
 * it until that end has been handled; ShowBoard then activates the board, which sets off the
 * climb. Results are read back from the board, the tournament row, Settings and the journal. The
 * helpers go through UIManager::instance, so they follow whichever scene was started last and need
 * Start to have run.
 */
#include "core/leader_board_tournament.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/training_time.h"
#include "core/ui_manager.h"
#include "platform/journal.h"
#include "platform/runtime.h"
#include "platform/settings.h"
#include "platform/typed_settings.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tests/support/hud_fixture.h"

namespace drillmoor {
namespace {

constexpr float kRowHeight = 100;
// Doubles as the default when a cup key is read, so a key that was never written compares equal to
// a row without a cup. Real cups count from 0: gold 0, silver 1, bronze 2.
constexpr int kNoCup = -1;

Ref<Text> Label(const std::string& name) {
    return GameObject::Create(name)->Add<Text>();
}

Ref<Image> Picture(const std::string& name) {
    return GameObject::Create(name)->Add<Image>();
}

struct BoardSetup {
    float playerTime = 0;
    // 0 stands for no best so far: a 41 s run is recorded over it although 41 is not the smaller
    // number.
    float storedBest = 0;
    int storedCup = kNoCup;
    bool movePlayerRank = true;
};

BoardSetup RunOf(float playerTime, bool movePlayerRank = true) {
    BoardSetup setup;
    setup.playerTime = playerTime;
    setup.movePlayerRank = movePlayerRank;
    return setup;
}

// Rivals at 40, 45, 50 and 60 s, one row height apart from the top, and the player's row below them at
// rank 5.
// The HUD holds a board and a tournament row of the test's own.
class LeaderBoardTournamentTest : public HudTest {
  protected:
    void Start(const BoardSetup& setup) {
        StartHudScene([setup](UIManager& ui) {
            UIManager* hud = &ui;
            hud->goldCupSprite = "gold";
            hud->silverCupSprite = "silver";
            hud->bronzeCupSprite = "bronze";
            TournamentInformation row;
            row.cupImage = Picture("cupImage");
            row.timeText = Label("timeText");
            row.timeFloat = setup.storedBest;
            row.cupSavingInt = setup.storedCup;
            row.cupSavingInfo = "Tour1 Cup";
            row.timeSavingInfo = "Tour1 Time";
            row.timeFloatSavingInfo = "Tour1 Seconds";
            hud->tournamentInformation = {row};

            auto* clock = GameObject::Create("TrainingTime")->Add<TrainingTime>();
            clock->timeReverse = false;
            clock->hascountDownTime = false;
            // The clock is stopped from the outset, so the run ends at exactly playerTime and the
            // tests can compare 41 s without a tolerance.
            clock->stopTime = true;
            clock->timeRef = setup.playerTime;

            hud->tournamentLeaderBoard = GameObject::Create("tournamentLeaderBoard");
            // Switched off before the component is added, so that the board first becomes active
            // in ShowBoard.
            hud->tournamentLeaderBoard->SetActive(false);
            auto* board = hud->tournamentLeaderBoard->Add<LeaderBoardTournament>();
            const float times[] = {40, 45, 50, 60};
            for (int i = 0; i < 4; ++i) {
                const std::string n = std::to_string(i);
                LeaderBoardTournament::LeaderBoardInformation rival;
                rival.rankInLeaderBoard = i + 1;
                rival.rankText = Label("rankText " + n);
                rival.time = times[i];
                rival.timeText = Label("timeText " + n);
                rival.name = "Rival " + n;
                rival.playerNameText = Label("playerNameText " + n);
                rival.playerTransform = &GameObject::Create("row " + n)->GetTransform();
                // Ranks count from 1 and rows from 0, so rank r sits at a height of -100 * (r -
                // 1); the player's rank 5 starts at -400.
                rival.playerTransform->SetLocalPosition({0, -kRowHeight * static_cast<float>(i), 0});
                rival.cupImage = Picture("cupImage " + n);
                board->leaderBoardList.push_back(rival);
            }
            board->playerRankInLeaderBoard = 5;
            board->playerRankText = Label("playerRankText");
            board->playerImage = Picture("playerImage");
            board->playerCupImage = Picture("playerCupImage");
            board->playerCupImage->Owner().SetActive(false);
            board->pointsText = Label("pointsText");
            board->playerTransform = &GameObject::Create("player row")->GetTransform();
            board->playerTransform->SetLocalPosition({0, -kRowHeight * 4, 0});
            board->movePlayerRank = setup.movePlayerRank;
            board->successBool = true;
        });
        StepFrames(2);  // the clock has stopped and handled its end
    }
    // Three seconds outlast the longest climb: four rivals at 0.3 s each take 1.2 s, and the rank
    // is stored after that.
    void ShowBoard() {
        UIManager::instance->tournamentLeaderBoard->SetActive(true);
        StepSeconds(3);
    }
    LeaderBoardTournament& board() {
        return *UIManager::instance->tournamentLeaderBoard->Get<LeaderBoardTournament>();
    }
    TournamentInformation& row() { return UIManager::instance->tournamentInformation[0]; }
    float Height(int rival) { return board().leaderBoardList[rival].playerTransform->LocalPosition().y; }
};

// 41 s beats 60, 50 and 45 but not 40, so the climb runs through ranks 4 and 3 to 2 and ends one
// row height below the top. Each rival passed drops one rank.
TEST_F(LeaderBoardTournamentTest, ASilverRunClimbsPastTheSlowerRivalsToSecondPlace) {
    Start(RunOf(41));
    EXPECT_TRUE(TrainingTime::trainingTime->hadACup);
    ShowBoard();
    EXPECT_TRUE(TrainingTime::trainingTime->success);
    EXPECT_EQ(row().cupSavingInt, 1);
    EXPECT_EQ(row().cupImage->sprite, "silver");
    EXPECT_TRUE(UIManager::instance->silverCup);
    EXPECT_FALSE(UIManager::instance->goldCup || UIManager::instance->bronzeCup);
    EXPECT_EQ(Settings::GetInt("Tour1 Cup", kNoCup), 1);
    EXPECT_EQ(Settings::GetString("Tour1 Time"), "00:41:00");
    EXPECT_EQ(Settings::GetFloat("Tour1 Seconds"), 41);
    EXPECT_EQ(TypedSettings::GetList<int>("TournamentData", {}), std::vector<int>{1});

    EXPECT_EQ(board().playerRankInLeaderBoard, 2);
    EXPECT_EQ(board().playerRankText->text, "2");
    EXPECT_EQ(board().currentMovedPosition, 1);
    EXPECT_EQ(Settings::GetInt("RankInLeaderBoard"), 2);
    EXPECT_FLOAT_EQ(board().playerTransform->LocalPosition().y, -kRowHeight);
    EXPECT_FLOAT_EQ(Height(0), 0) << "the fastest rival stays above the player";
    for (int rival = 1; rival < 4; ++rival)
        EXPECT_EQ(board().leaderBoardList[rival].rankInLeaderBoard, rival + 2);
    EXPECT_TRUE(board().playerCupImage->Owner().IsActiveSelf());
    EXPECT_EQ(board().playerCupImage->sprite, "silver");
    // The cups belong to ranks, not to rivals: rival 1 now stands third and shows bronze, rival 2
    // stands fourth and shows none.
    EXPECT_EQ(board().leaderBoardList[1].cupImage->sprite, "bronze");
    EXPECT_FALSE(board().leaderBoardList[2].cupImage->Owner().IsActiveSelf());
    EXPECT_EQ(board().pointsText->text, "00:41:00");
}

TEST_F(LeaderBoardTournamentTest, TheClimbStopsAtTheFirstRivalNotSlowerAndHandsTheCupsOn) {
    // Cups on the player's row and rows 0 to 2 after the climb; "" is a hidden cup. The player's picture goes
    // as the climb passes fourth place and does not come back.
    struct Case {
        float time;
        int rank;
        const char* playerCup;
        std::vector<std::string> rowCups;
        bool playerImageShown;
    };
    // 47 s passes 60 and 50 and halts at 45, giving rank 3; 55 s passes only 60 and lands on rank
    // 4, outside the cups. At 60 s the tie already blocks the first step, so rank 5 and the
    // picture stay as they were.
    for (const Case& c : {
             Case{39, 1, "gold", {"silver", "bronze", ""}, false},
             Case{47, 3, "bronze", {"gold", "silver", ""}, false},
             Case{45, 3, "bronze", {"gold", "silver", ""}, false},  // level with row 1: not passed
             Case{55, 4, "", {"gold", "silver", "bronze"}, false},
             Case{60, 5, "", {"gold", "silver", "bronze"}, true},  // level with the slowest: no climb
         }) {
        SCOPED_TRACE(c.time);
        // A new runtime and scene for each case put the player back at rank 5 and the rivals back
        // on their first rows.
        runtime = std::make_unique<Runtime>();
        Start(RunOf(c.time));
        ShowBoard();
        EXPECT_EQ(board().playerRankInLeaderBoard, c.rank);
        EXPECT_EQ(Settings::GetInt("RankInLeaderBoard"), c.rank);
        EXPECT_FLOAT_EQ(board().playerTransform->LocalPosition().y,
                        -kRowHeight * static_cast<float>(c.rank - 1));
        const Image& playerCup = *board().playerCupImage;
        // A hidden image may still carry a sprite name, so the owner's state decides first and a
        // hidden cup is compared as "".
        EXPECT_EQ(playerCup.Owner().IsActiveSelf() ? playerCup.sprite : "", c.playerCup);
        for (int i = 0; i < 3; ++i) {
            const Image& cup = *board().leaderBoardList[i].cupImage;
            EXPECT_EQ(cup.Owner().IsActiveSelf() ? cup.sprite : "", c.rowCups[i]) << "row " << i;
        }
        EXPECT_EQ(board().playerImage->Owner().IsActiveSelf(), c.playerImageShown);
    }
}

TEST_F(LeaderBoardTournamentTest, ThePlayerPassesOneRivalEveryThreeTenthsOfASecond) {
    Start(RunOf(39));
    UIManager::instance->tournamentLeaderBoard->SetActive(true);
    StepFrames(1);
    EXPECT_EQ(board().playerRankInLeaderBoard, 4) << "the first rival is passed at once";
    EXPECT_FALSE(Settings::HasKey("RankInLeaderBoard"));
    StepSeconds(0.31);
    EXPECT_EQ(board().playerRankInLeaderBoard, 3);
    // At 0.96 s the passes due at 0.6 and 0.9 s have both happened, but the 0.3 s wait after the
    // last one runs until 1.2 s, so the rank is not stored yet.
    StepSeconds(0.65);
    EXPECT_EQ(board().playerRankInLeaderBoard, 1);
    EXPECT_FALSE(Settings::HasKey("RankInLeaderBoard"))
        << "stored once the climb has waited out its last step";
    StepSeconds(0.3);
    EXPECT_EQ(Settings::GetInt("RankInLeaderBoard"), 1);
}

TEST_F(LeaderBoardTournamentTest, CupsGoToTimesStrictlyBetweenTheRows) {
    struct Case {
        float time;
        int cup;
    };
    // The stored cup follows the time, whereas the cups on the board follow the rank: 45 s earns
    // no stored cup, yet the climb shows bronze for it. A time level with a row earns nothing, so
    // 40 gets no cup while 44.9 gets silver.
    for (const Case& c : {Case{39, 0}, Case{40, kNoCup}, Case{44.9f, 1}, Case{45, kNoCup}, Case{49, 2},
                          Case{50, kNoCup}, Case{55, kNoCup}}) {
        SCOPED_TRACE(c.time);
        runtime = std::make_unique<Runtime>();
        Start(RunOf(c.time, false));
        ShowBoard();
        EXPECT_EQ(row().cupSavingInt, c.cup);
        EXPECT_EQ(Settings::GetInt("Tour1 Cup", kNoCup), c.cup);
        EXPECT_EQ(TrainingTime::trainingTime->success, c.time < 50);
        EXPECT_EQ(board().playerRankInLeaderBoard, 5) << "the row stays put without a climb";
    }
}

TEST_F(LeaderBoardTournamentTest, ASlowerRetryKeepsTheStoredBestAndItsCup) {
    BoardSetup setup = RunOf(47);
    // The stored 41 s lies between 40 and 45 and is worth silver, while this run's 47 s would be
    // worth bronze, so the result shows which of the two times was judged.
    setup.storedBest = 41;
    setup.storedCup = 1;
    Start(setup);
    ShowBoard();
    EXPECT_EQ(row().timeFloat, 41);
    EXPECT_FALSE(Settings::HasKey("Tour1 Time")) << "no new best is recorded";
    EXPECT_EQ(row().cupSavingInt, 1) << "the stored best is judged again";
    EXPECT_EQ(board().playerRankInLeaderBoard, 3) << "the climb is by this run's time";
}

TEST_F(LeaderBoardTournamentTest, TheBoardHidesTheBannerWhileShown) {
    Start(RunOf(41));
    ShowBoard();
    UIManager::instance->tournamentLeaderBoard->SetActive(false);
    StepFrames(1);
    const std::vector<std::string> ads = Journal("ad");
    // Only the last two entries matter, since ads may be journaled earlier; the size check keeps
    // size() - 2 from wrapping around on a short list.
    ASSERT_GE(ads.size(), 2u);
    EXPECT_EQ(ads[ads.size() - 2], "banner hidden");
    EXPECT_EQ(ads.back(), "banner shown");
}

}  // namespace
}  // namespace drillmoor
