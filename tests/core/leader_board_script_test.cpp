#include "core/leader_board_script.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/game_manager.h"
#include "platform/runtime.h"
#include "platform/settings.h"
#include "platform/typed_settings.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tests/support/runtime_fixture.h"
#include "tests/support/seam_stand_ins.h"

namespace drillmoor {
namespace {

constexpr float kRowHeight = 100;
const std::vector<std::string> kNames = {"Ava", "Ben", "Cy", "Dee", "Eli"};
const std::vector<std::string> kPictures = {"flag a", "flag b", "flag c"};

Ref<Text> Label(const std::string& name) {
    return GameObject::Create(name)->Add<Text>();
}

struct BoardSetup {
    int rows = 8;
    int sceneRank = 40;
    int scenePoints = 0;
    std::vector<int> topPoints = {5000, 4000, 3000};  // rows 0 to 2
    std::vector<int> rivalPoints;                     // scene points of rows 3 and on
    bool withGun = true;
    int score = 0;
};

// A training ground holding the active gun and the points board, which starts hidden.
class PointsLeaderboardTest : public engine::testing::RuntimeTest {
  protected:
    // A fresh app whose generator starts from `seed`; settings stored after this are what the board reads.
    void Reset(uint64_t seed) {
        RuntimeOptions options;
        options.seed = seed;
        runtime = std::make_unique<Runtime>(options);
    }
    void Open(const BoardSetup& setup) {
        StartScene([this, setup] {
            auto* game = GameObject::Create("GameManager")->Add<GameManager>();
            if (setup.withGun) {
                auto* gun = GameObject::Create("activeShootingScript")->Add<StandInGun>();
                gun->totalScore = setup.score;
                gun->savingString = "RiflePoints";
                game->activeShootingScript = gun;
            }
            GameObject* panel = GameObject::Create("leaderBoard");
            panel->SetActive(false);
            auto* board = panel->Add<LeaderBoardScript>();
            board_ = board;
            for (int k = 0; k < setup.rows; ++k) {
                const std::string n = std::to_string(k);
                LeaderBoardScript::LeaderBoardInformation row;
                row.rankInLeaderBoard = k + 1;
                row.rankText = Label("rankText " + n);
                row.playerImage = GameObject::Create("playerImage " + n)->Add<Image>();
                row.playerNameText = Label("playerNameText " + n);
                if (k < 3) row.points = setup.topPoints[k];
                if (k >= 3 && k - 3 < static_cast<int>(setup.rivalPoints.size()))
                    row.points = setup.rivalPoints[k - 3];
                row.pointsText = Label("pointsText " + n);
                row.playerTransform = &GameObject::Create("row " + n)->GetTransform();
                row.playerTransform->SetLocalPosition({0, -kRowHeight * static_cast<float>(k), 0});
                board->leaderBoardList.push_back(row);
            }
            board->playerRankInLeaderBoard = setup.sceneRank;
            board->playerpoints = setup.scenePoints;
            board->playerRankText = Label("playerRankText");
            board->playerNameText = Label("playerNameText");
            board->pointsText = Label("pointsText");
            board->playerTransform = &GameObject::Create("player row")->GetTransform();
            board->playerTransform->SetLocalPosition({0, -kRowHeight * static_cast<float>(setup.rows), 0});
            board->playerInfo = kPictures;
            board->playerRnadomName = kNames;
        });
        StepFrames(1);
    }
    // Shows the board and lets every climb and save finish.
    void ShowBoard() {
        boardObject().SetActive(true);
        StepSeconds(5);
    }
    GameObject& boardObject() { return board().Owner(); }
    LeaderBoardScript& board() { return *board_; }
    LeaderBoardScript::LeaderBoardInformation& row(int k) { return board().leaderBoardList[k]; }

