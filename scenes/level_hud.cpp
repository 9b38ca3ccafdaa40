/*
 * Builds the level HUD by filling the fields of one UIManager, group by group. BuildLevelHud
 * creates the manager and runs a fixed row of builder functions, some from here and some from the
 * hud_panels namespace, which all work through one shared HudBuilder. Each of them places its
 * widgets, stores them in the manager's fields and binds the buttons to the manager's methods. The
 * order of the calls decides what covers what. The optional callbacks in HudParts add the rank
 * bar, the customization panel and the rank widgets at set points in that row.
 */
#include "scenes/level_hud.h"

#include <array>
#include <string>

#include "core/level_info.h"
#include "scenes/hud_builder.h"
#include "scenes/level_hud_panels.h"
#include "scenes/scene_resources.h"

namespace drillmoor {

using namespace engine;

namespace {

using namespace hud_panels;

// Reward days from which the campaign's chapters open.
constexpr std::array<int, 8> kChapterDays{4, 10, 20, 35, 55, 80, 110, 140};
// The confirm button waits this far past the right edge and slides in to 10.
constexpr float kConfirmAway = 400;

// HUD_FIELD stands for two arguments, the pointer to the UIManager member and its name, so one
// call both names the object and stores it in its field. The last argument, where given, is the
// parent, as with the coin icon and count under the coin panel.
void TopBar(HudBuilder& h, const HudParts& parts) {
    UIManager& hud = h.Hud();
    GameObject& coins = h.Picture(HUD_FIELD(coinPanel), {900, 1830, 170, 90});
    h.Picture(HUD_FIELD(coinIcon), {845, 1830, 60, 60}, &coins);
    h.Label(HUD_FIELD(coinCount), {930, 1830, 120, 70}, "0", &coins);
    h.Label(HUD_FIELD(dayText), {540, 1790, 560, 90});
    h.Label(HUD_FIELD(chapterTextAlwaysDisplay), {540, 1710, 460, 60});
    GameObject& rank = h.Ui().Node("unlockingUiScript", {150, 1810, 240, 130});
    // Opens the promotion road map from the start screen; the level's start switches it off.
    Button& rankPanelButton = *h.Ui().Press("rankPanelButton", {150, 1810, 220, 110}, &rank).Get<Button>();
    // An empty rankBar callback is allowed: the button is still built, but gets no handler here
    // and unlockingUiScript stays unset.
    if (parts.rankBar) hud.unlockingUiScript = &parts.rankBar(rank, rankPanelButton);

    GameObject& bar = h.Ui().Picture("progressBar", {540, 1620, 700, 36});
    h.Picture(HUD_FIELD(progressBarFillImage), {540, 1620, 700, 36}, &bar);
    // The bar starts empty; the fill image covers the whole bar, so fillAmount alone decides how
    // much of it shows.
    hud.progressBarFillImage->fillAmount = 0;
}

void ChapterBanner(HudBuilder& h) {
    GameObject& banner = Hidden(h.Picture(HUD_FIELD(chapterFade), {540, 1250, 1080, 220}));
    h.Label(HUD_FIELD(chapterNumberText), {540, 1250, 800, 120}, {}, &banner);
    // One entry per chapter, in rising order of day and all locked: entry 0 carries day 4 and
    // entry 7 carries day 140.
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
    // The button is placed from the right edge, so its box is asked for instead of being written
    // out again. Taking 60 off the 360 leaves a label 300 wide, with 30 free on each side.
    ScreenBox label = h.Ui().BoxOf(confirm);
    label.width -= 60;
    h.Ui().Label("confirmLabel", label, "DONE", &confirm);
    // The HUD's own handler. Level code adds further handlers to the same button, so a press can
    // run several.
    OnClick(confirm, &hud, &UIManager::OnClickConfirmButton);
}

// The widgets of the shooting scenes. The top-level ones are hidden one by one, while their
// children stay switched on, so showing a parent such as the reload panel brings its image and
// label with it.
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
    // A drill's clock shows the score's panel, below its own.
    GameObject& score = Hidden(h.Ui().Node("scorePanel", {540, 1330, 420, 80}));
    h.Label(HUD_FIELD(scoreText), {540, 1330, 420, 80}, "0", &score);
    Hidden(h.Picture(HUD_FIELD(M16bulletPanel), {900, 200, 260, 120}));
    GameObject& splash = Hidden(h.Picture(HUD_FIELD(bloodSplash), kFullScreen));
    // The splash is hidden and also fully transparent. Switching the object on shows nothing until
    // the alpha is raised as well.
    splash.Get<Image>()->color.a = 0;
}

// Builds the 26 selection panels from one table. They share the same box at the bottom of the
// screen, so two shown together would cover each other.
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
            // Boxes are given by their centre. Options 0 to 3 land at 150, 410, 670 and 930, each
            // 220 wide with a gap of 40, and the last ends at 1040 of the 1080. A fifth would be
            // centred at 1190, off the screen.
            const float x = 150 + 260 * static_cast<float>(option);
            GameObject& choice = h.Ui().Press("option" + std::to_string(option), {x, 300, 220, 220}, &row);
            // The handler passes the option's index and not the panel, so the receiver has to know
            // which panel is open. The index is captured by value because the loop variable
            // changes with every pass.
            OnClick(choice, &hud, [&hud, option] { hud.OnClickSelectionButton(option); });
        }
    }
    Hidden(h.Press(HUD_FIELD(backButton), {100, 1640, 140, 110}));
    Hidden(h.Press(HUD_FIELD(gunSelectionStartButton), {540, 110, 420, 120}));
}

