#include "scenes/level_hud.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string>
#include <utility>

#include "core/leader_board_tournament.h"
#include "core/level_info.h"
#include "core/points_leaderboard.h"
#include "core/starting_sequeance.h"
#include "scenes/campaign_levels.h"
#include "scenes/hud_builder.h"
#include "scenes/scene_resources.h"
#include "scenes/tournament_scenes.h"
#include "scenes/world_builder.h"

namespace drillmoor {

using namespace engine;

namespace {

// Reward days from which the campaign's chapters open.
constexpr std::array<int, 8> kChapterDays{4, 10, 20, 35, 55, 80, 110, 140};
constexpr int kDailyRewardDays = 8;
constexpr int kDailyRewardCoins = 10;
constexpr int kSelectionOptions = 4;
// The confirm button waits this far past the right edge and slides in to 10.
constexpr float kConfirmAway = 400;
constexpr const char* kGunRewardPlacement = "LevelGunReward";

using PanelField = Ref<GameObject> UIManager::*;
struct NamedPanel {
    PanelField field;
    const char* name;
};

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
    if (parts.rankBar) hud.unlockingUiScript = &parts.rankBar(rank, rankPanelButton);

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
    // A drill's clock shows the score's panel, below its own.
    GameObject& score = Hidden(h.Ui().Node("scorePanel", {540, 1330, 420, 80}));
    h.Label(HUD_FIELD(scoreText), {540, 1330, 420, 80}, "0", &score);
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

GameObject& Shrunk(GameObject& object) {
    object.GetTransform().SetLocalScale(Vector3::Zero());
    return object;
}

// A reply button raises its index to the HUD's selection listeners (the dialogue among them); the HUD reads
// the answer back from the label at child 1, behind the button's icon.
void ChoiceButton(HudBuilder& h, Ref<Button> UIManager::*button, const char* buttonName,
                  Ref<Text> UIManager::*label, const char* labelName, ScreenBox at, int reply,
                  GameObject& panel) {
    UIManager& hud = h.Hud();
    GameObject& choice = h.Press(button, buttonName, at, &panel);
    h.Ui().Picture("replyIcon", {at.x - at.width / 2 + 40, at.y, 50, 50}, &choice);
    h.Label(label, labelName, {at.x + 20, at.y, at.width - 80, at.height - 40}, {}, &choice);
    OnClick(choice, &hud, [&hud, reply] { hud.OnClickSelectionButton(reply); });
}

void Dialogue(HudBuilder& h) {
    GameObject& subtitle = Shrunk(Hidden(h.Picture(HUD_FIELD(subtitleUi), {540, 460, 1000, 160})));
    h.Label(HUD_FIELD(subtitleText), {540, 460, 940, 120}, {}, &subtitle);
    // Up but shrunk: the dialogue grows the replies in and out.
    GameObject& choices = Shrunk(h.Node(HUD_FIELD(buttonsPanel), {540, 250, 1000, 260}));
    ChoiceButton(h, HUD_FIELD(narrativeButton1), HUD_FIELD(chatButton1), {300, 250, 440, 170}, 0, choices);
    ChoiceButton(h, HUD_FIELD(narrativeButton2), HUD_FIELD(chatButton2), {780, 250, 440, 170}, 1, choices);
    // The reply countdown; its first child is the fill the dialogue runs down.
    GameObject& countdown = Hidden(h.Picture(HUD_FIELD(choiceFilledImage), {540, 370, 1000, 24}));
    h.Ui().Picture("choiceFillImage", {540, 370, 1000, 24}, &countdown);
}

// The weapon selection's points per weapon, over the options in drill-weapon order (rifle, pistol, sniper,
// M16), the shotgun's at the end; its own leaderboard and exit buttons wait for the training ground to show
// them.
void WeaponPoints(HudBuilder& h) {
    UIManager& hud = h.Hud();
    GameObject* selection = hud.weaponSelectionUI.Get();
    const std::array<std::pair<Ref<Text> UIManager::*, const char*>, 5> points{{
        {HUD_FIELD(riflePoints)},
        {HUD_FIELD(pistalPoint)},
        {HUD_FIELD(sniperPoints)},
        {HUD_FIELD(m16Points)},
        {HUD_FIELD(shotgunPoints)},
    }};
    for (int weapon = 0; weapon < static_cast<int>(points.size()); ++weapon) {
        const float x = 150 + 260 * static_cast<float>(std::min(weapon, kSelectionOptions - 1));
        const float y = weapon < kSelectionOptions ? 440 : 520;
        Hidden(h.Label(points[weapon].first, points[weapon].second, {x, y, 220, 60}, "0", selection));
    }
    OnClick(Hidden(h.Ui().Press("trainingLeaderBoardButton", {780, 1640, 200, 110}, selection)), &hud,
            &UIManager::TurnOnLeaderBoardButton);
    GameObject& exit = Hidden(h.Ui().Press("trainingExitButton", {120, 1640, 180, 110}, selection));
    OnClick(exit, &hud, &UIManager::ExitTraningGroundEvent);
    OnClick(exit, &hud, &UIManager::GotoMainGame);
}

// The points leaderboard: three record holders, rivals made up below them, the row that closes the list,
// and the player's row under it.
constexpr int kBoardRows = 8;
constexpr float kBoardTopRow = 1480;
constexpr float kBoardRowStep = 130;

// One row of the board; the closing row has a name only.
LeaderBoardScript::LeaderBoardInformation LeaderBoardRow(UiBuilder& ui, GameObject& board, int k,
                                                         bool closing) {
    const std::string n = std::to_string(k);
    const float y = kBoardTopRow - kBoardRowStep * static_cast<float>(k);
    GameObject& line = ui.Picture("leaderBoardList" + n, {540, y, 940, 110}, &board);
    LeaderBoardScript::LeaderBoardInformation row;
    row.rankInLeaderBoard = k + 1;
    row.playerImage = ui.Picture("playerImage" + n, {270, y, 90, 90}, &line).Get<Image>();
    row.playerNameText = ui.Label("playerNameText" + n, {510, y, 360, 80}, {}, &line).Get<Text>();
    row.playerTransform = &line.GetTransform();
    if (closing) return row;
    row.rankText = ui.Label("rankText" + n, {150, y, 120, 80}, {}, &line).Get<Text>();
    row.pointsText = ui.Label("pointsText" + n, {850, y, 240, 80}, {}, &line).Get<Text>();
    return row;
}

void PointsLeaderBoard(HudBuilder& h, GameObject& board) {
    struct RecordHolder {
        const char* name;
        int points;
    };
    constexpr std::array<RecordHolder, 3> kRecordHolders{
        {{"Sgt. Hale", 12000}, {"Cpl. Brandt", 9500}, {"Pvt. Okoro", 7200}}};
    UiBuilder& ui = h.Ui();
    auto* leaderBoard = board.Add<LeaderBoardScript>();
    ui.Label("leaderBoardTitle", {540, 1640, 700, 110}, "LEADERBOARD", &board);
    for (int k = 0; k < kBoardRows; ++k) {
        leaderBoard->leaderBoardList.push_back(LeaderBoardRow(ui, board, k, k == kBoardRows - 1));
        if (k < static_cast<int>(kRecordHolders.size())) {
            leaderBoard->leaderBoardList[k].playerNameText->text = kRecordHolders[k].name;
            leaderBoard->leaderBoardList[k].points = kRecordHolders[k].points;
        }
    }
    leaderBoard->leaderBoardList.back().playerNameText->text = "...";

    const float playerY = kBoardTopRow - kBoardRowStep * kBoardRows;
    GameObject& player = ui.Picture("playerTransform", {540, playerY, 940, 110}, &board);
    leaderBoard->playerTransform = &player.GetTransform();
    leaderBoard->playerRankText =
        ui.Label("playerRankText", {150, playerY, 120, 80}, {}, &player).Get<Text>();
    leaderBoard->playerNameText =
        ui.Label("playerNameText", {510, playerY, 360, 80}, {}, &player).Get<Text>();
    leaderBoard->pointsText = ui.Label("pointsText", {850, playerY, 240, 80}, {}, &player).Get<Text>();
    leaderBoard->playerRankInLeaderBoard = 40;
    leaderBoard->playerpoints = 0;
    leaderBoard->pointsUnder13.assign(kBoardRows, 0);
    leaderBoard->playerInfo = {"flagGreen", "flagBlue", "flagRed", "flagGold", "flagWhite"};
    leaderBoard->playerRnadomName = {"Adler", "Baptiste", "Costa", "Dunmore", "Ekwueme",
                                     "Falk",  "Guerin",   "Haas",  "Ivers",   "Jansen"};
}

void TrainingGround(HudBuilder& h) {
    UIManager& hud = h.Hud();
    GameObject& info = Hidden(h.Picture(HUD_FIELD(trainingGroundInfo), {540, 1460, 900, 120}));
    h.Ui().Label("trainingGroundInfoText", {540, 1460, 860, 90}, "HIT THE TARGETS BEFORE TIME RUNS OUT",
                 &info);
    GameObject& skillBar = Hidden(h.Picture(HUD_FIELD(trainingGroundProgressBar), {540, 1380, 700, 36}));
    h.Picture(HUD_FIELD(skillProgressbarFillImage), {540, 1380, 700, 36}, &skillBar);
    WeaponPoints(h);

    GameObject& board = Hidden(h.Picture(HUD_FIELD(leaderBoardUi), kFullScreen));
    board.GetTransform().SetLocalScale(Vector3::Zero());
    PointsLeaderBoard(h, board);
    GameObject& next = Hidden(h.Press(HUD_FIELD(leaderBoardContinuebutton), {540, 300, 460, 140}, &board));
    h.Ui().Label("leaderBoardContinueLabel", {540, 300, 400, 100}, "CONTINUE", &next);
    OnClick(next, &hud, &UIManager::OnClickContinueButton);
    GameObject& close = Hidden(h.Press(HUD_FIELD(leaderBoardCloseButton), {960, 1760, 110, 110}, &board));
    OnClick(close, &hud, &UIManager::TurnOffLeaderBoardUi);
    // Each way out goes with the board, so the next showing offers only the one it asks for.
    for (GameObject* button : {&next, &close})
        OnClick(*button, button, [button] { button->SetActive(false); });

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
    // The clock shows and hides these panels, the parents of its labels.
    GameObject& timer = Hidden(h.Ui().Node("timerPanel", {540, 1520, 420, 170}));
    h.Label(HUD_FIELD(timerText), {540, 1550, 400, 90}, "00:00:00", &timer);
    h.Label(HUD_FIELD(penaltyText), {540, 1470, 300, 60}, {}, &timer);
    GameObject& best = Hidden(h.Ui().Node("bestTimePanel", {540, 1400, 1000, 70}));
    h.Label(HUD_FIELD(bestTimeText), {280, 1400, 460, 60}, {}, &best);
    h.Label(HUD_FIELD(personalBestTimeText), {800, 1400, 460, 60}, {}, &best);
    Hidden(h.Label(HUD_FIELD(timerCountDown), {540, 1000, 400, 400}));
    GameObject& note = Hidden(h.Picture(HUD_FIELD(tournamentNote), {540, 1250, 900, 130}));
    h.Ui().Label("tournamentNoteText", {540, 1250, 860, 90}, "BEAT THIRD PLACE TO WIN A CUP", &note);
}

// --- Tournaments

// The selection list rests this far above the panel's centre and waits a screen lower until it slides in.
constexpr float kTournamentListY = 50;
const Color kPlayColor{0.25f, 0.75f, 0.3f, 1};
const Color kRetryColor{0.95f, 0.55f, 0.15f, 1};

void TournamentNarrative(HudBuilder& h, std::vector<Ref<GameObject>>& list, const std::string& name,
                         const std::string& text) {
    GameObject& narrative = Hidden(h.Ui().Picture(name, {540, 960, 1000, 500}));
    h.Ui().Label(name + "Text", {540, 960, 940, 160}, text, &narrative);
    list.push_back(&narrative);
}

void TournamentNarratives(HudBuilder& h) {
    UIManager& hud = h.Hud();
    // By the gold cups won so far: entry g - 1 for g golds.
    const char* const success[] = {
        "WELL RUN, RECRUIT. THE COLONEL TAKES NOTE.",
        "TWO GOLD CUPS. THE BARRACKS ARE TALKING.",
        "THREE GOLD CUPS. ONE TOURNAMENT TO GO.",
        "FOUR GOLD CUPS. NOBODY RUNS FASTER.",
    };
    for (size_t g = 0; g < std::size(success); ++g)
        TournamentNarrative(h, hud.successNarratives, "successNarratives" + std::to_string(g), success[g]);
    TournamentNarrative(h, hud.failNarratives, "failNarratives0",
                        "TOO SLOW. THE COURSE WILL BE THERE TOMORROW.");
    TournamentNarrative(h, hud.whenGetAllGoldInTournamentNarrative, "whenGetAllGoldInTournamentNarrative0",
                        "GOLD IN EVERY TOURNAMENT! THE CAMPAIGN CAN START OVER.");
}

LeaderBoardTournament::LeaderBoardInformation TournamentRival(UiBuilder& ui, GameObject& board, int i) {
    const float y = 1480 - 150 * static_cast<float>(i);
    GameObject& row = ui.Picture("leaderBoardList" + std::to_string(i), {540, y, 940, 130}, &board);
    LeaderBoardTournament::LeaderBoardInformation rival;
    rival.rankInLeaderBoard = i + 1;
    rival.rankText = ui.Label("rankText", {130, y, 100, 80}, {}, &row).Get<Text>();
    rival.countryImage = ui.Picture("countryImage", {240, y, 90, 60}, &row).Get<Image>();
    rival.playerNameText = ui.Label("playerNameText", {480, y, 360, 80}, {}, &row).Get<Text>();
    rival.timeText = ui.Label("timeText", {800, y, 220, 80}, {}, &row).Get<Text>();
    GameObject& cup = ui.Picture("cupImage", {960, y, 80, 80}, &row);
    // Only the first three places hold a cup.
    cup.SetActive(i < 3);
    rival.cupImage = cup.Get<Image>();
    rival.playerTransform = &row.GetTransform();
    return rival;
}

void TournamentBoard(HudBuilder& h) {
    UIManager& hud = h.Hud();
    UiBuilder& ui = h.Ui();
    GameObject& panel = Hidden(h.Picture(HUD_FIELD(tournamentLeaderBoard), kFullScreen));
    ui.Label("tournamentLeaderBoardTitle", {540, 1680, 800, 120}, "RESULTS", &panel);
    // The tournament level gives the rivals their names, flags and times.
    auto* board = panel.Add<LeaderBoardTournament>();
    for (int i = 0; i < kTournamentRivals; ++i)
        board->leaderBoardList.push_back(TournamentRival(ui, panel, i));
    const float y = 1480 - 150 * static_cast<float>(kTournamentRivals);
    GameObject& player = ui.Picture("playerTransform", {540, y, 940, 130}, &panel);
    board->playerTransform = &player.GetTransform();
    board->playerRankText = ui.Label("playerRankText", {130, y, 100, 80}, {}, &player).Get<Text>();
    board->playerImage = ui.Picture("playerImage", {240, y, 90, 90}, &player).Get<Image>();
    ui.Label("playerName", {480, y, 360, 80}, "YOU", &player);
    board->pointsText = ui.Label("pointsText", {800, y, 220, 80}, {}, &player).Get<Text>();
    board->playerCupImage = Hidden(ui.Picture("playerCupImage", {960, y, 80, 80}, &player)).Get<Image>();
    board->playerRankInLeaderBoard = kTournamentRivals + 1;
    board->successBool = true;

    GameObject& next = Hidden(h.Press(HUD_FIELD(leaderBoardNextButton), {540, 360, 460, 140}, &panel));
    ui.Label("leaderBoardNextLabel", {540, 360, 400, 100}, "NEXT", &next);
    OnClick(next, &hud, &UIManager::OnClickNextTournamentButton);
    GameObject& retry = Hidden(h.Press(HUD_FIELD(leaderBoardRetryButton), {540, 360, 460, 140}, &panel));
    ui.Label("leaderBoardRetryLabel", {540, 360, 400, 100}, "RETRY", &retry);
    OnClick(retry, &hud, [&hud] { hud.OnClickRetryTournamentButton(0); });
}

void TournamentReveal(HudBuilder& h) {
    GameObject& reveal = Hidden(h.Picture(HUD_FIELD(tournamentRevalScreen), kFullScreen));
    reveal.GetTransform().SetLocalScale(Vector3::Zero());
    h.Picture(HUD_FIELD(tournamentRevalScreenCup), {540, 1100, 500, 500}, &reveal);
    h.Label(HUD_FIELD(tournamentRevalScreenRank), {540, 760, 600, 120}, {}, &reveal);
    GameObject& timeUp = Hidden(h.Label(HUD_FIELD(timeFailText), {540, 1300, 800, 120}, "TIME UP"));
    timeUp.GetTransform().SetLocalScale(Vector3::Zero());
}

// One row of the selection list; children 3, 4, 6 and 7 are the details an open row shows.
TournamentInformation TournamentRow(HudBuilder& h, GameObject& list, int i, int startScene) {
    UIManager& hud = h.Hud();
    UiBuilder& ui = h.Ui();
    const std::string n = std::to_string(i);
    const std::string key = "Tournament " + std::to_string(i + 1);
    const ScreenBox listBox = ui.BoxOf(list);
    const float y = listBox.y + 580 - 330 * static_cast<float>(i);
    GameObject& row = ui.Picture("tournamentInformation" + n, {540, y, 960, 300}, &list);
    TournamentInformation info;
    info.startSceneCount = startScene;
    ui.Label("tournamentTitle" + n, {300, y + 90, 440, 80}, "TOURNAMENT " + std::to_string(i + 1), &row);
    GameObject& play = ui.Press("playButton" + n, {820, y, 240, 120}, &row);
    ui.Picture("playIcon" + n, {730, y, 50, 50}, &play);
    ui.Label("playLabel" + n, {840, y, 180, 80}, "START", &play);
    OnClick(play, &hud, [&hud, i] { hud.ClickOnTournamentButton(i); });
    info.playButton = &play;
    GameObject& cup = Hidden(ui.Node("cupFrame" + n, {600, y + 60, 110, 110}, &row));
    info.cupImage = ui.Picture("cupImage" + n, {600, y + 60, 100, 100}, &cup).Get<Image>();
    ui.Label("bestTimeCaption" + n, {200, y - 20, 200, 60}, "BEST", &row);
    info.timeText = ui.Label("timeText" + n, {400, y - 20, 220, 60}, {}, &row).Get<Text>();
    info.lockButton = &ui.Press("lockButton" + n, {820, y, 240, 120}, &row);
    ui.Label("cupCaption" + n, {300, y - 100, 440, 50}, "BEAT THIRD PLACE FOR A CUP", &row);
    ui.Picture("rowFlag" + n, {100, y + 90, 80, 60}, &row);
    info.trophyObject = Templates::Find(resource::kTrophy);
    info.normalColor = kPlayColor;
    info.retryColor = kRetryColor;
    info.cupSavingInfo = key + " Cup";
    info.timeSavingInfo = key + " Time";
    info.timeFloatSavingInfo = key + " Time Float";
    return info;
}

void TournamentSelection(HudBuilder& h) {
    UIManager& hud = h.Hud();
    UiBuilder& ui = h.Ui();
    GameObject& panel = Hidden(h.Picture(HUD_FIELD(tournamentSelectionPanel), kFullScreen));
    GameObject& list = ui.Picture("tournamentList", {540, 960 + kTournamentListY, 1000, 1400}, &panel);
    // Without the tournament levels in the build list (a bare test build) the list stays empty.
    const TournamentTable* table = Resources::Find<TournamentTable>(resource::kTournamentTable);
    const int rows = table ? static_cast<int>(table->startScenes.size()) : 0;
    for (int i = 0; i < rows; ++i) {
        hud.tournamentInformation.push_back(TournamentRow(h, list, i, table->startScenes[i]));
        hud.tournamentUnlockBool.push_back(i == 0);
        hud.tournamentAlreadyPlayed.push_back(false);
    }
    list.Get<UiRect>()->anchoredPosition.y -= kFullScreen.height;

    OnClick(Hidden(h.Press(HUD_FIELD(tournamentReplayOption), {540, 180, 460, 130}, &panel)), &hud,
            &UIManager::ClickOnNextButtonInTournamentLevel);
    OnClick(h.Press(HUD_FIELD(campButtontournamentButton), {180, 180, 220, 130}, &panel), &hud,
            &UIManager::OnClickCampButton);
    OnClick(h.Press(HUD_FIELD(dailRewardButtonTournament), {540, 180, 220, 130}, &panel), &hud,
            &UIManager::EnableDailyRewardPanel);
    OnClick(h.Press(HUD_FIELD(storeButtonTournament), {900, 180, 220, 130}, &panel), &hud,
            &UIManager::OnClickStoreButton);
    // Opened from a campaign level's hub the panel only closes; a tournament level goes back to the campaign.
    OnClick(ui.Press("tournamentBackButton", {100, 1840, 140, 110}, &panel), &hud, [&hud, &panel] {
        if (hud.isTournamentLevel)
            hud.GotoMainGame();
        else
            panel.SetActive(false);
    });
}

void Tournaments(HudBuilder& h) {
    UIManager& hud = h.Hud();
    hud.goldCupSprite = "goldCup";
    hud.silverCupSprite = "silverCup";
    hud.bronzeCupSprite = "bronzeCup";
    // Drawing order: the selection panel comes last, over the narrative the level end leaves up.
    TournamentNarratives(h);
    TournamentBoard(h);
    TournamentReveal(h);
    TournamentSelection(h);
    // The trophy won stands in the world in front of the level's camera.
    hud.trophyPosition = &Prop("trophyPosition", {0, 1.5f, 3}).GetTransform();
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
    void (UIManager::*onClick)();
    const char* caption;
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
         false,
         &UIManager::EnableDailyRewardPanel,
         "DAILY REWARD"},
        {HUD_FIELD(campButton),
         &UIManager::campButtonRef,
         HUD_FIELD(campIcon),
         HUD_FIELD(campRewardLockImage),
         {120, 1200, 180, 180},
         true,
         &UIManager::OnClickCampButton,
         "CAMP"},
        {HUD_FIELD(trainingGroundButton),
         &UIManager::TrainingGroundButtonRef,
         HUD_FIELD(trainingIcon),
         HUD_FIELD(trainingLockImage),
         {120, 1000, 180, 180},
         false,
         &UIManager::OnclickTrainingGround,
         "TRAINING"},
        {HUD_FIELD(storeButton),
         &UIManager::storeButtonRef,
         HUD_FIELD(storeIcon),
         HUD_FIELD(storeLockImage),
         {960, 1400, 180, 180},
         true,
         &UIManager::OnClickStoreButton,
         "STORE"},
        {HUD_FIELD(gunStoreButton),
         &UIManager::gunStoreButtonRef,
         HUD_FIELD(gunStoreIcon),
         HUD_FIELD(gunStoreLockImage),
         {960, 1200, 180, 180},
         false,
         &UIManager::OnClickGunStoreButton,
         "GUN STORE"},
    };
    for (const HubButton& b : buttons) {
        GameObject& button = h.Press(b.object, b.name, b.at);
        button.SetActive(b.shown);
        hud.*b.button = button.Get<Button>();
        const ScreenBox badge{b.at.x, b.at.y, b.at.width * 0.6f, b.at.height * 0.6f};
        h.Picture(b.icon, b.iconName, badge, &button);
        h.Ui().Label(std::string(b.name) + "Caption", {b.at.x, b.at.y - 70, b.at.width, 40}, b.caption,
                     &button);
        // Locked where the campaign has not opened them yet; the HUD's start-up unlocks them.
        h.Picture(b.lock, b.lockName, {b.at.x + 60, b.at.y + 60, 70, 70}, &button);
        button.Get<Button>()->interactable = false;
        OnClick(button, &hud, b.onClick);
    }
    GameObject& leaderBoard = h.Press(HUD_FIELD(leaderBoardButton), {960, 1000, 180, 180});
    h.Ui().Label("leaderBoardButtonCaption", {960, 930, 180, 40}, "LEADERBOARD", &leaderBoard);
    OnClick(leaderBoard, &hud, &UIManager::ShowTournamentSelection);
    Hidden(h.Picture(HUD_FIELD(storeTutorialHand), {900, 1320, 140, 140}));
    Hidden(h.Picture(HUD_FIELD(camptutorialHand), {180, 1120, 140, 140}));
    OnClick(Hidden(h.Press(HUD_FIELD(challangeStoreButton), {960, 800, 180, 180})), &hud,
            &UIManager::OnClickStoreButton);
    OnClick(Hidden(h.Press(HUD_FIELD(challangeGunShopButton), {960, 800, 180, 180})), &hud,
            &UIManager::OnClickGunStoreButton);
    // The settings stay at hand through the level: the panel pauses whatever runs.
    OnClick(h.Ui().Press("settingButton", {1010, 1690, 110, 110}), &hud, &UIManager::OnClickSettingButton);
}

