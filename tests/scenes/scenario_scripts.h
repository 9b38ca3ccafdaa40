/*
 * Builds the parameter list for the test suites that play scripts, reading the folder afresh at
 * each call.
 */
#pragma once
// Every scenario script under tests/scenarios, and the program's tour, by name.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "scenes/tour.h"

namespace drillmoor::testing {

struct Scenario {
    std::string name;
    std::string script;
};

// GoogleTest finds this by argument-dependent lookup and so reports a failing parameter by name
// instead of as raw bytes.
inline void PrintTo(const Scenario& scenario, std::ostream* out) {
    *out << scenario.name;
}

inline std::vector<Scenario> AllScenarios() {
    std::vector<Scenario> all{{"tour", TourScript()}};
    for (const auto& entry : std::filesystem::directory_iterator(DRILLMOOR_SCENARIO_DIR)) {
        if (entry.path().extension() != ".script") continue;
        std::ifstream in(entry.path());
        std::ostringstream text;
        text << in.rdbuf();
        all.push_back({entry.path().stem().string(), text.str()});
    }
    // directory_iterator promises no order, so sorting keeps the tests in the same order on every
    // machine.
    std::sort(all.begin(), all.end(), [](const Scenario& a, const Scenario& b) { return a.name < b.name; });
    return all;
}

}  // namespace drillmoor::testing
