/*
 * Tests the tween engine: when a tween reads its start, how it advances, loops, joins sequences
 * and is killed, and which callbacks it runs. Each test makes tweens, steps an exact number of
 * frames and compares the tweened value with one computed from the elapsed time. Most use linear
 * easing, so the expected value is the share of the time gone by. Handles are then asked whether
 * the tween still lives, which separates one that ended or was killed from one that waits. The
 * fixture has two scenes, so that a load can take the tweened objects away.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/runtime.h"
#include "platform/time.h"
#include "platform/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_group.h"
#include "platform/ui/ui_rect.h"
#include "tests/support/runtime_fixture.h"

namespace engine {
namespace {

using testing::RuntimeTest;

// At 60 frames a second, 3 frames are exactly 0.05 s; frame counts below are chosen on that grid unless a
// test is about time that does not fall on it.
constexpr int kFramesPerSecond = 60;

// A plain number with a getter and a setter, as the coin count is tweened.
struct Number {
    float value = 0;
    // Getter and setter both hold `this`, so a Number has to stay in place for as long as a tween
    // made from it can run.
    Tween::Getter<float> Get() {
        return [this] { return value; };
    }
    Tween::Setter<float> Set() {
        return [this](float v) { value = v; };
    }
};

class TweenTest : public RuntimeTest {
  protected:
    // The first scene supplies the two transforms that the tests move. After a load of "second"
    // those objects are gone and `box` and `other` must not be used.
    void SetUp() override {
        BuildList builds;
        builds.AddScene("first", [this] {
            box = &GameObject::Create("box")->GetTransform();
            other = &GameObject::Create("other")->GetTransform();
        });
        builds.AddScene("second", [] { GameObject::Create("fresh"); });
        StartBuilds(std::move(builds));
    }

    // A linear tween of a plain number from its value to `to`.
    Tween Linear(Number& n, float to, float seconds) {
        return Tween::Float(n.Get(), n.Set(), to, seconds).SetEase(Ease::Linear);
    }

    Transform* box = nullptr;
    Transform* other = nullptr;
};

TEST_F(TweenTest, StartValueIsReadWhenTheDelayEndsAndTheEndValueAtTheCall) {
    int starts = 0;
    Vector3 to{10, 0, 0};
    // The delay ends on frame 30 and the start is read there as x = 4. Half way through the second
    // that follows, x is 4 + (10 - 4) / 2 = 7.
    Tween::Move(*box, to, 1).SetEase(Ease::Linear).SetDelay(0.5f).OnStart([&] { ++starts; });
    to = {};  // the end was taken at the call
    StepFrames(15);
    EXPECT_EQ(box->Position(), Vector3::Zero()) << "nothing moves during the delay";
    box->SetPosition({4, 0, 0});
    StepFrames(15);
    EXPECT_EQ(starts, 1) << "started when the delay ended";
    EXPECT_EQ(box->Position(), (Vector3{4, 0, 0})) << "it starts from where the object is then";
    StepFrames(30);
    EXPECT_NEAR(box->Position().x, 7, 1e-4);
    StepFrames(30);
    EXPECT_EQ(box->Position(), (Vector3{10, 0, 0}));
    EXPECT_EQ(starts, 1);
}

// Runs `call` in its first OnFrame, before that frame's tween update.
class FirstFrameCall : public Behaviour {
  public:
    // Has to be set before the first frame is stepped, as calling an empty std::function throws.
    std::function<void()> call;
    void OnFirstFrame() override { call(); }
};

TEST_F(TweenTest, ATweenAdvancesFromTheFrameAfterItsCallAndEndsOnTheFrameItsTimeIsUp) {
    int completions = 0;
    Tween t;
    box->Owner().Add<FirstFrameCall>()->call = [&] {
        t = Tween::Scale(*box, 2.f, 1).OnComplete([&] { ++completions; });
    };
    StepFrames(1);
    EXPECT_EQ(box->LocalScale(), Vector3::One())
        << "made in this frame's OnFirstFrame: it waits for the next";
    // The frame that made the tween does not count. Of the 60 that do, 59 have passed here, so the
    // tween must still be alive; the next one ends it.
    StepFrames(kFramesPerSecond - 1);
    EXPECT_TRUE(t.IsActive());
    EXPECT_EQ(completions, 0);
    StepFrames(1);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(box->LocalScale(), (Vector3{2, 2, 2}));
}

TEST_F(TweenTest, CallbacksRunOnceAtStartEveryAdvancedFrameAndAfterTheLastLoop) {
    std::vector<std::string> calls;
    Number n;
    // With a delay of 0.25 s and two loops of 0.5 s, it starts on frame 15, ends its first loop on
    // frame 45 and completes on frame 75.
    Linear(n, 1, 0.5f)
        .SetDelay(0.25f)
        .SetLoops(2)
        .OnStart([&] { calls.push_back("start"); })
        .OnUpdate([&] {
            // Folds a run of updates into one entry, so the expected list shows the order without
            // depending on the number of frames.
            if (calls.empty() || calls.back() != "update") calls.push_back("update");
        })
        .OnComplete([&] { calls.push_back("complete"); });
    StepFrames(14);
    EXPECT_TRUE(calls.empty()) << "nothing during the delay";
    StepFrames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "update"}));
    StepFrames(30);
    EXPECT_EQ(calls.back(), "update") << "the end of the first loop is not the end";
    StepFrames(30);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "update", "complete"}));
    StepFrames(10);
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(TweenTest, ZeroSecondTweenAppliesAtOnceAndCompletesFromTheNextUpdate) {
    std::vector<std::string> calls;
    // The callbacks are attached after Scale has returned, so they can be heard only if start and
    // completion wait for an update. The handle stays active until then.
    Tween t = Tween::Scale(*box, 3.f, 0).OnStart([&] { calls.push_back("start"); }).OnComplete([&] {
        calls.push_back("complete");
    });
    EXPECT_EQ(box->LocalScale(), (Vector3{3, 3, 3})) << "inside the call";
    EXPECT_TRUE(calls.empty()) << "no callback inside the call";
    EXPECT_TRUE(t.IsActive());
    StepFrames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "complete"}));
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, OptionsChainedOntoAZeroSecondCallCountAsGivenInIt) {
    struct Case {
        const char* name;
        std::function<Tween(Transform&)> make;
        float atOnce;  // x right after the call (the box starts at x = 1)
        int frames;
        float later;  // x after that many frames
    };
    // An option arrives when the zero-second move has already been applied, so it has to correct
    // the value: SetDelay puts x back to 1 until frame 15 (0.25 s), and Relative makes it 1 + 2 =
    // 3. The yoyo goes from 1 to 5 and back to 1, so nothing is seen to move.
    const Case cases[] = {
        {"a delay waits for it",
         [](Transform& t) { return Tween::MoveAxis(t, Axis::X, 5, 0).SetDelay(0.25f); }, 1, 15, 5},
        {"relative adds to the start",
         [](Transform& t) { return Tween::MoveAxis(t, Axis::X, 2, 0).Relative(); }, 3, 1, 3},
        {"an even yoyo ends where it began",
         [](Transform& t) { return Tween::MoveAxis(t, Axis::X, 5, 0).SetLoops(2, LoopMode::Yoyo); }, 1, 1, 1},
    };
    for (const Case& c : cases) {
        box->SetPosition({1, 0, 0});
        Tween t = c.make(*box);
        EXPECT_FLOAT_EQ(box->Position().x, c.atOnce) << c.name;
        // Stops one frame short; for the cases of a single frame this steps nothing and checks the
        // handle right after the call.
        StepFrames(c.frames - 1);
        EXPECT_TRUE(t.IsActive()) << c.name;
        StepFrames(1);
        EXPECT_FLOAT_EQ(box->Position().x, c.later) << c.name;
        StepFrames(1);
        EXPECT_FALSE(t.IsActive()) << c.name;
    }
}

TEST_F(TweenTest, TimePastTheEndOfALoopCarriesIntoTheNextOne) {
    // 0.12 s loops: frame 8 (0.1333 s) is 0.0133 s into the second loop.
    const float intoSecond = (8.f / kFramesPerSecond - 0.12f) / 0.12f;
    struct Case {
        LoopMode mode;
        int loops;
        float atFrame8;
        float atEnd;
    };
    // `intoSecond` is 0.0133 / 0.12, about 0.111. Restart reads that value and Yoyo, on its way
    // back, 0.889. An even number of yoyo loops ends at the start value and an odd number at the
    // end value.
    const Case cases[] = {
        {LoopMode::Restart, 2, intoSecond, 1},
        {LoopMode::Yoyo, 2, 1 - intoSecond, 0},
        {LoopMode::Yoyo, 3, 1 - intoSecond, 1},
    };
    for (const Case& c : cases) {
        Number n;
        Linear(n, 1, 0.12f).SetLoops(c.loops, c.mode);
        StepFrames(8);
        EXPECT_NEAR(n.value, c.atFrame8, 1e-4) << c.loops;
        // The longest case lasts 3 x 0.12 = 0.36 s, so one more second is enough for each, and
        // overshoot must not show in the final value.
        StepFrames(kFramesPerSecond);
        EXPECT_EQ(n.value, c.atEnd) << c.loops << " loops end exactly there";
    }
}

TEST_F(TweenTest, EndlessYoyoGoesBackAndForthUntilKilled) {
    Number n;
    Tween t = Linear(n, 1, 0.5f).SetLoops(-1, LoopMode::Yoyo);
    // 0.75 s is one swing of 0.5 s and half of the way back. A full swing there and back takes 1
    // s, so ten further seconds come to the same point.
    StepFrames(45);
    EXPECT_NEAR(n.value, 0.5f, 1e-4) << "half way back";
    StepFrames(10 * kFramesPerSecond);
    EXPECT_TRUE(t.IsActive());
    EXPECT_NEAR(n.value, 0.5f, 1e-4) << "ten seconds later, at the same point of its swing";
    t.Kill();
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, SequenceTimePastAStepsEndCarriesIntoTheNextStep) {
    Number n;
    std::vector<std::string> calls;
    Tween::Sequence()
        .Then(Linear(n, 1, 0.12f))
        .Then(Linear(n, 3, 0.12f))  // from 1: its start is read when it starts
        .ThenCall([&] { calls.push_back("call"); })
        .OnComplete([&] { calls.push_back("complete"); });
    StepFrames(8);
    // The second step runs from 1 to 3 and is 0.111 of the way through: 1 + 2 x 0.111 = 1.222.
    // Starting it afresh on this frame would leave the value at 1.
    EXPECT_NEAR(n.value, 1 + 2 * (8.f / kFramesPerSecond - 0.12f) / 0.12f, 1e-4);
    StepFrames(7);  // 0.25 s: past both steps
    EXPECT_EQ(n.value, 3);
    // Both steps end by 0.24 s, so the call and the completion fall into the same update, in that
    // order.
    EXPECT_EQ(calls, (std::vector<std::string>{"call", "complete"}));
}

TEST_F(TweenTest, SequencePlacesStepsWithTheLastAtATimeAndAfterWaits) {
    Number a, b, c;
    std::vector<std::string> calls;
    // On the time line, a runs from 0 to 0.2 s, b from 0 to 0.1 s and c from 0.3 to 0.4 s. The
    // tests below look at 0.1 s, 0.35 s, 0.483 s and 0.5 s.
    Tween s = Tween::Sequence()
                  .Then(Linear(a, 1, 0.2f))
                  .With(Linear(b, 1, 0.1f))  // starts with a
                  .At(0.3f, Linear(c, 1, 0.1f))
                  .ThenWait(0.1f)  // c ends at 0.4 s; the sequence at 0.5 s
                  .ThenCall([&] { calls.push_back("after the wait"); });
    StepFrames(6);
    EXPECT_NEAR(a.value, 0.5f, 1e-4);
    EXPECT_EQ(b.value, 1);
    EXPECT_EQ(c.value, 0);
    StepFrames(15);
    EXPECT_EQ(a.value, 1);
    EXPECT_NEAR(c.value, 0.5f, 1e-4);
    // Frame 29, at 0.483 s: the tweens are finished, but the wait keeps the sequence alive until
    // frame 30.
    StepFrames(8);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(s.IsActive());
    StepFrames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"after the wait"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, RestartingSequenceGoesBackToHowItBeganAndCarriesTimeIntoTheNextLoop) {
    // Two steps on one value after a wait: the second loop begins with the value as the first step found it.
    Number n;
    int calls = 0;
    // One loop lasts 0.1 + 0.12 + 0.12 = 0.34 s, so two end at 0.68 s, before frame 42 at 0.7 s.
    Tween::Sequence()
        .ThenCall([&] { ++calls; })
        .ThenWait(0.1f)
        .Then(Linear(n, 1, 0.12f))
        .Then(Linear(n, 3, 0.12f))
        .SetLoops(2);
    StepFrames(21);  // 0.35 s: 0.01 s into the second loop
    // The first loop left the value at 3. Going back to 0 matters because the first step reads its
    // start anew, and from 3 it would run down to 1 instead of up.
    EXPECT_EQ(n.value, 0);
    EXPECT_EQ(calls, 2) << "the call at the start runs in every loop";
    StepFrames(6);  // 0.45 s: 0.11 s into it, 0.01 s into its first step
    // 0.01 s of a 0.12 s step gives about 0.083.
    EXPECT_NEAR(n.value, (27.f / kFramesPerSecond - 0.34f - 0.1f) / 0.12f, 1e-4);
    StepFrames(15);
    EXPECT_EQ(n.value, 3);
}

TEST_F(TweenTest, YoyoSequencePlaysItsStepsBackToTheStart) {
    Number n;
    // One pass lasts 0.4 s, so the way back is over at 0.8 s, on frame 48. Going back, each step
    // has to use the start it read on the way out: 1 for the second, 0 for the first.
    Tween::Sequence().Then(Linear(n, 1, 0.2f)).Then(Linear(n, 3, 0.2f)).SetLoops(2, LoopMode::Yoyo);
    StepFrames(36);  // 0.6 s: 0.2 s back from the end, so the second step is at its start
    EXPECT_NEAR(n.value, 1, 1e-4);
    StepFrames(6);  // 0.7 s: inside the first step, going back
    EXPECT_NEAR(n.value, 0.5f, 1e-4);
    StepFrames(6);
    EXPECT_EQ(n.value, 0);
}

TEST_F(TweenTest, ASequenceTakesOnlyTweensThatHaveNotRunAndDrivesThem) {
    Number ran;
    Tween old = Linear(ran, 1, 1);
    // One frame is enough for `old` to count as having run, which makes the sequence refuse it
    // below.
    StepFrames(1);
    Number n;
    Tween zero = Tween::Float(n.Get(), n.Set(), 5, 0);
    EXPECT_EQ(n.value, 5) << "applied at once on its own";
    // Taking `zero` in undoes the value it had applied, so n returns to 0 until the 0.5 s wait is
    // over. The last wait keeps the sequence alive past that point, so that killing it through
    // `zero` has something to end.
    Tween s = Tween::Sequence().ThenWait(0.5f).Then(zero).Then(old).ThenWait(1);
    EXPECT_EQ(n.value, 0) << "a step waits for its turn";
    EXPECT_EQ(LogLines().size(), 1u) << "the tween that had run is refused";
    StepFrames(30);
    EXPECT_EQ(n.value, 5);
    zero.Kill();
    EXPECT_FALSE(s.IsActive()) << "a step's handle acts on its sequence";
    // The refused tween was left as it was and runs on by itself.
    EXPECT_TRUE(old.IsActive());
}

TEST_F(TweenTest, KillNeverCompletesUnlessAsked) {
    for (bool complete : {false, true}) {
        box->SetPosition({});
        int completions = 0;
        Tween t = Tween::Move(*box, {10, 0, 0}, 1).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
        StepFrames(30);
        // Kill(false) leaves x at 5 and runs no callback. Kill(true) takes x to 10 and runs
        // OnComplete before it returns.
        t.Kill(complete);
        EXPECT_FALSE(t.IsActive());
        EXPECT_NEAR(box->Position().x, complete ? 10 : 5, 1e-4) << complete;
        EXPECT_EQ(completions, complete ? 1 : 0) << complete;
        // Steps past the original end, to show that neither a late write nor a second completion
        // follows.
        StepFrames(kFramesPerSecond);
        EXPECT_NEAR(box->Position().x, complete ? 10 : 5, 1e-4) << complete;
        EXPECT_EQ(completions, complete ? 1 : 0) << complete;
    }
}

TEST_F(TweenTest, KillOfATargetReachesItsTweensAndTheSequencesHoldingThem) {
    struct Case {
        const char* name;
        bool byObject;  // Kill(the object) or Kill(its transform)
        bool valueTweenOfTheObjectSurvives;
    };
    for (Case c : {Case{"object", true, false}, Case{"transform", false, true}}) {
        Number n, m;
        Tween move = Tween::Move(*box, {1, 0, 0}, 1);
        Tween scale = Tween::Scale(*box, 2.f, 1);
        // Tied to the object by the last argument, not to its transform. Killing by object
        // therefore reaches it and killing by transform does not.
        Tween value = Tween::Float(n.Get(), n.Set(), 1, 1, &box->Owner());
        // Only the second step, which has not begun, moves the box. That is enough for the whole
        // sequence to go.
        Tween sequence =
            Tween::Sequence().Then(Tween::Float(m.Get(), m.Set(), 1, 1)).Then(Tween::Move(*box, {}, 1));
        Tween elsewhere = Tween::Move(*other, {1, 0, 0}, 1);
        if (c.byObject)
            Tween::Kill(box->Owner());
        else
            Tween::Kill(*box);
        EXPECT_FALSE(move.IsActive()) << c.name;
        EXPECT_FALSE(scale.IsActive()) << c.name;
        EXPECT_FALSE(sequence.IsActive()) << c.name;
        EXPECT_EQ(value.IsActive(), c.valueTweenOfTheObjectSurvives) << c.name;
        EXPECT_TRUE(elsewhere.IsActive()) << c.name;
        // Ends whatever survived, since the tweens refer to numbers that go out of scope with this
        // pass and the next one counts on a fresh start.
        value.Kill();
        elsewhere.Kill();
    }
}

TEST_F(TweenTest, KillAllLeavesApplicationTweensAndThoseOfKeptObjects) {
    GameObject* kept = GameObject::Create("kept");
    KeepAcrossScenes(kept);
    Number coins;
    int completions = 0;
    Tween scene = Tween::Move(*box, {1, 0, 0}, 1);
    // Has no target object, so it belongs to the application and not to a scene.
    Tween application = Linear(coins, 10, 1).OnComplete([&] { ++completions; });
    Tween keptTween = Tween::Scale(kept->GetTransform(), 2.f, 1);
    StepFrames(30);
    Tween::KillAll();
    EXPECT_FALSE(scene.IsActive());
    EXPECT_TRUE(application.IsActive());
    EXPECT_TRUE(keptTween.IsActive());
    StepFrames(30);
    // KillAll came half way; reaching 10 on time shows that the survivor lost no frame.
    EXPECT_EQ(coins.value, 10);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, ApplicationTweenSurvivesASceneLoadWhileATargetTweenDiesSilently) {
    int coins = 100;
    std::vector<std::string> calls;
    Tween count = Tween::Int([&] { return coins; }, [&](int v) { coins = v; }, 200, 1)
                      .SetEase(Ease::Linear)
                      .OnComplete([&] { calls.push_back("coins"); });
    Tween move = Tween::Move(*box, {10, 0, 0}, 1).OnComplete([&] { calls.push_back("move"); });
    StepFrames(29);
    // Asked for after frame 29, the load takes place in the next frame. The count must advance in
    // that frame as well: 30 of 60 frames from 100 to 200 gives 150.
    Scenes::Load("second");
    StepFrames(1);
    EXPECT_EQ(coins, 150);
    EXPECT_FALSE(move.IsActive());
    EXPECT_TRUE(count.IsActive());
    StepFrames(30);
    EXPECT_EQ(coins, 200);
    EXPECT_EQ(calls, (std::vector<std::string>{"coins"}));
}

TEST_F(TweenTest, TargetTweenRunsWhileItsObjectIsInactiveAndDiesSilentlyWithIt) {
    int completions = 0;
    Tween t = Tween::Move(*box, {10, 0, 0}, 1).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    // Unlike destroying it, making the object inactive does not stop its tween, which is half way
    // after 30 frames.
    box->Owner().SetActive(false);
    StepFrames(30);
    EXPECT_NEAR(box->Position().x, 5, 1e-4);
    Destroy(&box->Owner());
    StepFrames(1);
    EXPECT_FALSE(t.IsActive());
    StepFrames(kFramesPerSecond);
    EXPECT_EQ(completions, 0);
}

// Tweens another object; every callback reads the maker's own members, as a component's callbacks do (a
// callback run after the maker is gone reads freed memory, which the sanitizer build stops at).
class TweenMaker : public Behaviour {
  public:
    // To be set before a frame is stepped, because the callbacks write through it without a check.
    std::vector<std::string>* heard = nullptr;  // outside the maker, to be read once it is gone
    std::string name = "maker";

    Tween MoveAway(Transform& target, float delay) {
        return Tween::Move(target, {10, 0, 0}, 1)
            .SetEase(Ease::Linear)
            .SetDelay(delay)
            .OnStart([this] { heard->push_back(name + " start"); })
            .OnUpdate([this] { heard->push_back(name + " update"); })
            .OnComplete([this] { heard->push_back(name + " complete"); });
    }
};

TEST_F(TweenTest, ALinkedTweenDiesSilentlyWithItsMakerWhileItsTargetStays) {
    // A tween dies with its target by itself. Here the target stays, so the link is what ties the
    // tween to the object whose callbacks it runs.
    enum class Link { ToTheMaker, ToTheMakersObject, OnAStepOfASequence };
    struct Case {
        const char* name;
        Link link;
        bool destroyWholeObject;
        float delay;
    };
    const Case cases[] = {
        {"the maker destroyed", Link::ToTheMaker, false, 0},
        {"the maker's object destroyed", Link::ToTheMaker, true, 0},
        {"linked to the object, the object destroyed", Link::ToTheMakersObject, true, 0},
        {"the maker destroyed during the delay", Link::ToTheMaker, false, 1},
        {"a linked step: the whole sequence dies", Link::OnAStepOfASequence, false, 0},
    };
    for (const Case& c : cases) {
        std::vector<std::string> heard;
        box->SetPosition({0, 0, 0});
        auto* maker = GameObject::Create("maker")->Add<TweenMaker>();
        maker->heard = &heard;
        Tween made = maker->MoveAway(*box, c.delay);
        // The handle to watch at the end: the tween itself, or the sequence that takes it in
        // below.
        Tween played = made;
        if (c.link == Link::ToTheMaker) made.LinkTo(*maker);
        if (c.link == Link::ToTheMakersObject) made.LinkTo(maker->Owner());
        if (c.link == Link::OnAStepOfASequence) {
            made.LinkTo(*maker);
            // The 2 s move of the other object keeps the sequence running when the maker goes at
            // 0.5 s. It has no link of its own, so its end shows that the link of one step reaches
            // the whole sequence.
            played = Tween::Sequence().Then(Tween::Move(*other, {5, 0, 0}, 2)).With(made);
        }
        StepFrames(30);  // half way, or still in the delay
        if (c.destroyWholeObject)
            Destroy(&maker->Owner());
        else
            Destroy(maker);
        // Gives the destruction a frame to take effect. What was heard and where the box stands
        // are copied after it, as the values that must not change again.
        StepFrames(1);
        const std::vector<std::string> heardByTheEnd = heard;
        const Vector3 where = box->Position();
        // With the 1 s delay the tween would have ended at 2 s, so three more seconds cover that
        // case too.
        StepFrames(3 * kFramesPerSecond);  // well past the end
        EXPECT_EQ(heard, heardByTheEnd) << c.name << ": no callback once the maker is gone";
        EXPECT_EQ(box->Position(), where) << c.name << ": the tween stopped where it was";
        EXPECT_FALSE(played.IsActive()) << c.name;
        EXPECT_EQ(std::count(heard.begin(), heard.end(), "maker complete"), 0) << c.name;
    }
    // Linked to its target's object alone, the same tween runs on to its end.
    std::vector<std::string> heard;
    auto* maker = GameObject::Create("maker")->Add<TweenMaker>();
    maker->heard = &heard;
    box->SetPosition({0, 0, 0});
    // The maker is left alive here, so its callbacks can run to the end. This also shows that
    // "maker complete" is really recorded, which the count of 0 above depends on.
    maker->MoveAway(*box, 0).LinkTo(box->Owner());
    StepFrames(kFramesPerSecond + 1);
    EXPECT_EQ(heard.back(), "maker complete");
    EXPECT_EQ(box->Position(), (Vector3{10, 0, 0}));
}

TEST_F(TweenTest, TimeScaleSlowsOrFreezesScaledTweensAndNotUnscaledOnes) {
    struct Case {
        float scale;
        float scaled;  // after 0.5 s of a 1 s linear tween
    };
    for (Case c : {Case{0, 0}, Case{0.5f, 0.25f}}) {
        Number scaled, unscaled;
        Linear(scaled, 1, 1);
        Linear(unscaled, 1, 1).Unscaled();
        Time::SetScale(c.scale);
        StepFrames(30);
        // Thirty frames are 0.5 s of real time. At scale 0.5 the scaled tween has seen 0.25 s of
        // its second, at scale 0 nothing, and the unscaled one 0.5 s in both cases.
        EXPECT_NEAR(scaled.value, c.scaled, 1e-4) << c.scale;
        EXPECT_NEAR(unscaled.value, 0.5f, 1e-4) << c.scale;
        Time::SetScale(1);
        // With the scale back at 1, both tweens finish while the numbers they write to still
        // exist.
        StepFrames(2 * kFramesPerSecond);
    }
}

TEST_F(TweenTest, PausedTweenStandsStillUntilPlayed) {
    Number n;
    Tween t = Linear(n, 1, 1);
    StepFrames(15);
    t.Pause();
    StepFrames(30);
    EXPECT_NEAR(n.value, 0.25f, 1e-4);
    EXPECT_TRUE(t.IsActive());
    t.Play();
    // The 30 paused frames do not count: 15 before and 15 after make 0.5 s.
    StepFrames(15);
    EXPECT_NEAR(n.value, 0.5f, 1e-4);
}

TEST_F(TweenTest, RelativeEndIsTheStartAfterTheDelayPlusTheGivenAmount) {
    box->SetPosition({1, 1, 0});
    Tween::Move(*box, {2, 0, 3}, 0.5f).SetDelay(0.25f).Relative();
    StepFrames(6);
    // Moved on frame 6, inside the 15 frames of delay. The start is read as (5, 0, 0), giving (7,
    // 0, 3); read at the call it would have given (3, 1, 3).
    box->SetPosition({5, 0, 0});
    StepFrames(2 * kFramesPerSecond);
    EXPECT_EQ(box->Position(), (Vector3{7, 0, 3}));
}

TEST_F(TweenTest, EulerTurnsTakeTheShortWayAndRelativeTurnsTheWholeWay) {
    struct Case {
        const char* name;
        Vector3 from, to;
        bool relative;
        float halfwayYaw;
    };
    // From 350 to 10 the short way is 20 degrees through 0, so half way the yaw is 0 and not 180.
    // A relative turn of 360 has to keep its whole length, as the short way would not move at all.
    const Case cases[] = {{"short way through 0", {0, 350, 0}, {0, 10, 0}, false, 0},
                          {"short way back", {0, 10, 0}, {0, 350, 0}, false, 0},
                          {"relative whole turn", {0, 0, 0}, {0, 360, 0}, true, 180}};
    for (const Case& c : cases) {
        box->SetEulerAngles(c.from);
        Tween t = Tween::Rotate(*box, c.to, 1).SetEase(Ease::Linear);
        if (c.relative) t.Relative();
        StepFrames(30);
        EXPECT_LT(Quaternion::Angle(box->Rotation(), Quaternion::Euler(0, c.halfwayYaw, 0)), 0.5f) << c.name;
        StepFrames(30);
        // A whole turn ends in the orientation it began with, so the relative case is compared
        // with `from`.
        EXPECT_LT(Quaternion::Angle(box->Rotation(), Quaternion::Euler(c.relative ? c.from : c.to)), 0.5f)
            << c.name;
    }
}

TEST_F(TweenTest, RotateToReachesTheGivenRotation) {
    const Quaternion to = Quaternion::Euler(30, 60, 0);
    Tween::RotateLocalTo(*box, to, 0.5f);
    StepFrames(30);
    EXPECT_LT(Quaternion::Angle(box->LocalRotation(), to), 0.5f);
}

TEST_F(TweenTest, JumpHopsAlongTheLineAndLandsOnTheEnd) {
    // Two hops of height 2 in one second: each takes 0.5 s and covers 2 along x. The top of the
    // first is at 0.25 s with x = 1, and the box touches the line again at 0.5 s.
    Tween::Jump(*box, {4, 0, 0}, 2, 2, 1).SetEase(Ease::Linear);
    StepFrames(15);
    EXPECT_NEAR(box->Position().x, 1, 1e-4);
    EXPECT_NEAR(box->Position().y, 2, 1e-4) << "top of the first hop";
    StepFrames(15);
    EXPECT_NEAR(box->Position().y, 0, 1e-4) << "between the hops";
    StepFrames(30);
    EXPECT_EQ(box->Position(), (Vector3{4, 0, 0}));
}

TEST_F(TweenTest, ShakeStaysWithinItsStrengthAndEndsWhereItBegan) {
    box->SetLocalPosition({1, 2, 3});
    const Quaternion turned = Quaternion::Euler(0, 45, 0);
    other->SetLocalRotation(turned);
    Tween::ShakePosition(*box, 0.5f, 0.3f);
    Tween::ShakeRotation(*other, 0.5f, 20, 10, 90, false);
    // Keeps the largest distance seen; without it, a shake that did not move the box would pass
    // the limit check.
    float furthest = 0;
    for (int frame = 0; frame < 30; ++frame) {
        StepFrames(1);
        const float away = Vector3::Distance(box->LocalPosition(), {1, 2, 3});
        EXPECT_LE(away, 0.3f + 1e-4f);
        furthest = std::max(furthest, away);
    }
    EXPECT_GT(furthest, 0.1f) << "it did shake";
    // Compared exactly: the last frame has to restore the position, not come to rest near it.
    EXPECT_EQ(box->LocalPosition(), (Vector3{1, 2, 3}));
    EXPECT_LT(Quaternion::Angle(other->LocalRotation(), turned), 0.5f);
}

TEST_F(TweenTest, EveryUiTargetGoesFromItsValueToTheEnd) {
    GameObject* ui = GameObject::Create("ui");
    Image* image = ui->Add<Image>();
    Text* text = GameObject::Create("label")->Add<Text>();
    UiGroup* group = ui->Add<UiGroup>();
    UiRect* rect = ui->Add<UiRect>();
    rect->anchoredPosition = {100, 200};
    struct Case {
        const char* name;
        std::function<Tween()> make;
        std::function<float()> read;
        float from, to;
    };
    // The order matters, as the cases share objects. "anchor axis" starts at y = 0 because "anchor
    // move" has just ended at (300, 0), and the image still has alpha 1 for its fade because the
    // colour case ended with alpha 1.
    const Case cases[] = {
        {"fill", [&] { return Tween::Fill(*image, 0.2f, 1); }, [&] { return image->fillAmount; }, 1, 0.2f},
        {"image colour",
         [&] {
             return Tween::Colour(*image, {0, 0.5f, 1, 1}, 1);
         },
         [&] { return image->color.r; }, 1, 0},
        {"text colour",
         [&] {
             return Tween::Colour(*text, {1, 0.5f, 1, 1}, 1);
         },
         [&] { return text->color.g; }, 1, 0.5f},
        {"image fade", [&] { return Tween::Fade(*image, 0, 1); }, [&] { return image->color.a; }, 1, 0},
        {"text fade", [&] { return Tween::Fade(*text, 0.4f, 1); }, [&] { return text->color.a; }, 1, 0.4f},
        {"group fade", [&] { return Tween::Fade(*group, 0, 1); }, [&] { return group->alpha; }, 1, 0},
        {"anchor move",
         [&] {
             return Tween::AnchorMove(*rect, {300, 0}, 1);
         },
         [&] { return rect->anchoredPosition.x; }, 100, 300},
        {"anchor axis", [&] { return Tween::AnchorMoveAxis(*rect, Axis::Y, 400, 1); },
         [&] { return rect->anchoredPosition.y; }, 0, 400},
    };
    for (const Case& c : cases) {
        Tween t = c.make().SetEase(Ease::Linear);
        StepFrames(30);
        // Linear easing puts the half-time value midway: 0.6 for the fill from 1 to 0.2, and 200
        // for both anchor cases.
        EXPECT_NEAR(c.read(), (c.from + c.to) / 2, 1e-4) << c.name;
        StepFrames(30);
        EXPECT_EQ(c.read(), c.to) << c.name;
        EXPECT_FALSE(t.IsActive()) << c.name;
    }
}

TEST_F(TweenTest, WholeNumberTweenRoundsHalvesToEven) {
    int value = 0;
    std::vector<int> seen;
    // From 0 to 2 in a second, the exact value is 0.5 on frame 15 and 1.5 on frame 45. Halves go
    // to the even neighbour, so these become 0 and 2, where rounding halves up would give 1 and 2.
    Tween::Int([&] { return value; }, [&](int v) { value = v; }, 2, 1).SetEase(Ease::Linear).OnUpdate([&] {
        seen.push_back(value);
    });
    StepFrames(15);  // 0.5
    EXPECT_EQ(value, 0);
    StepFrames(30);  // 1.5
    EXPECT_EQ(value, 2);
    StepFrames(15);
    EXPECT_EQ(value, 2);
    // The integer changes only a few times, yet OnUpdate runs on each of the 60 frames.
    EXPECT_EQ(seen.size(), 60u) << "every advanced frame writes through the setter";
}

TEST_F(TweenTest, StaleHandleDoesNothingToTheTweenThatTookItsPlace) {
    Number n, m;
    Tween done = Linear(n, 1, 0.1f);
    StepFrames(6);
    EXPECT_FALSE(done.IsActive());
    Tween next = Linear(m, 1, 1);  // may reuse the ended tween's place
    // If these calls reached `next`, the kill or pause would stop it, the 5 s delay would hold it
    // back and the endless loops would keep it active. Reaching 1 and ending after one second
    // rules each of them out.
    done.Kill();
    done.Pause();
    done.SetDelay(5).SetLoops(-1);
    StepFrames(kFramesPerSecond);
    EXPECT_EQ(m.value, 1);
    EXPECT_FALSE(next.IsActive());
    // A handle made without a tween reads as inactive, and even a completing Kill on it has
    // nothing to act on.
    EXPECT_FALSE(Tween().IsActive());
    Tween().Kill(true);
}

}  // namespace
}  // namespace engine
