/*
 * Computes the directions, turns and angle conversions of the math types as pure functions without
 * shared state. Euler composes its rotation from three AngleAxis turns, and EulerAngles takes that
 * same order apart again, so the two must change together. Length thresholds catch inputs too
 * short to have a direction before they are divided by, and cosines are kept in range before acos,
 * because rounding past 1 would give NaN.
 */
#include "platform/math.h"

#include <algorithm>

namespace engine {

Vector2 Vector2::Normalized() const {
    float len = Length();
    // Too short to have a direction: the result is the zero vector, not a unit one, so callers
    // that need a direction check for it.
    return len > 1e-6f ? *this / len : Vector2{};
}

Vector3 Vector3::Normalized() const {
    float len = Length();
    return len > 1e-6f ? *this / len : Vector3{};
}

Vector3 Vector3::MoveTowards(Vector3 from, Vector3 to, float maxStep) {
    Vector3 delta = to - from;
    float dist = delta.Length();
    // Returning the target itself makes arrival exact: with a step of 3, going from 0 to 10 gives
    // 3, 6, 9, then 10. The second test keeps the division below away from zero.
    if (dist <= maxStep || dist < 1e-9f) return to;
    return from + delta / dist * maxStep;
}

namespace {
constexpr float kTinyLength = 1e-15f;
}  // namespace

float Vector3::AngleBetween(Vector3 a, Vector3 b) {
    const float lengths = std::sqrt(a.LengthSquared() * b.LengthSquared());
    if (lengths < kTinyLength) return 0;
    // Rounding can push the cosine of parallel vectors just past 1, where acos gives NaN.
    return std::acos(Math::Clamp(Dot(a, b) / lengths, -1, 1)) * Math::kRadToDeg;
}

Vector3 Vector3::TurnTowards(Vector3 current, Vector3 target, float maxRadians) {
    const float length = current.Length();
    if (length < kTinyLength || target.Length() < kTinyLength) return current;
    // Work on unit vectors and put the length back at each return, so the target's length has no
    // effect on the result.
    const Vector3 from = current / length;
    const Vector3 to = target.Normalized();
    const float angle = AngleBetween(from, to) * Math::kDegToRad;
    if (angle <= maxRadians) return to * length;
    Vector3 axis = Cross(from, to);
    // Parallel directions have no cross product to turn about. Taking from the picked vector its
    // part along `from` leaves an axis at right angles to it. Forward turned towards backward by a
    // quarter circle gets the axis (0, 1, 0) and ends at (1, 0, 0).
    if (axis.LengthSquared() < kTinyLength) {
        const Vector3 pick = std::abs(from.y) < 0.99f ? Up() : Right();
        axis = pick - from * Dot(pick, from);
    }
    // Rodrigues' turn of `from` about the axis, which is at right angles to it.
    const Vector3 side = Cross(axis.Normalized(), from);
    // A negative limit means no turn, not a turn away from the target.
    const float turn = std::max(maxRadians, 0.f);
    return (from * std::cos(turn) + side * std::sin(turn)) * length;
}

Quaternion Quaternion::AngleAxis(float deg, Vector3 axis) {
    Vector3 n = axis.Normalized();
    // A unit quaternion holds the half angle: 90 degrees about Y gives about (0, 0.707, 0, 0.707).
    float half = deg * Math::kDegToRad * 0.5f;
    float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
    // The rightmost factor acts on a vector first, so the turn about Z comes first and the one
    // about Y last.
    return AngleAxis(yDeg, Vector3::Up()) * AngleAxis(xDeg, Vector3::Right()) *
           AngleAxis(zDeg, Vector3::Forward());
}

// The product applies `o` first, then this rotation; swapping the operands generally gives another
// rotation.
Quaternion Quaternion::operator*(Quaternion o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vector3 Quaternion::operator*(Vector3 v) const {
    // v' = v + 2w(q x v) + 2(q x (q x v))
    Vector3 q{x, y, z};
    // The formula holds for unit quaternions only; any other length would distort the vector.
    Vector3 t = Vector3::Cross(q, v) * 2.f;
    return v + t * w + Vector3::Cross(q, t);
}

Quaternion Quaternion::Normalized() const {
    float len = std::sqrt(x * x + y * y + z * z + w * w);
    if (len < 1e-9f) return Identity();
    return {x / len, y / len, z / len, w / len};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    Vector3 f = forward.Normalized();
    if (f.LengthSquared() < 1e-12f) return Identity();
    Vector3 r = Vector3::Cross(up, f).Normalized();
    if (r.LengthSquared() < 1e-12f) {
        // Looking straight along `up`: any right vector perpendicular to forward will do.
        r = Vector3::Cross(std::abs(f.x) < 0.9f ? Vector3::Right() : Vector3::Forward(), f).Normalized();
        // Crossing again gives the part of the picked axis that is perpendicular to f. For f = (0,
        // 1, 0) the step above gives (0, 0, 1) and this one (1, 0, 0).
        r = Vector3::Cross(r, f).Normalized() * -1.f;
    }
    Vector3 u = Vector3::Cross(f, r);
    // Rotation matrix with columns r, u, f, turned into a quaternion.
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    float trace = m00 + m11 + m22;
    Quaternion q;
    // Each branch takes the root for a component that is large enough to divide by; s is four
    // times that component. Looking along (0, 0, -1) gives a trace of -1 and m11 = 1, so the third
    // branch runs with s = 4 and yields (0, 1, 0, 0), a half turn about Y.
    if (trace > 0) {
        float s = std::sqrt(trace + 1.f) * 2.f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.f + m00 - m11 - m22) * 2.f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.f + m11 - m00 - m22) * 2.f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.f + m22 - m00 - m11) * 2.f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.Normalized();
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    t = Math::Clamp01(t);
    float cosTheta = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // q and -q are the same rotation; flipping b makes the blend take the shorter way round.
    if (cosTheta < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        cosTheta = -cosTheta;
    }
    // For nearly equal rotations sin(theta) comes close to zero and the division below loses
    // precision, so blend linearly and restore unit length.
    if (cosTheta > 0.9995f) {
        return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                          a.w + (b.w - a.w) * t}
            .Normalized();
    }
    float theta = std::acos(cosTheta);
    float sa = std::sin((1 - t) * theta) / std::sin(theta);
    float sb = std::sin(t * theta) / std::sin(theta);
    return {a.x * sa + b.x * sb, a.y * sa + b.y * sb, a.z * sa + b.z * sb, a.w * sa + b.w * sb};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // The absolute value treats q and -q as equal, and the cap keeps acos in its domain.
    float dot = std::min(std::abs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w), 1.f);
    // Differences under about 0.16 degrees read as exactly 0.
    return dot > 0.999999f ? 0.f : 2.f * std::acos(dot) * Math::kRadToDeg;
}

