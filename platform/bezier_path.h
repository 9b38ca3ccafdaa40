#pragma once
// Bezier paths: a chain of cubic segments through anchor points, and a component that moves an object along
// one.
//
// Points are given in the path object's local space as anchor, control, control, anchor, control, control,
// anchor ...: an open path of n segments has 3n + 1 points; a closed one has 3n, its last segment running
// from the last anchor through the last two controls back to the first anchor. The path object's position and
// rotation carry the path into the world; its scale is not applied, so lengths and distances are the same in
// both spaces.
//
// A path time is a fraction of the length (0 the start, 1 the end), so equal steps of time are equal steps of
// distance however the controls are spaced. Times and distances past either end are mapped by a PathEnd rule:
//   Loop     wraps round: the end itself maps to the start (time 1 is the first point);
//   Reverse  goes back and forth: time 1.25 is time 0.75, -0.25 is 0.25;
//   Stop     clamps to the nearest end.
// A rotation on the path faces along the path, in the direction of increasing distance whatever the rule,
// with its up as close to the path object's up as it can be.

#include <vector>

#include "platform/component.h"
#include "platform/event.h"
#include "platform/math.h"
#include "platform/object.h"

namespace engine {

enum class PathEnd { Loop, Reverse, Stop };

class BezierPath : public Component {
  public:
    // Replaces the points. A count that does not fit the layout (3n + 1 open, 3n closed) logs an error and
    // keeps the path as it was.
    // Raises pathChanged when the points are taken.
    bool SetPoints(std::vector<Vector3> localPoints, bool closed = false);
    const std::vector<Vector3>& Points() const { return points_; }
    bool IsClosed() const { return closed_; }
    int SegmentCount() const;
    float Length() const { return length_; }

    // World points and rotations. A path without segments gives its one anchor (or, without points, its
    // object's position) and its object's rotation.
    Vector3 PointAtTime(float time, PathEnd end = PathEnd::Loop) const;
    Vector3 PointAtDistance(float distance, PathEnd end = PathEnd::Loop) const;
    Quaternion RotationAtTime(float time, PathEnd end = PathEnd::Loop) const;
    Quaternion RotationAtDistance(float distance, PathEnd end = PathEnd::Loop) const;

    // The distance along the path, in [0, Length()], of the path point nearest to a world point.
    float ClosestDistanceAlongPath(Vector3 world) const;

    // Raised after the points change.
    Event<> pathChanged;

  private:
    // The curve at parameter index / kSamplesPerSegment (0 the first anchor, SegmentCount() the last), local.
    struct Sample {
        float distance;
        Vector3 point;
    };

    // The four points of the cubic segment that holds parameter u, and u's place in it (0 to 1).
    struct Segment {
        Vector3 p0, p1, p2, p3;
        float s;
    };

    void Rebuild();
    float MapDistance(float distance, PathEnd end) const;
    // The curve parameter at a distance already in [0, Length()].
    float ParameterAt(float distance) const;
    Segment SegmentAt(float u) const;
    Vector3 LocalPoint(float u) const;
    Vector3 LocalTangent(float u) const;
    Vector3 ToWorld(Vector3 local) const;

    std::vector<Vector3> points_;
    bool closed_ = false;
    std::vector<Sample> samples_;  // evenly spaced in the curve parameter
    float length_ = 0;
};

// Moves its object along a path every frame while enabled: distanceTravelled grows by speed × Time::Delta()
// and the object is placed at the path's point for that distance under the end rule (and turned to the path's
// rotation there when rotateAlongPath is set). The distance keeps growing past the path's length, so it
// counts everything travelled.
class PathFollower : public Behaviour {
  public:
    Ref<BezierPath> path;
    float speed = 5;  // distance per second of scaled time
    float distanceTravelled = 0;
    PathEnd endOfPath = PathEnd::Loop;
    bool rotateAlongPath = true;

    void OnFrame() override;
};

}  // namespace engine
