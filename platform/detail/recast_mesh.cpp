/*
 * Turns loose triangles into a tiled Detour navigation mesh and answers nearest-point and
 * reachability questions on it. Build lays out the tile grid in Init and sends each tile through
 * BuildTile, which runs Recast from raw triangles, less the carves, to packed tile data. Later
 * changes go through MarkDirty and then RebuildDirtyTiles, which remakes just the flagged tiles. A
 * tile change drops the island labels, and the next reachability question works them out again.
 * Polygon references hold only until their tile is replaced, so callers have to look them up anew
 * after a rebuild.
 */
#include "platform/detail/recast_mesh.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/log.h"

namespace engine::detail {

namespace {

constexpr int kQueryNodes = 8192;
constexpr int kMaxVertsPerPoly = 6;
constexpr unsigned short kWalkFlag = 1;
// A 32-bit polygon reference holds the tile, the polygon and a salt that needs at least 10 bits.
constexpr int kTileAndPolyBits = 22;
// At most 4096 tiles, which leaves each tile at least 22 - 12 = 10 bits, or 1024 polygons.
constexpr int kMaxTileBits = 12;

template <class T, void (*Free)(T*)>
struct Freer {
    void operator()(T* p) const { Free(p); }
};
using Heightfield = std::unique_ptr<rcHeightfield, Freer<rcHeightfield, rcFreeHeightField>>;
using CompactHeightfield =
    std::unique_ptr<rcCompactHeightfield, Freer<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using ContourSet = std::unique_ptr<rcContourSet, Freer<rcContourSet, rcFreeContourSet>>;
using PolyMesh = std::unique_ptr<rcPolyMesh, Freer<rcPolyMesh, rcFreePolyMesh>>;
using PolyMeshDetail = std::unique_ptr<rcPolyMeshDetail, Freer<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

// The smallest number of bits that can number `count` things from zero: 1 gives 0, 5 gives 3, 4096
// gives 12.
int BitsFor(int count) {
    int bits = 0;
    while ((1 << bits) < count) ++bits;
    return bits;
}

// The y of a Vector2 here is world z, matched with index 2; height is ignored and touching edges
// count.
bool Overlaps(Vector2 amin, Vector2 amax, const float* bmin, const float* bmax) {
    return amin.x <= bmax[0] && amax.x >= bmin[0] && amin.y <= bmax[2] && amax.y >= bmin[2];
}

// Recast wants whole cells, so the walker's sizes are rounded to the strict side: height and
// radius up, climb down. With cells of 0.25, a height of 1.8 becomes 8, a radius of 0.6 becomes 3
// and a climb of 0.4 becomes 1. The tile's bounds are left for BuildTile to fill in.
rcConfig TileConfig(const NavMeshSettings& s, int tileCells, int borderCells) {
    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.maxSlope;
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
    cfg.walkableClimb = static_cast<int>(std::floor(s.maxClimb / s.cellHeight));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
    cfg.maxEdgeLen = static_cast<int>(12.f / s.cellSize);
    // Tight outlines: a looser one lets walkers cut the corners of obstacles by up to a cell.
    cfg.maxSimplificationError = 0.6f;
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    cfg.maxVertsPerPoly = kMaxVertsPerPoly;
    cfg.tileSize = tileCells;
    cfg.borderSize = borderCells;
    cfg.width = tileCells + 2 * borderCells;
    cfg.height = tileCells + 2 * borderCells;
    cfg.detailSampleDist = s.cellSize * 6;
    cfg.detailSampleMaxError = s.cellHeight;
    return cfg;
}

// The open space above the picked triangles, with ledges, low ceilings and the carves taken out, and the
// walker's radius kept clear of every edge.
CompactHeightfield WalkableCells(rcContext& ctx, const rcConfig& cfg, const std::vector<float>& vertices,
                                 const std::vector<int>& triangles, const std::vector<unsigned char>& areas,
                                 const std::vector<const NavCarve*>& carves, float agentHeight) {
    Heightfield solid(rcAllocHeightfield());
    if (!solid ||
        !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return nullptr;
    const int vertexCount = static_cast<int>(vertices.size() / 3);
    const int triangleCount = static_cast<int>(triangles.size() / 3);
    if (!rcRasterizeTriangles(&ctx, vertices.data(), vertexCount, triangles.data(), areas.data(),
                              triangleCount, *solid, cfg.walkableClimb))
        return nullptr;
    // Low obstacles are made walkable first, so the ledge and headroom filters that follow judge
    // them as well.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    CompactHeightfield cells(rcAllocCompactHeightfield());
    if (!cells || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *cells))
        return nullptr;
    // Carved before the erosion, so that walkers keep their radius from obstacles as from walls. A floor is
    // blocked wherever a walker standing on it would reach into the box.
    for (const NavCarve* carve : carves) {
        // The outline has to be convex, and its own height is unused: the range given to the call
        // decides. For a box from 1 to 2 and a walker of 1.8, floors between -0.8 and 2 are
        // closed, so ground at 0 is blocked under the box and ground at -1 stays open.
        std::vector<float> outline;
        for (Vector2 p : carve->outline) outline.insert(outline.end(), {p.x, 0.f, p.y});
        rcMarkConvexPolyArea(&ctx, outline.data(), static_cast<int>(carve->outline.size()),
                             carve->minY - agentHeight, carve->maxY, RC_NULL_AREA, *cells);
    }
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *cells)) return nullptr;
    if (!rcBuildLayerRegions(&ctx, *cells, cfg.borderSize, cfg.minRegionArea)) return nullptr;
    return cells;
}

