#pragma once
// A rigid body: makes its object (with the solid colliders on it and on its children) move under gravity,
// forces and contacts. It is in the world while it is enabled and its object is active in the hierarchy.
//
// A dynamic body writes its pose to its transform after every fixed step; a kinematic one follows its
// transform instead and pushes dynamic bodies out of its way. Moving the transform of a dynamic body from
// game code places the body there at the next step.

#include "platform/collider.h"
#include "platform/component.h"
#include "platform/math.h"

namespace engine {

namespace detail {
class BulletWorld;
}

enum class ForceKind {
    Force,          // newtons, spread over the next fixed step
    Impulse,        // newton-seconds, at once: the velocity changes by impulse / mass
    VelocityChange  // metres per second, at once, whatever the mass
};

struct AxisLock {
    bool x = false, y = false, z = false;
};

class Rigidbody : public Behaviour {
  public:
    float mass = 1.f;
    bool useGravity = true;
    // Follows the transform; gravity, forces and contacts do not move it. Can be switched at any time.
    bool isKinematic = false;
    // Velocity lost per second: each step scales the velocity by 1 / (1 + drag × step).
    float drag = 0.f;
    float angularDrag = 0.05f;
    AxisLock freezePosition;
    AxisLock freezeRotation;

    // World-space metres per second and radians per second (about each world axis). Kept by the body between
    // steps, so they read back what was written; a kinematic body keeps them as they are.
    Vector3 velocity;
    Vector3 angularVelocity;

    // Nothing happens to a kinematic body.
    void AddForce(Vector3 force, ForceKind kind = ForceKind::Force);
    // A push away from `centre`, as AddForce of `force` × (1 − distance / radius) as `kind`; nothing from
    // `radius` on. The direction runs from `centre` to the body's position; an `upwardsModifier` lowers the
    // centre by that much for the direction only, so the push lifts the body.
    void AddExplosionForce(float force, Vector3 centre, float radius, float upwardsModifier = 0.f,
                           ForceKind kind = ForceKind::Force);

    void OnActivated() override;
    void OnDeactivated() override;

  private:
    friend class PhysicsWorld;
    friend class detail::BulletWorld;

    PhysicsWorld* world_ = nullptr;  // set while in the world
    Vector3 pendingForce_;           // Force pushes collected for the next step
};

}  // namespace engine
