#pragma once
// Random numbers from a seed. The same seed gives the same numbers with every compiler and standard library:
// the generator is the standard's exactly specified 64-bit Mersenne Twister, and ranges are mapped here with
// our own arithmetic rather than by the library's distributions, which differ between implementations.
//
// The runtime keeps two streams: the game's, which decides outcomes, and a cosmetic one for effects (screen
// shakes), so that adding or changing an effect never changes what happens in a run.

#include <cstdint>
#include <random>

namespace engine {

class RandomStream {
  public:
    explicit RandomStream(uint64_t seed = 1) : generator_(seed) {}

    // 64 random bits.
    uint64_t Next() { return generator_(); }
    // An integer in [minInclusive, maxExclusive), every value equally likely; minInclusive when the range is
    // empty.
    int Range(int minInclusive, int maxExclusive);
    // A float in [minInclusive, maxInclusive] (2^24 evenly spaced steps); minInclusive when the range is
    // empty.
    float Range(float minInclusive, float maxInclusive);

  private:
    std::mt19937_64 generator_;
};

// The running game's stream: what decides outcomes.
namespace Random {
// An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
int Range(int minInclusive, int maxExclusive);
// A float in [minInclusive, maxInclusive].
float Range(float minInclusive, float maxInclusive);
// A float in [0, 1].
float Value();
}  // namespace Random

// The running game's cosmetic stream: effects that change nothing else.
namespace CosmeticRandom {
float Range(float minInclusive, float maxInclusive);
}  // namespace CosmeticRandom

}  // namespace engine
