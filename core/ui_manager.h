#pragma once
// The level scene's HUD: the panels, labels, buttons and pictures of a level, the flags and callbacks that
// the level components drive directly, and the HUD's own screens. The scene sets every widget; the HUD never
// makes one. Other components reach it only through `instance`.

#include <string>
#include <vector>

#include "core/delay_event.h"
#include "core/drillmoor.h"
#include "core/level_info.h"
#include "core/medal_award.h"
#include "core/promotion_road_map.h"
#include "core/rank_bar.h"
#include "core/weapon_choice_offer.h"
#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/event.h"
#include "platform/scenes.h"
#include "platform/tween.h"
#include "platform/typed_settings.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_group.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui_particles.h"

namespace drillmoor {

// One tournament row of the selection panel (also read and written by the level clock).
struct TournamentInformation {
    bool unlocked = false;
    bool alreadyPlayed = false;
    int startSceneCount = 0;  // build index of the tournament's start scene
    Ref<Image> cupImage;
    Ref<GameObject> playButton;  // its child 1 holds the "START" / "RETRY" label
    Ref<GameObject> lockButton;  // children 3, 4, 6 and 7 of its parent are the row's details
    int cupSavingInt = -1;       // 0 gold, 1 silver, 2 bronze, negative none
    Template trophyObject;
    float timeFloat = 0;  // best time in seconds, 0 when none
    std::string time;     // best time as shown
    Ref<Text> timeText;
    Color normalColor = Color::White();
    Color retryColor = Color::White();
    // Keys under which the cup, the shown time and the time in seconds are saved.
    std::string cupSavingInfo;
    std::string timeSavingInfo;
    std::string timeFloatSavingInfo;
};

// "Daily Reward Progress": the daily rewards claimed, 0 to 8; a stored value below 0 reads as 0 (logged).
int DailyRewardProgress();

// One day tile of the daily reward panel.
struct DailyRewardElementInfo {
    Ref<GameObject> currentRewardBG;
    Ref<GameObject> dayIndicator;
    Ref<GameObject> claimedIndicator;
};

class UIManager : public Behaviour {
  public:
    struct LevelLockInformation {
        int levelToUnlock = 0;
        bool islocked = false;
        Ref<GameObject> lockImage;
    };
    // Saved as the list "ChapterUnlockList".
    struct ChapterInformation {
        bool isUnlocked = false;
        int chapterUnlockLevel = 0;  // the reward day from which the chapter is open
    };

    static inline Ref<UIManager> instance;

    // --- Level and chapters
    const LevelPrefabScript* levelPrefabScript = nullptr;
    Ref<Text> dayText;
    int currentChapter = 0;
    std::vector<ChapterInformation> chapterToUnlock;
    Ref<GameObject> chapterFade;
    Ref<Text> chapterNumberText;
    Ref<Text> chapterTextAlwaysDisplay;

    // --- Tap-to-start overlay and hub
    Ref<GameObject> tapToStartUi;
    Ref<GameObject> mainButtonPanel;
    Ref<GameObject> campButton;
    Ref<GameObject> storeButton;
    Ref<GameObject> dailRewardButton;
    Ref<GameObject> leaderBoardButton;
    Ref<GameObject> gunStoreButton;
    Ref<GameObject> trainingGroundButton;
    Ref<Button> campButtonRef;
    Ref<Button> dailyRewardButtonRef;
    Ref<Button> storeButtonRef;
    Ref<Button> gunStoreButtonRef;
    Ref<Button> TrainingGroundButtonRef;
    Ref<GameObject> campRewardLockImage;
    Ref<GameObject> dailyRewardLockImage;
    Ref<GameObject> storeLockImage;
    Ref<GameObject> gunStoreLockImage;
    Ref<GameObject> trainingLockImage;
    Ref<Image> dailyRewardIcon;
    Ref<Image> storeIcon;
    Ref<Image> gunStoreIcon;
    Ref<Image> trainingIcon;
    Ref<Image> campIcon;
    Ref<GameObject> buttonBgImage;
    Ref<GameObject> storeUiBgImage;
    Ref<GameObject> storeTutorialHand;
    Ref<GameObject> camptutorialHand;
    bool storeTutorial = false;
    bool turnOnUiOnClose = true;  // closing the daily reward panel brings the tap-to-start overlay back
    Ref<GameObject> challangeStoreButton;
    Ref<GameObject> challangeGunShopButton;
    Ref<Image> characterImage;
    std::vector<std::string> characterImagesMale;
    std::vector<std::string> characterImagesFemale;
    Ref<GameObject> backButton;

