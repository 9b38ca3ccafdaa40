/*
 * Plans a walker's route and moves it along, keeping two views of one way in step: Detour's
 * corridor of polygons, which holds the actual position, and a list of corners, which gives
 * direction and length. Place seats the walker and has to come before Plan, which starts from the
 * corridor's first polygon. Plan fills the corridor and straightens it into corners. Walk then
 * goes from corner to corner through MoveTo, which straightens again when the surface pushes the
 * walker aside.
 */
#include "platform/detail/recast_path.h"

#include <array>
#include <cfloat>

namespace engine::detail {

namespace {

// How far the surface may put the walker from its point on the path before the path is straightened anew.
constexpr float kStray = 1e-3f;

Vector3 ToVector(const float* p) {
    return {p[0], p[1], p[2]};
}

}  // namespace

MeshPath::MeshPath() {
    corridor_.init(kMaxPolys);
}

void MeshPath::Place(const MeshPoint& at) {
    const float position[3] = {at.position.x, at.position.y, at.position.z};
    corridor_.reset(at.poly, position);
    corners_.clear();
    after_.clear();
    next_ = 0;
    along_ = at.position;
}

NavPathStatus MeshPath::Plan(RecastMesh& mesh, const MeshPoint& goal) {
    const dtPolyRef start = corridor_.getFirstPoly();
    NavPathStatus result = NavPathStatus::Complete;
    MeshPoint target = goal;
    if (!mesh.Connected(start, goal.poly)) {
        target = mesh.NearestReachable(start, goal.position);
        result = NavPathStatus::Partial;
    }
    std::array<dtPolyRef, kMaxPolys> polys;
    const float targetPosition[3] = {target.position.x, target.position.y, target.position.z};
    const int count = Corridor(mesh, target.poly, targetPosition, polys.data());
    if (count == 0) {
        // Position() is read before Place resets the corridor, so the walker stays put and loses
        // only the old corners.
        Place({start, Position()});
        return NavPathStatus::Invalid;
    }
    float end[3] = {targetPosition[0], targetPosition[1], targetPosition[2]};
    // A search that runs out of room stops at the polygon it got nearest to the target.
    if (polys[count - 1] != target.poly) {
        // The corridor's target has to lie in its last polygon, so a route cut short ends at that
        // polygon's closest point.
        mesh.Query().closestPointOnPoly(polys[count - 1], targetPosition, end, nullptr);
        result = NavPathStatus::Partial;
    }
    corridor_.setCorridor(end, polys.data(), count);
    Straighten(mesh);
    return result;
}

int MeshPath::Corridor(RecastMesh& mesh, dtPolyRef targetPoly, const float* targetPosition,
                       dtPolyRef* polys) {
    const dtNavMeshQuery& query = mesh.Query();
    int count = 0;
    // In the open a straight line is the shortest way, and it is cheaper to find than a search; a search's
    // polygons can also bend the way a little where a straight line would do.
    float hit = 0, normal[3];
    // The ray is cast in x and z only, so it can run its full length (`hit` is then FLT_MAX) yet
    // end on another floor; hence the check of the last polygon.
    if (dtStatusSucceed(query.raycast(corridor_.getFirstPoly(), corridor_.getPos(), targetPosition,
                                      &mesh.Filter(), &hit, normal, polys, &count, kMaxPolys)) &&
        hit == FLT_MAX && count > 0 && polys[count - 1] == targetPoly)
        return count;
    count = 0;
    if (dtStatusFailed(query.findPath(corridor_.getFirstPoly(), targetPoly, corridor_.getPos(),
                                      targetPosition, &mesh.Filter(), polys, &count, kMaxPolys)))
        return 0;
    return count;
}

void MeshPath::Straighten(RecastMesh& mesh) {
    const int polys = corridor_.getPathCount();
    std::vector<float> points((polys + 2) * 3);
    int count = 0;
    mesh.Query().findStraightPath(corridor_.getPos(), corridor_.getTarget(), corridor_.getPath(), polys,
                                  points.data(), nullptr, nullptr, &count, polys + 2);
    corners_.clear();
    for (int i = 0; i < count; ++i) corners_.push_back(ToVector(&points[i * 3]));
    // With no corner at all, corners_[0] would not exist and size() - 1 below would wrap around.
    if (corners_.empty()) corners_.push_back(Position());
    after_.assign(corners_.size(), 0.f);
    // Summed from the end backwards: legs of 3 and 4 give 7, 4, 0.
    for (size_t i = corners_.size() - 1; i-- > 0;)
        after_[i] = after_[i + 1] + Vector3::Distance(corners_[i], corners_[i + 1]);
    along_ = corners_[0];
    next_ = 1;
}

Vector3 MeshPath::Walk(RecastMesh& mesh, float distance) {
    Vector3 direction;
    while (distance > 0 && next_ < corners_.size()) {
        const Vector3 leg = corners_[next_] - along_;
        const float length = leg.Length();
        if (length > 1e-6f) direction = leg / length;
        Vector3 to;
        // A leg of length zero lands here too, so the division below is never by zero. Walking 5
        // over legs of 3 and 4 passes one corner, then covers half the second leg.
        if (length <= distance) {
            to = corners_[next_++];
            distance -= length;
        } else {
            to = along_ + leg * (distance / length);
            distance = 0;
        }
        // Set before MoveTo, which may straighten the path and so replace along_, next_ and the
        // corners.
        along_ = to;
        MoveTo(mesh, to);
    }
    return direction;
}

void MeshPath::MoveTo(RecastMesh& mesh, Vector3 point) {
    const float target[3] = {point.x, point.y, point.z};
    corridor_.movePosition(target, &mesh.Query(), &mesh.Filter());
    const Vector3 at = Position();
    // Height is left out, as the surface may rise or dip under a straight leg.
    const float dx = at.x - point.x, dz = at.z - point.z;
    if (dx * dx + dz * dz > kStray * kStray) Straighten(mesh);
}

float MeshPath::Remaining() const {
    if (next_ >= corners_.size()) return 0;
    return Vector3::Distance(along_, corners_[next_]) + after_[next_];
}

Vector3 MeshPath::Position() const {
    return ToVector(corridor_.getPos());
}

bool MeshPath::IsValid(RecastMesh& mesh) {
    return corridor_.isValid(corridor_.getPathCount(), &mesh.Query(), &mesh.Filter());
}

}  // namespace engine::detail