Vector3 Quaternion::EulerAngles() const {
    // For R = Ry * Rx * Rz: R12 = -sin(x), R10 = cos(x) sin(z), R11 = cos(x) cos(z),
    // R02 = sin(y) cos(x), R22 = cos(y) cos(x).
    Quaternion q = Normalized();
    float r12 = 2.f * (q.y * q.z - q.w * q.x);
    float r10 = 2.f * (q.x * q.y + q.w * q.z);
    float r11 = 1.f - 2.f * (q.x * q.x + q.z * q.z);
    float r02 = 2.f * (q.x * q.z + q.w * q.y);
    float r22 = 1.f - 2.f * (q.x * q.x + q.y * q.y);
    float sx = Math::Clamp(-r12, -1.f, 1.f);
    float ex = std::asin(sx), ey, ez;
    // Near x = 90 or 270 degrees, cos(x) vanishes and both atan2 calls would work on noise.
    if (std::abs(sx) < 0.99999f) {
        ey = std::atan2(r02, r22);
        ez = std::atan2(r10, r11);
    } else {
        // Gimbal lock: put the whole turn into Y.
        float r00 = 1.f - 2.f * (q.y * q.y + q.z * q.z);
        float r20 = 2.f * (q.x * q.z - q.w * q.y);
        // Only the combined turn survives here: Euler(90, 30, 10) reads back as about (90, 20, 0),
        // which is the same rotation.
        ey = std::atan2(-r20, r00);
        ez = 0;
    }
    return {Math::WrapDegrees(ex * Math::kRadToDeg), Math::WrapDegrees(ey * Math::kRadToDeg),
            Math::WrapDegrees(ez * Math::kRadToDeg)};
}

namespace Math {
float WrapDegrees(float deg) {
    float v = std::fmod(deg, 360.f);
    // fmod keeps the sign of its input: -90 stays -90 and becomes 270 here.
    if (v < 0) v += 360.f;
    // fmod of a tiny negative number plus 360 rounds to exactly 360 in float.
    if (v >= 360.f) v = 0.f;
    // Noise from the trigonometry should not turn 0 into 359.99998.
    if (v > 360.f - 1e-4f) v = 0.f;
    return v;
}

float DeltaAngle(float fromDeg, float toDeg) {
    float d = WrapDegrees(toDeg - fromDeg);
    // From 350 to 10 the wrapped difference is 20; from 10 to 350 it is 340, which becomes -20.
    return d > 180.f ? d - 360.f : d;
}
}  // namespace Math

}  // namespace engine
