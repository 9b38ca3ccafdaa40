// Ray casts and sphere overlaps against the Bullet world.

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/detail/bullet_rays.h"
#include "platform/detail/bullet_world.h"
#include "platform/game_object.h"
#include "platform/layers.h"

namespace engine::detail {

namespace {
// The owner's layer must have its bit in the mask, so a mask of 0 lets nothing through. Triggers
// pass when the caller asks for them.
bool Accepts(const Collider& collider, uint32_t layerMask, bool includeTriggers) {
    return (Layers::Bit(collider.Owner().layer) & layerMask) != 0 && (includeTriggers || !collider.isTrigger);
}

// How far the ray runs before it leaves the box for good (0 when it never enters it).
btScalar WorldExit(const engine::Ray& ray, const btVector3& lo, const btVector3& hi) {
    const btVector3 origin = ToBt(ray.origin), direction = ToBt(ray.direction);
    btScalar exit = BT_LARGE_FLOAT;
    for (int axis = 0; axis < 3; ++axis) {
        // Moving up an axis, the ray leaves through the upper plane: from 4 towards +1 with the
        // plane at 10 it has 6 to go. The smallest such distance over the axes is the exit; an
        // axis the ray does not move along sets no bound.
        if (direction[axis] > 0) exit = std::min(exit, (hi[axis] - origin[axis]) / direction[axis]);
        if (direction[axis] < 0) exit = std::min(exit, (lo[axis] - origin[axis]) / direction[axis]);
    }
    return std::max<btScalar>(exit, 0);
}

// Walks the broadphase trees near to far and tests the shapes of the objects whose bounds the ray enters.
// For the nearest hit, a subtree farther than the best hit so far is skipped.
class RayWalk {
  public:
    struct Found {
        const ColliderSlot* slot;
        SurfaceHit surface;  // distance along the world ray; normal in world space
    };

    RayWalk(const BulletWorld& world, const engine::Ray& ray, btScalar limit, uint32_t layerMask,
            bool includeTriggers, bool all)
        : world_(world),
          origin_(ToBt(ray.origin)),
          direction_(ToBt(ray.direction)),
          limit_(limit),
          layerMask_(layerMask),
          includeTriggers_(includeTriggers),
          all_(all) {
        // The large finite value stands in for 1 / 0: with an infinity, an origin exactly on a box
        // plane would give 0 * infinity, a NaN, in RayEntersBounds.
        for (int axis = 0; axis < 3; ++axis)
            inverse_[axis] = direction_[axis] != 0 ? 1 / direction_[axis] : BT_LARGE_FLOAT;
    }

    void Walk(const btDbvt& tree) {
        if (!tree.m_root) return;
        std::vector<std::pair<const btDbvtNode*, btScalar>> stack;
        if (auto enter = Enters(*tree.m_root)) stack.emplace_back(tree.m_root, *enter);
        while (!stack.empty()) {
            const auto [node, enter] = stack.back();
            stack.pop_back();
            // The limit may have shrunk since this node was pushed, when a nearer hit was found.
            if (enter > Limit()) continue;
            if (node->isleaf()) {
                TestObject(*static_cast<btCollisionObject*>(
                    static_cast<btBroadphaseProxy*>(node->data)->m_clientObject));
                continue;
            }
            auto near = std::make_pair(node->childs[0], Enters(*node->childs[0]));
            auto far = std::make_pair(node->childs[1], Enters(*node->childs[1]));
            // The farther child is pushed first so that the nearer one is popped first; an early
            // near hit then lets the other subtree be skipped.
            if (near.second && far.second && *far.second < *near.second) std::swap(near, far);
            if (far.second) stack.emplace_back(far.first, *far.second);
            if (near.second) stack.emplace_back(near.first, *near.second);
        }
    }

    // In nearest mode this holds at most one entry, the best so far; in all mode it holds every
    // accepted hit, in visiting order.
    std::vector<Found> found;

  private:
    btScalar Limit() const { return all_ || found.empty() ? limit_ : found.front().surface.distance; }

    std::optional<btScalar> Enters(const btDbvtNode& node) const {
        return RayEntersBounds(origin_, inverse_, node.volume.Mins(), node.volume.Maxs(), Limit());
    }

    void TestObject(btCollisionObject& object) {
        btCollisionShape& shape = *object.getCollisionShape();
        if (shape.getShapeType() != COMPOUND_SHAPE_PROXYTYPE) {
            TestPart(world_.SlotAt(object, -1), shape, object.getWorldTransform());
            return;
        }
        auto& compound = static_cast<btCompoundShape&>(shape);
        for (int i = 0; i < compound.getNumChildShapes(); ++i)
            TestPart(world_.SlotAt(object, i), *compound.getChildShape(i),
                     object.getWorldTransform() * compound.getChildTransform(i));
    }

    void TestPart(const ColliderSlot* slot, btCollisionShape& shape, const btTransform& pose) {
        // Filtering comes before the hit is recorded; otherwise a collider on an unwanted layer
        // would lower the limit and hide those behind it.
        if (!slot || !Accepts(*slot->collider, layerMask_, includeTriggers_)) return;
        const btMatrix3x3& basis = pose.getBasis();
        // The pose must be a rotation and a shift without scale: then the transposed basis is its
        // inverse, and a distance in shape space equals the distance along the world ray.
        const LocalRay local{pose.invXform(origin_), basis.transpose() * direction_};
        auto hit = RayShape(local, shape, Limit());
        if (!hit) return;
        hit->normal = basis * hit->normal;
        // RayShape was given the current limit, so in nearest mode a hit that comes back is no
        // farther than the best one and may replace it.
        if (all_)
            found.push_back({slot, *hit});
        else
            found.assign(1, {slot, *hit});
    }

