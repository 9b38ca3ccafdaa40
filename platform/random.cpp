#include "platform/random.h"

#include <algorithm>
#include <limits>

#include "platform/runtime.h"

namespace engine {

namespace {
constexpr int kFloatSteps = 1 << 24;  // a float's mantissa: every step is a distinct float in [0, 1]
}  // namespace

int RandomStream::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Drawing again below 2^64 mod span leaves a whole number of spans, so every value is equally likely.
    const uint64_t rejectBelow = (std::numeric_limits<uint64_t>::max() - span + 1) % span;
    uint64_t draw = Next();
    while (draw < rejectBelow) draw = Next();
    return static_cast<int>(minInclusive + static_cast<int64_t>(draw % span));
}

float RandomStream::Range(float minInclusive, float maxInclusive) {
    if (!(maxInclusive > minInclusive)) return minInclusive;
    const double unit = static_cast<double>(Next() >> 40) / static_cast<double>(kFloatSteps - 1);
    // In double, so that the width of a range as wide as the floats themselves does not overflow.
    const double value = minInclusive + (static_cast<double>(maxInclusive) - minInclusive) * unit;
    return std::clamp(static_cast<float>(value), minInclusive, maxInclusive);
}

namespace Random {
int Range(int minInclusive, int maxExclusive) {
    return Runtime::Current().GameRandom().Range(minInclusive, maxExclusive);
}
float Range(float minInclusive, float maxInclusive) {
    return Runtime::Current().GameRandom().Range(minInclusive, maxInclusive);
}
float Value() {
    return Range(0.f, 1.f);
}
}  // namespace Random

namespace CosmeticRandom {
float Range(float minInclusive, float maxInclusive) {
    return Runtime::Current().CosmeticRandom().Range(minInclusive, maxInclusive);
}
}  // namespace CosmeticRandom

}  // namespace engine
