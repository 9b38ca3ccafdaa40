#pragma once
// Numbers the game keeps in the settings store, as the game can use them. Whatever a save holds (a long
// play, an edited file), a counter never wraps: sums hold to the int range, and a stored value below what the
// game can use reads as its default with an error line.

#include <string_view>

#include "core/drillmoor.h"

namespace drillmoor {

// a + b, held to the int range.
int SaturatingAdd(int a, int b);

// The int stored under `key`; `fallback` when it is absent, or when it is below `minimum`, which is logged
// once for each value seen.
int ReadStoredInt(std::string_view key, int fallback, int minimum);

// A count that starts at 0 (coins, points, claims): a negative one reads as `fallback`.
inline int ReadStoredCount(std::string_view key, int fallback) {
    return ReadStoredInt(key, fallback, 0);
}

// Adds n to the count stored under `key` (absent reads as 0) and returns the sum that was stored.
int AddToStoredCount(std::string_view key, int n);

}  // namespace drillmoor
