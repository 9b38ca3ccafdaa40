/*
 * Walks an object over the navigation mesh, one step per frame. Each step starts in Sync, which
 * compares the object's position and the mesh revision with the ones last seen and places the
 * agent or plans again where they differ. Advance then limits the speed, moves along the path and
 * writes the result to the transform. placed_ and hasPath_ are separate: an agent can stand on the
 * mesh without a path.
 */
#include "platform/nav_agent.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/detail/recast_path.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/runtime.h"

namespace engine {

namespace {

// How far from the mesh an agent or a destination may be and still count as on it.
constexpr Vector3 kSearchExtents{5, 5, 5};
// A move of the object smaller than this (squared, m²) is rounding, not someone placing the agent.
constexpr float kMovedSquared = 1e-6f;
// Closer than this to where it brakes for, the agent has arrived.
constexpr float kArrived = 1e-4f;

NavigationSystem& System() {
    return Runtime::Current().navigation();
}

}  // namespace

NavAgent::NavAgent() : path_(std::make_unique<detail::MeshPath>()) {}

NavAgent::~NavAgent() = default;

void NavAgent::OnActivated() {
    placed_ = false;
    System().AddAgent(*this);
}

// stopped_ is left as it was, so an agent stopped before it was switched off is still stopped when
// it comes back.
void NavAgent::OnDeactivated() {
    System().RemoveAgent(*this);
    placed_ = false;
    hasPath_ = false;
    Halt();
}

bool NavAgent::SetDestination(Vector3 point) {
    if (!IsActiveAndEnabled()) {
        Log::Error("NavAgent on \"" + Owner().name + "\": SetDestination on an agent that is switched off");
        return false;
    }
    hasPath_ = false;  // planned below, not re-planned by the sync
    if (!Sync()) {
        Log::Error("NavAgent on \"" + Owner().name +
                   "\": SetDestination on an agent that is not on the mesh");
        return false;
    }
    destination_ = point;
    Replan(*System().Mesh());
    return hasPath_;
}

float NavAgent::RemainingDistance() const {
    return hasPath_ ? path_->Remaining() : 0.f;
}

void NavAgent::SetStopped(bool stopped) {
    stopped_ = stopped;
    if (stopped) Halt();
}

bool NavAgent::Warp(Vector3 point) {
    if (!IsActiveAndEnabled() || !System().Mesh() || !PlaceAt(point)) return false;
    hasPath_ = false;
    Halt();
    Transform& transform = GetTransform();
    transform.SetPosition(path_->Position());
    // Read back rather than copied from the path, so the next Sync compares the transform with its
    // own value and sees no move.
    objectPosition_ = transform.Position();
    return true;
}

bool NavAgent::PlaceAt(Vector3 point) {
    const std::optional<detail::MeshPoint> at = System().Mesh()->Nearest(point, kSearchExtents);
    if (!at) return false;
    path_->Place(*at);
    placed_ = true;
    meshRevision_ = System().Revision();
    return true;
}

bool NavAgent::Sync() {
    NavigationSystem& system = System();
    // Mesh() may rebuild tiles and raise the revision, so it has to run before Revision() is
    // compared below.
    detail::RecastMesh* mesh = system.Mesh();
    if (!mesh) {
        placed_ = false;
        return false;
    }
    const Vector3 at = GetTransform().Position();
    const bool moved = (at - objectPosition_).LengthSquared() > kMovedSquared;
    if (placed_ && !moved && meshRevision_ == system.Revision()) return true;

    // When only the mesh changed and the path is still valid on it, the agent keeps its place and
    // a complete path.
    const bool replace = !placed_ || moved || !path_->IsValid(*mesh);
    if (replace && !PlaceAt(at)) {
        placed_ = false;
        hasPath_ = false;
        Halt();
        return false;
    }
    objectPosition_ = at;
    meshRevision_ = system.Revision();
    // A partial path may reach its destination on the changed mesh.
    if (hasPath_ && (replace || status_ == NavPathStatus::Partial)) Replan(*mesh);
    return true;
}

void NavAgent::Replan(detail::RecastMesh& mesh) {
    const std::optional<detail::MeshPoint> goal = mesh.Nearest(destination_, kSearchExtents);
    status_ = goal ? path_->Plan(mesh, *goal) : NavPathStatus::Invalid;
    hasPath_ = status_ != NavPathStatus::Invalid;
    if (!hasPath_) Halt();
}

void NavAgent::Advance(float seconds) {
    if (!Sync() || !hasPath_ || stopped_) return;
    // With acceleration 8 and 0.25 m left, the braking limit is sqrt(2 * 8 * 0.25) = 2 m/s; with 1
    // m left it is 4, and the default speed of 3.5 decides instead.
    const float left = path_->Remaining() - stoppingDistance;
    if (left <= kArrived) {
        Halt();
        return;
    }
    // Never faster than the agent can brake from before the end.
    currentSpeed_ =
        std::min({currentSpeed_ + acceleration * seconds, speed, std::sqrt(2 * acceleration * left)});
    // The step is cut to what is left, so a long frame cannot carry the agent past its stopping
    // point.
    const Vector3 direction = path_->Walk(*System().Mesh(), std::min(currentSpeed_ * seconds, left));
    Transform& transform = GetTransform();
    transform.SetPosition(path_->Position());
    objectPosition_ = transform.Position();
    Turn(direction, seconds);
    velocity_ = direction * currentSpeed_;
    if (path_->Remaining() - stoppingDistance <= kArrived) Halt();
}

void NavAgent::Turn(Vector3 direction, float seconds) {
    const Vector3 flat{direction.x, 0, direction.z};
    if (flat.LengthSquared() < 1e-8f) return;
    Transform& transform = GetTransform();
    const Quaternion current = transform.Rotation();
    const Quaternion target = Quaternion::LookRotation(flat.Normalized());
    const float angle = Quaternion::Angle(current, target);
    const float step = angularSpeed * seconds;
    // At 120 degrees per second a 0.1 s frame allows 12 degrees: a 90 degree turn goes 12/90 of
    // the way, a 10 degree one finishes.
    transform.SetRotation(angle <= step ? target : Quaternion::Slerp(current, target, step / angle));
}

void NavAgent::Halt() {
    currentSpeed_ = 0;
    velocity_ = {};
}

}  // namespace engine
