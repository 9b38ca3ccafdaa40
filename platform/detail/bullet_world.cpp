/*
 * Runs a Bullet simulation over the engine's colliders and bodies and tells behaviours what
 * touches what. Adding only queues a slot; Refresh turns slots into Bullet objects and remakes
 * those whose source values changed. A step moves data one way: transforms and velocities into
 * Bullet, one simulation step, results back, and last the contact calls, drawn from the difference
 * between the pairs touching now and those in contacts_. Bullet objects hold raw pointers to slots
 * and shapes, so an object has to leave the Bullet world before what it points at is freed.
 */
#include "platform/detail/bullet_world.h"

#include <algorithm>

#include "platform/game_object.h"

namespace engine::detail {

namespace {
// Collision object user indices: what the user pointer points at.
constexpr int kColliderObject = 1;
constexpr int kBodyObject = 2;

// Bullet takes a mass of 0 as immovable, so RebuildBody lifts smaller masses to this and a dynamic
// body stays dynamic.
constexpr float kMinimumMass = 1e-4f;
// The broadphase trees grow one insertion at a time; after this many they are rebuilt, which keeps rays
// through a freshly loaded scene cheap.
constexpr int kInsertionsBeforeOptimising = 64;
// Manifold points closer than this count as touching: resting contacts hover around zero, and a small
// allowance keeps them from flickering between begin and end.
constexpr btScalar kTouching = 0.005f;

btVector3 Factors(AxisLock lock) {
    return {lock.x ? 0.f : 1.f, lock.y ? 0.f : 1.f, lock.z ? 0.f : 1.f};
}

// The body a collision object moves with (itself, for a body), or nullptr for a fixed collider.
const BodySlot* MovingBodyOf(const btCollisionObject& object) {
    switch (object.getUserIndex()) {
        case kColliderObject:
            return static_cast<const ColliderSlot*>(object.getUserPointer())->body;
        case kBodyObject:
            return static_cast<const BodySlot*>(object.getUserPointer());
        default:
            return nullptr;
    }
}

// Pairs of fixed colliders never meet, nor do the parts of one body.
class PairFilter : public btOverlapFilterCallback {
  public:
    // Bullet asks this in place of its group and mask test. Two fixed colliders give two nulls and
    // fail the first half; a trigger and a box riding on one body give equal pointers and fail the
    // second. A fixed collider against a body passes.
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override {
        const BodySlot* a = MovingBodyOf(*static_cast<const btCollisionObject*>(proxy0->m_clientObject));
        const BodySlot* b = MovingBodyOf(*static_cast<const btCollisionObject*>(proxy1->m_clientObject));
        return (a || b) && a != b;
    }
};

bool IsDynamic(const BodySlot* body) {
    return body && !body->kinematic;
}

// Behaviours that hear of a collider's contacts: those on its object and on its body's object.
std::vector<Behaviour*> Listeners(const Collider& collider) {
    std::vector<Behaviour*> out = collider.Owner().GetAll<Behaviour>();
    const GameObject& bodyObject = collider.BodyObject();
    if (&bodyObject != &collider.Owner())
        for (Behaviour* b : bodyObject.GetAll<Behaviour>()) out.push_back(b);
    return out;
}

template <class Call>
void Notify(const Collider& collider, Call call) {
    // The list is gathered before the first call, but the active check comes right before each
    // one, so a behaviour switched off by an earlier call is passed over.
    for (Behaviour* b : Listeners(collider)) {
        if (!b->IsActiveAndEnabled()) continue;
        detail::RunningIn running(b);
        call(*b);
    }
}

Contact ContactWith(Collider& other, const btVector3& point, const btVector3& normal) {
    return {Ref<Collider>(other), Ref<Rigidbody>(other.AttachedBody()), Ref<GameObject>(other.BodyObject()),
            FromBt(point), FromBt(normal)};
}
}  // namespace

BulletWorld::BulletWorld()
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      pairFilter_(std::make_unique<PairFilter>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       configuration_.get())) {
    world_->setGravity(btVector3(0, -9.81f, 0));
    world_->getPairCache()->setOverlapFilterCallback(pairFilter_.get());
    // Fixed colliders only change bounds when they move; Refresh and FollowTransforms update those.
    world_->setForceUpdateAllAabbs(false);
}

// colliders_ and bodies_ are declared after world_ and so die before it; the loops empty the world
// while the objects still exist.
BulletWorld::~BulletWorld() {
    // The world must not hold an object past its deletion.
    for (auto& body : bodies_) RemoveRigid(*body);
    for (auto& slot : colliders_) DetachObject(*slot);
}

