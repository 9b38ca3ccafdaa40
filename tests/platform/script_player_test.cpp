/*
 * Plays short text scripts against small scenes and checks both the reported outcome and the
 * effect on the running game. A scripted click travels through the UI to Counter, which writes a
 * text and a setting, and the expect lines read those back. A second fixture repeats object names
 * to test how a script addresses one of several. Scripts played one after another in a test share
 * one runtime, so clicks, settings and touches carry over unless the test resets them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "tests/support/runtime_fixture.h"

namespace engine {
namespace {

using testing::RuntimeTest;

// A button that writes its click count into a text and the settings.
class Counter : public Behaviour {
  public:
    // Has to be set before the first click, because Count writes through it without a check.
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
            // An anchored position of 0, 0 puts the button's centre at 540 960 in script
            // coordinates, the point that later tests tap and expect.
            rect->anchoredPosition = {0, 0};
            rect->sizeDelta = {200, 100};
            go->Add<Image>();
            counter = go->Add<Counter>();
            // This object gets no UiRect, which is why a script sees its text as shown but reports
            // its position as off the UI.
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

TEST_F(ScriptPlayerTest, TypeAndKeyLinesEditTheFocusedFieldAndTextsShowOnlyWhatIsVisible) {
    GameObject* go = GameObject::Create("nameField");
    go->Add<UiRect>()->sizeDelta = {200, 100};
    auto* field = go->Add<TextField>();
    // Typed text goes to the focused field, so the focus has to be set before the script runs.
    field->Focus();
    counter->label->text = "Élodie";
    // The limit counts characters, not bytes: "É" takes two bytes in UTF-8, and a cut after two
    // bytes would leave "É" alone instead of "Él".
    counter->label->maxVisibleCharacters = 2;
    const ScriptOutcome outcome = PlayScript(
        "type \"éLO\"\n"
        "key Backspace\n"
        "type \"d\"\n"
        "expect text countText \"Él\"\n");
    EXPECT_TRUE(outcome.Passed()) << outcome.message;
    // Typing gives "éLO", Backspace takes the O away and the last line adds d.
    EXPECT_EQ(field->GetText(), "éLd");
    counter->label->text = "Brook";
    // The limit of 2 is still in force, so the full word fails and the message quotes the visible
    // "Br".
    EXPECT_EQ(PlayScript("expect text countText \"Brook\"\n").message,
              "expected text \"Brook\" on countText, saw \"Br\"");
}

TEST_F(ScriptPlayerTest, ShownAndHiddenSeeWhatIsOnScreenAndWhere) {
    // The button is at 540 960, so the second line is off by 0.8 and 0.6 and still holds:
    // positions are compared with some leeway. A name that no object has counts as hidden.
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
    // Taken by reference, because the loop switches this very picture on or off before each
    // script.
    Image& picture = *counter->Owner().Get<Image>();
    for (const Case& c : cases) {
        picture.SetEnabled(c.pictureOn);
        const ScriptOutcome outcome = PlayScript(c.script);
        EXPECT_EQ(outcome.status, ScriptOutcome::Status::Failed) << c.script;
        EXPECT_EQ(outcome.message, c.message);
    }
    // Relies on the last case above having left the picture switched off.
    EXPECT_TRUE(PlayScript("expect hidden countButton\n").Passed()) << "a disabled picture is not on show";
}

TEST_F(ScriptPlayerTest, WaitPlaysGameTimeAndQuitEndsTheRun) {
    const double start = Time::UnscaledNow();
    const ScriptOutcome outcome = PlayScript("wait 1.5\nquit\nwait 10\n");
    EXPECT_EQ(outcome.status, ScriptOutcome::Status::Quit);
    // The measured time ends at the quit; had the line after it played, this would read 11.5.
    EXPECT_NEAR(Time::UnscaledNow() - start, 1.5, 1e-9);
    EXPECT_TRUE(runtime->HasQuit());
}

TEST_F(ScriptPlayerTest, ARunStopsAtItsTimeLimit) {
    // The 2 is the limit in seconds. It falls inside the first wait, so the second line is never
    // reached.
    const ScriptOutcome outcome = PlayScript("wait 5\nwait 5\n", 2);
    EXPECT_EQ(outcome.status, ScriptOutcome::Status::TimedOut);
    EXPECT_EQ(outcome.line, 1) << "the wait that the limit cut";
}

TEST_F(ScriptPlayerTest, VideoAndClockLinesSetTheStandIns) {
    PlayScript("video unavailable\nclock 2026-05-01 13:05:09\n");
    EXPECT_FALSE(Sdk::IsRewardedVideoReady());
    // 13 hours read as 01 PM. The zero milliseconds also show that no game time passed after the
    // clock was set.
    EXPECT_EQ(Format::ClockTime12(Clock::Now()), "01:05:09.000 PM");
    StepSeconds(1);
    EXPECT_EQ(Format::TimeOfDay(Clock::Now()), "13:05:10") << "the clock goes on with game time";
}

TEST_F(ScriptPlayerTest, ASubnormalFloatIsStoredAsReadAtLoad) {
    EXPECT_TRUE(PlayScript("set float Tiny 1e-40\nwait 0.1\n").Passed());
    // 1e-40 lies below the smallest normal float, about 1.18e-38, but can still be held with
    // reduced precision. A value flushed to zero on the way would be classed as FP_ZERO.
    EXPECT_EQ(std::fpclassify(Settings::GetFloat("Tiny")), FP_SUBNORMAL);
}

TEST_F(ScriptPlayerTest, EveryLineStopsAtTheTimeLimitAndSaysSo) {
    struct Case {
        const char* script;
        int line;
    };
    const Case cases[] = {
        {"wait 5\n", 1},
        {"wait 1\nwait 300000000000000000000000000000000000000\n", 2},
        {"drag 0 0 100 100 5\n", 1},
        {"drag 0 0 100 100 300000000000000000000000000000000000000\n", 1},
        {"wait 2\ntap 10 10\n", 2},
        {"wait 2\nclick countButton\n", 2},
        {"wait 1.99\nswipe left\n", 2},
    };
    for (const Case& c : cases) {
        const double start = Time::UnscaledNow();
        const ScriptOutcome outcome = PlayScript(c.script, 2);
        EXPECT_EQ(outcome.status, ScriptOutcome::Status::TimedOut) << c.script;
        EXPECT_EQ(outcome.line, c.line) << c.script;
        EXPECT_NE(outcome.message.find("the run reached its limit of"), std::string::npos) << outcome.message;
        // Lets a run pass its limit by one frame, but not by two: at 60 frames a second the bound
        // is 2.025 seconds.
        EXPECT_LE(Time::UnscaledNow() - start, 2 + 1.5 / runtime->FramesPerSecond()) << c.script;
        // A drag cut short can leave the finger down. It is lifted, and a frame is run, so the
        // next case starts without a touch.
        runtime->input().ReleaseFinger(0, {});
        StepFrames(1);
    }
    EXPECT_EQ(PlayScript("wait 2\n", 2).status, ScriptOutcome::Status::Finished)
        << "a wait that ends on the limit has played in full";
}

TEST_F(ScriptPlayerTest, TheInputChannelShowsEachLinePlayedAndHowTheRunEnded) {
    // Drops whatever was journalled earlier, so the list compared below comes from this run alone.
    runtime->journal().Clear();
    PlayScript(
        "set int \"Start Coins\" 5 # before the start\n"
        "tap 540 960\n"
        "expect key Clicks 1\n"
        "expect text countText \"9\"\n"
        "wait 1\n");
    // The comment after # is not echoed, and checks are marked as held or failed. The failed
    // expect is the fourth line and ends the run, so the wait after it is neither shown nor
    // counted.
    EXPECT_EQ(Journal("input"),
              (std::vector<std::string>{"set int \"Start Coins\" 5", "tap 540 960",
                                        "expect key Clicks 1 held", "expect text countText 9 failed",
                                        "script: 4 lines, expect failed at script:4"}));
    struct Case {
        const char* script;
        const char* closing;
    };
    // The count covers the lines that were begun: two of three when quit comes second, and two
    // when the limit cuts the second wait.
    const Case cases[] = {
        {"wait 0.1\n", "script: 1 line, ended at its last line"},
        {"click nothingHere\n", "script: 1 line, click failed at script:1"},
        {"wait 0.5\nwait 5\n", "script: 2 lines, stopped at the time limit at script:2"},
        {"wait 0.1\nquit\nwait 1\n", "script: 2 lines, ended at quit"},  // last: the app is gone after it
    };
    for (const Case& c : cases) {
        runtime->journal().Clear();
        // The limit is 1 second: the third script finishes its 0.5 second wait and is cut during
        // the next.
        PlayScript(c.script, 1);
        EXPECT_EQ(Journal("input").back(), c.closing) << c.script;
    }
}

TEST_F(ScriptPlayerTest, AppLinesRaiseTheAppEventsAsTheDeviceDoes) {
    struct Recorder : Behaviour {
        std::vector<std::string> seen;
        void OnAppPause(bool paused) override { seen.push_back(paused ? "pause" : "resume"); }
        void OnAppFocus(bool focused) override { seen.push_back(focused ? "focus" : "unfocus"); }
        void OnLowMemory() { seen.push_back("memory"); }
    };
    Recorder* recorder = GameObject::Create("recorder")->Add<Recorder>();
    // Pause and focus reach the component through overridden methods, but low memory is an event
    // that it has to subscribe to.
    App::LowMemory().Add(recorder, &Recorder::OnLowMemory);
    const ScriptOutcome outcome = PlayScript("app pause\napp resume\napp unfocus\napp focus\napp memory\n");
    EXPECT_TRUE(outcome.Passed()) << outcome.message;
    EXPECT_EQ(recorder->seen, (std::vector<std::string>{"pause", "resume", "unfocus", "focus", "memory"}));
    EXPECT_FALSE(App::IsPaused());
    EXPECT_TRUE(App::HasFocus());
    // This test stores no setting, so the commit made at the pause finds nothing to write.
    EXPECT_EQ(Journal("settings").back(), "nothing to save at pause") << "a pause commits the store";
}

TEST_F(ScriptPlayerTest, CancelEndsTheFingersTouchAsCancelled) {
    struct PhaseRecorder : Behaviour {
        std::vector<TouchPhase> phases;
        void OnFrame() override {
            // Frames without a touch record nothing, so the frames of the closing wait add no
            // entry.
            if (Input::TouchCount() > 0) phases.push_back(Input::GetTouch(0).phase);
        }
    };
    PhaseRecorder* recorder = GameObject::Create("recorder")->Add<PhaseRecorder>();
    EXPECT_TRUE(PlayScript("press 10 10\ncancel\nwait 0.1\n").Passed());
    EXPECT_EQ(recorder->phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Cancelled}));
}

TEST_F(ScriptPlayerTest, ASecondFingerGoesDownBesideTheFirstAndLiftsOnItsOwn) {
    struct TouchRecorder : Behaviour {
        std::vector<std::vector<TouchPhase>> frames;
        void OnFrame() override {
            std::vector<TouchPhase> phases;
            // The list is stored even when it is empty, so a stray frame without touches would
            // show up as an extra entry.
            for (int i = 0; i < Input::TouchCount(); ++i) phases.push_back(Input::GetTouch(i).phase);
            frames.push_back(phases);
        }
    };
    TouchRecorder* recorder = GameObject::Create("recorder")->Add<TouchRecorder>();
    // Each line takes one frame, so five lines give five entries. The trailing 2 names the second
    // finger, and lines without a number act on the first. While the second moves and lifts, the
    // first has to read Stationary, and the cancel then ends the first alone.
    EXPECT_TRUE(
        PlayScript("press 10 10\npress 500 500 2\nmove 520 500 2\nrelease 520 500 2\ncancel\n").Passed());
    using P = TouchPhase;
    EXPECT_EQ(recorder->frames, (std::vector<std::vector<P>>{{P::Began},
                                                             {P::Stationary, P::Began},
                                                             {P::Stationary, P::Moved},
                                                             {P::Stationary, P::Ended},
                                                             {P::Cancelled}}));
}

// Two panels whose buttons share their names, as a level's reward rows do.
class ScriptNamesTest : public RuntimeTest {
  protected:
    void SetUp() override {
        StartScene([this] {
            for (const char* panelName : {"panelA", "panelB"}) {
                GameObject* panel = GameObject::Create(panelName);
                GameObject* option = GameObject::Create("option0", panel);
                auto* rect = option->Add<UiRect>();
                // The centres lie 300 to either side of the middle. At a width of 200 the buttons
                // end at -200 and 200, so a click on one cannot land on the other. The name is
                // compared as a std::string because == on two char pointers would compare
                // addresses.
                rect->anchoredPosition = {panelName == std::string("panelA") ? -300.f : 300.f, 0};
                rect->sizeDelta = {200, 100};
                option->Add<Image>();
                auto* counter = option->Add<Counter>();
                counter->label = GameObject::Create("optionText", option)->Add<Text>();
                option->Add<Button>()->onClick.Add(counter, &Counter::Count);
                counters.push_back(counter);
            }
            // The parent gives the crate two valid names in a script: "crate" and "table/crate".
            crate = GameObject::Create("crate", GameObject::Create("table"));
            crate->GetTransform().SetPosition({1, 2, 3});
            crate->GetTransform().SetEulerAngles({0, 90, 30});
        });
    }
    // In creation order: index 0 belongs to panelA and index 1 to panelB.
    std::vector<Counter*> counters;
    GameObject* crate = nullptr;
};

TEST_F(ScriptNamesTest, ANameThatSeveralActiveObjectsAnswerToIsRefusedWithTheirPaths) {
    const char* const lines[] = {"click option0", "expect text option0 \"1\"", "expect shown option0",
                                 "expect hidden option0", "expect position option0 0 0 0"};
    // An ambiguous name fails every kind of line, even "expect hidden", instead of quietly
    // standing for the first match.
    for (const char* line : lines) {
        const ScriptOutcome outcome = PlayScript(line);
        EXPECT_EQ(outcome.status, ScriptOutcome::Status::Failed) << line;
        EXPECT_NE(
            outcome.message.find("2 active objects of that name (panelA/option0, panelB/option0); name one "
                                 "by its path"),
            std::string::npos)
            << outcome.message;
    }
    EXPECT_EQ(counters[0]->clicks + counters[1]->clicks, 0) << "nothing was clicked";
}

TEST_F(ScriptNamesTest, APathPicksOneAndAnInactiveNamesakeDoesNotCount) {
    // option0 has no text of its own; its text is read from the child optionText, so both paths
    // give "1". The last line holds because panelC does not exist.
    const ScriptOutcome byPath = PlayScript(
        "click panelB/option0\n"
        "expect text panelB/option0 \"1\"\n"
        "expect text panelB/option0/optionText \"1\"\n"
        "expect text panelA/option0 \"\"\n"
        "expect hidden panelC/option0\n");
    EXPECT_TRUE(byPath.Passed()) << byPath.message;
    EXPECT_EQ(counters[0]->clicks, 0);
    EXPECT_EQ(counters[1]->clicks, 1);

    // One active option0 is left, so the short name is clear again. The click from the first
    // script still counts, which is why the text is now "2".
    counters[0]->Owner().SetActive(false);
    const ScriptOutcome byName = PlayScript("click option0\nexpect text option0 \"2\"\n");
    EXPECT_TRUE(byName.Passed()) << byName.message;
    EXPECT_EQ(counters[1]->clicks, 2);
}

TEST_F(ScriptNamesTest, PositionAndAnglesAreCheckedWithinTheirTolerance) {
    // Without a fourth number the tolerance is 0.01, so 1.004 and 1.996 hold; 1.05 needs the 0.1
    // given on its line. Angles are compared around the circle: 360, -270 and 390 are the same
    // turn as 0, 90 and 30.
    const ScriptOutcome held = PlayScript(
        "expect position crate 1 2 3\n"
        "expect position table/crate 1.004 1.996 3\n"
        "expect position crate 1.05 2 3 0.1\n"
        "expect angles crate 0 90 30\n"
        "expect angles crate 360 -270 390\n"
        "expect angles crate 0.3 90 29.8 0.5\n");
    EXPECT_TRUE(held.Passed()) << held.line << ": " << held.message;

    struct Case {
        const char* line;
        const char* message;
    };
    // 3.05 misses 3 by more than 0.01, and 91 misses 90. The text of the angles case stops before
    // the measured angles, which is why messages are compared by their beginning.
    const Case cases[] = {
        {"expect position crate 1 2 3.05", "expected crate at 1 2 3.05 (within 0.01), saw it at 1 2 3"},
        {"expect angles crate 0 91 30", "expected crate turned to 0 91 30 (within 0.01), saw it turned to "},
        {"expect position box 0 0 0",
         "expected box at 0 0 0 (within 0.01), saw no active object of that name"},
    };
    for (const Case& c : cases) {
        const ScriptOutcome outcome = PlayScript(c.line);
        EXPECT_EQ(outcome.status, ScriptOutcome::Status::Failed) << c.line;
        EXPECT_TRUE(outcome.message.starts_with(c.message)) << outcome.message;
    }
}

}  // namespace
}  // namespace engine
