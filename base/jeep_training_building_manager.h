#pragma once
// The jeep building: crews of troops and stocked metal make jeeps; the demo jeep drives for 1.5 s after
// every product.

#include "base/crewed_vehicle_building.h"

namespace drillmoor {

class JeepTrainingBuildingManager : public CrewedVehicleBuilding {
  public:
    Ref<BezierPath> trainingPath;  // set in the scene; the building does not use it

  protected:
    float DriveSeconds() const override { return 1.5f; }
};

}  // namespace drillmoor
