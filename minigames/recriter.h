#pragma once
// A candidate of the squad pick: he walks on the navigation mesh to his place when tapped and back to where
// he stood when someone else takes it; standing, he is an obstacle to the others.

#include <string>

#include "core/drillmoor.h"
#include "platform/animator.h"
#include "platform/math.h"
#include "platform/nav_agent.h"
#include "platform/nav_obstacle.h"

namespace drillmoor {

class TeamRecruiterScript;

class Recriter : public Behaviour {
  public:
    enum class SoliderType { None, Sniper, Radio, Map, Gunner };

    Ref<TeamRecruiterScript> teamRecruiterScript;
    SoliderType soliderType = SoliderType::None;
    Ref<Animator> playerAnimator;  // taken when he becomes active
    Vector3 startPosition;         // taken when he becomes active
    int positionNumber = 0;        // his place in the squad
    Ref<NavAgent> agent;
    std::string characterImage;  // his picture for the squad board
    bool movePlayer = false;     // walking
    bool isGoingToEnd = false;   // chosen: walking to or standing at his place
    Ref<Transform> oldParent;
    Ref<Transform> parentAfterSelection;

    void OnActivated() override;
    void OnFrame() override;

    // He was tapped.
    void MoveObject();
    // He is sent back.
    void MoveObjectToStartPosition();

  private:
    bool WalkTo(Vector3 point);
    void Stand();
    void Arrived();
};

}  // namespace drillmoor
