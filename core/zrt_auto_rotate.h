#pragma once
// A constant spin (rotors, fans) that can wind down to a stop and back up to the speed it started with.

#include "core/drillmoor.h"
#include "platform/tween.h"

namespace drillmoor {

enum class RotationSpace { Local, World };

class ZRT_AutoRotate : public Behaviour {
  public:
    Vector3 rotation;  // degrees per second about x, y and z
    RotationSpace space = RotationSpace::Local;
    float reduceSpeedTime = 2;  // seconds of a spin-down or spin-up
    Vector3 savedRotation;      // the speed on the first frame, which a spin-up returns to

    void OnFirstFrame() override;
    void OnFrame() override;

    void StopRotating();
    void StartRotating();

  private:
    // Each axis on its own tween; a new spin-down or spin-up takes over from one still under way.
    void TweenSpeedTo(Vector3 speed);

    Tween axisTweens_[3];
};

}  // namespace drillmoor
