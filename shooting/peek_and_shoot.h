#pragma once
// Cover play: a press leans the soldier out of cover and, after onClickDelay, the gun goes live; a release
// takes him back in after PeekOutDelay and switches the gun off. Scene events run him to the next cover on
// the navigation mesh with camera cuts on the way; each cover sets the side he leans to, his cameras and how
// far the aim may turn. The level's end is the gun's business.

#include <vector>

#include "core/camera_movement.h"
#include "core/delay_event.h"
#include "core/drillmoor.h"
#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/event.h"
#include "platform/nav_agent.h"

namespace drillmoor {

class PlayerShooting;

struct CameraTransitions {
    float transitionDelay = 0;
    int cameraNumber = 0;  // in GameManager::cameraManager
};

struct CoverData {
    bool isLeftCover = false;
    bool startingRun = false;  // the run starts from standing: no "PeekOut" at its first cut
    bool sneak = false;
    float waitingTime = 0;
    float playerSpeed = 0;
    float waitForCameraTransitionToStart = 0;
    Ref<Transform> coverTransform;               // the run's destination; its rotation is the facing there
    std::vector<CameraTransitions> transitions;  // the last one names the in-cover camera
    float rightRotation = 0;
    float leftRotation = 0;
};

class PeekAndShoot : public Behaviour {
  public:
    static constexpr const char* kLeftCoverKey = "PlayerIsTakingLeftCover";
    static constexpr float kReachedDistance = 0.5f;
    static constexpr float kDistanceCheckInterval = 0.01f;
    static constexpr float kCoverTurnSeconds = 0.5f;

    bool useSavedDiraction = true;
    std::vector<CoverData> coverData;
    Ref<AudioSource> runningSound;
    Ref<GameObject> leftPeekInCamera;
    Ref<GameObject> rightPeekInCamera;
    Ref<CameraMovement> rightLeftCamera;
    bool lavelHasCoverChanging = false;
    float PeekOutDelay = 0;
    Ref<Animator> anim;
    Ref<GameObject> peekInCamera;
    Ref<GameObject> peekOutCamera;
    Ref<PlayerShooting> shooting;
    Ref<NavAgent> navAgent;
    EventList OnClickEvents;
    float onClickDelay = 0;
    EventList DelayedOnClickEvents;
    EventList OnReleaseEvents;
    float onReleaseDelay = 0;
    EventList DelayOnReleaseEvents;
    std::vector<Ref<CameraMovement>> levelCameraWhichRotates;
    std::vector<DelayEvent> OnStartMoving;
    std::vector<DelayEvent> OnReached;

    bool isPeeking = false;
    bool onClickEventCall = false;
    int coverIndex = 0;
    bool playerChangingCovers = false;
    bool isReached = false;
    RoutineHandle OnClickDelayEventCoroutine;
    RoutineHandle OnReleaseCoroutine;
    RoutineHandle CheckForRemainingDistance;

    void OnActivated() override;
    void OnDeactivated() override;
    void OnFirstFrame() override;

    void PeekIn();
    void PeekOut();
    void MoveToNextCover();
    void ReleaseBeforePeekComplete();
    void ResetBoolFlag();
    void ChooseDiraction(bool left);
    void AssignPlayerCoverBool(bool left);
    void SavePlayerLeftCoverBool(bool left);
    bool GetPlayerCoverBool() const;
    void ChangePeekOutCamera(GameObject* camera);

    // Left for a level that wants it: no step of the peek cycle starts it.
    Routine CallOnReleaseDelayEvents();

  private:
    void OnTap(Vector2);
    void OnRelease(Vector2);
    Routine CallOnClickDelayEvents();
    Routine ReturnToCover();
    void OnReleaseFunction();
    Routine NextCover();
    void WhenStartMoveing();
    Routine CameraTransition(int cover);
    Routine CheckDistance();
    void WhenStopMoveing();
    void SetUpReachedCover(const CoverData& cover);
    void SetGunEnabled(bool enabled);
    void SetGunMayShoot(bool mayShoot);
};

}  // namespace drillmoor
