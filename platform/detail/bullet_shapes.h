#pragma once
// Bullet shapes made from our colliders, and conversions between our math types and Bullet's.
// Included only by the physics sources.

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "platform/collider.h"
#include "platform/math.h"

namespace engine::detail {

inline btVector3 ToBt(Vector3 v) {
    return {v.x, v.y, v.z};
}
inline Vector3 FromBt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion ToBt(Quaternion q) {
    return {q.x, q.y, q.z, q.w};
}
inline Quaternion FromBt(const btQuaternion& q) {
    return {q.x(), q.y(), q.z(), q.w()};
}

// Where a collider's shape sits in the world: its object's position and rotation, moved by `center`.
btTransform WorldPoseOf(const Collider& collider);
// Where an object sits in the world (a body's pose).
btTransform WorldPoseOf(const Transform& transform);

// What a collider's shape was built from: when it changes, the shape is built again.
struct ShapeKey {
    Collider::Kind kind = Collider::Kind::Box;
    Vector3 scale;
    Vector3 size;
    float radius = 0;
    float height = 0;
    CapsuleCollider::Direction direction = CapsuleCollider::Direction::Y;
    uint32_t meshRevision = 0;

    bool operator==(const ShapeKey&) const = default;
};
ShapeKey KeyOf(const Collider& collider);

// A collider's shape, with the scaled vertex and index arrays a mesh shape reads from.
struct ColliderShape {
    std::unique_ptr<btCollisionShape> shape;
    std::vector<btScalar> meshVertices;  // x, y, z per vertex, in the object's scaled local space
    std::vector<int> meshTriangles;
    std::vector<Vector2> meshUvs;  // one per vertex, or empty
    std::unique_ptr<btTriangleIndexVertexArray> meshArrays;

    // The texture coordinate at barycentric weights (w0, w1, w2) of a mesh triangle; (0, 0) without UVs.
    Vector2 MeshUv(int triangle, const btVector3& weights) const;
};
// Null when there is nothing to collide with (a mesh without triangles, or one whose indices are out of
// range, which is logged).
std::unique_ptr<ColliderShape> BuildShape(const Collider& collider, const ShapeKey& key);

}  // namespace engine::detail
