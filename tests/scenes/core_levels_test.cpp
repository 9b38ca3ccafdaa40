// The game core's demo levels 41 to 49 as the program plays them: what their scenario scripts cannot see
// (which camera is on, lights, animator states, sounds, scales, colours, the journal's adverts and
// analytics).

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/camera_manager.h"
#include "core/custom_path_follower.h"
#include "core/game_manager.h"
#include "core/ui_manager.h"
#include "platform/animator.h"
#include "platform/camera.h"
#include "platform/clip_player.h"
#include "tests/scenes/campaign_run.h"

namespace drillmoor::testing {
namespace {

// The level started from its own start screen, on a day with no reward due and the store visited.
std::string Started(int level, const std::string& more = {}) {
    // `more` is appended after the click, so its waits count from the tap on the start screen:
    // Started(44, "wait 6.5\n") looks at the level 6.5 s into play. The 3.5 s before the tap take
    // the app from the boot scene to the level.
    return "set int StoreTutorial 0\nset int LevelNo " + std::to_string(level) +
           "\nset int \"Daily Reward Progress\" 8\nclock 2026-03-02 10:00:00\nwait 3.5\nclick "
           "tapToStartUi\n" +
           more;
}

// Each test gets its own empty data folder and its own run. A test opens the app once and then
// alternates between Play, which moves the running app on, and plain C++ checks of the state it
// has reached.
class CoreLevelsTest : public ::testing::Test {
  protected:
    // Returns void because ASSERT_TRUE needs it. A failed script ends this helper, not the test
    // that called it, and is reported with the script's line and message.
    void Open(const std::string& script) {
        const engine::ScriptOutcome outcome = run.Open(script);
        ASSERT_TRUE(outcome.Passed()) << outcome.line << ": " << outcome.message;
    }
    // Goes on with the runtime that Open made, without starting it again, so the waits of
    // successive calls add up: "wait 1" and then "wait 2.5" look at the level 1 s and 3.5 s after
    // the same click.
    void Play(const std::string& script) {
        const engine::ScriptOutcome outcome = run.Continue(script);
        ASSERT_TRUE(outcome.Passed()) << outcome.line << ": " << outcome.message;
    }
    engine::GameObject* Find(const std::string& name) const { return run.Runtime().FindObject(name); }
    // The object must exist and hold an Animator, since the result is a reference. The check is an
    // EXPECT because an ASSERT cannot stand in a function that returns a value; it puts the
    // missing name in the report.
    engine::Animator& AnimatorOf(const std::string& name) const {
        engine::GameObject* object = Find(name);
        EXPECT_NE(object, nullptr) << name;
        return *object->Get<engine::Animator>();
    }
    std::vector<std::string> Journal(const char* channel) const { return run.Journal(channel); }
    // The journal lines of a channel that start with `prefix`, without the channel's other lines.
    std::vector<std::string> Lines(const char* channel, const std::string& prefix) const {
        // Keeps only the first word of each match, so the parameters after an event's name don't
        // matter. The search for the space begins after the prefix; a line without one is kept
        // whole, as find then gives npos.
        std::vector<std::string> found;
        for (const std::string& line : Journal(channel))
            if (line.starts_with(prefix)) found.push_back(line.substr(0, line.find(' ', prefix.size())));
        return found;
    }