// Tile data for Detour, or null when the tile has no walkable polygon.
unsigned char* PackTile(rcContext& ctx, const rcConfig& cfg, rcCompactHeightfield& cells,
                        const NavMeshSettings& settings, int tx, int tz, int maxPolys, int& size) {
    ContourSet contours(rcAllocContourSet());
    if (!contours || !rcBuildContours(&ctx, cells, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours) ||
        contours->nconts == 0)
        return nullptr;
    PolyMesh polys(rcAllocPolyMesh());
    if (!polys || !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *polys) || polys->npolys == 0)
        return nullptr;
    // A polygon's number has to fit the bits that Init left for it in a reference, so an overfull
    // tile is dropped whole and logged.
    if (polys->npolys > maxPolys) {
        Log::Error("Navigation: tile (" + std::to_string(tx) + ", " + std::to_string(tz) + ") has " +
                   std::to_string(polys->npolys) + " polygons, more than " + std::to_string(maxPolys) +
                   "; it is left out");
        return nullptr;
    }
    PolyMeshDetail detail(rcAllocPolyMeshDetail());
    if (!detail ||
        !rcBuildPolyMeshDetail(&ctx, *polys, cells, cfg.detailSampleDist, cfg.detailSampleMaxError, *detail))
        return nullptr;
    for (int i = 0; i < polys->npolys; ++i)
        polys->flags[i] = polys->areas[i] == RC_WALKABLE_AREA ? kWalkFlag : 0;

    dtNavMeshCreateParams params{};
    params.verts = polys->verts;
    params.vertCount = polys->nverts;
    params.polys = polys->polys;
    params.polyAreas = polys->areas;
    params.polyFlags = polys->flags;
    params.polyCount = polys->npolys;
    params.nvp = polys->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.maxClimb;
    params.tileX = tx;
    params.tileY = tz;
    params.tileLayer = 0;
    // rcBuildContours has already cut the border off these bounds. Those in cfg still include it
    // and would put the tile out of place.
    rcVcopy(params.bmin, polys->bmin);
    rcVcopy(params.bmax, polys->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    if (!dtCreateNavMeshData(&params, &data, &size)) return nullptr;
    return data;
}

}  // namespace

// Keeps the raw triangles for good, since tiles are rebuilt from them. Indices must come in threes
// and lie within `vertices`; they are used unchecked.
RecastMesh::RecastMesh(const NavMeshSettings& settings, std::vector<Vector3> vertices,
                       std::vector<int> triangles)
    : settings_(settings), triangles_(std::move(triangles)) {
    vertices_.reserve(vertices.size() * 3);
    for (Vector3 v : vertices) vertices_.insert(vertices_.end(), {v.x, v.y, v.z});
    const int triangleCount = static_cast<int>(triangles_.size() / 3);
    areas_.assign(triangleCount, 0);
    rcContext ctx(false);
    // Triangles steeper than maxSlope, or facing down, keep area 0. They are not thrown out,
    // because they still block space when rasterized.
    rcMarkWalkableTriangles(&ctx, settings_.maxSlope, vertices_.data(), static_cast<int>(vertices.size()),
                            triangles_.data(), triangleCount, areas_.data());
    for (int t = 0; t < triangleCount; ++t) {
        Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
        for (int k = 0; k < 3; ++k) {
            const Vector3 v = vertices[triangles_[t * 3 + k]];
            lo = {std::min(lo.x, v.x), std::min(lo.y, v.z)};
            hi = {std::max(hi.x, v.x), std::max(hi.y, v.z)};
        }
        triangleMin_.push_back(lo);
        triangleMax_.push_back(hi);
    }
}

