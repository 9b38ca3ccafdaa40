/*
 * On activation the stored rank and points are read, and shortly afterwards AddPointsFromShooting
 * lays out the board, adds the drill's score and starts the climb. The layout uses the points from
 * before the drill, so the climb plays out just what the drill added. The stages share the row
 * list and currentMovedPosition, which the layout sets and the climb counts down. Loops over the
 * rivals stop one short of the list's end because its last row is not one.
 */
#include "core/leader_board_script.h"

#include <algorithm>

#include "core/game_manager.h"
#include "core/scene_objects.h"
#include "core/stored_counts.h"
#include "platform/random.h"
#include "platform/settings.h"
#include "platform/text_format.h"
#include "platform/typed_settings.h"

namespace drillmoor {

namespace {
constexpr float kSwapSeconds = 0.25f;
constexpr float kStepSeconds = 0.3f;
constexpr float kAddPointsDelay = 0.2f;
constexpr int kFixedRows = 3;  // rows 0 to 2 keep their scene points and ranks
constexpr int kMinLead = 50;   // a rival leads the one below by 50 to 69 points
constexpr int kMaxLeadExclusive = 70;

int Lead() {
    return Random::Range(kMinLead, kMaxLeadExclusive);
}

// The list must not be empty; the callers test that first.
template <class T>
const T& Pick(const std::vector<T>& list) {
    return list[Random::Range(0, static_cast<int>(list.size()))];
}
}  // namespace

void LeaderBoardScript::OnActivated() {
    playerRankInLeaderBoard = ReadStoredInt("CurrentRank", playerRankInLeaderBoard, 1);
    playerpoints = ReadStoredCount("CurrentPoints", playerpoints);
    // Rank 13 is included although Frozen() asks for a better one: a climb starting at 13 can end
    // above it, and SaveInfo must then know whether points were already frozen.
    if (playerRankInLeaderBoard <= saveInformationAfterRank) {
        pointsUnder13 = TypedSettings::GetList<int>("PointsUnder13", pointsUnder13);
        callPointArrayOnce = TypedSettings::GetBool("CallPointArrayOnce", callPointArrayOnce);
    }
    Schedule("AddPointsFromShooting", kAddPointsDelay, &LeaderBoardScript::AddPointsFromShooting);
}

void LeaderBoardScript::OnFirstFrame() {
    RememberLayout();
}

void LeaderBoardScript::OnDeactivated() {
    ResetPlayerPosition();
}

// Must run while the rows stand at their scene places, since PutRowsBack returns them to what is
// recorded here.
void LeaderBoardScript::RememberLayout() {
    if (playerTransform) playerUiStartPos = playerTransform->LocalPosition();
    sceneRanks_.clear();
    for (int k = 0; k + 1 < Rows(); ++k) {
        LeaderBoardInformation& row = leaderBoardList[k];
        if (row.playerTransform) row.startPosition = row.playerTransform->LocalPosition();
        if (k < kFixedRows) sceneRanks_.push_back(row.rankInLeaderBoard);
    }
}

void LeaderBoardScript::FitFrozenPoints() {
    if (static_cast<int>(pointsUnder13.size()) < Rows()) pointsUnder13.resize(Rows(), 0);
}

void LeaderBoardScript::AddPointsFromShooting() {
    // Has to come before the score is added: the rivals are made up around the old total.
    SetRandomInfo();
    const PlayerGun* gun =
        GameManager::instance ? GameManager::instance->activeShootingScript.Get() : nullptr;
    if (gun) {
        playerpoints = SaturatingAdd(ReadStoredCount("CurrentPoints", playerpoints), gun->TotalScore());
        // The new total is stored before the climb starts, so closing the board during it does not
        // lose the points.
        Settings::SetInt("CurrentPoints", playerpoints);
        AddToStoredCount(gun->PointsKey(), gun->TotalScore());
        ShowText(pointsText, Format::Int(playerpoints));
    }
    StartRoutine(MovePlayerRank());
}

void LeaderBoardScript::ShowRow(const LeaderBoardInformation& row) const {
    ShowText(row.pointsText, Format::Int(row.points));
    ShowText(row.rankText, Format::Int(row.rankInLeaderBoard));
}

void LeaderBoardScript::SetRandomInfo() {
    // The counts differ when no layout has been recorded yet, or when the board's length has
    // changed the number of fixed rows.
    if (FixedRows() != std::min(Rows() - 1, kFixedRows)) RememberLayout();
    // The layout below swaps the player upwards from the scene places, so swaps from an earlier
    // showing are undone first.
    PutRowsBack();
    ShowText(pointsText, Format::Int(playerpoints));
    ShowText(playerNameText, Settings::HasKey("SelectedName") ? Settings::GetString("SelectedName") : "You");
    for (int k = FixedRows(); k + 1 < Rows(); ++k) {
        LeaderBoardInformation& row = leaderBoardList[k];
        if (!playerRnadomName.empty()) ShowText(row.playerNameText, Pick(playerRnadomName));
        if (row.playerImage && !playerInfo.empty()) row.playerImage->sprite = Pick(playerInfo);
    }
    if (Frozen())
        ShowFrozenRivals();
    else
        MakeUpRivals();
    MovePlayerRankUnder13();
}

void LeaderBoardScript::ShowFrozenRivals() {
    // A stored list shorter than the board leaves the rows past its end as they are.
    const int listed = std::min(Rows() - 1, static_cast<int>(pointsUnder13.size()));
    for (int k = FixedRows(); k < listed; ++k) leaderBoardList[k].points = pointsUnder13[k];
}

void LeaderBoardScript::MakeUpRivals() {
    const int r = playerRankInLeaderBoard;
    const int fixed = FixedRows();
    const int rivals = Rows() - 1 - fixed;
    if (rivals <= 0) return;
    // With no fixed rows this is true, and every rank ahead of the player is free for rivals.
    const bool pastTheFixedRows =
        std::all_of(sceneRanks_.begin(), sceneRanks_.end(), [r](int rank) { return rank < r; });
    // Ranks left between the last fixed row and the player, for rivals ahead of the player.
    const long long free =
        pastTheFixedRows ? static_cast<long long>(r) - 1 - (fixed ? sceneRanks_.back() : 0) : 0;
    // Fixed ranks 1, 2, 3 and a player at 5 leave one free rank, so one rival goes ahead. At rank
    // 20 there are 16, and a board with four rivals puts all four ahead.
    const int ahead = static_cast<int>(std::clamp<long long>(free, 0, rivals));
    const int place = fixed + ahead;
    // Built upwards from the player: with 1000 points the nearest rival gets 1050 to 1069 and the
    // next 1100 to 1138.
    for (int k = place - 1; k >= fixed; --k) {
        const int below = k == place - 1 ? playerpoints : leaderBoardList[k + 1].points;
        leaderBoardList[k].points = SaturatingAdd(below, Lead());
    }
    // Built downwards from the player and stopped at 0, so with few points several rows can show
    // 0.
    for (int k = place; k + 1 < Rows(); ++k) {
        const int above = k == place ? playerpoints : leaderBoardList[k - 1].points;
        leaderBoardList[k].points = std::max(0, SaturatingAdd(above, -Lead()));
    }
}

int LeaderBoardScript::PlayerPlace() const {
    const int fixed = FixedRows();
    const int r = playerRankInLeaderBoard;
    const int fixedAhead = static_cast<int>(
        std::count_if(sceneRanks_.begin(), sceneRanks_.end(), [r](int rank) { return rank < r; }));
    // The player belongs among the fixed rows, and rank alone decides. The count serves as an
    // index, which relies on the fixed ranks rising down the board.
    if (fixedAhead < fixed) return fixedAhead;
    // Otherwise the place is found from the bottom up by points; a rival with equal points stays
    // above.
    int place = Rows() - 1;
    while (place > fixed && leaderBoardList[place - 1].points < playerpoints) --place;
    return place;
}

void LeaderBoardScript::MovePlayerRankUnder13() {
    // An empty board yields -1, which becomes 0 here.
    const int place = std::max(0, PlayerPlace());
    // Above the player: the fixed rows at their own ranks, then the rivals counting up to just ahead of it.
    int rank = 0;
    for (int k = 0; k < place; ++k) {
        LeaderBoardInformation& row = leaderBoardList[k];
        // For a player ranked 20 at place 7, rows 3 to 6 get ranks 16 to 19. The maximum below
        // keeps ranks rising when there are too few between the fixed rows and the player.
        const int own = k < FixedRows() ? sceneRanks_[k] : SaturatingAdd(playerRankInLeaderBoard, k - place);
        rank = row.rankInLeaderBoard = std::max(own, SaturatingAdd(rank, 1));
    }
    // The player's rank can get worse here: at stored rank 4 with fixed ranks 1 to 3 and two
    // rivals still ahead, those take 4 and 5 and the player becomes 6.
    playerRankInLeaderBoard = std::max(playerRankInLeaderBoard, SaturatingAdd(rank, 1));
    // Below it: every row one rank further down than it would be without the player.
    rank = playerRankInLeaderBoard;
    for (int k = place; k + 1 < Rows(); ++k) {
        LeaderBoardInformation& row = leaderBoardList[k];
        // A fixed row the player has passed moves down by one: with the player at 2, scene ranks 2
        // and 3 show as 3 and 4. Rivals just count on from the row above.
        const int own = k < FixedRows() ? SaturatingAdd(sceneRanks_[k], 1) : 0;
        rank = row.rankInLeaderBoard = std::max(own, SaturatingAdd(rank, 1));
    }
    // The rows it has passed, bottom up, as a climb would have left them.
    for (int k = Rows() - 2; k >= place; --k)
        SwapHeights(leaderBoardList[k].playerTransform, playerTransform, 0);
    for (int k = 0; k + 1 < Rows(); ++k) ShowRow(leaderBoardList[k]);
    ShowText(playerRankText, Format::Int(playerRankInLeaderBoard));
    lastMovePosition = currentMovedPosition = place;
}

void LeaderBoardScript::PutRowsBack() {
    for (int k = 0; k + 1 < Rows(); ++k) {
        if (const Ref<Transform>& row = leaderBoardList[k].playerTransform) {
            // A swap still running would move the row away from its restored place.
            Tween::Kill(*row);
            row->SetLocalPosition(leaderBoardList[k].startPosition);
        }
    }
    if (playerTransform) {
        Tween::Kill(*playerTransform);
        playerTransform->SetLocalPosition(playerUiStartPos);
    }
}

void LeaderBoardScript::PassRow(int i) {
    LeaderBoardInformation& row = leaderBoardList[i];
    SwapHeights(row.playerTransform, playerTransform, kSwapSeconds);
    // The player takes the row's rank before that rank is raised: passing a row at 19 makes the
    // player 19 and the row 20.
    playerRankInLeaderBoard = row.rankInLeaderBoard;
    row.rankInLeaderBoard = SaturatingAdd(row.rankInLeaderBoard, 1);
    ShowText(row.rankText, Format::Int(row.rankInLeaderBoard));
    ShowText(playerRankText, Format::Int(playerRankInLeaderBoard));
    ShowText(pointsText, Format::Int(playerpoints));
}

Routine LeaderBoardScript::MovePlayerRank() {
    for (int i = currentMovedPosition - 1; i >= 0 && leaderBoardList[i].points < playerpoints; --i) {
        PassRow(i);
        currentMovedPosition = i;
        // Each place is kept as it is won, also when the board is closed half-way up.
        Settings::SetInt("CurrentRank", playerRankInLeaderBoard);
        // Longer than the 0.25 s swap, so one swap is over before the next begins.
        co_await Wait(kStepSeconds);
    }
    // Also stores the rank when no row was passed, as the layout may have changed it.
    Settings::SetInt("CurrentRank", playerRankInLeaderBoard);
    Settings::SetInt("CurrentPoints", playerpoints);
    SaveInfo();
}

void LeaderBoardScript::SaveInfo() {
    if (playerRankInLeaderBoard >= saveInformationAfterRank || callPointArrayOnce) return;
    FitFrozenPoints();
    // Indexed like the rows, so the entries of the fixed rows are left alone.
    for (int k = FixedRows(); k + 1 < Rows(); ++k) pointsUnder13[k] = leaderBoardList[k].points;
    TypedSettings::SetList("PointsUnder13", pointsUnder13);
    DisableCallItOnce();
}

void LeaderBoardScript::DisableCallItOnce() {
    callPointArrayOnce = true;
    TypedSettings::SetBool("CallPointArrayOnce", true);
}

void LeaderBoardScript::ResetPlayerPosition() {
    // At a better rank the rows stay where they are until the next layout puts them back.
    if (playerRankInLeaderBoard < saveInformationAfterRank) return;
    PutRowsBack();
}

}  // namespace drillmoor
