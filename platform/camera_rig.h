#pragma once
// The camera rig: virtual cameras are poses a scene can switch between; the brain on the main camera puts the
// camera where the live one is.
//
// A virtual camera is live while it is enabled on an object active in the hierarchy. Of the live ones the
// brain takes the highest priority; among equal priorities the one activated last. Every frame, after the
// frame's movement and tweens (OnLateFrame), the brain lets the chosen virtual camera track its targets and
// then gives the camera that pose at once, without blending. With no live virtual camera the camera stays
// put.

#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/object.h"
#include "platform/transform.h"

namespace engine {

class GameObject;

class VirtualCamera : public Behaviour {
  public:
    // Its object moves to the follow target's position plus followOffset (world axes) and turns to look at
    // the look-at target. Without a follow target the object stays where it is (a tween or a shake may move
    // it); without a look-at target it keeps its rotation.
    Ref<Transform> follow;
    Ref<Transform> lookAt;
    Vector3 followOffset;
    int priority = 10;

    // Brings its own object to where its targets put it.
    void Track();

    void OnActivated() override;
    void OnDeactivated() override;
};

// The live virtual cameras of a runtime, in the order they became live.
class CameraRig {
  public:
    void Add(VirtualCamera& camera);
    void Remove(VirtualCamera& camera);
    // The highest priority, the latest activated among equals; nullptr when none is live.
    VirtualCamera* Chosen() const;

  private:
    std::vector<VirtualCamera*> live_;
};

class CameraBrain : public Behaviour {
  public:
    // The virtual camera the camera follows now (nullptr when none is live), and its object.
    VirtualCamera* ActiveVirtualCamera() const;
    GameObject* ActiveVirtualCameraObject() const;
    // Where the brain has put the camera: the camera's world position after its last update.
    Vector3 FinalPosition() const { return GetTransform().Position(); }

    void OnLateFrame() override;
};

}  // namespace engine
