#pragma once
// The physics world and its queries.
//
// One world per runtime. It steps inside the runtime's fixed steps (0.02 s of scaled time), after the
// OnFixedStep pass: first every collider and kinematic body takes its transform's pose, then the world
// moves, then dynamic bodies write their poses back, then the trigger and collision calls go out.
//
// Queries see shapes where the last step left them (or where they entered the world since); a collider
// switched on or off counts at once. Layer masks have bit n set for layer n (Layers::Bit); a collider
// takes its object's layer. A ray that starts inside a box, sphere or capsule does not hit it; mesh
// triangles are hit from either side.
//
// Contact calls go to every active, enabled Behaviour on the collider's object, and on its body's object
// when that is another one:
//   OnTriggerBegin/Stay/End(other collider)  while a trigger and another collider overlap: Begin in the step
//   it
//                                            starts, Stay in each later step, End in the step it stops;
//   OnCollisionBegin/End(contact)            while two solid colliders touch.
// At least one side must belong to a rigid body. A collider that leaves the world (switched off,
// deactivated, destroyed) leaves its contacts silently: neither side gets an End.

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "platform/collider.h"
#include "platform/math.h"
#include "platform/rigidbody.h"

namespace engine {

namespace detail {
class BulletWorld;
}

struct RayHit {
    Ref<Collider> collider;
    Ref<GameObject> object;  // the object of the collider's body if it has one, else the collider's object
    Vector3 point;
    Vector3 normal;
    float distance = 0;
    // Interpolated from the hit triangle's corners on a mesh collider with texture coordinates; (0, 0)
    // everywhere else.
    Vector2 textureCoord;
};

namespace Physics {
inline constexpr float kUnlimited = std::numeric_limits<float>::infinity();
inline constexpr uint32_t kAllLayers = 0xffffffffu;

// The nearest hit along the ray within `maxDistance`, on the layers of `layerMask`.
std::optional<RayHit> Ray(const engine::Ray& ray, float maxDistance = kUnlimited,
                          uint32_t layerMask = kAllLayers, bool includeTriggers = true);
// Every collider the ray crosses, nearest first (one hit per collider).
std::vector<RayHit> RayAll(const engine::Ray& ray, float maxDistance = kUnlimited,
                           uint32_t layerMask = kAllLayers, bool includeTriggers = true);
// Colliders (triggers too) that overlap the sphere, in the order their objects were created.
std::vector<Collider*> OverlapSphere(Vector3 centre, float radius, uint32_t layerMask = kAllLayers);
// The same into the caller's list (emptied first), which keeps its room between calls: a query run every
// frame allocates nothing once the list has grown. Returns how many it found.
int OverlapSphere(Vector3 centre, float radius, std::vector<Collider*>& found, uint32_t layerMask);
// Whether any collider on those layers overlaps the sphere; stops at the first one.
bool CheckSphere(Vector3 centre, float radius, uint32_t layerMask = kAllLayers);
Vector3 Gravity();
}  // namespace Physics

// The world itself, owned by the runtime. Game code uses the Physics:: functions.
class PhysicsWorld {
  public:
    static constexpr float kStepSeconds = 0.02f;

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // One fixed step: poses in, the simulation, poses out, then the contact calls.
    void Step();

    std::optional<RayHit> Ray(const engine::Ray& ray, float maxDistance, uint32_t layerMask,
                              bool includeTriggers);
    std::vector<RayHit> RayAll(const engine::Ray& ray, float maxDistance, uint32_t layerMask,
                               bool includeTriggers);
    std::vector<Collider*> OverlapSphere(Vector3 centre, float radius, uint32_t layerMask);
    int OverlapSphere(Vector3 centre, float radius, std::vector<Collider*>& found, uint32_t layerMask);
    bool CheckSphere(Vector3 centre, float radius, uint32_t layerMask);
    Vector3 Gravity() const;

  private:
    friend class Collider;
    friend class Rigidbody;

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);

    std::unique_ptr<detail::BulletWorld> impl_;
};

}  // namespace engine
