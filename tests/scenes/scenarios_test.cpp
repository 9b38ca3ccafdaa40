// Every scenario script under tests/scenarios, and the program's tour, played on the real build list from a
// fresh install: each must run to its end with every expect met and no error logged on the way.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "scenes/tour.h"
#include "tests/scenes/campaign_run.h"

namespace drillmoor::testing {
namespace {

struct Scenario {
    std::string name;
    std::string script;
};

void PrintTo(const Scenario& scenario, std::ostream* out) {
    *out << scenario.name;
}

std::vector<Scenario> AllScenarios() {
    std::vector<Scenario> all{{"tour", TourScript()}};
    for (const auto& entry : std::filesystem::directory_iterator(DRILLMOOR_SCENARIO_DIR)) {
        if (entry.path().extension() != ".script") continue;
        std::ifstream in(entry.path());
        std::ostringstream text;
        text << in.rdbuf();
        all.push_back({entry.path().stem().string(), text.str()});
    }
    std::sort(all.begin(), all.end(), [](const Scenario& a, const Scenario& b) { return a.name < b.name; });
    return all;
}

// Two HUD operations write an error-level line on purpose, so that the crash breadcrumbs show them pressed.
bool IsHudMarker(const std::string& line) {
    return line.ends_with("BannerHide") || line.ends_with("CalledThisFun");
}

class ScenarioTest : public ::testing::TestWithParam<Scenario> {};

TEST_P(ScenarioTest, PlaysToItsEndFromAFreshInstallWithNoErrorLogged) {
    TempDataFolder folder;
    CampaignRun run(folder.Path());
    const engine::ScriptOutcome outcome = run.Play(GetParam().script);
    EXPECT_TRUE(outcome.Passed()) << GetParam().name << ":" << outcome.line << ": " << outcome.message;
    for (const std::string& line : run.Journal("log"))
        EXPECT_FALSE((line.starts_with("Error") && !IsHudMarker(line)) || line.starts_with("Exception"))
            << line;
}

INSTANTIATE_TEST_SUITE_P(Scripts, ScenarioTest, ::testing::ValuesIn(AllScenarios()),
                         [](const ::testing::TestParamInfo<Scenario>& info) { return info.param.name; });

}  // namespace
}  // namespace drillmoor::testing
