#include "scenes/tour.h"

#include <algorithm>
#include <map>
#include <string>
#include <string_view>

#include "scenes/campaign_levels.h"

namespace drillmoor {

namespace {

constexpr std::string_view kPrologue =
    R"(# The tour: a new recruit boots the game and plays the campaign level by level.
clock 2026-03-02 09:15:00
wait 1
expect scene Boot
wait 2.5
)";

// A level of the cycle that no leg of its own plays: started, done, claimed plainly.
std::string CycleLeg(int scene) {
    const std::string n = std::to_string(scene);
    const std::string_view kind = CycleKindOf(scene);
    std::string leg =
        "\n# Level " + n + ", a cycle level.\nexpect scene " + n + "\nwait 0.5\nclick tapToStartUi\n";
    // The rifle drill runs its stages by itself and offers its rifle at the firing line.
    if (kind == "RifleDrill")
        leg += "wait 7.5\nclick rewardCloseButton\nwait 6\n";
    else
        leg += "wait 1\nclick confirmButton\nwait 1.5\n";
    return leg + "click claimPlainButton\nwait 2\n";
}

}  // namespace

std::string TourScript() {
    std::map<int, std::string_view> legs;
    for (const TourLeg& leg : TourLegs()) legs.emplace(leg.scene, leg.script);
    std::string script(kPrologue);
    const int last = legs.empty() ? 0 : legs.rbegin()->first;
    for (int scene = 1; scene <= last; ++scene) {
        const auto leg = legs.find(scene);
        script += leg != legs.end() ? std::string(leg->second) : CycleLeg(scene);
    }
    return script;
}

}  // namespace drillmoor
