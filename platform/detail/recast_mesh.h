#pragma once
// The tiled navigation mesh behind NavigationSystem: Recast turns triangles into polygons tile by tile, and
// Detour answers the queries. Included by the navigation's .cpp files only.

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/math.h"
#include "platform/navigation.h"

namespace engine::detail {

// A box an obstacle takes out of the walkable surface: its convex outline seen from above, and the heights it
// spans.
struct NavCarve {
    std::vector<Vector2> outline;  // (x, z) corners, in order around the outline
    float minY = 0, maxY = 0;
    Vector2 min, max;  // bounds of the outline
};

// A point on the mesh and the polygon it lies on.
struct MeshPoint {
    dtPolyRef poly = 0;
    Vector3 position;
};

class RecastMesh {
  public:
    // Triangles over `vertices`, three indices each, wound so that Cross(b - a, c - a) points out of the
    // surface. Null when there are none.
    static std::unique_ptr<RecastMesh> Build(const NavMeshSettings& settings, std::vector<Vector3> vertices,
                                             std::vector<int> triangles, const std::vector<NavCarve>& carves);
    ~RecastMesh();
    RecastMesh(const RecastMesh&) = delete;
    RecastMesh& operator=(const RecastMesh&) = delete;

    // The tiles whose build area overlaps the carve are rebuilt by the next RebuildDirtyTiles.
    void MarkDirty(const NavCarve& carve);
    bool HasDirtyTiles() const { return dirtyCount_ > 0; }
    void RebuildDirtyTiles(const std::vector<NavCarve>& carves);

    // The mesh point nearest to `point` inside the box of those half extents around it.
    std::optional<MeshPoint> Nearest(Vector3 point, Vector3 halfExtents) const;
    // Whether a walker on one polygon can get to the other.
    bool Connected(dtPolyRef from, dtPolyRef to);
    // The point nearest to `point` that a walker on polygon `from` can get to.
    MeshPoint NearestReachable(dtPolyRef from, Vector3 point);

    dtNavMeshQuery& Query() { return *query_; }
    const dtQueryFilter& Filter() const { return filter_; }
    const NavMeshSettings& Settings() const { return settings_; }

  private:
    RecastMesh(const NavMeshSettings& settings, std::vector<Vector3> vertices, std::vector<int> triangles);
    bool Init();
    void BuildTile(int tx, int tz, const std::vector<NavCarve>& carves);
    // Bounds of the cells tile (tx, tz) rasterizes: the tile and the border its edges need.
    void TileBounds(int tx, int tz, float* bmin, float* bmax) const;
    // The island (set of connected polygons) a polygon belongs to, numbered from 1.
    uint32_t IslandOf(dtPolyRef poly);
    void LabelIslands();

    NavMeshSettings settings_;
    std::vector<float> vertices_;  // x, y, z
    std::vector<int> triangles_;
    std::vector<unsigned char> areas_;  // walkable or not, by slope
    std::vector<Vector2> triangleMin_, triangleMax_;
    float bmin_[3] = {}, bmax_[3] = {};
    int tilesX_ = 0, tilesZ_ = 0;
    int tileCells_ = 0;
    int borderCells_ = 0;
    int maxPolysPerTile_ = 0;
    std::vector<char> dirty_;
    int dirtyCount_ = 0;
    std::vector<std::vector<uint32_t>> islands_;  // by tile, then polygon; labelled when first asked
    bool islandsLabelled_ = false;

    dtNavMesh* mesh_ = nullptr;
    dtNavMeshQuery* query_ = nullptr;
    dtQueryFilter filter_;
};

}  // namespace engine::detail
