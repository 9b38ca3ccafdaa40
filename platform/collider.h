#pragma once
// Colliders: the shapes an object has in the physics world. A collider is in the world while it is enabled
// and its object is active in the hierarchy; switching it off takes it out at once, and its contacts end
// silently.
//
// A collider moves with the nearest enabled Rigidbody on its object or a parent (its "attached body"). Solid
// boxes, spheres and capsules become part of that body's shape. Triggers, mesh colliders and colliders
// without a body stay shapes of their own that follow their transform at every fixed step.
//
// Every shape takes its object's world position, rotation and scale; `center` is an offset in the object's
// local space. Changes to the public fields and to the transform are picked up at the next fixed step.

#include <cstdint>
#include <vector>

#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/math.h"
#include "platform/object.h"

namespace engine {

class Rigidbody;
class PhysicsWorld;

// Triangles over shared vertices, with an optional texture coordinate per vertex.
struct TriangleMesh {
    std::vector<Vector3> vertices;
    std::vector<int> triangles;  // three vertex indices per triangle
    std::vector<Vector2> uvs;    // one per vertex, or empty

    int TriangleCount() const { return static_cast<int>(triangles.size() / 3); }
};

class Collider : public Behaviour {
  public:
    enum class Kind { Box, Sphere, Capsule, Mesh };

    // A trigger reports overlaps (OnTriggerBegin/Stay/End) and pushes nothing.
    bool isTrigger = false;
    // The navigation mesh is built from the walkable colliders of a scene.
    bool walkable = false;
    Vector3 center;

    virtual Kind GetKind() const = 0;
    // The collider's surface in world space, for the navigation mesh. Triangles are wound so that
    // Cross(b - a, c - a) points out of the surface. Boxes give their six faces and mesh colliders their
    // triangles; spheres and capsules give nothing: they are left out of navigation.
    virtual TriangleMesh WorldTriangles() const { return {}; }

    // The body this collider moves with, or nullptr.
    Rigidbody* AttachedBody() const;
    // The body's object when there is a body, otherwise the collider's own object.
    GameObject& BodyObject() const;
    void OnActivated() override;
    void OnDeactivated() override;

  private:
    friend class PhysicsWorld;
    PhysicsWorld* world_ = nullptr;  // set while in the world
};

class BoxCollider : public Collider {
  public:
    Vector3 size = Vector3::One();

    Kind GetKind() const override { return Kind::Box; }
    TriangleMesh WorldTriangles() const override;
};

class SphereCollider : public Collider {
  public:
    float radius = 0.5f;  // scaled by the largest axis of the object's scale

    Kind GetKind() const override { return Kind::Sphere; }
};

// A cylinder of `height` end to end (caps included) along `direction`, with half-sphere caps of `radius`.
class CapsuleCollider : public Collider {
  public:
    enum class Direction { X, Y, Z };

    float radius = 0.5f;
    float height = 2.f;
    Direction direction = Direction::Y;

    Kind GetKind() const override { return Kind::Capsule; }
};

// A surface of triangles in the object's local space. Rays that hit it report the texture coordinate
// interpolated from the hit triangle's corners.
class MeshCollider : public Collider {
  public:
    Kind GetKind() const override { return Kind::Mesh; }
    TriangleMesh WorldTriangles() const override;

    void SetMesh(TriangleMesh mesh);
    const TriangleMesh& Mesh() const { return mesh_; }
    // Goes up with every SetMesh, so the world knows when to rebuild the shape.
    uint32_t MeshRevision() const { return meshRevision_; }

  private:
    TriangleMesh mesh_;
    uint32_t meshRevision_ = 0;
};

// What a Behaviour learns of a collision: the other side of it.
struct Contact {
    Ref<Collider> collider;  // the other collider
    Ref<Rigidbody> body;     // its attached body, if any
    Ref<GameObject> object;  // the other collider's body object
    Vector3 point;           // a contact point, in world space
    Vector3 normal;          // pointing from the other collider towards this one
};

}  // namespace engine
