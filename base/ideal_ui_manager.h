#pragma once
// The base scene's HUD and the owner of a visit to the base: the coin counter, the coin fly-out of purchases,
// the army counters, the battle and map buttons, the purchase ring, the one reward panel through which every
// rewarded video of the base is offered, the tutorial panel and its pointer, and the mid-visit interstitial
// loop. Its back button ends the visit.

#include <string>
#include <vector>

#include "base/routine_slot.h"
#include "core/drillmoor.h"
#include "platform/audio.h"
#include "platform/clip_player.h"
#include "platform/event.h"
#include "platform/routine.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_group.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui_particles.h"

namespace drillmoor {

class CharacterMovementManager;

// Which list a watched video of an offer runs: the briefcase's, the building unlock's or the plain one.
enum class RewardRoute { Plain, Briefcase, Building };

class IdealUIManager : public Behaviour {
  public:
    static inline Ref<IdealUIManager> instance;

    // --- Coins
    Ref<UiRect> coinPanel;  // its width follows the number
    Ref<UiRect> coinIcon;   // where the fly-out coins start
    Ref<Text> coinCount;
    Ref<GameObject> animCoinP;  // its children are the fly-out coins, used in child order
    Ref<AudioSource> coinCollectSource;

    // --- Purchase ring
    Ref<UiRect> playerInteractionUiRectTransform;
    Ref<Image> playerInteractionFillBar;

    // --- Army counters
    Ref<GameObject> battleUnitPanel;
    Ref<Text> battleUnitText;
    Ref<Text> battleUnitJeepText;
    Ref<Text> battleUnitTankText;
    Ref<Text> battleUnitJetText;
    Ref<Text> battleUnitShipText;

    // --- Battle access
    Ref<GameObject> mapButton;
    Ref<GameObject> battleButton;
    Ref<GameObject> battleMapPanel;
    Ref<GameObject> backButton;
    Ref<Image> mapButtonImg;
    Ref<UiGroup> battleCanvasGroup;
    EventList battleEvent;
    float battlePanelOpenDelay = 0;
    // The player's avatar, hidden while the battle map is open (helpers walk on carrier bodies of the same
    // kind, so the scene names which one is the player's).
    Ref<CharacterMovementManager> playerAvatar;

    // --- Tutorial pointer
    Ref<UiRect> pointerTrans;
    Ref<GameObject> pointerObj;
    Ref<Image> pointerIcon;
    RoutineSlot pointerEnumRef;

    // --- Tutorial panel; its clips "tutorial enable" and "tutorial disable" show and hide it.
    Ref<GameObject> tutorialPanel;
    Ref<Text> tutorialText;
    Ref<Animation> tutorialAnimation;

    // The mission day, read at entry and at exit.
    int currentDay = 0;
    // The coin burst of cash pick-ups; the caller sets its count before it plays.
    Ref<UiParticleBurst> moneyColleactParticle;

    // --- Reward panel
    Ref<GameObject> rewardPanel;
    Ref<GameObject> moneyInfo;
    Ref<GameObject> unlockInfo;
    Ref<GameObject> analyzerRequestText;
    Ref<Button> rewardAcceptButton;
    Ref<Text> rewardMoneyText;
    std::string rewardGreenUnpressed;
    std::string rewardGreenPressed;
    std::string rewardGreyUnpressed;
    std::string rewardGreyPressed;

    // --- Reward routing: the offer on show sets its placement and its flag; a watched video runs one list.
    std::string rewardPosition;
    bool isBriefcaseReward = false;
    bool isBuildingReward = false;
    Event<> rewardColleactAction;
    Event<> briefCaseRewardColleactAction;
    Event<> buildingRewardColleactAction;

    RoutineSlot intertisitalCoroutine;

    void OnCreated() override;
    // The visit starts (or goes on, after a reload of the base): coins, the entry event once per visit, the
    // map button, the interstitial loop. While active, the counter follows the shown balance.
    void OnActivated() override;
    void OnDeactivated() override;

    // --- Scene-bound buttons
    void BattleButtonClick();
    void MapButtonClick();
    // Ends the visit and returns to the campaign level the player is on.
    void Back();
    void OnClickReawrdAcceptButton();

    // --- For the rest of the base
    // The counter shows the value; the panel is min(40 per character + 75, 250) pixels wide.
    void SetCoinCount(int coinValue);
    // Coins fly from the coin icon to where a world point shows on screen, 0.1 s apart.
    void PlaySubtractCoinsSecquence(Vector3 endPos, float endScale, float duration);
    void SetBattleUnitCount(int count);
    void SetBattleUnitJeepCount(int count);
    void SetBattleUnitTankCount(int count);
    void SetBattleUnitJetCount(int count);
    void SetBattleUnitShipCount(int count);
    void SetMapButtonBattleStatus(bool isBattleReady);
    // The battle button and the map button never show together.
    void SetBattleButtonVisibility(bool visible);
    void EnablePlayerInteractionIndicator(Vector3 worldPos);
    void SetPlayerInteractionIndicatorValAndPosition(float fillVal, Vector3 worldPos);
    void DisablePlayerInteractionIndicator();
    // Shows the offer 500 pixels above where `spawnTrans` shows on screen.
    void EnableRewardPanel(const Transform& spawnTrans, int value);
    void DisableRewardPanel();
    // An offer through the reward panel: its routing flag and placement set, its one caption shown (the
    // others hidden), the panel over `anchor` showing `value`.
    void OfferReward(RewardRoute route, std::string placement, const Ref<GameObject>& caption,
                     const Transform& anchor, int value);
    // The offer walked away from: its flag cleared, no placement, the panel and its captions hidden.
    void WithdrawReward(RewardRoute route);
    // Green sprites while a rewarded video is ready, grey otherwise.
    void ChangedButtonColor(Button& button);
    // The mid-visit interstitial loop: one "MidMeta" advert 60 s after the last one (or the entry).
    Routine ShowIntertisitial();
    void EnableTutorial(const std::string& tutorialTextStr);
    void DisableTutorial();
    void EnablePointerAndStartFollowing(Transform& worldPos);
    void DisablePointerAndStopFollowing();

    // The coin burst of a cash pick-up, `count` strong (80 at most), when the scene has the HUD.
    static void PlayMoneyBurst(size_t count);
    // "lastMissionID" of the base's analytics: the mission day before the one read at entry.
    static std::string LastMissionId();

  private:
    void SetRoute(RewardRoute route, bool offered);
    void OpenBattleMap(bool fireBattleEvent, float delay);
    void StartInterstitialLoop();
    void OnInterstitialClosed(int sceneIndex);
    void RewardWatched();
    Routine FollowTarget(Ref<Transform> target);
    void PlacePointer(Vector3 target);
};

}  // namespace drillmoor
