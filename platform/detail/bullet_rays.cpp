/*
 * Finds where a ray first enters a box, sphere, capsule or triangle mesh by solving the
 * intersection directly. RayShape picks the test from Bullet's shape type; the ray must already be
 * in the shape's space with a unit direction, because the sphere formula leaves out the
 * direction's length. The box and the rounded shapes are solid and give nothing for a ray that
 * starts inside, while a mesh is a set of surfaces that can be hit from either side.
 */
#include "platform/detail/bullet_rays.h"

#include <algorithm>
#include <cmath>

namespace engine::detail {

namespace {
// Slack on barycentric weights, so that a ray along the edge two triangles share meets one of them.
constexpr btScalar kEdgeSlack = 1e-5f;

// Möller–Trumbore, both sides.
class NearestTriangle : public btTriangleCallback {
  public:
    NearestTriangle(const LocalRay& ray, btScalar limit) : ray_(ray), limit_(limit) {}

    void processTriangle(btVector3* corners, int /*partId*/, int triangleIndex) override {
        // Solves origin + t * direction = corner 0 + u * e1 + v * e2; the point is in the triangle
        // when u, v and 1 - u - v are all at least 0, give or take the slack.
        const btVector3 e1 = corners[1] - corners[0];
        const btVector3 e2 = corners[2] - corners[0];
        const btVector3 p = ray_.direction.cross(e2);
        const btScalar det = e1.dot(p);
        // det also vanishes for a triangle without area, so this guards both the division and the
        // normalizing below.
        if (std::fabs(det) < 1e-12f) return;  // edge-on
        const btScalar inverse = 1 / det;
        const btVector3 s = ray_.origin - corners[0];
        const btScalar u = s.dot(p) * inverse;
        if (u < -kEdgeSlack || u > 1 + kEdgeSlack) return;
        const btVector3 q = s.cross(e1);
        const btScalar v = ray_.direction.dot(q) * inverse;
        if (v < -kEdgeSlack || u + v > 1 + kEdgeSlack) return;
        const btScalar t = e2.dot(q) * inverse;
        // Triangles come in no promised order of distance, so the nearest is kept here; at equal
        // distance the first one stays.
        if (t < 0 || t > limit_ || (hit && t >= hit->distance)) return;
        btVector3 normal = e1.cross(e2).normalized();
        if (normal.dot(ray_.direction) > 0) normal = -normal;
        hit = SurfaceHit{t, normal, triangleIndex, btVector3(1 - u - v, u, v)};
    }

    std::optional<SurfaceHit> hit;

