#pragma once
// The bomb on the training table: defused against its countdown by cutting its wires in order, punching its
// code (under lids, or retried until it is right) or cutting a fence at its points, or left to blow. The
// outcome comes once: defused or blown, the bomb takes no further step.

#include <string>
#include <vector>

#include "core/delay_event.h"
#include "core/drillmoor.h"
#include "minigames/bomb_wire.h"
#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/particle_system.h"
#include "platform/renderer.h"
#include "platform/scenes.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace drillmoor {

class DialougeManager;

enum class DiffusiveMethode { WireCutting, PunchCode, FenceWire };

// One HUD row of a defusal step: open with unCutWire shown, done with cutWire shown.
struct WireUI {
    Ref<Image> circleFilled;
    Ref<GameObject> animation;
    Ref<GameObject> unCutWire;  // on a keypad bomb it carries the digit's label
    Ref<GameObject> cutWire;
    Ref<Image> TickImage;
};

// One digit of the code and the bomb's display of what was entered for it.
struct BombCode {
    std::string codeToPunch;
    Ref<Text> codeText;
};

class BombManager : public Behaviour {
  public:
    static constexpr int kBombLayer = 8;
    static constexpr int kEnlargeLayer = 5;

    bool reset = false;  // the code is checked when complete and wiped for another try; no countdown
    bool doorSwipe = false;
    bool doorSwipeRequired = true;
    bool isMultistageBomb = false;
    bool showLevelEnd = true;
    int midStageChange = 0;  // the count at which the wires give way to the code; the lids of a keyed bomb
    Ref<AudioSource> midLevelAudio;
    float levelEndDelay = 2;
    Ref<Renderer> meshRenderer;  // its second material is the status light
    Ref<GameObject> handProp;
    Ref<GameObject> swipeEndPos;
    std::vector<Ref<Animator>> anim;
    DiffusiveMethode diffusiveMethode = DiffusiveMethode::WireCutting;
    int noOfExecution = 0;
    bool hasKey = false;
    bool weCanStartEnterCode = false;
    std::vector<Ref<BombWire>> bombWire;  // in cutting order; the head goes at each right cut
    std::vector<BombCode> Code;
    std::vector<WireUI> wireUI;
    std::vector<Ref<BombWire>> codeNo;  // the keypad buttons
    std::string wireIndexInList;
    Ref<GameObject> wireCutter;  // carries the clip that plays at each cut
    float cutterSpeed = 0.5f;
    float delayReturn = 0.2f;
    Vector3 cutterStartPos;
    bool useTransformForStart = false;
    Ref<Transform> startPos;
    Template wireCutEffect;
    Ref<ParticleSystem> explosion;
    Ref<SkinnedMeshRenderer> blastMesh;
    Ref<Text> timerText;
    float bombTimer = 0;
    const AudioClip* timerSFX = nullptr;
    const AudioClip* cutterSFX = nullptr;
    const AudioClip* explosionSFX = nullptr;
    const AudioClip* cardSwipe = nullptr;
    const AudioClip* wrongCode = nullptr;
    Ref<AudioSource> cutterAudio;
    Ref<AudioSource> BombAudioSource;
    bool CheckTimer = false;
    bool canCut = false;
    int wireCut = 0;
    Ref<DialougeManager> dialougeManager;  // when set, the end starts this dialogue instead of the end panel
    std::vector<Ref<GameObject>> cuttingPoints;
    Ref<SkinnedMeshRenderer> fence;  // blend shape i is cutting point i
    int curreactPos = 0;
    EventList fenceCuttingEvent;
    EventList MidlevelEvent;
    EventList EndEvents;
    EventList FailEndEvents;
    bool removeBombBool = false;
    Ref<GameObject> bombObject;
    Ref<Transform> parentObject;  // the carrier
    Ref<Transform> bombEndPos;
    float delayInParentingFail = 0;
    float delayInParentingSuccess = 0;
    float bombJumpPower = 1;
    float bombDuration = 1;
    Ref<Animator> othereAnimator;
    bool haveToBlast = true;  // this bomb shows its own outcome; otherwise the delayed lists do
    bool tournamnetLevel = false;
    std::vector<DelayEvent> swipeDownEvents;
    std::vector<DelayEvent> successEvent;
    std::vector<DelayEvent> failureEvent;

    void OnActivated() override;
    void OnDeactivated() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    int WireCut() const { return wireCut; }
    // Every step of defusal but a fence cut goes through here: the multistage switch, the defusal, the lids.
    void WireCut(int value);

    void Tap(Vector2 position);
    void SwipeCard();

    // --- Bound in the scene
    void StartTimer();
    void StopTimer();
    void ResumeTimer();
    void AssignTapFunction();
    void UnsubscribeSwipeDown();
    void ChangeDiffusiveMethodeToCodePuch();
    void ChangeLightYellow();
    void ChangeAmbientLight();
    void EnableDialogueManager();
    // The multistage switch's delayed call: the code panel, and the countdown goes on.
    void ChangeDiffusiveMethode();
    void PlayExplostion();

    bool IsOver() const { return outcome_ != Outcome::None; }
    bool IsDefused() const { return outcome_ == Outcome::Defused; }

  private:
    enum class Outcome { None, Defused, Exploded };

    void AddTap();
    void RemoveTap();
    void CutAtWire(Ref<BombWire> wire);
    void CutFence(GameObject& point);
    void ArriveAtFencePoint();
    void ReturnCutter(std::function<void()> onStart, std::function<void()> onArrival);
    void PlayCutEffects(Vector3 at);
    void CheckIsCorrect(BombWire& wire);
    void OpenLid(BombWire& lid);
    void StartCode(BombWire& button);
    void WireUIAfterCut(int row);
    void OpenRow(WireUI& row);
    bool IsPuchCodeIsCorrect() const;
    void Defuse();
    void OnExplosion();
    void ShowCountdown();
    void ChangeLightColor(Color color);
    void HideTimerDisplay();
    void PlayBlastSound();
    Routine RemoveBomb(bool remove);
    Routine PlayAnimation(std::string state);
    Routine ResetCode();

    Outcome outcome_ = Outcome::None;
    bool cardSwiped_ = false;
};

}  // namespace drillmoor
