#pragma once
// An off-screen marker: while it is enabled on an active object that lies outside the main camera's view (or
// behind the camera), its indicator shows at the screen's edge, where the line from the screen's centre
// towards the object leaves the screen, `edgeInset` pixels inside it. In view, with the marker off, or with
// no main camera, the indicator is hidden.
//
// The state is worked out when the marker comes on and in every late frame pass, after the tweens have moved
// things, so it describes the frame as it ends. A scene that gives an `indicator` (a UI element, on the HUD's
// canvas or a root) has it shown and centred on the edge point; the state reads the same without one.

#include <optional>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/object.h"

namespace engine {

class Camera;
class UiRect;

struct IndicatorState {
    bool shown = false;
    Vector2 edgePoint;  // screen pixels, origin at the bottom left; meaningful while shown
};

class OffScreenMarker : public Behaviour {
  public:
    float edgeInset = 50;  // pixels from the edge to the indicator's centre
    Ref<UiRect> indicator;

    const IndicatorState& Indicator() const { return state_; }

    void OnActivated() override;
    void OnLateFrame() override;
    void OnDeactivated() override;

  private:
    void Update();
    void Show(bool shown);

    IndicatorState state_;
};

// Where the indicator of a world point goes on a screen of `screenSize` pixels seen through `camera`: nothing
// when the point is in view, else the edge point `inset` pixels inside the screen.
std::optional<Vector2> EdgePointOf(const Camera& camera, Vector3 world, Vector2 screenSize, float inset);

}  // namespace engine