  private:
    LocalRay ray_;
    btScalar limit_;
};

// Entry into a sphere of radius r about `centre`; nothing from inside.
std::optional<btScalar> SphereEntry(const LocalRay& ray, const btVector3& centre, btScalar radius) {
    const btVector3 offset = ray.origin - centre;
    // With a unit direction the equation is t * t + 2 * b * t + c = 0. From 5 away, straight at a
    // sphere of radius 1: b = -5, c = 24, discriminant 1, so t = 5 - 1 = 4.
    const btScalar b = offset.dot(ray.direction);
    const btScalar c = offset.length2() - radius * radius;
    if (c < 0) return std::nullopt;
    const btScalar discriminant = b * b - c;
    if (discriminant < 0) return std::nullopt;
    const btScalar t = -b - std::sqrt(discriminant);
    if (t < 0) return std::nullopt;
    return t;
}
}  // namespace

std::optional<SurfaceHit> RayBox(const LocalRay& ray, const btVector3& halfExtents, btScalar limit) {
    btScalar enter = -BT_LARGE_FLOAT, exit = BT_LARGE_FLOAT;
    int enterAxis = -1;
    for (int axis = 0; axis < 3; ++axis) {
        const btScalar o = ray.origin[axis], d = ray.direction[axis], h = halfExtents[axis];
        // A ray parallel to these two faces either runs between them all the way or misses; the
        // division by 0 is avoided.
        if (d == 0) {
            if (o < -h || o > h) return std::nullopt;
            continue;
        }
        btScalar t0 = (-h - o) / d;
        btScalar t1 = (h - o) / d;
        if (t0 > t1) std::swap(t0, t1);
        // The ray is in the box once it has entered the last of the three slabs, and that axis
        // gives the face. Half extent 1, from -3 towards +1: entry at 2, exit at 4.
        if (t0 > enter) {
            enter = t0;
            enterAxis = axis;
        }
        exit = std::min(exit, t1);
    }
    if (enterAxis < 0 || enter > exit || enter < 0 || enter > limit) return std::nullopt;
    btVector3 normal(0, 0, 0);
    normal[enterAxis] = ray.direction[enterAxis] > 0 ? -1 : 1;
    return SurfaceHit{enter, normal};
}

std::optional<SurfaceHit> RaySphere(const LocalRay& ray, const btVector3& centre, btScalar radius,
                                    btScalar limit) {
    const auto t = SphereEntry(ray, centre, radius);
    if (!t || *t > limit) return std::nullopt;
    return SurfaceHit{*t, (ray.origin + ray.direction * *t - centre) / radius};
}

std::optional<SurfaceHit> RayCapsule(const LocalRay& ray, int axis, btScalar halfHeight, btScalar radius,
                                     btScalar limit) {
    btVector3 up(0, 0, 0);
    up[axis] = 1;
    // From inside the capsule nothing is hit.
    const btVector3 nearestOnSpine = up * std::clamp(ray.origin[axis], -halfHeight, halfHeight);
    if ((ray.origin - nearestOnSpine).length2() < radius * radius) return std::nullopt;

    // The capsule is the union of its side and its two end spheres: the ray enters it where it enters the
    // first of them (the flat ends of the cylinder lie inside the spheres).
    std::optional<SurfaceHit> best;
    const btVector3 across = ray.direction - up * ray.direction[axis];
    const btVector3 offset = ray.origin - up * ray.origin[axis];
    const btScalar a = across.length2();
    // A ray along the spine has no side to enter, and a would divide by about 0; the end spheres
    // decide alone.
    if (a > 1e-12f) {
        const btScalar b = offset.dot(across);
        const btScalar c = offset.length2() - radius * radius;
        const btScalar discriminant = b * b - a * c;
        if (discriminant >= 0) {
            const btScalar t = (-b - std::sqrt(discriminant)) / a;
            // Beyond the straight part the infinite cylinder's side does not belong to the
            // capsule, so its entry is dropped and the spheres may still be hit.
            if (t >= 0 && std::fabs(ray.origin[axis] + ray.direction[axis] * t) <= halfHeight)
                best = SurfaceHit{t, (offset + across * t) / radius};
        }
    }
    for (const btScalar end : {-halfHeight, halfHeight}) {
        const btVector3 centre = up * end;
        const auto t = SphereEntry(ray, centre, radius);
        if (t && (!best || *t < best->distance))
            best = SurfaceHit{*t, (ray.origin + ray.direction * *t - centre) / radius};
    }
    if (!best || best->distance > limit) return std::nullopt;
    return best;
}

std::optional<SurfaceHit> RayMesh(const LocalRay& ray, btBvhTriangleMeshShape& mesh, btScalar limit) {
    NearestTriangle nearest(ray, limit);
    mesh.performRaycast(&nearest, ray.origin, ray.origin + ray.direction * limit);
    return nearest.hit;
}

std::optional<SurfaceHit> RayShape(const LocalRay& ray, btCollisionShape& shape, btScalar limit) {
    switch (shape.getShapeType()) {
        case BOX_SHAPE_PROXYTYPE:
            // Bullet keeps the margin inside a box's extents, so the full size needs it added
            // back.
            return RayBox(ray, static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin(), limit);
        case SPHERE_SHAPE_PROXYTYPE:
            return RaySphere(ray, btVector3(0, 0, 0), static_cast<const btSphereShape&>(shape).getRadius(),
                             limit);
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto& capsule = static_cast<const btCapsuleShape&>(shape);
            return RayCapsule(ray, capsule.getUpAxis(), capsule.getHalfHeight(), capsule.getRadius(), limit);
        }
        case TRIANGLE_MESH_SHAPE_PROXYTYPE:
            return RayMesh(ray, static_cast<btBvhTriangleMeshShape&>(shape), limit);
        default:
            return std::nullopt;
    }
}

}  // namespace engine::detail
