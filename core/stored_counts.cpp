/*
 * Keeps counters in the settings store usable by checking them as they are read and holding sums
 * to the int range. AddToStoredCount reads through ReadStoredInt's check, adds with SaturatingAdd
 * and stores the result.
 */
#include "core/stored_counts.h"

#include <limits>
#include <map>
#include <string>

#include "platform/app_state.h"
#include "platform/log.h"
#include "platform/settings.h"
#include "platform/text_format.h"

namespace drillmoor {

namespace {
// The unusable value last reported for each key, so a value read on every frame is logged once.
struct ReportedValues {
    std::map<std::string, int, std::less<>> byKey;
};
}  // namespace

int SaturatingAdd(int a, int b) {
    // Summed in long long because int overflow is undefined: 2147483647 + 1 becomes 2147483648
    // here and is returned as 2147483647.
    const long long sum = static_cast<long long>(a) + b;
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

int ReadStoredInt(std::string_view key, int fallback, int minimum) {
    if (!Settings::HasKey(key)) return fallback;
    const int stored = Settings::GetInt(key, fallback);
    if (stored >= minimum) return stored;
    auto& reported = App::State<ReportedValues>().byKey;
    const auto at = reported.find(key);
    if (at == reported.end() || at->second != stored) {
        Log::Error("Settings: \"" + std::string(key) + "\" holds " + Format::Int(stored) + ", below " +
                   Format::Int(minimum) + "; read as " + Format::Int(fallback));
        reported.insert_or_assign(std::string(key), stored);
    }
    // The unusable value stays in the store: a count of -5 keeps reading as the fallback until
    // something like AddToStoredCount(key, 10) replaces it with 10.
    return fallback;
}

int AddToStoredCount(std::string_view key, int n) {
    const int sum = SaturatingAdd(ReadStoredCount(key, 0), n);
    Settings::SetInt(key, sum);
    return sum;
}

}  // namespace drillmoor
