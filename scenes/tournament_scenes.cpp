#include "scenes/tournament_scenes.h"

#include <array>
#include <string>

#include "core/dialouge_manager.h"
#include "core/leader_board_tournament.h"
#include "core/training_time.h"
#include "scenes/level_frame.h"
#include "scenes/range_kit.h"
#include "scenes/ui_builder.h"
#include "scenes/world_builder.h"

namespace drillmoor {

using namespace engine;

namespace {

struct Rival {
    const char* name;
    const char* country;
    float seconds;
};

using Board = std::array<Rival, kTournamentRivals>;

// Each tournament's rivals, fastest first; the later tournaments are harder to win.
constexpr std::array<Board, 4> kBoards{{
    {{{"Sgt. Varga", "flagGreen", 6},
      {"Cpl. Lindqvist", "flagBlue", 8},
      {"Pvt. Moreau", "flagRed", 10},
      {"Pvt. Adeyemi", "flagGold", 14}}},
    {{{"Sgt. Novak", "flagWhite", 5.5f},
      {"Cpl. Tanaka", "flagRed", 7},
      {"Pvt. Duarte", "flagGreen", 9},
      {"Pvt. Kowalski", "flagBlue", 12}}},
    {{{"Sgt. Brennan", "flagGold", 5},
      {"Cpl. Haddad", "flagWhite", 6.5f},
      {"Pvt. Iversen", "flagBlue", 8},
      {"Pvt. Mensah", "flagRed", 11}}},
    {{{"Sgt. Okafor", "flagBlue", 4.5f},
      {"Cpl. Petrov", "flagGreen", 6},
      {"Pvt. Silva", "flagGold", 7.5f},
      {"Pvt. Lindgren", "flagWhite", 10}}},
}};

constexpr float kCountIn = 4;
// The finish is offered once the count-in is over.
constexpr float kFinishOfferDelay = kCountIn - 1 + 0.1f;
constexpr float kBoardDelay = 0.5f;
// The closing words stay up this long before the level end; longer once every cup is gold.
constexpr float kClosingWords = 2;
constexpr float kSelectionDelay = 1.5f;
constexpr float kSelectionDelayAllGold = 5;
// The tournament whose run is shot: three targets in a line, the clock stopped by the last one.
constexpr size_t kShotRun = 1;
constexpr int kShotRunTargets = 3;
// The tournament that ends through the colonel's closing talk: on its course the wall costs a penalty, and
// its results come with a second burst of confetti.
constexpr size_t kTalkRun = 2;
constexpr float kWallAfterCountIn = 1;
constexpr float kWallPenalty = 2;
constexpr float kTalkAfterNext = 1;
const AudioClip kColonelsVerdict{"ColonelsVerdict", 2};

GameObject* BuildTrophy() {
    GameObject& trophy = Prop("trophy", {0, 0, 0});
    // In the order the HUD picks them by cup: bronze, gold, silver.
    for (const char* cup : {"bronzeTrophy", "goldTrophy", "silverTrophy"}) Prop(cup, {0, 0, 0}, &trophy);
    return &trophy;
}

void SetRivals(LeaderBoardTournament& board, const Board& rivals) {
    for (size_t i = 0; i < rivals.size(); ++i) {
        LeaderBoardTournament::LeaderBoardInformation& row = board.leaderBoardList.at(i);
        row.name = rivals[i].name;
        row.countrySprite = rivals[i].country;
        row.time = rivals[i].seconds;
    }
}

// The stopwatch of tournament `index` (from 1); it runs from the level's start.
TrainingTime& Stopwatch(int index) {
    GameObject& object = Hidden(*GameObject::Create("TrainingTime"));
    auto* clock = object.Add<TrainingTime>();
    clock->timeReverse = false;
    clock->isTournamentLevel = true;
    clock->countDownTime = kCountIn;
    clock->tournamentIndex = index;
    clock->totalTournament = static_cast<int>(kBoards.size());
    return *clock;
}

// A recruit slower than every rival is stopped by the clock and sees the time-out banner first.
void TimeOut(UIManager& hud, TrainingTime& clock, const LeaderBoardTournament& board) {
    clock.endEvent.Add(&hud, [&hud, &clock, &board] {
        if (clock.time <= board.RowTime(kTournamentRivals - 1)) return;
        hud.DisableTutorial();
        WithdrawConfirm(hud);
        hud.ShowFailTimePanel();
    });
}

// The run: the tap to start starts the clock, DONE at the finish stops it and shows the results, with the
// confetti once more for an encore.
void Run(const LevelFrame& level, TrainingTime& clock, const LeaderBoardTournament& board, bool encore) {
    UIManager& hud = level.hud;
    level.start.EndEvents.Add(&clock, [&clock] { clock.Owner().SetActive(true); });
    level.start.endEventDelay = kFinishOfferDelay;
    level.start.EndEventDelay.Add(&hud, [&hud, &clock] {
        if (!clock.Owner().IsActiveSelf() || clock.hascountDownTime) return;
        OfferConfirm(hud, "Tap DONE at the finish line");
    });
    EventList& onFinish = hud.confirmButton->Owner().Get<Button>()->onClick;
    onFinish.Add(&hud, &UIManager::DisableTutorial);
    onFinish.Add(&hud, [&hud, &clock, encore] {
        if (encore)
            hud.ShowLeaderBoardPanelInFunction(kBoardDelay);
        else
            hud.ShowTournamentLeaderBoard(kBoardDelay, true);
        clock.StopTime();
    });
    TimeOut(hud, clock, board);
}

// The shot run: after the count-in the pistol comes free; the last of the targets down ends the run on the
// board, its clock stopped.
void ShotRun(const LevelFrame& level, TrainingTime& clock, const LeaderBoardTournament& board) {
    UIManager& hud = level.hud;
    PlayerShooting& gun = MountGun(level, {.guntype = Guntype::Pistol});
    level.game.activeShootingScript = &gun;
    gun.isTournamentLevel = true;
    gun.youHaveToShoot = false;
    gun.totalTargetsToShoot = kShotRunTargets;
    gun.gunDelay = 0.3f;
    for (int i = 0; i < kShotRunTargets; ++i)
        RangeTarget("runTarget" + std::to_string(i), {0, 1.2f, 8 + 3 * static_cast<float>(i)});
    Backstop({0, 1.2f, 25}, {30, 10, 1});
    level.start.EndEvents.Add(&clock, [&clock] { clock.Owner().SetActive(true); });
    level.start.endEventDelay = kFinishOfferDelay;
    CameraMovement& aim = AimRig(level);
    level.start.EndEventDelay.Add(&gun, [&gun, &aim, &hud] {
        aim.SetEnabled(true);
        hud.crossHair->SetActive(true);
        hud.ShowTutorial(true, "Down the three targets!");
        gun.EnableOrDelayShoot(true);
    });
    gun.successEvent.Add(&hud, &UIManager::DisableTutorial);
    TimeOut(hud, clock, board);
}

// After the next button's closing words, the level end: the next tournament opens and the selection returns.
void ClosingWords(UIManager& hud, const TrainingTime& clock) {
    DelayEvent end;
    end.delayTime = kClosingWords;
    end.DelayEvents.Add(&hud, [&hud, &clock] {
        hud.ShowTournamentLevelEnd(
            clock.success, clock.GotAllGoldInTournaments() ? kSelectionDelayAllGold : kSelectionDelay);
    });
    hud.tournamnetNextButtonEvent.push_back(std::move(end));
}

// A second after the count-in the recruit clips the wall: two seconds on the clock, unless the run is over.
void ClippedWall(const LevelFrame& level, TrainingTime& clock) {
    level.start.delayEventTime = kFinishOfferDelay + kWallAfterCountIn;
    level.start.DelayEvent.Add(&clock, [&clock] {
        if (!clock.stopTime) clock.TimePenalty(kWallPenalty);
    });
}

// After the next button's narrative, the colonel's closing words; when his voice ends, so does the
// tournament level.
void ClosingTalk(UIManager& hud) {
    UiBuilder ui;
    GameObject& bubble = ui.Picture("closingBubble", {540, 1000, 900, 260});
    bubble.GetTransform().SetLocalScale(Vector3::Zero());
    bubble.Get<Image>()->raycastTarget = false;
    auto* line = ui.Label("closingBubbleText", {540, 1000, 840, 200}, {}, &bubble).Get<Text>();
    line->raycastTarget = false;
    auto* talk = Hidden(*GameObject::Create("closingTalk")).Add<DialougeManager>();
    talk->isTournament = true;
    talk->chatBubble = &bubble;
    talk->dialougeBubble = line;
    talk->audioSource = GameObject::Create("closingTalkVoice", &talk->Owner())->Add<AudioSource>();
    talk->removeNameFromFirstDialouge = true;
    Dialouges verdict;
    verdict.dialouge = {"The colonel saw your run. Dismissed!"};
    verdict.dialogsAudio = {&kColonelsVerdict};
    verdict.AutoSkip = true;
    verdict.AutoSkipafterDialougeOver = true;
    talk->dialougesCollection = {verdict};
    DelayEvent start;
    start.delayTime = kTalkAfterNext;
    start.DelayEvents.Add(&talk->Owner(), [&talker = talk->Owner()] { talker.SetActive(true); });
    hud.tournamnetNextButtonEvent.push_back(std::move(start));
}

void BuildTournamentLevel(size_t tournament) {
    const bool shot = tournament == kShotRun;
    const LevelFrame level = BuildLevelFrame(
        {.progressSteps = 1,
         .cameras = {shot ? CameraPose{{0, 1.2f, -1}, {0, 1.2f, 10}} : CameraPose{{0, 3, -7}, {0, 1, 6}}}});
    UIManager& hud = level.hud;
    hud.isTournamentLevel = true;
    GameObject& course = Prop(shot ? "shootingCourse" : "assaultCourse", {0, 0, 6});
    for (const char* part : {"startLine", "wall", "netCrawl", "finishLine"}) Prop(part, {0, 0, 6}, &course);

    auto& board = *hud.tournamentLeaderBoard->Get<LeaderBoardTournament>();
    SetRivals(board, kBoards[tournament]);
    TrainingTime& clock = Stopwatch(static_cast<int>(tournament) + 1);
    const bool talk = tournament == kTalkRun;
    if (shot)
        ShotRun(level, clock, board);
    else
        Run(level, clock, board, talk);
    if (talk) {
        ClippedWall(level, clock);
        ClosingTalk(hud);
    } else {
        ClosingWords(hud, clock);
    }
}

}  // namespace

void AddTournamentScenes(BuildList& builds) {
    TournamentTable table;
    for (size_t tournament = 0; tournament < kBoards.size(); ++tournament)
        table.startScenes.push_back(builds.AddScene("Tournament " + std::to_string(tournament + 1),
                                                    [tournament] { BuildTournamentLevel(tournament); }));
    builds.AddResource(resource::kTournamentTable, std::move(table));
    builds.AddTemplate(resource::kTrophy, BuildTrophy);
}

}  // namespace drillmoor
