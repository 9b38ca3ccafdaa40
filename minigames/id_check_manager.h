#pragma once
// The identity check at the gate: a queue of persons comes up one by one, the player reads each one's papers
// on the pad (or hears him and gets two answer buttons) and accepts or rejects him. The decided person walks
// off along the accept or the reject path while the stamp, the smoke, a camera shake and the voices mark the
// decision; the last decision ends the level. The crowd's reactions read the last decision (LastDecision).

#include <optional>
#include <string>
#include <vector>

#include "core/delay_event.h"
#include "core/dialouge_manager.h"
#include "core/drillmoor.h"
#include "core/id_check_decisions.h"
#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/bezier_path.h"
#include "platform/camera_rig.h"
#include "platform/event.h"
#include "platform/particle_system.h"
#include "platform/scenes.h"
#include "platform/ui/text.h"

namespace drillmoor {

class ObjectSpawningAndMoving;

// One person in the queue at the gate.
struct IdInfomation {
    // The person already stands in the scene instead of walking in on a path.
    bool haveObjectInScene = false;
    std::string personImage;  // the sprite on the pad
    std::string name;
    std::string personAge;
    std::string personWeight;
    std::string defeatText;
    std::string noteString;
    // The person: the scene object itself (in the scene, or walking one of several paths).
    Ref<GameObject> objectToSpawn;
    // A walker on the one shared path is a new copy of this template.
    Template objectToSpawnTemplate;
    Ref<Transform> startPos;  // where an in-scene person goes back to after the decision
    const AudioClip* acceptAudioClip = nullptr;
    const AudioClip* rejectAudioClip = nullptr;
    const AudioClip* femaleAcceptAudio = nullptr;
    const AudioClip* femaleRejectAudio = nullptr;
    const AudioClip* startAudioMale = nullptr;
    const AudioClip* startAudioFemale = nullptr;
    // The crowd stays quiet, and a short character reacts against the decision.
    bool haveSpecificChoice = false;
    // The crowd cheers a rejection and boos an acceptance.
    bool reverseOrder = false;
    std::string optionButtonText1;
    std::string optionButtonText2;
};

class IdCheckManager : public Behaviour, public IdCheckDecisions {
  public:
    // A decision is taken: set when a person has arrived, cleared by each decision.
    bool youCanSelect = false;
    Ref<Animator> characterHandAnimator;  // "ShowPad", "HidePad"
    Ref<Animator> stampAnimator;          // "Accepted", "Rejected"
    bool showPad = true;
    // Details and answers go to the HUD's own texts, without pad or stamp.
    bool useCutumButtons = false;
    // The other persons react to a decision instead of the decided one.
    bool playSaluteByOtherSoldier = false;
    std::vector<IdInfomation> idInfoList;
    // The person being called up; the one just decided is entry currentPerson - 1.
    int currentPerson = 0;
    float pathCoverdTime = 0;
    float pathTime1 = 0;  // along the walk in, 0 to 1
    float pathTime2 = 0;  // along the walk off
    // Seconds of the walk in.
    float pathReachedTime = 2;
    Ref<BezierPath> path;
    Ref<BezierPath> acceptPath;
    Ref<BezierPath> rejectPath;
    Ref<AudioSource> playerAudio;
    Ref<AudioSource> stampAudio;
    Ref<ParticleSystem> acceptedSmoke;
    Ref<ParticleSystem> rejectedSmoke;
    Ref<GameObject> acceptButton;
    Ref<GameObject> rejectButton;
    Ref<GameObject> oldObject;       // the person being checked
    Ref<GameObject> selectedObject;  // the person leaving
    bool spawnOnTap = false;
    Ref<Text> button1Text;
    Ref<Text> button2Text;
    bool hasNarration = false;
    int startNarrationOn = 3;
    Ref<DialougeManager> dialougeManager;
    // Taken from the main camera on the first frame.
    Ref<CameraBrain> rigController;
    // Voice lines follow the recruit's voice; without it the male lines play.
    bool voiceSelection = false;
    Ref<AudioSource> startAudioSource;
    Ref<Animator> playerAnimator;
    Ref<Transform> enndPosition;
    float timeToReachEnd = 0;
    bool isChoiceLevel = false;
    std::vector<DelayEvent> choiceAction;
    float nextCharacterDelayTime = 0;
    // The last decision: accepted gives happy, rejected gives sad.
    bool happy = false;
    bool sad = false;
    float levelEndDelay = 2;
    Ref<Transform> endPos;  // where an in-scene person steps to
    // The last decision was an acceptance; set as the decided person starts leaving.
    bool acceptRequest = false;
    Ref<ObjectSpawningAndMoving> objectSpawningAndMoving;
    bool hasMultiplePath = false;
    float delayInMoving = 0;
    std::vector<Ref<BezierPath>> paths;  // one per person