    // --- Level-name list
    Ref<GameObject> levelNamePanel;
    Template objectToInstantiate;
    Ref<GameObject> parentObject;
    int totalObjectHaveToInstantiate = 0;

    // --- Settings panel and aim sensitivities
    bool isSoundOn = false;
    bool isVibrationOn = false;
    Ref<GameObject> settingPanelParent;
    Ref<GameObject> advanceSettingPanel;
    Ref<Image> soundImage;
    Ref<Image> vibrationImage;
    std::string soundOn;
    std::string soundOff;
    std::string vibrationOn;
    std::string vibrationOff;
    Ref<Transform> soundToggleCircle;
    Ref<Transform> vibrationToggleCircle;
    Ref<Transform> soundOnTransform;
    Ref<Transform> soundOffTransform;
    Ref<Transform> vibrationOnTransform;
    Ref<Transform> vibrationOffTransform;
    Ref<Slider> pistolSlider;
    Ref<Slider> rifleSlider;
    Ref<Slider> sniperSlider;
    Ref<Slider> m16Slider;
    Ref<Slider> shotgunSlider;
    Ref<Slider> bazookaSlider;
    Ref<Text> pistolSliderText;
    Ref<Text> rifleSliderText;
    Ref<Text> sniperSliderText;
    Ref<Text> m16SliderText;
    Ref<Text> shotgunSliderText;
    Ref<Text> bazookaSliderText;
    float pistolSliderValue = 2;
    float rifleSliderValue = 2;
    float sniperSliderValue = 2;
    float m16SliderValue = 2;
    float shotgunSliderValue = 2;
    float bazookaSliderValue = 10;
    Event<> sliderAction;  // raised when the sensitivities were saved

    // --- Rank, road map and customisation
    Ref<RankBar> unlockingUiScript;
    Ref<GameObject> rankUpUi;
    Ref<GameObject> rankPanel;  // holds the road map's component
    Ref<PromotionRoadMap> rankRoadMap;
    Ref<Behaviour> characterCustomizationPanel;  // the progression's customisation panel

    // --- Level end and coin claim
    bool playConfitty = false;       // confetti at once when the end panel is asked for
    bool playConfittyDelay = false;  // confetti 1.5 s before the panel opens
    Ref<GameObject> endPanel;
    Ref<GameObject> claimNextButton;
    Ref<Button> claim2xButton;
    Ref<Text> levelNextReward;
    Ref<Text> levelReward;
    Ref<Text> level2xRewardText;
    Ref<UiParticleBurst> moneyColleactParticle;
    Ref<AudioSource> coinAudio;
    bool unlockItemOnce = true;     // the rank and unlock progress is still due at the end panel
    bool colleactCoinOnce = false;  // the reward may still be claimed
    Ref<GameObject> watchAdAcceptPanel;
    bool showedWatchAdPanel = false;
    bool clickClaim2XButton = false;
    int _checked = 0;  // colour passes of the video buttons in this scene, all runs together
    std::string rewardGreenUnpressed;
    std::string rewardGreenPressed;
    std::string rewardGreyUnpressed;
    std::string rewardGreyPressed;
    Ref<Image> levelCompleteImage;
    std::vector<std::string> levelCompleteSprite;
    std::vector<std::string> levelFailCompleteSprite;
    Ref<GameObject> M16bulletPanel;

    // --- Gun-reward panel of staged levels
    Ref<GameObject> rewardPanel;
    Ref<GameObject> rewardUnlockButton;
    Ref<Image> gunSpriteOnRewardPanel;
    Ref<GameObject> rewardUnlockPanel;
    Ref<Image> gunSprite;
    // Pistol, Rifle, Sniper, Shotgun, M16, Ump, Bazooka, Grenade.
    std::vector<std::string> gunUnlockSprite;
    Event<> gunRewardAction;  // raised when the gun-reward video was watched

