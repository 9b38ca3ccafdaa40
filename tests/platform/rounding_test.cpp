/*
 * Checks rounding to the nearest whole number with halves going to the even neighbour, once with a
 * double result and once with an int result that stops at the ends of its range. Each test walks a
 * table of inputs and results.
 */
#include "platform/rounding.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

namespace engine {
namespace {

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
    struct Case {
        double value;
        double rounded;
    };
    const Case cases[] = {
        {2.5, 2.0},
        {3.5, 4.0},
        {-2.5, -2.0},
        {-3.5, -4.0},
        {0.5, 0.0},
        {1.5, 2.0},
        {2.4, 2.0},
        {2.6, 3.0},
        {-2.6, -3.0},
        {7.0, 7.0},
        {1e300, 1e300},
        {0.49999999999999994, 0.0},                // x + 0.5 rounds up to 1 in binary
        {4503599627370497.0, 4503599627370497.0},  // 2^52 + 1: x + 0.5 is not representable
        {4503599627370495.5, 4503599627370496.0},
    };
    for (const Case& c : cases) EXPECT_EQ(RoundHalfEven(c.value), c.rounded) << c.value;
    // Negative zero equals 0.0 and NaN equals nothing, so neither can be checked by the table's
    // comparison.
    EXPECT_TRUE(std::signbit(RoundHalfEven(-0.5)));
    EXPECT_TRUE(std::isnan(RoundHalfEven(std::nan(""))));
    EXPECT_EQ(RoundHalfEven(-std::numeric_limits<double>::infinity()),
              -std::numeric_limits<double>::infinity());
}

TEST(RoundToIntHalfEven, RoundsAndSaturates) {
    struct Case {
        double value;
        int rounded;
    };
    // 2147483646.5 is a tie and goes to the even 2147483646, while 2147483647.4 rounds down to
    // INT_MAX. Converting a double beyond the int range is undefined in C++, so 1e10 and the
    // infinities have to be clamped first; NaN gives 0.
    const Case cases[] = {
        {2.5, 2},
        {3.5, 4},
        {-2.5, -2},
        {-0.5, 0},
        {0.4f, 0},
        {2147483646.5, 2147483646},
        {2147483647.4, INT_MAX},
        {1e10, INT_MAX},
        {-1e10, INT_MIN},
        {std::numeric_limits<double>::infinity(), INT_MAX},
        {-std::numeric_limits<double>::infinity(), INT_MIN},
        {std::nan(""), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(RoundToIntHalfEven(c.value), c.rounded) << c.value;
}

}  // namespace
}  // namespace engine
