/*
 * Runs a timing drill on the HUD's bar, where a tap is a hit if the marker lies inside the green
 * zone. Most tests skip the real sweep: TapAt pins the marker and the zone and asks for a
 * judgement at once, and the test then steps time to see what follows. Hits and misses add up in
 * the drill's counters, which decide the zone's width, the props, voice lines and breaks, and the
 * end of the level.
 */
#include "minigames/qt_events.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/input_manager.h"
#include "platform/rigidbody.h"
#include "platform/tween.h"
#include "scenes/world_builder.h"
#include "tests/support/hud_fixture.h"

namespace drillmoor {
namespace {

constexpr Vector2 kLowTap{540, 800};
const AudioClip kLine{"Line", 0.5f};

// A drill on the real HUD's bar, started and swept in (the whistle's second and the bar's scale-in).
class QTEventsTest : public HudTest {
  protected:
    // Each call builds a new scene and drill, so a reference from an earlier call must not be used
    // after it. The configure callback runs before any time is stepped, with both animators
    // already set.
    QTEvents& Start(const std::function<void(QTEvents&)>& configure = {}) {
        StartHudScene([this, configure](UIManager& hud) {
            GameObject::Create("InputManager")->Add<InputManager>();
            hud.rollerParent->SetActive(true);
            hud.rollerParent->GetTransform().SetLocalScale(Vector3::Zero());
            qte_ = GameObject::Create("drill")->Add<QTEvents>();
            qte_->characterAnimator = Prop("recruit", {}).Add<Animator>();
            qte_->otherAnimator = Prop("gate", {}).Add<Animator>();
            if (configure) configure(*qte_);
        });
        StepSeconds(1.3);
        return *qte_;
    }

    UiRect& Roller() { return *ui().roller; }
    // A tap with the marker held at x in a zone from `left` to `right`.
    void TapAt(float x, float left = 100, float right = 200, Vector2 at = kLowTap) {
        // The running sweep would carry the marker away from x, so it is stopped first. Opening
        // youCanTap by hand lets taps follow each other without waiting for the marker to restart,
        // and the direct call judges the tap before another frame passes.
        Tween::Kill(Roller());
        Roller().anchoredPosition.x = x;
        qte_->greenAreaStartPoint = left;
        qte_->greenEndpoint = right;
        qte_->youCanTap = true;
        qte_->QuickTimeUpdate(at);
    }
    void Hit() { TapAt(150); }
    void Miss() { TapAt(20); }

