#pragma once
// A walker on the navigation mesh: give it a destination and it walks its object there along the shortest
// path on the mesh, speeding up to `speed` at `acceleration`, braking so that it halts `stoppingDistance`
// short of the end, and turning its forward towards where it goes at `angularSpeed`. It walks on scaled time,
// right after the frame's OnFrame pass, so a time scale of 0 holds it still.
//
// The agent stands where its object is: moving the object (a tween, a parent, a placement) moves the agent,
// and an agent with a path plans again from there. It walks with the size the mesh was built for
// (NavMeshSettings). Switching it off (SetEnabled(false) or deactivating its object) drops its path.

#include <cstdint>
#include <memory>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/navigation.h"

namespace engine {

namespace detail {
class MeshPath;
class RecastMesh;
}  // namespace detail

class NavAgent : public Behaviour {
  public:
    float speed = 3.5f;          // metres per second
    float acceleration = 8.f;    // metres per second², for speeding up and for braking
    float angularSpeed = 120.f;  // degrees per second
    float stoppingDistance = 0.f;

    NavAgent();
    ~NavAgent() override;

    // Plans a path to the mesh point nearest to `point` (within 5 m of it); when that point is cut off from
    // the agent, the path leads to the nearest point the agent can reach (PathStatus() is Partial). Returns
    // whether there is a path; false also when the agent is switched off or not on the mesh (an error is
    // logged then).
    bool SetDestination(Vector3 point);
    // The length of the path ahead, from the moment the destination is set; it falls to stoppingDistance
    // where the agent halts (0 at the end of the path), and it is 0 without a path.
    float RemainingDistance() const;
    // There is a path, walked or not; it stays after the agent arrives.
    bool HasPath() const { return hasPath_; }
    NavPathStatus PathStatus() const { return hasPath_ ? status_ : NavPathStatus::Invalid; }
    // A stopped agent halts at once and keeps its path; it starts again from rest when resumed.
    bool IsStopped() const { return stopped_; }
    void SetStopped(bool stopped);
    // Metres per second, along the path.
    Vector3 Velocity() const { return velocity_; }
    // Puts the agent (and its object) on the mesh point nearest to `point`, without a path. False when there
    // is no mesh point within 5 m of it, or the agent is switched off.
    bool Warp(Vector3 point);

    void OnActivated() override;
    void OnDeactivated() override;

  private:
    friend class NavigationSystem;

    // The frame's walk, by the navigation system.
    void Advance(float seconds);
    // Brings the agent up to date with the mesh and with its object's position; false when it is not on the
    // mesh.
    bool Sync();
    bool PlaceAt(Vector3 point);
    void Replan(detail::RecastMesh& mesh);
    void Halt();
    void Turn(Vector3 direction, float seconds);

    std::unique_ptr<detail::MeshPath> path_;
    Vector3 destination_;
    NavPathStatus status_ = NavPathStatus::Invalid;
    bool hasPath_ = false;
    bool placed_ = false;
    bool stopped_ = false;
    uint64_t meshRevision_ = 0;
    Vector3 objectPosition_;  // where the agent last found or put its object
    float currentSpeed_ = 0;
    Vector3 velocity_;
};

}  // namespace engine
