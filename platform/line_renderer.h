#pragma once
// Line renderers: a line through a list of points (the laser, the arc of a throw, the lines of a star
// figure), in world positions. The points stay where they are set; the line follows nothing by itself.

#include <vector>

#include "platform/math.h"
#include "platform/renderer.h"

namespace engine {

class LineRenderer : public Renderer {
  public:
    float startWidth = 1;
    float endWidth = 1;
    Color colour = Color::White();

    int PointCount() const { return static_cast<int>(points_.size()); }
    // New points sit at the origin; fewer drops the last ones. A negative count is taken as 0.
    void SetPointCount(int count);
    // An index outside the line logs an error and changes nothing.
    void SetPoint(int index, Vector3 position);
    const std::vector<Vector3>& Points() const { return points_; }

  private:
    std::vector<Vector3> points_;
};

}  // namespace engine