void LevelNames(HudBuilder& h) {
    UIManager& hud = h.Hud();
    GameObject& panel = Hidden(h.Picture(HUD_FIELD(levelNamePanel), kFullScreen));
    GameObject& list = h.Node(HUD_FIELD(parentObject), {540, 900, 1000, 1560}, &panel);
    list.Add<VerticalLayout>()->spacing = 10;
    // Every entry jumps to its own scene when pressed.
    const Template entry = Templates::Find(resource::kLevelNameEntry);
    if (entry) {
        hud.objectToInstantiate = {entry.path, [builder = entry.builder, &hud] {
                                       GameObject* made = builder();
                                       OnClick(*made, &hud, &UIManager::ClickOnLevelNameButton);
                                       return made;
                                   }};
        // The list holds the entry of scene 1; the HUD adds one per further campaign level.
        GameObject* first = hud.objectToInstantiate.builder();
        first->name = "1";
        first->GetTransform().SetParent(&list.GetTransform(), false);
    }
    hud.totalObjectHaveToInstantiate = kLastIndexedScene - 1;
    OnClick(h.Ui().Press("levelNameCloseButton", {1000, 1800, 110, 110}, &panel), &hud,
            &UIManager::CloseTheLevelNameButton);
}

// The overlay's component sits on `tapToStart`, the parent of what the player sees: panels that put the
// picture away for a while (the daily reward) must not end the overlay and start the level behind them.
void TapToStart(HudBuilder& h) {
    GameObject& component = h.Ui().Node("tapToStart", kFullScreen);
    GameObject& overlay = h.Node(HUD_FIELD(tapToStartUi), kFullScreen, &component);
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
    }
    GameObject& claim = h.Press(HUD_FIELD(dailyRewardClaimBtn), {540, 420, 460, 150}, &panel.Owner());
    h.Ui().Label("dailyRewardClaimText", {540, 420, 400, 110}, "CLAIM", &claim);
    OnClick(claim, &hud, &UIManager::DailyRewardClaimButton);
    OnClick(h.Ui().Press("dailyRewardCloseButton", {960, 1760, 110, 110}, &panel.Owner()), &hud,
            &UIManager::DisableDailyRewardsPanel);
    // One picture per reward; the seventh shows two.
    for (int picture = 0; picture <= kDailyRewardDays; ++picture)
        hud.dailyRewardSprites.push_back("dailyReward" + std::to_string(picture));
    UiGroup& shown = h.Add(HUD_FIELD(dailyRewardShowPanel), kFullScreen);
    Hidden(shown.Owner());
    h.Picture(HUD_FIELD(dailyRewardShowImage), {540, 1100, 500, 500}, &shown.Owner());
    h.Label(HUD_FIELD(dailyRewardShowText), {540, 760, 700, 110}, {}, &shown.Owner());
    GameObject& coins = h.Node(HUD_FIELD(dailyRewardesCoinP), {540, 1100, 300, 300});
    for (int coin = 0; coin < kDailyRewardCoins; ++coin)
        Hidden(h.Ui().Picture("dailyRewardCoin" + std::to_string(coin), {540, 1100, 60, 60}, &coins));
}

