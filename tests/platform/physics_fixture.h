#pragma once
// Helpers shared by the physics tests: objects with one collider, and a quad mesh with known corners.

#include <string>

#include "platform/collider.h"
#include "platform/game_object.h"
#include "platform/physics.h"
#include "platform/rigidbody.h"
#include "tests/support/runtime_fixture.h"

namespace engine::testing {

// A new object at `position` on `layer`, carrying one collider of type T.
template <class T>
T* MakeCollider(std::string name, Vector3 position, int layer = 0) {
    GameObject* go = GameObject::Create(std::move(name));
    go->GetTransform().SetPosition(position);
    go->layer = layer;
    return go->Add<T>();
}

// A body with a sphere of radius 0.5 and no gravity unless asked.
inline Rigidbody* MakeBall(std::string name, Vector3 position, bool useGravity = false) {
    SphereCollider* sphere = MakeCollider<SphereCollider>(std::move(name), position);
    Rigidbody* body = sphere->Owner().Add<Rigidbody>();
    body->useGravity = useGravity;
    return body;
}

// A fixed slab whose top face lies at y = 0.
inline BoxCollider* MakeGround() {
    BoxCollider* ground = MakeCollider<BoxCollider>("ground", {0, -0.5f, 0});
    ground->size = {20, 1, 20};
    return ground;
}

// The square from (-1, -1) to (1, 1) in the z = 0 plane; corner uvs run from (0, 0) to (1, 1) with x and y.
inline TriangleMesh UnitQuad() {
    TriangleMesh quad;
    quad.vertices = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
    quad.uvs = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    quad.triangles = {0, 1, 2, 0, 2, 3};
    return quad;
}

}  // namespace engine::testing
