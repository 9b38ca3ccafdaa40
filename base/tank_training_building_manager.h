#pragma once
// The tank building: crews of troops and stocked metal make tanks; the demo tank drives for
// `trainingPathSpeed` seconds after every product.

#include "base/crewed_vehicle_building.h"

namespace drillmoor {

class TankTrainingBuildingManager : public CrewedVehicleBuilding {
  public:
    float trainingPathSpeed = 2.5f;

  protected:
    float DriveSeconds() const override { return trainingPathSpeed; }
};

}  // namespace drillmoor