struct SensitivityRow {
    Ref<Slider> UIManager::*slider;
    const char* sliderName;
    Ref<Text> UIManager::*label;
    const char* labelName;
    float value;
    const char* weapon;
};

void Settings(HudBuilder& h) {
    UIManager& hud = h.Hud();
    GameObject& panel = Hidden(h.Picture(HUD_FIELD(settingPanelParent), kFullScreen));
    h.Ui().Label("settingsTitle", {540, 1600, 700, 120}, "SETTINGS", &panel);
    OnClick(h.Ui().Press("settingsCloseButton", {960, 1760, 110, 110}, &panel), &hud,
            &UIManager::OnClickCloseButton);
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
        const char* caption;
        void (UIManager::*onClick)();
    };
    const Switch switches[] = {
        {HUD_FIELD(soundImage), HUD_FIELD(soundToggleCircle), HUD_FIELD(soundOnTransform),
         HUD_FIELD(soundOffTransform), 1300, "SOUND", &UIManager::OnClickSoundButton},
        {HUD_FIELD(vibrationImage), HUD_FIELD(vibrationToggleCircle), HUD_FIELD(vibrationOnTransform),
         HUD_FIELD(vibrationOffTransform), 1100, "VIBRATION", &UIManager::OnClickVibrationButton},
    };
    for (const Switch& s : switches) {
        h.Ui().Label(std::string(s.imageName) + "Caption", {330, s.y, 400, 90}, s.caption, &panel);
        GameObject& track = h.Picture(s.image, s.imageName, {700, s.y, 220, 100}, &panel);
        h.Node(s.on, s.onName, {760, s.y, 10, 10}, &track);
        h.Node(s.off, s.offName, {640, s.y, 10, 10}, &track);
        h.Picture(s.knob, s.knobName, {760, s.y, 90, 90}, &track);
        track.Add<Button>();
        OnClick(track, &hud, s.onClick);
    }
    GameObject& aim = h.Ui().Press("advanceButton", {540, 880, 460, 130}, &panel);
    h.Ui().Label("advanceButtonText", {540, 880, 400, 100}, "AIM SENSITIVITY", &aim);
    OnClick(aim, &hud, &UIManager::OnClickAdvanceButton);
    GameObject& rate = h.Ui().Press("rateUsButton", {540, 700, 460, 130}, &panel);
    h.Ui().Label("rateUsButtonText", {540, 700, 400, 100}, "RATE US", &rate);
    OnClick(rate, &hud, &UIManager::RateUs);
    GameObject& levels = h.Ui().Press("levelNameButton", {540, 520, 460, 130}, &panel);
    h.Ui().Label("levelNameButtonText", {540, 520, 400, 100}, "LEVELS", &levels);
    OnClick(levels, &hud, [&hud] {
        // The list is built once, the first time it is asked for.
        if (hud.parentObject->GetTransform().ChildCount() == 1) hud.InstantiateLevelName();
        hud.ClickOnTheNameButton();
    });
    // The level list opens over the settings panel.
    hud.levelNamePanel->GetTransform().SetParent(&panel.GetTransform());
    hud.soundOn = "soundOn";
    hud.soundOff = "soundOff";
    hud.vibrationOn = "vibrationOn";
    hud.vibrationOff = "vibrationOff";

    GameObject& advanced = Hidden(h.Picture(HUD_FIELD(advanceSettingPanel), kFullScreen, &panel));
    const SensitivityRow rows[] = {
        {HUD_FIELD(pistolSlider), HUD_FIELD(pistolSliderText), hud.pistolSliderValue, "PISTOL"},
        {HUD_FIELD(rifleSlider), HUD_FIELD(rifleSliderText), hud.rifleSliderValue, "RIFLE"},
        {HUD_FIELD(sniperSlider), HUD_FIELD(sniperSliderText), hud.sniperSliderValue, "SNIPER"},
        {HUD_FIELD(m16Slider), HUD_FIELD(m16SliderText), hud.m16SliderValue, "M16"},
        {HUD_FIELD(shotgunSlider), HUD_FIELD(shotgunSliderText), hud.shotgunSliderValue, "SHOTGUN"},
        {HUD_FIELD(bazookaSlider), HUD_FIELD(bazookaSliderText), hud.bazookaSliderValue, "BAZOOKA"},
    };
    for (size_t i = 0; i < std::size(rows); ++i) {
        const SensitivityRow& row = rows[i];
        const float y = 1500 - 180 * static_cast<float>(i);
        h.Ui().Label(std::string(row.sliderName) + "Caption", {560, y + 60, 600, 50}, row.weapon, &advanced);
        Slider& slider = h.Add(row.slider, row.sliderName, {560, y, 600, 60}, &advanced);
        slider.minValue = 0.5f;
        slider.maxValue = 20;
        slider.fillImage = h.Ui().Picture("fill", {560, y, 600, 60}, &slider.Owner()).Get<Image>();
        slider.SetValue(row.value);
        h.Label(row.label, row.labelName, {960, y, 150, 60}, Format::Fixed(row.value, 2), &advanced);
    }
    OnClick(h.Ui().Press("advanceCloseButton", {960, 1760, 110, 110}, &advanced), &hud,
            &UIManager::OnClickCloseAdvanceButton);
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

