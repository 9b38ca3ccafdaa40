/*
 * Turns a world position into a point on an inset screen border and keeps a UI element there.
 * Activation and each late frame run the same Update, which asks EdgePointOf for the point,
 * records the answer in state_ and passes the visibility to Show. Show reads the edge point from
 * state_, so the state must be written first.
 */
#include "platform/off_screen_marker.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/app.h"
#include "platform/camera.h"
#include "platform/game_object.h"
#include "platform/ui/ui_rect.h"

namespace engine {

namespace {
// How far along `direction` from the centre the edge lies, `half` being the inset half-size of the screen.
float ToEdge(Vector2 direction, Vector2 half) {
    constexpr float kNone = std::numeric_limits<float>::infinity();
    const float alongX = direction.x != 0 ? half.x / std::fabs(direction.x) : kNone;
    const float alongY = direction.y != 0 ? half.y / std::fabs(direction.y) : kNone;
    // The nearer border wins, as a multiplier of `direction`: (200, 50) with half (350, 250) gives
    // min(1.75, 5) = 1.75, an offset of (350, 87.5).
    return std::min(alongX, alongY);
}
}  // namespace

std::optional<Vector2> EdgePointOf(const Camera& camera, Vector3 world, Vector2 screenSize, float inset) {
    const Vector3 seen = camera.WorldToScreen(world);
    const bool inFront = seen.z > 0;
    const Vector2 at{seen.x, seen.y};
    // Depth is tested too, because a point behind the camera can also project inside the screen.
    if (inFront && at.x >= 0 && at.x <= screenSize.x && at.y >= 0 && at.y <= screenSize.y)
        return std::nullopt;
    const Vector2 centre = screenSize * 0.5f;
    // Behind the camera the projection comes out mirrored about the centre.
    Vector2 direction = inFront ? at - centre : centre - at;
    // A zero direction would get an infinite factor from ToEdge, and zero times infinity is NaN.
    if (direction.Length() < 1e-3f) direction = {0, -1};  // straight behind: below
    // An inset beyond half the screen collapses to the centre instead of turning negative and
    // flipping the side.
    const Vector2 half{std::max(0.f, centre.x - inset), std::max(0.f, centre.y - inset)};
    return centre + direction * ToEdge(direction, half);
}

void OffScreenMarker::OnActivated() {
    Update();
}

void OffScreenMarker::OnLateFrame() {
    Update();
}

void OffScreenMarker::OnDeactivated() {
    state_.shown = false;
    Show(false);
}

void OffScreenMarker::Update() {
    const Camera* camera = Camera::Main();
    const Vector2 screen{static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    const std::optional<Vector2> edge =
        camera ? EdgePointOf(*camera, GetTransform().Position(), screen, edgeInset) : std::nullopt;
    state_.shown = edge.has_value();
    if (edge) state_.edgePoint = *edge;
    Show(state_.shown);
}

void OffScreenMarker::Show(bool shown) {
    if (!indicator) return;
    GameObject& mark = indicator->Owner();
    if (mark.IsActiveSelf() != shown) mark.SetActive(shown);
    if (!shown) return;
    Transform& place = mark.GetTransform();
    // Moving by the remaining difference centres the indicator even where its position is not its
    // centre.
    const Vector2 off = state_.edgePoint - indicator->ScreenCenter();
    place.SetPosition(place.Position() + Vector3{off.x, off.y, 0});
}

}  // namespace engine
