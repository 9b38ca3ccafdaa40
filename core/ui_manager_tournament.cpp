// The tournament screens of the HUD: the selection rows, the cup reveal and result board at a tournament
// level's end, the closing narrative, the unlock of the next tournament and the campaign replay.

#include "core/delay_event.h"
#include "core/game_manager.h"
#include "core/leader_board_tournament.h"
#include "core/scene_objects.h"
#include "core/training_time.h"
#include "core/ui_manager.h"
#include "platform/ease.h"
#include "platform/log.h"
#include "platform/particle_system.h"
#include "platform/scenes.h"
#include "platform/sdk.h"
#include "platform/settings.h"
#include "platform/text_format.h"
#include "platform/tween.h"
#include "platform/typed_settings.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace drillmoor {

namespace {
constexpr const char* kUnlockKey = "TournamentUnlockBool";
constexpr const char* kPlayedKey = "TournamentAlreadyPlayed";
// Seconds from ShowTournamentLeaderBoard: the reveal opens at 1, begins to shrink at 2 and is gone
// at 2.5, the board follows at 2.6 and its button at 4.1. kRevealShown runs from the call, not
// from the opening, so it has to stay above kRevealAt plus kRevealIn.
constexpr float kRevealAt = 1;
constexpr float kRevealShown = 2;
constexpr float kRevealIn = 0.2f;
constexpr float kRevealOut = 0.5f;
constexpr float kBoardAfterReveal = 0.1f;
constexpr float kBoardButtonDelay = 1.5f;
constexpr float kFailBannerIn = 0.2f;
constexpr float kFailBannerShown = 1;
constexpr float kPanelSlide = 0.3f;
constexpr float kPanelSlideTo = 50;
constexpr int kDetailChildren[] = {3, 4, 6, 7};

// The stored list, extended with the scene's defaults (then false) to one entry per row, so that no reader
// runs past its end and what is written back covers every row.
std::vector<bool> LoadFlags(const char* key, const std::vector<bool>& defaults, size_t rows) {
    std::vector<bool> flags = TypedSettings::GetList<bool>(key, defaults);
    // With one stored flag {true}, defaults {true, true} and three rows, the list becomes {true,
    // true, false}: position 1 comes from the defaults and position 2 has none. A list that is
    // already longer is not cut.
    for (size_t i = flags.size(); i < std::max(rows, defaults.size()); ++i)
        flags.push_back(i < defaults.size() && defaults[i]);
    return flags;
}

bool FlagAt(const std::vector<bool>& flags, int i) {
    return i >= 0 && i < static_cast<int>(flags.size()) && flags[i];
}

void SetPlayLabel(const TournamentInformation& row, const char* label) {
    if (!row.playButton) return;
    if (Transform* child = row.playButton->GetTransform().Child(1))
        if (Text* text = child->Owner().Get<Text>()) text->text = label;
}

void SetPlayColour(const TournamentInformation& row, Color colour) {
    if (!row.playButton) return;
    if (Image* picture = row.playButton->Get<Image>()) picture->color = colour;
}

// The lock button and the details are siblings and show in turn. The details are reached through
// the lock button, so a row without one is left as it is.
void ShowDetails(const TournamentInformation& row, bool shown) {
    if (!row.lockButton) return;
    row.lockButton->SetActive(!shown);
    Transform* parent = row.lockButton->GetTransform().Parent();
    if (!parent) return;
    for (int index : kDetailChildren)
        if (Transform* child = parent->Child(index)) child->Owner().SetActive(shown);
}

void SlideInFirstChild(GameObject& panel) {
    if (Transform* first = panel.GetTransform().Child(0))
        Tween::MoveLocalAxis(*first, Axis::Y, kPanelSlideTo, kPanelSlide);
}

void PlayConfettiParticles() {
    if (!GameManager::instance) return;
    for (const Ref<ParticleSystem>& confetti : GameManager::instance->confittyParticle)
        if (confetti) confetti->Play();
}

LeaderBoardTournament* Board(const UIManager& ui) {
    return ui.tournamentLeaderBoard ? ui.tournamentLeaderBoard->Get<LeaderBoardTournament>() : nullptr;
}

void ShowEntry(const std::vector<Ref<GameObject>>& narratives, int index) {
    if (index < 0 || index >= static_cast<int>(narratives.size())) {
        Log::Error("UIManager: no closing narrative " + Format::Int(index));
        return;
    }
    Show(narratives[index], true);
}

void LogTournamentEnded(int tournament) {
    Sdk::LogEvent("TournamentEnded", {{"TournamentIndex", Format::Int(tournament)}});
}
}  // namespace