// A pop-up grows in from nothing over everything else and sounds as it opens; its message is the first
// label under it, its close button carries a label of its own.
GameObject& PopUp(HudBuilder& h, PanelField field, const char* name, const std::string& message) {
    GameObject& panel = Shrunk(Hidden(h.Picture(field, name, {540, 1000, 900, 900})));
    panel.Add<AudioSource>()->clip = Resources::Find<AudioClip>(resource::kPopClip);
    h.Ui().Label(std::string(name) + "Text", {540, 1150, 800, 300}, message, &panel);
    return panel;
}

GameObject& CloseButton(HudBuilder& h, Ref<Button> UIManager::*field, const char* name, GameObject& panel,
                        const std::string& caption) {
    GameObject& close = h.Press(field, name, {540, 700, 400, 130}, &panel);
    h.Ui().Label(std::string(name) + "Label", {540, 700, 360, 100}, caption, &close);
    // Its pop-up's opening makes it pressable.
    close.Get<Button>()->interactable = false;
    return close;
}

void Popups(HudBuilder& h) {
    UIManager& hud = h.Hud();
    Hidden(h.Picture(HUD_FIELD(introScreen), kFullScreen));
    Shrunk(Hidden(h.Picture(HUD_FIELD(filePopUp), {540, 960, 900, 1200})));

    // The level that opens the generic pop-up writes its message and binds what its close leads to.
    GameObject& popUp = PopUp(h, HUD_FIELD(PopUpPanel), {});
    OnClick(CloseButton(h, HUD_FIELD(popUpPanelButton), popUp, "OK"), &hud,
            [&hud] { hud.TurnOffPupUpUI(0); });
    GameObject& medal = PopUp(h, HUD_FIELD(PopUpMedalsPanel), "YOU EARNED A MEDAL");
    OnClick(CloseButton(h, HUD_FIELD(medalPanelButton), medal, "COLLECT"), &hud,
            [&hud] { hud.TurnOffMedalPanel(0); });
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
    HudBuilder h(ui, *hud);
    // Drawing order: what comes later lies on top and takes the press.
    TopBar(h, parts);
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