    // --- Coins and progress bar
    Ref<Text> coinCount;
    Ref<UiRect> coinPanel;
    Ref<UiRect> coinIcon;
    Ref<Image> progressBarFillImage;    // its parent is the bar
    int totalNoOfElementToProgres = 0;  // steps of the level, a positive number
    float incrementPerSucces = 0;
    Ref<AudioSource> SoftPop;

    // --- Tutorial hand, confirm and selection buttons
    Ref<GameObject> tutorialHand;
    Ref<Text> tutorialText;
    Ref<GameObject> tutorialTextObject;
    Ref<UiRect> confirmButton;  // anchored x 10 when offered, 400 when put away
    Event<> ConfirmClickAction;
    Event<int> SelectionButtonClickAction;

    // --- Selection panels of the equipment, weapon, sticker and spray stages
    Ref<GameObject> helmetColorSelectionUI;
    Ref<GameObject> helmetSelectionUi;
    Ref<GameObject> goggleSelectionUi;
    Ref<GameObject> helmetAddonSelectionUi;
    Ref<GameObject> uniformSelectionUi;
    Ref<GameObject> warPainSelectionUi;
    Ref<GameObject> pistolGripSelectionUi;
    Ref<GameObject> m16GripSelectionUi;
    Ref<GameObject> shotGunGripSelectionUi;
    Ref<GameObject> shotGunSkinSelectionUi;
    Ref<GameObject> pistalSkinSelectionUI;
    Ref<GameObject> rifleSkinSelectionUI;
    Ref<GameObject> sniperSkinSelectionUI;
    Ref<GameObject> m16SkinSelectionUI;
    Ref<GameObject> weaponSelectionUI;
    Ref<GameObject> FlamethrowerGripSelectionUI;
    Ref<GameObject> FlamethrowerSkinSelectionUI;
    Ref<GameObject> MiniGunSkinSelectionUI;
    Ref<GameObject> MiniGunGripSelectionUI;
    Ref<GameObject> UmpSilencerSelectionUI;
    Ref<GameObject> bazookaGripSelectionUI;
    Ref<GameObject> grenadeSelectionUI;
    Ref<GameObject> sniperGripSelectionUi;
    Ref<GameObject> rifleGripSelectionUi;
    Ref<GameObject> stickerSelectionUI;
    Ref<GameObject> spraySelectionUi;
    bool checkForLevelUnlock = false;
    std::vector<LevelLockInformation> levelLockInformation;
    Ref<GameObject> gunSelectionStartButton;

    // --- Weapon choice panel
    Ref<GameObject> weaponPanel;
    Ref<GameObject> weponSelectionNextButton;
    Ref<Image> weaponPanelRvImageOption1;
    Ref<Image> weaponPanelRvImageOption2;

    // --- Gun HUD
    Ref<Behaviour> bulletPanel;  // the shooting levels' magazine panel
    Ref<Text> bulletCount;
    Ref<Text> bulletCountTurret;
    Ref<GameObject> crossHair;
    Ref<Animator> crossHairAmimator;
    Ref<GameObject> zoomButton;
    Ref<Text> missileText;
    Ref<GameObject> enemyTarget;
    Ref<Text> enemyText;
    Ref<GameObject> reloadPanel;
    Ref<Image> reloadImage;
    Ref<Text> reloadTimerText;
    Ref<GameObject> relodeUI;
    Ref<Image> relodeFillImage;
    Ref<Text> relodeText;
    Ref<Text> scoreText;

    // --- Hit flash and cover play
    Ref<Image> bloodSplash;
    bool enableBloodSplash = true;
    float dealyInEnableBloodSplash = 1;  // seconds
    bool isPeekAndShootLevel = false;
    bool isPeeking = false;

    // --- Training-ground targets and panels
    bool shatterObject = true;
    bool flipObject = true;
    Ref<GameObject> trainingGroundInfo;
    Ref<GameObject> trainingGroundProgressBar;
    Ref<GameObject> leaderBoardUi;
    Ref<GameObject> leaderBoardContinuebutton;
    Ref<GameObject> leaderBoardCloseButton;
    Ref<Text> pistalPoint;
    Ref<Text> riflePoints;
    Ref<Text> m16Points;
    Ref<Text> shotgunPoints;
    Ref<Text> sniperPoints;
    bool turnOnTrainingLeaderboard = false;

