#include "base/crewed_vehicle_building.h"

#include "core/scene_objects.h"

namespace drillmoor {

namespace {
constexpr float kCrewWalk = 2;
constexpr float kDriveEnd = 0.99f;
}  // namespace

void CrewedVehicleBuilding::OnActivated() {
    BattleUnitProductionManager::OnActivated();
    EnableSavedTroop();
}

Routine CrewedVehicleBuilding::TrainingStartEnum() {
    // The crew count stays saved until the vehicle is handed off: a load during training finds them in it.
    bool walked = false;
    for (const Ref<BattleUnitMovementManager>& member : waitingTroopList) {
        if (!member || !trainingStartPos) continue;
        member->SendTroopTo(trainingStartPos->Position(), true, true);
        walked = true;
    }
    // A training resumed after a load has no crew left to walk in.
    if (walked) co_await Wait(kCrewWalk);
}

Routine CrewedVehicleBuilding::TrainingEndEnum() {
    Show(trainingJeep, false);
    waitingTroopList.clear();
    co_await Wait(0);
}

Routine CrewedVehicleBuilding::ItemProducedEnum() {
    if (!trainingJeep) co_return;
    Transform& vehicle = trainingJeep->GetTransform();
    if (trainingJeepSpawnPos) {
        vehicle.SetPosition(trainingJeepSpawnPos->Position());
        vehicle.SetRotation(trainingJeepSpawnPos->Rotation());
    }
    trainingJeep->SetActive(true);
    const float seconds = DriveSeconds();
    // The drive is the vehicle's: it ends at the path's end, where the vehicle waits for the training.
    if (trainingStartPath) {
        const Ref<BezierPath> path = trainingStartPath;
        const Ref<Transform> moved(vehicle);
        Tween::Float([] { return 0.f; },
                     [path, moved](float t) {
                         if (!path || !moved) return;
                         moved->SetPosition(path->PointAtTime(t, PathEnd::Loop));
                         moved->SetRotation(path->RotationAtTime(t, PathEnd::Loop));
                     },
                     kDriveEnd, seconds, trainingJeep.Get());
    }
    co_await Wait(seconds);
}

}  // namespace drillmoor
