/*
 * Checks the animator's parameters, transitions, state clock and events by stepping a fixed number
 * of frames and reading the state name, the normalized time and the recorded calls. The fixture
 * registers two controllers and a sound clip, then builds a soldier that carries the animator and
 * a Thrower. Due events travel from the animator through the Thrower's event table to its methods,
 * which append to a list in call order. Several tests stop one frame short of a moment and then
 * step once more, so changing a state length or event time means recounting their frames.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/runtime.h"
#include "platform/time.h"
#include "tests/support/runtime_fixture.h"

namespace engine {
namespace {

using testing::RuntimeTest;

// At 60 frames a second, 30 frames are exactly 0.5 s of scaled time.

// Answers the animation events of its object and records them.
class Thrower : public Behaviour, public AnimationEventTarget {
  public:
    std::vector<std::string> calls;
    std::function<void()> onShoot;  // lets a test act from inside an event

    void ShootBall() {
        // Recorded before the callback runs, so the call is in the list even when the callback
        // swaps the controller.
        calls.push_back("ShootBall");
        if (onShoot) onShoot();
    }
    void AfterShot() { calls.push_back("AfterShot"); }
    void Say(const std::string& line) { calls.push_back("Say " + line); }
    // Cast to int so that 30 degrees reads "Lean 30" and not "Lean 30.000000".
    void Lean(float degrees) { calls.push_back("Lean " + std::to_string(static_cast<int>(degrees))); }
    void Step(int foot) { calls.push_back("Step " + std::to_string(foot)); }

    // An event finds its method by the name given here. The methods take nothing, a string, a
    // float or an int, and the parameter type decides which argument of the event is passed.
    void ListAnimationEvents(AnimationEventTable& table) override {
        table.Add("ShootBall", this, &Thrower::ShootBall);
        table.Add("AfterShot", this, &Thrower::AfterShot);
        table.Add("Say", this, &Thrower::Say);
        table.Add("Lean", this, &Thrower::Lean);
        table.Add("Step", this, &Thrower::Step);
    }
};

// Idle comes first and is therefore the starting state. The two events of Throw share one time, so
// their listed order is what tells them apart. An empty `from` matches any state, and exitTime 1
// means the end of the state. Die neither loops nor has a transition of its own, so it holds.
AnimatorController ThrowerController() {
    return {
        .name = "Thrower",
        .states = {{.name = "Idle", .length = 1, .loop = true},
                   {.name = "Throw",
                    .length = 0.8f,
                    .events = {{.time = 0.5f, .method = "ShootBall"}, {.time = 0.5f, .method = "AfterShot"}}},
                   {.name = "Die", .length = 1}},
        .transitions = {{.from = "Idle", .to = "Throw", .when = AnimatorCondition::Trigger("Throw")},
                        {.from = "Throw", .to = "Idle", .exitTime = 1},
                        {.from = "", .to = "Die", .when = AnimatorCondition::Trigger("Die")}}};
}

AnimatorController RunnerController() {
    return {.name = "Runner",
            .states = {{.name = "Run",
                        .length = 0.5f,
                        .loop = true,
                        .events = {{.time = 0.25f, .method = "Step", .intArgument = 1}}}}};
}

class AnimatorTest : public RuntimeTest {
  protected:
    void SetUp() override {
        BuildList builds;
        builds.AddResource("Animator/Thrower", ThrowerController());
        builds.AddResource("Animator/Runner", RunnerController());
        // Not a controller: it gives the swap test a path that exists but holds the wrong type.
        builds.AddResource("Animator/Cheer", AudioClip{"Cheer", 1});
        // The resources are registered first because the scene asks for a controller by path while
        // it is being built.
        builds.AddScene("test", [this] {
            soldier = GameObject::Create("soldier");
            animator = soldier->Add<Animator>();
            thrower = soldier->Add<Thrower>();
            animator->SetController("Animator/Thrower");
            bystander = GameObject::Create("bystander")->Add<Thrower>();
        });
        StartBuilds(std::move(builds));
    }

    GameObject* soldier = nullptr;
    Animator* animator = nullptr;
    Thrower* thrower = nullptr;
    Thrower* bystander = nullptr;  // on another object: never reached by the soldier's events
};

TEST_F(AnimatorTest, ParametersReadBackPerKindAndSurviveAControllerSwap) {
    EXPECT_FALSE(animator->GetBool("Sneak")) << "a name never set reads false or 0";
    EXPECT_EQ(animator->GetFloat("Speed"), 0.f);
    EXPECT_EQ(animator->GetInt("Death"), 0);
    EXPECT_FALSE(animator->GetTrigger("Talk"));

    animator->SetBool("HappyBool", true);
    animator->SetFloat("AnimationMultiplier", 0.75f);
    animator->SetInt("Happy", 2);
    animator->SetTrigger("Happy");
    // Values belong to the animator and not to its controller, so everything set above must still
    // read back after this swap.
    animator->SetController("Animator/Runner");

    EXPECT_TRUE(animator->GetBool("HappyBool"));
    EXPECT_EQ(animator->GetFloat("AnimationMultiplier"), 0.75f);
    EXPECT_EQ(animator->GetInt("Happy"), 2) << "an int and a trigger of one name are apart";
    EXPECT_TRUE(animator->GetTrigger("Happy"));
    // The int and the trigger called "Happy" must not show up as a bool of that name.
    EXPECT_FALSE(animator->GetBool("Happy"));

    animator->SetInt("Happy", 0);
    animator->ResetTrigger("Happy");
    EXPECT_EQ(animator->GetInt("Happy"), 0);
    EXPECT_FALSE(animator->GetTrigger("Happy"));
}

TEST_F(AnimatorTest, TriggerTakesItsTransitionAndIsUsedUp) {
    ASSERT_EQ(animator->StateName(), "Idle") << "a controller starts in its first state";
    animator->SetTrigger("Throw");
    StepFrames(1);
    EXPECT_EQ(animator->StateName(), "Throw");
    EXPECT_FALSE(animator->GetTrigger("Throw"));

    // No transition out of Throw takes "Throw": it stays set until it is reset.
    animator->SetTrigger("Throw");
    StepFrames(5);
    EXPECT_EQ(animator->StateName(), "Throw");
    EXPECT_TRUE(animator->GetTrigger("Throw"));

    // From any state.
    animator->SetTrigger("Die");
    StepFrames(1);
    EXPECT_EQ(animator->StateName(), "Die");
    EXPECT_FALSE(animator->GetTrigger("Die"));
}

// Each `fails` uses a value on or beside the limit: a speed of exactly 0.5 is neither above nor
// below 0.5, while 0.51 and 0.49 are.
TEST_F(AnimatorTest, ConditionsOnBoolsFloatsAndIntsHoldOnlyPastTheirValue) {
    struct Case {
        const char* label;
        AnimatorCondition when;
        std::function<void(Animator&)> fails;
        std::function<void(Animator&)> holds;
    };
    const std::vector<Case> cases = {
        {"bool", AnimatorCondition::BoolIs("Panic", true), [](Animator& a) { a.SetBool("Panic", false); },
         [](Animator& a) { a.SetBool("Panic", true); }},
        {"bool false", AnimatorCondition::BoolIs("Panic", false),
         [](Animator& a) { a.SetBool("Panic", true); }, [](Animator& a) { a.SetBool("Panic", false); }},
        {"float above", AnimatorCondition::FloatAbove("Speed", 0.5f),
         [](Animator& a) { a.SetFloat("Speed", 0.5f); }, [](Animator& a) { a.SetFloat("Speed", 0.51f); }},
        {"float below", AnimatorCondition::FloatBelow("Speed", 0.5f),
         [](Animator& a) { a.SetFloat("Speed", 0.5f); }, [](Animator& a) { a.SetFloat("Speed", 0.49f); }},
        {"int", AnimatorCondition::IntIs("Death", 2), [](Animator& a) { a.SetInt("Death", 1); },
         [](Animator& a) { a.SetInt("Death", 2); }},
    };
    for (const Case& c : cases) {
        const AnimatorController controller{
            .name = c.label,
            .states = {{.name = "Idle", .loop = true}, {.name = "Run", .loop = true}},
            .transitions = {{.from = "Idle", .to = "Run", .when = c.when}}};
        animator->SetController(&controller);
        // Set explicitly before the first frame, since parameters outlive the controller swap and
        // carry over from the previous case. An unset bool also reads false, which would satisfy
        // the "bool false" case at once.
        c.fails(*animator);
        StepFrames(2);
        EXPECT_EQ(animator->StateName(), "Idle") << c.label;
        c.holds(*animator);
        StepFrames(1);
        EXPECT_EQ(animator->StateName(), "Run") << c.label;
        animator->SetController(nullptr);  // before the controller goes out of scope
    }
}

TEST_F(AnimatorTest, ExitTimeTransitionWaitsForTheEndOfTheState) {
    animator->Play("Throw");  // 0.8 s = 48 frames
    StepFrames(47);
    EXPECT_EQ(animator->StateName(), "Throw");
    EXPECT_LT(animator->NormalizedTime(), 1.f);
    StepFrames(1);
    EXPECT_EQ(animator->StateName(), "Idle");
    // Compared exactly: no time from the old state may spill into the new one.
    EXPECT_EQ(animator->NormalizedTime(), 0.f) << "the new state starts at 0";
}

TEST_F(AnimatorTest, EventFiresAtItsStateTimeOnScaledTime) {
    struct Case {
        float timeScale;
        float speed;
        int framesBefore;  // frames after which the 0.5-s event has not fired; it fires in the next one
    };
    // The event needs 0.5 s of state time, and each frame adds 1/60 s times scale times speed.
    // That makes 30 frames at normal pace, 60 at half scale and 15 at double speed, so the last
    // silent frames are 29, 59 and 14.
    for (Case c : {Case{1, 1, 29}, Case{0.5f, 1, 59}, Case{1, 2, 14}}) {
        Time::SetScale(c.timeScale);
        animator->speed = c.speed;
        thrower->calls.clear();
        animator->Play("Throw");
        StepFrames(c.framesBefore);
        EXPECT_TRUE(thrower->calls.empty()) << "scale " << c.timeScale << " speed " << c.speed;
        StepFrames(1);
        // Both events fall due in the same frame and must arrive in the order the controller lists
        // them.
        EXPECT_EQ(thrower->calls, (std::vector<std::string>{"ShootBall", "AfterShot"}))
            << "scale " << c.timeScale << " speed " << c.speed;
    }
    EXPECT_TRUE(bystander->calls.empty()) << "only the animator's own object answers";
}

TEST_F(AnimatorTest, TimeScaleZeroFreezesTimeEventsAndTransitions) {
    animator->Play("Throw");
    // 15 frames are 0.25 s, which leaves the state short of both its events at 0.5 s and its end
    // at 0.8 s.
    StepFrames(15);
    const float before = animator->NormalizedTime();
    Time::SetScale(0);
    animator->SetTrigger("Die");
    StepFrames(120);
    EXPECT_EQ(animator->NormalizedTime(), before);
    EXPECT_EQ(animator->StateName(), "Throw");
    EXPECT_TRUE(thrower->calls.empty());

    Time::SetScale(1);
    StepFrames(1);
    EXPECT_EQ(animator->StateName(), "Die") << "the trigger waited for time to run";
}

TEST_F(AnimatorTest, AnInactiveAnimatorKeepsItsStateAndItsTimeStandsStill) {
    animator->Play("Throw");
    StepFrames(20);
    soldier->SetActive(false);
    // Two seconds, longer than the whole 0.8 s state: had they counted, both the events and the
    // return to Idle would have come.
    StepFrames(120);
    soldier->SetActive(true);
    EXPECT_EQ(animator->StateName(), "Throw");
    // 20 frames before the pause and 9 after make 29, one short of the event.
    StepFrames(9);
    EXPECT_TRUE(thrower->calls.empty());
    StepFrames(1);
    EXPECT_EQ(thrower->calls.front(), "ShootBall") << "30 frames of its own time";
}

TEST_F(AnimatorTest, PlayRestartsTheStateAndItsEvents) {
    animator->Play("Throw");
    StepFrames(20);
    animator->Play("Throw");
    EXPECT_EQ(animator->NormalizedTime(), 0.f);
    StepFrames(29);
    EXPECT_TRUE(thrower->calls.empty()) << "the event is 30 frames after the restart, not 10";
    StepFrames(1);
    // One call of each event: the restart neither drops nor doubles them.
    EXPECT_EQ(thrower->calls.size(), 2u);
}

TEST_F(AnimatorTest, PlayOfAStateTheControllerLacksLogsAndKeepsTheCurrentOne) {
    animator->Play("Throw");
    animator->Play("Dance");
    EXPECT_EQ(animator->StateName(), "Throw");
    ASSERT_EQ(LogLines().size(), 1u);
    EXPECT_NE(LogLines()[0].find("Dance"), std::string::npos);
}

TEST_F(AnimatorTest, StatesHoldAtTheirEndOrLoop) {
    animator->Play("Die");  // 1 s, holds
    StepFrames(90);
    // 90 frames are 1.5 s. A state that holds stops at 1, while the looping one below wraps to
    // 0.5.
    EXPECT_EQ(animator->NormalizedTime(), 1.f);
    animator->Play("Idle");  // 1 s, loops
    StepFrames(90);
    EXPECT_NEAR(animator->NormalizedTime(), 0.5f, 1e-6f);
    EXPECT_EQ(animator->StateName(), "Idle");
}

TEST_F(AnimatorTest, LoopingStateFiresItsEventsOnEveryPass) {
    animator->SetController("Animator/Runner");  // Run: 0.5 s, a step at 0.25 s
    StepFrames(14);
    EXPECT_TRUE(thrower->calls.empty());
    // The steps fall on frames 15, 45 and 75, one in each pass of 30 frames.
    StepFrames(90 - 14);  // 1.5 s: three passes
    EXPECT_EQ(thrower->calls, (std::vector<std::string>{"Step 1", "Step 1", "Step 1"}));
}

TEST_F(AnimatorTest, EventsPassTheirArgumentByTheMethodsParameterType) {
    const AnimatorController controller{
        .name = "Talker",
        .states = {{.name = "Talk",
                    .events = {{.time = 0.1f, .method = "Say", .stringArgument = "Halt"},
                               {.time = 0.1f, .method = "Lean", .floatArgument = 30},
                               {.time = 0.2f, .method = "Step", .intArgument = 2}}}}};
    animator->SetController(&controller);
    // Frame 6 reaches the two events at 0.1 s and frame 12 the one at 0.2 s.
    StepFrames(12);
    EXPECT_EQ(thrower->calls, (std::vector<std::string>{"Say Halt", "Lean 30", "Step 2"}));
    animator->SetController(nullptr);
}

TEST_F(AnimatorTest, EveryAnsweringComponentOfTheObjectIsCalledAndNoAnswerIsAnError) {
    Thrower* second = soldier->Add<Thrower>();
    second->SetEnabled(false);  // events reach disabled components too
    const AnimatorController controller{
        .name = "Mixed",
        .states = {{.name = "Act",
                    .events = {{.time = 0.1f, .method = "ShootBall"}, {.time = 0.2f, .method = "Salute"}}}}};
    animator->SetController(&controller);
    StepFrames(12);
    EXPECT_EQ(thrower->calls, (std::vector<std::string>{"ShootBall"}));
    EXPECT_EQ(second->calls, (std::vector<std::string>{"ShootBall"}));
    // "Salute" is in neither component's table, yet the error is logged once for the event and not
    // once per component.
    ASSERT_EQ(LogLines().size(), 1u);
    EXPECT_NE(LogLines()[0].find("Salute"), std::string::npos);
    animator->SetController(nullptr);
}

TEST_F(AnimatorTest, AnEventThatChangesTheStateEndsTheEventsOfTheOldOne) {
    // The swap happens inside the first of two events due in the same frame, so the animator must
    // notice the new state before it goes on to the second.
    thrower->onShoot = [this] { animator->SetController("Animator/Runner"); };
    animator->Play("Throw");
    StepFrames(30);
    EXPECT_EQ(thrower->calls, (std::vector<std::string>{"ShootBall"})) << "AfterShot belonged to Throw";
    EXPECT_EQ(animator->StateName(), "Run");
    // Run has its step at 0.25 s, which is 15 frames after the swap.
    StepFrames(15);
    EXPECT_EQ(thrower->calls.back(), "Step 1") << "the new state's clock started at the swap";
}

TEST_F(AnimatorTest, ControllerSwapsByResourcePath) {
    animator->SetController("Animator/Runner");
    EXPECT_EQ(animator->ControllerName(), "Runner");
    EXPECT_EQ(animator->StateName(), "Run");
    EXPECT_TRUE(LogLines().empty());

    // Nothing there, or something that is not a controller: an error, and the runner stays.
    for (const char* path : {"Animator/Nobody", "Animator/Cheer"}) {
        animator->SetController(path);
        EXPECT_EQ(animator->ControllerName(), "Runner") << path;
        EXPECT_EQ(animator->StateName(), "Run") << path;
    }
    // One error for each bad path; the good swap before them logged nothing.
    ASSERT_EQ(LogLines().size(), 2u);
    EXPECT_NE(LogLines()[0].find("Animator/Nobody"), std::string::npos);
}

TEST_F(AnimatorTest, WithoutAControllerPlayRecordsAnyStateThatHolds) {
    // Find gives null for an unknown path without logging, and passing that null clears the
    // controller. Passing the bad path itself would log an error and keep the current one.
    animator->SetController(Resources::Find<AnimatorController>("Animator/Nobody"));
    EXPECT_EQ(animator->Controller(), nullptr);
    EXPECT_EQ(animator->ControllerName(), "");
    EXPECT_EQ(animator->StateName(), "");

    animator->Play("Walking");
    StepFrames(120);
    EXPECT_EQ(animator->StateName(), "Walking");
    // With no controller there is no state length to measure against, so the time stays at 0
    // however many frames pass.
    EXPECT_EQ(animator->NormalizedTime(), 0.f);
    EXPECT_TRUE(LogLines().empty());
}

}  // namespace
}  // namespace engine