    const BulletWorld& world_;
    btVector3 origin_, direction_, inverse_;
    btScalar limit_;
    uint32_t layerMask_;
    bool includeTriggers_;
    bool all_;
};
}  // namespace

std::vector<RayHit> BulletWorld::CastRay(const engine::Ray& ray, float maxDistance, uint32_t layerMask,
                                         bool includeTriggers, bool all) {
    RefreshIfStale();
    const float length = ray.direction.Length();
    // A zero direction cannot be normalized. Written as !(maxDistance > 0), the test also turns
    // away NaN.
    if (length == 0 || !(maxDistance > 0)) return {};
    const engine::Ray unit{ray.origin, ray.direction / length};
    btVector3 lo, hi;
    broadphase_->getBroadphaseAabb(lo, hi);
    // Cutting the ray at the world's edge turns an infinite maxDistance into a finite one, which
    // RayMesh needs to compute the end of its segment.
    const btScalar limit = std::min(maxDistance, WorldExit(unit, lo, hi));

    RayWalk walk(*this, unit, limit, layerMask, includeTriggers, all);
    // Bullet keeps moving and settled objects in separate trees; walk.found carries over, so in
    // nearest mode a hit in the first also prunes the second.
    for (const btDbvt& tree : broadphase_->m_sets) walk.Walk(tree);

    std::vector<RayHit> hits;
    hits.reserve(walk.found.size());
    for (const RayWalk::Found& found : walk.found) {
        RayHit hit;
        hit.collider = Ref<Collider>(found.slot->collider);
        hit.object = Ref<GameObject>(found.slot->collider->BodyObject());
        hit.distance = found.surface.distance;
        hit.point = unit.PointAt(hit.distance);
        hit.normal = FromBt(found.surface.normal);
        if (found.surface.triangle >= 0)
            hit.textureCoord = found.slot->shape->MeshUv(found.surface.triangle, found.surface.weights);
        hits.push_back(std::move(hit));
    }
    // Nodes are visited by the entry into their bounds, which can differ from the order of the
    // hits themselves.
    std::sort(hits.begin(), hits.end(),
              [](const RayHit& x, const RayHit& y) { return x.distance < y.distance; });
    return hits;
}

namespace {
// Collects the colliders a probe sphere touches into a list the caller owns; with `firstOnly` it asks for no
// more pairs once one is found.
struct SphereCollector : btCollisionWorld::ContactResultCallback {
    SphereCollector(const BulletWorld& w, const btCollisionObject& p, uint32_t m, std::vector<Collider*>& out,
                    bool first)
        : world(w), probe(p), mask(m), found(out), firstOnly(first) {}
    // Replaces Bullet's own group and mask test, so the layer mask in addSingleResult does the
    // filtering.
    bool needsCollision(btBroadphaseProxy*) const override { return !(firstOnly && !found.empty()); }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int index0,
                             const btCollisionObjectWrapper* wrap1, int, int index1) override {
        // Bullet can also report pairs that are close but apart; a distance of 0 or less means
        // they touch.
        if (point.getDistance() > 0) return 0;
        // The probe can be on either side of the pair; the collider and its child index must come
        // from the other side.
        const bool probeFirst = wrap0->getCollisionObject() == &probe;
        const ColliderSlot* slot =
            world.SlotAt(*(probeFirst ? wrap1 : wrap0)->getCollisionObject(), probeFirst ? index1 : index0);
        if (slot && Accepts(*slot->collider, mask, true)) found.push_back(slot->collider);
        return 0;
    }
    const BulletWorld& world;
    const btCollisionObject& probe;
    uint32_t mask;
    std::vector<Collider*>& found;
    bool firstOnly;
};

// Owner ids decide first and the colliders' own ids break ties, which brings repeats of one
// collider side by side, as std::unique in OverlapSphere needs.
bool CreatedBefore(const Collider* x, const Collider* y) {
    return x->Owner().Id() != y->Owner().Id() ? x->Owner().Id() < y->Owner().Id() : x->Id() < y->Id();
}
}  // namespace

std::vector<Collider*> BulletWorld::OverlapSphere(Vector3 centre, float radius, uint32_t layerMask) {
    std::vector<Collider*> found;
    OverlapSphere(centre, radius, layerMask, found);
    return found;
}

void BulletWorld::OverlapSphere(Vector3 centre, float radius, uint32_t layerMask,
                                std::vector<Collider*>& found) {
    RefreshIfStale();
    found.clear();
    btSphereShape sphere(std::max(radius, 0.f));
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(centre)));
    SphereCollector collector(*this, probe, layerMask, found, false);
    world_->contactTest(&probe, collector);
    // A shape may touch in several points: once each, in creation order.
    std::sort(found.begin(), found.end(), CreatedBefore);
    found.erase(std::unique(found.begin(), found.end()), found.end());
}

bool BulletWorld::CheckSphere(Vector3 centre, float radius, uint32_t layerMask) {
    RefreshIfStale();
    btSphereShape sphere(std::max(radius, 0.f));
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(centre)));
    // Room for the one collider that answers, kept by the world so a check allocates nothing once warm.
    checkFound_.clear();
    // One touching pair can report several points, so the list may hold more than one entry; the
    // answer depends just on whether it is empty.
    SphereCollector collector(*this, probe, layerMask, checkFound_, true);
    world_->contactTest(&probe, collector);
    return !checkFound_.empty();
}

}  // namespace engine::detail
