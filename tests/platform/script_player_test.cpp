#include <gtest/gtest.h>

#include "platform/engine.h"
#include "tests/support/runtime_fixture.h"

namespace engine {
namespace {

using testing::RuntimeTest;

// A button that writes its click count into a text and the settings.
class Counter : public Behaviour {
  public:
    Ref<Text> label;
    int clicks = 0;
    void Count() {
        ++clicks;
        label->text = std::to_string(clicks);
        Settings::SetInt("Clicks", clicks);
    }
};

class ScriptPlayerTest : public RuntimeTest {
  protected:
    void SetUp() override {
        BuildList builds;
        builds.AddScene("Start", [this] {
            GameObject* go = GameObject::Create("countButton");
            auto* rect = go->Add<UiRect>();
            rect->anchoredPosition = {0, 0};
            rect->sizeDelta = {200, 100};
            go->Add<Image>();
            counter = go->Add<Counter>();
            counter->label = GameObject::Create("countText")->Add<Text>();
            go->Add<Button>()->onClick.Add(counter, &Counter::Count);
        });
        builds.AddScene("Other", [] {});
        StartBuilds(std::move(builds));
    }
    Counter* counter = nullptr;
};

TEST_F(ScriptPlayerTest, ClicksChecksAndSetsWhatThePlayerWouldSee) {
    const ScriptOutcome outcome = PlayScript(
        "set float Volume 0.25\n"
        "click countButton\n"
        "click countButton\n"
        "expect text countText \"2\"\n"
        "expect key Clicks 2\n"
        "expect key Volume 0.25\n"
        "expect scene Start\n");
    EXPECT_TRUE(outcome.Passed()) << outcome.message;
    EXPECT_EQ(outcome.status, ScriptOutcome::Status::Finished);
}

TEST_F(ScriptPlayerTest, AFailedExpectSaysWhatItExpectedAndSaw) {
    struct Case {
        const char* script;
        int line;
        const char* message;
    };
    const Case cases[] = {
        {"wait 0.1\nexpect text countText \"5\"\n", 2, "expected text \"5\" on countText, saw \"\""},
        {"expect key Clicks 1\n", 1, "expected key \"Clicks\" = \"1\", saw no such key"},
        {"expect scene Other\n", 1, "expected scene \"Other\", saw scene 0 \"Start\""},
        {"click missingButton\n", 1, "click missingButton: no active UI object of that name"},
    };
    for (const Case& c : cases) {
        const ScriptOutcome outcome = PlayScript(c.script);
        EXPECT_EQ(outcome.status, ScriptOutcome::Status::Failed) << c.script;
        EXPECT_EQ(outcome.line, c.line) << c.script;
        EXPECT_EQ(outcome.message, c.message);
    }
}

TEST_F(ScriptPlayerTest, ShownAndHiddenSeeWhatIsOnScreenAndWhere) {
    const ScriptOutcome seen = PlayScript(
        "expect shown countButton 540 960\n"
        "expect shown countButton 540.8 959.4\n"
        "expect shown countText\n"
        "expect hidden missingButton\n");
    EXPECT_TRUE(seen.Passed()) << seen.message;

    struct Case {
        const char* script;
        bool pictureOn;
        const char* message;
    };
    const Case cases[] = {
        {"expect shown countButton 600 960\n", true,
         "expected countButton shown at 600 960, saw it at 540 960"},
        {"expect hidden countButton\n", true, "expected countButton hidden, saw it shown"},
        {"expect shown countText 1 1\n", true, "expected countText shown at 1 1, saw it off the UI"},
        {"expect shown missingButton\n", true,
         "expected missingButton shown, saw no active object of that name"},
        {"expect shown countButton\n", false,
         "expected countButton shown, saw it with no picture or text on show"},
    };
    Image& picture = *counter->Owner().Get<Image>();
    for (const Case& c : cases) {
        picture.SetEnabled(c.pictureOn);
        const ScriptOutcome outcome = PlayScript(c.script);
        EXPECT_EQ(outcome.status, ScriptOutcome::Status::Failed) << c.script;
        EXPECT_EQ(outcome.message, c.message);
    }
    EXPECT_TRUE(PlayScript("expect hidden countButton\n").Passed()) << "a disabled picture is not on show";
}

TEST_F(ScriptPlayerTest, WaitPlaysGameTimeAndQuitEndsTheRun) {
    const double start = Time::UnscaledNow();
    const ScriptOutcome outcome = PlayScript("wait 1.5\nquit\nwait 10\n");
    EXPECT_EQ(outcome.status, ScriptOutcome::Status::Quit);
    EXPECT_NEAR(Time::UnscaledNow() - start, 1.5, 1e-9);
    EXPECT_TRUE(runtime->HasQuit());
}

TEST_F(ScriptPlayerTest, ARunStopsAtItsTimeLimit) {
    const ScriptOutcome outcome = PlayScript("wait 5\nwait 5\n", 2);
    EXPECT_EQ(outcome.status, ScriptOutcome::Status::TimedOut);
    EXPECT_EQ(outcome.line, 1) << "the wait that the limit cut";
}

TEST_F(ScriptPlayerTest, VideoAndClockLinesSetTheStandIns) {
    PlayScript("video unavailable\nclock 2026-05-01 13:05:09\n");
    EXPECT_FALSE(Sdk::IsRewardedVideoReady());
    EXPECT_EQ(Format::ClockTime12(Clock::Now()), "01:05:09.000 PM");
    StepSeconds(1);
    EXPECT_EQ(Format::TimeOfDay(Clock::Now()), "13:05:10") << "the clock goes on with game time";
}

}  // namespace
}  // namespace engine
