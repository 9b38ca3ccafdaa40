/*
 * Does two jobs side by side: a routine repeatedly collects the targets in view, and each late
 * frame rebuilds a mesh of the visible area. The sight test narrows by range, then angle, then a
 * ray against obstacles, and reports to the StealthManager. The drawing casts rays across the
 * opening, refines the border between differing neighbours with FindEdge and joins the points into
 * triangles. Both share viewRadius, viewAngle and obstacleMask, so changing one of these affects
 * detection and picture alike.
 */
#include "shooting/field_of_view.h"

#include <cmath>
#include <string>

#include "platform/log.h"
#include "platform/physics.h"
#include "platform/rounding.h"
#include "shooting/stealth_manager.h"

namespace drillmoor {

namespace {

constexpr float kSameSpot = 1e-5f;
constexpr float kZeroPoint = 1e-10f;

}  // namespace

void FieldOfView::OnFirstFrame() {
    viewMesh = std::make_shared<Mesh>("View Mesh");
    if (viewMeshFilter) viewMeshFilter->mesh = viewMesh;
    StartRoutine(FindTargetsWithDelay(kSightTestInterval));
}

void FieldOfView::OnLateFrame() {
    DrawFieldOfView();
}

Routine FieldOfView::FindTargetsWithDelay(float delay) {
    while (true) {
        // The wait comes first, so the first sight test runs one interval after the start.
        co_await Wait(delay);
        FindVisibleTargets();
    }
}

void FieldOfView::FindVisibleTargets() {
    visibleTargets.clear();
    const Vector3 eye = GetTransform().Position();
    const Vector3 forward = GetTransform().Forward();
    for (Collider* target : Physics::OverlapSphere(eye, viewRadius, targetMask)) {
        Transform& body = target->GetTransform();
        const Vector3 toTarget = body.Position() - eye;
        const float distance = toTarget.Length();
        // The zero vector avoids dividing by a distance of almost nothing.
        const Vector3 direction = distance > kSameSpot ? toTarget / distance : Vector3::Zero();
        // viewAngle is the whole opening, so 90 admits targets less than 45 degrees to either
        // side. The negated comparison also rejects an angle that is not a number.
        if (!(Vector3::AngleBetween(forward, direction) < viewAngle / 2)) continue;
        // Nothing can stand between the eye and a target on the same spot.
        if (distance > kSameSpot && Physics::Ray({eye, direction}, distance, obstacleMask)) continue;
        visibleTargets.push_back(&body);
        if (StealthManager* walk = stealthManager.Get()) {
            // This only raises the flag; losing sight of the target does not lower it here.
            if (!walk->sneak) walk->isPlayerDetact = true;
        } else if (!toldNoManager_) {
            Log::Error("FieldOfView: " + Owner().name + " sees " + body.Owner().name +
                       " but has no stealth walk to tell");
            toldNoManager_ = true;
        }
    }
}

Vector3 FieldOfView::DirFromAngle(float angleInDegrees, bool angleIsGlobal) const {
    if (!angleIsGlobal) angleInDegrees += GetTransform().EulerAngles().y;
    const float radians = angleInDegrees * Math::kDegToRad;
    // Yaw runs from the z axis towards the x axis, so 0 gives (0, 0, 1) and 90 gives (1, 0, 0).
    return {std::sin(radians), 0, std::cos(radians)};
}

ViewCastInfo FieldOfView::ViewCast(float globalAngle) const {
    const Vector3 eye = GetTransform().Position();
    const Vector3 direction = DirFromAngle(globalAngle, true);
    if (const std::optional<RayHit> hit = Physics::Ray({eye, direction}, viewRadius, obstacleMask))
        return {true, hit->point, hit->distance, globalAngle};
    // A miss still yields a point, at full radius, so the fan has an outer border in open space.
    return {false, eye + direction * viewRadius, viewRadius, globalAngle};
}

// Bisects the angle between two differing rays. For rays at 10 and 14 degrees the middle is 12: if
// it matches the first ray the search continues in 12 to 14, otherwise in 10 to 12.
EdgeInfo FieldOfView::FindEdge(ViewCastInfo minViewCast, ViewCastInfo maxViewCast) const {
    float minAngle = minViewCast.angle;
    float maxAngle = maxViewCast.angle;
    EdgeInfo edge;
    for (int i = 0; i < edgeResolveIterations; ++i) {
        const float angle = (minAngle + maxAngle) / 2;
        const ViewCastInfo middle = ViewCast(angle);
        // Always against the first ray of the pair, not the latest lower one.
        const bool sameSide =
            middle.hit == minViewCast.hit && std::abs(minViewCast.dst - middle.dst) <= edgeDstThreshold;
        if (sameSide) {
            minAngle = angle;
            edge.pointA = middle.point;
        } else {
            maxAngle = angle;
            edge.pointB = middle.point;
        }
    }
    return edge;
}

void FieldOfView::AddEdgePoint(Vector3 point) {
    // FindEdge leaves a point unset when no middle ray fell on its side; its near-zero length
    // gives it away, and it is dropped.
    if (point.LengthSquared() >= kZeroPoint) viewPoints_.push_back(point);
}

void FieldOfView::DrawFieldOfView() {
    const int rays = RoundToIntHalfEven(static_cast<double>(viewAngle) * meshResolution);
    // An angle of 90 at 0.1 rays per degree gives 9 steps of 10 degrees, and the loop below casts
    // 10 rays because both borders are included.
    const float step = rays > 0 ? viewAngle / static_cast<float>(rays) : 0;
    const float firstYaw = GetTransform().EulerAngles().y - viewAngle / 2;
    viewPoints_.clear();
    ViewCastInfo previous;
    for (int i = 0; i <= rays; ++i) {
        const ViewCastInfo cast = ViewCast(firstYaw + step * static_cast<float>(i));
        if (i > 0) {
            // Two hits can lie on different obstacles, a near one in front of a far one, so a
            // large jump in distance also counts as an edge.
            const bool dstJump =
                previous.hit && cast.hit && std::abs(previous.dst - cast.dst) > edgeDstThreshold;
            if (previous.hit != cast.hit || dstJump) {
                const EdgeInfo edge = FindEdge(previous, cast);
                AddEdgePoint(edge.pointA);
                AddEdgePoint(edge.pointB);
            }
        }
        viewPoints_.push_back(cast.point);
        previous = cast;
    }
    if (!viewMesh) return;
    Mesh& mesh = *viewMesh;
    mesh.Clear();
    const Transform& own = GetTransform();
    mesh.vertices.push_back(Vector3::Zero());
    // The cast points are in world space, while the mesh is stored relative to this object, with
    // the eye as vertex 0.
    for (const Vector3& point : viewPoints_) mesh.vertices.push_back(own.InverseTransformPoint(point));
    // Each triangle joins the eye to two neighbouring points, whose vertex numbers are one higher
    // than their list index: 4 points give 3 triangles, the first being 0, 1, 2. Fewer than two
    // points give none.
    for (int k = 0; k + 1 < static_cast<int>(viewPoints_.size()); ++k) {
        mesh.triangles.push_back(0);
        mesh.triangles.push_back(k + 1);
        mesh.triangles.push_back(k + 2);
    }
    mesh.RecalculateNormals();
}

}  // namespace drillmoor
