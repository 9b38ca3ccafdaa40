#include "scenes/build_list.h"

#include "scenes/facility_demo.h"

namespace drillmoor {

engine::BuildList MakeBuildList() {
    engine::BuildList builds;
    builds.AddScene("Drill Yard", BuildDrillYard);
    return builds;
}

}  // namespace drillmoor