RecastMesh::~RecastMesh() {
    dtFreeNavMeshQuery(query_);
    dtFreeNavMesh(mesh_);
}

// Gives null for input without a whole triangle or after a failed setup. A tile that fails to
// build only leaves a hole, and the mesh is still returned.
std::unique_ptr<RecastMesh> RecastMesh::Build(const NavMeshSettings& settings, std::vector<Vector3> vertices,
                                              std::vector<int> triangles,
                                              const std::vector<NavCarve>& carves) {
    if (triangles.size() < 3) return nullptr;
    std::unique_ptr<RecastMesh> mesh(new RecastMesh(settings, std::move(vertices), std::move(triangles)));
    if (!mesh->Init()) {
        Log::Error("Navigation: the mesh could not be set up");
        return nullptr;
    }
    for (int tz = 0; tz < mesh->tilesZ_; ++tz)
        for (int tx = 0; tx < mesh->tilesX_; ++tx) mesh->BuildTile(tx, tz, carves);
    return mesh;
}

bool RecastMesh::Init() {
    const float cs = settings_.cellSize;
    rcCalcBounds(vertices_.data(), static_cast<int>(vertices_.size() / 3), bmin_, bmax_);
    // Headroom over the highest surface; a flat input would otherwise give the grid no height at all.
    bmax_[1] += settings_.agentHeight;
    int cellsX = 0, cellsZ = 0;
    rcCalcGridSize(bmin_, bmax_, cs, &cellsX, &cellsZ);
    tileCells_ = std::max(8, settings_.tileCells);
    int tileBits = 0;
    // Doubles the tile until the count fits 12 bits. A grid of 3000 by 3000 cells in tiles of 32
    // makes 94 x 94 = 8836 tiles, which need 14 bits; tiles of 64 make 47 x 47 = 2209, which need
    // 12, so it stops there with 1024 polygons to a tile.
    for (;;) {
        tilesX_ = std::max(1, (cellsX + tileCells_ - 1) / tileCells_);
        tilesZ_ = std::max(1, (cellsZ + tileCells_ - 1) / tileCells_);
        tileBits = BitsFor(tilesX_ * tilesZ_);
        if (tileBits <= kMaxTileBits) break;
        tileCells_ *= 2;  // a very large world: fewer, bigger tiles keep the references unique
    }
    maxPolysPerTile_ = 1 << (kTileAndPolyBits - tileBits);
    // The walker's radius in cells and 3 to spare, so that erosion near a tile's edge sees the
    // neighbour's walls and both sides come out alike: radius 0.6 and cell 0.25 give 3 + 3 = 6.
    borderCells_ = static_cast<int>(std::ceil(settings_.agentRadius / cs)) + 3;
    dirty_.assign(tilesX_ * tilesZ_, 0);

    dtNavMeshParams params{};
    rcVcopy(params.orig, bmin_);
    params.tileWidth = tileCells_ * cs;
    params.tileHeight = tileCells_ * cs;
    params.maxTiles = tilesX_ * tilesZ_;
    params.maxPolys = maxPolysPerTile_;
    mesh_ = dtAllocNavMesh();
    if (!mesh_ || dtStatusFailed(mesh_->init(&params))) return false;
    query_ = dtAllocNavMeshQuery();
    if (!query_ || dtStatusFailed(query_->init(mesh_, kQueryNodes))) return false;
    filter_.setIncludeFlags(kWalkFlag);
    return true;
}

void RecastMesh::TileBounds(int tx, int tz, float* bmin, float* bmax) const {
    // With tiles of 64 cells of 0.25, a border of 6 and the mesh starting at x = 0, tile 1 runs
    // from 16 - 1.5 = 14.5 to 32 + 1.5 = 33.5. That is 76 cells, and has to match the grid size in
    // TileConfig.
    const float size = tileCells_ * settings_.cellSize;
    const float border = borderCells_ * settings_.cellSize;
    bmin[0] = bmin_[0] + tx * size - border;
    bmin[1] = bmin_[1];
    bmin[2] = bmin_[2] + tz * size - border;
    bmax[0] = bmin_[0] + (tx + 1) * size + border;
    bmax[1] = bmax_[1];
    bmax[2] = bmin_[2] + (tz + 1) * size + border;
}

