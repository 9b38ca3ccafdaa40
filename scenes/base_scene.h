#pragma once
// "Ideals V3", the idle army base, opened from the camp button of a campaign level's hub. It is built area by
// area, each by a builder of its own, so the base can grow an area at a time: the HUD, the avatar, the
// production yard, the camp (gated building, troop spawner, headquarters and battle area), the cash and the
// briefcase, and the training spots.

#include <vector>

#include "platform/engine.h"

namespace drillmoor {

class CharacterMovementManager;
class IdealUIManager;
class UnlockingManager;

// What the areas share while the scene is built.
struct BaseScene {
    IdealUIManager& hud;
    CharacterMovementManager& avatar;
    // Everything purchasable so far, for the camp-wide upgrade look.
    std::vector<UnlockingManager*> buildings;
};

// The base's templates and sound clips, then the scene itself.
void AddBaseScene(engine::BuildList& builds);

// --- The areas, in the order the scene builds them
IdealUIManager& BuildBaseHud();
CharacterMovementManager& BuildBaseAvatar(IdealUIManager& hud);
void BuildProductionYard(BaseScene& base);
void BuildCashArea(BaseScene& base);
void BuildTrainingSpots(BaseScene& base);
// Last: the headquarters' upgrade reaches every building built before it.
void BuildCamp(BaseScene& base);

// --- The base's templates (scenes/base_items.cpp)
namespace base_template {
inline constexpr const char* kTroop = "Base/Troop";
inline constexpr const char* kCashStack = "Base/Cash Stack";
inline constexpr const char* kLooseCash = "Base/Loose Cash";
inline constexpr const char* kBriefcase = "Base/Briefcase";
}  // namespace base_template

void AddBaseTemplates(engine::BuildList& builds);
// The carried item of each kind, by RawMaterialType.
std::vector<engine::Template> CarriedItems();
// A loose cash bundle of the scene's own, worth `value`.
engine::GameObject& LooseCash(engine::Vector3 at, int value);

}  // namespace drillmoor
