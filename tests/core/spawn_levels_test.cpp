/*
 * Opens a scene with a level spawner for a chosen "LevelNo" and looks for the object that its
 * template creates. Open() fills the table, stores the number and starts the build last, since the
 * spawner works from both.
 */
#include <gtest/gtest.h>

#include "core/spawn_levels.h"
#include "platform/scenes.h"
#include "platform/settings.h"
#include "tests/support/runtime_fixture.h"

namespace drillmoor {
namespace {

using engine::testing::RuntimeTest;

class SpawnLevelsTest : public RuntimeTest {
  protected:
    // Scene 0 holds the spawner; "LevelNo" picks the row, the row names the template.
    void Open(int levelNo) {
        // The number is the row's position: 1 picks "Gate Duty", whose last value "GateDuty" leads
        // to the template "LevelPrefeb/GateDuty" registered below.
        table.levelInfos = {
            {"Boot", 0, "Boot"}, {"Gate Duty", 50, "GateDuty"}, {"No Template", 50, "Missing"}};
        Settings::SetInt("LevelNo", levelNo);
        BuildList builds;
        builds.AddScene("Level", [this] {
            GameObject::Create("spawner")->Add<SpawnLevels>()->levelPrefabScript = &table;
        });
        builds.AddTemplate("LevelPrefeb/GateDuty", [] { return GameObject::Create("Gate Duty level"); });
        StartBuilds(std::move(builds));
    }
    // The spawner holds a pointer to the table, so it is a member and not a local of Open().
    LevelPrefabScript table;
};

TEST_F(SpawnLevelsTest, CreatesTheTemplateNamedByTheCurrentLevelsRow) {
    Open(1);
    EXPECT_NE(runtime->FindObject("Gate Duty level"), nullptr);
}

TEST_F(SpawnLevelsTest, AMissingTemplateOrRowCreatesNothing) {
    // Level 2 has a row, but no template is registered for "Missing"; 9 lies past the three rows.
    for (int levelNo : {2, 9}) {
        SCOPED_TRACE(levelNo);
        Open(levelNo);
        EXPECT_EQ(runtime->FindObject("Gate Duty level"), nullptr);
    }
    // The last log line belongs to the last case, so 9 has to stay at the end of the loop's list.
    EXPECT_NE(LogLines().back().find("no level row for scene 9"), std::string::npos);
}

}  // namespace
}  // namespace drillmoor
