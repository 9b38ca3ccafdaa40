#include "scenes/training_ground_scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/scenes/campaign_run.h"

namespace drillmoor::testing {
namespace {

// Into the training ground from a campaign level's hub, with no daily reward panel in the way.
constexpr const char* kEnter = R"(set int LevelNo 13
set int "Daily Reward Progress" 8
wait 3.5
click trainingGroundButton
wait 0.5
expect scene "Training Ground"
)";

// One ten-second drill at flipping targets, four head shots of 100 points, and the board that follows it.
std::string Drill(int option) {
    std::string drill = "click option" + std::to_string(option) +
                        "\nwait 0.5\nclick flipModeButton\nclick gunSelectionStartButton\nwait 1\n";
    for (int shot = 0; shot < 4; ++shot) drill += "tap 540 960\nwait 1.5\n";
    return drill + "wait 8.5\n";
}

TEST(TrainingGroundScene, DrillsAddUpAndTheBoardFromTheSelectionAddsNoDrillAgain) {
    TempDataFolder folder;
    CampaignRun run(folder.Path());
    const engine::ScriptOutcome first =
        run.Open(std::string(kEnter) + Drill(1) + R"(expect key CurrentPoints 400
click leaderBoardContinuebutton
wait 0.5
expect text pistalPoint "400"
)");
    ASSERT_TRUE(first.Passed()) << first.line << ": " << first.message;
    EXPECT_EQ(run.Runtime().FindObject("gunSelectionStartButton"), nullptr) << "a weapon is picked first";

    const engine::ScriptOutcome board = run.Continue(R"(click trainingLeaderBoardButton
wait 2
expect text pointsText "400"
expect text playerRankText "36"
expect key CurrentPoints 400
expect key PistalPoints 400
click leaderBoardCloseButton
wait 0.5
)");
    ASSERT_TRUE(board.Passed()) << board.line << ": " << board.message;

    // The rivals are made up around the 400 points again; 400 more beat all four of them.
    const engine::ScriptOutcome second = run.Continue(Drill(0) + R"(expect key RiflePoints 400
expect key PistalPoints 400
expect key CurrentPoints 800
expect key CurrentRank 32
expect text playerRankText "32"
)");
    EXPECT_TRUE(second.Passed()) << second.line << ": " << second.message;

    // Each drill's end is reported once, for its own weapon.
    std::vector<std::string> drillEnds;
    for (const std::string& line : run.Journal("analytics"))
        if (line.find("weaponTrainingEnded") != std::string::npos)
            drillEnds.push_back(line.substr(line.find("weaponIndex")));
    EXPECT_EQ(drillEnds, (std::vector<std::string>{"weaponIndex=1 selectedWeaponType=Pistol",
                                                   "weaponIndex=0 selectedWeaponType=Rifle"}));
}

}  // namespace
}  // namespace drillmoor::testing
