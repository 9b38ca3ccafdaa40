/*
 * Checks the vector angle helpers against tables of cases worked out by hand, each traced so that
 * a failure names its row.
 */
#include "platform/math.h"

#include <gtest/gtest.h>

#include "tests/support/expect_near.h"

namespace engine {
namespace {

// The last row has lengths of 1e-3, whose product is only 1e-6. It must still read 90 degrees, so
// a cut-off for zero vectors may not swallow short ones.
TEST(VectorAngles, TheAngleBetweenTwoDirectionsIgnoresLengthAndReadsZeroForAZeroVector) {
    const struct {
        Vector3 a, b;
        float degrees;
    } cases[] = {
        {{0, 0, 1}, {0, 0, 5}, 0},  {{0, 0, 1}, {1, 0, 0}, 90},         {{0, 0, 1}, {0, 0, -2}, 180},
        {{1, 0, 1}, {0, 0, 3}, 45}, {{0, 0, 1}, {0, 1, 1}, 45},         {{0, 0, 0}, {1, 0, 0}, 0},
        {{1, 0, 0}, {0, 0, 0}, 0},  {{1e-3f, 0, 0}, {0, 1e-3f, 0}, 90},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.a.x << " " << c.a.y << " " << c.a.z << " / " << c.b.x << " "
                                          << c.b.y << " " << c.b.z);
        EXPECT_NEAR(Vector3::AngleBetween(c.a, c.b), c.degrees, 1e-3f);
    }
}

// From (0, 0, 2), an eighth of a circle towards +x gives 2 * sin 45° = 1.41421 on both axes. A
// limit of 3 radians exceeds the quarter circle needed, so the turn ends on the target's direction
// with the current length 2, not the target's 3.
TEST(VectorAngles, TurningTowardsADirectionStepsByAtMostTheTurnAndKeepsTheLength) {
    constexpr float kQuarter = Math::kPi / 2;
    const struct {
        const char* what;
        Vector3 current, target;
        float maxRadians;
        Vector3 expected;
    } cases[] = {
        {"a turn short of the target", {0, 0, 2}, {1, 0, 0}, kQuarter / 2, {1.41421f, 0, 1.41421f}},
        {"a turn past it stops on it", {0, 0, 2}, {3, 0, 0}, 3, {2, 0, 0}},
        {"no turn", {0, 0, 2}, {1, 0, 0}, 0, {0, 0, 2}},
        {"a half circle turns about up", {0, 0, 1}, {0, 0, -1}, kQuarter, {1, 0, 0}},
        {"a half circle along up turns about right", {0, 1, 0}, {0, -1, 0}, kQuarter, {0, 0, 1}},
        {"towards nothing it stays", {0, 0, 2}, {0, 0, 0}, 1, {0, 0, 2}},
        {"the zero vector stays", {0, 0, 0}, {1, 0, 0}, 1, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Vector3 turned = Vector3::TurnTowards(c.current, c.target, c.maxRadians);
        testing::ExpectNear(turned, c.expected, 1e-4f);
        EXPECT_NEAR(turned.Length(), c.current.Length(), 1e-4f);
    }
}

}  // namespace
}  // namespace engine
