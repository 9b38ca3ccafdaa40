/*
 * Builds the mesh from walkable colliders and keeps it matched to the obstacles. Obstacle changes
 * are only marked at first: adding, removing or moving one flags the tiles under its carve, and
 * Mesh() rebuilds the flagged tiles when the mesh is next asked for. Queries and agents therefore
 * go through Mesh(), not mesh_. A build or a rebuild raises the revision, by which agents notice
 * that their place or path may be stale. Agents and obstacles are held as plain pointers, so they
 * must be removed before they are destroyed.
 */
#include "platform/navigation.h"

#include <algorithm>
#include <array>

#include "platform/collider.h"
#include "platform/detail/recast_mesh.h"
#include "platform/game_object.h"
#include "platform/nav_agent.h"
#include "platform/nav_obstacle.h"
#include "platform/runtime.h"

namespace engine {

namespace {

using Corners = std::array<Vector3, 8>;

Corners CornersOf(const NavObstacle& obstacle) {
    const Transform& transform = obstacle.GetTransform();
    const Vector3 position = transform.Position();
    const Quaternion rotation = transform.Rotation();
    const Vector3 scale = transform.LossyScale();
    Corners corners;
    for (int i = 0; i < 8; ++i) {
        // The three low bits of i pick the side on x, y and z: i = 5 (binary 101) gives +x, -y,
        // +z.
        const Vector3 side{i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f};
        corners[i] = position +
                     rotation * Vector3::Scale(scale, obstacle.center + Vector3::Scale(obstacle.size, side));
    }
    return corners;
}

// Positive when o -> a -> b turns counter-clockwise.
float Cross(Vector2 o, Vector2 a, Vector2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// The convex hull of the points, in order around it (monotone chain).
std::vector<Vector2> ConvexHull(std::vector<Vector2> points) {
    std::sort(points.begin(), points.end(),
              [](Vector2 a, Vector2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    std::vector<Vector2> hull(2 * points.size());
    size_t k = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
        hull[k++] = points[i];
    }
    // Walks back for the upper chain; `lower` keeps it from popping the end of the lower one.
    // Popping on a zero cross drops duplicates too, so the 8 corners of an upright box leave 4
    // points.
    for (size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && Cross(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
        hull[k++] = points[i];
    }
    hull.resize(k - 1);  // the last point is the first again
    return hull;
}

// The box seen from above, and the heights it spans.
detail::NavCarve CarveOf(const Corners& corners) {
    detail::NavCarve carve;
    carve.minY = carve.maxY = corners[0].y;
    // A Vector2 here holds world x and z, so its y is the world's z.
    carve.min = carve.max = {corners[0].x, corners[0].z};
    std::vector<Vector2> points;
    for (Vector3 c : corners) {
        points.push_back({c.x, c.z});
        carve.minY = std::min(carve.minY, c.y);
        carve.maxY = std::max(carve.maxY, c.y);
        carve.min = {std::min(carve.min.x, c.x), std::min(carve.min.y, c.z)};
        carve.max = {std::max(carve.max.x, c.x), std::max(carve.max.y, c.z)};
    }
    carve.outline = ConvexHull(std::move(points));
    return carve;
}

}  // namespace

// The corners and the carve date from when the obstacle was last marked or built, not from its
// present pose: they tell how far it has moved since and which tiles it was cut from.
struct NavigationSystem::Carved {
    NavObstacle* obstacle;
    Corners corners;
    detail::NavCarve carve;
};

NavigationSystem::NavigationSystem(Runtime& runtime) : runtime_(runtime) {}

NavigationSystem::~NavigationSystem() = default;

void NavigationSystem::Build() {
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    for (GameObject* object : runtime_.Objects()) {
        if (!object->IsActive()) continue;
        for (const Collider* collider : object->GetAll<Collider>()) {
            if (!collider->walkable || !collider->IsActiveAndEnabled()) continue;
            const TriangleMesh surface = collider->WorldTriangles();
            // Each surface numbers its own vertices from 0; after 100 vertices from earlier
            // colliders, its index 2 becomes 102.
            const int base = static_cast<int>(vertices.size());
            vertices.insert(vertices.end(), surface.vertices.begin(), surface.vertices.end());
            for (int index : surface.triangles) triangles.push_back(base + index);
        }
    }
    for (Carved& c : obstacles_) {
        c.corners = CornersOf(*c.obstacle);
        c.carve = CarveOf(c.corners);
    }
    mesh_ = detail::RecastMesh::Build(settings_, std::move(vertices), std::move(triangles), Carves());
    ++revision_;
    // Polygon numbers of the old mesh may name other polygons on the new one: every agent finds its place
    // anew.
    for (NavAgent* agent : agents_) agent->placed_ = false;
}

void NavigationSystem::Advance(float seconds) {
    // Runs before the time check, so that obstacles moved while time stands still are noticed as
    // well.
    UpdateObstacles();
    if (seconds <= 0) return;
    for (NavAgent* agent : agents_) agent->Advance(seconds);  // a walk runs no game code: the list holds
}

std::optional<Vector3> NavigationSystem::SamplePosition(Vector3 point, float maxDistance) {
    detail::RecastMesh* mesh = Mesh();
    if (!mesh || maxDistance < 0) return std::nullopt;
    const std::optional<detail::MeshPoint> at = mesh->Nearest(point, {maxDistance, maxDistance, maxDistance});
    // The search box reaches further than the distance: with a maxDistance of 1, an offset of (1,
    // 1, 1) fits the box but lies 1.73 away.
    if (!at || Vector3::Distance(at->position, point) > maxDistance) return std::nullopt;
    return at->position;
}

detail::RecastMesh* NavigationSystem::Mesh() {
    if (mesh_ && mesh_->HasDirtyTiles()) {
        mesh_->RebuildDirtyTiles(Carves());
        ++revision_;
    }
    return mesh_.get();
}

void NavigationSystem::AddAgent(NavAgent& agent) {
    agents_.push_back(&agent);
}

void NavigationSystem::RemoveAgent(NavAgent& agent) {
    std::erase(agents_, &agent);
}

void NavigationSystem::AddObstacle(NavObstacle& obstacle) {
    Carved carved{&obstacle, CornersOf(obstacle), {}};
    carved.carve = CarveOf(carved.corners);
    MarkDirty(carved.carve);
    obstacles_.push_back(std::move(carved));
}

void NavigationSystem::RemoveObstacle(NavObstacle& obstacle) {
    auto it = std::find_if(obstacles_.begin(), obstacles_.end(),
                           [&](const Carved& c) { return c.obstacle == &obstacle; });
    if (it == obstacles_.end()) return;
    // The hole is where the stored carve says, whatever the object's pose is now. The entry is
    // erased before Mesh() rebuilds these tiles, so the new ones are made without it.
    MarkDirty(it->carve);
    obstacles_.erase(it);
}

std::vector<detail::NavCarve> NavigationSystem::Carves() const {
    std::vector<detail::NavCarve> carves;
    carves.reserve(obstacles_.size());
    for (const Carved& c : obstacles_) carves.push_back(c.carve);
    return carves;
}

void NavigationSystem::MarkDirty(const detail::NavCarve& carve) {
    if (mesh_) mesh_->MarkDirty(carve);
}

void NavigationSystem::UpdateObstacles() {
    if (!mesh_) return;
    // Taken from the mesh, since settings_ may already hold values for the next build. Cells of
    // 0.25 give a threshold of 0.125.
    const float threshold = mesh_->Settings().cellSize * 0.5f;
    for (Carved& c : obstacles_) {
        const Corners corners = CornersOf(*c.obstacle);
        float moved = 0;
        for (size_t i = 0; i < corners.size(); ++i)
            moved = std::max(moved, Vector3::Distance(corners[i], c.corners[i]));
        // The stored corners stay as they are below the threshold, so slow moves add up: at 0.05 a
        // frame, the third frame reaches 0.15 and the obstacle is carved anew.
        if (moved <= threshold) continue;
        MarkDirty(c.carve);
        c.corners = corners;
        c.carve = CarveOf(corners);
        MarkDirty(c.carve);
    }
}

namespace Navigation {
void Rebuild() {
    Runtime::Current().navigation().Build();
}
std::optional<Vector3> SamplePosition(Vector3 point, float maxDistance) {
    return Runtime::Current().navigation().SamplePosition(point, maxDistance);
}
}  // namespace Navigation

}  // namespace engine
