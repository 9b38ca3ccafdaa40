#pragma once
// The timing bar of the push-up, rope-climbing and CPR drills: a marker sweeps along a HUD bar and a tap
// while it lies in the green zone is a good repetition, anything else a failed one. The zone narrows as the
// hits add up; enough hits or enough misses end the drill.

#include <functional>
#include <string>
#include <vector>

#include "core/delay_event.h"
#include "core/drillmoor.h"
#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/camera_rig.h"
#include "platform/clip_player.h"
#include "platform/particle_system.h"
#include "platform/trail_renderer.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"

namespace drillmoor {

enum class LevelType { PushUp, RopeClimbing, Cpr };

class QTEvents : public Behaviour {
  public:
    // The timed entry of every event sequence, played by PlayDelayEvents.
    using DelayEvent = drillmoor::DelayEvent;
    // A voice-over that plays at a hit count before the marker sweeps again.
    struct InBetweenAudioClip {
        int pushUpItHascall = 0;
        float delayTime = 0;
        const AudioClip* femaleaudioClip = nullptr;
        const AudioClip* maleaudioClip = nullptr;
    };

    LevelType selectLevelType = LevelType::PushUp;
    bool youCanTap = false;
    bool haveMultipleAnimation = false;
    bool easyLevel = false;
    float endPanelDelay = 1;
    float timeToReachEnd = 1.3f;
    float timeToRenableRollerSuccess = 1;
    float timeToRenableRollerFail = 1;
    float delayInFailParticle = 0.3f;
    float delayInSuccessParticle = 0.5f;
    float extraAnimatorDelay = 0;
    float extraFailAnimatorDelay = 0;
    float rollerStartPoint = -33;
    float rollerEndPoint = 650;
    float greenAreaMinValue = 33;
    float greenAreaMaxValue = 500;
    float greenAreaStartPoint = 0;
    float greenEndpoint = 0;
    float anchorPosition = 0;
    Ref<Animator> characterAnimator;
    const AudioClip* succesMaleAudioClip = nullptr;
    const AudioClip* failMaleAudioClip = nullptr;
    const AudioClip* succesFeMaleAudioClip = nullptr;
    const AudioClip* failFeMaleAudioClip = nullptr;
    Ref<AudioSource> characterAudioSource;
    std::vector<Ref<ParticleSystem>> characterFallParticle;
    std::vector<Ref<ParticleSystem>> characterSuccessParticle;
    std::vector<Ref<Animator>> extraCharacterAnimator;
    bool islevelComplet = false;
    int successpushUpNeededed = 3;
    int failPushUpMax = 7;
    int currentsuccessPushUp = 0;
    int currentFailPushUp = 0;
    Ref<Text> pushUpcountText;
    std::vector<Ref<GameObject>> uiToTurnOff;
    bool hasCameraShake = true;
    Ref<Animation> bellAnimation;   // carries the bell's sound source
    Ref<Animator> colonelAnimator;  // carries the whistle's sound source
    Ref<Animator> otherAnimator;
    float animationPlayDelay = 0;
    Ref<CameraBrain> cameraRig;  // looked up on the first frame
    Ref<GameObject> weight;      // with a rigid body
    Ref<Transform> parentObject;
    std::vector<float> widthOfGreenArea;
    bool isTutorial = false;
    bool itHasNarration = false;
    Ref<GameObject> dialougeManager;
    int stopPushUpAfter = 4;
    Ref<Animator> bullyAnimator;
    bool playBullyAnimation = false;
    Ref<Animator> lineRendereParent;
    Ref<TrailRenderer> trailRender;
    Ref<Transform> startPoint;
    Ref<Transform> endPoint;
    float movingSpeed = 1;
    float delayAfterComplete = 0;
    float lineWidth = 0.05f;
    float lineTime = 1;
    std::string lineSpikeAnimationName;
    Ref<GameObject> HeartRateObject;
    Ref<Text> heartRateText;
    bool hasMoreThenOneQte = false;
    int changeCameraAfter = 0;
    float reEnableRollerDelay = 0;
    float delayInChangingCamera = 0;
    int cameraNumber = 0;
    std::vector<Ref<GameObject>> objectToDisable;
    Ref<Animator> otherCharacter;
    std::string animationName;
    bool hasEndCinematic = false;
    bool enableQteAgain = true;
    int stopForEndCinematicAfter = 0;
    std::vector<DelayEvent> EndEvents;
    float levelEndDelay = 0.5f;
    bool inBetweenVoiceOver = false;
    std::vector<InBetweenAudioClip> inBetweenAudioClips;
    Ref<AudioSource> inBetweenAudioSource;
    int currentDialogue = 0;
    std::vector<Ref<GameObject>> otherObjectList;  // with rigid bodies, one released at each hit
    bool tournamentLevel = false;
    std::vector<DelayEvent> tournamentEndEvents;

    void OnActivated() override;
    void OnDeactivated() override;
    void OnFirstFrame() override;

    void QuickTimeUpdate(Vector2 position);

    // --- Bound in the scene, and the drill's named delayed calls
    void ReEnableRoller();
    void DisableRoller();
    void TurnOnSingleHand();
    void PlayOtherAnimatorAnimationEndEvent(const std::string& name);
    void EnableLineRendere();
    void UISetActive(bool active);
    void PlayBellAnimation();
    void PlayWistelaudio();
    void PlayInBetweenVoicOver();
    void PlaySuccessParticle();
    void PlayExtraAnimation();
    void FailParticleDelay();
    void PlayExtraFailShootAnimation();
    void EnableDialoge();
    void DelayInChangingQte();
    void CheckForLevelCompleteDelay();
    void MoveLineRender();

  private:
    void SetGreenBlockPosition();
    void RollerMovement();
    void StopRoller();
    void ScaleBar(float to);
    bool OnClick() const;
    void Hit();
    void Miss();
    void CheckForLevelComplete();
    void ScheduleRestart(float delay);
    void ShowHeartSpike();
    void StartRestingHeartRate();
    void CountHeartRate(int from, int to, float seconds, std::function<void()> then);
    Routine PlayOtherAnimatorAnimation(std::string name);
    float RollerX() const;

    float heartRate_ = 0;
};

}  // namespace drillmoor