    // --- Skill reveal
    Ref<Image> skillProgressbarFillImage;
    Ref<GameObject> revealScreen;
    Ref<GameObject> revealParentObjects;
    Ref<Image> cashRevealUi;
    Ref<Image> skillRevealUi;
    Ref<Image> goldenGunRevealUi;
    Ref<Text> cashRevealText;
    Ref<Text> skillRevealText;
    Ref<Text> goldenGunRevealText;

    // --- Level clock
    Ref<Text> timerText;
    Ref<Text> penaltyText;
    Ref<Text> timerCountDown;
    Ref<Text> bestTimeText;
    Ref<Text> personalBestTimeText;
    Ref<GameObject> tournamentNote;

    // --- Tournaments
    bool isTournamentLevel = false;
    std::vector<TournamentInformation> tournamentInformation;
    std::vector<bool> tournamentUnlockBool;
    std::vector<bool> tournamentAlreadyPlayed;
    int currentTournament = 0;
    int currentTournamentUnlocked = 0;
    Ref<GameObject> tournamentSelectionPanel;  // its first child slides in
    Ref<GameObject> tournamentLeaderBoard;     // holds the tournament's result board
    Ref<GameObject> leaderBoardNextButton;
    Ref<GameObject> leaderBoardRetryButton;
    Ref<GameObject> tournamentRevalScreen;
    Ref<Image> tournamentRevalScreenCup;
    Ref<Text> tournamentRevalScreenRank;
    std::string goldCupSprite;
    std::string silverCupSprite;
    std::string bronzeCupSprite;
    bool goldCup = false;
    bool silverCup = false;
    bool bronzeCup = false;
    Ref<Transform> trophyPosition;
    Ref<GameObject> _trophy;  // children 0, 1 and 2: bronze, gold and silver
    std::vector<Ref<GameObject>> successNarratives;
    std::vector<Ref<GameObject>> failNarratives;
    std::vector<Ref<GameObject>> whenGetAllGoldInTournamentNarrative;
    std::vector<DelayEvent> tournamnetNextButtonEvent;
    Ref<GameObject> tournamentReplayOption;
    Ref<GameObject> campButtontournamentButton;
    Ref<GameObject> storeButtonTournament;
    Ref<GameObject> dailRewardButtonTournament;
    Ref<GameObject> timeFailText;

    // --- Daily reward
    Ref<UiGroup> dailyRewardPanel;
    std::vector<DailyRewardElementInfo> dailyRewardElements;
    Ref<GameObject> dailyRewardClaimBtn;
    bool hasDailyReward = false;
    Ref<UiGroup> dailyRewardShowPanel;
    Ref<Image> dailyRewardShowImage;
    Ref<Text> dailyRewardShowText;
    std::vector<std::string> dailyRewardSprites;
    Ref<GameObject> dailyRewardesCoinP;

    // --- Dialogue: subtitles, choice buttons and pop-ups
    Ref<GameObject> subtitleUi;
    Ref<Text> subtitleText;
    bool showButtonSubTitle = true;
    Ref<GameObject> buttonsPanel;
    Ref<Text> chatButton1;
    Ref<Text> chatButton2;
    Ref<Button> narrativeButton1;
    Ref<Button> narrativeButton2;
    Ref<GameObject> choiceFilledImage;  // shown while a dialogue choice is pending
    Ref<GameObject> PopUpPanel;
    Ref<Button> popUpPanelButton;
    Ref<GameObject> PopUpMedalsPanel;
    Ref<Button> medalPanelButton;
    Ref<MedalAward> badgeUnlock;
    int medalCamera = 0;
    int narrativeCamera = 0;

    // --- Mini-game widgets
    Ref<GameObject> idDetailUi;
    Ref<Image> personImage;
    Ref<Text> personNameText;
    Ref<Text> personAgeText;
    Ref<Text> personWeightText;
    Ref<Text> noteText;
    Ref<Text> defeatText;
    Ref<Image> acceptFinalImage;
    Ref<Image> rejectFinalImage;
    Ref<GameObject> rollerParent;
    Ref<UiRect> greenArea;
    Ref<UiRect> roller;
    Ref<GameObject> WireIndicater;
    Ref<GameObject> wireCutingPanel;
    Ref<GameObject> bombCodePanel;
    Ref<GameObject> introScreen;
    Ref<GameObject> filePopUp;