// --- Selection rows

void UIManager::SetTournamentLevelInfo() {
    // The lists in memory serve as defaults for what is stored, and LoadFlags brings both to at
    // least one entry per row, which makes the plain indexing in the loop valid.
    const size_t rows = tournamentInformation.size();
    tournamentUnlockBool = LoadFlags(kUnlockKey, tournamentUnlockBool, rows);
    tournamentAlreadyPlayed = LoadFlags(kPlayedKey, tournamentAlreadyPlayed, rows);
    for (size_t i = 0; i < rows; ++i) {
        TournamentInformation& row = tournamentInformation[i];
        row.unlocked = tournamentUnlockBool[i];
        row.alreadyPlayed = tournamentAlreadyPlayed[i];
        // Each read falls back on the value the row already holds, so a key that was never saved
        // leaves the row unchanged.
        row.cupSavingInt = Settings::GetInt(row.cupSavingInfo, row.cupSavingInt);
        row.time = Settings::GetString(row.timeSavingInfo, row.time);
        if (row.timeText) row.timeText->text = row.time;
        row.timeFloat = Settings::GetFloat(row.timeFloatSavingInfo, row.timeFloat);
        if (!row.unlocked) {
            ShowDetails(row, false);
            Show(row.playButton, false);
            continue;
        }
        ShowDetails(row, true);
        Show(row.playButton, true);
        // A recorded time without a cup is a lost attempt: time 42.5 with cup -1 gives RETRY,
        // while time 0, or time 42.5 with cup 2, gives START.
        SetPlayLabel(row, row.timeFloat > 0 && row.cupSavingInt < 0 ? "RETRY" : "START");
        ShowRowCup(row);
        // The trophy stands for this run's tournament, not for whichever open row comes last.
        if (static_cast<int>(i) == currentTournament) ShowTrophyCup(row.cupSavingInt);
    }
}

// The sprites stand in the order of the cup codes, 0 gold, 1 silver, 2 bronze. Any other code,
// such as the negative one of a row without a cup, returns before it is used as an index and
// leaves the picture alone.
void UIManager::ShowRowCup(TournamentInformation& row) {
    const std::string* sprites[] = {&goldCupSprite, &silverCupSprite, &bronzeCupSprite};
    const int cup = row.cupSavingInt;
    if (cup < 0 || cup > 2 || !row.cupImage) return;
    row.cupImage->sprite = *sprites[cup];
    row.cupImage->color = Color::White();
    ShowParentOf(row.cupImage.Get(), true);
}

void UIManager::ShowTrophyCup(int cup) {
    // Codes 0, 1, 2 are gold, silver, bronze; the trophy's children are bronze, gold, silver.
    static const int trophyChild[] = {1, 2, 0};
    // ShowTournamentLevelEnd spawns the trophy; without one, or without a cup, nothing changes.
    // Silver, code 1, gives trophyChild[1] = 2, so child 2 is shown and children 0 and 1 are
    // hidden.
    if (!_trophy || cup < 0 || cup > 2) return;
    for (int child = 0; child < 3; ++child)
        if (Transform* trophy = _trophy->GetTransform().Child(child))
            trophy->Owner().SetActive(child == trophyChild[cup]);
}

// --- Opening and starting

