/*
 * Confirms the picked recruit: the shared save comes first and reports whether it did anything, so
 * the end panel opens only for a press that really saved.
 */
#include "progression/soldier_selection.h"
#include "platform/settings.h"
#include "platform/settings_store.h"
#include "platform/typed_settings.h"

namespace drillmoor {

void SoldierSelection::SaveCharacter() {
    if (!SaveChosenSoldier()) return;
    ShowLevelEnd();
}

void SoldierSelection::WriteCharacterKeys(const Soldier& chosen) {
    Settings::SetInt("characterId", chosen.characterId);
    TypedSettings::SetBool("IsMale", chosen.isMale);
    Settings::SetInt("HairStyle", chosen.hairIndex);
    Settings::SetInt("ShoeStyle", chosen.shoeIndex);
}

}  // namespace drillmoor