void WeaponChoice(HudBuilder& h) {
    GameObject& panel = Hidden(h.Picture(HUD_FIELD(weaponPanel), {540, 520, 1000, 560}));
    // Hidden and shrunk to nothing: to be seen, the panel must be switched on and also scaled up.
    // The code panel among the mini-game widgets starts the same way.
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
    // Both verdict pictures fill the same box on the card, and the rejecting one, built later,
    // would cover the other if both were shown.
    Hidden(h.Picture(HUD_FIELD(acceptFinalImage), {540, 1100, 500, 300}, &card));
    Hidden(h.Picture(HUD_FIELD(rejectFinalImage), {540, 1100, 500, 300}, &card));

    // The bar is 900 wide around 540, so it spans 90 to 990. The green area covers 520 to 680, and
    // the roller starts at 160, near the left end and well outside it.
    GameObject& rollerBar = Hidden(h.Picture(HUD_FIELD(rollerParent), {540, 420, 900, 90}));
    h.Picture(HUD_FIELD(greenArea), {600, 420, 160, 90}, &rollerBar);
    h.Picture(HUD_FIELD(roller), {160, 420, 24, 110}, &rollerBar);

    Hidden(h.Picture(HUD_FIELD(WireIndicater), {540, 820, 200, 200}));
    Hidden(h.Picture(HUD_FIELD(wireCutingPanel), {540, 760, 900, 700}));
    GameObject& code = Hidden(h.Picture(HUD_FIELD(bombCodePanel), {540, 760, 900, 700}));
    code.GetTransform().SetLocalScale(Vector3::Zero());
}

// The timer panel shakes once for a time penalty (the level clock's "Panalty" trigger).
const AnimatorController kTimerPanel{
    .name = "TimerPanel",
    .states = {{.name = "Idle", .length = 1, .loop = true}, {.name = "Panalty", .length = 0.6f}},
    .transitions = {{.from = "Idle", .to = "Panalty", .when = AnimatorCondition::Trigger("Panalty")},
                    {.from = "Panalty", .to = "Idle", .exitTime = 1}}};

