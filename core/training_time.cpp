/*
 * Runs the clock of a training or tournament level from OnFrame and shows it through the HUD. In
 * each frame timeReverse picks the path: a drill takes time down to 0, while a tournament first
 * counts in and then adds up time until stopTime is set. Both paths close with an end function
 * that callEndEventOnce holds to one run per activation. The cup codes are a separate matter,
 * loaded as a whole list on the first frame and stored as a whole by SaveTournamentRank.
 */
#include "core/training_time.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/game_manager.h"
#include "core/leader_board_tournament.h"
#include "core/scene_objects.h"
#include "core/ui_manager.h"
#include "core/weapon_skill_rewards.h"
#include "platform/animator.h"
#include "platform/log.h"
#include "platform/sdk.h"
#include "platform/settings.h"
#include "platform/text_format.h"
#include "platform/time.h"
#include "platform/typed_settings.h"

namespace drillmoor {

namespace {
constexpr const char* kTournamentDataKey = "TournamentData";
constexpr int kGold = 0;
}  // namespace

std::string TrainingWeaponName(int weapon) {
    static const char* const names[] = {"Rifle", "Pistol", "Sniper", "M16", "Shotgun"};
    if (weapon < 0 || weapon >= static_cast<int>(std::size(names))) return "";
    return names[weapon];
}

std::string TrainingTime::TimeText(float seconds) {
    // Whole milliseconds, rounded, as a time span built from seconds has them.
    const long long millis = std::llround(static_cast<double>(seconds) * 1000.0);
    const long long total = std::max(0LL, millis);
    char text[16];
    // 75.678 seconds are 75678 ms and print as "01:15:67". The remainders keep each field to two
    // digits, so the text and its terminator fit the buffer.
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", total / 60000 % 60, total / 1000 % 60,
                  total % 1000 / 10);
    return text;
}

void TrainingTime::OnCreated() {
    if (!trainingTime) trainingTime = this;
}

void TrainingTime::OnFirstFrame() {
    // SaveTournamentRank writes the whole list back, so the stored cups have to be loaded before
    // it is first called.
    tournamentRankData = TypedSettings::GetList<int>(kTournamentDataKey, {});
}

void TrainingTime::OnActivated() {
    // Set again on each activation, so a clock that is switched off and on can fire its end event
    // once more.
    callEndEventOnce = true;
    time = timeRef;
    UIManager* ui = UIManager::instance.Get();
    if (!ui) return;
    ShowParentOf(ui->timerText.Get(), true);
    if (!isTournamentLevel) ShowParentOf(ui->scoreText.Get(), true);
    if (timeReverse) return;
    ShowBestTimes();
}

void TrainingTime::ShowBestTimes() {
    UIManager& ui = *UIManager::instance;
    ShowParentOf(ui.bestTimeText.Get(), true);
    const LeaderBoardTournament* board = Board();
    // The board's rows are taken to be in rising order of time: row 0 is read here as the fastest
    // rival, row 2 as the limit for a cup and the last row as the slowest.
    const float fastestRival = board ? board->RowTime(0) : 0.f;
    const int current = ui.currentTournament;
    if (current < 0 || current >= static_cast<int>(ui.tournamentInformation.size())) {
        Log::Error("TrainingTime: no tournament row for the current tournament");
        return;
    }
    const float best = ui.tournamentInformation[current].timeFloat;
    // A best time of 0 means no recorded run, and the minimum below would show that 0 as the time
    // to beat. With a best of 42.5 and a rival at 40, the texts read "00:40:00" and "00:42:50".
    if (best != 0) {
        ShowText(ui.bestTimeText, TimeText(std::min(best, fastestRival)));
        ShowText(ui.personalBestTimeText, TimeText(best));
    } else {
        ShowText(ui.bestTimeText, TimeText(fastestRival));
        ShowText(ui.personalBestTimeText, TimeText(0));
    }
}

void TrainingTime::OnFrame() {
    const float dt = Time::Delta();
    if (timeReverse)
        RunDrill(dt);
    else
        RunTournament(dt);
}

void TrainingTime::RunDrill(float dt) {
    if (time > 0) {
        time -= dt;
        DisplayTime(time);
    }
    // A second test instead of an else, so the frame that uses up the time also ends the drill.
    // With 0.01 left and a frame of 0.02, time falls to -0.01, is set to 0 and EndDrill runs at
    // once.
    if (time > 0) return;
    time = 0;
    DisplayTime(time);
    if (callEndEventOnce) EndDrill();
}

