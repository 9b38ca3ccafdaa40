/*
 * Checks two steps of a level's progression: at level start the stored count of battles won
 * becomes a set of flags, and CheckForLevelUnlock later shows or hides the objects in the current
 * level's row. Both work from Settings, so MapWon and LevelNo are stored before StartLevel, and
 * the outcome is read from the flags or from the two gate objects.
 */
#include "core/level_progression.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime.h"
#include "platform/settings.h"
#include "platform/text_format.h"
#include "tests/support/runtime_fixture.h"

namespace drillmoor {
namespace {

// Ordered by the number of wins each flag needs, 1, 3, 5, 7 and 9; StoredFlags() gives one
// character per flag in this order.
const std::vector<std::string> kFlags{"WonFirstBattle", "WonThirdBattle", "WonFifthBattle", "WonSevenBattle",
                                      "WonNineBattle"};

class LevelProgressionTest : public engine::testing::RuntimeTest {
  protected:
    // A level whose progression holds one unlock row for level 4 on `condition`.
    void StartLevel(const std::string& condition = "WonThirdBattle") {
        StartScene([this, condition] {
            progression = GameObject::Create("LevelProgression")->Add<LevelProgression>();
            shown = GameObject::Create("Gate open");
            hidden = GameObject::Create("Gate closed");
            hidden->SetActive(false);
            progression->levelsUnlock = {{4, condition, {shown}, {hidden}}};
        });
        StepFrames(1);
    }
    void Fresh() {
        runtime.reset();
        runtime = std::make_unique<Runtime>();
    }
    // Which flags are stored, as "1"/"0", or "-" when absent.
    static std::string StoredFlags() {
        std::string flags;
        for (const std::string& key : kFlags)
            flags += Settings::HasKey(key) ? Format::Int(Settings::GetInt(key)) : "-";
        return flags;
    }

    Ref<LevelProgression> progression;
    Ref<GameObject> shown;
    Ref<GameObject> hidden;
};

TEST_F(LevelProgressionTest, BattlesWonBecomeTheirOneTimeFlagsAtLevelStart) {
    struct Case {
        std::optional<int> mapWon;
        const char* flags;
    };
    // 2 and 8 fall between two thresholds and add no flag: 8 has passed 7 but not 9, so the last
    // place stays "-".
    const Case cases[] = {
        {std::nullopt, "-----"},
        {0, "-----"},
        {1, "1----"},
        {2, "1----"},
        {3, "11---"},
        {5, "111--"},
        {7, "1111-"},
        {8, "1111-"},
        {9, "11111"},
        {40, "11111"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mapWon.value_or(-1));
        Fresh();
        if (c.mapWon) Settings::SetInt("MapWon", *c.mapWon);
        StartLevel();
        EXPECT_EQ(StoredFlags(), c.flags);
    }
}

TEST_F(LevelProgressionTest, AFlagOnceStoredIsNeverWrittenAgain) {
    // A 0 that is present already counts as stored, so it survives although 5 wins would earn the
    // flag; the second and third flags, still absent, are set to 1.
    Settings::SetInt("WonFirstBattle", 0);
    Settings::SetInt("MapWon", 5);
    StartLevel();
    EXPECT_EQ(StoredFlags(), "011--");
}

TEST_F(LevelProgressionTest, TheLevelsRowsShowOrHideTheirObjectsByTheirCondition) {
    struct Case {
        const char* what;
        std::optional<int> levelNo;
        std::optional<int> condition;  // the stored value of the row's key
        bool open;                     // the enable list on and the disable list off
        bool touched;
    };
    const Case cases[] = {
        {"condition met", 4, 1, true, true},
        {"condition stored false", 4, 0, false, true},
        {"condition absent", 4, std::nullopt, false, true},
        {"only a stored 1 counts as met", 4, 2, false, true},
        {"another level's row", 5, 1, true, false},
        {"no level stored reads as the boot scene", std::nullopt, 1, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        if (c.levelNo) Settings::SetInt("LevelNo", *c.levelNo);
        StartLevel("Bridge Built");
        // Stored after level start, so the condition has to be read at the moment of the check.
        // "Bridge Built" is not one of the battle flags, so turning wins into flags does not write
        // it.
        if (c.condition) Settings::SetInt("Bridge Built", *c.condition);

        progression->CheckForLevelUnlock();

        // Untouched, the scene's own state stays: the first object on, the second off.
        EXPECT_EQ(shown->IsActiveSelf(), c.open);
        EXPECT_EQ(hidden->IsActiveSelf(), c.touched && !c.open);
    }
}

TEST_F(LevelProgressionTest, AnObjectGoneFromTheSceneIsSkipped) {
    Settings::SetInt("LevelNo", 4);
    StartLevel("Bridge Built");
    // The row still lists the destroyed object, and its condition was never stored, so the row is
    // closed: the check must get past the missing entry and still switch on the objects of the
    // disable list.
    Destroy(shown.Get());
    StepFrames(1);
    progression->CheckForLevelUnlock();
    EXPECT_TRUE(hidden->IsActiveSelf());
}

}  // namespace
}  // namespace drillmoor
