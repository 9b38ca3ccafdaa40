#pragma once
// The full character choice: pick a recruit of the line, then dress it through the skin, hair and facial
// stages of the HUD's customization panel, each with its camera. The confirm of the last stage saves the
// character keys and ends the level, through its end list or the end panel.

#include <string>
#include <vector>

#include "core/delay_event.h"
#include "core/drillmoor.h"
#include "progression/character_customization_panel.h"
#include "progression/customization_stage.h"
#include "progression/soldier_picking.h"

namespace drillmoor {

// One row of the stage list.
struct CharacterCustomization {
    std::string stageName;
    bool hasCameraTransition = false;
    CustomizationStage customizationOrder = CustomizationStage::characterSelection;
    int cameraTransitionIndex = 0;
};

class PlayerSelection : public SoldierPicking {
  public:
    std::vector<Ref<Soldier>> avialableSoldierForSelection;
    Ref<GameObject> handTutorial;
    std::vector<CharacterCustomization> characterCustomizations;  // row 0 is the pick itself
    int activeCustumizationIndex = 0;
    bool haveDelayEvent = false;
    std::vector<DelayEvent> EndEvents;
    bool soldierSelected = false;  // the first confirm has happened

    // Bound to the pick's confirm button and to every stage's: on to the next stage, or the save.
    void OnSelectionConfirm();
    // The option handlers of the stages, raised by the HUD's option buttons.
    void HairCustomization(int v);
    void SkinColorCustomization(int v);
    void FacialFeatureCustomization(int v);
    void SaveCharacter();

  protected:
    void OnSoldierHit() override;
    void WriteCharacterKeys(const Soldier& chosen) override;

  private:
    void NextStage(CharacterCustomizationPanel* panel);
    void AssignOnClickFunction(CustomizationStage stage);
    void AssignCamera(int index) const;
};

}  // namespace drillmoor
