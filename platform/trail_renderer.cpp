#include "platform/trail_renderer.h"

#include <algorithm>

#include "platform/runtime.h"

namespace engine {

std::vector<Vector3> TrailRenderer::Points() const {
    std::vector<Vector3> positions;
    positions.reserve(points_.size());
    for (const Point& p : points_) positions.push_back(p.position);
    return positions;
}

void TrailRenderer::OnLateFrame() {
    const int64_t now = Runtime::Current().ScaledMicros();
    const auto lifeMicros = static_cast<int64_t>(static_cast<double>(time) * 1e6);
    std::erase_if(points_, [now, lifeMicros](const Point& p) { return now - p.bornMicros >= lifeMicros; });
    if (!emitting || lifeMicros <= 0) return;
    const Vector3 here = GetTransform().Position();
    if (points_.empty() || points_.back().position != here) points_.push_back({here, now});
}

}  // namespace engine
