/*
 * Checks a points leaderboard on which the player climbs past made-up rivals after a drill, with
 * rank and points kept in Settings between showings. A test describes a scene in BoardSetup, may
 * call Reset and store settings, then calls Open to build the scene and ShowBoard to run the
 * climb; the order matters because Reset replaces the whole runtime. Results are read from the
 * board's rows, its labels and the stored settings. Rows 0 to 2 are record holders, the last row
 * closes the board, and those between are the rivals whose points are generated or, once the
 * player is above 13th, frozen.
 */
#include "core/leader_board_script.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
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
// Shorter than the four rivals of a default board, so pictures must repeat. Tests can check that a
// picture comes from this list but not that it is unique.
const std::vector<std::string> kPictures = {"flag a", "flag b", "flag c"};

Ref<Text> Label(const std::string& name) {
    return GameObject::Create(name)->Add<Text>();
}

// The defaults give four rivals, rows 3 to 6, with the player at 40th, far from the 13th place
// where points freeze. topPoints needs an entry for each of the first three rows, while
// rivalPoints may be shorter than the rivals or empty.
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
        // Settings, log and scene start over with the new runtime, so references into the previous
        // scene must not be used until Open has run again.
        runtime = std::make_unique<Runtime>(options);
    }
    void Open(const BoardSetup& setup) {
        StartScene([this, setup] {
            auto* game = GameObject::Create("GameManager")->Add<GameManager>();
            if (setup.withGun) {
                auto* gun = GameObject::Create("activeShootingScript")->Add<StandInGun>();
                gun->totalScore = setup.score;
                // The name of the setting that collects this gun's own total, apart from the
                // player's overall CurrentPoints. Tests look for RiflePoints because of this line.
                gun->savingString = "RiflePoints";
                game->activeShootingScript = gun;
            }
            GameObject* panel = GameObject::Create("leaderBoard");
            // Hidden while its rows are still being filled, so that the first showing is the one
            // ShowBoard triggers, with the lists complete.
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
                // Rival points are offset by the three record rows: with {900, 300, 100}, row 4
                // reads index 1 and gets 300. Rows past the end of the list keep the default of
                // their struct.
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
            // One slot below the closing row: with 8 rows the player starts at y = -800.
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
    // What the board shows, top to bottom: the rows and the player's, by their height (the closing row is no
    // rival and is left out).
    struct Shown {
        bool player;
        int rank;
        int points;
    };
    std::vector<Shown> OnScreen() {
        std::vector<std::pair<float, Shown>> byHeight;
        // The bound k + 1 leaves out the closing row. std::stoi throws on text that is not a
        // number, so call this after the board has been shown and its labels filled.
        for (int k = 0; k + 1 < static_cast<int>(board().leaderBoardList.size()); ++k)
            byHeight.push_back(
                {row(k).playerTransform->LocalPosition().y,
                 {false, std::stoi(row(k).rankText->text), std::stoi(row(k).pointsText->text)}});
        byHeight.push_back(
            {board().playerTransform->LocalPosition().y,
             {true, std::stoi(board().playerRankText->text), std::stoi(board().pointsText->text)}});
        // Higher y comes first, which turns heights into top-to-bottom order. This reads the order
        // a viewer would see, independent of the order of the list.
        std::sort(byHeight.begin(), byHeight.end(),
                  [](const auto& a, const auto& b) { return a.first > b.first; });
        std::vector<Shown> shown;
        for (const auto& entry : byHeight) shown.push_back(entry.second);
        return shown;
    }
    // The ranks run in order down the board, every row above the player shows at least its points and every
    // row below fewer.
    void ExpectAnOrderlyBoard() {
        const std::vector<Shown> shown = OnScreen();
        const auto player = std::find_if(shown.begin(), shown.end(), [](const Shown& s) { return s.player; });
        // Guards the loops below, which would run past the end if no player entry were found. A
        // failed ASSERT leaves this helper but not the test that called it.
        ASSERT_NE(player, shown.end());
        for (size_t i = 1; i < shown.size(); ++i)
            EXPECT_LT(shown[i - 1].rank, shown[i].rank) << "ranks out of order at place " << i;
        // A tie is allowed above the player but not below, matching the rule that only a rival
        // with strictly fewer points is passed. Rivals are not compared with one another.
        for (auto at = shown.begin(); at != player; ++at)
            EXPECT_GE(at->points, player->points) << "a row above the player, rank " << at->rank;
        for (auto at = player + 1; at != shown.end(); ++at)
            EXPECT_LT(at->points, player->points) << "a row below the player, rank " << at->rank;
        // Ties the screen to what was saved, so a climb that moved the rows but stored an old rank
        // or total fails here.
        EXPECT_EQ(player->rank, Settings::GetInt("CurrentRank"));
        EXPECT_EQ(player->points, Settings::GetInt("CurrentPoints"));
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
        // Goes from the bottom rival upwards, since each rival's points build on the one beneath.
        // Row 6 starts from the player's 0 points, giving row 6 a range of 50 to 69, row 5 of 100
        // to 138 and row 4 of at least 150.
        for (int k = 6; k >= 3; --k) {
            const int lead = row(k).points - below;
            EXPECT_GE(lead, 50);
            EXPECT_LE(lead, 69);
            below = row(k).points;
        }
        // With 120 points the player is certain to pass row 6 and certain to stay behind row 4.
        // Row 5 can fall on either side, so the expected count is taken from the points it was
        // given.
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
        // The player ends in the slot of the last rival passed: y = -600 after one, row 6's place,
        // or -500 after two, row 5's place.
        EXPECT_FLOAT_EQ(board().playerTransform->LocalPosition().y,
                        -kRowHeight * static_cast<float>(7 - passed));
    }
    // The seeds cover a second rival below the drill's score and one at or above it.
    EXPECT_NE(std::count(passedCounts.begin(), passedCounts.end(), 1), 0);
    EXPECT_NE(std::count(passedCounts.begin(), passedCounts.end(), 2), 0);
}

TEST_F(PointsLeaderboardTest, ALongBoardIsClimbedRowByRowPastEveryRivalWithFewerPoints) {
    BoardSetup setup;
    setup.rows = 16;
    setup.sceneRank = 30;  // stays 13th or worse, so nothing is frozen on the way
    // Raised above the drill's 100000 so the record holders stay ahead and the climb ends just
    // below them. The twelve rivals reach at most 12 * 69 = 828 points, so every one is passed.
    setup.topPoints = {900000, 800000, 700000};
    setup.score = 100000;
    Open(setup);
    ShowBoard();
    for (int k = 3; k <= 14; ++k) {
        SCOPED_TRACE(k);
        EXPECT_LT(row(k).points, 100000);
        // Row 3 began at 18th, eleven places above row 14 at 29th. Being passed moves it to 19th,
        // and the player goes from 30th to 30 - 12 = 18th.
        EXPECT_EQ(row(k).rankInLeaderBoard, 19 + (k - 3)) << "passed, one place below where it stood";
    }
    EXPECT_EQ(board().playerRankInLeaderBoard, 18) << "every one of the twelve rivals is passed";
    EXPECT_EQ(Settings::GetInt("CurrentRank"), 18);
    ExpectAnOrderlyBoard();
}

TEST_F(PointsLeaderboardTest, ThePlayerPassesOnlyRivalsWithFewerPoints) {
    struct Case {
        int score;
        int rank;
    };
    // The player holds 200 and the next rival 300. A drill of 100 only ties it, so the rank stays
    // 6; 101 makes 301 and takes 5th place.
    for (const Case& c : {Case{100, 6}, Case{101, 5}}) {
        SCOPED_TRACE(c.score);
        Reset(1);
        // This flag marks the points as frozen. Both it and the list must be stored after Reset,
        // which starts with fresh settings, and before the board is shown.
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
    // The list is stored without the flag, so it does not count as frozen. Its two entries would
    // not even reach row 3, the first rival.
    TypedSettings::SetList<int>("PointsUnder13", {7, 7});
    BoardSetup setup;
    setup.rows = 7;
    setup.sceneRank = 8;
    setup.scenePoints = 150;
    setup.rivalPoints = {400, 300, 200};
    setup.score = 100;
    Open(setup);
    // The rivals are built on 150: row 5 gets 200 to 219 and row 4 at least 250. The drill brings
    // the player to 250, which beats row 5 but at best ties row 4, hence 7th.
    ShowBoard();
    // Not frozen yet, so the rivals are made up around the player: the nearest one was passed.
    EXPECT_EQ(board().playerRankInLeaderBoard, 7);
    const std::vector<int> frozen = TypedSettings::GetList<int>("PointsUnder13", {});
    ASSERT_EQ(frozen.size(), 7u);
    for (int k = 3; k < 6; ++k) EXPECT_EQ(frozen[k], row(k).points) << "row " << k << " frozen as it shows";
    EXPECT_TRUE(TypedSettings::GetBool("CallPointArrayOnce", false));
}

TEST_F(PointsLeaderboardTest, ClimbingAboveThirteenthFreezesTheRivalsForLaterShowings) {
    BoardSetup setup;
    setup.sceneRank = 15;
    setup.score = 1000;
    Open(setup);
    ShowBoard();
    // Four rivals hold at most 4 * 69 = 276 points, so 1000 passes them all and 15th becomes 11th.
    // The freeze checked next depends on having crossed 13th.
    ASSERT_LT(board().playerRankInLeaderBoard, 13);
    EXPECT_TRUE(TypedSettings::GetBool("CallPointArrayOnce", false));
    const std::vector<int> frozen = TypedSettings::GetList<int>("PointsUnder13", {});
    ASSERT_EQ(frozen.size(), 8u) << "one entry per row";

    boardObject().SetActive(false);
    // The gun outlives a showing, so its score is cleared; otherwise the second showing would add
    // the same 1000 again and the CurrentPoints check at the end would fail.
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
    // The frozen list covers row 3, so its 900 here must give way to 600. Rows 4 and 5 lie beyond
    // the list and show the 300 and 100 set here.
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
            // Names are drawn by the generator, so the test checks membership in the list and not
            // a particular name for a row.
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
    // The key for the weapon's total comes from the gun, so without one there is nothing to store
    // under it.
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
    // Makes sure the climb has moved the player's row; without that, the checks after hiding would
    // hold even if nothing were put back.
    ASSERT_NE(board().playerTransform->LocalPosition().y, -kRowHeight * 8);
    boardObject().SetActive(false);
    // No frame is stepped after hiding, so the rows must be restored within the SetActive call
    // itself.
    EXPECT_FLOAT_EQ(board().playerTransform->LocalPosition().y, -kRowHeight * 8);
    for (int k = 0; k < 7; ++k) EXPECT_FLOAT_EQ(row(k).playerTransform->LocalPosition().y, -kRowHeight * k);
}

TEST_F(PointsLeaderboardTest, NoRivalsPointsChangeWhileTheClimbCrossesThirteenth) {
    // From 14th to 16th a drill of 1000 passes all four rivals, crossing 13th on the way up.
    for (int rank : {14, 15, 16}) {
        for (uint64_t seed : {1u, 2u, 3u}) {
            SCOPED_TRACE(::testing::Message() << "rank " << rank << ", seed " << seed);
            Reset(seed);
            BoardSetup setup;
            setup.sceneRank = rank;
            setup.score = 1000;
            Open(setup);
            boardObject().SetActive(true);
            // Long enough for the points to be made up, short enough that the climb is still
            // going. Comparing against this snapshot catches rivals being generated again as the
            // player crosses 13th.
            StepSeconds(0.25);  // the board is laid out and the climb has begun
            std::vector<int> before;
            for (int k = 3; k < 7; ++k) before.push_back(row(k).points);
            StepSeconds(5);
            for (int k = 3; k < 7; ++k) EXPECT_EQ(row(k).points, before[k - 3]) << "row " << k;
            // The starting ranks end at 10th, 11th and 12th, so each run finishes inside the
            // frozen range.
            EXPECT_EQ(board().playerRankInLeaderBoard, rank - 4) << "past every rival with fewer points";
            ExpectAnOrderlyBoard();
            const std::vector<int> frozen = TypedSettings::GetList<int>("PointsUnder13", {});
            ASSERT_EQ(frozen.size(), 8u);
            for (int k = 3; k < 7; ++k)
                EXPECT_EQ(frozen[k], before[k - 3]) << "frozen as it showed, row " << k;
        }
    }
}

TEST_F(PointsLeaderboardTest, ShowingAfterShowingTheBoardStaysInOrderAndOnlyNewPointsClimb) {
    // A player's season: drills of all sizes, some showings with no drill at all (the board's own button),
    // from far down the board into the frozen rows and on past the record holders.
    const std::vector<int> drills = {120, 0, 150, 0,  300, 280, 260,  0, 0, 300,  300, 90,
                                     0,   0, 310, 20, 0,   500, 1200, 0, 0, 2000, 0};
    for (uint64_t seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(::testing::Message() << "seed " << seed);
        Reset(seed);
        BoardSetup setup;
        Open(setup);
        int rank = setup.sceneRank;
        for (size_t showing = 0; showing < drills.size(); ++showing) {
            SCOPED_TRACE(::testing::Message() << "showing " << showing << ", drill " << drills[showing]);
            // Zero stands for a showing without a drill. The score is set before each showing
            // because the gun keeps its value from the last one.
            As<StandInGun>(GameManager::instance->activeShootingScript)->totalScore = drills[showing];
            ShowBoard();
            ExpectAnOrderlyBoard();
            const int now = Settings::GetInt("CurrentRank");
            if (drills[showing] == 0)
                EXPECT_EQ(now, rank) << "no new points, no new place";
            else
                EXPECT_LE(now, rank);
            rank = now;
            // Hiding ends the showing, so that the next ShowBoard activates the board anew instead
            // of finding it already active.
            boardObject().SetActive(false);
        }
        EXPECT_LT(rank, 13) << "the season reached the frozen rows";
        EXPECT_TRUE(TypedSettings::GetBool("CallPointArrayOnce", false));
    }
}

TEST_F(PointsLeaderboardTest, StoredRanksAndPointsTheBoardCannotUseReadAsTheScenes) {
    struct Case {
        int storedRank;
        int storedPoints;
        int rank;  // the scene's 40 and 0 stand in for what cannot be used
        int points;
    };
    const int kMin = std::numeric_limits<int>::min();
    const int kMax = std::numeric_limits<int>::max();
    // A rank of zero or below and negative points are unusable, each judged separately: in the
    // last case the rank falls back to 40 while the stored 300 points are kept.
    for (const Case& c : {Case{0, -1, 40, 0}, Case{kMin, kMin, 40, 0}, Case{-5, 300, 40, 300}}) {
        SCOPED_TRACE(::testing::Message() << c.storedRank << ", " << c.storedPoints);
        Reset(1);
        Settings::SetInt("CurrentRank", c.storedRank);
        Settings::SetInt("CurrentPoints", c.storedPoints);
        BoardSetup setup;
        setup.withGun = false;
        Open(setup);
        ShowBoard();
        EXPECT_EQ(board().playerRankInLeaderBoard, c.rank);
        EXPECT_EQ(board().playerpoints, c.points);
        // Besides the order of the rows, this compares the shown rank and points with the stored
        // ones, proving that the unusable settings were overwritten by usable values.
        ExpectAnOrderlyBoard();
        const std::vector<std::string> log = LogLines();
        const auto logged = [&log](const char* key) {
            return std::any_of(log.begin(), log.end(), [key](const std::string& line) {
                return line.find(key) != std::string::npos;
            });
        };
        EXPECT_TRUE(logged("\"CurrentRank\""));
        // The points are reported just in the cases where they are negative; a valid 300 beside a
        // bad rank must not be logged.
        EXPECT_EQ(logged("\"CurrentPoints\""), c.storedPoints < 0);
    }
    // Points at the top of the int range hold there, and so does the weapon's own total.
    Reset(1);
    // Adding the drill's 120 to either total would pass the largest int, which is undefined
    // behaviour for signed integers in C++, so both sums must stop at kMax instead of wrapping to
    // a negative number.
    Settings::SetInt("CurrentPoints", kMax - 10);
    Settings::SetInt("RiflePoints", kMax - 5);
    BoardSetup setup;
    setup.score = 120;
    Open(setup);
    ShowBoard();
    EXPECT_EQ(Settings::GetInt("CurrentPoints"), kMax);
    EXPECT_EQ(Settings::GetInt("RiflePoints"), kMax);
    EXPECT_EQ(board().pointsText->text, std::to_string(kMax));
}

}  // namespace
}  // namespace drillmoor
