#pragma once
// What the aiming ray tells a prop it crosses on the breakable layer (a window pane), found on the hit
// collider's own object.

namespace drillmoor {

class IInteractable {
  public:
    virtual void OnInteract() = 0;

  protected:
    ~IInteractable() = default;
};

}  // namespace drillmoor
