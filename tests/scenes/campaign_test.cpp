// The demo campaign as the program plays it: what scripts cannot see (the post-level advert, a second start
// of the app) and what no script reaches (every indexed scene, the side scenes).

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/game_manager.h"
#include "core/input_manager.h"
#include "core/level_info.h"
#include "core/level_manager.h"
#include "core/starting_sequeance.h"
#include "core/ui_manager.h"
#include "scenes/campaign_levels.h"
#include "scenes/scene_resources.h"
#include "tests/scenes/campaign_run.h"
#include "tests/support/breadcrumb_text.h"

namespace drillmoor::testing {
namespace {

std::string ScenarioScript(const std::string& name) {
    std::ifstream in(std::filesystem::path(DRILLMOOR_SCENARIO_DIR) / (name + ".script"));
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// What the game said next after the first breadcrumb that says `text`; empty when there is none.
std::string SaidAfter(const std::vector<std::string>& breadcrumbs, const std::string& text) {
    for (size_t i = 0; i + 1 < breadcrumbs.size(); ++i)
        if (BreadcrumbText(breadcrumbs[i]) == text) return BreadcrumbText(breadcrumbs[i + 1]);
    return {};
}

class CampaignTest : public ::testing::Test {
  protected:
    TempDataFolder folder;
    CampaignRun run{folder.Path()};
};

TEST_F(CampaignTest, PostLevelAdvertWaitsFor14sAfterTheLastRewardedVideo) {
    ASSERT_TRUE(run.Play(ScenarioScript("interstitial_gate")).Passed());
    const std::vector<std::string> breadcrumbs = run.Journal("breadcrumb");
    // Mission day 4 begins 8 s after the video: straight on. Day 5 begins well past 14 s: the advert first.
    EXPECT_EQ(SaidAfter(breadcrumbs, "QZ_DEBUG:: GameManager: NextLevel -> missionID = 3"),
              "QZ_DEBUG:: GameManager: LoadScene -> SceneIndex = 14");
    EXPECT_EQ(SaidAfter(breadcrumbs, "QZ_DEBUG:: GameManager: NextLevel -> missionID = 4"),
              "UICtr:: goNextLevel: Show Inter - location = postLevel");
    EXPECT_EQ(SaidAfter(breadcrumbs, "UICtr:: goNextLevel: Inter Callback action - location = postLevel"),
              "QZ_DEBUG:: GameManager: LoadScene -> SceneIndex = 15");
    const std::vector<std::string> adverts = run.Journal("ad");
    EXPECT_EQ(std::count(adverts.begin(), adverts.end(), "interstitial \"postLevel\" shown"), 1);
}

TEST_F(CampaignTest, ARestartKeepsTheLevelAndTheCoinsAndCountsTheNextSession) {
    ASSERT_TRUE(run.Play(ScenarioScript("fresh_install")).Passed());
    const engine::ScriptOutcome restart = run.Play(R"(wait 3.5
expect scene 2
expect key LevelNo 2
expect key "Coin Count" 300
expect text coinCount "300"
expect key SESSION_NUMBER 2
)");
    EXPECT_TRUE(restart.Passed()) << restart.line << ": " << restart.message;
    const std::vector<std::string> breadcrumbs = run.Journal("breadcrumb");
    ASSERT_FALSE(breadcrumbs.empty());
    EXPECT_TRUE(breadcrumbs.front().starts_with("VX_DEBUG:: [S=2]")) << breadcrumbs.front();
}

enum class Kind { Plain, Staged, Overlay };

// Which demo level the running scene is, by the managers it holds.
std::optional<Kind> KindOfRunningLevel() {
    if (!GameManager::instance || !UIManager::instance || !InputManager::instance) return std::nullopt;
    if (!UIManager::instance->tapToStartUi ||
        !UIManager::instance->tapToStartUi->GetInParent<StartingSequeance>())
        return std::nullopt;
    const LevelManager* stages = LevelManager::instance.Get();
    if (!stages) return Kind::Plain;
    if (GameManager::instance->multipleLevels && !stages->stagesRef.empty()) return Kind::Staged;
    if (stages->hasTextureCustomisations && stages->overlayTexture) return Kind::Overlay;
    // A level manager that only holds the level's mini-game components (the letter's words).
    if (stages->stagesRef.empty() && !stages->hasTextureCustomisations) return Kind::Plain;
    return std::nullopt;
}

TEST_F(CampaignTest, EveryCampaignSceneIsADemoLevelThatShowsItsOwnRow) {
    ASSERT_TRUE(run.Open("wait 0.1").Passed());
    engine::Runtime& app = run.Runtime();
    const auto* table = engine::Resources::Find<LevelPrefabScript>(resource::kLevelTable);
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->levelInfos.size(), static_cast<size_t>(kLastIndexedScene + 1));
    std::set<Kind> kinds;
    for (int scene = 1; scene <= kLastIndexedScene; ++scene) {
        app.settings().SetInt("LevelNo", scene);
        app.RequestSceneLoad(scene);
        app.StepFrames(2);  // the load, then the level's first frame
        ASSERT_EQ(app.ActiveScene().index, scene);
        const std::optional<Kind> kind = KindOfRunningLevel();
        ASSERT_TRUE(kind) << "scene " << scene << " is none of the demo levels";
        kinds.insert(*kind);
        const LevelInfo& row = table->levelInfos[scene];
        EXPECT_FALSE(row.levelName.empty()) << scene;
        EXPECT_GT(row.levelReward, 0) << scene;
        EXPECT_EQ(UIManager::instance->dayText->text, row.levelName) << scene;
    }
    EXPECT_EQ(kinds.size(), 3u);
    for (const std::string& line : run.Journal("log")) EXPECT_FALSE(line.starts_with("Error")) << line;
}

// The layers keep their demo levels in tables of their own: no index may be claimed twice, and the tour must
// know how to play each one.
TEST(CampaignTables, EveryDemoLevelHasAnIndexOfItsOwnAndATourLeg) {
    std::set<int> scenes;
    for (const SpecialLevel& level : SpecialLevels()) {
        EXPECT_TRUE(scenes.insert(level.scene).second) << "scene " << level.scene << " is claimed twice";
        EXPECT_GE(level.scene, 1);
        EXPECT_LE(level.scene, kLastIndexedScene);
    }
    std::set<int> legs;
    for (const TourLeg& leg : TourLegs()) EXPECT_TRUE(legs.insert(leg.scene).second) << leg.scene;
    for (int scene : scenes) EXPECT_TRUE(legs.contains(scene)) << "the tour cannot play scene " << scene;
}

TEST_F(CampaignTest, TheSideScenesComeAfterTheIndexedOnesAndLeadBackToTheStoredLevel) {
    ASSERT_TRUE(run.Open("set int LevelNo 12\nwait 0.1").Passed());
    engine::Runtime& app = run.Runtime();
    EXPECT_EQ(app.Builds().NameOf(0), "Boot");
    const std::pair<const char*, const char*> sides[] = {
        {"Ideals V3", "backButton"},
        {"Store 2", "backButton"},
        {"Gun Store", "backButton"},
        {"Training Ground", "trainingExitButton"},
    };
    for (const auto& [side, exit] : sides) {
        EXPECT_GT(app.Builds().IndexOf(side), kLastIndexedScene) << side;
        app.RequestSceneLoad(std::string_view(side));
        app.Step();
        ASSERT_EQ(app.ActiveScene().name, side);
        const engine::ScriptOutcome back = run.Continue(std::string("click ") + exit + "\nexpect scene 12");
        EXPECT_TRUE(back.Passed()) << side << ": " << back.message;
    }
}

}  // namespace
}  // namespace drillmoor::testing
