#pragma once
// Cameras: a perspective view of the world onto the screen. Nothing is drawn; what a camera sees is worked
// out on demand for picking (a ray through a screen point) and for placing UI over world points.
//
// The view looks along the object's forward axis (Z) with its up axis (Y) up, left-handed. Screen points are
// pixels of the runtime's screen with the origin at the bottom left; the aspect ratio is the screen's.

#include <string_view>

#include "platform/component.h"
#include "platform/math.h"

namespace engine {

class Camera : public Behaviour {
  public:
    // The tag that marks the scene's main camera.
    static constexpr std::string_view kMainTag = "MainCamera";

    float fieldOfView = 60;  // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 1000;

    // The first enabled camera, in creation order, on an active object tagged kMainTag; nullptr when none.
    static Camera* Main();

    // Screen width over height.
    static float Aspect();

    // The ray from the near plane through a screen point, in world space, with a unit direction. The centre
    // of the screen gives the camera's forward axis.
    Ray RayThroughScreenPoint(Vector2 pixels) const;

    // Where a world point appears: x and y in pixels, z its depth in world units along the camera's forward
    // axis. A point behind the camera has a negative depth and mirrored x and y; one in the camera's own
    // plane lands far off screen.
    Vector3 WorldToScreen(Vector3 world) const;

  private:
    float TanHalfFieldOfView() const;
};

}  // namespace engine