    void OnCreated() override;
    // The coin label follows the shown balance while the HUD is active.
    void OnActivated() override;
    void OnDeactivated() override;
    void OnFirstFrame() override;

    // --- Progress bar
    // One step of 1 / totalNoOfElementToProgres, tweened over `time`; the bar hides once full.
    void FillProgressBar(float time);
    void SetProgressBarValue(float value);
    void SetSmoothProgressBarValue(float value);

    // --- Tutorial hand
    void ShowTutorial(bool showTutorialText, const std::string& message);
    void DisableTutorialDealy();
    void DisableTutorial();

    // --- Confirm and selection buttons, sounds, labels
    void OnClickConfirmButton();
    void OnClickSelectionButton(int num);
    void PlayPopSound();
    void SetCoinCount(int coinValue);
    void SetBulletCount(int value, int value2);

    // --- Hit flash
    void EnableBloodSplash();
    void DisableBloodSplash();
    void EnableBloodSplashDelay();

    // --- Panels of the mini-games and the weapon choice
    void TurnOffWirePanelAndOnCodePanel();
    void TurnOnWeaponPanel();
    // The same, with the badge on the option that the choice keeps behind a video.
    void TurnOnWeaponPanel(const WeaponChoiceOffer& choice);
    void TurnOffWeaponPanel();
    void EnableIntroScreenDelay(float delay);
    void EnableIntroScreen();
    void TurnOnFilePopUp(float _delay);
    void ChangeImageColorToGreen(Image& image);
    void SwitchWeapon(GameObject& weaponParent);
    void HideBannerFrom();

    // --- Subtitle
    void TurnOffSubtitle();

    // --- Dialogue: subtitles, choice buttons and pop-ups
    void TurnOnSubtitle(const std::string& message);
    void TurnOffSubtitlePanelDelay(float _delay);
    // Labels and interactable buttons now; the panel grows over `speed` s after `Delay` s, as the subtitle
    // goes.
    void TurnOnChatButtons(const std::string& button1, const std::string& button2, float speed, float Delay);
    // The panel shrinks; the pressed button's label becomes the subtitle and the dialogue block's label.
    void TurnOffChatButtons(float speed);
    void TurnOnChatButtonFromEvent();
    void ShowChoiceButton();
    void TurnOffChatButtonFromEvent();
    void CloseChoiceButton();
    void TurnOnPopUpUI(float delay);
    void TurnOffPupUpUI(float delay);
    void TurnOnPanels(GameObject& obj, float delay, float time);
    void TurnOffPanels(GameObject& obj, float delay, float time);
    void PlayPromotionPopUpSound(float delay);
    void PlayMedalPopUpSound(float delay);
    void TurnOnMedalPanel(float delay);
    // Closes the medal pop-up and runs the award: camera to the chest, medal 1 s later, camera back 2 s
    // after.
    void TurnOffMedalPanel(float delay);
    void ShowMedalOnChest();
    void EnableMedal();
    void EnableNarrativeCamera();
    void DelayTurnOnRankPanel(float delay);
    void TurnOnRankPanel();

    // --- Level end and coin claim
    // Ends a campaign level: confetti as the flags ask, the end panel after `delay` seconds.
    void ShowLevelEndPanel(float delay);
    // The scene-bound form: the end panel 2 s later, without confetti or magazine-panel handling.
    void ShowLevelEndPanel();
    void TurnOnConfitty(bool delay);
    void PlayConfittyDiractly(float delay);
    void DelayInConfitty();
    void TurnOffM16BulletPanel();
    void EnableSuccessEndText();
    void EnableFailEndText();
    void EnableEndPanelDelay();
    void OnClickNextButton();
    void OnClickRewardNextButton();
    void NextLevel();
    // Keeps a video button green while a video is ready and the claim-twice button is unpressed.
    Routine ChangedButtonColor(Ref<Button> _button);

    // --- Gun reward: a stage offers the level's weapon for a video
    void EnableGunUnlockingReawrdPanel();
    void OnClickGunRewardButton(const std::string& rewardPanelName);
    void OnClickGunRewardCloseButton();
    Routine EnableRewardPanelAfterAd();