void TrainingTime::EndDrill() {
    endEvent.Fire();
    // Without a GameManager the gun is -1, for which TrainingWeaponName gives an empty name.
    const int gun = GameManager::instance ? GameManager::instance->activeGun : -1;
    if (WeaponSkillRewards::instance) {
        const PlayerGun* shooting =
            GameManager::instance ? GameManager::instance->activeShootingScript.Get() : nullptr;
        WeaponSkillRewards::instance->UpdateRewardStatus(gun, shooting ? shooting->TotalScore() : 0);
        totalTargetShot = 0;
    }
    Sdk::LogEvent("weaponTrainingEnded", {{"lastMissionID", Format::Int(StoredMissionDay() - 1)},
                                          {"weaponIndex", Format::Int(gun)},
                                          {"selectedWeaponType", TrainingWeaponName(gun)}});
    // OnFrame keeps coming after the end, and this flag alone stops the next frame from ending the
    // drill again. A return added above this line would bypass it.
    callEndEventOnce = false;
}

void TrainingTime::RunTournament(float dt) {
    UIManager* ui = UIManager::instance.Get();
    if (hascountDownTime) {
        if (countDownTime > 1) {
            countDownTime -= dt;
            // The cast cuts the fraction, so a count-in from 4 shows 3, 2 and 1; the frame that
            // reaches 1 or less hides the text again below.
            if (ui) ShowText(ui->timerCountDown, Format::Int(static_cast<int>(countDownTime)));
            if (ui && ui->timerCountDown) ui->timerCountDown->Owner().SetActive(true);
        }
        if (countDownTime <= 1) {
            countDownTime = 1;
            if (ui && ui->timerCountDown) ui->timerCountDown->Owner().SetActive(false);
            hascountDownTime = false;
        }
        // The stopwatch stands still during the count-in and first moves on the frame after it
        // ends.
        return;
    }
    if (!stopTime) {
        time += dt;
        DisplayTime(time);
        const LeaderBoardTournament* board = Board();
        // Slower than every rival: the run is over.
        if (board && !board->leaderBoardList.empty() && time > board->leaderBoardList.back().time)
            stopTime = true;
        // The end is left to the next frame, whether the stop came from here or from StopTime.
        // From then on the stopwatch no longer advances.
        return;
    }
    if (callEndEventOnce) EndTournament();
}

void TrainingTime::EndTournament() {
    endEvent.Fire();
    const LeaderBoardTournament* board = Board();
    // A cup needs a board of at least three rows and a time strictly below the third; an equal
    // time wins none.
    hadACup = board && board->leaderBoardList.size() > 2 && time < board->RowTime(2);
    if (UIManager* ui = UIManager::instance.Get()) {
        if (ui->tournamentNote) ui->tournamentNote->SetActive(!hadACup);
        ShowParentOf(ui->bestTimeText.Get(), false);
    }
    callEndEventOnce = false;
}

void TrainingTime::StopTime() {
    stopTime = true;
}

void TrainingTime::TimePenalty(float seconds) {
    if (UIManager* ui = UIManager::instance.Get()) {
        // Appended rather than "+" + ...: g++ 12 at -O3 warns falsely about the prefix form.
        std::string penalty = "+";
        penalty += Format::Float(seconds);
        penalty += " Sec";
        ShowText(ui->penaltyText, penalty);
        if (ui->timerText)
            if (Animator* animator = ui->timerText->Owner().GetInParent<Animator>())
                animator->SetTrigger("Panalty");
    }
    // Added even when there is no HUD to show it. On a stopwatch at 30, a penalty of 5 gives 35,
    // which the next running frame compares with the slowest rival.
    time += seconds;
}

void TrainingTime::SaveTournamentRank(int code) {
    const int n = tournamentIndex;
    if (n < 1) {
        Log::Error("TrainingTime: tournamentIndex counts from 1");
        return;
    }
    // A new code lands at index n - 1 only if exactly n - 1 codes are stored, so tournaments have
    // to be saved in order. A stored gold is kept whatever the later result.
    if (static_cast<int>(tournamentRankData.size()) < n)
        tournamentRankData.push_back(code);
    else if (tournamentRankData[n - 1] != kGold)
        tournamentRankData[n - 1] = code;
    NoOfGoldTrophies();
    TypedSettings::SetList(kTournamentDataKey, tournamentRankData);
}

int TrainingTime::NoOfGoldTrophies() {
    noOfGoldTrophies =
        static_cast<int>(std::count(tournamentRankData.begin(), tournamentRankData.end(), kGold));
    return noOfGoldTrophies;
}

bool TrainingTime::GotAllGoldInTournaments() const {
    if (totalTournament <= 0) return true;
    // A tournament without a stored code has no gold. The test also keeps the range below inside
    // the list.
    if (static_cast<int>(tournamentRankData.size()) < totalTournament) return false;
    return std::all_of(tournamentRankData.begin(), tournamentRankData.begin() + totalTournament,
                       [](int code) { return code == kGold; });
}

void TrainingTime::DisplayTime(float t) {
    if (UIManager* ui = UIManager::instance.Get()) ShowText(ui->timerText, TimeText(t));
}

LeaderBoardTournament* TrainingTime::Board() {
    UIManager* ui = UIManager::instance.Get();
    if (!ui || !ui->tournamentLeaderBoard) return nullptr;
    return ui->tournamentLeaderBoard->Get<LeaderBoardTournament>();
}

}  // namespace drillmoor
