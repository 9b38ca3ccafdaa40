/*
 * Pins down the seeded random stream: the exact numbers of one seed, an even spread inside the
 * asked range, and what comes back for ranges that are empty, reversed or nearly as wide as the
 * type. The streams are built on the spot with fixed seeds, so the counted results repeat from run
 * to run. The last test goes through a whole Runtime instead and compares the game's draws with
 * and without a screen shake.
 */
#include "platform/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <map>
#include <vector>

#include "platform/engine.h"
#include "platform/runtime.h"

namespace engine {
namespace {

TEST(RandomStreamTest, ASeedGivesTheSameNumbersOnEveryMachine) {
    // The generator is specified to the bit by the standard and the ranges are our own arithmetic, so these
    // are the numbers of seed 42 with any compiler and library; a library distribution would break them.
    RandomStream stream(42);
    std::vector<int> ints;
    for (int i = 0; i < 8; ++i) ints.push_back(stream.Range(0, 100));
    std::vector<float> floats;
    for (int i = 0; i < 4; ++i) floats.push_back(stream.Range(-1.f, 1.f));
    EXPECT_EQ(ints, (std::vector<int>{6, 24, 50, 62, 81, 28, 36, 44}));
    EXPECT_EQ(floats, (std::vector<float>{-0.452251881f, -0.219458297f, -0.975234509f, 0.0474111475f}));
}

TEST(RandomStreamTest, IntegerRangesAreCoveredEvenlyAndNeverLeft) {
    struct Case {
        int min, maxExclusive;
    };
    const Case cases[] = {{0, 2}, {-3, 4}, {10, 11}, {INT_MIN, INT_MIN + 3}, {INT_MAX - 3, INT_MAX}};
    RandomStream stream(7);
    for (const Case& c : cases) {
        std::map<int, int> counts;
        // Drawing in proportion to the span gives each value about 3000 hits: -3 to 4 spans 7
        // values and takes 21000 draws.
        const int span = static_cast<int>(static_cast<int64_t>(c.maxExclusive) - c.min);
        const int draws = 3000 * span;
        for (int i = 0; i < draws; ++i) ++counts[stream.Range(c.min, c.maxExclusive)];
        EXPECT_EQ(static_cast<int>(counts.size()), span) << c.min;
        for (const auto& [value, count] : counts) {
            EXPECT_GE(value, c.min);
            EXPECT_LT(value, c.maxExclusive);
            // The standard deviation of a count is below 55 here, so 300 leaves ample room while a
            // clearly skewed mapping still fails.
            EXPECT_NEAR(count, 3000, 300) << value;
        }
    }
    for (int i = 0; i < 1000; ++i) {
        const int wide = stream.Range(INT_MIN, INT_MAX);
        EXPECT_LT(wide, INT_MAX);
    }
    // An empty or reversed range returns its first bound.
    EXPECT_EQ(stream.Range(5, 5), 5);
    EXPECT_EQ(stream.Range(5, -5), 5);
}

TEST(RandomStreamTest, FloatRangesIncludeBothEndsAndStayFinite) {
    RandomStream stream(3);
    float lowest = 1, highest = 0;
    for (int i = 0; i < 100'000; ++i) {
        const float value = stream.Range(0.f, 1.f);
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
    }
    EXPECT_GE(lowest, 0.f);
    EXPECT_LT(lowest, 0.001f);
    EXPECT_LE(highest, 1.f);
    EXPECT_GT(highest, 0.999f);
    // This range is wider than FLT_MAX, so max - min computed in float would be infinite.
    for (int i = 0; i < 1000; ++i) {
        const float wide = stream.Range(-FLT_MAX, FLT_MAX);
        EXPECT_TRUE(std::isfinite(wide)) << wide;
    }
    EXPECT_EQ(stream.Range(2.f, 2.f), 2.f);
    EXPECT_EQ(stream.Range(2.f, 1.f), 2.f);
    EXPECT_EQ(stream.Range(2.f, NAN), 2.f);
}

TEST(CosmeticRandomTest, AScreenShakeLeavesTheGamesNumbersAsTheyWere) {
    // The same seed with and without a shake in between: the game's draws after it must not move.
    const auto drawsAfter = [](bool shake) {
        // Each call builds its own Runtime from seed 11, so both lists start from the same point.
        RuntimeOptions options;
        options.seed = 11;
        Runtime runtime(options);
        BuildList builds;
        builds.AddScene("Shake", [shake] {
            GameObject* camera = GameObject::Create("camera");
            if (shake) Tween::ShakePosition(camera->GetTransform(), 0.5f, 2.f);
        });
        runtime.SetBuildList(std::move(builds));
        runtime.Start(0);
        runtime.StepSeconds(0.2);
        std::vector<int> draws;
        for (int i = 0; i < 16; ++i) draws.push_back(Random::Range(0, 1000));
        return draws;
    };
    EXPECT_EQ(drawsAfter(true), drawsAfter(false));
}

}  // namespace
}  // namespace engine
