#pragma once
// The ranks' insignia and names, indexed by rank number minus one.

#include <string>
#include <vector>

namespace drillmoor {

struct RankDetails {
    std::vector<std::string> rankImage;
    std::vector<std::string> rankText;
};

}  // namespace drillmoor
