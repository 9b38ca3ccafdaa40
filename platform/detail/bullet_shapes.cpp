/*
 * Turns colliders into Bullet shapes in two steps. KeyOf gathers kind, scale and dimensions into a
 * ShapeKey, and BuildShape makes the shape from that key, going back to the collider just for the
 * mesh data. Scale is baked into the shape and the collider's centre goes into WorldPoseOf, so
 * poses hold rotation and position alone.
 */
#include "platform/detail/bullet_shapes.h"

#include <algorithm>
#include <cmath>

#include "platform/game_object.h"
#include "platform/log.h"

namespace engine::detail {

namespace {
using Direction = CapsuleCollider::Direction;

Vector3 Abs(Vector3 v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

float Along(Vector3 v, Direction axis) {
    return axis == Direction::X ? v.x : (axis == Direction::Y ? v.y : v.z);
}

// The larger of the two scale factors across the capsule's axis.
float AcrossAxis(Vector3 scale, Direction axis) {
    switch (axis) {
        case Direction::X:
            return std::max(scale.y, scale.z);
        case Direction::Y:
            return std::max(scale.x, scale.z);
        case Direction::Z:
            break;
    }
    return std::max(scale.x, scale.y);
}

std::unique_ptr<btCollisionShape> BoxShape(const ShapeKey& key) {
    // btBoxShape takes half extents: size 2 at scale 3 gives 3.
    const Vector3 half = Abs(Vector3::Scale(key.size, key.scale)) * 0.5f;
    auto box = std::make_unique<btBoxShape>(ToBt(half));
    // The margin lies inside a box's extents: thin boxes (drag planes) need a thinner one.
    const float thinnest = std::min({half.x, half.y, half.z});
    box->setMargin(std::min(box->getMargin(), thinnest * 0.5f));
    return box;
}

std::unique_ptr<btCollisionShape> CapsuleShape(const ShapeKey& key) {
    const float radius = std::fabs(key.radius) * AcrossAxis(key.scale, key.direction);
    const float length = std::fabs(key.height) * Along(key.scale, key.direction);
    // The collider's height counts the two round ends, Bullet's value does not: height 2 with
    // radius 0.5 leaves 1. A capsule shorter than its diameter becomes a sphere.
    const float cylinder = std::max(0.f, length - 2 * radius);
    switch (key.direction) {
        case Direction::X:
            return std::make_unique<btCapsuleShapeX>(radius, cylinder);
        case Direction::Y:
            return std::make_unique<btCapsuleShape>(radius, cylinder);
        case Direction::Z:
            break;
    }
    return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
}

bool BuildMesh(const TriangleMesh& mesh, Vector3 scale, ColliderShape& out) {
    const int vertexCount = static_cast<int>(mesh.vertices.size());
    // Checked before anything is built, because Bullet and MeshUv use these indices without
    // testing them.
    const bool inRange = std::all_of(mesh.triangles.begin(), mesh.triangles.end(),
                                     [vertexCount](int i) { return i >= 0 && i < vertexCount; });
    if (!inRange) {
        Log::Error(
            "MeshCollider: a triangle names a vertex the mesh does not have; the collider is left out");
        return false;
    }
    if (mesh.TriangleCount() == 0) return false;
    out.meshVertices.reserve(mesh.vertices.size() * 3);
    for (const Vector3& v : mesh.vertices) {
        const Vector3 scaled = Vector3::Scale(v, scale);
        out.meshVertices.insert(out.meshVertices.end(), {scaled.x, scaled.y, scaled.z});
    }
    out.meshTriangles.assign(mesh.triangles.begin(), mesh.triangles.begin() + mesh.TriangleCount() * 3);
    // Texture coordinates are kept when there is one per vertex; otherwise MeshUv returns a
    // default Vector2.
    if (mesh.uvs.size() == mesh.vertices.size()) out.meshUvs = mesh.uvs;
    // The array object stores pointers into meshVertices and meshTriangles, and the shape a
    // pointer to the array object. Both vectors must be filled first and not resized later, and
    // all of them must live as long as the shape.
    out.meshArrays = std::make_unique<btTriangleIndexVertexArray>(
        mesh.TriangleCount(), out.meshTriangles.data(), 3 * static_cast<int>(sizeof(int)), vertexCount,
        out.meshVertices.data(), 3 * static_cast<int>(sizeof(btScalar)));
    out.shape = std::make_unique<btBvhTriangleMeshShape>(out.meshArrays.get(), true);
    return true;
}
}  // namespace

btTransform WorldPoseOf(const Collider& collider) {
    const Transform& t = collider.GetTransform();
    return btTransform(ToBt(t.Rotation()), ToBt(t.TransformPoint(collider.center)));
}

btTransform WorldPoseOf(const Transform& transform) {
    return btTransform(ToBt(transform.Rotation()), ToBt(transform.Position()));
}

// Fields the collider's kind does not use keep their defaults. For a mesh the key holds a revision
// in place of the vertices.
ShapeKey KeyOf(const Collider& collider) {
    ShapeKey key;
    key.kind = collider.GetKind();
    key.scale = Abs(collider.GetTransform().LossyScale());
    switch (key.kind) {
        case Collider::Kind::Box:
            key.size = static_cast<const BoxCollider&>(collider).size;
            break;
        case Collider::Kind::Sphere:
            key.radius = static_cast<const SphereCollider&>(collider).radius;
            break;
        case Collider::Kind::Capsule: {
            const auto& capsule = static_cast<const CapsuleCollider&>(collider);
            key.radius = capsule.radius;
            key.height = capsule.height;
            key.direction = capsule.direction;
            break;
        }
        case Collider::Kind::Mesh:
            key.meshRevision = static_cast<const MeshCollider&>(collider).MeshRevision();
            break;
    }
    return key;
}

// Triangle n uses entries 3n to 3n + 2 of meshTriangles, and each corner's coordinates count by
// its weight: weights 0.5, 0.25, 0.25 with x of 0, 1, 1 give x = 0.5.
Vector2 ColliderShape::MeshUv(int triangle, const btVector3& weights) const {
    if (meshUvs.empty()) return {};
    Vector2 uv;
    for (int corner = 0; corner < 3; ++corner)
        uv += meshUvs[static_cast<size_t>(meshTriangles[static_cast<size_t>(triangle * 3 + corner)])] *
              weights[corner];
    return uv;
}

// Expects the key that KeyOf made for this collider, since key.kind decides the cast to
// MeshCollider. Returns null when the mesh has no triangles or an index out of range.
std::unique_ptr<ColliderShape> BuildShape(const Collider& collider, const ShapeKey& key) {
    auto out = std::make_unique<ColliderShape>();
    switch (key.kind) {
        case Collider::Kind::Box:
            out->shape = BoxShape(key);
            break;
        case Collider::Kind::Sphere:
            // A sphere cannot stretch, so the largest scale wins: radius 0.5 at scale (1, 2, 3)
            // gives 1.5.
            out->shape = std::make_unique<btSphereShape>(std::fabs(key.radius) *
                                                         std::max({key.scale.x, key.scale.y, key.scale.z}));
            break;
        case Collider::Kind::Capsule:
            out->shape = CapsuleShape(key);
            break;
        case Collider::Kind::Mesh:
            if (!BuildMesh(static_cast<const MeshCollider&>(collider).Mesh(), key.scale, *out))
                return nullptr;
            break;
    }
    return out;
}

}  // namespace engine::detail