void LevelClock(HudBuilder& h) {
    // The clock shows and hides these panels, the parents of its labels.
    GameObject& timer = Hidden(h.Ui().Node("timerPanel", {540, 1520, 420, 170}));
    // The controller is passed by address; the table has static storage, so it outlives every HUD.
    // A penalty plays its state for 0.6 and, with exitTime 1, falls back to Idle once that has run
    // through.
    timer.Add<Animator>()->SetController(&kTimerPanel);
    h.Label(HUD_FIELD(timerText), {540, 1550, 400, 90}, "00:00:00", &timer);
    h.Label(HUD_FIELD(penaltyText), {540, 1470, 300, 60}, {}, &timer);
    GameObject& best = Hidden(h.Ui().Node("bestTimePanel", {540, 1400, 1000, 70}));
    // The two labels share one row: this one spans 50 to 510 and the personal best 570 to 1030,
    // leaving 60 between them.
    h.Label(HUD_FIELD(bestTimeText), {280, 1400, 460, 60}, {}, &best);
    h.Label(HUD_FIELD(personalBestTimeText), {800, 1400, 460, 60}, {}, &best);
    Hidden(h.Label(HUD_FIELD(timerCountDown), {540, 1000, 400, 400}));
    GameObject& note = Hidden(h.Picture(HUD_FIELD(tournamentNote), {540, 1250, 900, 130}));
    h.Ui().Label("tournamentNoteText", {540, 1250, 860, 90}, "BEAT THIRD PLACE TO WIN A CUP", &note);
}

// The overlay's component sits on `tapToStart`, the parent of what the player sees: panels that put the
// picture away for a while (the daily reward) must not end the overlay and start the level behind them.
void TapToStart(HudBuilder& h) {
    // BuildLevelFrame later adds the StartingSequeance to this object, finding it as the parent of
    // tapToStartUi. Another node put between the two would receive the component instead.
    GameObject& component = h.Ui().Node("tapToStart", kFullScreen);
    GameObject& overlay = h.Node(HUD_FIELD(tapToStartUi), kFullScreen, &component);
    h.Ui().Label("tapToStartText", {540, 620, 800, 120}, "TAP TO START", &overlay);
}

void Rank(HudBuilder& h) {
    Hidden(h.Picture(HUD_FIELD(rankUpUi), {540, 1480, 620, 180}));
    Hidden(h.Picture(HUD_FIELD(rankPanel), kFullScreen));
}

void Sounds(HudBuilder& h) {
    h.Sound(HUD_FIELD(coinAudio), resource::kCoinsClip);
    h.Sound(HUD_FIELD(SoftPop), resource::kPopClip);
}

}  // namespace

UIManager& BuildLevelHud(int progressSteps, const HudParts& parts) {
    auto* hud = GameObject::Create("UIManager")->Add<UIManager>();
    hud->levelPrefabScript = Resources::Find<LevelPrefabScript>(resource::kLevelTable);
    hud->totalNoOfElementToProgres = progressSteps;
    UiBuilder ui;
    // Both builders are locals and end with this function. The handlers outlive it, so they
    // capture the UIManager and must not capture h.
    HudBuilder h(ui, *hud);
    // Drawing order: what comes later lies on top and takes the press.
    TopBar(h, parts);
    ChapterBanner(h);
    Tutorial(h);
    GunHud(h);
    SelectionStage(h);
    // Without this callback the field stays unset. The panel is built here so that it lies above
    // the selection panels and below the weapon choice.
    if (parts.characterCustomizationPanel)
        hud->characterCustomizationPanel = &parts.characterCustomizationPanel(h);
    WeaponChoice(h);
    MiniGameWidgets(h);
    Dialogue(h);
    TrainingGround(h);
    LevelClock(h);
    // The overlay fills the screen, so the hub and the confirm button have to follow it; built
    // earlier, they would lie beneath it and lose their presses to it.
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
    // Built after the end panel and the full-screen panels above, so a pop-up covers whatever of
    // them is open.
    Popups(h);
    Sounds(h);
    // Has to come after Rank and EndPanel, since it builds into objects that those two create.
    if (parts.rankPanels) parts.rankPanels(h);
    return *hud;
}

}  // namespace drillmoor
