/*
 * Ties colliders to the physics world and gives boxes and meshes as world-space triangles.
 * Activation adds a collider to the current runtime's world, and deactivation takes it out through
 * world_.
 */
#include "platform/collider.h"

#include <array>

#include "platform/physics.h"
#include "platform/rigidbody.h"
#include "platform/runtime.h"

namespace engine {

Rigidbody* Collider::AttachedBody() const {
    // The walk starts at the collider's own object, so a body there wins over one on a parent. A
    // body that is not active is passed over and the search goes on upwards.
    for (const Transform* t = &Owner().GetTransform(); t; t = t->Parent())
        for (Rigidbody* body : t->Owner().GetAll<Rigidbody>())
            if (body->IsActiveAndEnabled()) return body;
    return nullptr;
}

GameObject& Collider::BodyObject() const {
    const Rigidbody* body = AttachedBody();
    return body ? body->Owner() : Owner();
}

void Collider::OnActivated() {
    Runtime::Current().physics().Add(*this);
}

void Collider::OnDeactivated() {
    if (world_) world_->Remove(*this);
}

TriangleMesh BoxCollider::WorldTriangles() const {
    const Transform& t = GetTransform();
    const Vector3 half = size * 0.5f;
    TriangleMesh out;
    // Corner i has bit 0 for +x, bit 1 for +y, bit 2 for +z.
    for (int i = 0; i < 8; ++i) {
        // Corner 5 is binary 101, so it lies at +x, -y, +z.
        const Vector3 corner{i & 1 ? half.x : -half.x, i & 2 ? half.y : -half.y, i & 4 ? half.z : -half.z};
        // The centre is added before the transform, so it turns and scales with the object.
        out.vertices.push_back(t.TransformPoint(center + corner));
    }
    // Two triangles per face, each with Cross(b - a, c - a) pointing out of the box.
    static constexpr std::array<int, 36> kFaces = {
        0, 4, 6, 0, 6, 2,  // -x
        1, 3, 7, 1, 7, 5,  // +x
        0, 1, 5, 0, 5, 4,  // -y
        2, 6, 7, 2, 7, 3,  // +y
        0, 2, 3, 0, 3, 1,  // -z
        4, 5, 7, 4, 7, 6,  // +z
    };
    out.triangles.assign(kFaces.begin(), kFaces.end());
    return out;
}

TriangleMesh MeshCollider::WorldTriangles() const {
    const Transform& t = GetTransform();
    TriangleMesh out;
    out.vertices.reserve(mesh_.vertices.size());
    for (const Vector3& v : mesh_.vertices) out.vertices.push_back(t.TransformPoint(center + v));
    // Vertices keep their order, so the indices stay valid unchanged.
    out.triangles = mesh_.triangles;
    return out;
}

void MeshCollider::SetMesh(TriangleMesh mesh) {
    mesh_ = std::move(mesh);
    ++meshRevision_;
}

}  // namespace engine