void RecastMesh::BuildTile(int tx, int tz, const std::vector<NavCarve>& carves) {
    rcContext ctx(false);
    rcConfig cfg = TileConfig(settings_, tileCells_, borderCells_);
    TileBounds(tx, tz, cfg.bmin, cfg.bmax);

    std::vector<int> picked;
    std::vector<unsigned char> pickedAreas;
    for (size_t t = 0; t < areas_.size(); ++t) {
        if (!Overlaps(triangleMin_[t], triangleMax_[t], cfg.bmin, cfg.bmax)) continue;
        picked.insert(picked.end(), triangles_.begin() + t * 3, triangles_.begin() + t * 3 + 3);
        pickedAreas.push_back(areas_[t]);
    }
    std::vector<const NavCarve*> pickedCarves;
    for (const NavCarve& carve : carves)
        if (Overlaps(carve.min, carve.max, cfg.bmin, cfg.bmax)) pickedCarves.push_back(&carve);

    unsigned char* data = nullptr;
    int size = 0;
    if (!picked.empty()) {
        CompactHeightfield cells =
            WalkableCells(ctx, cfg, vertices_, picked, pickedAreas, pickedCarves, settings_.agentHeight);
        if (cells) data = PackTile(ctx, cfg, *cells, settings_, tx, tz, maxPolysPerTile_, size);
    }
    // The old tile goes even when there is no new data, or a floor carved away would stay
    // walkable. It must go before addTile, which refuses a place that is taken.
    if (const dtTileRef old = mesh_->getTileRefAt(tx, tz, 0)) mesh_->removeTile(old, nullptr, nullptr);
    // The labels are indexed by tile and polygon number, and both the polygons and their links
    // have just changed.
    islandsLabelled_ = false;
    // On success the mesh owns the data and frees it with the tile; after a failure it is still
    // ours to free.
    if (data && dtStatusFailed(mesh_->addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr))) dtFree(data);
}

// Tests against bounds with the border, because a carve just outside a tile still shapes its edge.
// A carve that moved touches tiles at its old and its new place, so both have to be marked.
void RecastMesh::MarkDirty(const NavCarve& carve) {
    for (int tz = 0; tz < tilesZ_; ++tz)
        for (int tx = 0; tx < tilesX_; ++tx) {
            float bmin[3], bmax[3];
            TileBounds(tx, tz, bmin, bmax);
            char& flag = dirty_[tz * tilesX_ + tx];
            if (flag || !Overlaps(carve.min, carve.max, bmin, bmax)) continue;
            flag = 1;
            ++dirtyCount_;
        }
}

// `carves` has to be the full current list, not just the changed ones: a tile starts again from
// bare triangles and keeps no earlier carve.
void RecastMesh::RebuildDirtyTiles(const std::vector<NavCarve>& carves) {
    for (int tz = 0; tz < tilesZ_; ++tz)
        for (int tx = 0; tx < tilesX_; ++tx) {
            char& flag = dirty_[tz * tilesX_ + tx];
            if (!flag) continue;
            flag = 0;
            BuildTile(tx, tz, carves);
        }
    dirtyCount_ = 0;
}

std::optional<MeshPoint> RecastMesh::Nearest(Vector3 point, Vector3 halfExtents) const {
    const float centre[3] = {point.x, point.y, point.z};
    const float extents[3] = {halfExtents.x, halfExtents.y, halfExtents.z};
    dtPolyRef ref = 0;
    float nearest[3];
    // Detour reports success with a zero reference when the box holds no polygon, so both are
    // tested before `nearest` is read.
    if (dtStatusFailed(query_->findNearestPoly(centre, extents, &filter_, &ref, nearest)) || !ref)
        return std::nullopt;
    return MeshPoint{ref, {nearest[0], nearest[1], nearest[2]}};
}

// Both references must belong to the mesh as it stands, for IslandOf indexes with them unchecked.
bool RecastMesh::Connected(dtPolyRef from, dtPolyRef to) {
    return IslandOf(from) == IslandOf(to);
}

