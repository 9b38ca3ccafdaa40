/*
 * Checks integer addition that stops at the ends of the int range, and stored integers that are
 * read and added to under a lower limit. The stored-value tests write a row through Settings, read
 * it back through the helpers and look at the runtime's log for the values that were refused.
 */
#include "core/stored_counts.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "platform/settings.h"
#include "tests/support/runtime_fixture.h"

namespace drillmoor {
namespace {

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

TEST(SaturatingAddTest, SumsHoldToTheIntRange) {
    struct Case {
        int a, b, sum;
    };
    // Each pair is added in both orders. 2147483600 + 220 would be 2147483820, past the top of
    // 2147483647, so it holds at kMax, while kMax + kMin fits and gives exactly -1.
    for (const Case& c : {Case{2, 3, 5}, Case{-2, -3, -5}, Case{kMax, 1, kMax}, Case{kMax, kMax, kMax},
                          Case{2147483600, 220, kMax}, Case{kMin, -1, kMin}, Case{kMin, kMin, kMin},
                          Case{kMax, kMin, -1}, Case{kMax - 1, 1, kMax}, Case{kMin + 1, -1, kMin}}) {
        EXPECT_EQ(SaturatingAdd(c.a, c.b), c.sum) << c.a << " + " << c.b;
        EXPECT_EQ(SaturatingAdd(c.b, c.a), c.sum) << c.b << " + " << c.a;
    }
}

class StoredCountsTest : public engine::testing::RuntimeTest {};

TEST_F(StoredCountsTest, AValueBelowTheMinimumReadsAsTheDefaultLoggedOnceForEachValue) {
    EXPECT_EQ(ReadStoredInt("Days", 7, 1), 7) << "absent";
    Settings::SetInt("Days", 1);
    EXPECT_EQ(ReadStoredInt("Days", 7, 1), 1);
    EXPECT_TRUE(LogLines().empty());

    Settings::SetInt("Days", 0);
    // Three reads of the same bad value leave one log line. The different bad value stored next
    // earns a second line, which makes the two expected below.
    for (int read = 0; read < 3; ++read) EXPECT_EQ(ReadStoredInt("Days", 7, 1), 7);
    Settings::SetInt("Days", kMin);
    EXPECT_EQ(ReadStoredInt("Days", 7, 1), 7);
    EXPECT_EQ(ReadStoredInt("Days", 7, 1), 7);
    const std::vector<std::string> log = LogLines();
    ASSERT_EQ(log.size(), 2u) << "each unusable value once";
    EXPECT_EQ(log[0], "Error: Settings: \"Days\" holds 0, below 1; read as 7");
    EXPECT_EQ(log[1], "Error: Settings: \"Days\" holds -2147483648, below 1; read as 7");

    Settings::SetString("Days", "many");
    EXPECT_EQ(ReadStoredInt("Days", 7, 1), 7) << "a row of another kind reads as the default too";
}

TEST_F(StoredCountsTest, ACountNeverGoesNegativeAndAddingToItStopsAtTheTop) {
    Settings::SetInt("Points", -5);
    EXPECT_EQ(ReadStoredCount("Points", 10), 10);
    // The stored -5 counts as 0, so the sum is 30 and not 25, and the default of 10 used by the
    // read above plays no part.
    EXPECT_EQ(AddToStoredCount("Points", 30), 30) << "counted on from nothing";
    EXPECT_EQ(AddToStoredCount("Fresh", 4), 4);
    Settings::SetInt("Points", kMax - 10);
    EXPECT_EQ(AddToStoredCount("Points", 120), kMax);
    EXPECT_EQ(Settings::GetInt("Points"), kMax);
    EXPECT_EQ(AddToStoredCount("Points", 1), kMax);
}

}  // namespace
}  // namespace drillmoor
