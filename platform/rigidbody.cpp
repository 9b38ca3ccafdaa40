/*
 * Turns pushes into velocity changes or stored force, and moves the body in and out of the physics
 * world as it is activated and deactivated.
 */
#include "platform/rigidbody.h"

#include "platform/physics.h"
#include "platform/runtime.h"

namespace engine {

namespace {
Vector3 Unlocked(Vector3 v, AxisLock lock) {
    return {lock.x ? 0 : v.x, lock.y ? 0 : v.y, lock.z ? 0 : v.z};
}
}  // namespace

void Rigidbody::AddForce(Vector3 force, ForceKind kind) {
    if (isKinematic) return;
    switch (kind) {
        case ForceKind::Force:
            // Neither mass nor the axis locks are applied to the stored sum here.
            pendingForce_ += force;
            break;
        case ForceKind::Impulse:
            // An impulse of 10 on a mass of 2 adds 5 m/s, except on frozen axes. Without the mass
            // check a zero mass would divide by zero.
            if (mass > 0) velocity += Unlocked(force / mass, freezePosition);
            break;
        case ForceKind::VelocityChange:
            velocity += Unlocked(force, freezePosition);
            break;
    }
}

void Rigidbody::AddExplosionForce(float force, Vector3 centre, float radius, float upwardsModifier,
                                  ForceKind kind) {
    const Vector3 position = GetTransform().Position();
    const float distance = Vector3::Distance(position, centre);
    if (radius <= 0 || distance >= radius) return;
    Vector3 direction = position - (centre - Vector3::Up() * upwardsModifier);
    // A body exactly at the lowered centre has no direction to normalise, so it goes straight up.
    direction = direction.LengthSquared() > 0 ? direction.Normalized() : Vector3::Up();
    // A force of 100 at distance 4 within radius 10 pushes with 60.
    AddForce(direction * (force * (1 - distance / radius)), kind);
}

void Rigidbody::OnActivated() {
    Runtime::Current().physics().Add(*this);
}

void Rigidbody::OnDeactivated() {
    if (world_) world_->Remove(*this);
    pendingForce_ = Vector3::Zero();  // a push is for the next step, not for whenever the body comes back
}

}  // namespace engine
