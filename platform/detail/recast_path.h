#pragma once
// A walker's way over the mesh: the corridor of polygons it is in and the straightened path through them.
// Included by the navigation's .cpp files only.

#include <DetourPathCorridor.h>

#include <cstddef>
#include <vector>

#include "platform/detail/recast_mesh.h"
#include "platform/math.h"
#include "platform/navigation.h"

namespace engine::detail {

class MeshPath {
  public:
    // The longest corridor a path may take, in polygons.
    static constexpr int kMaxPolys = 512;

    MeshPath();

    // Stands the walker on a mesh point with nothing ahead.
    void Place(const MeshPoint& at);
    // A path from where the walker stands to `goal`, or to the nearest point it can reach when the goal is
    // cut off. Invalid leaves the walker standing with nothing ahead.
    NavPathStatus Plan(RecastMesh& mesh, const MeshPoint& goal);
    // Walks up to `distance` along the path; returns the direction of the last stretch walked (zero if none).
    Vector3 Walk(RecastMesh& mesh, float distance);
    // The length of the path ahead.
    float Remaining() const;
    // Where the walker stands, on the surface.
    Vector3 Position() const;
    // Every polygon of the corridor is still on the mesh.
    bool IsValid(RecastMesh& mesh);

  private:
    // The polygons from the walker to the target, at most kMaxPolys of them; 0 when there is no way.
    int Corridor(RecastMesh& mesh, dtPolyRef targetPoly, const float* targetPosition, dtPolyRef* polys);
    void Straighten(RecastMesh& mesh);
    void MoveTo(RecastMesh& mesh, Vector3 point);

    dtPathCorridor corridor_;
    // The straightened path from where the walker stood when it was made; `after_` is the length from each
    // corner to the end.
    std::vector<Vector3> corners_;
    std::vector<float> after_;
    size_t next_ = 0;
    Vector3 along_;  // the walker's point on that path
};

}  // namespace engine::detail