void UIManager::ShowTournamentSelection() {
    if (!tournamentSelectionPanel) return;
    // Outside tournament levels nothing has filled the rows from the saved results yet.
    SetTournamentLevelInfo();
    tournamentSelectionPanel->SetActive(true);
    TypedSettings::SetBool("IsLevelAlreadyPlayed", true);
    SlideInFirstChild(*tournamentSelectionPanel);
    Sdk::HideBanner();
}

void UIManager::ClickOnTournamentButton(int tour) {
    // Both tests are needed: the flag list can be longer than the rows, and FlagAt checks only
    // against the flags. A locked or negative index is ignored.
    if (!FlagAt(tournamentUnlockBool, tour) || tour >= static_cast<int>(tournamentInformation.size())) return;
    currentTournament = tour;
    Scenes::Load(tournamentInformation[tour].startSceneCount);
    Settings::SetInt("_CurrentTournament", currentTournament);
    Sdk::ShowBanner();
}

// --- Tournament level end

void UIManager::ShowTournamentLeaderBoard(float /*_delay*/, bool Success) {
    Show(M16bulletPanel, false);
    ShowParentOf(progressBarFillImage.Get(), false);
    ShowParentOf(timerText.Get(), false);
    PlayConfettiParticles();
    // Levels stop the clock right after this call, so whether there is a cup to reveal is decided when the
    // reveal is due.
    Schedule("EnableTournamentRevalScreen", kRevealAt, &UIManager::EnableTournamentRevalScreen);
    StartRoutine(DisableRevalScreeen(Success));
    if (TrainingTime* clock = TrainingTime::trainingTime.Get()) clock->success = Success;
}

// Places the time among the first three board rows, which have to stand in rising order. With rows
// at 20, 30 and 40, a time of 15 gets gold, 25 silver and 35 bronze; a time past the third row
// changes neither cup nor rank.
void UIManager::ShowRevealedPlace(float t) {
    const LeaderBoardTournament* board = Board(*this);
    if (!board || board->leaderBoardList.size() < 3) {
        Log::Error("UIManager: the tournament board needs three rows");
        return;
    }
    const float r0 = board->RowTime(0), r1 = board->RowTime(1), r2 = board->RowTime(2);
    auto reveal = [this](const std::string& sprite, const char* place) {
        if (tournamentRevalScreenCup) tournamentRevalScreenCup->sprite = sprite;
        if (tournamentRevalScreenRank) tournamentRevalScreenRank->text = place;
    };
    if (r1 < t && t < r2) reveal(bronzeCupSprite, "3 rd PLACE");
    if (r0 < t && t < r1) reveal(silverCupSprite, "2 nd PLACE");
    if (t < r0) reveal(goldCupSprite, "1 st PLACE");
}

void UIManager::ShowLeaderBoardPanelInFunction(float _delay) {
    ShowTournamentLeaderBoard(_delay, true);
    PlayConfettiParticles();
}

// Cup and rank are set before the screen is activated, so it does not open with earlier contents.
// Without a cup the screen stays hidden, and DisableRevalScreeen still leads on to the board.
void UIManager::EnableTournamentRevalScreen() {
    const TrainingTime* clock = TrainingTime::trainingTime.Get();
    if (!tournamentRevalScreen || !clock || !clock->hadACup) return;
    ShowRevealedPlace(clock->time);
    tournamentRevalScreen->SetActive(true);
    Tween::Scale(tournamentRevalScreen->GetTransform(), 1.f, kRevealIn).SetEase(Ease::Linear);
}

// Hands over to the board either way: directly when there is no reveal screen, otherwise once the
// screen has shrunk. The tween is linked to this component because its callback uses it.
Routine UIManager::DisableRevalScreeen(bool success) {
    co_await Wait(kRevealShown);
    if (!tournamentRevalScreen) {
        StartRoutine(EnableTournamentLeaderboard(success));
        co_return;
    }
    Tween::Scale(tournamentRevalScreen->GetTransform(), 0.f, kRevealOut)
        .SetEase(Ease::Linear)
        .LinkTo(*this)
        .OnComplete([this, success] {
            tournamentRevalScreen->SetActive(false);
            StartRoutine(EnableTournamentLeaderboard(success));
        });
}