    Ref<LeaderBoardScript> board_;
};

TEST_F(PointsLeaderboardTest, FarDownTheBoardTheRivalsAreMadeUpJustAheadOfThePlayer) {
    std::vector<int> passedCounts;
    for (uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        SCOPED_TRACE(seed);
        BoardSetup setup;
        setup.score = 120;
        Reset(seed);
        Open(setup);
        ShowBoard();
        // Rows 3 to 6 were generated before the drill's points came in: each 50 to 69 ahead of the one below.
        int below = 0;
        for (int k = 6; k >= 3; --k) {
            const int lead = row(k).points - below;
            EXPECT_GE(lead, 50);
            EXPECT_LE(lead, 69);
            below = row(k).points;
        }
        const int passed = row(5).points < 120 ? 2 : 1;
        passedCounts.push_back(passed);
        EXPECT_EQ(board().playerRankInLeaderBoard, 40 - passed);
        EXPECT_EQ(Settings::GetInt("CurrentRank"), 40 - passed);
        EXPECT_EQ(Settings::GetInt("CurrentPoints"), 120);
        EXPECT_EQ(Settings::GetInt("RiflePoints"), 120);
        EXPECT_EQ(board().pointsText->text, "120");
        // Ranks 39, 38, ... from the bottom up, moved one down for each rival passed.
        for (int k = 6; k >= 3; --k)
            EXPECT_EQ(row(k).rankInLeaderBoard, 39 - (6 - k) + (6 - k < passed ? 1 : 0));
        EXPECT_FLOAT_EQ(board().playerTransform->LocalPosition().y,
                        -kRowHeight * static_cast<float>(7 - passed));
    }
    // The seeds cover a second rival below the drill's score and one at or above it.
    EXPECT_NE(std::count(passedCounts.begin(), passedCounts.end(), 1), 0);
    EXPECT_NE(std::count(passedCounts.begin(), passedCounts.end(), 2), 0);
}

TEST_F(PointsLeaderboardTest, WhileThirteenthOrWorseRowsFromIndexThirteenAreNeverPassed) {
    BoardSetup setup;
    setup.rows = 16;
    setup.sceneRank = 30;  // stays 13th or worse, so nothing is frozen on the way
    setup.topPoints = {900000, 800000, 700000};
    setup.score = 100000;
    Open(setup);
    ShowBoard();
    EXPECT_LT(row(13).points, 100000);
    EXPECT_LT(row(14).points, 100000);
    EXPECT_EQ(row(14).rankInLeaderBoard, 29) << "not passed though it has fewer points";
    EXPECT_EQ(row(13).rankInLeaderBoard, 28);
    EXPECT_EQ(board().playerRankInLeaderBoard, 30 - 10) << "rows 12 down to 3 are passed";
    EXPECT_EQ(Settings::GetInt("CurrentRank"), 20);
}

TEST_F(PointsLeaderboardTest, ThePlayerPassesOnlyRivalsWithFewerPoints) {
    struct Case {
        int score;
        int rank;
    };
    for (const Case& c : {Case{100, 6}, Case{101, 5}}) {
        SCOPED_TRACE(c.score);
        Reset(1);
        TypedSettings::SetBool("CallPointArrayOnce", true);
        TypedSettings::SetList<int>("PointsUnder13", {0, 0, 0, 600, 300, 100, 50});
        BoardSetup setup;
        setup.rows = 7;
        setup.sceneRank = 6;
        setup.scenePoints = 200;
        setup.score = c.score;
        Open(setup);
        ShowBoard();
        EXPECT_EQ(row(4).points, 300) << "the frozen points are shown";
        EXPECT_EQ(board().playerRankInLeaderBoard, c.rank);
        EXPECT_EQ(Settings::GetInt("CurrentRank"), c.rank);
        EXPECT_EQ(Settings::GetInt("CurrentPoints"), 200 + c.score);
    }
}

TEST_F(PointsLeaderboardTest, AShortFrozenListIsExtendedToEveryRowWhenTheFreezeIsStored) {
    TypedSettings::SetList<int>("PointsUnder13", {7, 7});
    BoardSetup setup;
    setup.rows = 7;
    setup.sceneRank = 8;
    setup.scenePoints = 150;
    setup.rivalPoints = {400, 300, 200};
    setup.score = 100;
    Open(setup);
    ShowBoard();
    EXPECT_EQ(board().playerRankInLeaderBoard, 7) << "past the row at 200";
    const std::vector<int> frozen = TypedSettings::GetList<int>("PointsUnder13", {});
    ASSERT_EQ(frozen.size(), 7u);
    for (int k = 3; k < 7; ++k) {
        SCOPED_TRACE(k);
        if (row(k).rankInLeaderBoard <= 7) {
            const int lead = row(k - 1).points - row(k).points;
            EXPECT_GE(lead, 50);
            EXPECT_LE(lead, 69);
            EXPECT_EQ(frozen[k], row(k).points);
        } else {
            EXPECT_EQ(frozen[k], row(k - 1).points);
        }
    }
    EXPECT_TRUE(TypedSettings::GetBool("CallPointArrayOnce", false));
}

TEST_F(PointsLeaderboardTest, ClimbingAboveThirteenthFreezesTheRivalsForLaterShowings) {
    BoardSetup setup;
    setup.sceneRank = 15;
    setup.score = 1000;
    Open(setup);
    ShowBoard();
    ASSERT_LT(board().playerRankInLeaderBoard, 13);
    EXPECT_TRUE(TypedSettings::GetBool("CallPointArrayOnce", false));
    const std::vector<int> frozen = TypedSettings::GetList<int>("PointsUnder13", {});
    ASSERT_EQ(frozen.size(), 8u) << "one entry per row";

    boardObject().SetActive(false);
    As<StandInGun>(GameManager::instance->activeShootingScript)->totalScore = 0;
    ShowBoard();
    for (int k = 3; k < 7; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(row(k).points, frozen[k]) << "shown from the frozen list, not made up again";
        EXPECT_EQ(row(k).pointsText->text, std::to_string(frozen[k]));
    }
    EXPECT_EQ(Settings::GetInt("CurrentPoints"), 1000);
}

TEST_F(PointsLeaderboardTest, AShortFrozenListOnlyGivesItsPointsToTheRowsItReaches) {
    TypedSettings::SetBool("CallPointArrayOnce", true);
    TypedSettings::SetList<int>("PointsUnder13", {0, 0, 0, 600});
    BoardSetup setup;
    setup.rows = 7;
    setup.sceneRank = 6;
    setup.scenePoints = 200;
    setup.rivalPoints = {900, 300, 100};
    Open(setup);
    ShowBoard();
    EXPECT_EQ(row(3).points, 600);
    EXPECT_EQ(row(3).pointsText->text, "600");
    EXPECT_EQ(row(4).points, 300) << "past the list's end the row keeps its points";
    EXPECT_EQ(row(5).points, 100);
    EXPECT_EQ(board().playerRankInLeaderBoard, 6) << "already ahead of the row at 100, behind the one at 300";
    EXPECT_EQ(TypedSettings::GetList<int>("PointsUnder13", {}).size(), 4u)
        << "frozen already: nothing rewritten";
}

TEST_F(PointsLeaderboardTest, RivalNamesAndPicturesComeFromTheirListsAndThePlayerIsYouWithoutAName) {
    for (bool named : {false, true}) {
        SCOPED_TRACE(named);
        Reset(1);
        if (named) Settings::SetString("SelectedName", "Rex");
        Open(BoardSetup{});
        ShowBoard();
        EXPECT_EQ(board().playerNameText->text, named ? "Rex" : "You");
        for (int k = 3; k < 7; ++k) {
            EXPECT_NE(std::find(kNames.begin(), kNames.end(), row(k).playerNameText->text), kNames.end());
            EXPECT_NE(std::find(kPictures.begin(), kPictures.end(), row(k).playerImage->sprite),
                      kPictures.end());
        }
        EXPECT_EQ(row(7).playerNameText->text, "") << "the last row is not a rival";
        EXPECT_EQ(row(0).pointsText->text, "5000");
    }
}

TEST_F(PointsLeaderboardTest, WithoutAGunNoPointsAreAddedAndTheBoardStillShows) {
    BoardSetup setup;
    setup.withGun = false;
    setup.scenePoints = 90;
    Open(setup);
    ShowBoard();
    EXPECT_EQ(board().playerpoints, 90);
    EXPECT_FALSE(Settings::HasKey("RiflePoints"));
    EXPECT_EQ(Settings::GetInt("CurrentPoints"), 90) << "the climb ran and stored the points it had";
    EXPECT_EQ(Settings::GetInt("CurrentRank"), 40);
    EXPECT_GE(row(6).points - 90, 50) << "the rivals are made up around the stored points";
    EXPECT_LE(row(6).points - 90, 69);
}

TEST_F(PointsLeaderboardTest, HidingTheBoardPutsTheRowsBackWhileThePlayerIsFarDown) {
    BoardSetup setup;
    setup.score = 120;
    Open(setup);
    ShowBoard();
    ASSERT_NE(board().playerTransform->LocalPosition().y, -kRowHeight * 8);
    boardObject().SetActive(false);
    EXPECT_FLOAT_EQ(board().playerTransform->LocalPosition().y, -kRowHeight * 8);
    for (int k = 0; k < 7; ++k) EXPECT_FLOAT_EQ(row(k).playerTransform->LocalPosition().y, -kRowHeight * k);
}

}  // namespace
}  // namespace drillmoor
