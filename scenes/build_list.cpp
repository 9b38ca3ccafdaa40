#include "scenes/build_list.h"

namespace drillmoor {

engine::BuildList MakeBuildList() {
    engine::BuildList builds;
    return builds;
}

}  // namespace drillmoor