// ---------------------------------------------------------------------------------------------- membership

void BulletWorld::Add(Collider& collider) {
    auto slot = std::make_unique<ColliderSlot>();
    slot->collider = &collider;
    colliderSlots_[&collider] = slot.get();
    colliders_.push_back(std::move(slot));
    stale_ = true;
}

// An unknown collider is ignored. Contacts are forgotten first, so neither side gets an end call
// for a removed collider.
void BulletWorld::Remove(Collider& collider) {
    auto found = colliderSlots_.find(&collider);
    if (found == colliderSlots_.end()) return;
    ColliderSlot& slot = *found->second;
    ForgetContacts(collider);
    if (slot.inCompound) RemoveRigid(*slot.body);  // its compound points at this shape
    DetachObject(slot);
    colliderSlots_.erase(found);
    std::erase_if(colliders_, [&](const auto& s) { return s.get() == &slot; });
    stale_ = true;
}

void BulletWorld::Add(Rigidbody& body) {
    auto slot = std::make_unique<BodySlot>();
    slot->body = &body;
    bodyByObject_.try_emplace(&body.Owner(), slot.get());
    bodies_.push_back(std::move(slot));
    stale_ = true;
}

// Colliders that rode on the body are unhooked and marked unbuilt; the next Refresh homes them
// under a body further up or as fixed ones. Their shapes stay, so an unchanged mesh is not built
// again.
void BulletWorld::Remove(Rigidbody& body) {
    auto found =
        std::find_if(bodies_.begin(), bodies_.end(), [&](const auto& b) { return b->body == &body; });
    if (found == bodies_.end()) return;
    BodySlot& slot = **found;
    RemoveRigid(slot);
    for (auto& c : colliders_)
        if (c->body == &slot) {
            DetachObject(*c);
            c->body = nullptr;
            // Has to be cleared with `body`, because Rehome follows that pointer whenever this is
            // set.
            c->inCompound = false;
            c->built = false;
        }
    auto mapped = bodyByObject_.find(&body.Owner());
    if (mapped != bodyByObject_.end() && mapped->second == &slot) bodyByObject_.erase(mapped);
    bodies_.erase(found);
    stale_ = true;
}

// Walks up from the collider's own object, so the nearest body wins: with bodies on a car and on
// its door, the door's handle goes to the door.
BodySlot* BulletWorld::FindAttachedBody(const Collider& collider) const {
    if (bodyByObject_.empty()) return nullptr;
    for (const Transform* t = &collider.GetTransform(); t; t = t->Parent()) {
        auto found = bodyByObject_.find(&t->Owner());
        if (found != bodyByObject_.end()) return found->second;
    }
    return nullptr;
}

void BulletWorld::RefreshIfStale() {
    if (stale_) Refresh();
}

// Colliders come first because Rehome marks bodies dirty; the second loop then rebuilds such a
// body once, however many of its colliders changed. Afterwards every body has a `rigid`, which the
// step's methods use without checking.
void BulletWorld::Refresh() {
    for (auto& slot : colliders_) {
        BodySlot* body = FindAttachedBody(*slot->collider);
        const ShapeKey key = KeyOf(*slot->collider);
        if (!slot->built || body != slot->body || key != slot->key ||
            slot->trigger != slot->collider->isTrigger)
            Rehome(*slot, body, key);
    }
    for (auto& body : bodies_) {
        const Rigidbody& rb = *body->body;
        if (body->dirty || rb.isKinematic != body->kinematic || rb.mass != body->mass) RebuildBody(*body);
    }
    if (addedSinceOptimized_ >= kInsertionsBeforeOptimising) {
        broadphase_->optimize();
        addedSinceOptimized_ = 0;
    }
    stale_ = false;
}

