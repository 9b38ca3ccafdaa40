#include "scenes/level_hud.h"

#include <array>
#include <iterator>
#include <string>
#include <utility>

#include "core/level_info.h"
#include "progression/rank_and_unlock_ui.h"
#include "scenes/hud_builder.h"
#include "scenes/scene_resources.h"
#include "scenes/world_builder.h"

namespace drillmoor {

using namespace engine;

namespace {

// Reward days from which the campaign's chapters open.
constexpr std::array<int, 8> kChapterDays{4, 10, 20, 35, 55, 80, 110, 140};
constexpr int kDailyRewardDays = 8;
constexpr int kSelectionOptions = 4;
// The confirm button waits this far past the right edge and slides in to 10.
constexpr float kConfirmAway = 400;
constexpr const char* kGunRewardPlacement = "LevelGunReward";

using PanelField = Ref<GameObject> UIManager::*;
struct NamedPanel {
    PanelField field;
    const char* name;
};

void TopBar(HudBuilder& h) {
    UIManager& hud = h.Hud();
    GameObject& coins = h.Picture(HUD_FIELD(coinPanel), {900, 1830, 170, 90});
    h.Picture(HUD_FIELD(coinIcon), {845, 1830, 60, 60}, &coins);
    h.Label(HUD_FIELD(coinCount), {930, 1830, 120, 70}, "0", &coins);
    h.Label(HUD_FIELD(dayText), {540, 1790, 560, 90});
    h.Label(HUD_FIELD(chapterTextAlwaysDisplay), {540, 1710, 460, 60});
    RankAndUnlockUI& rank = h.Add(HUD_FIELD(unlockingUiScript), {150, 1810, 240, 130});
    // Opens the promotion road map from the start screen; the level's start switches it off.
    rank.rankPanelButton =
        h.Ui().Press("rankPanelButton", {150, 1810, 220, 110}, &rank.Owner()).Get<Button>();

    GameObject& bar = h.Ui().Picture("progressBar", {540, 1620, 700, 36});
    h.Picture(HUD_FIELD(progressBarFillImage), {540, 1620, 700, 36}, &bar);
    hud.progressBarFillImage->fillAmount = 0;
}

void ChapterBanner(HudBuilder& h) {
    GameObject& banner = Hidden(h.Picture(HUD_FIELD(chapterFade), {540, 1250, 1080, 220}));
    h.Label(HUD_FIELD(chapterNumberText), {540, 1250, 800, 120}, {}, &banner);
    for (int day : kChapterDays)
        h.Hud().chapterToUnlock.push_back({.isUnlocked = false, .chapterUnlockLevel = day});
}

void Tutorial(HudBuilder& h) {
    Hidden(h.Picture(HUD_FIELD(tutorialHand), {620, 820, 160, 160}));
    GameObject& box = Hidden(h.Picture(HUD_FIELD(tutorialTextObject), {540, 520, 900, 140}));
    Hidden(h.Label(HUD_FIELD(tutorialText), {540, 520, 860, 110}, {}, &box));
}

void ConfirmButton(HudBuilder& h) {
    UIManager& hud = h.Hud();
    GameObject& confirm = h.Ui().RightEdgePress("confirmButton", 760, {360, 150}, kConfirmAway);
    hud.confirmButton = confirm.Get<UiRect>();
    ScreenBox label = h.Ui().BoxOf(confirm);
    label.width -= 60;
    h.Ui().Label("confirmLabel", label, "DONE", &confirm);
    OnClick(confirm, &hud, &UIManager::OnClickConfirmButton);
}

void GunHud(HudBuilder& h) {
    GameObject& crossHair = Hidden(h.Node(HUD_FIELD(crossHair), {540, 960, 140, 140}));
    h.Add(HUD_FIELD(crossHairAmimator), {540, 960, 140, 140}, &crossHair);
    Hidden(h.Label(HUD_FIELD(bulletCount), {930, 260, 200, 80}, "30"));
    Hidden(h.Press(HUD_FIELD(zoomButton), {960, 560, 150, 150}));
    Hidden(h.Label(HUD_FIELD(missileText), {930, 360, 200, 80}));
    GameObject& enemies = Hidden(h.Picture(HUD_FIELD(enemyTarget), {170, 1520, 240, 90}));
    h.Label(HUD_FIELD(enemyText), {200, 1520, 150, 70}, {}, &enemies);
    GameObject& reload = Hidden(h.Picture(HUD_FIELD(reloadPanel), {540, 420, 420, 130}));
    h.Picture(HUD_FIELD(reloadImage), {440, 420, 100, 100}, &reload);
    h.Label(HUD_FIELD(reloadTimerText), {580, 420, 240, 90}, {}, &reload);
    GameObject& relode = Hidden(h.Node(HUD_FIELD(relodeUI), {540, 300, 320, 70}));
    h.Picture(HUD_FIELD(relodeFillImage), {540, 300, 320, 40}, &relode);
    h.Label(HUD_FIELD(relodeText), {540, 340, 320, 40}, "RELOAD", &relode);
    Hidden(h.Label(HUD_FIELD(scoreText), {540, 1540, 420, 80}, "0"));
    Hidden(h.Picture(HUD_FIELD(M16bulletPanel), {900, 200, 260, 120}));
    GameObject& splash = Hidden(h.Picture(HUD_FIELD(bloodSplash), kFullScreen));
    splash.Get<Image>()->color.a = 0;
}

void SelectionStage(HudBuilder& h) {
    const NamedPanel panels[] = {
        {HUD_FIELD(helmetColorSelectionUI)},      {HUD_FIELD(helmetSelectionUi)},
        {HUD_FIELD(goggleSelectionUi)},           {HUD_FIELD(helmetAddonSelectionUi)},
        {HUD_FIELD(uniformSelectionUi)},          {HUD_FIELD(warPainSelectionUi)},
        {HUD_FIELD(pistolGripSelectionUi)},       {HUD_FIELD(m16GripSelectionUi)},
        {HUD_FIELD(shotGunGripSelectionUi)},      {HUD_FIELD(shotGunSkinSelectionUi)},
        {HUD_FIELD(pistalSkinSelectionUI)},       {HUD_FIELD(rifleSkinSelectionUI)},
        {HUD_FIELD(sniperSkinSelectionUI)},       {HUD_FIELD(m16SkinSelectionUI)},
        {HUD_FIELD(weaponSelectionUI)},           {HUD_FIELD(FlamethrowerGripSelectionUI)},
        {HUD_FIELD(FlamethrowerSkinSelectionUI)}, {HUD_FIELD(MiniGunSkinSelectionUI)},
        {HUD_FIELD(MiniGunGripSelectionUI)},      {HUD_FIELD(UmpSilencerSelectionUI)},
        {HUD_FIELD(bazookaGripSelectionUI)},      {HUD_FIELD(grenadeSelectionUI)},
        {HUD_FIELD(sniperGripSelectionUi)},       {HUD_FIELD(rifleGripSelectionUi)},
        {HUD_FIELD(stickerSelectionUI)},          {HUD_FIELD(spraySelectionUi)},
    };
    UIManager& hud = h.Hud();
    for (const NamedPanel& panel : panels) {
        GameObject& row = Hidden(h.Picture(panel.field, panel.name, {540, 300, 1080, 300}));
        for (int option = 0; option < kSelectionOptions; ++option) {
            const float x = 150 + 260 * static_cast<float>(option);
            GameObject& choice = h.Ui().Press("option" + std::to_string(option), {x, 300, 220, 220}, &row);
            OnClick(choice, &hud, [&hud, option] { hud.OnClickSelectionButton(option); });
        }
    }
    Hidden(h.Press(HUD_FIELD(backButton), {100, 1640, 140, 110}));
    Hidden(h.Press(HUD_FIELD(gunSelectionStartButton), {540, 110, 420, 120}));
}

void WeaponChoice(HudBuilder& h) {
    GameObject& panel = Hidden(h.Picture(HUD_FIELD(weaponPanel), {540, 520, 1000, 560}));
    panel.GetTransform().SetLocalScale(Vector3::Zero());
    h.Picture(HUD_FIELD(weaponPanelRvImageOption1), {300, 640, 120, 120}, &panel);
    h.Picture(HUD_FIELD(weaponPanelRvImageOption2), {780, 640, 120, 120}, &panel);
    h.Press(HUD_FIELD(weponSelectionNextButton), {540, 320, 360, 120}, &panel);
}

void MiniGameWidgets(HudBuilder& h) {
    GameObject& card = Hidden(h.Picture(HUD_FIELD(idDetailUi), {540, 1100, 900, 640}));
    h.Picture(HUD_FIELD(personImage), {270, 1180, 300, 360}, &card);
    h.Label(HUD_FIELD(personNameText), {700, 1300, 480, 70}, {}, &card);
    h.Label(HUD_FIELD(personAgeText), {700, 1210, 480, 70}, {}, &card);
    h.Label(HUD_FIELD(personWeightText), {700, 1120, 480, 70}, {}, &card);
    h.Label(HUD_FIELD(noteText), {540, 900, 800, 100}, {}, &card);
    h.Label(HUD_FIELD(defeatText), {540, 820, 800, 60}, {}, &card);
    Hidden(h.Picture(HUD_FIELD(acceptFinalImage), {540, 1100, 500, 300}, &card));
    Hidden(h.Picture(HUD_FIELD(rejectFinalImage), {540, 1100, 500, 300}, &card));

    GameObject& rollerBar = Hidden(h.Picture(HUD_FIELD(rollerParent), {540, 420, 900, 90}));
    h.Picture(HUD_FIELD(greenArea), {600, 420, 160, 90}, &rollerBar);
    h.Picture(HUD_FIELD(roller), {160, 420, 24, 110}, &rollerBar);

    Hidden(h.Picture(HUD_FIELD(WireIndicater), {540, 820, 200, 200}));
    Hidden(h.Picture(HUD_FIELD(wireCutingPanel), {540, 760, 900, 700}));
    GameObject& code = Hidden(h.Picture(HUD_FIELD(bombCodePanel), {540, 760, 900, 700}));
    code.GetTransform().SetLocalScale(Vector3::Zero());
}

void Dialogue(HudBuilder& h) {
    GameObject& subtitle = Hidden(h.Picture(HUD_FIELD(subtitleUi), {540, 420, 1000, 200}));
    h.Label(HUD_FIELD(subtitleText), {540, 420, 940, 160}, {}, &subtitle);
    GameObject& choices = Hidden(h.Node(HUD_FIELD(buttonsPanel), {540, 250, 1000, 260}));
    GameObject& first = h.Press(HUD_FIELD(narrativeButton1), {300, 250, 440, 170}, &choices);
    h.Label(HUD_FIELD(chatButton1), {300, 250, 400, 130}, {}, &first);
    GameObject& second = h.Press(HUD_FIELD(narrativeButton2), {780, 250, 440, 170}, &choices);
    h.Label(HUD_FIELD(chatButton2), {780, 250, 400, 130}, {}, &second);
    Hidden(h.Picture(HUD_FIELD(choiceFilledImage), {540, 400, 1000, 16}));
    GameObject& popUp = Hidden(h.Picture(HUD_FIELD(PopUpPanel), {540, 1000, 900, 900}));
    h.Press(HUD_FIELD(popUpPanelButton), {540, 660, 400, 130}, &popUp);
    GameObject& medals = Hidden(h.Picture(HUD_FIELD(PopUpMedalsPanel), {540, 1000, 900, 900}));
    h.Press(HUD_FIELD(medalPanelButton), {540, 660, 400, 130}, &medals);
}

void TrainingGround(HudBuilder& h) {
    Hidden(h.Picture(HUD_FIELD(trainingGroundInfo), {540, 1460, 900, 200}));
    GameObject& skillBar = Hidden(h.Picture(HUD_FIELD(trainingGroundProgressBar), {540, 1580, 700, 36}));
    h.Picture(HUD_FIELD(skillProgressbarFillImage), {540, 1580, 700, 36}, &skillBar);

    GameObject& board = Hidden(h.Picture(HUD_FIELD(leaderBoardUi), kFullScreen));
    const std::array<std::pair<Ref<Text> UIManager::*, const char*>, 5> points{{
        {HUD_FIELD(pistalPoint)},
        {HUD_FIELD(riflePoints)},
        {HUD_FIELD(m16Points)},
        {HUD_FIELD(shotgunPoints)},
        {HUD_FIELD(sniperPoints)},
    }};
    for (size_t row = 0; row < points.size(); ++row)
        h.Label(points[row].first, points[row].second, {540, 1400 - 140 * static_cast<float>(row), 700, 100},
                "0", &board);
    h.Press(HUD_FIELD(leaderBoardContinuebutton), {540, 520, 460, 140}, &board);
    h.Press(HUD_FIELD(leaderBoardCloseButton), {960, 1760, 110, 110}, &board);

    GameObject& reveal = Hidden(h.Picture(HUD_FIELD(revealScreen), kFullScreen));
    GameObject& rewards = h.Node(HUD_FIELD(revealParentObjects), {540, 1000, 1000, 800}, &reveal);
    h.Picture(HUD_FIELD(cashRevealUi), {220, 1000, 280, 280}, &rewards);
    h.Picture(HUD_FIELD(skillRevealUi), {540, 1000, 280, 280}, &rewards);
    h.Picture(HUD_FIELD(goldenGunRevealUi), {860, 1000, 280, 280}, &rewards);
    h.Label(HUD_FIELD(cashRevealText), {220, 800, 280, 70}, {}, &rewards);
    h.Label(HUD_FIELD(skillRevealText), {540, 800, 280, 70}, {}, &rewards);
    h.Label(HUD_FIELD(goldenGunRevealText), {860, 800, 280, 70}, {}, &rewards);
}

void LevelClock(HudBuilder& h) {
    Hidden(h.Label(HUD_FIELD(timerText), {540, 1700, 400, 90}, "00:00"));
    Hidden(h.Label(HUD_FIELD(penaltyText), {540, 1610, 300, 70}));
    Hidden(h.Label(HUD_FIELD(timerCountDown), {540, 1000, 400, 400}));
    Hidden(h.Label(HUD_FIELD(bestTimeText), {250, 1700, 300, 60}));
    Hidden(h.Label(HUD_FIELD(personalBestTimeText), {830, 1700, 300, 60}));
    Hidden(h.Picture(HUD_FIELD(tournamentNote), {540, 1450, 900, 160}));
}

void Tournaments(HudBuilder& h) {
    UIManager& hud = h.Hud();
    GameObject& selection = Hidden(h.Picture(HUD_FIELD(tournamentSelectionPanel), kFullScreen));
    h.Ui().Picture("tournamentList", {540, 960, 1000, 1500}, &selection);

    GameObject& board = Hidden(h.Picture(HUD_FIELD(tournamentLeaderBoard), kFullScreen));
    Hidden(h.Press(HUD_FIELD(leaderBoardNextButton), {540, 360, 460, 140}, &board));
    Hidden(h.Press(HUD_FIELD(leaderBoardRetryButton), {540, 360, 460, 140}, &board));
    GameObject& reveal = Hidden(h.Picture(HUD_FIELD(tournamentRevalScreen), kFullScreen));
    h.Picture(HUD_FIELD(tournamentRevalScreenCup), {540, 1100, 500, 500}, &reveal);
    h.Label(HUD_FIELD(tournamentRevalScreenRank), {540, 760, 600, 120}, {}, &reveal);
    Hidden(h.Press(HUD_FIELD(tournamentReplayOption), {540, 220, 460, 130}));
    Hidden(h.Press(HUD_FIELD(campButtontournamentButton), {180, 220, 220, 130}));
    Hidden(h.Press(HUD_FIELD(storeButtonTournament), {900, 220, 220, 130}));
    Hidden(h.Press(HUD_FIELD(dailRewardButtonTournament), {540, 420, 220, 130}));
    Hidden(h.Label(HUD_FIELD(timeFailText), {540, 1300, 800, 120}, "TIME UP"));
    hud.goldCupSprite = "goldCup";
    hud.silverCupSprite = "silverCup";
    hud.bronzeCupSprite = "bronzeCup";

    // The cup on show stands in the world in front of the level's camera.
    hud.trophyPosition = &Prop("trophyPosition", {0, 1.5f, 3}).GetTransform();
    GameObject& trophies = Hidden(Prop("_trophy", {0, 1.5f, 3}));
    hud._trophy = &trophies;
    for (const char* cup : {"bronzeTrophy", "goldTrophy", "silverTrophy"})
        Hidden(Prop(cup, {0, 1.5f, 3}, &trophies));
}

struct HubButton {
    PanelField object;
    const char* name;
    Ref<Button> UIManager::*button;
    Ref<Image> UIManager::*icon;
    const char* iconName;
    PanelField lock;
    const char* lockName;
    ScreenBox at;
    bool shown;
};

void Hub(HudBuilder& h) {
    UIManager& hud = h.Hud();
    GameObject& panel = h.Picture(HUD_FIELD(mainButtonPanel), {540, 150, 1080, 260});
    h.Picture(HUD_FIELD(characterImage), {540, 170, 200, 240}, &panel);
    hud.characterImagesMale = {"recruitMale0", "recruitMale1", "recruitMale2"};
    hud.characterImagesFemale = {"recruitFemale0", "recruitFemale1", "recruitFemale2"};
    // The tutorial backdrops sit behind the hub buttons.
    Hidden(h.Picture(HUD_FIELD(buttonBgImage), kFullScreen));
    Hidden(h.Picture(HUD_FIELD(storeUiBgImage), kFullScreen));

    // The campaign opens the daily reward, the gun store and the training ground later; the camp shows
    // locked.
    const HubButton buttons[] = {
        {HUD_FIELD(dailRewardButton),
         &UIManager::dailyRewardButtonRef,
         HUD_FIELD(dailyRewardIcon),
         HUD_FIELD(dailyRewardLockImage),
         {120, 1400, 180, 180},
         false},
        {HUD_FIELD(campButton),
         &UIManager::campButtonRef,
         HUD_FIELD(campIcon),
         HUD_FIELD(campRewardLockImage),
         {120, 1200, 180, 180},
         true},
        {HUD_FIELD(trainingGroundButton),
         &UIManager::TrainingGroundButtonRef,
         HUD_FIELD(trainingIcon),
         HUD_FIELD(trainingLockImage),
         {120, 1000, 180, 180},
         false},
        {HUD_FIELD(storeButton),
         &UIManager::storeButtonRef,
         HUD_FIELD(storeIcon),
         HUD_FIELD(storeLockImage),
         {960, 1400, 180, 180},
         true},
        {HUD_FIELD(gunStoreButton),
         &UIManager::gunStoreButtonRef,
         HUD_FIELD(gunStoreIcon),
         HUD_FIELD(gunStoreLockImage),
         {960, 1200, 180, 180},
         false},
    };
    for (const HubButton& b : buttons) {
        GameObject& button = h.Press(b.object, b.name, b.at);
        button.SetActive(b.shown);
        hud.*b.button = button.Get<Button>();
        const ScreenBox badge{b.at.x, b.at.y, b.at.width * 0.6f, b.at.height * 0.6f};
        h.Picture(b.icon, b.iconName, badge, &button);
        // Locked where the campaign has not opened them yet; the HUD's start-up unlocks them.
        h.Picture(b.lock, b.lockName, {b.at.x + 60, b.at.y + 60, 70, 70}, &button);
        button.Get<Button>()->interactable = false;
    }
    h.Press(HUD_FIELD(leaderBoardButton), {960, 1000, 180, 180});
    Hidden(h.Picture(HUD_FIELD(storeTutorialHand), {900, 1320, 140, 140}));
    Hidden(h.Picture(HUD_FIELD(camptutorialHand), {180, 1120, 140, 140}));
    Hidden(h.Press(HUD_FIELD(challangeStoreButton), {960, 800, 180, 180}));
    Hidden(h.Press(HUD_FIELD(challangeGunShopButton), {960, 800, 180, 180}));
}

void LevelNames(HudBuilder& h) {
    UIManager& hud = h.Hud();
    GameObject& panel = Hidden(h.Picture(HUD_FIELD(levelNamePanel), kFullScreen));
    GameObject& list = h.Node(HUD_FIELD(parentObject), {540, 960, 1000, 1600}, &panel);
    // The list holds the entry of scene 1; the HUD adds one per further campaign level.
    hud.objectToInstantiate = Templates::Find(resource::kLevelNameEntry);
    if (hud.objectToInstantiate) {
        GameObject* first = hud.objectToInstantiate.builder();
        first->name = "1";
        first->GetTransform().SetParent(&list.GetTransform(), false);
    }
    hud.totalObjectHaveToInstantiate = 154;
}

void TapToStart(HudBuilder& h) {
    GameObject& overlay = h.Node(HUD_FIELD(tapToStartUi), kFullScreen);
    h.Ui().Label("tapToStartText", {540, 620, 800, 120}, "TAP TO START", &overlay);
}

void DailyReward(HudBuilder& h) {
    UIManager& hud = h.Hud();
    UiGroup& panel = h.Add(HUD_FIELD(dailyRewardPanel), kFullScreen);
    Hidden(panel.Owner());
    panel.Owner().Add<Image>()->sprite = "dailyRewardPanel";
    for (int day = 0; day < kDailyRewardDays; ++day) {
        const float x = 180 + 240 * static_cast<float>(day % 4);
        const float y = 1300 - 360 * static_cast<float>(day / 4);
        GameObject& tile =
            h.Ui().Picture("dailyRewardElements" + std::to_string(day), {x, y, 220, 320}, &panel.Owner());
        hud.dailyRewardElements.push_back({
            .currentRewardBG = &Hidden(h.Ui().Picture("currentRewardBG", {x, y, 220, 320}, &tile)),
            .dayIndicator =
                &h.Ui().Label("dayIndicator", {x, y + 120, 200, 60}, "DAY " + std::to_string(day + 1), &tile),
            .claimedIndicator = &Hidden(h.Ui().Picture("claimedIndicator", {x, y, 120, 120}, &tile)),
        });
        hud.dailyRewardSprites.push_back("dailyReward" + std::to_string(day + 1));
    }
    h.Press(HUD_FIELD(dailyRewardClaimBtn), {540, 420, 460, 150}, &panel.Owner());
    UiGroup& shown = h.Add(HUD_FIELD(dailyRewardShowPanel), kFullScreen);
    Hidden(shown.Owner());
    h.Picture(HUD_FIELD(dailyRewardShowImage), {540, 1100, 500, 500}, &shown.Owner());
    h.Label(HUD_FIELD(dailyRewardShowText), {540, 760, 700, 110}, {}, &shown.Owner());
    Hidden(h.Node(HUD_FIELD(dailyRewardesCoinP), {540, 1100, 300, 300}));
}

struct SensitivityRow {
    Ref<Slider> UIManager::*slider;
    const char* sliderName;
    Ref<Text> UIManager::*label;
    const char* labelName;
    float value;
};

void Settings(HudBuilder& h) {
    UIManager& hud = h.Hud();
    GameObject& panel = Hidden(h.Picture(HUD_FIELD(settingPanelParent), kFullScreen));
    struct Switch {
        Ref<Image> UIManager::*image;
        const char* imageName;
        Ref<Transform> UIManager::*knob;
        const char* knobName;
        Ref<Transform> UIManager::*on;
        const char* onName;
        Ref<Transform> UIManager::*off;
        const char* offName;
        float y;
    };
    const Switch switches[] = {
        {HUD_FIELD(soundImage), HUD_FIELD(soundToggleCircle), HUD_FIELD(soundOnTransform),
         HUD_FIELD(soundOffTransform), 1300},
        {HUD_FIELD(vibrationImage), HUD_FIELD(vibrationToggleCircle), HUD_FIELD(vibrationOnTransform),
         HUD_FIELD(vibrationOffTransform), 1100},
    };
    for (const Switch& s : switches) {
        GameObject& track = h.Picture(s.image, s.imageName, {700, s.y, 220, 100}, &panel);
        h.Node(s.on, s.onName, {760, s.y, 10, 10}, &track);
        h.Node(s.off, s.offName, {640, s.y, 10, 10}, &track);
        h.Picture(s.knob, s.knobName, {760, s.y, 90, 90}, &track);
    }
    hud.soundOn = "soundOn";
    hud.soundOff = "soundOff";
    hud.vibrationOn = "vibrationOn";
    hud.vibrationOff = "vibrationOff";

    GameObject& advanced = Hidden(h.Picture(HUD_FIELD(advanceSettingPanel), kFullScreen, &panel));
    const SensitivityRow rows[] = {
        {HUD_FIELD(pistolSlider), HUD_FIELD(pistolSliderText), hud.pistolSliderValue},
        {HUD_FIELD(rifleSlider), HUD_FIELD(rifleSliderText), hud.rifleSliderValue},
        {HUD_FIELD(sniperSlider), HUD_FIELD(sniperSliderText), hud.sniperSliderValue},
        {HUD_FIELD(m16Slider), HUD_FIELD(m16SliderText), hud.m16SliderValue},
        {HUD_FIELD(shotgunSlider), HUD_FIELD(shotgunSliderText), hud.shotgunSliderValue},
        {HUD_FIELD(bazookaSlider), HUD_FIELD(bazookaSliderText), hud.bazookaSliderValue},
    };
    for (size_t i = 0; i < std::size(rows); ++i) {
        const SensitivityRow& row = rows[i];
        const float y = 1500 - 180 * static_cast<float>(i);
        Slider& slider = h.Add(row.slider, row.sliderName, {560, y, 600, 60}, &advanced);
        slider.minValue = 0.5f;
        slider.maxValue = 20;
        slider.fillImage = h.Ui().Picture("fill", {560, y, 600, 60}, &slider.Owner()).Get<Image>();
        slider.SetValue(row.value);
        h.Label(row.label, row.labelName, {960, y, 150, 60}, Format::Fixed(row.value, 2), &advanced);
    }
}

void Rank(HudBuilder& h) {
    Hidden(h.Picture(HUD_FIELD(rankUpUi), {540, 1100, 900, 700}));
    Hidden(h.Picture(HUD_FIELD(rankPanel), kFullScreen));
}

void GunReward(HudBuilder& h) {
    UIManager& hud = h.Hud();
    GameObject& offer = Hidden(h.Picture(HUD_FIELD(rewardPanel), {540, 1000, 900, 1000}));
    offer.GetTransform().SetLocalScale(Vector3::Zero());
    h.Picture(HUD_FIELD(gunSpriteOnRewardPanel), {540, 1150, 600, 400}, &offer);
    OnClick(h.Press(HUD_FIELD(rewardUnlockButton), {540, 740, 460, 150}, &offer), &hud,
            [&hud] { hud.OnClickGunRewardButton(kGunRewardPlacement); });
    OnClick(h.Ui().Press("rewardCloseButton", {540, 560, 360, 110}, &offer), &hud,
            &UIManager::OnClickGunRewardCloseButton);
    GameObject& unlocked = Hidden(h.Picture(HUD_FIELD(rewardUnlockPanel), {540, 1000, 900, 1000}));
    unlocked.GetTransform().SetLocalScale(Vector3::Zero());
    h.Picture(HUD_FIELD(gunSprite), {540, 1100, 600, 400}, &unlocked);
    hud.gunUnlockSprite = {"gunPistol", "gunRifle", "gunSniper",  "gunShotgun",
                           "gunM16",    "gunUmp",   "gunBazooka", "gunGrenade"};
}

void EndPanel(HudBuilder& h) {
    UIManager& hud = h.Hud();
    GameObject& panel = Hidden(h.Picture(HUD_FIELD(endPanel), kFullScreen));
    hud.levelCompleteSprite = {"levelComplete1", "levelComplete2", "levelComplete3"};
    hud.levelFailCompleteSprite = {"levelFailed1", "levelFailed2"};
    h.Picture(HUD_FIELD(levelCompleteImage), {540, 1450, 800, 300}, &panel);
    hud.levelCompleteImage->sprite = hud.levelCompleteSprite.front();
    h.Add(HUD_FIELD(moneyColleactParticle), {540, 1050, 200, 200}, &panel).count = 20;

    GameObject& plain = Hidden(h.Press(HUD_FIELD(claimNextButton), {540, 620, 520, 170}, &panel));
    h.Label(HUD_FIELD(levelNextReward), {600, 620, 300, 110}, {}, &plain);
    OnClick(plain, &hud, &UIManager::OnClickNextButton);

    GameObject& twice = Hidden(h.Press(HUD_FIELD(claim2xButton), {540, 660, 560, 190}, &panel));
    h.Label(HUD_FIELD(level2xRewardText), {600, 660, 300, 120}, {}, &twice);
    OnClick(twice, &hud, &UIManager::OnClickRewardNextButton);
    // The way on without a video: the plain claim under the claim-twice button, with the plain amount.
    GameObject& noVideo = h.Ui().Press("claimPlainButton", {540, 440, 440, 110}, &twice);
    h.Label(HUD_FIELD(levelReward), {600, 440, 200, 80}, {}, &noVideo);
    OnClick(noVideo, &hud, &UIManager::OnClickNextButton);
    hud.rewardGreenUnpressed = "rewardGreen";
    hud.rewardGreenPressed = "rewardGreenPressed";
    hud.rewardGreyUnpressed = "rewardGrey";
    hud.rewardGreyPressed = "rewardGreyPressed";

    GameObject& offer = Hidden(h.Picture(HUD_FIELD(watchAdAcceptPanel), kFullScreen, &panel));
    h.Ui().Label("watchAdOfferText", {540, 1150, 900, 200}, "WATCH A VIDEO TO CLAIM TWICE THE COINS", &offer);
    OnClick(h.Ui().Press("watchAdAcceptButton", {540, 820, 520, 170}, &offer), &hud,
            &UIManager::OnClickRewardNextButton);
    OnClick(h.Ui().Press("watchAdDeclineButton", {540, 600, 400, 110}, &offer), &hud,
            &UIManager::OnClickNextButton);
}

void Popups(HudBuilder& h) {
    Hidden(h.Picture(HUD_FIELD(introScreen), kFullScreen));
    GameObject& file = Hidden(h.Picture(HUD_FIELD(filePopUp), {540, 960, 900, 1200}));
    file.GetTransform().SetLocalScale(Vector3::Zero());
}

void Sounds(HudBuilder& h) {
    h.Sound(HUD_FIELD(coinAudio), resource::kCoinsClip);
    h.Sound(HUD_FIELD(SoftPop), resource::kPopClip);
}

}  // namespace

UIManager& BuildLevelHud(int progressSteps) {
    auto* hud = GameObject::Create("UIManager")->Add<UIManager>();
    hud->levelPrefabScript = Resources::Find<LevelPrefabScript>(resource::kLevelTable);
    hud->totalNoOfElementToProgres = progressSteps;
    UiBuilder ui;
    HudBuilder h(ui, *hud);
    // Drawing order: what comes later lies on top and takes the press.
    TopBar(h);
    ChapterBanner(h);
    Tutorial(h);
    GunHud(h);
    SelectionStage(h);
    WeaponChoice(h);
    MiniGameWidgets(h);
    Dialogue(h);
    TrainingGround(h);
    LevelClock(h);
    TapToStart(h);
    Hub(h);
    ConfirmButton(h);
    LevelNames(h);
    Tournaments(h);
    DailyReward(h);
    Settings(h);
    Rank(h);
    GunReward(h);
    EndPanel(h);
    Popups(h);
    Sounds(h);
    return *hud;
}

}  // namespace drillmoor
