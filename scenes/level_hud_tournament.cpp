// The level HUD's tournament panels: the selection list, the result board, the cup reveal and the narratives.

#include "scenes/level_hud_panels.h"

#include <string>
#include <vector>

#include "core/leader_board_tournament.h"
#include "scenes/scene_resources.h"
#include "scenes/tournament_scenes.h"
#include "scenes/world_builder.h"

namespace drillmoor::hud_panels {

using namespace engine;

namespace {

// The selection list rests this far above the panel's centre and waits a screen lower until it slides in.
constexpr float kTournamentListY = 50;
// Both colours are handed to each row of the selection list as its normalColor and retryColor;
// nothing is painted with them here.
const Color kPlayColor{0.25f, 0.75f, 0.3f, 1};
const Color kRetryColor{0.95f, 0.55f, 0.15f, 1};

// Adds one hidden narrative to the end of `list`. The list comes in by reference so that the same
// helper serves the success, fail and all-gold lists, and the order of the calls decides each
// entry's index.
void TournamentNarrative(HudBuilder& h, std::vector<Ref<GameObject>>& list, const std::string& name,
                         const std::string& text) {
    // All narratives share this one box, so two shown together would cover each other.
    GameObject& narrative = Hidden(h.Ui().Picture(name, {540, 960, 1000, 500}));
    h.Ui().Label(name + "Text", {540, 960, 940, 160}, text, &narrative);
    list.push_back(&narrative);
}

// Fills the three lists by appending, so it may run only once per HUD: a second run would add
// every narrative again behind the first set.
void TournamentNarratives(HudBuilder& h) {
    UIManager& hud = h.Hud();
    // By the gold cups won so far: entry g - 1 for g golds.
    const char* const success[] = {
        "WELL RUN, RECRUIT. THE COLONEL TAKES NOTE.",
        "TWO GOLD CUPS. THE BARRACKS ARE TALKING.",
        "THREE GOLD CUPS. ONE TOURNAMENT TO GO.",
        "FOUR GOLD CUPS. NOBODY RUNS FASTER.",
    };
    // The number in the object's name is the list index and not the count of cups: the narrative
    // for two golds is successNarratives1.
    for (size_t g = 0; g < std::size(success); ++g)
        TournamentNarrative(h, hud.successNarratives, "successNarratives" + std::to_string(g), success[g]);
    TournamentNarrative(h, hud.failNarratives, "failNarratives0",
                        "TOO SLOW. THE COURSE WILL BE THERE TOMORROW.");
    TournamentNarrative(h, hud.whenGetAllGoldInTournamentNarrative, "whenGetAllGoldInTournamentNarrative0",
                        "GOLD IN EVERY TOURNAMENT! THE CAMPAIGN CAN START OVER.");
}

// Builds one rival's row and returns a record that points into it. The name, rank and time labels
// are left empty. Row i = 0 stands at y 1480 with rank 1, row i = 3 at 1030 with rank 4 and its
// cup hidden.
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
    // The image is stored even when its cup is hidden, so cupImage is set for every rival and code
    // that walks the list needs no special case from fourth place on.
    rival.cupImage = cup.Get<Image>();
    // In a rival's record playerTransform is the rival's own row; the player's row is the board's
    // field of the same name.
    rival.playerTransform = &row.GetTransform();
    return rival;
}

// Builds the hidden result board: the rivals' rows first, the player's row below them, then the
// two ways out. The LeaderBoardTournament component sits on the panel itself and keeps references
// to the labels and pictures made here.
void TournamentBoard(HudBuilder& h) {
    UIManager& hud = h.Hud();
    UiBuilder& ui = h.Ui();
    GameObject& panel = Hidden(h.Picture(HUD_FIELD(tournamentLeaderBoard), kFullScreen));
    ui.Label("tournamentLeaderBoardTitle", {540, 1680, 800, 120}, "RESULTS", &panel);
    // The tournament level gives the rivals their names, flags and times.
    auto* board = panel.Add<LeaderBoardTournament>();
    // The rows are pushed from the top down, so list index i holds rank i + 1.
    for (int i = 0; i < kTournamentRivals; ++i)
        board->leaderBoardList.push_back(TournamentRival(ui, panel, i));
    // The same formula as in TournamentRival with i one past the last rival, which puts the player
    // directly under the list. If the top row or the step changes there, it must change here too.
    const float y = 1480 - 150 * static_cast<float>(kTournamentRivals);
    GameObject& player = ui.Picture("playerTransform", {540, y, 940, 130}, &panel);
    board->playerTransform = &player.GetTransform();
    board->playerRankText = ui.Label("playerRankText", {130, y, 100, 80}, {}, &player).Get<Text>();
    board->playerImage = ui.Picture("playerImage", {240, y, 90, 90}, &player).Get<Image>();
    ui.Label("playerName", {480, y, 360, 80}, "YOU", &player);
    board->pointsText = ui.Label("pointsText", {800, y, 220, 80}, {}, &player).Get<Text>();
    board->playerCupImage = Hidden(ui.Picture("playerCupImage", {960, y, 80, 80}, &player)).Get<Image>();
    // One place below the last rival, which matches where the player's row is drawn.
    board->playerRankInLeaderBoard = kTournamentRivals + 1;
    board->successBool = true;

    // Next and retry share one box and both start hidden, so whoever shows the board picks one of
    // them. With both active, retry would lie over next, as it is built later.
    GameObject& next = Hidden(h.Press(HUD_FIELD(leaderBoardNextButton), {540, 360, 460, 140}, &panel));
    ui.Label("leaderBoardNextLabel", {540, 360, 400, 100}, "NEXT", &next);
    OnClick(next, &hud, &UIManager::OnClickNextTournamentButton);
    GameObject& retry = Hidden(h.Press(HUD_FIELD(leaderBoardRetryButton), {540, 360, 460, 140}, &panel));
    ui.Label("leaderBoardRetryLabel", {540, 360, 400, 100}, "RETRY", &retry);
    // A lambda is needed because the handler takes an argument, while next can be bound straight
    // to its member function.
    OnClick(retry, &hud, [&hud] { hud.OnClickRetryTournamentButton(0); });
}

void TournamentReveal(HudBuilder& h) {
    GameObject& reveal = Hidden(h.Picture(HUD_FIELD(tournamentRevalScreen), kFullScreen));
    // Hidden and scaled to nothing as well: making the screen active is not enough to see it, its
    // scale has to be raised too. The same holds for the TIME UP label below.
    reveal.GetTransform().SetLocalScale(Vector3::Zero());
    h.Picture(HUD_FIELD(tournamentRevalScreenCup), {540, 1100, 500, 500}, &reveal);
    h.Label(HUD_FIELD(tournamentRevalScreenRank), {540, 760, 600, 120}, {}, &reveal);
    // Made without the reveal screen as parent, so it can be shown while that screen stays hidden.
    GameObject& timeUp = Hidden(h.Label(HUD_FIELD(timeFailText), {540, 1300, 800, 120}, "TIME UP"));
    timeUp.GetTransform().SetLocalScale(Vector3::Zero());
}

// One row of the selection list; children 3, 4, 6 and 7 are the details an open row shows.
TournamentInformation TournamentRow(HudBuilder& h, GameObject& list, int i, int startScene) {
    UIManager& hud = h.Hud();
    UiBuilder& ui = h.Ui();
    const std::string n = std::to_string(i);
    // The start of the row's three save names. For i = 0 they are "Tournament 1 Cup", "Tournament
    // 1 Time" and "Tournament 1 Time Float", so rewording this text would lead the row to
    // different entries.
    const std::string key = "Tournament " + std::to_string(i + 1);
    const ScreenBox listBox = ui.BoxOf(list);
    // Rows are placed from the list's resting box, which is why TournamentSelection lowers the
    // list only after the last row is built. With the list centred at 1010, row 0 stands at 1590
    // and row 1 at 1260; rows 300 high at a step of 330 leave a gap of 30.
    const float y = listBox.y + 580 - 330 * static_cast<float>(i);
    GameObject& row = ui.Picture("tournamentInformation" + n, {540, y, 960, 300}, &list);
    TournamentInformation info;
    info.startSceneCount = startScene;
    // The order in which the row's children are made fixes their indexes: title 0, play button 1,
    // cup frame 2, best caption 3, time 4, lock button 5, cup caption 6, flag 7. A new child must
    // go after the flag or inside another child, as the play icon and label do, or the open row
    // would show the wrong parts.
    ui.Label("tournamentTitle" + n, {300, y + 90, 440, 80}, "TOURNAMENT " + std::to_string(i + 1), &row);
    GameObject& play = ui.Press("playButton" + n, {820, y, 240, 120}, &row);
    ui.Picture("playIcon" + n, {730, y, 50, 50}, &play);
    ui.Label("playLabel" + n, {840, y, 180, 80}, "START", &play);
    // The lambda keeps its own copy of i, since the parameter is gone by the time of the click.
    // hud is held by reference and has to outlive the button.
    OnClick(play, &hud, [&hud, i] { hud.ClickOnTournamentButton(i); });
    info.playButton = &play;
    // The cup picture sits inside this hidden frame, so showing the cup means activating the
    // picture's parent and not the picture alone.
    GameObject& cup = Hidden(ui.Node("cupFrame" + n, {600, y + 60, 110, 110}, &row));
    info.cupImage = ui.Picture("cupImage" + n, {600, y + 60, 100, 100}, &cup).Get<Image>();
    ui.Label("bestTimeCaption" + n, {200, y - 20, 200, 60}, "BEST", &row);
    info.timeText = ui.Label("timeText" + n, {400, y - 20, 220, 60}, {}, &row).Get<Text>();
    // Takes exactly the play button's box and is made later, so it covers that button while it is
    // shown. A locked row needs nothing more than this button left active.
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

// Builds the hidden selection panel with one row per entry of the tournament table, then the
// buttons along the bottom and the way back.
void TournamentSelection(HudBuilder& h) {
    UIManager& hud = h.Hud();
    UiBuilder& ui = h.Ui();
    GameObject& panel = Hidden(h.Picture(HUD_FIELD(tournamentSelectionPanel), kFullScreen));
    GameObject& list = ui.Picture("tournamentList", {540, 960 + kTournamentListY, 1000, 1400}, &panel);
    // Without the tournament levels in the build list (a bare test build) the list stays empty.
    const TournamentTable* table = Resources::Find<TournamentTable>(resource::kTournamentTable);
    // A table that is not found counts as zero rows, so the loop is skipped and table is not
    // dereferenced.
    const int rows = table ? static_cast<int>(table->startScenes.size()) : 0;
    for (int i = 0; i < rows; ++i) {
        // The three lists grow together in one pass, so index i means the same tournament in each
        // of them, and in the click bound by TournamentRow.
        hud.tournamentInformation.push_back(TournamentRow(h, list, i, table->startScenes[i]));
        // Only the first tournament starts unlocked.
        hud.tournamentUnlockBool.push_back(i == 0);
        hud.tournamentAlreadyPlayed.push_back(false);
    }
    // Moving the list takes its rows along because they are its children. Whatever slides the list
    // in has to bring it back up by this same height.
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
        // The flag is read when the button is pressed, so it may still change after the HUD is
        // built. Capturing panel by reference is sound although the function has returned, as
        // panel is itself a reference to the object.
        if (hud.isTournamentLevel)
            hud.GotoMainGame();
        else
            panel.SetActive(false);
    });
}

}  // namespace

// Fills hud's cup sprites and builds the four groups of panels. The builders pass nothing to each
// other and meet only in hud, so their order matters for drawing alone.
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

}  // namespace drillmoor::hud_panels