    // --- Hub buttons, start screen and settings
    bool settingsPausedGame = false;  // the settings panel froze time and audio, its close owes the resume
    // The hub's share of the HUD's first frame: sound and vibration restored, the hub opened by campaign
    // progress, a due daily reward opened, the rate-us prompt, the sensitivities loaded.
    void StartHub();
    void OnClickSettingButton();
    void OnClickCloseButton();
    void OnClickSoundButton();
    void OnClickVibrationButton();
    void OnClickAdvanceButton();
    void OnClickCloseAdvanceButton();
    void SetSliderValue();
    // Every sensitivity field and label follows its slider; nothing is stored while they move.
    void OnSensitivitySliderMoved(float moved);
    // Picture, knob, volume and haptics as isSoundOn and isVibrationOn say.
    void ApplySoundAndVibration();
    // Undoes the settings panel's freeze of time and audio, if it still holds.
    void ResumeFromSettings();
    void RateUs();
    void TurnOnGunButtOnInTraining();
    void OnClickCampButton();
    void OnClickStoreButton();
    void OnClickGunStoreButton();
    void OnclickTrainingGround();
    void GotoMainGame();
    void ClickOnTheNameButton();
    void CloseTheLevelNameButton();
    void InstantiateLevelName();
    void ClickOnLevelNameButton();

    // --- Daily reward
    void SetDailyRewardPanel();
    void EnableDailyRewardPanel();
    void DisableDailyRewardsPanel();
    void DailyRewardClaimButton();
    // The reveal and the coin fly-out of a claim of reward `progress` (0 to 7), already recorded.
    Routine DailyRewardClaimEnum(int progress);

    // --- Tournament panels
    void SetTournamentLevelInfo();
    void ShowTournamentSelection();
    void ClickOnTournamentButton(int tour);
    // Ends a tournament level: the cup reveal 1 s after the call, the board 2.6 s after it and its next or
    // retry button 1.5 s later, whatever `_delay` says.
    void ShowTournamentLeaderBoard(float _delay, bool Success);
    void ShowLeaderBoardPanelInFunction(float _delay);
    void EnableTournamentRevalScreen();
    Routine DisableRevalScreeen(bool success);
    Routine EnableTournamentLeaderboard(bool success);
    Routine EnableNextButtonDelay(bool success);
    void ShowFailTimePanel();
    void DisableFailTimePanel();
    void OnClickNextTournamentButton();
    Routine InvokeDelayEndEvents();
    void OnClickRetryTournamentButton(int retryLevel);
    void ShowTournamentLevelEnd(bool success, float _delay);
    void ClickOnNextTournamentButton();
    void ClickOnNextButtonInTournamentLevel();
    // The row's cup picture for its cup code; no cup leaves it as it is.
    void ShowRowCup(TournamentInformation& row);
    // The won trophy's child for cup code `cup`; no trophy or no cup leaves it as it is.
    void ShowTrophyCup(int cup);
    // The reveal's picture and place for a run of t seconds against the board's first three rows.
    void ShowRevealedPlace(float t);

    // --- Training-ground panels
    void SetValuesForWeaponSelection();
    // The end of a drill: the skill reveal at 0.5 s, the points leaderboard after it.
    void TurnOnLeaderBoard(bool turnOnContinueButton);
    Routine ITurnOnLeaderBoard(bool continueButton);
    void ShowRevealScreeen();
    void TurnOnLeaderboardContinuebutton();
    void TurnOnLeaderBoardButton();
    void TurnOffLeaderBoardUi();
    void OnClickContinueButton();
    void TurnOffWeaponSelection();
    void SetShatterObjectBoolTrue();
    void SetFlilpObjectBool();
    void ExitTraningGroundEvent();

  private:
    void TweenProgressTo(float target, float seconds);
    void HideFullProgressBar();
    void ShowRandomHeadline(const std::vector<std::string>& sprites);
    void SetVideoButtonLook(Button& button, bool videoReady);
    // The level weapon's picture from `gunUnlockSprite`.
    void ShowGunPicture(Image& picture) const;
    void ShowClaimTwiceOffer();
    void OnClaimTwiceVideoResult(bool watched);
    int CurrentLevelReward() const;
    // Counts the coins in, plays the fly-out and the coin sound and moves on to the next level 1.5 s later.
    void CollectReward(int coins);

    Tween progressTween_;
    float progressTarget_ = 0;
};

ENGINE_SETTINGS_RECORD(UIManager::ChapterInformation, isUnlocked, chapterUnlockLevel)

}  // namespace drillmoor
