#pragma once
// The player's grenades: a press pulls the pin, a hold shows the predicted arc with its landing marker (green
// over a target), a release throws. Throws are spaced by a cool-down or the HUD's reload timer; the level
// ends after the last grenade, or earlier when the blasts have killed enough (the grenade decides that).

#include <vector>

#include "core/drillmoor.h"
#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/camera_rig.h"
#include "platform/event.h"
#include "platform/line_renderer.h"
#include "platform/particle_system.h"
#include "platform/scenes.h"
#include "platform/tween.h"
#include "platform/ui/image.h"

namespace drillmoor {

class PlayerGrandeProjection : public Behaviour {
  public:
    bool canThrow = false;
    bool turnOnLineRender = true;
    bool showProgressBar = false;
    bool hasEndCinamatic = false;
    float nadeRange = 2.5f;  // handed to each grenade when above 0
    float endEventsDelay = 0;
    std::vector<Ref<GameObject>> nadeImages;  // one icon a grenade
    Ref<GameObject> nadeProp;                 // the grenade in the soldier's hand
    Template objectToshoot;
    Ref<GameObject> nadeDropPosIndicator;
    Ref<LineRenderer> lineRenderer;
    Ref<AudioSource> audioSource;
    int nadeToThrow = 0;
    int enemyDiedCount = 0;
    int enemyDied = 0;
    int numPoints = 50;
    float endPanelDelay = 5;
    float delayForPathDraw = 0;
    float timeBetweenPoints = 0.1f;
    float upPower = 0;
    float coolDown = 0;
    float blastPower = 5;
    uint32_t CollidableLayers = 0;
    uint32_t layerMask = 0;
    Ref<Image> nadeDropPosImage;
    Ref<Animator> anim;
    Ref<Transform> startPoint;
    Ref<GameObject> tutorial;
    int nadeIndex = 0;
    int nadeThrowCount = 0;
    bool canDrawPath = false;
    Ref<ParticleSystem> bombParticle;
    Ref<CameraBrain> cameraRigControl;
    bool haveReloading = false;
    float reloadingTime = 0;
    engine::Tween timerUITween;
    EventList endEvent;
    EventList endEventOnDisable;

    void OnFirstFrame() override;
    void OnDeactivated() override;

    void Tap(Vector2 position);
    void Hold(Vector2 position);
    void Release(Vector2 position);
    void ShootBall();
    void DrawPath();
    void StartTimerUI(float fillTimer);
    void AllowDrawpath() { canDrawPath = true; }
    void Triger() { canThrow = true; }
    void TurnOnGrenade();
    void CallEndEvents() { endEvent.Fire(); }
    void TurnOffLineRendere() { turnOnLineRender = false; }

  private:
    void Subscribe(bool on);
    void HideNextIcon();
    void Throw();
    void Colour(Color colour);

    bool subscribed_ = false;
    bool everSubscribed_ = false;
    float reloadLeft_ = 0;
    std::vector<Vector3> arc_;  // the last arc worked out, kept for its room
};

}  // namespace drillmoor
