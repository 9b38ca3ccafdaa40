#pragma once
// A trigger on a race course: it counts each runner's obstacles, plays a timed list for every obstacle one
// passes, and at his finish decides, for the first runner there, who won.

#include <vector>

#include "core/delay_event.h"
#include "core/drillmoor.h"
#include "minigames/quick_tap.h"

namespace drillmoor {

class ColliderEvent : public Behaviour {
  public:
    Ref<QuickTap> quickTap;  // the player's, whose obstacle counters this trigger uses
    EventList PlayerTriggerEnter;
    EventList npcTriggerEvent;
    bool checkforWinAndLoss = true;  // the first runner to finish here decides win
    bool win = false;
    bool playerHaveToJump = false;
    bool callOnce = true;  // only the first rival to finish jumps
    std::vector<DelayEvent> playerNextObstacleInformation;
    std::vector<DelayEvent> npcNextobstacleInformaiton;

    void OnTriggerBegin(Collider& other) override;

  private:
    void PlayerContact(GameObject& runner);
    void RivalContact(GameObject& runner);
};

}  // namespace drillmoor
