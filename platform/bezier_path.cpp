/*
 * Turns control points into a table of curve samples with running distances, then answers queries
 * by distance through that table. A query by time is scaled to a distance, MapDistance brings it
 * into the path's length, ParameterAt finds the curve parameter there, and LocalPoint or
 * LocalTangent evaluates the cubic exactly. The table is in local space, so moving or turning the
 * path object needs no rebuild, but a change of points does. PathFollower uses the same queries to
 * place its object each frame.
 */
#include "platform/bezier_path.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "platform/log.h"
#include "platform/time.h"
#include "platform/transform.h"

namespace engine {

namespace {
// Chords this fine put lengths and distances within about 1e-5 (relative) of the curve's own.
constexpr int kSamplesPerSegment = 100;

// An empty list fits either kind. An open path may have 1, 4, 7 or 10 points, where 1 is a lone
// anchor without segments; a closed one 3, 6 or 9.
bool FitsLayout(size_t count, bool closed) {
    return count == 0 || count % 3 == (closed ? 0u : 1u);
}
}  // namespace

// ---------------------------------------------------------------------------------------------- shape

bool BezierPath::SetPoints(std::vector<Vector3> localPoints, bool closed) {
    if (!FitsLayout(localPoints.size(), closed)) {
        Log::Error("BezierPath: " + std::to_string(localPoints.size()) + " points make no " +
                   (closed ? "closed" : "open") + " path (it needs " + (closed ? "3n" : "3n + 1") + ")");
        return false;
    }
    points_ = std::move(localPoints);
    closed_ = closed;
    // Comes before the event so that listeners already see the new length and samples.
    Rebuild();
    pathChanged.Raise();
    return true;
}

int BezierPath::SegmentCount() const {
    const int count = static_cast<int>(points_.size());
    return closed_ ? count / 3 : std::max(0, (count - 1) / 3);
}

// Two segments give 201 samples, for parameters 0 to 2 with both ends included. The first sample
// has distance 0 and later distances never decrease, which the binary search in ParameterAt relies
// on.
void BezierPath::Rebuild() {
    samples_.clear();
    length_ = 0;
    const int samples = SegmentCount() * kSamplesPerSegment;
    if (samples == 0) return;
    samples_.reserve(samples + 1);
    Vector3 previous = points_[0];
    for (int i = 0; i <= samples; ++i) {
        const Vector3 point = LocalPoint(static_cast<float>(i) / kSamplesPerSegment);
        length_ += Vector3::Distance(previous, point);
        samples_.push_back({length_, point});
        previous = point;
    }
}

// Needs at least one segment, which callers ensure by checking the sample count or samples_ first.
// With two segments, u = 2 is clamped to index 1 with s = 1, so the path's end belongs to its last
// segment.
BezierPath::Segment BezierPath::SegmentAt(float u) const {
    const int index = std::clamp(static_cast<int>(std::floor(u)), 0, SegmentCount() - 1);
    const size_t first = static_cast<size_t>(index) * 3;
    // A closed path's last segment ends at the first anchor.
    return {points_[first], points_[first + 1], points_[first + 2], points_[(first + 3) % points_.size()],
            Math::Clamp01(u - static_cast<float>(index))};
}

Vector3 BezierPath::LocalPoint(float u) const {
    const Segment g = SegmentAt(u);
    const float r = 1 - g.s;
    return g.p0 * (r * r * r) + g.p1 * (3 * r * r * g.s) + g.p2 * (3 * r * g.s * g.s) +
           g.p3 * (g.s * g.s * g.s);
}

// The result gives a direction only; its length varies with the spacing of the controls.
Vector3 BezierPath::LocalTangent(float u) const {
    const Segment g = SegmentAt(u);
    const float r = 1 - g.s;
    const Vector3 derivative =
        (g.p1 - g.p0) * (3 * r * r) + (g.p2 - g.p1) * (6 * r * g.s) + (g.p3 - g.p2) * (3 * g.s * g.s);
    if (derivative.LengthSquared() > 1e-12f) return derivative;
    // A control on its anchor stalls the curve there: the chord around the point still has the direction.
    constexpr float kStep = 1e-3f;
    const float end = static_cast<float>(SegmentCount());
    // At either end the window is cut off at the path, leaving a one-sided chord.
    return LocalPoint(std::min(u + kStep, end)) - LocalPoint(std::max(u - kStep, 0.f));
}

Vector3 BezierPath::ToWorld(Vector3 local) const {
    const Transform& t = GetTransform();
    return t.Position() + t.Rotation() * local;
}

// ---------------------------------------------------------------------------------------------- queries

float BezierPath::MapDistance(float distance, PathEnd end) const {
    // A zero length would otherwise reach fmod as the divisor and give NaN.
    if (length_ <= 0) return 0;
    switch (end) {
        // For length 10, distance 12 gives 2, and -3 gives 7.
        case PathEnd::Loop: {
            float d = std::fmod(distance, length_);
            if (d < 0) d += length_;
            // Adding length_ to a tiny negative remainder can round to length_ itself, which has
            // to map to the start.
            return d >= length_ ? 0 : d;
        }
        // For length 10 the period is 20: 12.5 folds back to 7.5, and -2.5 becomes 17.5 and then
        // 2.5.
        case PathEnd::Reverse: {
            const float period = 2 * length_;
            float d = std::fmod(distance, period);
            if (d < 0) d += period;
            return d <= length_ ? d : period - d;
        }
        case PathEnd::Stop:
            return Math::Clamp(distance, 0, length_);
    }
    return 0;
}

float BezierPath::ParameterAt(float distance) const {
    // Finds the first sample strictly beyond the distance, so the divisor below is above zero even
    // where samples share a distance. Halfway between samples 40 and 41 the result is 40.5 / 100 =
    // 0.405.
    const auto after = std::upper_bound(samples_.begin(), samples_.end(), distance,
                                        [](float d, const Sample& s) { return d < s.distance; });
    if (after == samples_.begin()) return 0;
    if (after == samples_.end()) return static_cast<float>(SegmentCount());
    const size_t i = static_cast<size_t>(after - samples_.begin());
    const Sample& before = samples_[i - 1];
    const float fraction = (distance - before.distance) / (after->distance - before.distance);
    return (static_cast<float>(i - 1) + fraction) / kSamplesPerSegment;
}

Vector3 BezierPath::PointAtDistance(float distance, PathEnd end) const {
    if (points_.empty()) return GetTransform().Position();
    if (samples_.empty()) return ToWorld(points_[0]);
    return ToWorld(LocalPoint(ParameterAt(MapDistance(distance, end))));
}

Vector3 BezierPath::PointAtTime(float time, PathEnd end) const {
    return PointAtDistance(time * length_, end);
}

Quaternion BezierPath::RotationAtDistance(float distance, PathEnd end) const {
    const Quaternion pathRotation = GetTransform().Rotation();
    if (samples_.empty()) return pathRotation;
    const Vector3 tangent = LocalTangent(ParameterAt(MapDistance(distance, end)));
    // The tangent is local, so the look rotation is built in path space first and then carried
    // into the world by the path's rotation.
    return pathRotation * Quaternion::LookRotation(tangent);
}

Quaternion BezierPath::RotationAtTime(float time, PathEnd end) const {
    return RotationAtDistance(time * length_, end);
}

// Projects the point onto every chord between neighbouring samples, so the cost grows with the
// segment count. A hit a quarter along a chord from distance 3.0 to 3.2 gives 3.05. On a tie the
// earlier distance wins, and a path without segments gives 0.
float BezierPath::ClosestDistanceAlongPath(Vector3 world) const {
    const Transform& t = GetTransform();
    const Vector3 local = t.Rotation().Inverse() * (world - t.Position());
    float bestSquared = std::numeric_limits<float>::infinity();
    float bestDistance = 0;
    for (size_t i = 1; i < samples_.size(); ++i) {
        const Sample& a = samples_[i - 1];
        const Sample& b = samples_[i];
        const Vector3 chord = b.point - a.point;
        const float chordSquared = chord.LengthSquared();
        const float f =
            chordSquared > 0 ? Math::Clamp01(Vector3::Dot(local - a.point, chord) / chordSquared) : 0.f;
        const float squared = (local - (a.point + chord * f)).LengthSquared();
        if (squared < bestSquared) {
            bestSquared = squared;
            bestDistance = a.distance + (b.distance - a.distance) * f;
        }
    }
    return bestDistance;
}

// ---------------------------------------------------------------------------------------------- follower

void PathFollower::OnFrame() {
    const BezierPath* followed = path.Get();
    // Without a path the distance stands still too.
    if (!followed) return;
    distanceTravelled += speed * Time::Delta();
    Transform& t = GetTransform();
    t.SetPosition(followed->PointAtDistance(distanceTravelled, endOfPath));
    if (rotateAlongPath) t.SetRotation(followed->RotationAtDistance(distanceTravelled, endOfPath));
}

}  // namespace engine
