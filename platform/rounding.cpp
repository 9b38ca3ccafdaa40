/*
 * Rounds exact halves by rounding half the value and doubling it, which can only give an even
 * number: 2.5 goes through 1.25 and 1 to 2.
 */
#include "platform/rounding.h"

#include <cmath>
#include <limits>

namespace engine {

double RoundHalfEven(double value) {
    // Exact halves only occur below 2^52, where value / 2 is exact too.
    if (std::fabs(value - std::trunc(value)) == 0.5) return 2.0 * std::round(value / 2.0);
    return std::round(value);
}

int RoundToIntHalfEven(double value) {
    if (std::isnan(value)) return 0;
    const double rounded = RoundHalfEven(value);
    // Limits are compared as doubles before the cast, which is undefined outside the int range.
    if (rounded <= std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    if (rounded >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    return static_cast<int>(rounded);
}

}  // namespace engine
