/*
 * Resizes the point list and overwrites points in it; SetPoint never grows the list, so
 * SetPointCount has to make room first.
 */
#include "platform/line_renderer.h"

#include <algorithm>
#include <string>

#include "platform/game_object.h"
#include "platform/log.h"

namespace engine {

void LineRenderer::SetPointCount(int count) {
    points_.resize(static_cast<size_t>(std::max(count, 0)));
}

void LineRenderer::SetPoint(int index, Vector3 position) {
    // With 3 points, 0 to 2 pass and 3 is refused.
    if (index < 0 || index >= PointCount()) {
        Log::Error("LineRenderer \"" + Owner().name + "\": no point " + std::to_string(index) + " of " +
                   std::to_string(PointCount()));
        return;
    }
    points_[index] = position;
}

}  // namespace engine
