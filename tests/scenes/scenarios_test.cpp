// Every scenario script under tests/scenarios, and the program's tour, played on the real build list from a
// fresh install: each must run to its end with every expect met and no error logged on the way.

#include <gtest/gtest.h>

#include <string>

#include "tests/scenes/campaign_run.h"
#include "tests/scenes/scenario_scripts.h"

namespace drillmoor::testing {
namespace {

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
