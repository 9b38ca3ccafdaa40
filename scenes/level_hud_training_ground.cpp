// The level HUD's training-ground panels: the weapons' points on the selection, the drill's info and skill
// bar, the points leaderboard and the skill reveal.

#include "scenes/level_hud_panels.h"

#include <string>

#include "core/leader_board_script.h"

namespace drillmoor::hud_panels {

using namespace engine;

namespace {

// The weapon selection's points per weapon, over the options in drill-weapon order (rifle, pistol, sniper,
// M16), the shotgun's at the end; its own leaderboard and exit buttons wait for the training ground to show
// them.
void WeaponPoints(HudBuilder& h) {
    UIManager& hud = h.Hud();
    // The weapon selection has to be built before this runs, because everything made here hangs
    // under it. The pointer is not checked.
    GameObject* selection = hud.weaponSelectionUI.Get();
    // The order of the entries is the order of the options on screen, and the loop below relies on
    // the shotgun coming last.
    const std::array<std::pair<Ref<Text> UIManager::*, const char*>, 5> points{{
        {HUD_FIELD(riflePoints)},
        {HUD_FIELD(pistalPoint)},
        {HUD_FIELD(sniperPoints)},
        {HUD_FIELD(m16Points)},
        {HUD_FIELD(shotgunPoints)},
    }};
    for (int weapon = 0; weapon < static_cast<int>(points.size()); ++weapon) {
        // The first four weapons stand at x 150, 410, 670 and 930 on y 440. The shotgun, index 4,
        // has no column of its own: min holds it at column 3, so it lands at x 930 on y 520,
        // directly above the M16's points.
        const float x = 150 + 260 * static_cast<float>(std::min(weapon, kSelectionOptions - 1));
        const float y = weapon < kSelectionOptions ? 440 : 520;
        Hidden(h.Label(points[weapon].first, points[weapon].second, {x, y, 220, 60}, "0", selection));
    }
    OnClick(Hidden(h.Ui().Press("trainingLeaderBoardButton", {780, 1640, 200, 110}, selection)), &hud,
            &UIManager::TurnOnLeaderBoardButton);
    GameObject& exit = Hidden(h.Ui().Press("trainingExitButton", {120, 1640, 180, 110}, selection));
    // This button carries two handlers: the training ground's exit event is bound first, then the
    // return to the main game.
    OnClick(exit, &hud, &UIManager::ExitTraningGroundEvent);
    OnClick(exit, &hud, &UIManager::GotoMainGame);
}

// The points leaderboard: three record holders, rivals made up below them, the row that closes the list,
// and the player's row under it.
constexpr int kBoardRows = 8;
// The centre of row 0. With eight rows 130 apart the last one stands at 570; the rows are 110
// high, which leaves 20 between them.
constexpr float kBoardTopRow = 1480;
constexpr float kBoardRowStep = 130;

// One row of the board; the closing row has a name only.
LeaderBoardScript::LeaderBoardInformation LeaderBoardRow(UiBuilder& ui, GameObject& board, int k,
                                                         bool closing) {
    // The row number goes into every object name, so the parts of different rows can be told apart
    // by name.
    const std::string n = std::to_string(k);
    const float y = kBoardTopRow - kBoardRowStep * static_cast<float>(k);
    GameObject& line = ui.Picture("leaderBoardList" + n, {540, y, 940, 110}, &board);
    LeaderBoardScript::LeaderBoardInformation row;
    row.rankInLeaderBoard = k + 1;
    row.playerImage = ui.Picture("playerImage" + n, {270, y, 90, 90}, &line).Get<Image>();
    row.playerNameText = ui.Label("playerNameText" + n, {510, y, 360, 80}, {}, &line).Get<Text>();
    row.playerTransform = &line.GetTransform();
    // The closing row leaves before its rank and points labels are made, so rankText and
    // pointsText stay unset in the list's last entry. Code that walks the whole list must stop
    // short of that entry before it writes to them.
    if (closing) return row;
    row.rankText = ui.Label("rankText" + n, {150, y, 120, 80}, {}, &line).Get<Text>();
    row.pointsText = ui.Label("pointsText" + n, {850, y, 240, 80}, {}, &line).Get<Text>();
    return row;
}

// Puts the LeaderBoardScript on the board and fills it: eight rows, the player's row, and the
// flags and names. It sets data and labels only; nothing is sorted or counted here.
void PointsLeaderBoard(HudBuilder& h, GameObject& board) {
    struct RecordHolder {
        const char* name;
        int points;
    };
    // Kept in falling order of points, because the position in this array decides the row and with
    // it the rank.
    constexpr std::array<RecordHolder, 3> kRecordHolders{
        {{"Sgt. Hale", 12000}, {"Cpl. Brandt", 9500}, {"Pvt. Okoro", 7200}}};
    UiBuilder& ui = h.Ui();
    auto* leaderBoard = board.Add<LeaderBoardScript>();
    ui.Label("leaderBoardTitle", {540, 1640, 700, 110}, "LEADERBOARD", &board);
    for (int k = 0; k < kBoardRows; ++k) {
        // The row is pushed before its name is written, so index k already exists in the lines
        // below. The last pass, k = 7, makes the closing row.
        leaderBoard->leaderBoardList.push_back(LeaderBoardRow(ui, board, k, k == kBoardRows - 1));
        // Only rows 0 to 2 get a name and points here; rows 3 to 6 keep an empty name label.
        if (k < static_cast<int>(kRecordHolders.size())) {
            leaderBoard->leaderBoardList[k].playerNameText->text = kRecordHolders[k].name;
            leaderBoard->leaderBoardList[k].points = kRecordHolders[k].points;
        }
    }
    leaderBoard->leaderBoardList.back().playerNameText->text = "...";

    // One step below the last row: 1480 - 130 * 8 = 440.
    const float playerY = kBoardTopRow - kBoardRowStep * kBoardRows;
    GameObject& player = ui.Picture("playerTransform", {540, playerY, 940, 110}, &board);
    leaderBoard->playerTransform = &player.GetTransform();
    leaderBoard->playerRankText =
        ui.Label("playerRankText", {150, playerY, 120, 80}, {}, &player).Get<Text>();
    leaderBoard->playerNameText =
        ui.Label("playerNameText", {510, playerY, 360, 80}, {}, &player).Get<Text>();
    leaderBoard->pointsText = ui.Label("pointsText", {850, playerY, 240, 80}, {}, &player).Get<Text>();
    // Far below the eight rows of the list, so the closing "..." row stands for the places between
    // the list and the player.
    leaderBoard->playerRankInLeaderBoard = 40;
    leaderBoard->playerpoints = 0;
    // One zero for every row, so an index into leaderBoardList is valid here too. A change of
    // kBoardRows carries over by itself.
    leaderBoard->pointsUnder13.assign(kBoardRows, 0);
    // Five flags against ten names: the two lists differ in length, so an index drawn for one must
    // not be used for the other.
    leaderBoard->playerInfo = {"flagGreen", "flagBlue", "flagRed", "flagGold", "flagWhite"};
    leaderBoard->playerRnadomName = {"Adler", "Baptiste", "Costa", "Dunmore", "Ekwueme",
                                     "Falk",  "Guerin",   "Haas",  "Ivers",   "Jansen"};
}

}  // namespace

// Builds the drill's info and skill bar, the weapons' points, the leaderboard and the skill
// reveal, all of them hidden. WeaponPoints adds to the existing weapon selection, so that panel
// has to come earlier in the HUD.
void TrainingGround(HudBuilder& h) {
    UIManager& hud = h.Hud();
    GameObject& info = Hidden(h.Picture(HUD_FIELD(trainingGroundInfo), {540, 1460, 900, 120}));
    h.Ui().Label("trainingGroundInfoText", {540, 1460, 860, 90}, "HIT THE TARGETS BEFORE TIME RUNS OUT",
                 &info);
    GameObject& skillBar = Hidden(h.Picture(HUD_FIELD(trainingGroundProgressBar), {540, 1380, 700, 36}));
    // The fill takes the same box as the bar, so at full length it covers the bar exactly.
    h.Picture(HUD_FIELD(skillProgressbarFillImage), {540, 1380, 700, 36}, &skillBar);
    WeaponPoints(h);

    GameObject& board = Hidden(h.Picture(HUD_FIELD(leaderBoardUi), kFullScreen));
    // Besides being hidden the board has no size, so showing it takes both activating it and
    // raising its scale.
    board.GetTransform().SetLocalScale(Vector3::Zero());
    PointsLeaderBoard(h, board);
    // Continue and close both start hidden, and whatever opens the board activates the one it
    // needs. Each gets a second handler further down that hides it again after a press.
    GameObject& next = Hidden(h.Press(HUD_FIELD(leaderBoardContinuebutton), {540, 300, 460, 140}, &board));
    h.Ui().Label("leaderBoardContinueLabel", {540, 300, 400, 100}, "CONTINUE", &next);
    OnClick(next, &hud, &UIManager::OnClickContinueButton);
    GameObject& close = Hidden(h.Press(HUD_FIELD(leaderBoardCloseButton), {960, 1760, 110, 110}, &board));
    OnClick(close, &hud, &UIManager::TurnOffLeaderBoardUi);
    // Each way out goes with the board, so the next showing offers only the one it asks for.
    for (GameObject* button : {&next, &close})
        OnClick(*button, button, [button] { button->SetActive(false); });

    GameObject& reveal = Hidden(h.Picture(HUD_FIELD(revealScreen), kFullScreen));
    // The three rewards and their texts hang under this one node, so they can be moved or scaled
    // together. Columns stand at x 220, 540 and 860, with each text 200 below its picture. None of
    // the six is hidden by itself, so they appear together with the screen unless some are
    // switched off.
    GameObject& rewards = h.Node(HUD_FIELD(revealParentObjects), {540, 1000, 1000, 800}, &reveal);
    h.Picture(HUD_FIELD(cashRevealUi), {220, 1000, 280, 280}, &rewards);
    h.Picture(HUD_FIELD(skillRevealUi), {540, 1000, 280, 280}, &rewards);
    h.Picture(HUD_FIELD(goldenGunRevealUi), {860, 1000, 280, 280}, &rewards);
    h.Label(HUD_FIELD(cashRevealText), {220, 800, 280, 70}, {}, &rewards);
    h.Label(HUD_FIELD(skillRevealText), {540, 800, 280, 70}, {}, &rewards);
    h.Label(HUD_FIELD(goldenGunRevealText), {860, 800, 280, 70}, {}, &rewards);
}

}  // namespace drillmoor::hud_panels
