#pragma once
// "Ideals V3", the idle army base, opened from the camp button of a campaign level's hub. It is built area by
// area, each by a builder of its own, so the base can grow an area at a time: the HUD, the avatar, the
// production yard, the army's formations and battle area, the vehicle yard, the troop training ground with
// its janitor, the recruitment office with its line and recruiter, the cash and the briefcase, the training
// spots, and the camp (gated building, troop spawner and headquarters).

#include <functional>
#include <string>
#include <vector>

#include "base/unlocking_manager.h"
#include "platform/engine.h"

namespace drillmoor {

class CharacterMovementManager;
class IdealUIManager;
class TroopPlacementManager;

// What the areas share while the scene is built.
struct BaseScene {
    IdealUIManager& hud;
    CharacterMovementManager& avatar;
    // Everything purchasable so far, for the camp-wide upgrade look.
    std::vector<UnlockingManager*> buildings;
    TroopPlacementManager* army = nullptr;
    // What each area does when the headquarters sets the camp's upgrade level.
    std::vector<std::function<void(int level)>> campUpgrades;

    // The purchasable thing of that kind built under that prefix, or nullptr.
    template <class T>
    T* Building(const std::string& prefix) const {
        for (UnlockingManager* building : buildings)
            if (building->itemInfoSavingName == prefix) return dynamic_cast<T*>(building);
        return nullptr;
    }
};

// The base's templates and sound clips, then the scene itself.
void AddBaseScene(engine::BuildList& builds);

// --- The areas, in the order the scene builds them
IdealUIManager& BuildBaseHud();
CharacterMovementManager& BuildBaseAvatar(IdealUIManager& hud);
void BuildProductionYard(BaseScene& base);
// The formations, the army counts and the battle area.
void BuildArmy(BaseScene& base);
// The jeep and tank buildings, fed with metal and crewed by trained troops.
void BuildVehicleYard(BaseScene& base);
// The troop building with its instructor, cash pile and cleaning spots, and the janitor.
void BuildTroopTraining(BaseScene& base);
// The recruitment office, its line and cash pile, and the recruiter who comes after three unlocks.
void BuildRecruitment(BaseScene& base);
void BuildCashArea(BaseScene& base);
void BuildTrainingSpots(BaseScene& base);
// Last: the headquarters' upgrade reaches every building built before it.
void BuildCamp(BaseScene& base);

// --- The base's templates (scenes/base_items.cpp)
namespace base_template {
inline constexpr const char* kTroop = "Base/Troop";
inline constexpr const char* kCivilian = "Base/Civilian";
inline constexpr const char* kJeep = "Base/Jeep";
inline constexpr const char* kTank = "Base/Tank";
inline constexpr const char* kJet = "Base/Jet";
inline constexpr const char* kShip = "Base/Ship";
inline constexpr const char* kCashStack = "Base/Cash Stack";
inline constexpr const char* kLooseCash = "Base/Loose Cash";
inline constexpr const char* kBriefcase = "Base/Briefcase";
}  // namespace base_template

void AddBaseTemplates(engine::BuildList& builds);
// The carried item of each kind, by RawMaterialType.
std::vector<engine::Template> CarriedItems();
// The trained troop of each weapon, by WeaponType.
std::vector<engine::Template> TrainedTroops();
// A loose cash bundle of the scene's own, worth `value`.
engine::GameObject& LooseCash(engine::Vector3 at, int value);

}  // namespace drillmoor
