#pragma once
// What a shot, a missile or a blast tells what it hit. The caller looks it up on the hit collider's own
// object (the first component there that implements it) and tells nothing to an object without one.

namespace drillmoor {

class IOnGetShot {
  public:
    virtual void OnGetShot() = 0;

  protected:
    ~IOnGetShot() = default;
};

}  // namespace drillmoor