    QTEvents* qte_ = nullptr;
};

TEST_F(QTEventsTest, ATapOnEitherEdgeOfTheZoneIsAHitAndJustOutsideAMiss) {
    // Ten needed hits keep the two hits below from finishing the drill, which by default ends at
    // three.
    QTEvents& qte = Start([](QTEvents& q) { q.successpushUpNeededed = 10; });
    EXPECT_TRUE(qte.youCanTap);
    struct Case {
        float x;
        bool hit;
    };
    for (const Case& c : {Case{100, true}, Case{200, true}, Case{99.99f, false}, Case{200.01f, false}}) {
        // The counters run on through the loop, so each case is compared with the values just
        // before its tap.
        const int hits = qte.currentsuccessPushUp;
        const int misses = qte.currentFailPushUp;
        TapAt(c.x);
        EXPECT_EQ(qte.currentsuccessPushUp - hits, c.hit ? 1 : 0) << c.x;
        EXPECT_EQ(qte.currentFailPushUp - misses, c.hit ? 0 : 1) << c.x;
        EXPECT_FALSE(qte.youCanTap);
    }
    // A tap while the marker is away is not judged.
    qte.QuickTimeUpdate(kLowTap);
    EXPECT_EQ(qte.currentsuccessPushUp + qte.currentFailPushUp, 4);
}

TEST_F(QTEventsTest, ATapInTheTopOfTheScreenIsNeitherJudgedNorChecked) {
    QTEvents& qte = Start();
    // On a screen 1920 high the limit lies at about 1745.5. A tap exactly on it already counts as
    // the top, while one a pixel lower is taken.
    const float top = 1920 / 1.1f;
    TapAt(150, 100, 200, {540, top});
    EXPECT_EQ(qte.currentsuccessPushUp, 0);
    EXPECT_TRUE(qte.youCanTap);
    // With the count already at its goal, the next tap that is looked at completes the level; the
    // one in the top band must not.
    qte.currentsuccessPushUp = qte.successpushUpNeededed;
    qte.QuickTimeUpdate({540, top + 1});
    EXPECT_FALSE(qte.islevelComplet);
    qte.QuickTimeUpdate({540, top - 1});
    EXPECT_TRUE(qte.islevelComplet);
}

TEST_F(QTEventsTest, TheZoneNarrowsWithTheHitsAndAnEasyDrillStaysAt150) {
    // Indexed by hits so far. Each hit takes 25 off the 175, down to a floor of 90: four hits
    // would leave 75, so 90 is expected. The easy drill has its floor at 150, reached with the
    // first hit.
    const std::vector<float> hard{175, 150, 125, 100, 90, 90, 90, 90};
    const std::vector<float> easy{175, 150, 150, 150, 150, 150, 150, 150};
    for (const bool isEasy : {false, true}) {
        QTEvents& qte = Start([isEasy](QTEvents& q) { q.easyLevel = isEasy; });
        const std::vector<float>& widths = isEasy ? easy : hard;
        for (size_t hits = 0; hits < widths.size(); ++hits) {
            // The count is set directly because real hits would end the drill at three, long
            // before the floor is tested.
            qte.currentsuccessPushUp = static_cast<int>(hits);
            qte.ReEnableRoller();
            EXPECT_EQ(ui().greenArea->sizeDelta.x, widths[hits]) << isEasy << " " << hits;
            EXPECT_GE(qte.greenAreaStartPoint, 33);
            EXPECT_LE(qte.greenAreaStartPoint, 500);
            EXPECT_EQ(qte.greenEndpoint, qte.greenAreaStartPoint + widths[hits]);
            EXPECT_EQ(ui().greenArea->anchoredPosition.x, qte.greenAreaStartPoint);
        }
    }
}

TEST_F(QTEventsTest, AfterAMissTheMarkerStartsAgainFrom33) {
    QTEvents& qte = Start();
    Miss();
    // The restart comes one second after the miss, so it is checked just before, at 0.95, and just
    // after, at 1.01. The 20 units allowed below cover what the marker has already swept by then.
    StepSeconds(0.95);
    EXPECT_FALSE(qte.youCanTap);
    StepSeconds(0.06);
    EXPECT_TRUE(qte.youCanTap);
    EXPECT_GE(Roller().anchoredPosition.x, 33);
    EXPECT_LT(Roller().anchoredPosition.x, 33 + 20);
}

TEST_F(QTEventsTest, ThreeHitsOrSevenMissesEndTheLevelHalfASecondLaterWithDelayedConfetti) {
    for (const bool byHits : {true, false}) {
        QTEvents& qte = Start();
        const int taps = byHits ? 3 : 7;
        for (int i = 0; i < taps; ++i) {
            // Checked before each tap, so the level cannot have ended on an earlier hit or miss.
            EXPECT_FALSE(qte.islevelComplet) << byHits << i;
            byHits ? Hit() : Miss();
        }
        EXPECT_TRUE(qte.islevelComplet);
        EXPECT_FALSE(ui().rollerParent->IsActiveSelf());
        // The end is asked for at 0.5 seconds and the panel needs one more. The checks at 0.45 and
        // 0.55, then 1.45 and 1.55, close in on both moments.
        StepSeconds(0.45);
        EXPECT_EQ(qte.otherAnimator->StateName(), "GateOpen") << byHits;
        EXPECT_FALSE(ui().playConfittyDelay);
        StepSeconds(0.1);
        EXPECT_TRUE(ui().playConfittyDelay);
        // The panel comes with the delay of 1 s it was asked for.
        StepSeconds(0.9);
        EXPECT_FALSE(ui().endPanel->IsActiveSelf());
        StepSeconds(0.1);
        EXPECT_TRUE(ui().endPanel->IsActiveSelf()) << byHits;
    }
}

TEST_F(QTEventsTest, ARopeClimbLostByMissesCompletesOnceWithoutTheBell) {
    QTEvents& qte = Start([](QTEvents& q) {
        q.selectLevelType = LevelType::RopeClimbing;
        q.bellAnimation = Prop("bell", {}).Add<Animation>();
        q.bellAnimation->clips = {{.name = "Ring", .length = 1}};
    });
    for (int i = 0; i < 7; ++i) Miss();
    EXPECT_TRUE(qte.islevelComplet);
    // TapAt opens youCanTap again, so it is the finished level, and not the closed tap window,
    // that must turn this hit away.
    Hit();  // later taps change nothing
    EXPECT_EQ(qte.currentsuccessPushUp, 0);
    StepSeconds(1);
    EXPECT_FALSE(qte.bellAnimation->IsPlaying());
    EXPECT_NE(qte.characterAnimator->StateName(), "RopeClimbingBell");
    // The same drill won rings the bell half a second after the last climb.
    QTEvents& won = Start([](QTEvents& q) {
        q.selectLevelType = LevelType::RopeClimbing;
        q.bellAnimation = Prop("bell", {}).Add<Animation>();
        q.bellAnimation->clips = {{.name = "Ring", .length = 1}};
    });
    for (int i = 0; i < 3; ++i) Hit();
    EXPECT_EQ(won.characterAnimator->StateName(), "RopeClimbingBell");
    StepSeconds(0.55);
    EXPECT_TRUE(won.bellAnimation->IsPlaying());
}

TEST_F(QTEventsTest, EachHitReleasesThePropAtItsCountAndAShortListDropsNothingPastItsEnd) {
    QTEvents& qte = Start([](QTEvents& q) {
        q.successpushUpNeededed = 5;
        for (int i = 0; i < 2; ++i) {
            GameObject& prop = Prop("prop" + std::to_string(i), {});
            prop.Add<Rigidbody>()->isKinematic = true;
            q.otherObjectList.push_back(&prop);
        }
    });
    // The index is the count after the hit, so the first hit frees prop 1 and prop 0 stays held.
    // The second hit asks for prop 2, past the end of a list of two, which drops nothing and adds
    // one log line.
    Hit();
    StepSeconds(0.55);
    EXPECT_TRUE(qte.otherObjectList[0]->Get<Rigidbody>()->isKinematic);
    EXPECT_FALSE(qte.otherObjectList[1]->Get<Rigidbody>()->isKinematic);
    const size_t before = LogLines().size();
    Hit();
    StepSeconds(0.55);
    EXPECT_EQ(LogLines().size(), before + 1);
}

TEST_F(QTEventsTest, WithFewerVoiceOversThanHitsTheMarkerStillRestartsAfterEachHit) {
    QTEvents& qte = Start([](QTEvents& q) {
        q.successpushUpNeededed = 4;
        q.inBetweenVoiceOver = true;
        q.inBetweenAudioSource = GameObject::Create("voice")->Add<AudioSource>();
        q.inBetweenAudioClips = {
            {.pushUpItHascall = 1, .delayTime = 2, .femaleaudioClip = &kLine, .maleaudioClip = &kLine}};
    });
    Hit();
    // Without a voice line the marker would be back after one second. Here the line has begun and
    // holds it, and it is free by 3.05 seconds.
    StepSeconds(1.05);
    EXPECT_EQ(ui().subtitleText->text, "Line");
    EXPECT_FALSE(qte.youCanTap);
    StepSeconds(2);
    EXPECT_TRUE(qte.youCanTap);
    // The only entry belongs to the first hit. Hits 2 and 3 find none left, so the marker must
    // return without one and currentDialogue stays at 1.
    for (int hit = 2; hit <= 3; ++hit) {
        Hit();
        StepSeconds(2.05);
        EXPECT_TRUE(qte.youCanTap) << hit;
    }
    EXPECT_EQ(qte.currentDialogue, 1);
}

TEST_F(QTEventsTest, TheNarrationBreakPausesTheDrillForItsDialogue) {
    QTEvents& qte = Start([](QTEvents& q) {
        q.itHasNarration = true;
        q.stopPushUpAfter = 2;
        q.dialougeManager = &Prop("talk", {});
        q.dialougeManager->SetActive(false);
        q.uiToTurnOff = {&Prop("counter", {})};
    });
    Hit();
    // Lets the marker's one-second restart pass, so the second hit comes on a running drill.
    StepSeconds(1.05);
    Hit();
    EXPECT_FALSE(qte.IsEnabled());
    EXPECT_FALSE(qte.uiToTurnOff[0]->IsActiveSelf());
    EXPECT_TRUE(qte.playBullyAnimation);
    StepSeconds(0.45);
    EXPECT_FALSE(qte.dialougeManager->IsActiveSelf());
    StepSeconds(0.1);
    EXPECT_TRUE(qte.dialougeManager->IsActiveSelf());
    // No sweep of its own until the scene resumes it.
    StepSeconds(2);
    EXPECT_FALSE(qte.youCanTap);
    // Goes through the input and not straight to QuickTimeUpdate, because the disabled component
    // is what has to keep this tap from counting.
    Tap(kLowTap);
    EXPECT_EQ(qte.currentsuccessPushUp + qte.currentFailPushUp, 2);
}

}  // namespace
}  // namespace drillmoor
