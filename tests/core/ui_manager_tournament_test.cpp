/*
 * Plays the end of a tournament level: the cup reveal, the leader board, the closing panel with
 * its selection rows, and the unlocks written to the settings. The scene is built around a finish
 * time given to it, which is ranked against fixed rival times and so decides the cup. The HUD, the
 * clock and the board share the outcome, so the order of calls and the frames between them matter.
 * Settings written before the scene opens act as an earlier session; those written afterwards show
 * what the HUD reads again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/game_manager.h"
#include "core/leader_board_tournament.h"
#include "core/training_time.h"
#include "core/ui_manager.h"
#include "platform/journal.h"
#include "platform/particle_system.h"
#include "platform/runtime.h"
#include "platform/scenes.h"
#include "platform/settings.h"
#include "platform/typed_settings.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tests/support/hud_fixture.h"

namespace drillmoor {
namespace {

constexpr int kRows = 3;
// Stored cups count from 0, where 0 shows gold and 1 silver, so "no cup" needs a value below that
// range.
constexpr int kNoCup = -1;
const Color kNormal{0, 1, 0, 1};
const Color kRetry{1, 0, 0, 1};
// Lists the scenes in the order in which Open adds them, so that positions here and build indices
// agree. The HUD is given the address of this object, which therefore has to outlive the scenes.
const LevelPrefabScript kLevels{{{"Boot", 0, ""}, {"Tournament", 0, ""}, {"Tournament 2", 0, ""}}};

// Hidden unless asked for, so a panel later found active was shown by the code under test.
GameObject* Widget(const std::string& name, bool shown = false, GameObject* parent = nullptr) {
    GameObject* go = GameObject::Create(name, parent);
    go->SetActive(shown);
    return go;
}

Ref<Text> Label(const std::string& name, GameObject* parent = nullptr) {
    return GameObject::Create(name, parent)->Add<Text>();
}

// A selection row as the scene holds it: the play button with its label at child 1, and the lock button
// among the row's details (children 3, 4, 6 and 7 of the row).
TournamentInformation Row(int i) {
    const std::string n = std::to_string(i);
    TournamentInformation row;
    // Index 2 is "Tournament 2", the scene that starting a row or retrying it has to load.
    row.startSceneCount = 2;
    GameObject* panel = GameObject::Create("row " + n);
    // Eight children give the indices 0 to 7, enough for the highest detail index, 7.
    for (int child = 0; child < 8; ++child)
        Widget("row " + n + " child " + std::to_string(child), true, panel);
    // The lock button is child 0 of the row's panel, so its parent leads to the row's other
    // details; the tests reach children 3 and 6 that way.
    row.lockButton = &panel->GetTransform().Child(0)->Owner();
    row.playButton = Widget("playButton " + n, true);
    row.playButton->Add<Image>();
    // The icon must be created before the label: it takes child 0 and so puts the label at child
    // 1, where PlayLabel looks for it.
    Widget("icon", true, row.playButton.Get());
    Label("label", row.playButton.Get());
    // The cup image sits in a hidden parent, so showing a won cup means activating the parent and
    // not just setting the sprite.
    GameObject* cupParent = Widget("cup " + n);
    row.cupImage = GameObject::Create("cupImage " + n, cupParent)->Add<Image>();
    row.timeText = Label("timeText " + n);
    row.cupSavingInt = kNoCup;
    row.normalColor = kNormal;
    row.retryColor = kRetry;
    // The trophy's children in the scene's order: bronze, gold, silver.
    row.trophyObject = Template{"Props/Trophy", [] {
                                    GameObject* trophy = GameObject::Create("trophy");
                                    // The child order differs from the stored cup numbers: gold is
                                    // stored as 0 but is child 1 here, so a number used directly
                                    // as a child index would show bronze for gold. All three start
                                    // hidden, so an active one was chosen by the HUD.
                                    for (const char* cup : {"bronze", "gold", "silver"})
                                        GameObject::Create(cup, trophy)->SetActive(false);
                                    return trophy;
                                }};
    // The row's number in the keys keeps the results apart: row 1 uses "Tour1 Cup", "Tour1 Time"
    // and "Tour1 Seconds".
    row.cupSavingInfo = "Tour" + n + " Cup";
    row.timeSavingInfo = "Tour" + n + " Time";
    row.timeFloatSavingInfo = "Tour" + n + " Seconds";
    return row;
}

// The tournament level: a stopped clock, the board with rivals at 10, 11 and 13 s, and the HUD's panels.
void BuildTournament(float runTime) {
    // The HUD with rows, a board and reveal texts of the test's own, and the panels a run in play shows.
    UIManager* hud = &BuildTestHud();
    hud->levelPrefabScript = &kLevels;
    hud->isTournamentLevel = true;
    hud->goldCupSprite = "gold";
    hud->silverCupSprite = "silver";
    hud->bronzeCupSprite = "bronze";
    for (int i = 0; i < kRows; ++i) hud->tournamentInformation.push_back(Row(i));
    // One entry per row, as many as kRows. These are the defaults that fill up a stored list that
    // is too short.
    hud->tournamentUnlockBool = {true, false, false};
    hud->tournamentAlreadyPlayed = {false, false, false};
    hud->M16bulletPanel->SetActive(true);
    hud->timerText->Owner().GetTransform().Parent()->Owner().SetActive(true);
    // Neither value is one the HUD writes for a cup, so finding them after the reveal proves that
    // it left the screen alone.
    hud->tournamentRevalScreenCup->sprite = "scene cup";
    hud->tournamentRevalScreenRank->text = "scene place";
    hud->tournamentSelectionPanel->SetActive(true);
    hud->chapterToUnlock = {{true, 1}, {true, 5}};
    hud->trophyPosition = &GameObject::Create("trophyPosition")->GetTransform();

    auto* game = GameObject::Create("GameManager")->Add<GameManager>();
    game->isTrainingLevel = true;
    auto* confetti = GameObject::Create("confetti")->Add<ParticleSystem>();
    // Keeps the play count at 0 until the HUD starts the confetti, so a count of 1 means one
    // burst.
    confetti->playOnActivate = false;
    game->confittyParticle.push_back(confetti);

    auto* clock = GameObject::Create("TrainingTime")->Add<TrainingTime>();
    clock->timeReverse = false;
    clock->hascountDownTime = false;
    // The clock is stopped from the start with its time filled in, so the first frames treat the
    // run as finished after runTime seconds.
    clock->stopTime = true;
    clock->timeRef = runTime;
    clock->totalTournament = kRows;

    // The board's object starts hidden, which lets the rivals and the rank be filled in before the
    // HUD shows it.
    hud->tournamentLeaderBoard = Widget("tournamentLeaderBoard");
    auto* board = hud->tournamentLeaderBoard->Add<LeaderBoardTournament>();
    // These times decide the results used below: 9 s beats everyone, 10.5 s comes second, 12 s
    // third, and 14 s is behind all three rivals and earns no cup.
    for (float t : {10.f, 11.f, 13.f}) {
        LeaderBoardTournament::LeaderBoardInformation rival;
        rival.time = t;
        board->leaderBoardList.push_back(rival);
    }
    board->playerRankInLeaderBoard = 4;
}

class TournamentPanelsTest : public HudTest {
  protected:
    void Open(float runTime) {
        BuildList builds = HudBuilds();
        builds.AddScene("Boot", [] {});
        // The time is captured by value because the builder is stored and may run after this
        // function's parameter has gone.
        builds.AddScene("Tournament", [runTime] { BuildTournament(runTime); });
        builds.AddScene("Tournament 2", [] {});
        runtime->SetBuildList(std::move(builds));
        runtime->Start(1);
        StepFrames(2);  // the clock has handled its end
    }
    TournamentInformation& row(int i) { return ui().tournamentInformation[i]; }
    std::string PlayLabel(int i) {
        return row(i).playButton->GetTransform().Child(1)->Owner().Get<Text>()->text;
    }
    std::string LoadedScene() { return Journal("scene").back(); }
    // The first time, in steps of `step`, at which `shown` holds, within `limit` seconds.
    double WhenShown(const std::function<bool()>& shown, double limit = 6, double step = 0.05) {
        // The condition is tested before time is stepped, so one that already holds gives 0. A hit
        // is found up to one step late, which is why callers allow 0.06 for steps of 0.05. Game
        // time stays where the search ended, so a following search measures from there.
        for (double t = 0; t <= limit; t += step) {
            if (shown()) return t;
            StepSeconds(step);
        }
        // No expected time is near -1, so a panel that does not appear fails the caller's check.
        return -1;
    }
    // The end of a run: the board has judged it and the closing dialogue has ended.
    void FinishRun() {
        ui().ShowTournamentLeaderBoard(0, TrainingTime::trainingTime->hadACup);
        // 3 s go past the 2.6 s at which the board appears, so it has been active and has judged
        // the run before the level end is shown.
        StepSeconds(3);
        ui().ShowTournamentLevelEnd(true, 0);
        StepFrames(2);
    }
};

TEST_F(TournamentPanelsTest, TheRevealComesAfterOneSecondTheBoardAfter2_6AndItsButton1_5Later) {
    // With the clock already stopped, the delay argument makes no difference: 0 and 5 must give
    // the same times.
    for (float delay : {0.f, 5.f}) {
        SCOPED_TRACE(delay);
        runtime = std::make_unique<Runtime>();
        Open(12);
        ui().ShowTournamentLeaderBoard(delay, true);
        StepFrames(1);
        EXPECT_FALSE(ui().M16bulletPanel->IsActiveSelf());
        EXPECT_FALSE(ui().timerText->Owner().GetTransform().Parent()->Owner().IsActiveSelf());
        EXPECT_EQ(GameManager::instance->confittyParticle[0]->TimesPlayed(), 1);
        // One frame was stepped between the call and the first search, so 1/60 s is added back to
        // the measured times.
        const double start = 1.0 / 60;
        const double reveal = WhenShown([&] { return ui().tournamentRevalScreen->IsActiveSelf(); });
        EXPECT_NEAR(reveal + start, 1.0, 0.06);
        const double board = WhenShown([&] { return ui().tournamentLeaderBoard->IsActiveSelf(); });
        // The second search began at the reveal, so both times are added: about 1.0 s and 1.6 s
        // make 2.6 s.
        EXPECT_NEAR(reveal + board + start, 2.6, 0.06);
        EXPECT_FALSE(ui().tournamentRevalScreen->IsActiveSelf()) << "the reveal has gone";
        const double button = WhenShown([&] { return ui().leaderBoardNextButton->IsActiveSelf(); });
        // This one is measured from the board's appearance, so nothing is added.
        EXPECT_NEAR(button, 1.5, 0.06);
        EXPECT_FALSE(ui().leaderBoardRetryButton->IsActiveSelf());
        EXPECT_TRUE(TrainingTime::trainingTime->success);
    }
}

TEST_F(TournamentPanelsTest, TheRevealShowsThePlaceOfTimesStrictlyBetweenTheRows) {
    struct Case {
        float time;
        const char* cup;
        const char* place;
    };
    // 12 lies between 11 and 13 and is third; 10.5 lies between 10 and 11 and is second. 11 equals
    // a rival's time and lies strictly between no two rows, so the scene's own cup and text stay.
    for (const Case& c : {Case{12, "bronze", "3 rd PLACE"}, Case{10.5f, "silver", "2 nd PLACE"},
                          Case{9, "gold", "1 st PLACE"}, Case{11, "scene cup", "scene place"}}) {
        SCOPED_TRACE(c.time);
        runtime = std::make_unique<Runtime>();
        Open(c.time);
        ui().ShowTournamentLeaderBoard(0, true);
        // 1.5 s falls between the reveal at 1.0 s and the board at 2.6 s.
        StepSeconds(1.5);
        EXPECT_TRUE(ui().tournamentRevalScreen->IsActiveSelf());
        EXPECT_EQ(ui().tournamentRevalScreenCup->sprite, c.cup);
        EXPECT_EQ(ui().tournamentRevalScreenRank->text, c.place);
    }
}

TEST_F(TournamentPanelsTest, ALevelThatStopsTheClockAfterTheCallStillRevealsItsCup) {
    Open(9);
    TrainingTime& clock = *TrainingTime::trainingTime;
    // Open has already let the clock handle its end, so the run is set going again with its end
    // event armed and no cup yet. The three frames add about 0.05 s to the 9 s, which still beats
    // the best rival's 10 s.
    clock.stopTime = false;
    clock.callEndEventOnce = true;
    clock.hadACup = false;
    StepFrames(3);
    // The gun's order at a tournament level's end: the board first, then the clock.
    ui().ShowTournamentLeaderBoard(0.5f, true);
    clock.StopTime();
    // The call above came before the clock had judged the run, so the place must be read at the
    // reveal and not at the call. 1.1 s is just past the reveal.
    StepSeconds(1.1);
    EXPECT_TRUE(ui().tournamentRevalScreen->IsActiveSelf());
    EXPECT_EQ(ui().tournamentRevalScreenCup->sprite, "gold");
    EXPECT_EQ(ui().tournamentRevalScreenRank->text, "1 st PLACE");
}

TEST_F(TournamentPanelsTest, ARunWithoutACupSkipsTheRevealAndOffersTheRetry) {
    Open(14);
    EXPECT_FALSE(TrainingTime::trainingTime->hadACup);
    ui().ShowTournamentLeaderBoard(0, false);
    // 2.5 s and then 2.7 s bracket the board's 2.6 s: skipping the reveal does not bring the board
    // forward.
    StepSeconds(2.5);
    EXPECT_FALSE(ui().tournamentLeaderBoard->IsActiveSelf());
    StepSeconds(0.2);
    EXPECT_TRUE(ui().tournamentLeaderBoard->IsActiveSelf());
    EXPECT_FALSE(ui().tournamentRevalScreen->IsActiveSelf());
    StepSeconds(1.6);
    EXPECT_TRUE(ui().leaderBoardRetryButton->IsActiveSelf());
    EXPECT_FALSE(ui().leaderBoardNextButton->IsActiveSelf());
}

TEST_F(TournamentPanelsTest, TheTimeOutBannerLeadsToTheBoardAsAFailure) {
    Open(14);
    ui().ShowFailTimePanel();
    StepSeconds(0.3);
    EXPECT_TRUE(ui().timeFailText->IsActiveSelf());
    EXPECT_FLOAT_EQ(ui().timeFailText->GetTransform().LocalScale().x, 1);
    const double board = WhenShown([&] { return ui().tournamentLeaderBoard->IsActiveSelf(); });
    // The search began 0.3 s after the call, so that is added back: the board is due 1.5 s after
    // the banner, sooner than after a finished run.
    EXPECT_NEAR(0.3 + board, 1.5, 0.07);
    const double button = WhenShown([&] { return ui().leaderBoardRetryButton->IsActiveSelf(); });
    EXPECT_NEAR(button, 1.5, 0.06);
}

TEST_F(TournamentPanelsTest, AFirstCupUnlocksTheNextTournamentAndASecondRunChangesNothing) {
    Open(12);
    FinishRun();
    // The position moves from 0 to 1, which opens entry 1 of the unlock list, while entry 0 of the
    // played list records that this tournament is done.
    EXPECT_EQ(ui().currentTournamentUnlocked, 1);
    EXPECT_EQ(Settings::GetInt("_CurrentTournamentUnlocked"), 1);
    EXPECT_EQ(TypedSettings::GetList<bool>("TournamentUnlockBool", {}),
              (std::vector<bool>{true, true, false}));
    EXPECT_EQ(TypedSettings::GetList<bool>("TournamentAlreadyPlayed", {}),
              (std::vector<bool>{true, false, false}));
    EXPECT_EQ(PlayLabel(0), "START");
    EXPECT_EQ(row(0).playButton->Get<Image>()->color, kNormal);
    EXPECT_TRUE(row(1).playButton->IsActiveSelf()) << "the next row is open";
    EXPECT_TRUE(row(0).cupImage->Owner().GetTransform().Parent()->Owner().IsActiveSelf());
    EXPECT_EQ(row(0).cupImage->sprite, "bronze");

    // Ending the same tournament again finds it marked as played, so neither the position nor the
    // list moves on to the third row.
    ui().ShowTournamentLevelEnd(true, 0);
    StepFrames(1);
    EXPECT_EQ(ui().currentTournamentUnlocked, 1);
    EXPECT_EQ(TypedSettings::GetList<bool>("TournamentUnlockBool", {}),
              (std::vector<bool>{true, true, false}));
    StepSeconds(0.5);
    EXPECT_TRUE(ui().tournamentSelectionPanel->IsActiveSelf());
    EXPECT_FLOAT_EQ(ui().tournamentSelectionPanel->GetTransform().Child(0)->LocalPosition().y, 50);
    // One bronze is not gold everywhere, so no replay is offered.
    EXPECT_FALSE(ui().tournamentReplayOption->IsActiveSelf());
}

TEST_F(TournamentPanelsTest, TheTrophyOnShowIsTheCupOfThisRunsTournament) {
    struct Case {
        float time;
        const char* shown;  // "" when no trophy is put on show
    };
    for (const Case& c : {Case{12, "bronze"}, Case{10.5f, "silver"}, Case{9, "gold"}, Case{14, ""}}) {
        SCOPED_TRACE(c.time);
        runtime = std::make_unique<Runtime>();
        // A later tournament already won with another cup is listed after this one.
        TypedSettings::SetList<bool>("TournamentUnlockBool", {true, true, false});
        // The other tournament's stored cup is chosen to differ from this run's: silver for the
        // gold run, gold for the others. A trophy taken from the wrong row would show up.
        Settings::SetInt("Tour1 Cup", c.time < 10 ? 1 : 0);
        Open(c.time);
        FinishRun();
        // The first character of "" is the terminator, so this is true for the run that expects no
        // trophy.
        if (!*c.shown) {
            EXPECT_FALSE(ui()._trophy);
            continue;
        }
        ASSERT_TRUE(ui()._trophy);
        EXPECT_EQ(ui()._trophy->GetTransform().Parent(), ui().trophyPosition.Get());
        std::vector<std::string> shown;
        for (int child = 0; child < 3; ++child) {
            const GameObject& cup = ui()._trophy->GetTransform().Child(child)->Owner();
            if (cup.IsActiveSelf()) shown.push_back(cup.name);
        }
        EXPECT_EQ(shown, std::vector<std::string>{c.shown});
    }
}

TEST_F(TournamentPanelsTest, ARunWithoutACupAsksForARetryAndUnlocksNothing) {
    Open(14);
    FinishRun();
    EXPECT_EQ(ui().currentTournamentUnlocked, 0);
    // Label and colour change together: a lost row reads RETRY in the retry colour, a won one
    // START in the normal colour.
    EXPECT_EQ(PlayLabel(0), "RETRY");
    EXPECT_EQ(row(0).playButton->Get<Image>()->color, kRetry);
    EXPECT_FALSE(row(1).playButton->IsActiveSelf());
    EXPECT_EQ(TypedSettings::GetList<bool>("TournamentUnlockBool", {}),
              (std::vector<bool>{true, false, false}));
}

TEST_F(TournamentPanelsTest, TheLastTournamentUnlocksNothingButStoresTheListsAgain) {
    TypedSettings::SetList<bool>("TournamentUnlockBool", {true, true, true});
    Open(12);
    // Index 2 is the last of three rows; one further would be index 3, past the end of the lists.
    ui().currentTournament = 2;
    ui().currentTournamentUnlocked = 2;
    ui().ClickOnNextTournamentButton();
    EXPECT_EQ(ui().currentTournamentUnlocked, 2);
    EXPECT_EQ(TypedSettings::GetList<bool>("TournamentAlreadyPlayed", {}),
              (std::vector<bool>{false, false, false}));
    EXPECT_EQ(Settings::GetInt("_CurrentTournamentUnlocked"), 2);
}

TEST_F(TournamentPanelsTest, ShortStoredListsAreExtendedWithTheSceneDefaultsAndWrittenWhole) {
    TypedSettings::SetList<bool>("TournamentUnlockBool", {true});
    TypedSettings::SetList<bool>("TournamentAlreadyPlayed", {});
    Open(12);
    ui().SetTournamentLevelInfo();
    // The stored first entry is kept and entries 1 and 2 come from the scene's defaults.
    EXPECT_EQ(ui().tournamentUnlockBool, (std::vector<bool>{true, false, false}));
    EXPECT_FALSE(row(2).playButton->IsActiveSelf());
    EXPECT_TRUE(row(2).lockButton->IsActiveSelf());
    ui().ClickOnTournamentButton(2);
    // Row 7 is beyond the three rows and must be refused like the locked row 2, without reading
    // past the list.
    ui().ClickOnTournamentButton(7);
    StepFrames(1);
    EXPECT_EQ(runtime->ActiveScene().index, 1) << "a locked or missing row loads nothing";
    FinishRun();
    EXPECT_EQ(TypedSettings::GetList<bool>("TournamentUnlockBool", {}).size(), 3u);
    EXPECT_EQ(TypedSettings::GetList<bool>("TournamentAlreadyPlayed", {}).size(), 3u);
}

TEST_F(TournamentPanelsTest, TheSelectionRowsShowTheStoredResults) {
    TypedSettings::SetList<bool>("TournamentUnlockBool", {true, true, false});
    Settings::SetInt("Tour0 Cup", 0);
    Settings::SetString("Tour0 Time", "00:09:50");
    Settings::SetFloat("Tour0 Seconds", 9.5f);
    // Seconds without a cup number are the mark of a tournament that was played but not won, so
    // row 1 reads RETRY.
    Settings::SetFloat("Tour1 Seconds", 20);
    Open(12);
    ui().SetTournamentLevelInfo();
    EXPECT_EQ(row(0).timeText->text, "00:09:50");
    EXPECT_EQ(row(0).cupImage->sprite, "gold");
    EXPECT_EQ(PlayLabel(0), "START");
    EXPECT_EQ(PlayLabel(1), "RETRY") << "played without a cup";
    EXPECT_FALSE(row(1).lockButton->IsActiveSelf());
    EXPECT_TRUE(row(1).lockButton->GetTransform().Parent()->Child(3)->Owner().IsActiveSelf());
    EXPECT_FALSE(row(2).lockButton->GetTransform().Parent()->Child(6)->Owner().IsActiveSelf());
}

TEST_F(TournamentPanelsTest, OpeningTheSelectionShowsTheSavedRows) {
    Open(12);
    // Stored after the scene began, so the HUD's own lists are out of date. Opening the selection
    // has to read the settings again, or row 1 would stay locked and its button would do nothing.
    TypedSettings::SetList<bool>("TournamentUnlockBool", {true, true, false});
    Settings::SetInt("Tour1 Cup", 1);
    ui().ShowTournamentSelection();
    EXPECT_TRUE(row(1).playButton->IsActiveSelf());
    EXPECT_EQ(row(1).cupImage->sprite, "silver");
    ui().ClickOnTournamentButton(1);
    StepFrames(1);
    EXPECT_EQ(Settings::GetInt("_CurrentTournament", -1), 1) << "a row opened since the scene began starts";
}

TEST_F(TournamentPanelsTest, ACorruptUnlockPositionUnlocksAndStoresNothing) {
    Open(12);
    // One step on from -3 is -2, which is no list index. Nothing may be stored then, so that a bad
    // position does not overwrite saved progress.
    ui().currentTournamentUnlocked = -3;
    ui().ClickOnNextTournamentButton();
    EXPECT_FALSE(Settings::HasKey("TournamentUnlockBool"));
    EXPECT_FALSE(Settings::HasKey("_CurrentTournamentUnlocked"));
}

TEST_F(TournamentPanelsTest, AnOpenRowStartsItsTournament) {
    Open(12);
    ui().ShowTournamentSelection();
    EXPECT_TRUE(ui().tournamentSelectionPanel->IsActiveSelf());
    EXPECT_TRUE(TypedSettings::GetBool("IsLevelAlreadyPlayed", false));
    ui().ClickOnTournamentButton(0);
    StepFrames(1);
    // The default of -1 tells a stored 0, the first row, from a key that was not written.
    EXPECT_EQ(Settings::GetInt("_CurrentTournament", -1), 0);
    EXPECT_EQ(runtime->ActiveScene().name, "Tournament 2");
}

TEST_F(TournamentPanelsTest, TheNextButtonShowsTheNarrativeOfTheResult) {
    struct Case {
        std::vector<int> ranks;
        bool success;
        const char* narrative;
    };
    // Rank 0 is gold, so three zeros over three tournaments bring the all-gold narrative. The
    // ranks {0, 1} appear twice with different results, which shows that success picks between the
    // two other lists.
    for (const Case& c :
         {Case{{0, 0, 0}, true, "whenGetAllGoldInTournamentNarrative0"},
          Case{{0, 1}, true, "successNarratives0"}, Case{{0, 0, 1}, true, "successNarratives1"},
          Case{{2}, true, "successNarratives0"}, Case{{0, 1}, false, "failNarratives0"}}) {
        SCOPED_TRACE(c.narrative);
        runtime = std::make_unique<Runtime>();
        Open(12);
        TrainingTime::trainingTime->tournamentRankData = c.ranks;
        TrainingTime::trainingTime->success = c.success;
        ui().tournamentLeaderBoard->SetActive(true);
        StepFrames(1);
        // The active board has had a frame in which it may judge the run itself, so the case's
        // result is set again just before the click.
        TrainingTime::trainingTime->success = c.success;
        ui().OnClickNextTournamentButton();
        // Gathers the active objects of all three lists, so a second narrative showing beside the
        // expected one fails too.
        std::vector<std::string> shown;
        for (const auto* list :
             {&ui().successNarratives, &ui().failNarratives, &ui().whenGetAllGoldInTournamentNarrative})
            for (const Ref<GameObject>& n : *list)
                if (n->IsActiveSelf()) shown.push_back(n->name);
        EXPECT_EQ(shown, std::vector<std::string>{c.narrative});
        EXPECT_FALSE(ui().tournamentLeaderBoard->IsActiveSelf());
    }
}

TEST_F(TournamentPanelsTest, GoldEverywhereOffersTheReplayWhichRestartsTheCampaign) {
    Open(9);
    TrainingTime::trainingTime->tournamentRankData = {0, 0, 0};
    ui().ShowTournamentLevelEnd(true, 0.5f);
    // 0.3 s and then 0.6 s bracket the delay of 0.5 s.
    StepSeconds(0.3);
    EXPECT_FALSE(ui().tournamentReplayOption->IsActiveSelf()) << "the panel waits for the delay";
    StepSeconds(0.3);
    EXPECT_TRUE(ui().tournamentReplayOption->IsActiveSelf());
    EXPECT_FALSE(ui().campButtontournamentButton->IsActiveSelf());
    EXPECT_FALSE(ui().storeButtonTournament->IsActiveSelf());
    EXPECT_FALSE(ui().dailRewardButtonTournament->IsActiveSelf());

    // Any level other than 1 would do; it makes the reset to 1 visible.
    Settings::SetInt("LevelNo", 40);
    ui().ClickOnNextButtonInTournamentLevel();
    EXPECT_EQ(Settings::GetInt("LevelNo"), 1);
    EXPECT_EQ(Settings::GetInt("CurrentDayForReward"), 1);
    EXPECT_TRUE(TypedSettings::GetBool("IsRepeating", false));
    const auto chapters = TypedSettings::GetList<UIManager::ChapterInformation>("ChapterUnlockList", {});
    ASSERT_EQ(chapters.size(), 2u);
    // The scene began with both chapters unlocked, so two false entries show that the restart
    // locked and stored them.
    EXPECT_FALSE(chapters[0].isUnlocked || chapters[1].isUnlocked);
    StepFrames(1);
    EXPECT_EQ(runtime->ActiveScene().index, 0);
}

TEST_F(TournamentPanelsTest, TheRetryReportsTheTournamentAndReloadsItsStart) {
    Open(14);
    // The argument 99 does not affect the outcome: the current tournament, 0, is reported and its
    // start scene, index 2, is loaded.
    ui().OnClickRetryTournamentButton(99);
    StepFrames(1);
    EXPECT_EQ(Journal("analytics").back(), "event TournamentEnded TournamentIndex=0");
    EXPECT_EQ(runtime->ActiveScene().index, 2);
}

}  // namespace
}  // namespace drillmoor
