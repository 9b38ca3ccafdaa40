#pragma once
// What the flamethrower tells what it burns, found on the hit collider's own object.

namespace drillmoor {

class IFlamable {
  public:
    virtual bool IsBurning() const = 0;
    virtual void IsBurning(bool burning) = 0;
    virtual void OnBurning() = 0;
    virtual void OnStopBurning() = 0;

  protected:
    ~IFlamable() = default;
};

}  // namespace drillmoor
