#pragma once
// The identity-check game at the gate. So far only what the crowd reactions read of its last decision; the
// game itself comes with the training mini-games.

#include <optional>
#include <vector>

#include "core/drillmoor.h"
#include "core/id_check_decisions.h"

namespace drillmoor {

// One person in the queue at the gate.
struct IdInfomation {
    // The crowd stays quiet, and a short character reacts against the decision.
    bool haveSpecificChoice = false;
    // The crowd cheers a rejection and boos an acceptance.
    bool reverseOrder = false;
};

class IdCheckManager : public Behaviour, public IdCheckDecisions {
  public:
    // Set together at each decision: accepted gives happy, rejected gives sad.
    bool happy = false;
    bool sad = false;
    std::vector<IdInfomation> idInfoList;
    // The next person to decide; the one just decided is entry currentPerson - 1.
    int currentPerson = 0;

    std::optional<Decision> LastDecision() const override;
};

}  // namespace drillmoor
