#pragma once
// A grenade, or an explosive prop: it bounces with its velocity damped, explodes a while after its first
// contact (a prop: when the scene says it was shot), kills the soldiers and breaks the vehicles and objects
// in its range, and counts the kills into the level's grenade thrower.

#include <vector>

#include "core/drillmoor.h"
#include "platform/audio.h"
#include "platform/collider.h"
#include "platform/rigidbody.h"
#include "platform/scenes.h"

namespace drillmoor {

class PlayerGrandeProjection;

class DecreaseVelocity : public Behaviour {
  public:
    Ref<PlayerGrandeProjection> drawGrande;  // the scene's thrower, found when this becomes active
    bool notDestroyOnCollison = false;       // survives its blast and may go off again
    bool rotateObject = false;
    Ref<Rigidbody> myRigidbody;
    Template explosion;
    float explosionTimer = 0;
    bool timerStarted = false;
    Ref<AudioSource> audioSource;
    const AudioClip* explosionSfx = nullptr;  // its length is what is left of the object's life
    float nadeRange = 0;
    uint32_t mask = 0;
    std::vector<Collider*> colliders;  // what the last blast found
    float explosionForce = 0;
    float upForce = 0;
    bool IsAExternalObject = false;  // an explosive prop
    float velocityFactor = 1;

    void OnActivated() override;
    void OnFixedStep() override;
    void OnCollisionBegin(Contact& contact) override;

    // The scene's word that the prop was shot; a grenade ignores it.
    void OnGetShot();
    void Explosion();
    void ResetTimer() { timerStarted = false; }
    void PlayAudio(const AudioClip* clip);

  private:
    void Blast(Collider& collider);
    void BreakGroup(GameObject& group);
    void DownSoldier(GameObject& soldier);
    void CountKill(bool vehicle);
    void ShakeCamera();
};

}  // namespace drillmoor