    std::optional<Decision> LastDecision() const override;

    void OnFirstFrame() override;
    // Back from the narration break: the selection handler returns and the person who arrived is taken up.
    void OnActivated() override;
    void OnDeactivated() override;

    // 0 accepts, anything else rejects; the answer buttons close.
    void AcceptOrRejectPerson(int decision);
    void AcceptPerson();
    void RejectPerson();
    // Both decision buttons shown.
    void EnableObject();
    void PlayAnimation(const std::string& name);
    void PlayTalkingAnimation();
    // The handshake: the person walks to enndPosition, then he and the player shake hands.
    void MovePlayerAndPlayAnimation();
    void SetDetails();
    void ShowChoiceOption();
    // The one-time start by a tap: the current person and the scene's drive-by.
    void IdCheckUpdate(Vector2 position);
    void SpawnObject();

  private:
    void Arrived();
    void TakeUp(const IdInfomation& person);
    void PlayStartAudio();
    void Decide(bool accept);
    void PlayVoice(const IdInfomation& person, bool accept);
    void React(const std::string& state);
    void LevelComplete();
    void EnableSuccessText();
    void EnableFailText();
    void ShakeCamera();
    void HidePadDelay();
    Routine GoOutsideTheScreen(bool accept);
    void PlayOn(GameObject* person, const std::string& state);
    const IdInfomation& Current() const { return idInfoList[static_cast<size_t>(currentPerson)]; }
    bool QueueDone() const { return currentPerson >= static_cast<int>(idInfoList.size()); }

    bool started_ = false;
    bool narrationBreak_ = false;
};

// The reactions around the gate: when this component becomes active, the decided person's entry switches its
// objects after its delay, on an acceptance only.
class EnableObjectInAccepAndRejectLevel : public Behaviour {
  public:
    struct ObjectEnableAndDisable {
        int childNumberForParticle = 0;
        float delayInReaction = 0;
        std::vector<Ref<GameObject>> objectToEnable;
        std::vector<Ref<GameObject>> objectToDisable;
    };

    std::vector<ObjectEnableAndDisable> objectEnableAndDisables;  // one per person, in queue order
    Ref<IdCheckManager> idCheckManager;

    void OnActivated() override;
    void DelayInEnable();

  private:
    int entry_ = -1;
};

// The vehicle that drives past the gate again and again.
class ObjectSpawningAndMoving : public Behaviour {
  public:
    static inline Ref<ObjectSpawningAndMoving> instance;

    Ref<GameObject> objectHaveToMove;
    float delayInRestingObject = 5;
    float movementSpeed = 5;  // seconds of one drive
    float startDelay = 0;
    Ref<Transform> endPoint;
    Ref<AudioSource> vehicalAudio;
    float midPoint = 0;
    EventList startEvent;

    void OnCreated() override;
    void OnFirstFrame() override;
    void MoveObject();
    void MoveObjectDelay();
};

}  // namespace drillmoor
