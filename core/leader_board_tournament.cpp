/*
 * Judges a run's time, where lower is better, against the board's rows. Activation takes the time
 * from TrainingTime; the first frame then updates the tournament's stored best and cup, fills in
 * the rows and, if asked to, starts the climb. Cups appear in two ways: CupInformation awards one
 * for the stored best, while the climb moves the cups on the board according to the current run.
 */
#include "core/leader_board_tournament.h"

#include "core/scene_objects.h"
#include "core/training_time.h"
#include "core/ui_manager.h"
#include "platform/log.h"
#include "platform/sdk.h"
#include "platform/settings.h"
#include "platform/text_format.h"
#include "platform/ui/image.h"

namespace drillmoor {

namespace {
constexpr float kSwapSeconds = 0.25f;
constexpr float kStepSeconds = 0.3f;

// The sprite is written only when the cup is shown, so hiding one needs no sprite and leaves the
// old one in place.
void ShowCup(const Ref<Image>& cup, bool shown, const std::string& sprite = {}) {
    if (!cup) return;
    cup->Owner().SetActive(shown);
    if (shown) cup->sprite = sprite;
}
}  // namespace

float LeaderBoardTournament::RowTime(int i) const {
    if (i < 0 || i >= static_cast<int>(leaderBoardList.size())) return 0;
    return leaderBoardList[i].time;
}

void LeaderBoardTournament::OnActivated() {
    if (TrainingTime::trainingTime) playertime = TrainingTime::trainingTime->time;
    Sdk::HideBanner();
}

void LeaderBoardTournament::OnDeactivated() {
    Sdk::ShowBanner();
}

void LeaderBoardTournament::OnFirstFrame() {
    CupInformation();
    // Success means beating the third row. On a board with fewer rows RowTime gives 0, which no
    // time of 0 or more can beat.
    if (TrainingTime::trainingTime) TrainingTime::trainingTime->success = playertime < RowTime(2);
    SetRandomInfo();
    // A time of 0 would count as faster than every row with a positive time and climb past them
    // all, so it starts no climb.
    if (movePlayerRank && playertime > 0) StartRoutine(MovePlayerRank());
}

void LeaderBoardTournament::CupInformation() {
    UIManager* ui = UIManager::instance.Get();
    if (!ui || ui->currentTournament < 0 ||
        ui->currentTournament >= static_cast<int>(ui->tournamentInformation.size())) {
        Log::Error("LeaderBoardTournament: no tournament row for the current tournament");
        return;
    }
    // A reference into the UI manager's table, so the changes below last beyond this board. A
    // timeFloat of 0 or less counts as no best yet.
    TournamentInformation& t = ui->tournamentInformation[ui->currentTournament];
    // A slower retry keeps the stored best, and the stored best is judged again.
    if (t.timeFloat <= 0 || playertime <= t.timeFloat) {
        t.time = TrainingTime::TimeText(playertime);
        ShowText(t.timeText, t.time);
        t.timeFloat = playertime;
        Settings::SetString(t.timeSavingInfo, t.time);
        Settings::SetFloat(t.timeFloatSavingInfo, t.timeFloat);
    }
    const float v = t.timeFloat;
    const float r0 = RowTime(0), r1 = RowTime(1), r2 = RowTime(2);
    // Sets the three cup flags together, so at most one is on, and stores the code: 0 gold, 1
    // silver, 2 bronze.
    auto award = [&](int code, const std::string& sprite) {
        ui->bronzeCup = code == 2;
        ui->silverCup = code == 1;
        ui->goldCup = code == 0;
        if (t.cupImage) {
            t.cupImage->sprite = sprite;
            t.cupImage->color = Color::White();
        }
        t.cupSavingInt = code;
        Settings::SetInt(t.cupSavingInfo, code);
    };
    // With row times of 30, 40 and 50, a best of 45 earns bronze, 35 silver and 25 gold. At 60
    // nothing is awarded, and the cup code already held is the one passed on below.
    if (r1 < v && v < r2) award(2, ui->bronzeCupSprite);
    if (r0 < v && v < r1) award(1, ui->silverCupSprite);
    if (v < r0) award(0, ui->goldCupSprite);
    if (TrainingTime::trainingTime) TrainingTime::trainingTime->SaveTournamentRank(t.cupSavingInt);
}

void LeaderBoardTournament::SetRandomInfo() {
    if (successBool) ShowText(pointsText, TrainingTime::TimeText(playertime));
    ShowText(playerRankText, Format::Int(playerRankInLeaderBoard));
    for (LeaderBoardInformation& row : leaderBoardList) {
        ShowText(row.timeText, TrainingTime::TimeText(row.time));
        ShowText(row.playerNameText, row.name);
        if (row.countryImage) row.countryImage->sprite = row.countrySprite;
        ShowText(row.rankText, Format::Int(row.rankInLeaderBoard));
    }
    if (!UIManager::instance) return;
    const UIManager& ui = *UIManager::instance;
    // The cups as they stand before the climb; ShowCupsForRank then changes them step by step.
    const std::string* cups[] = {&ui.goldCupSprite, &ui.silverCupSprite, &ui.bronzeCupSprite};
    for (int i = 0; i < 3 && i < static_cast<int>(leaderBoardList.size()); ++i)
        ShowCup(leaderBoardList[i].cupImage, true, *cups[i]);
}

Routine LeaderBoardTournament::MovePlayerRank() {
    const UIManager* ui = UIManager::instance.Get();
    // Works from the slowest row up and stops at the first one the player does not beat; an equal
    // time does not pass. With times 30, 40, 50 and a player at rank 4 with 45, only the last row
    // is passed: it becomes 4 and the player 3.
    for (int i = static_cast<int>(leaderBoardList.size()) - 1; i >= 0 && playertime < leaderBoardList[i].time;
         --i) {
        LeaderBoardInformation& row = leaderBoardList[i];
        SwapHeights(row.playerTransform, playerTransform, kSwapSeconds);
        ++row.rankInLeaderBoard;
        ShowText(row.rankText, Format::Int(row.rankInLeaderBoard));
        if (successBool) ShowText(pointsText, TrainingTime::TimeText(playertime));
        --playerRankInLeaderBoard;
        ShowText(playerRankText, Format::Int(playerRankInLeaderBoard));
        currentMovedPosition = i;
        if (ui) ShowCupsForRank(*ui);
        // Lets the 0.25 s swap finish before the next one starts.
        co_await Wait(kStepSeconds);
    }
    // Reached only at the end of the climb, so the steps on the way are not stored.
    Settings::SetInt("RankInLeaderBoard", playerRankInLeaderBoard);
}

void LeaderBoardTournament::ShowCupsForRank(const UIManager& ui) {
    // The rivals the player pushed down hand their cups on by one place.
    auto rowCup = [this](int i) {
        // A short board yields an empty reference, which ShowCup ignores.
        return i < static_cast<int>(leaderBoardList.size()) ? leaderBoardList[i].cupImage : Ref<Image>();
    };
    switch (playerRankInLeaderBoard) {
        case 1:
            ShowCup(playerCupImage, true, ui.goldCupSprite);
            ShowCup(rowCup(2), false);
            ShowCup(rowCup(1), true, ui.bronzeCupSprite);
            ShowCup(rowCup(0), true, ui.silverCupSprite);
            break;
        case 2:
            // At rank 2 the player has passed rows 1 and 2: row 1 drops to bronze, row 2 loses its
            // cup, and row 0 keeps the gold it was given at the start.
            ShowCup(playerCupImage, true, ui.silverCupSprite);
            ShowCup(rowCup(2), false);
            ShowCup(rowCup(1), true, ui.bronzeCupSprite);
            break;
        case 3:
            ShowCup(playerCupImage, true, ui.bronzeCupSprite);
            ShowCup(rowCup(2), false);
            break;
        default:
            // Below third place there is no cup to show, and the object holding playerImage is
            // switched off.
            if (playerImage) playerImage->Owner().SetActive(false);
            break;
    }
}

}  // namespace drillmoor
