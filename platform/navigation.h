#pragma once
// The navigation mesh: where walkers can go. It is built when a scene loads, from the surfaces of the
// enabled colliders marked `walkable` on active objects, and again on Navigation::Rebuild(); colliders that
// move or change later count only from the next build.
//
// The mesh is cut into square tiles. An enabled NavObstacle carves its box out of the tiles it touches,
// widened by the walker's radius; when an obstacle is switched on or off, or moves, only those tiles are
// rebuilt (before the next query, or at the latest in the frame's navigation step), so agents route around
// it.
//
// The mesh is built for one walker size (NavMeshSettings): every NavAgent walks with that radius and height.
// Agents advance right after the frame's OnFrame pass, on scaled time.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/math.h"

namespace engine {

class NavAgent;
class NavObstacle;
class Runtime;

namespace detail {
class RecastMesh;
struct NavCarve;
}  // namespace detail

struct NavMeshSettings {
    // The walker the mesh is made for: the mesh keeps this far from walls and edges, and needs this much
    // headroom.
    float agentRadius = 0.5f;
    float agentHeight = 2.f;
    // The highest step a walker takes, and the steepest walkable slope in degrees.
    float maxClimb = 0.4f;
    float maxSlope = 45.f;
    // Resolution of the voxel grid the surfaces are sampled on, and the side of a tile in cells.
    float cellSize = 0.25f;
    float cellHeight = 0.1f;
    int tileCells = 32;
};

// What a walker's path reaches: its destination, only the nearest point it can reach (the destination is cut
// off from the walker), or nothing.
enum class NavPathStatus { Complete, Partial, Invalid };

// The navigation of one runtime. Game code uses the Navigation:: functions and NavAgent.
class NavigationSystem {
  public:
    explicit NavigationSystem(Runtime& runtime);
    ~NavigationSystem();
    NavigationSystem(const NavigationSystem&) = delete;
    NavigationSystem& operator=(const NavigationSystem&) = delete;

    // A new mesh from the scene's walkable colliders and its enabled obstacles; agents re-plan on it.
    void Build();
    // The frame's navigation step: obstacles that moved are carved anew, then every agent walks `seconds`.
    void Advance(float seconds);

    // The nearest point on the mesh within `maxDistance` of `point`.
    std::optional<Vector3> SamplePosition(Vector3 point, float maxDistance);

    const NavMeshSettings& Settings() const { return settings_; }
    // Takes effect at the next build.
    void SetSettings(const NavMeshSettings& settings) { settings_ = settings; }

    // Goes up with every change of the mesh (a build, or tiles rebuilt for obstacles).
    uint64_t Revision() const { return revision_; }
    // The current mesh with the obstacles' pending changes applied; nullptr when the scene has no walkable
    // surface.
    detail::RecastMesh* Mesh();

    // Agents and obstacles join while they are active and enabled.
    void AddAgent(NavAgent& agent);
    void RemoveAgent(NavAgent& agent);
    void AddObstacle(NavObstacle& obstacle);
    void RemoveObstacle(NavObstacle& obstacle);

  private:
    struct Carved;

    std::vector<detail::NavCarve> Carves() const;
    void MarkDirty(const detail::NavCarve& carve);
    void UpdateObstacles();

    Runtime& runtime_;
    NavMeshSettings settings_;
    std::unique_ptr<detail::RecastMesh> mesh_;
    uint64_t revision_ = 0;
    std::vector<NavAgent*> agents_;
    std::vector<Carved> obstacles_;
};

namespace Navigation {
// Builds the mesh again from the scene's walkable colliders as they are now.
void Rebuild();
// The nearest point on the mesh within `maxDistance` of `point`, if there is one.
std::optional<Vector3> SamplePosition(Vector3 point, float maxDistance);
}  // namespace Navigation

}  // namespace engine
