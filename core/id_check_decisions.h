#pragma once
// The gate's identity check as the crowd's reactions read it (AnimationEvent::idCheckManager): the training
// mini-games' check implements it.

#include <optional>

namespace drillmoor {

class IdCheckDecisions {
  public:
    // How the person decided last was taken, and how the crowd takes it.
    struct Decision {
        bool accepted = false;
        bool sad = false;
        // The crowd stays quiet, and a short character reacts against the decision.
        bool haveSpecificChoice = false;
        // The crowd cheers a rejection and boos an acceptance.
        bool reverseOrder = false;
    };
    // Nothing before the first decision, or when the one decided last is not in the queue.
    virtual std::optional<Decision> LastDecision() const = 0;

  protected:
    ~IdCheckDecisions() = default;
};

}  // namespace drillmoor