// Shared by the reveal and the time-out banner. movePlayerRank is set before the board is shown,
// so that whatever runs on its activation finds it; successBool follows afterwards.
Routine UIManager::EnableTournamentLeaderboard(bool success) {
    co_await Wait(kBoardAfterReveal);
    StartRoutine(EnableNextButtonDelay(success));
    LeaderBoardTournament* board = Board(*this);
    if (board) board->movePlayerRank = success;
    Show(tournamentLeaderBoard, true);
    if (board) board->successBool = success;
}

Routine UIManager::EnableNextButtonDelay(bool success) {
    co_await Wait(kBoardButtonDelay);
    Show(success ? leaderBoardNextButton : leaderBoardRetryButton, true);
}

// --- Time-out banner

void UIManager::ShowFailTimePanel() {
    if (!timeFailText) return;
    timeFailText->SetActive(true);
    // The banner grows for 0.2 seconds, stays for 1 and shrinks for 0.2, each step starting the
    // next; the board opens 0.1 later, 1.5 seconds after the call.
    Tween::Scale(timeFailText->GetTransform(), 1.f, kFailBannerIn)
        .SetEase(Ease::Linear)
        .LinkTo(*this)
        .OnComplete(
            [this] { Schedule("DisableFailTimePanel", kFailBannerShown, &UIManager::DisableFailTimePanel); });
}

void UIManager::DisableFailTimePanel() {
    if (!timeFailText) return;
    Tween::Scale(timeFailText->GetTransform(), 0.f, kFailBannerIn)
        .SetEase(Ease::Linear)
        .LinkTo(*this)
        .OnComplete([this] { StartRoutine(EnableTournamentLeaderboard(false)); });
}

// --- Next and retry

void UIManager::OnClickNextTournamentButton() {
    StartRoutine(InvokeDelayEndEvents());
    TrainingTime* clock = TrainingTime::trainingTime.Get();
    // The order of the cases matters: all golds comes first, since a winning run would also match
    // the success case below, and a missing clock falls through to the fail narrative.
    if (clock && clock->GotAllGoldInTournaments()) {
        ShowAll(whenGetAllGoldInTournamentNarrative, true);
    } else if (clock && clock->success) {
        const int golds = clock->NoOfGoldTrophies();
        // One gold gives entry 0 and two give entry 1; no gold shares entry 0 with one. ShowEntry
        // logs a count beyond the list.
        ShowEntry(successNarratives, golds >= 1 ? golds - 1 : 0);
    } else {
        ShowEntry(failNarratives, 0);
    }
    Show(tournamentLeaderBoard, false);
}

Routine UIManager::InvokeDelayEndEvents() {
    return PlayDelayEvents(tournamnetNextButtonEvent);
}

void UIManager::OnClickRetryTournamentButton(int /*retryLevel*/) {
    Sdk::ShowBanner();
    LogTournamentEnded(currentTournament);
    if (currentTournament < 0 || currentTournament >= static_cast<int>(tournamentInformation.size())) {
        Log::Error("UIManager: no tournament row to retry");
        return;
    }
    Scenes::Load(tournamentInformation[currentTournament].startSceneCount);
}

// --- End of the closing dialogue

