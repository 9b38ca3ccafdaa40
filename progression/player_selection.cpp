/*
 * Walks the character choice through the rows of characterCustomizations. Each confirm enters the
 * next row, and the confirm on the last one closes the panel, switches the camera and saves. In
 * between, the HUD's option clicks arrive through an event that is bound anew for each stage and
 * are passed on to the active soldier. A missing panel is logged and the walk goes on without it.
 */
#include "progression/player_selection.h"

#include "core/camera_manager.h"
#include "core/game_manager.h"
#include "core/scene_objects.h"
#include "core/ui_manager.h"
#include "platform/settings.h"
#include "platform/settings_store.h"

namespace drillmoor {

namespace {

// Looked up afresh at each confirm. It can return null after logging, so callers test the result
// before each use.
CharacterCustomizationPanel* Panel() {
    UIManager* hud = UIManager::instance.Get();
    CharacterCustomizationPanel* panel =
        hud ? As<CharacterCustomizationPanel>(hud->characterCustomizationPanel) : nullptr;
    if (!panel) Log::Error("PlayerSelection: the HUD has no character customization panel");
    return panel;
}

}  // namespace

void PlayerSelection::OnSoldierHit() {
    if (handTutorial && handTutorial->IsActiveSelf()) handTutorial->SetActive(false);
}

void PlayerSelection::OnSelectionConfirm() {
    // Nothing to dress or save before a recruit stands out front.
    if (!activeSoldier) return;
    CharacterCustomizationPanel* panel = Panel();
    const int rows = static_cast<int>(characterCustomizations.size());
    // With 4 rows, a confirm at index 2 moves on to 3 and a confirm at 3 finishes. The count is a
    // signed int so that an empty list compares against -1 instead of wrapping round.
    if (activeCustumizationIndex < rows - 1) {
        NextStage(panel);
        return;
    }
    if (panel) panel->TurnOffSelectionButton();
    // The closing shot is the last camera in the list, index 4 of 5, so a camera appended to the
    // list becomes the closing one.
    if (const GameManager* game = GameManager::instance.Get(); game && game->cameraManager)
        AssignCamera(static_cast<int>(game->cameraManager->cameras.size()) - 1);
    SaveCharacter();
}

void PlayerSelection::NextStage(CharacterCustomizationPanel* panel) {
    // The first advance settles the recruit: the pictures are filled in and the others sent off,
    // and later advances skip this while the flag stays set.
    if (!soldierSelected) {
        soldierSelected = true;
        // The pictures are of the options the stages will put on this recruit.
        if (panel) panel->AssignSelectionSprite(activeSoldier->isMale);
        for (const Ref<Soldier>& soldier : avialableSoldierForSelection)
            if (soldier && soldier != activeSoldier) soldier->SoldierExit();
    }
    // Incremented before use, so this is the row being entered; the caller's bound check keeps it
    // inside the list.
    const CharacterCustomization& row = characterCustomizations[++activeCustumizationIndex];
    // Comes before ShowSelectionPanel, which replaces the remembered panel; the other way round,
    // the new panel would be shrunk and the old one left standing.
    if (panel) panel->TurnOffSelectionButton();
    if (row.hasCameraTransition) AssignCamera(row.cameraTransitionIndex);
    AssignOnClickFunction(row.customizationOrder);
    if (panel) panel->ShowSelectionPanel(row.customizationOrder);
}

void PlayerSelection::AssignOnClickFunction(CustomizationStage stage) {
    UIManager* hud = UIManager::instance.Get();
    if (!hud) return;
    // The stage's handler is the only one the option buttons reach.
    Event<int>& options = hud->SelectionButtonClickAction;
    // Cleared before the stage is looked at: the pick itself adds nothing back, so option clicks
    // reach no handler from here during it.
    options.Clear();
    switch (stage) {
        case CustomizationStage::skinSelection:
            options.Add(this, &PlayerSelection::SkinColorCustomization);
            break;
        case CustomizationStage::hairSelection:
            options.Add(this, &PlayerSelection::HairCustomization);
            break;
        case CustomizationStage::facialSelection:
            options.Add(this, &PlayerSelection::FacialFeatureCustomization);
            break;
        case CustomizationStage::characterSelection:
            break;
    }
}

void PlayerSelection::AssignCamera(int index) const {
    const GameManager* game = GameManager::instance.Get();
    if (!game || !game->cameraManager) {
        Log::Error("PlayerSelection: the scene has no camera list");
        return;
    }
    game->cameraManager->AssignCamera(index);
}

void PlayerSelection::HairCustomization(int v) {
    if (activeSoldier) activeSoldier->TurnOnSelectedHair(v);
}

void PlayerSelection::SkinColorCustomization(int v) {
    if (activeSoldier) activeSoldier->ShowSelectedSkinTexture(v);
}

void PlayerSelection::FacialFeatureCustomization(int v) {
    if (activeSoldier) activeSoldier->TurnOnSeletedFacialFeature(v);
}

void PlayerSelection::SaveCharacter() {
    // When this returns false, neither the delay events nor the level end follow.
    if (!SaveChosenSoldier()) return;
    if (haveDelayEvent) {
        // The routine takes over from here, so the level end is not shown directly as it is below.
        StartRoutine(PlayDelayEvents(EndEvents));
        return;
    }
    ShowLevelEnd();
}

// These six keys are written together, so the saved look does not mix one recruit's gender with
// another's styles.
void PlayerSelection::WriteCharacterKeys(const Soldier& chosen) {
    Settings::SetInt("characterId", chosen.characterId);
    Settings::SetInt("IsMale", chosen.isMale ? 1 : 0);
    Settings::SetInt("HairStyle", chosen.hairCustomization);
    Settings::SetInt("ShoeStyle", chosen.shoeIndex);
    Settings::SetInt("SkinCustomization", chosen.skinCustomization);
    Settings::SetInt("FacialCustomization", chosen.facialCustomization);
}

}  // namespace drillmoor
