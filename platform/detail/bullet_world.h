#pragma once
// The Bullet world behind PhysicsWorld. Included only by the physics sources.
//
// Every collider in the world has a slot. A solid box, sphere or capsule with an attached body is a child
// of that body's compound shape; every other collider is a collision object of its own that follows its
// transform. The Bullet objects are made lazily, by Refresh(), so a scene's build adds its colliders in one
// go and a body that arrives after its colliders simply takes them over.

#include <btBulletDynamicsCommon.h>

#include <map>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/detail/bullet_shapes.h"
#include "platform/physics.h"

namespace engine::detail {

struct BodySlot;

struct ColliderSlot {
    Collider* collider = nullptr;
    ShapeKey key;
    std::unique_ptr<ColliderShape> shape;  // null while it has nothing to collide with
    BodySlot* body = nullptr;              // the attached body, as of the last refresh
    bool inCompound = false;               // a child of body's compound rather than an object of its own
    std::unique_ptr<btCollisionObject> object;
    btTransform pose =
        btTransform::getIdentity();  // the pose last given to `object` or to the compound child
    bool trigger = false;            // what `object` was made with
    bool built = false;              // false: to be (re)made at the next refresh
};

struct BodySlot {
    Rigidbody* body = nullptr;
    std::vector<ColliderSlot*> children;  // child i of the compound
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btEmptyShape> empty;  // the shape of a body without solid colliders
    std::unique_ptr<btRigidBody> rigid;
    bool kinematic = false;  // what `rigid` was made with
    float mass = 0;
    bool dirty = true;  // its children changed: make `rigid` again
    Vector3 writtenPosition;
    Quaternion writtenRotation;
};

class BulletWorld {
  public:
    BulletWorld();
    ~BulletWorld();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);

    void Step(float seconds);

    std::vector<RayHit> CastRay(const engine::Ray& ray, float maxDistance, uint32_t layerMask,
                                bool includeTriggers, bool all);
    std::vector<Collider*> OverlapSphere(Vector3 centre, float radius, uint32_t layerMask);
    // Into `found` (emptied first; its room is kept).
    void OverlapSphere(Vector3 centre, float radius, uint32_t layerMask, std::vector<Collider*>& found);
    bool CheckSphere(Vector3 centre, float radius, uint32_t layerMask);
    Vector3 Gravity() const { return FromBt(world_->getGravity()); }

    // The collider behind a hit on a collision object (`childIndex` names the part of a body's compound), or
    // nullptr for an object that is not ours.
    ColliderSlot* SlotAt(const btCollisionObject& object, int childIndex) const;

  private:
    struct ContactRecord {
        Collider* a = nullptr;  // the lower object id
        Collider* b = nullptr;
        bool trigger = false;
        btVector3 point;
        btVector3 normalOnB;  // from b towards a
    };
    using PairKey = std::pair<uint64_t, uint64_t>;

    // Brings the Bullet objects in line with the colliders and bodies: membership, shapes, poses.
    void Refresh();
    void RefreshIfStale();
    BodySlot* FindAttachedBody(const Collider& collider) const;
    void Rehome(ColliderSlot& slot, BodySlot* body, const ShapeKey& key);
    void DetachObject(ColliderSlot& slot);
    void RebuildBody(BodySlot& body);
    void RemoveRigid(BodySlot& body);
    void AddToBroadphase(btCollisionObject& object);
    void FollowTransforms();
    void FollowBody(BodySlot& body);
    void PushBodyState(BodySlot& body);
    void PullBodyState(BodySlot& body, float seconds);

    std::map<PairKey, ContactRecord> CurrentContacts() const;
    void DispatchContacts(const std::map<PairKey, ContactRecord>& now);
    void ForgetContacts(const Collider& collider);

    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btOverlapFilterCallback> pairFilter_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;

    std::vector<std::unique_ptr<ColliderSlot>> colliders_;  // in the order they entered
    std::vector<std::unique_ptr<BodySlot>> bodies_;
    std::unordered_map<const Collider*, ColliderSlot*> colliderSlots_;
    std::unordered_map<const GameObject*, BodySlot*> bodyByObject_;
    bool stale_ = false;           // something entered or left since the last refresh
    int addedSinceOptimized_ = 0;  // collision objects put into the broadphase since its trees were rebuilt

    std::map<PairKey, ContactRecord> contacts_;
    std::vector<Collider*> checkFound_;  // CheckSphere's answer, kept for its room
};

}  // namespace engine::detail
