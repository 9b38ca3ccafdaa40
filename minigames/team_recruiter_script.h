#pragma once
// Team recruiting: a line of candidates; a tap sends one walking on the navigation mesh to his place in the
// squad (each candidate has one), a candidate tapped for a taken place sends the member walking back, and
// from the fourth arrival on the HUD's confirm button is in; confirming ends the level.

#include <vector>

#include "core/drillmoor.h"
#include "platform/math.h"
#include "platform/ui/image.h"

namespace drillmoor {

class Recriter;

class TeamRecruiterScript : public Behaviour {
  public:
    struct EndPositionInfo {
        bool readyToSelect = true;  // no candidate walks to or from this place
        Ref<Image> imageRef;        // the place on the squad board
        Ref<Transform> endPosition;
        Ref<Recriter> currentRecriter;
    };

    std::vector<EndPositionInfo> endPositions;
    int selectionCount = 0;             // arrivals of candidates at their places
    Ref<GameObject> characterTutoInfo;  // the candidate the tutorial hand points at
    bool playItOnce = true;             // the confirm button has not been brought in yet

    void OnFirstFrame() override;
    void OnDeactivated() override;

    // Brings the confirm button in and arms the level end, once.
    void ShowConfirmButton();
    void LevelOver();

  private:
    void OnTap(Vector2 position);
};

}  // namespace drillmoor