void BulletWorld::Rehome(ColliderSlot& slot, BodySlot* body, const ShapeKey& key) {
    if (slot.inCompound) RemoveRigid(*slot.body);
    DetachObject(slot);
    const Collider& collider = *slot.collider;
    if (!slot.shape || key != slot.key) slot.shape = BuildShape(collider, key);
    slot.key = key;
    slot.body = body;
    slot.trigger = collider.isTrigger;
    // Set even when no shape came out, so an empty mesh is tried again when its key, body or
    // trigger flag changes, not at every Refresh.
    slot.built = true;
    // Contact response is switched off per collision object, not per compound child, so a trigger
    // needs an object of its own even under a body.
    slot.inCompound = body && slot.shape && !collider.isTrigger && collider.GetKind() != Collider::Kind::Mesh;
    if (slot.inCompound) {
        body->dirty = true;
        return;
    }
    if (!slot.shape) return;
    slot.object = std::make_unique<btCollisionObject>();
    btCollisionObject& object = *slot.object;
    object.setCollisionShape(slot.shape->shape.get());
    object.setUserPointer(&slot);
    object.setUserIndex(kColliderObject);
    int flags = body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (slot.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    object.setCollisionFlags(flags);
    // A collider that rides on a body must stay awake to meet fixed ones.
    object.setActivationState(body ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    slot.pose = WorldPoseOf(collider);
    object.setWorldTransform(slot.pose);
    AddToBroadphase(object);
}

void BulletWorld::AddToBroadphase(btCollisionObject& object) {
    if (auto* rigid = btRigidBody::upcast(&object))
        world_->addRigidBody(rigid);
    else
        world_->addCollisionObject(&object);
    ++addedSinceOptimized_;
}

void BulletWorld::DetachObject(ColliderSlot& slot) {
    if (!slot.object) return;
    world_->removeCollisionObject(slot.object.get());
    slot.object.reset();
}

// Frees from the outside in: the world points at `rigid`, and `rigid` at its shape. Until the next
// Refresh `rigid` is null and the body takes no part in the world.
void BulletWorld::RemoveRigid(BodySlot& body) {
    if (body.rigid) world_->removeRigidBody(body.rigid.get());
    body.rigid.reset();
    body.compound.reset();
    body.empty.reset();
    body.children.clear();
    body.dirty = true;
}

// Starting from scratch loses no motion: velocities live in the Rigidbody, and PushBodyState hands
// them over before each step.
void BulletWorld::RebuildBody(BodySlot& body) {
    RemoveRigid(body);
    const Rigidbody& rb = *body.body;
    const btTransform pose = WorldPoseOf(rb.GetTransform());
    // The order of this list is the order of the compound's children, and SlotAt and FollowBody
    // depend on the two indices matching.
    for (auto& slot : colliders_)
        if (slot->body == &body && slot->inCompound) body.children.push_back(slot.get());
    btCollisionShape* shape = nullptr;
    if (body.children.empty()) {
        body.empty = std::make_unique<btEmptyShape>();
        shape = body.empty.get();
    } else {
        body.compound = std::make_unique<btCompoundShape>();
        for (ColliderSlot* child : body.children) {
            // Child poses are relative to the body: unrotated, with the body at (1, 0, 0) and the
            // collider at (1, 2, 0), the child sits at (0, 2, 0).
            child->pose = pose.inverseTimes(WorldPoseOf(*child->collider));
            body.compound->addChildShape(child->pose, child->shape->shape.get());
        }
        shape = body.compound.get();
    }
    body.kinematic = rb.isKinematic;
    // The unraised mass is kept. If a mass of 0 were stored as 0.0001, Refresh would see a
    // difference each time and rebuild the body at every step.
    body.mass = rb.mass;
    const btScalar mass = body.kinematic ? 0 : std::max(rb.mass, kMinimumMass);
    btVector3 inertia(0, 0, 0);
    if (!body.kinematic) shape->calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
    body.rigid = std::make_unique<btRigidBody>(info);
    btRigidBody& rigid = *body.rigid;
    rigid.setUserPointer(&body);
    rigid.setUserIndex(kBodyObject);
    rigid.setWorldTransform(pose);
    // Without it the first step would measure a kinematic body's speed from the identity pose it
    // was constructed with, as one huge leap.
    rigid.setInterpolationWorldTransform(pose);
    if (body.kinematic)
        rigid.setCollisionFlags(rigid.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    // Bodies never sleep: a sleeping body would stop reporting the contacts it rests in.
    rigid.setActivationState(DISABLE_DEACTIVATION);
    AddToBroadphase(rigid);
    body.writtenPosition = rb.GetTransform().Position();
    body.writtenRotation = rb.GetTransform().Rotation();
    body.dirty = false;
}

// ---------------------------------------------------------------------------------------------- the step

void BulletWorld::Step(float seconds) {
    Refresh();
    FollowTransforms();
    for (auto& body : bodies_) PushBodyState(*body);
    // With no substeps allowed Bullet advances once by exactly `seconds`, instead of in fixed
    // slices with a remainder carried over.
    world_->stepSimulation(seconds, 0);
    for (auto& body : bodies_) PullBodyState(*body, seconds);
    // Last, so behaviours find the new positions, and may add or remove bodies now that the loops
    // over them are done.
    DispatchContacts(CurrentContacts());
}

void BulletWorld::FollowTransforms() {
    for (auto& slot : colliders_) {
        if (!slot->object) continue;
        const btTransform pose = WorldPoseOf(*slot->collider);
        if (pose == slot->pose) continue;
        slot->pose = pose;
        slot->object->setWorldTransform(pose);
        world_->updateSingleAabb(slot->object.get());
    }
    for (auto& body : bodies_) FollowBody(*body);
}

void BulletWorld::FollowBody(BodySlot& body) {
    btRigidBody& rigid = *body.rigid;
    const Transform& transform = body.body->GetTransform();
    const btTransform pose = WorldPoseOf(transform);
    if (body.kinematic) {
        // Bullet takes a kinematic body's velocity from how far it moved since the last step.
        rigid.setWorldTransform(pose);
    } else if (transform.Position() != body.writtenPosition || transform.Rotation() != body.writtenRotation) {
        // Game code moved it: it jumps there.
        rigid.setWorldTransform(pose);
        rigid.setInterpolationWorldTransform(pose);
        body.writtenPosition = transform.Position();
        body.writtenRotation = transform.Rotation();
    }
    // Colliders on child objects may move relative to the body (an animated limb).
    bool moved = false;
    for (size_t i = 0; i < body.children.size(); ++i) {
        ColliderSlot& child = *body.children[i];
        const btTransform local = rigid.getWorldTransform().inverseTimes(WorldPoseOf(*child.collider));
        if (local == child.pose) continue;
        child.pose = local;
        body.compound->updateChildTransform(static_cast<int>(i), local, false);
        moved = true;
    }
    if (moved) body.compound->recalculateLocalAabb();
    world_->updateSingleAabb(&rigid);
}

// Between steps the Rigidbody's fields are the master copy, so whatever game code set replaces
// Bullet's values. Kinematic bodies are skipped: their speed comes from their movement.
void BulletWorld::PushBodyState(BodySlot& body) {
    Rigidbody& rb = *body.body;
    btRigidBody& rigid = *body.rigid;
    if (body.kinematic) return;
    rigid.setGravity(rb.useGravity ? world_->getGravity() : btVector3(0, 0, 0));
    rigid.setLinearFactor(Factors(rb.freezePosition));
    rigid.setAngularFactor(Factors(rb.freezeRotation));
    // The factors are set first because they also strip locked axes here: (3, -2, 0) with y frozen
    // goes in as (3, 0, 0).
    rigid.setLinearVelocity(ToBt(rb.velocity) * rigid.getLinearFactor());
    rigid.setAngularVelocity(ToBt(rb.angularVelocity) * rigid.getAngularFactor());
    rigid.applyCentralForce(ToBt(rb.pendingForce_));
    rb.pendingForce_ = Vector3::Zero();
}

void BulletWorld::PullBodyState(BodySlot& body, float seconds) {
    if (body.kinematic) return;
    Rigidbody& rb = *body.body;
    btRigidBody& rigid = *body.rigid;
    Transform& transform = rb.GetTransform();
    transform.SetPosition(FromBt(rigid.getWorldTransform().getOrigin()));
    transform.SetRotation(FromBt(rigid.getWorldTransform().getRotation()));
    // Read back rather than copied from Bullet: FollowBody compares exactly, and a rounding
    // difference in the transform would look like a move by game code.
    body.writtenPosition = transform.Position();
    body.writtenRotation = transform.Rotation();
    // Drag divides instead of subtracting, so a large value slows a body towards zero without
    // reversing it. With drag 2 and a step of 0.02, a speed of 10 becomes 10 / 1.04, about 9.62.
    rb.velocity = FromBt(rigid.getLinearVelocity()) * (1 / (1 + rb.drag * seconds));
    rb.angularVelocity = FromBt(rigid.getAngularVelocity()) * (1 / (1 + rb.angularDrag * seconds));
    // Queries until the next step see it where it went.
    world_->updateSingleAabb(&rigid);
}

// ---------------------------------------------------------------------------------------------- contacts

ColliderSlot* BulletWorld::SlotAt(const btCollisionObject& object, int childIndex) const {
    switch (object.getUserIndex()) {
        case kColliderObject:
            return static_cast<ColliderSlot*>(object.getUserPointer());
        case kBodyObject: {
            const auto& children = static_cast<const BodySlot*>(object.getUserPointer())->children;
            return childIndex >= 0 && childIndex < static_cast<int>(children.size()) ? children[childIndex]
                                                                                     : nullptr;
        }
        default:
            return nullptr;
    }
}

std::map<BulletWorld::PairKey, BulletWorld::ContactRecord> BulletWorld::CurrentContacts() const {
    std::map<PairKey, ContactRecord> now;
    for (int i = 0; i < dispatcher_->getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher_->getManifoldByIndexInternal(i);
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold.getContactPoint(j);
            if (point.getDistance() > kTouching) continue;
            const ColliderSlot* s0 = SlotAt(*manifold.getBody0(), point.m_index0);
            const ColliderSlot* s1 = SlotAt(*manifold.getBody1(), point.m_index1);
            if (!s0 || !s1 || s0 == s1) continue;
            const bool trigger = s0->trigger || s1->trigger;
            // A solid pair needs a dynamic side, so a kinematic lift against a fixed wall goes
            // unreported; with a trigger involved it would count.
            if (!trigger && !IsDynamic(s0->body) && !IsDynamic(s1->body)) continue;
            // The lower id goes first, so a pair has one key whichever way round Bullet holds it:
            // ids 9 and 4 become (4, 9), with the normal turned.
            const bool swap = s0->collider->Id() > s1->collider->Id();
            const ColliderSlot& a = swap ? *s1 : *s0;
            const ColliderSlot& b = swap ? *s0 : *s1;
            // The manifold's normal points from body 1 towards body 0.
            const btVector3 normal = swap ? -point.m_normalWorldOnB : point.m_normalWorldOnB;
            // Later points of the same pair change nothing: a box resting on four corners gives
            // one record, with the first touching point.
            now.try_emplace(
                {a.collider->Id(), b.collider->Id()},
                ContactRecord{a.collider, b.collider, trigger, point.getPositionWorldOnB(), normal});
        }
    }
    return now;
}

void BulletWorld::DispatchContacts(const std::map<PairKey, ContactRecord>& now) {
    enum class Phase { Begin, Stay, End };
    struct Event {
        Phase phase;
        // Calls go by these refs. The raw pointers inside `record` may dangle once calls have
        // begun, so only its other fields are read then.
        Ref<Collider> a, b;
        ContactRecord record;
    };
    std::vector<Event> events;
    for (const auto& [key, record] : now) {
        const bool known = contacts_.contains(key);
        if (!known || record.trigger)
            events.push_back({known ? Phase::Stay : Phase::Begin, record.a, record.b, record});
    }
    for (const auto& [key, record] : contacts_)
        if (!now.contains(key)) events.push_back({Phase::End, record.a, record.b, record});
    // Before any call: a call may take a collider out, which forgets its contacts.
    contacts_ = now;

    auto inWorld = [this](const Ref<Collider>& c) { return c && colliderSlots_.contains(c.Get()); };
    for (const Event& e : events) {
        for (int side = 0; side < 2; ++side) {
            // Checked again for the second side, because a call for the first may have removed
            // either collider; the rest of the event is then dropped.
            if (!inWorld(e.a) || !inWorld(e.b)) break;
            Collider& self = side == 0 ? *e.a : *e.b;
            Collider& other = side == 0 ? *e.b : *e.a;
            if (e.record.trigger) {
                Notify(self, [&](Behaviour& b) {
                    if (e.phase == Phase::Begin) b.OnTriggerBegin(other);
                    if (e.phase == Phase::Stay) b.OnTriggerStay(other);
                    if (e.phase == Phase::End) b.OnTriggerEnd(other);
                });
            } else {
                // The receiver gets the normal pointing from the other collider towards itself: a
                // ball on a floor hears (0, 1, 0), the floor (0, -1, 0).
                const btVector3 normal = side == 0 ? e.record.normalOnB : -e.record.normalOnB;
                Contact contact = ContactWith(other, e.record.point, normal);
                Notify(self, [&](Behaviour& b) {
                    if (e.phase == Phase::End)
                        b.OnCollisionEnd(contact);
                    else
                        b.OnCollisionBegin(contact);
                });
            }
        }
    }
}

// Has to run before a collider goes away: contacts_ holds raw pointers, and DispatchContacts would
// make refs from them for the end calls.
void BulletWorld::ForgetContacts(const Collider& collider) {
    std::erase_if(contacts_, [&](const auto& entry) {
        return entry.second.a == &collider || entry.second.b == &collider;
    });
}

}  // namespace engine::detail
