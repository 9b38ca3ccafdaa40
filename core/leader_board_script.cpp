#include "core/leader_board_script.h"

#include "core/game_manager.h"
#include "core/scene_objects.h"
#include "platform/random.h"
#include "platform/settings.h"
#include "platform/text_format.h"
#include "platform/typed_settings.h"

namespace drillmoor {

namespace {
constexpr float kSwapSeconds = 0.25f;
constexpr float kStepSeconds = 0.3f;
constexpr float kAddPointsDelay = 0.2f;
constexpr float kSaveDelay = 0.5f;
constexpr float kFreezeDelay = 0.2f;
constexpr int kFixedRows = 3;  // rows 0 to 2 keep their scene points and ranks
constexpr int kMinLead = 50;   // a rival leads the one below by 50 to 69 points
constexpr int kMaxLeadExclusive = 70;

int Lead() {
    return Random::Range(kMinLead, kMaxLeadExclusive);
}

template <class T>
const T& Pick(const std::vector<T>& list) {
    return list[Random::Range(0, static_cast<int>(list.size()))];
}
}  // namespace

void LeaderBoardScript::OnActivated() {
    playerRankInLeaderBoard = Settings::GetInt("CurrentRank", playerRankInLeaderBoard);
    playerpoints = Settings::GetInt("CurrentPoints", playerpoints);
    if (playerRankInLeaderBoard <= saveInformationAfterRank) {
        pointsUnder13 = TypedSettings::GetList<int>("PointsUnder13", pointsUnder13);
        callPointArrayOnce = TypedSettings::GetBool("CallPointArrayOnce", callPointArrayOnce);
    }
    Schedule("AddPointsFromShooting", kAddPointsDelay, &LeaderBoardScript::AddPointsFromShooting);
}

void LeaderBoardScript::OnFirstFrame() {
    if (playerTransform) playerUiStartPos = playerTransform->LocalPosition();
    for (int k = 0; k + 1 < Rows(); ++k)
        if (leaderBoardList[k].playerTransform)
            leaderBoardList[k].startPosition = leaderBoardList[k].playerTransform->LocalPosition();
}

void LeaderBoardScript::OnDeactivated() {
    ResetPlayerPosition();
}

void LeaderBoardScript::FitFrozenPoints() {
    if (static_cast<int>(pointsUnder13.size()) < Rows()) pointsUnder13.resize(Rows(), 0);
}

void LeaderBoardScript::AddPointsFromShooting() {
    SetRandomInfo();
    const PlayerGun* gun =
        GameManager::instance ? GameManager::instance->activeShootingScript.Get() : nullptr;
    if (gun) {
        playerpoints = Settings::GetInt("CurrentPoints", playerpoints) + gun->TotalScore();
        Settings::SetInt("CurrentPoints", playerpoints);
        Settings::SetInt(gun->PointsKey(), Settings::GetInt(gun->PointsKey(), 0) + gun->TotalScore());
        ShowText(pointsText, Format::Int(playerpoints));
    }
    StartRoutine(MovePlayerRank());
}

void LeaderBoardScript::ShowRow(const LeaderBoardInformation& row) const {
    ShowText(row.pointsText, Format::Int(row.points));
    ShowText(row.rankText, Format::Int(row.rankInLeaderBoard));
}

void LeaderBoardScript::SetRandomInfo() {
    const int r = playerRankInLeaderBoard;
    const int n = Rows();
    const bool regenerated = r >= saveInformationAfterRank;
    ShowText(pointsText, Format::Int(playerpoints));
    ShowText(playerNameText, Settings::HasKey("SelectedName") ? Settings::GetString("SelectedName") : "You");
    ShowText(playerRankText, Format::Int(r));
    for (int k = 0; k + 1 < n; ++k) {
        LeaderBoardInformation& row = leaderBoardList[k];
        if (k < kFixedRows) {
            ShowRow(row);
            continue;
        }
        if (!playerRnadomName.empty()) ShowText(row.playerNameText, Pick(playerRnadomName));
        if (row.playerImage && !playerInfo.empty()) row.playerImage->sprite = Pick(playerInfo);
        if (regenerated) continue;
        row.rankInLeaderBoard = leaderBoardList[k - 1].rankInLeaderBoard + 1;
        ShowText(row.rankText, Format::Int(row.rankInLeaderBoard));
        // A stored list shorter than the board leaves the rows past its end as they are.
        if (callPointArrayOnce && k < static_cast<int>(pointsUnder13.size())) {
            row.points = pointsUnder13[k];
            ShowText(row.pointsText, Format::Int(row.points));
        }
    }
    if (regenerated) {
        // The rivals just above the player, each a little further ahead than the one below it.
        for (int k = n - 2; k >= kFixedRows; --k) {
            LeaderBoardInformation& row = leaderBoardList[k];
            if (k == n - 2) {
                row.points = playerpoints + Lead();
                row.rankInLeaderBoard = r - 1;
            } else {
                row.points = leaderBoardList[k + 1].points + Lead();
                row.rankInLeaderBoard = leaderBoardList[k + 1].rankInLeaderBoard - 1;
            }
            ShowRow(row);
        }
        currentMovedPosition = saveInformationAfterRank;
        return;
    }
    StartRoutine(MovePlayerRankUnder13());
    StartRoutine(MovePlayerRank());
    lastMovePosition = currentMovedPosition = r - 1;
}

void LeaderBoardScript::PassRow(int i) {
    LeaderBoardInformation& row = leaderBoardList[i];
    SwapHeights(row.playerTransform, playerTransform, kSwapSeconds);
    ++row.rankInLeaderBoard;
    ShowText(row.rankText, Format::Int(row.rankInLeaderBoard));
    ShowText(pointsText, Format::Int(playerpoints));
}

Routine LeaderBoardScript::MovePlayerRank() {
    for (int i = Rows() - 2; i >= 0; --i) {
        if (leaderBoardList[i].points >= playerpoints) break;
        if (i >= currentMovedPosition) continue;  // passed already, or out of this regime's reach
        PassRow(i);
        --playerRankInLeaderBoard;
        ShowText(playerRankText, Format::Int(playerRankInLeaderBoard));
        currentMovedPosition = i;
        co_await Wait(kStepSeconds);
        Schedule("SaveInfo", kSaveDelay, &LeaderBoardScript::SaveInfo);
    }
    Settings::SetInt("CurrentRank", playerRankInLeaderBoard);
    Settings::SetInt("CurrentPoints", playerpoints);
}

Routine LeaderBoardScript::MovePlayerRankUnder13() {
    for (int i = Rows() - 2; i >= 0 && leaderBoardList[i].points < playerpoints; --i) {
        PassRow(i);
        co_await Wait(kStepSeconds);
    }
}

void LeaderBoardScript::SaveInfo() {
    if (playerRankInLeaderBoard >= saveInformationAfterRank || callPointArrayOnce) return;
    FitFrozenPoints();
    for (int k = kFixedRows; k < Rows(); ++k) {
        LeaderBoardInformation& row = leaderBoardList[k];
        if (!row.pointsText) continue;
        int taken = leaderBoardList[k - 1].points;
        if (row.rankInLeaderBoard <= playerRankInLeaderBoard) {
            row.points = leaderBoardList[k - 1].points - Lead();
            taken = row.points;
        }
        pointsUnder13[k] = taken;
    }
    TypedSettings::SetList("PointsUnder13", pointsUnder13);
    Schedule("DisableCallItOnce", kFreezeDelay, &LeaderBoardScript::DisableCallItOnce);
}

void LeaderBoardScript::DisableCallItOnce() {
    callPointArrayOnce = true;
    TypedSettings::SetBool("CallPointArrayOnce", true);
}

void LeaderBoardScript::ResetPlayerPosition() {
    if (playerRankInLeaderBoard < saveInformationAfterRank) return;
    for (int k = 0; k + 1 < Rows(); ++k)
        if (leaderBoardList[k].playerTransform)
            leaderBoardList[k].playerTransform->SetLocalPosition(leaderBoardList[k].startPosition);
    if (playerTransform) playerTransform->SetLocalPosition(playerUiStartPos);
}

}  // namespace drillmoor
