#pragma once
// The air strike: a helicopter flies a path over the target area and stops there; each tap drops a bomb onto
// the point under the finger, whose blast hits, knocks over and scatters what is in its range. Once the
// helicopter has flown on far enough the enemies stop and the level ends. A timed mode drops bombs straight
// down on the scene's word instead.

#include <vector>

#include "core/delay_event.h"
#include "core/drillmoor.h"
#include "platform/audio.h"
#include "platform/bezier_path.h"
#include "platform/collider.h"
#include "platform/scenes.h"

namespace drillmoor {

class MapDrawing : public Behaviour {
  public:
    bool clickToDrop = false;  // tap mode; otherwise timed
    Ref<GameObject> transcationPanel;
    Ref<GameObject> oldCamera;
    Ref<GameObject> newCamera;
    Ref<GameObject> helicopter;      // carries the engine sound
    Ref<PathFollower> pathFollower;  // switched on to fly
    Ref<PathFollower> pathFollwer;   // switched off to stop; its distance ends the level
    float planeStopdelay = 0;
    float endPointHelicopter = 1300;
    Ref<GameObject> tutorialHandRef;
    Template bombObject;
    Ref<GameObject> bombSpawnPoint;
    float bombDropSpeed = 0;  // seconds of a bomb's fall
    bool bombRotation = false;
    Quaternion bombRotationAfterSpawn;
    int numberOfBombToDrop = 3;
    int bombDropped = 0;
    Template bombHitParticle;
    Ref<GameObject> ActiveCam;
    Ref<AudioSource> bombExplosionAudioSource;
    const AudioClip* explosionClip = nullptr;
    float explosionRange = 3;
    uint32_t mask = 0;
    float explosionForce = 3;
    float explosionRadius = 3;
    float upForce = 3;
    std::vector<Ref<GameObject>> npcShooting;
    bool youCanClick = false;
    bool playItOnce = true;
    bool callEndEvents = false;
    std::vector<DelayEvent> DelayEvents;
    Vector3 bombHitPoint;
    Ref<GameObject> bomb;

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDeactivated() override;

    void OnClickMouseDown(Vector2 position);
    void SpawnBomb();
    void DelaySpawnBomb(float time);
    void MovePlane();
    void StopPlane();
    void EnableTranscationPanel();
    void EnableCamera();
    void Explosion(GameObject& bomb);
    void StartDelayEvents() { InvokeDelayEndEvents(); }
    void InvokeDelayEndEvents();

  private:
    void SwitchEnemies(bool on);
    void Land(Ref<GameObject> landed, Vector3 hitPoint);
    void Blast(Collider& collider, Vector3 centre);

    std::vector<Collider*> found_;
};

}  // namespace drillmoor
