#pragma once
// Exact ray tests against the shapes we build, in the shape's own space. Bullet's convex casts are iterative:
// slower, and a few millimetres off on rounded shapes.
// Included only by the physics sources.

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <optional>
#include <utility>

namespace engine::detail {

// A ray with a unit direction, in some shape's space.
struct LocalRay {
    btVector3 origin;
    btVector3 direction;
};

// Where a ray coming from outside first meets a surface: the distance along it, and the normal facing it.
// A ray that starts inside a box, sphere or capsule does not meet it.
struct SurfaceHit {
    btScalar distance = 0;
    btVector3 normal{0, 0, 0};
    int triangle = -1;           // on a triangle mesh
    btVector3 weights{0, 0, 0};  // barycentric weights of the point in that triangle
};

// Box centred on the origin with these half extents.
std::optional<SurfaceHit> RayBox(const LocalRay& ray, const btVector3& halfExtents, btScalar limit);
std::optional<SurfaceHit> RaySphere(const LocalRay& ray, const btVector3& centre, btScalar radius,
                                    btScalar limit);
// Capsule around `axis` (0, 1, 2) through the origin: a cylinder of 2 × halfHeight with half-sphere ends.
std::optional<SurfaceHit> RayCapsule(const LocalRay& ray, int axis, btScalar halfHeight, btScalar radius,
                                     btScalar limit);
// The nearest triangle of a mesh shape within `limit`; both sides of a triangle are hit.
std::optional<SurfaceHit> RayMesh(const LocalRay& ray, btBvhTriangleMeshShape& mesh, btScalar limit);
// Any shape we build; nothing for other shapes.
std::optional<SurfaceHit> RayShape(const LocalRay& ray, btCollisionShape& shape, btScalar limit);

// The distance at which the ray enters an axis-aligned box (0 when it starts inside), if it does before
// `limit`. `inverse` holds 1 / direction per axis (a huge number for 0). Inline: the broadphase walk calls it
// for every node it visits.
inline std::optional<btScalar> RayEntersBounds(const btVector3& origin, const btVector3& inverse,
                                               const btVector3& lo, const btVector3& hi, btScalar limit) {
    btScalar enter = 0, exit = limit;
    for (int axis = 0; axis < 3; ++axis) {
        btScalar t0 = (lo[axis] - origin[axis]) * inverse[axis];
        btScalar t1 = (hi[axis] - origin[axis]) * inverse[axis];
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        exit = std::min(exit, t1);
        if (enter > exit) return std::nullopt;
    }
    return enter;
}

}  // namespace engine::detail
