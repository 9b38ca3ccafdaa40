/*
 * Forwards physics queries and stepping to a Bullet-backed implementation kept behind a pointer.
 * Game code enters through the free functions, which look up the current runtime's world on each
 * call and pass their arguments to the member of the same name. Colliders and bodies join and
 * leave through Add and Remove, which also maintain their pointer back to this world.
 */
#include "platform/physics.h"

#include "platform/detail/bullet_world.h"
#include "platform/runtime.h"

namespace engine {

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<detail::BulletWorld>()) {}

// Defined here because the header only forward-declares BulletWorld, and unique_ptr needs the
// complete type to delete it.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Step() {
    // The step length is constant, so simulated time advances by 0.02 s per call whatever the
    // frame rate.
    impl_->Step(kStepSeconds);
}

std::optional<RayHit> PhysicsWorld::Ray(const engine::Ray& ray, float maxDistance, uint32_t layerMask,
                                        bool includeTriggers) {
    // The last argument is the only difference from RayAll, which passes true to get every hit.
    std::vector<RayHit> hits = impl_->CastRay(ray, maxDistance, layerMask, includeTriggers, false);
    if (hits.empty()) return std::nullopt;
    return std::move(hits.front());
}

std::vector<RayHit> PhysicsWorld::RayAll(const engine::Ray& ray, float maxDistance, uint32_t layerMask,
                                         bool includeTriggers) {
    return impl_->CastRay(ray, maxDistance, layerMask, includeTriggers, true);
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(Vector3 centre, float radius, uint32_t layerMask) {
    return impl_->OverlapSphere(centre, radius, layerMask);
}

int PhysicsWorld::OverlapSphere(Vector3 centre, float radius, std::vector<Collider*>& found,
                                uint32_t layerMask) {
    impl_->OverlapSphere(centre, radius, layerMask, found);
    // This is the size of the whole list, so it equals the number found only when no entries from
    // an earlier call remain.
    return static_cast<int>(found.size());
}

bool PhysicsWorld::CheckSphere(Vector3 centre, float radius, uint32_t layerMask) {
    return impl_->CheckSphere(centre, radius, layerMask);
}

Vector3 PhysicsWorld::Gravity() const {
    return impl_->Gravity();
}

void PhysicsWorld::Add(Collider& collider) {
    // The back pointer is set before the implementation sees the collider; Remove goes in reverse
    // and clears it last, so it is valid during both calls.
    collider.world_ = this;
    impl_->Add(collider);
}

void PhysicsWorld::Remove(Collider& collider) {
    impl_->Remove(collider);
    collider.world_ = nullptr;
}

void PhysicsWorld::Add(Rigidbody& body) {
    body.world_ = this;
    impl_->Add(body);
}

void PhysicsWorld::Remove(Rigidbody& body) {
    // Same order as for colliders: the body still points to this world while it is being taken
    // out.
    impl_->Remove(body);
    body.world_ = nullptr;
}

namespace Physics {
std::optional<RayHit> Ray(const engine::Ray& ray, float maxDistance, uint32_t layerMask,
                          bool includeTriggers) {
    // Requires a current runtime. The default arguments belong to these free functions; the
    // members take every argument explicitly.
    return Runtime::Current().physics().Ray(ray, maxDistance, layerMask, includeTriggers);
}

std::vector<RayHit> RayAll(const engine::Ray& ray, float maxDistance, uint32_t layerMask,
                           bool includeTriggers) {
    return Runtime::Current().physics().RayAll(ray, maxDistance, layerMask, includeTriggers);
}

std::vector<Collider*> OverlapSphere(Vector3 centre, float radius, uint32_t layerMask) {
    return Runtime::Current().physics().OverlapSphere(centre, radius, layerMask);
}

int OverlapSphere(Vector3 centre, float radius, std::vector<Collider*>& found, uint32_t layerMask) {
    return Runtime::Current().physics().OverlapSphere(centre, radius, found, layerMask);
}

bool CheckSphere(Vector3 centre, float radius, uint32_t layerMask) {
    return Runtime::Current().physics().CheckSphere(centre, radius, layerMask);
}

Vector3 Gravity() {
    return Runtime::Current().physics().Gravity();
}
}  // namespace Physics

}  // namespace engine