MeshPoint RecastMesh::NearestReachable(dtPolyRef from, Vector3 point) {
    // Gathers the nearest point over the polygons of one island that a box query touches.
    class Closest : public dtPolyQuery {
      public:
        Closest(RecastMesh& mesh, uint32_t island, Vector3 point)
            : mesh_(mesh), island_(island), point_(point) {}
        void process(const dtMeshTile*, dtPoly**, dtPolyRef* refs, int count) override {
            const float target[3] = {point_.x, point_.y, point_.z};
            for (int i = 0; i < count; ++i) {
                if (mesh_.IslandOf(refs[i]) != island_) continue;
                float closest[3];
                if (dtStatusFailed(mesh_.query_->closestPointOnPoly(refs[i], target, closest, nullptr)))
                    continue;
                const Vector3 at{closest[0], closest[1], closest[2]};
                const float distance = Vector3::Distance(at, point_);
                if (best && distance >= bestDistance) continue;
                best = MeshPoint{refs[i], at};
                bestDistance = distance;
            }
        }
        std::optional<MeshPoint> best;
        float bestDistance = 0;

      private:
        RecastMesh& mesh_;
        uint32_t island_;
        Vector3 point_;
    };

    const uint32_t island = IslandOf(from);
    const float centre[3] = {point.x, point.y, point.z};
    // Past this reach the box holds the whole mesh.
    float whole = 0;
    for (int axis = 0; axis < 3; ++axis)
        whole = std::max({whole, std::abs(centre[axis] - bmin_[axis]), std::abs(centre[axis] - bmax_[axis])});
    // A box that holds a point at distance d holds every nearer one too: grow it until that is so.
    for (float reach = 1;; reach *= 2) {
        // A polygon the box touches may have its nearest point farther off than `reach`, while a
        // nearer one is missed: at reach 1 a best of 1.4 proves nothing, since a point at 1.2
        // could lie outside. At reach 2 both are in the box and 1.2 is returned.
        Closest finder(*this, island, point);
        const float extents[3] = {reach, reach, reach};
        query_->queryPolygons(centre, extents, &filter_, &finder);
        if (finder.best && (finder.bestDistance <= reach || reach >= whole)) return *finder.best;
        if (reach >= whole) break;
    }
    // Not reached: the box came to hold the whole mesh, `from` among its polygons.
    float closest[3] = {centre[0], centre[1], centre[2]};
    query_->closestPointOnPoly(from, centre, closest, nullptr);
    return {from, {closest[0], closest[1], closest[2]}};
}

// Labels are made on the first question after a tile change, so a run of rebuilds costs one
// labelling.
uint32_t RecastMesh::IslandOf(dtPolyRef poly) {
    if (!islandsLabelled_) LabelIslands();
    return islands_[mesh_->decodePolyIdTile(poly)][mesh_->decodePolyIdPoly(poly)];
}

// Flood fill over the links between polygons. Label 0 means not visited, so islands count from 1;
// empty tile slots keep empty lists.
void RecastMesh::LabelIslands() {
    const dtNavMesh& mesh = *mesh_;
    islands_.assign(mesh.getMaxTiles(), {});
    for (int i = 0; i < mesh.getMaxTiles(); ++i)
        if (const dtMeshTile* tile = mesh.getTile(i); tile->header)
            islands_[i].assign(tile->header->polyCount, 0);
    uint32_t count = 0;
    std::vector<dtPolyRef> open;
    for (int i = 0; i < mesh.getMaxTiles(); ++i) {
        const dtMeshTile* tile = mesh.getTile(i);
        for (size_t p = 0; p < islands_[i].size(); ++p) {
            if (islands_[i][p]) continue;
            islands_[i][p] = ++count;
            open.push_back(mesh.getPolyRefBase(tile) | static_cast<dtPolyRef>(p));
            while (!open.empty()) {
                const dtMeshTile* at = nullptr;
                const dtPoly* poly = nullptr;
                mesh.getTileAndPolyByRefUnsafe(open.back(), &at, &poly);
                open.pop_back();
                for (unsigned int k = poly->firstLink; k != DT_NULL_LINK; k = at->links[k].next) {
                    const dtPolyRef next = at->links[k].ref;
                    if (!next) continue;
                    uint32_t& label = islands_[mesh.decodePolyIdTile(next)][mesh.decodePolyIdPoly(next)];
                    if (label) continue;
                    // Marked when pushed, not when popped, so a polygon enters `open` once even if
                    // several neighbours link to it.
                    label = count;
                    open.push_back(next);
                }
            }
        }
    }
    islandsLabelled_ = true;
}

}  // namespace engine::detail
