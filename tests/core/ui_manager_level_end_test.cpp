/*
 * Checks what happens once a level is over: the end panel and its confetti, the plain and the
 * doubled claim, the rewarded video behind the doubled one, and the move to the next scene. Open
 * starts the scene whose index is the level number, OpenPanel shows the panel without delay, and
 * the test then presses a button or calls its handler and steps time. Many checks rest on two
 * spans, the 1 s in which coins count in and the 1.5 s from claim to next scene, so the steps are
 * chosen to land between or just past them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/coin_economy_manager.h"
#include "core/game_manager.h"
#include "core/ui_manager.h"
#include "platform/audio.h"
#include "platform/date_time.h"
#include "platform/journal.h"
#include "platform/particle_system.h"
#include "platform/recording_sdk.h"
#include "platform/runtime.h"
#include "platform/scenes.h"
#include "platform/settings.h"
#include "platform/typed_settings.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "tests/support/hud_fixture.h"
#include "tests/support/seam_stand_ins.h"

namespace drillmoor {
namespace {

// Level n pays 10 × n coins.
const LevelPrefabScript& LevelTable() {
    // The row's position is the level number, so "Boot" holds place 0 to keep level n at row n.
    // The table is static because each HUD keeps a pointer to it, across all scenes and runtimes
    // of the run.
    static const LevelPrefabScript table{{{"Boot", 0, ""},
                                          {"Level 1", 10, ""},
                                          {"Level 2", 20, ""},
                                          {"Level 3", 30, ""},
                                          {"Level 4", 40, ""},
                                          {"Level 5", 50, ""},
                                          {"Level 6", 60, ""}}};
    return table;
}

AudioSource* Sound(const std::string& name) {
    // Static because the sources keep only its address, and they outlive this call.
    static const AudioClip clip{"Sound", 1.f};
    auto* source = GameObject::Create(name)->Add<AudioSource>();
    source->clip = &clip;
    return source;
}

// A campaign level: the game state with its confetti, and the HUD.
void BuildLevel() {
    auto* game = GameObject::Create("GameManager")->Add<GameManager>();
    for (const char* name : {"confetti left", "confetti right"}) {
        auto* confetti = GameObject::Create(name)->Add<ParticleSystem>();
        // Keeps the scene's start from playing the confetti, so TimesPlayed counts only what the
        // level's end sets off.
        confetti->playOnActivate = false;
        game->confittyParticle.push_back(confetti);
    }
    game->confittyAudio = Sound("confittyAudio");

    // The HUD with the subtitle and the magazine panel up, as a level ending in play has them, and pictures
    // of its own.
    UIManager* ui = &BuildTestHud();
    ui->levelPrefabScript = &LevelTable();
    // Subtitle and magazine panel start switched on, the subtitle at full scale, so that the
    // panel's opening has something to take away.
    ui->subtitleUi->SetActive(true);
    ui->subtitleUi->GetTransform().SetLocalScale(Vector3::One());
    ui->M16bulletPanel->SetActive(true);
    ui->rewardGreenUnpressed = "green";
    ui->rewardGreenPressed = "green pressed";
    ui->rewardGreyUnpressed = "grey";
    ui->rewardGreyPressed = "grey pressed";
    // Two success pictures make the choice a real one; the single failure picture makes its result
    // certain.
    ui->levelCompleteSprite = {"Well done", "Mission complete"};
    ui->levelFailCompleteSprite = {"Mission failed"};
}

BuildList Campaign() {
    BuildList builds;
    AddHudResources(builds);
    builds.AddScene("Boot", [] {});
    // The count comes from the table, so scenes and rows stay in step: seven rows give "Level 1"
    // to "Level 6" at indexes 1 to 6. No scene follows level 6, so a test that moves on has to
    // start lower.
    for (int level = 1; level < static_cast<int>(LevelTable().levelInfos.size()); ++level)
        builds.AddScene("Level " + std::to_string(level), BuildLevel);
    return builds;
}

class LevelEndTest : public HudTest {
  protected:
    // Opens campaign level n as the player's current level, past the HUD's first
    // frame.
    void Open(int levelNo) {
        Settings::SetInt("LevelNo", levelNo);
        runtime->SetBuildList(Campaign());
        runtime->Start(levelNo);
        StepFrames(1);
    }
    // Opens the end panel at once.
    void OpenPanel() {
        ui().ShowLevelEndPanel(0);
        StepFrames(1);
    }
    Button& claimTwice() { return *ui().claim2xButton; }
    std::string ClaimTwiceLook() {
        // The normal and the pressed picture in one string, so a check fails if only one of the
        // two changed colour.
        return claimTwice().Owner().Get<Image>()->sprite + " / " + claimTwice().pressedSprite;
    }
    int Coins() const { return CoinEconomyManager::EarnedCoins(); }
    int ConfettiPlayed() const { return GameManager::instance->confittyParticle[0]->TimesPlayed(); }
    std::vector<std::string> RewardedVideos() const {
        std::vector<std::string> videos;
        for (const std::string& line : Journal("ad"))
            if (line.rfind("rewarded ", 0) == 0) videos.push_back(line);
        return videos;
    }
    bool Logged(const std::string& line) const {
        const std::vector<std::string> log = LogLines();
        return std::find(log.begin(), log.end(), line) != log.end();
    }
};

TEST_F(LevelEndTest, TheFirstTwoLevelsOfferThePlainClaimAndLaterOnesTheClaimTwice) {
    struct Case {
        int levelNo;
        bool plain;
        const char* levelNextReward;
        const char* levelReward;
        const char* level2xRewardText;
    };
    // Level 3 is the first with the doubled offer: row 3 pays 30, so the labels read 30 and 60.
    // The labels of the offer not shown have to stay empty.
    for (const Case& c : {Case{1, true, "10", "", ""}, Case{2, true, "20", "", ""},
                          Case{3, false, "", "30", "60"}, Case{6, false, "", "60", "120"}}) {
        SCOPED_TRACE(c.levelNo);
        runtime.reset();  // each level in a fresh app
        runtime = std::make_unique<Runtime>();
        Open(c.levelNo);
        OpenPanel();
        EXPECT_TRUE(ui().endPanel->IsActiveSelf());
        EXPECT_EQ(ui().claimNextButton->IsActiveSelf(), c.plain);
        EXPECT_EQ(claimTwice().Owner().IsActiveSelf(), !c.plain);
        EXPECT_EQ(ui().levelNextReward->text, c.levelNextReward);
        EXPECT_EQ(ui().levelReward->text, c.levelReward);
        EXPECT_EQ(ui().level2xRewardText->text, c.level2xRewardText);
    }
}

TEST_F(LevelEndTest, OpeningThePanelTakesTheSubtitleAwayAndUpdatesTheProgressOnce) {
    Open(3);
    ui().ShowLevelEndPanel(0);
    // A second opening while the first is done: at 0.3 s only the first has happened, at 0.8 s
    // both have, and the progress must still have been updated just once.
    ui().ShowLevelEndPanel(0.5f);
    StepSeconds(0.3);
    EXPECT_FALSE(ui().unlockItemOnce) << "the progress update is done at the first opening";
    EXPECT_EQ(As<StandInRankBar>(ui().unlockingUiScript)->itemUpdates, 1);
    StepSeconds(0.5);
    EXPECT_EQ(As<StandInRankBar>(ui().unlockingUiScript)->itemUpdates, 1) << "once, however often it opens";
    // Down from the full scale BuildLevel gave it.
    EXPECT_FLOAT_EQ(ui().subtitleUi->GetTransform().LocalScale().x, 0);
    EXPECT_FALSE(ui().M16bulletPanel->IsActiveSelf());
}

TEST_F(LevelEndTest, ConfettiPlaysAsTheFlagsAskAndThePanelOpensAfterTheDelay) {
    struct Case {
        bool atOnce;
        bool beforePanel;
        float delay;
        int playedAtOnce;
        int playedAtTheEnd;
    };
    // The early confetti is due at the delay minus 1.5 s. For a 3 s delay that is 1.5 s after the
    // call, so none has played at once and one by the end. For 1 s it would lie in the past, so it
    // plays immediately.
    const Case cases[] = {
        {false, false, 1, 0, 0},  // no flag: no confetti
        {true, false, 1, 1, 1},   // at once
        {false, true, 1, 1, 1},   // 1.5 s before a panel that is only 1 s away: at once
        {true, true, 1, 2, 2},    // both: twice
        {false, true, 3, 0, 1},   // 1.5 s before the panel
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.atOnce) + std::to_string(c.beforePanel) + " delay " +
                     std::to_string(c.delay));
        runtime.reset();
        runtime = std::make_unique<Runtime>();
        Open(3);
        ui().playConfitty = c.atOnce;
        ui().playConfittyDelay = c.beforePanel;
        ui().ShowLevelEndPanel(c.delay);
        // Read before any frame has run, so confetti due at once has to start inside the call
        // itself.
        EXPECT_EQ(ConfettiPlayed(), c.playedAtOnce);
        EXPECT_EQ(GameManager::instance->confittyParticle[1]->TimesPlayed(), c.playedAtOnce);
        EXPECT_EQ(GameManager::instance->confittyAudio->IsPlaying(), c.playedAtOnce > 0);

        // The two steps straddle the delay by 0.05 s on either side: still closed just before it,
        // open just after.
        StepSeconds(c.delay - 0.05);
        EXPECT_FALSE(ui().endPanel->IsActiveSelf());
        StepSeconds(0.1);
        EXPECT_TRUE(ui().endPanel->IsActiveSelf());
        EXPECT_EQ(ConfettiPlayed(), c.playedAtTheEnd);
        EXPECT_TRUE(ui().playConfitty == c.atOnce && ui().playConfittyDelay == c.beforePanel)
            << "the flags are left as the caller set them";
    }
}

// Level 2 still has the plain claim. Two clicks and a direct call of the handler must together pay
// once, so the handler has to ignore repeats by itself, whatever the button does.
TEST_F(LevelEndTest, ThePlainClaimPaysOnceAndMovesOn15sLater) {
    Open(2);
    OpenPanel();
    Click("claimNextButton");
    Click("claimNextButton");
    ui().OnClickNextButton();
    EXPECT_EQ(ui().moneyColleactParticle->Bursts().size(), 1u);
    EXPECT_TRUE(ui().coinAudio->IsPlaying());
    // Opening the panel clears this flag, and the claim raises it again.
    EXPECT_TRUE(ui().unlockItemOnce);

    StepSeconds(1.05);
    EXPECT_EQ(Coins(), 220) << "a new player's 200 and level 2's 20, counted in over 1 s";
    EXPECT_EQ(Settings::GetInt("Coin Count"), 220);
    // Now 1.35 s after the claim, short of the 1.5 s; the next step reaches 1.55 s and the scene
    // has changed.
    StepSeconds(0.3);
    EXPECT_EQ(Scenes::Active().index, 2);
    StepSeconds(0.2);
    EXPECT_EQ(Scenes::Active().index, 3) << "the next scene comes 1.5 s after the claim, once";
    // Time enough for the other two presses to load a scene as well. Had they counted, the index
    // would have gone past 3.
    StepSeconds(2);
    EXPECT_EQ(Scenes::Active().index, 3);
}

TEST_F(LevelEndTest, TheClaimTwicePressPaysByWhatTheVideoAnswers) {
    struct Case {
        RewardedAnswer answer;
        int coins;
        std::vector<std::string> videos;
        bool watchTimeStored;
        bool movesOn;
    };
    // Level 3 pays 30: watched doubles it to 60, skipped still pays the plain 30. With no video to
    // show nothing is paid, no time is stored and the level stays.
    const Case cases[] = {
        {RewardedAnswer::Watched, 200 + 60, {"rewarded \"LevelEnd Claim\" watched"}, true, true},
        {RewardedAnswer::Skipped, 200 + 30, {"rewarded \"LevelEnd Claim\" skipped"}, false, true},
        {RewardedAnswer::Unavailable, 200, {}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        runtime.reset();
        runtime = std::make_unique<Runtime>();
        TypedSettings::SetBool("ShowedWatchAdPanel",
                               true);  // the offer was seen in an earlier level
        Open(3);
        OpenPanel();
        runtime->sdk().SetRewardedAnswer(c.answer);
        // Set after the panel is open and just before the press, so that a stored watch time can
        // be recognised as 13:05:09.
        runtime->SetLocalNow(*DateTime::Make(2024, 3, 1, 13, 5, 9, 0));

        Click("claim2xButton");
        EXPECT_FALSE(claimTwice().interactable) << "pressed once, the button is dead for the scene";
        EXPECT_EQ(ClaimTwiceLook(), "grey / grey pressed");
        Click("claim2xButton");  // a second press reaches nothing
        // Past the 1 s of counting coins but before the scene change at 1.5 s, so the widgets read
        // next still belong to level 3. The later half second goes beyond that change.
        StepSeconds(1.2);

        EXPECT_EQ(RewardedVideos(), c.videos);
        EXPECT_EQ(Coins(), c.coins);
        EXPECT_EQ(Settings::GetString("Last Rv WatchTime", "none"), c.watchTimeStored ? "13:05:09" : "none");
        EXPECT_FALSE(ui().watchAdAcceptPanel->IsActiveSelf());
        StepSeconds(0.5);
        EXPECT_EQ(Scenes::Active().index, c.movesOn ? 4 : 3);
    }
}

TEST_F(LevelEndTest, TheFirstClaimTwicePressInAPlayersLifeOnlyOpensTheOffer) {
    Open(3);
    OpenPanel();
    // Calls the handler that the button and the offer's accept control share. The first call turns
    // the button grey and dead, yet the second has to work, so the handler cannot depend on the
    // button being interactable.
    ui().OnClickRewardNextButton();
    StepSeconds(2);
    EXPECT_TRUE(ui().watchAdAcceptPanel->IsActiveSelf());
    EXPECT_TRUE(TypedSettings::GetBool("ShowedWatchAdPanel", false));
    EXPECT_TRUE(RewardedVideos().empty());
    EXPECT_EQ(Coins(), 200) << "nothing is paid on the press that opens the offer";
    EXPECT_FALSE(claimTwice().interactable);
    EXPECT_EQ(ClaimTwiceLook(), "grey / grey pressed");

    ui().OnClickRewardNextButton();  // the offer's accept control
    StepSeconds(1.2);
    EXPECT_EQ(RewardedVideos(), (std::vector<std::string>{"rewarded \"LevelEnd Claim\" watched"}));
    EXPECT_EQ(Coins(), 260);
    EXPECT_FALSE(ui().watchAdAcceptPanel->IsActiveSelf());
    StepSeconds(0.5);
    // An assertion that stops the test, because the rest makes sense only on level 4.
    ASSERT_EQ(Scenes::Active().index, 4);

    // The next level's first press goes straight to the video.
    StepFrames(1);
    OpenPanel();
    ui().OnClickRewardNextButton();
    StepSeconds(1.2);
    // ShowedWatchAdPanel was saved by the first press, so the offer is skipped for good, not just
    // for one level.
    EXPECT_FALSE(ui().watchAdAcceptPanel->IsActiveSelf());
    EXPECT_EQ(RewardedVideos().size(), 2u);
    // Level 4's own row doubled, 2 × 40, on top of the 260 from before.
    EXPECT_EQ(Coins(), 260 + 80);
}

// The press uses up the button for this scene, but the seen flag stays unset, so the offer can
// still come at a later level.
TEST_F(LevelEndTest, WithNoVideoReadyTheFirstPressNeitherOffersNorCountsAsTheOfferSeen) {
    Open(3);
    OpenPanel();
    runtime->sdk().SetRewardedAnswer(RewardedAnswer::Unavailable);
    ui().OnClickRewardNextButton();
    StepSeconds(2);
    EXPECT_FALSE(ui().watchAdAcceptPanel->IsActiveSelf());
    EXPECT_FALSE(TypedSettings::GetBool("ShowedWatchAdPanel", false));
    EXPECT_FALSE(claimTwice().interactable);
    EXPECT_EQ(Coins(), 200);
}

TEST_F(LevelEndTest, AVideoThatEndsAfterThePlainClaimOnlyStoresItsTime) {
    TypedSettings::SetBool("ShowedWatchAdPanel", true);
    Open(3);
    OpenPanel();
    // The video's answer arrives only as time is stepped, which leaves room for the plain claim in
    // between.
    ui().OnClickRewardNextButton();
    ui().OnClickNextButton();  // the plain claim, before the video's answer comes
    StepSeconds(1.2);
    // 200 and the plain 30. A late answer that paid too would show as more coins and a second
    // burst.
    EXPECT_EQ(Coins(), 230);
    EXPECT_EQ(ui().moneyColleactParticle->Bursts().size(), 1u);
    EXPECT_TRUE(Settings::HasKey("Last Rv WatchTime"));
}

TEST_F(LevelEndTest, TheVideoButtonIsGreenOnlyWhileAVideoIsReadyAndStopsFollowingAfter30Passes) {
    Open(3);
    OpenPanel();
    EXPECT_EQ(ClaimTwiceLook(), "green / green pressed");
    runtime->sdk().SetRewardedAnswer(RewardedAnswer::Unavailable);
    // Just short of the first pass at 1.5 s. The next 0.2 s cross it, and the 1.5 s after that
    // bring the second pass, which turns the button green again.
    StepSeconds(1.4);
    EXPECT_EQ(ClaimTwiceLook(), "green / green pressed") << "the look follows every 1.5 s";
    StepSeconds(0.2);
    EXPECT_EQ(ClaimTwiceLook(), "grey / grey pressed");
    runtime->sdk().SetRewardedAnswer(RewardedAnswer::Watched);
    StepSeconds(1.5);
    EXPECT_EQ(ClaimTwiceLook(), "green / green pressed");

    // Thirty passes 1.5 s apart take 45 s, so by now all have run. The 3 s further on would hold
    // two more, and the button staying green without a video shows that none came.
    StepSeconds(45);  // past the 30th pass
    EXPECT_EQ(ui()._checked, 30);
    runtime->sdk().SetRewardedAnswer(RewardedAnswer::Unavailable);
    StepSeconds(3);
    EXPECT_EQ(ClaimTwiceLook(), "green / green pressed");
    EXPECT_TRUE(claimTwice().interactable) << "the look never decides whether the button can be pressed";
}

TEST_F(LevelEndTest, TheHeadlineIsOneOfTheSuccessOrFailurePictures) {
    Open(3);
    const std::vector<std::string>& success = ui().levelCompleteSprite;
    // The picture is picked from a list of two, so the check asks only that it is one of them, and
    // repeats to give both a chance to come up.
    for (int pick = 0; pick < 10; ++pick) {
        ui().EnableSuccessEndText();
        EXPECT_NE(std::find(success.begin(), success.end(), ui().levelCompleteImage->sprite), success.end());
    }
    ui().EnableFailEndText();
    EXPECT_EQ(ui().levelCompleteImage->sprite, "Mission failed");
    // With nothing to choose from, the headline keeps its last picture and the problem goes to the
    // log.
    ui().levelFailCompleteSprite.clear();
    ui().EnableFailEndText();
    EXPECT_EQ(ui().levelCompleteImage->sprite, "Mission failed");
    EXPECT_TRUE(Logged("Error: UIManager: no headline pictures to choose from"));
}

TEST_F(LevelEndTest, ALevelTheTableLacksPaysNothingAndSaysSo) {
    Open(3);
    // Changed after the scene has started: the reward is looked up from the stored level number
    // when the panel opens. The table ends at row 6, so 40 has no row, and both labels have to
    // read 0 instead of staying empty.
    Settings::SetInt("LevelNo", 40);
    OpenPanel();
    EXPECT_EQ(ui().levelReward->text, "0");
    EXPECT_EQ(ui().level2xRewardText->text, "0");
    EXPECT_TRUE(Logged("Error: LevelPrefabScript: no level row for scene 40"));
}

}  // namespace
}  // namespace drillmoor