void UIManager::ShowTournamentLevelEnd(bool /*success*/, float _delay) {
    // The order carries the result: the unlock step saves the flags, the trophy is spawned, and
    // only then does SetTournamentLevelInfo read the flags back and pick the trophy's cup.
    // Refreshing the rows earlier would show a newly opened tournament as locked and leave the
    // trophy's children as spawned.
    ClickOnNextTournamentButton();
    const bool wonACup = TrainingTime::trainingTime && TrainingTime::trainingTime->hadACup;
    if (currentTournament >= 0 && currentTournament < static_cast<int>(tournamentInformation.size())) {
        const TournamentInformation& row = tournamentInformation[currentTournament];
        if (row.trophyObject && wonACup) _trophy = Spawn(row.trophyObject, {}, {}, trophyPosition.Get());
    }
    SetTournamentLevelInfo();
    Schedule("ShowTournamentSelectionAfterEnd", _delay, [this] {
        if (tournamentSelectionPanel) {
            tournamentSelectionPanel->SetActive(true);
            SlideInFirstChild(*tournamentSelectionPanel);
        }
        if (TrainingTime::trainingTime && TrainingTime::trainingTime->GotAllGoldInTournaments()) {
            Show(tournamentReplayOption, true);
            Show(campButtontournamentButton, false);
            Show(storeButtonTournament, false);
            Show(dailRewardButtonTournament, false);
        }
        Sdk::HideBanner();
    });
}

// Unlocks the next tournament after a cup. With three rows, currentTournament 0,
// currentTournamentUnlocked 0 and a silver cup, the unlocked index becomes 1, unlock flag 1 and
// played flag 0 turn true, and all three values are saved.
void UIManager::ClickOnNextTournamentButton() {
    LogTournamentEnded(currentTournament);
    const int rows = static_cast<int>(tournamentInformation.size());
    if (currentTournament < 0 || currentTournament >= rows) {
        Log::Error("UIManager: no tournament row for the current tournament");
        return;
    }
    tournamentUnlockBool = LoadFlags(kUnlockKey, tournamentUnlockBool, rows);
    tournamentAlreadyPlayed = LoadFlags(kPlayedKey, tournamentAlreadyPlayed, rows);
    // The played flag is set below together with an unlock, so winning the same tournament again
    // does not open a further one.
    if (currentTournamentUnlocked >= rows || tournamentAlreadyPlayed[currentTournament]) return;
    if (currentTournamentUnlocked < 0) {
        Log::Error("UIManager: no tournament unlocked at " + Format::Int(currentTournamentUnlocked));
        return;
    }
    TournamentInformation& row = tournamentInformation[currentTournament];
    // On the last row there is nothing further to open; the test also keeps the increment below
    // inside the lists.
    if (currentTournamentUnlocked < rows - 1) {
        // Without a cup no flag changes, so a later win can still unlock the next tournament.
        if (row.cupSavingInt < 0) {
            SetPlayLabel(row, "RETRY");
            SetPlayColour(row, row.retryColor);
        } else {
            ++currentTournamentUnlocked;
            SetPlayLabel(row, "START");
            SetPlayColour(row, row.normalColor);
            tournamentUnlockBool[currentTournamentUnlocked] = true;
            tournamentAlreadyPlayed[currentTournament] = true;
        }
    }
    Settings::SetInt("_CurrentTournamentUnlocked", currentTournamentUnlocked);
    TypedSettings::SetList(kUnlockKey, tournamentUnlockBool);
    TypedSettings::SetList(kPlayedKey, tournamentAlreadyPlayed);
}

void UIManager::ClickOnNextButtonInTournamentLevel() {
    Scenes::Load(0);
    // The repeat flag and the award day go to the running manager as well as to the settings, so
    // that both agree; without a manager the settings alone carry them.
    if (GameManager::instance) {
        GameManager::instance->isRepeating = true;
        GameManager::instance->awardDayCount = 1;
    }
    TypedSettings::SetBool("IsRepeating", true);
    Settings::SetInt("LevelNo", 1);
    Settings::SetInt("CurrentDayForReward", 1);
    currentChapter = 0;
    Settings::SetInt("CurrentChapter", 0);
    for (ChapterInformation& chapter : chapterToUnlock) chapter.isUnlocked = false;
    TypedSettings::SetList("ChapterUnlockList", chapterToUnlock);
}

}  // namespace drillmoor
