/*
 * Runs a chain of scheduled spawns while active: each spawn places its copy, sets its target going
 * and, outside stand-still mode, books the next. In stand-still mode the chain pauses once a
 * target is placed, and that target's OnGetShot resumes it through spawnObject and
 * InstantiateObjectDelay. Two more timers change the run midway, one letting innocents into the
 * draw and one replacing the move time.
 */
#include "shooting/training_ground_object_spawning.h"

#include "core/scene_objects.h"
#include "core/ui_manager.h"
#include "platform/clip_player.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/scenes.h"
#include "shooting/water_malon.h"

namespace drillmoor {

namespace {
constexpr int kInnocentDraws = 11;  // draws 9 and 10 of [0, 11) are innocents
constexpr int kFirstInnocentDraw = 9;
constexpr float kInnocentStandsFor = 4;

bool ShatterMode() {
    return UIManager::instance && UIManager::instance->shatterObject;
}

// A copy's target rides on its first child.
WaterMalon* TargetOf(GameObject& copy) {
    Transform* first = copy.GetTransform().Child(0);
    return first ? first->Owner().Get<WaterMalon>() : nullptr;
}
}  // namespace

void TrainingGroundObjectSpawning::OnActivated() {
    if (parentObject) parentObject->Owner().SetActive(true);
    Schedule("InstantiateObject", Random::Range(delayInStartSpawningMin, delayInStartSpawningMax),
             &TrainingGroundObjectSpawning::InstantiateObject);
    Schedule("SwitchOnInnocents", delayInInocentGuySpawning,
             &TrainingGroundObjectSpawning::SwitchOnInnocents);
    Schedule("SpeedUp", delayAfterSpeedIncrease, &TrainingGroundObjectSpawning::SpeedUp);
}

void TrainingGroundObjectSpawning::OnDeactivated() {
    // The innocents' switch-on stays due.
    Cancel("InstantiateObject");
    Cancel("SpeedUp");
    if (parentObject) parentObject->Owner().SetActive(false);
    TurnOffSpawnObject();
}

void TrainingGroundObjectSpawning::SwitchOnInnocents() {
    instantiateNormalObject = true;
}

void TrainingGroundObjectSpawning::SpeedUp() {
    // Read when a copy is set going, so copies already moving keep the time they started with.
    timeToReachEnd = decreaseSpeed;
}

void TrainingGroundObjectSpawning::InstantiateObject() {
    bool innocent = false;
    if (instantiateNormalObject) {
        randomInt = Random::Range(0, kInnocentDraws);
        innocent = randomInt >= kFirstInnocentDraw;
    }
    GameObject* copy =
        SpawnAsBuilt(innocent ? normalGuyToInstantiate : objectToInstantiate, parentObject.Get());
    if (copy) {
        spawnedObjects.emplace_back(copy);
        if (innocent && dontMove) StartRoutine(FlipAwayUnlessShot(TargetOf(*copy)));
        SetGoing(*copy);
    }
    // SetGoing clears spawnObject once a stand-still target is placed, so nothing is booked until
    // that target is shot. Shatter mode leaves the flag alone, and there the chain goes on by
    // itself.
    if (!dontMove || spawnObject) InstantiateObjectDelay();
}

void TrainingGroundObjectSpawning::SetGoing(GameObject& copy) {
    WaterMalon* target = TargetOf(copy);
    // A copy without a target stays where it was spawned, unless a tournament spawner made it:
    // that one is placed first and then reported.
    if (!target && !isTournamentLevelSpawning) return;
    copy.GetTransform().SetPosition(GetTransform().Position());
    if (!target) {
        Log::Error("TrainingGroundObjectSpawning: \"" + copy.name +
                   "\" carries no target on its first child");
        return;
    }
    if (ShatterMode()) {
        target->MoveTowardEndPosition(movePositions, timeToReachEnd);
    } else if (dontMove) {
        if (auto* clip = target->Owner().Get<Animation>()) clip->SetEnabled(true);
        target->trainingGroundObjectSpawning = this;
        spawnObject = false;
    } else {
        target->MoveTowardEndPosition(endPointPosition, timeToReachEnd);
    }
}

void TrainingGroundObjectSpawning::InstantiateObjectDelay() {
    Schedule("InstantiateObject", Random::Range(delayInSpawningMin, delayInSpawningMax),
             &TrainingGroundObjectSpawning::InstantiateObject);
}

Routine TrainingGroundObjectSpawning::FlipAwayUnlessShot(Ref<WaterMalon> innocent) {
    co_await Wait(kInnocentStandsFor);
    // Checked after the wait, because the target may have been shot or destroyed meanwhile.
    // Turning away goes through OnGetShot like a real hit, so in flip mode it also brings the next
    // target.
    if (ShatterMode() || !innocent || innocent->died) co_return;
    innocent->OnGetShot();
}

void TrainingGroundObjectSpawning::TrainingGroundEnable(bool enable) {
    for (const Ref<TrainingGroundObjectSpawning>& spawner : trainingGroundObjects)
        if (spawner) spawner->SetEnabled(enable);
}

void TrainingGroundObjectSpawning::TurnOffSpawnObject() {
    for (const Ref<GameObject>& copy : spawnedObjects) Destroy(copy);
    spawnedObjects.clear();
}

}  // namespace drillmoor
