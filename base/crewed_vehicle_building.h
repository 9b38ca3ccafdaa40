#pragma once
// What the jeep and tank buildings share: crews that walk into training and vanish, a demo vehicle that
// drives a short path after every product, and the waiting crew kept across scene loads.

#include "base/battle_unit_production_manager.h"
#include "platform/bezier_path.h"

namespace drillmoor {

class CrewedVehicleBuilding : public BattleUnitProductionManager {
  public:
    Ref<BezierPath> trainingStartPath;  // the demo drive
    Ref<GameObject> trainingJeep;       // the demo vehicle
    Ref<Transform> trainingStartPos;    // where the crew walk to and vanish
    Ref<Transform> trainingJeepSpawnPos;

    // The set-up, then the saved crew back at the waiting places.
    void OnActivated() override;

  protected:
    Routine TrainingStartEnum() override;
    Routine TrainingEndEnum() override;
    Routine ItemProducedEnum() override;
    // How long the demo drive takes.
    virtual float DriveSeconds() const = 0;
};

}  // namespace drillmoor
