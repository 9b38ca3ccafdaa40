#pragma once
// Trail renderers: the streak an object leaves behind as it moves (a shot's trail, the heart-rate line).
//
// While emitting, the trail takes its object's world position once a frame, after the tweens have moved it
// (OnLateFrame), whenever it has moved since the last point. Each point lives `time` seconds of scaled time
// and then drops off the tail; a time of 0 or less keeps no point. A disabled or inactive trail takes no
// points and ages none until it runs again.

#include <cstdint>
#include <vector>

#include "platform/math.h"
#include "platform/renderer.h"

namespace engine {

class TrailRenderer : public Renderer {
  public:
    float time = 5;
    float startWidth = 1;
    float endWidth = 1;
    Color colour = Color::White();
    bool emitting = true;

    // The points of the trail, oldest first.
    std::vector<Vector3> Points() const;
    // Drops every point at once.
    void Clear() { points_.clear(); }

    void OnLateFrame() override;

  private:
    struct Point {
        Vector3 position;
        int64_t bornMicros;  // scaled time
    };
    std::vector<Point> points_;
};

}  // namespace engine