    // Must stay declared before the run, which takes its path from it. Members are destroyed in
    // reverse order, so the runtime is gone before the folder is removed.
    TempDataFolder folder;
    CampaignRun run{folder.Path()};
};

// Which of the level's camera list are on.
std::vector<int> CamerasOn() {
    // The result holds indices into the level's camera list in ascending order, so it can be
    // compared with a literal such as {2, 3}. It needs a loaded level, as it reads the running
    // GameManager.
    std::vector<int> on;
    const CameraManager& list = *GameManager::instance->cameraManager;
    for (size_t i = 0; i < list.cameras.size(); ++i)
        if (list.cameras[i]->IsActive()) on.push_back(static_cast<int>(i));
    return on;
}

TEST_F(CoreLevelsTest, TheWatchtowerShowsOneViewAtATimeUntilNightLaysTheSearchlightOverTheEastView) {
    // Behind the start screen only the tower's foot is left.
    Open("set int StoreTutorial 0\nset int LevelNo 42\nset int \"Daily Reward Progress\" 8\nwait 4\n");
    EXPECT_NE(Find("ladder"), nullptr);
    EXPECT_EQ(Find("binoculars"), nullptr);
    EXPECT_EQ(Find("searchlight"), nullptr);
    EXPECT_EQ(CamerasOn(), std::vector<int>{0});

    Play("click tapToStartUi\nwait 1\nclick confirmButton\nwait 1\n");
    EXPECT_EQ(CamerasOn(), std::vector<int>{1});
    // The sweep left view 1 on, and each pass waits long enough for one more change: 2, 3, then
    // round to 0. Comparing the whole list also proves that the view before it went off.
    for (int view : {2, 3, 0}) {
        Play("wait 1.5\n");
        EXPECT_EQ(CamerasOn(), std::vector<int>{view}) << "the sweep comes round to the camp";
    }
    ASSERT_TRUE(GameManager::instance->cameraManager->directionLight);
    const engine::Light& sun = *GameManager::instance->cameraManager->directionLight;
    EXPECT_FLOAT_EQ(sun.intensity, 1);

    Play("wait 0.5\nclick confirmButton\nwait 1\n");
    EXPECT_EQ(CamerasOn(), std::vector<int>{2}) << "the view remembered from the sweep, alone";
    // One second after the click the light is caught partway through its fade. At 3.5 s it must be
    // exactly 0, not merely close to it.
    EXPECT_GT(sun.intensity, 0);
    EXPECT_LT(sun.intensity, 1);
    Play("wait 2.5\n");
    EXPECT_EQ(sun.intensity, 0);
    // The extra parentheses keep the macro from taking the comma between the braces as the start
    // of another argument.
    EXPECT_EQ(CamerasOn(), (std::vector<int>{2, 3}));
    EXPECT_EQ(Find("dayFlag"), nullptr);

    // The day's watch is reported done and the night watch opened as missions of their own, and the claim
    // closes the night's.
    Play("click confirmButton\nwait 2.5\nclick claimPlainButton\nwait 2\n");
    EXPECT_EQ(Lines("analytics", "mission_"),
              (std::vector<std::string>{"mission_started", "mission_complete", "mission_started",
                                        "mission_complete"}));
}

TEST_F(CoreLevelsTest, TheOrderlyRoomHidesTheBannerAndDrivesTheHudsWidgets) {
    Open("set int StoreTutorial 0\nset int LevelNo 45\nset int \"Daily Reward Progress\" 8\nwait 3.5\n");
    UIManager& hud = *UIManager::instance;
    // The journal comes back as a copy, so this list stays as it was before the tap; later lines
    // need a new call.
    const std::vector<std::string> before = Journal("ad");
    EXPECT_EQ(std::count(before.begin(), before.end(), "banner hidden"), 0);
    const engine::Image& signedTick = *Find("signedTick")->Get<engine::Image>();
    // Taken by value on purpose: signedTick is a reference to the live image, whose colour changes
    // with the click below.
    const engine::Color white = signedTick.color;

    Play("click tapToStartUi\nwait 1.4\n");
    const std::vector<std::string> after = Journal("ad");
    EXPECT_EQ(after.back(), "banner hidden");
    const std::vector<std::string> log = Journal("log");
    // This level does log a line that starts with "Error" once it is started. The campaign test,
    // which allows no such line, steps each scene for two frames only and never taps the start
    // screen.
    EXPECT_NE(std::find(log.begin(), log.end(), "Error: BannerHide"), log.end());
    EXPECT_EQ(hud.filePopUp->GetTransform().LocalScale(), engine::Vector3::One());

    Play("click signButton\nwait 0.5\n");
    EXPECT_EQ(signedTick.color, engine::Color(0, 1, 0, 1));
    EXPECT_NE(white, signedTick.color);
    // Two steps fill the bar: signing brings it to 0.5, the stamp further down to 1.
    EXPECT_FLOAT_EQ(hud.progressBarFillImage->fillAmount, 0.5f);
    EXPECT_EQ(hud.subtitleUi->GetTransform().LocalScale(), engine::Vector3::One());
    EXPECT_EQ(hud.buttonsPanel->GetTransform().LocalScale(), engine::Vector3::One());
    // The subtitle goes after its second and a half; the panel closes for a sent-back file.
    Play("click narrativeButton2\nwait 1.3\n");
    // By now 1.8 s have passed since the sign button was clicked, longer than the subtitle stays.
    EXPECT_EQ(hud.subtitleUi->GetTransform().LocalScale(), engine::Vector3::Zero());
    EXPECT_TRUE(hud.subtitleUi->IsActive()) << "shrunk, not switched off";
    EXPECT_EQ(hud.buttonsPanel->GetTransform().LocalScale(), engine::Vector3::One()) << "asked again";

    Play("click narrativeButton1\nwait 0.3\n");
    // Looked at after only 0.3 s: the sent-back file above had its panel open again by 1.3 s, so a
    // long wait would not show it closed.
    EXPECT_EQ(hud.buttonsPanel->GetTransform().LocalScale(), engine::Vector3::Zero());
    EXPECT_EQ(Find("stampedTick")->Get<engine::Image>()->color, engine::Color(0, 1, 0, 1));
    EXPECT_FLOAT_EQ(hud.progressBarFillImage->fillAmount, 1);
    EXPECT_NE(Find("progressBar"), nullptr) << "a bar set full at once stays";
}

TEST_F(CoreLevelsTest, TheKitInspectionShowsAFailureHeadlineWhenLostAndASuccessOneWhenWon) {
    // Nothing is pressed after the tap, and letting the time run out loses the level. The second
    // try wins by pressing the confirm button one second in.
    Open(Started(44, "wait 6.5\n"));
    // Only the start of the sprite's name is compared, so any headline of the right kind will do.
    // It is read through the instance both times, so the check holds even if the retry brings a
    // new UIManager.
    EXPECT_TRUE(UIManager::instance->levelCompleteImage->sprite.starts_with("levelFailed"))
        << UIManager::instance->levelCompleteImage->sprite;
    Play("click retryButton\nwait 0.5\nclick tapToStartUi\nwait 1\nclick confirmButton\nwait 1.2\n");
    EXPECT_TRUE(UIManager::instance->levelCompleteImage->sprite.starts_with("levelComplete"))
        << UIManager::instance->levelCompleteImage->sprite;
}

TEST_F(CoreLevelsTest, TheRoundsPutEachLineInItsSpeakersMouthAndSizeTheFirstBlocksLines) {
    Open(Started(46, "wait 2.3\n"));
    EXPECT_EQ(AnimatorOf("colonel").StateName(), "Salute") << "the extra arrival animation";
    // The two looks, at 2.3 s and 2.7 s after the tap, bracket the salute back. With its
    // half-second delay, the colonel must have arrived between about 1.8 s and 2.2 s.
    EXPECT_EQ(AnimatorOf("roundsRecruit").StateName(), "Idle");
    Play("wait 0.4\n");
    EXPECT_EQ(AnimatorOf("roundsRecruit").StateName(), "SaluteBack") << "half a second after the arrival";

    // One text object shows all the lines, so this reference is kept and read again after each
    // wait: size 60 for the first line, 48 for the second, automatic sizing in the later block.
    const engine::Text& line = *Find("roundsBubbleText")->Get<engine::Text>();
    EXPECT_FALSE(line.autoSize);
    EXPECT_FLOAT_EQ(line.fontSize, 60);
    EXPECT_EQ(AnimatorOf("sergeant").StateName(), "Armature|Idle");
    Play("wait 1.4\n");
    EXPECT_EQ(line.text, "The colonel is doing his rounds. Ready for him?");
    EXPECT_EQ(AnimatorOf("sergeant").StateName(), "Talk") << "the second line is the sergeant's";
    EXPECT_FLOAT_EQ(line.fontSize, 48);

    Play("wait 2.1\nclick narrativeButton1\nwait 3.6\n");
    EXPECT_EQ(line.text, "Have them shining by the next inspection.");
    EXPECT_EQ(AnimatorOf("colonel").StateName(), "Talk");
    EXPECT_TRUE(line.autoSize) << "the later block sizes itself";

    Play("wait 3.6\nclick narrativeButton1\nwait 6.6\n");
    EXPECT_EQ(AnimatorOf("messenger").StateName(), "Talking") << "arrived at the end of the walk-off";
    EXPECT_EQ(AnimatorOf("sergeant").StateName(), "Walk");
}

TEST_F(CoreLevelsTest, TheScopeCreaksWhileTheFingerIsOnItAndStaysSilentOnceLeftForTheMap) {
    Open(Started(47, "wait 1\n"));
    // The creak's source sits on the main camera's own object, so it is reached through the camera
    // and not by a name.
    const engine::AudioSource& creak = *engine::Camera::Main()->Owner().Get<engine::AudioSource>();
    EXPECT_FALSE(creak.IsPlaying());
    // A press without a release keeps the finger down while the script waits, which is what the
    // sound depends on.
    Play("press 540 900\nwait 0.3\n");
    EXPECT_TRUE(creak.IsPlaying());
    Play("release 540 900\nwait 0.1\n");
    EXPECT_FALSE(creak.IsPlaying());
    Play("click mapButton\nwait 0.2\npress 540 800\nwait 0.3\n");
    EXPECT_FALSE(creak.IsPlaying());
}

TEST_F(CoreLevelsTest, TheJetRampsToItsTopSpeedAndPlaysEachPathsClip) {
    Open(Started(48, "wait 3\n"));
    EXPECT_EQ(AnimatorOf("pilot").StateName(), "ClimbingLadder");
    const engine::GameObject& jet = *Find("jet");
    const auto& follower = *jet.Get<CustomPathFollower>();
    const auto& clips = *jet.Get<engine::Animation>();
    EXPECT_TRUE(clips.IsPlaying("Idle"));
    EXPECT_EQ(follower.speed, 0);
    Play("wait 1.2\n");
    EXPECT_GT(follower.speed, 0);
    EXPECT_LT(follower.speed, 0.25f);
    // The ramp's last step, just short of its end, sets the speed it keeps.
    Play("wait 2\n");
    // A copy, while follower is a live reference: the last check compares the two exactly, so the
    // speed may not drift at all between the end of the ramp and the circuit.
    const float topSpeed = follower.speed;
    EXPECT_NEAR(topSpeed, 0.25f, 0.005f);
    Play("wait 2.5\n");
    EXPECT_TRUE(clips.IsPlaying("GearUp")) << "on the runway";
    Play("wait 4.5\n");
    EXPECT_TRUE(clips.IsPlaying("Circuit"));
    EXPECT_EQ(follower.speed, topSpeed);
}

TEST_F(CoreLevelsTest, SportsDaysCrowdReactsAndTheChampionTakesANewAnimator) {
    Open(Started(49, "wait 0.1\n"));
    // Every one of the stands reacts, each its own way; the rival runs.
    int cheers = 0, boos = 0;
    // How the six seats split between cheers and boos is left open. Each comparison adds 0 or 1,
    // so a sum of 6 means that no seat is in some third state.
    for (int seat = 0; seat < 6; ++seat) {
        const std::string& state = AnimatorOf("stands" + std::to_string(seat)).StateName();
        cheers += state == "Cheer";
        boos += state == "Boo";
    }
    EXPECT_EQ(cheers + boos, 6);
    EXPECT_EQ(AnimatorOf("rivalRunner").StateName(), "Run");
    const engine::AudioSource& whistle = *Find("whistle")->Get<engine::AudioSource>();
    // The whistle is bracketed too: silent at 2.3 s after the tap, playing at 2.7 s.
    Play("wait 2.2\n");
    EXPECT_FALSE(whistle.IsPlaying());
    Play("wait 0.4\n");
    EXPECT_TRUE(whistle.IsPlaying()) << "two and a half seconds after the start";
    EXPECT_GT(AnimatorOf("rivalRunner").GetFloat("AnimationMultiplier"), 0.5f) << "tiring";

    Play("wait 3.5\n");
    EXPECT_FLOAT_EQ(AnimatorOf("rivalRunner").GetFloat("AnimationMultiplier"), 0.5f) << "the rival has tired";
    EXPECT_EQ(AnimatorOf("recruitRunner").ControllerName(), "Champion");
    for (int seat = 0; seat < 6; ++seat)
        EXPECT_EQ(AnimatorOf("stands" + std::to_string(seat)).StateName(), "Wave") << seat;
    const engine::AudioSource& boo = *Find("rivalSupporters")->Get<engine::AudioSource>();
    EXPECT_FALSE(boo.IsPlaying());
    Play("wait 1.1\n");
    EXPECT_TRUE(boo.IsPlaying());
    for (int seat = 0; seat < 3; ++seat) {
        const engine::Animator& supporter = AnimatorOf("rivalSupporters" + std::to_string(seat));
        EXPECT_EQ(supporter.StateName(), "Boo") << seat;
        // Which of the boos a supporter plays is not fixed, so only the range 0 to 2 is checked.
        EXPECT_GE(supporter.GetInt("NegativeAnimationNumber"), 0);
        EXPECT_LE(supporter.GetInt("NegativeAnimationNumber"), 2);
    }
    Play("wait 7\n");
    EXPECT_EQ(AnimatorOf("recruitRunner").StateName(), "Bow");
}

TEST_F(CoreLevelsTest, TheThirdTournamentShakesTheTimerForItsPenaltyAndThrowsTheConfettiTwice) {
    // Started is not used here, since a tournament is entered from the leaderboard and not by
    // LevelNo. Tournaments count from 0, so the third is index 2, both in the stored key and in
    // playButton2. The raw string lets the stored list keep its quotes unescaped.
    Open(R"(set string TournamentUnlockBool {"list":[true,true,true,false]}
set int _CurrentTournamentUnlocked 2
wait 3.5
click leaderBoardButton
wait 0.5
click playButton2
wait 0.5
click tapToStartUi
wait 4.15
)");
    // The penalty's shake is short: on at 4.15 s after the tap, over by 4.85 s.
    EXPECT_EQ(AnimatorOf("timerPanel").StateName(), "Panalty");
    Play("wait 0.7\n");
    EXPECT_EQ(AnimatorOf("timerPanel").StateName(), "Idle");
    const std::vector<engine::Ref<engine::ParticleSystem>>& confetti =
        GameManager::instance->confittyParticle;
    // With an empty list the loops below would pass without checking anything.
    ASSERT_FALSE(confetti.empty());
    for (const auto& effect : confetti) EXPECT_EQ(effect->TimesPlayed(), 0);
    Play("click confirmButton\nwait 0.2\n");
    for (const auto& effect : confetti) EXPECT_EQ(effect->TimesPlayed(), 2) << "the results' encore";
}

}  // namespace
}  // namespace drillmoor::testing
