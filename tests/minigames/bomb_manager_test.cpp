/*
 * Plays BombManager the way a player does: taps are aimed at world points, projected through the
 * main camera, and the clock is stepped past the cutter's travel, the pauses and the countdown.
 * Start builds a fresh scene, lets the test adjust the bomb before the first frame, and resets the
 * counters that listen to the bomb's event lists. The tests then read those counters, the HUD
 * rows, the code display and the bomb's own state. Most waits are worked out from the two cutter
 * constants, which Start also gives to the bomb, so changing one moves both sides.
 */
#include "minigames/bomb_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/input_manager.h"
#include "core/training_time.h"
#include "scenes/world_builder.h"
#include "tests/support/hud_fixture.h"

namespace drillmoor {
namespace {

constexpr float kCutterSpeed = 0.3f;
constexpr float kCutterRest = 0.2f;
// The two-stage test waits out these 2 seconds; elsewhere the clip only has to be recognised by
// its address.
const AudioClip kHalfway{"Halfway", 2};
const AudioClip kBlast{"Blast", 1};

// A bomb on a table in front of the main camera: three wires (red, blue, green from the left), a keypad of
// the digits 1 to 9, a cutter, seven HUD rows and a display of four digits, with counters on its lists.
class BombTest : public HudTest {
  protected:
    struct Parts {
        std::vector<BombWire*> wires;
        std::vector<BombWire*> keys;  // keys[d - 1] enters d
        GameObject* stage = nullptr;
        GameObject* cutter = nullptr;
        Animator* squad = nullptr;
    };

    // A new scene each time, with the counters from 0.
    BombManager& Start(const std::function<void(BombManager&, Parts&)>& configure = {}) {
        // The wire list must be empty before the scene is built, because its size places the next
        // wire: sizes 0, 1 and 2 give x = -0.3, 0 and 0.3. Leftovers from an earlier Start would
        // shift the new wires and their indices.
        parts_ = {};
        defused = blasts = midlevel = 0;
        StartHudScene([this, configure](UIManager& hud) {
            GameObject::Create("InputManager")->Add<InputManager>();
            CameraAt("mainCamera", {0, 1, -2}, {0, 1, 0});
            GameObject& stage = Prop("bombStage", {});
            parts_.stage = &stage;
            bomb_ = stage.Add<BombManager>();
            BombManager& bomb = *bomb_;
            bomb.cutterSpeed = kCutterSpeed;
            bomb.delayReturn = kCutterRest;
            parts_.cutter = &Prop("wireCutter", {0.6f, 0.8f, -0.3f}, &stage);
            parts_.cutter->Add<Animation>()->clips = {{.name = "Snip", .length = 0.2f}};
            bomb.wireCutter = parts_.cutter;
            for (const char* name : {"redWire", "blueWire", "greenWire"}) {
                const float x = -0.3f + 0.3f * static_cast<float>(parts_.wires.size());
                BombWire& wire = Part(name, {x, 1.35f, 0}, stage);
                wire.wireAnchor = &Prop("anchor", {x, 1.35f, -0.05f}, &wire.Owner());
                // The two fields read the other way round from their names: cutWire is the whole
                // wire, and uncutWire holds the severed ends, hidden until the cut.
                wire.cutWire = &Prop("whole", {x, 1.35f, 0}, &wire.Owner());
                wire.uncutWire = &Prop("ends", {x, 1.35f, 0}, &wire.Owner());
                wire.uncutWire->SetActive(false);
                parts_.wires.push_back(&wire);
                // The order of this list is the order in which the wires have to be cut, here left
                // to right.
                bomb.bombWire.push_back(&wire);
            }
            for (int digit = 1; digit <= 9; ++digit) {
                BombWire& key = Part("key" + std::to_string(digit), KeyAt(digit), stage);
                key.codeNo = std::to_string(digit);
                parts_.keys.push_back(&key);
                bomb.codeNo.push_back(&key);
            }
            // Seven rows are enough for the longest bomb here, three wires followed by four
            // digits.
            for (int row = 0; row < 7; ++row) {
                WireUI& hudRow = bomb.wireUI.emplace_back();
                hudRow.unCutWire = GameObject::Create("open" + std::to_string(row));
                hudRow.unCutWire->Add<Text>();
                hudRow.cutWire = GameObject::Create("done" + std::to_string(row));
                // In a HUD row, unlike on a wire, cutWire is the mark of a finished step.
                hudRow.cutWire->SetActive(false);
            }
            GameObject& display = *GameObject::Create("display");
            bomb.timerText = GameObject::Create("timer", &display)->Add<Text>();
            // The code is 2583. The texts start empty, so a digit on the display shows that an
            // entry was taken.
            for (const char* digit : {"2", "5", "8", "3"})
                bomb.Code.push_back({digit, GameObject::Create("digit", &display)->Add<Text>()});
            bomb.BombAudioSource = GameObject::Create("bombAudio", &stage)->Add<AudioSource>();
            bomb.explosionSFX = &kBlast;
            bomb.explosion = &Effect("explosion", {0, 1, 0}, 1, &stage);
            parts_.squad = Prop("squad", {-1, 0, 0}, &stage).Add<Animator>();
            bomb.anim.push_back(parts_.squad);
            bomb.EndEvents.Add([this] { ++defused; });
            bomb.FailEndEvents.Add([this] { ++blasts; });
            bomb.MidlevelEvent.Add([this] { ++midlevel; });
            // Switched on so that the defusing test can see it go off.
            hud.WireIndicater->SetActive(true);
            // Runs after the defaults are set and before the first frame, so a test can override
            // any of them and hang further props on the stage.
            if (configure) configure(bomb, parts_);
        });
        StepFrames(1);
        return *bomb_;
    }

    // Three keys to a row, counted from the top left: 1 is at (-0.25, 0.95), 5 at (0, 0.75) and 9
    // at (0.25, 0.55). The division is done on integers, before the cast, so that the three keys
    // of a row share one height. Takes 1 to 9 only.
    static Vector3 KeyAt(int digit) {
        return {-0.25f + 0.25f * static_cast<float>((digit - 1) % 3),
                0.95f - 0.2f * static_cast<float>((digit - 1) / 3), 0};
    }

    // A tap needs both the collider and the bomb layer to find the part. The default size is
    // smaller than the keypad's spacing of 0.25 by 0.2, so neighbouring keys don't overlap.
    static BombWire& Part(const std::string& name, Vector3 at, GameObject& stage,
                          Vector3 size = {0.18f, 0.12f, 0.05f}) {
        GameObject& part = Prop(name, at, &stage);
        part.layer = BombManager::kBombLayer;
        part.Add<BoxCollider>()->size = size;
        return *part.Add<BombWire>();
    }

    // Only the screen position is passed on, so the depth of the point is lost and a part standing
    // in front of it can take the tap.
    void TapAt(Vector3 world) {
        const Vector3 screen = Camera::Main()->WorldToScreen(world);
        Tap({screen.x, screen.y});
    }
    void TapWire(int i) { TapAt(parts_.wires[static_cast<size_t>(i)]->GetTransform().Position()); }
    void TapKey(int digit) { TapAt(KeyAt(digit)); }
    // A wire's whole cycle: out, the cut, the rest, back.
    void CutWire(int i) {
        TapWire(i);
        StepSeconds(2 * kCutterSpeed + kCutterRest + 0.05);
    }
    // The wait after each key lets its press-in end before the next tap. The last key gets it too,
    // so the effects of the whole code can be checked on return. The string may hold only the
    // digits 1 to 9.
    void PunchCode(const std::string& code) {
        for (const char digit : code) {
            TapKey(digit - '0');
            StepSeconds(0.15);
        }
    }

    bool RowDone(int row) const { return bomb_->wireUI[static_cast<size_t>(row)].cutWire->IsActiveSelf(); }
    // The severed ends being visible is what counts as cut.
    bool WireCut(int i) const { return parts_.wires[static_cast<size_t>(i)]->uncutWire->IsActiveSelf(); }
    std::string Digit(int i) const { return bomb_->Code[static_cast<size_t>(i)].codeText->text; }

    BombManager* bomb_ = nullptr;
    Parts parts_;
    int defused = 0;
    int blasts = 0;
    int midlevel = 0;
};

TEST_F(BombTest, WiresCutInOrderDefuseTheBombAndATapWhileTheCutterIsAwayCutsNothing) {
    // noOfExecution is the number of right steps that defuse the bomb, so two wires are not enough
    // here.
    BombManager& bomb = Start([](BombManager& b, Parts&) { b.noOfExecution = 3; });
    TapWire(0);
    StepSeconds(0.1);
    TapWire(1);  // the cutter is still on its way out
    StepSeconds(2 * kCutterSpeed + kCutterRest);
    EXPECT_TRUE(WireCut(0));
    EXPECT_FALSE(WireCut(1));
    EXPECT_TRUE(RowDone(0));
    EXPECT_FALSE(RowDone(1));
    CutWire(1);
    EXPECT_EQ(defused, 0);
    CutWire(2);
    EXPECT_EQ(defused, 1);
    EXPECT_TRUE(bomb.IsDefused());
    EXPECT_FALSE(UIManager::instance->WireIndicater->IsActiveSelf());
    // The defused bomb takes no further step; the squad cheers and the end panel opens 1.2 s + 2 s later.
    CutWire(0);
    EXPECT_EQ(defused, 1);
    // The last wire was judged 0.5 s after its tap, so with this step about 1.7 s have passed
    // since the defusing: past the cheer at 1.2 s but short of the panel at 3.2 s.
    StepSeconds(0.5);
    EXPECT_EQ(parts_.squad->StateName(), "Happy");
    EXPECT_FALSE(UIManager::instance->endPanel->IsActiveSelf());
    StepSeconds(2);
    EXPECT_TRUE(UIManager::instance->endPanel->IsActiveSelf());
    EXPECT_EQ(blasts, 0);
}

TEST_F(BombTest, AWrongWireIsStillCutAndBlowsAsTheCutterStartsBack) {
    BombManager& bomb = Start([](BombManager& b, Parts&) { b.noOfExecution = 3; });
    TapWire(1);
    // At 0.35 s the wire is already cut but not yet judged; the next step, to 0.55 s, passes the
    // judgement at 0.5 s.
    StepSeconds(kCutterSpeed + 0.05);
    EXPECT_TRUE(WireCut(1));
    EXPECT_EQ(blasts, 0);
    StepSeconds(kCutterRest);
    EXPECT_EQ(blasts, 1);
    EXPECT_FALSE(bomb.IsDefused());
    EXPECT_TRUE(bomb.explosion->IsPlaying());
    EXPECT_EQ(bomb.BombAudioSource->clip, &kBlast);
    EXPECT_FALSE(parts_.cutter->IsActiveSelf());
    EXPECT_FALSE(bomb.timerText->Owner().IsActive());
    EXPECT_EQ(bomb.timerText->color, (Color{1, 0, 0, 1}));
    StepSeconds(1.3);
    EXPECT_EQ(parts_.squad->StateName(), "Sad");
    StepSeconds(2);
    EXPECT_TRUE(UIManager::instance->endPanel->IsActiveSelf());
}

TEST_F(BombTest, ATwoStageBombTakesThreeWiresThenFourDigitsOnRowsThreeToSix) {
    BombManager& bomb = Start([](BombManager& b, Parts&) {
        b.isMultistageBomb = true;
        b.midStageChange = 3;
        // Three wires plus four digits. The step count runs on through the stage change, so the
        // first digit fills row 3.
        b.noOfExecution = 7;
        b.bombTimer = 60;
        b.midLevelAudio = GameObject::Create("halfway")->Add<AudioSource>();
        b.midLevelAudio->clip = &kHalfway;
    });
    bomb.StartTimer();
    for (int wire = 0; wire < 3; ++wire) CutWire(wire);
    EXPECT_EQ(midlevel, 1);
    EXPECT_FALSE(bomb.IsEnabled());
    const std::string paused = bomb.timerText->text;
    TapKey(2);  // the keypad waits for the clip
    // About 1.35 s after the third wire was judged, still inside the 2 s clip; the next step
    // brings it to about 2.55 s, past its end.
    StepSeconds(1);
    EXPECT_EQ(bomb.timerText->text, paused);
    EXPECT_EQ(Digit(0), "");
    StepSeconds(1.2);
    EXPECT_TRUE(bomb.IsEnabled());
    EXPECT_EQ(bomb.diffusiveMethode, DiffusiveMethode::PunchCode);
    EXPECT_NE(bomb.timerText->text, paused);
    PunchCode("258");
    EXPECT_EQ(Digit(0), "2");
    EXPECT_EQ(Digit(2), "8");
    EXPECT_TRUE(RowDone(5));
    EXPECT_FALSE(RowDone(6));
    EXPECT_EQ(defused, 0);
    PunchCode("3");
    EXPECT_TRUE(RowDone(6));
    EXPECT_EQ(defused, 1);
}

TEST_F(BombTest, AWrongDigitShowsOnTheDisplayAndBlowsAtOnce) {
    BombManager& bomb = Start([](BombManager& b, Parts&) {
        b.diffusiveMethode = DiffusiveMethode::PunchCode;
        b.noOfExecution = 4;
    });
    PunchCode("2");
    // The second digit should be 5. The wrong one is still written to the display, and the blast
    // follows within a frame, without the delay a wire has.
    TapKey(2);  // the same button again, after its press-in, is a second entry
    StepFrames(1);
    EXPECT_EQ(Digit(1), "2");
    EXPECT_EQ(blasts, 1);
    EXPECT_TRUE(bomb.IsOver());
    EXPECT_FALSE(bomb.IsDefused());
}

TEST_F(BombTest, TheHudRowsOfAKeypadBombShowTheCode) {
    Start([](BombManager& b, Parts&) { b.diffusiveMethode = DiffusiveMethode::PunchCode; });
    EXPECT_EQ(bomb_->wireUI[0].unCutWire->Get<Text>()->text, "2");
    EXPECT_EQ(bomb_->wireUI[3].unCutWire->Get<Text>()->text, "3");
    // Rows past the code show nothing and say so.
    EXPECT_EQ(bomb_->wireUI[4].unCutWire->Get<Text>()->text, "");
    EXPECT_FALSE(LogLines().empty());
}

TEST_F(BombTest, TheLidsOfAKeyedBombRestartTheCountForTheCode) {
    BombManager& bomb = Start([](BombManager& b, Parts& parts) {
        b.diffusiveMethode = DiffusiveMethode::PunchCode;
        b.hasKey = true;
        // The lids are steps of their own: the second one reaches this count, which fires the
        // midlevel event and sets the count back to 0. The code then passes 2 again after "25",
        // firing the event a second time, and ends at 4.
        b.midStageChange = 2;
        b.noOfExecution = 4;
        // Two lids in front of the keypad's left and right halves, each with a latch as its first child.
        for (const float x : {-0.15f, 0.15f}) {
            BombWire& lid =
                Part(x < 0 ? "lidLeft" : "lidRight", {x, 0.75f, -0.1f}, *parts.stage, {0.3f, 0.6f, 0.02f});
            Prop("latch", {x, 0.75f, -0.12f}, &lid.Owner());
        }
    });
    TapAt({-0.15f, 0.75f, -0.1f});
    StepSeconds(0.6);
    EXPECT_EQ(bomb.WireCut(), 1);
    EXPECT_EQ(midlevel, 0);
    TapAt({0.15f, 0.75f, -0.1f});
    StepSeconds(0.6);
    EXPECT_EQ(bomb.WireCut(), 0);
    EXPECT_EQ(midlevel, 1);
    EXPECT_TRUE(bomb.weCanStartEnterCode);
    PunchCode("25");
    EXPECT_EQ(midlevel, 2);
    PunchCode("83");
    EXPECT_EQ(defused, 1);
}

TEST_F(BombTest, ARetriedCodeIsWipedWhenWrongAndDefusesWhenRight) {
    BombManager& bomb = Start([](BombManager& b, Parts&) {
        b.diffusiveMethode = DiffusiveMethode::PunchCode;
        b.reset = true;
        b.noOfExecution = 4;
        b.bombTimer = 30;
        b.wrongCode = &kHalfway;
    });
    bomb.StartTimer();  // no countdown in retry mode
    EXPECT_FALSE(bomb.CheckTimer);
    PunchCode("258");
    // Three right digits and a wrong fourth, so the wipe has a full display and three finished
    // rows to undo.
    TapKey(9);
    StepFrames(1);
    EXPECT_EQ(Digit(3), "9");
    EXPECT_EQ(bomb.Code[0].codeText->color, (Color{1, 0, 0, 1}));
    ASSERT_EQ(bomb.BombAudioSource->OneShots().size(), 1u);
    EXPECT_EQ(bomb.BombAudioSource->OneShots()[0].clip, &kHalfway);
    StepSeconds(0.1);
    // The digits turn back to "*" one every 0.01 s, the first one first.
    EXPECT_EQ(Digit(0), "*");
    EXPECT_EQ(bomb.Code[0].codeText->color, (Color{0, 0, 0, 1}));
    EXPECT_EQ(Digit(3), "9");
    StepSeconds(0.1);
    EXPECT_EQ(Digit(3), "*");
    for (int row = 0; row < 4; ++row) EXPECT_FALSE(RowDone(row)) << row;
    EXPECT_EQ(defused, 0);
    EXPECT_EQ(blasts, 0);
    EXPECT_FALSE(bomb.IsOver());
    // The whole code is needed again, from its first digit: the right digits of the failed try
    // don't count.
    PunchCode("2583");
    EXPECT_EQ(defused, 1);
    EXPECT_TRUE(bomb.IsDefused());
}

TEST_F(BombTest, TheCountdownIsCutToFiveCharactersFromTenSecondsUpAndFourBelow) {
    constexpr float kFrame = 1.0f / 60;
    struct Case {
        float before;
        const char* shown;
    };
    // One frame is added because StepFrames takes it off again before the text is read. The values
    // tell cutting from rounding: 12.3456 would round to 12.35 and 9.87654 to 9.88. The last one
    // falls to about -0.0067, whose first four characters are "-0.0"; that frame still shows the
    // time and doesn't blow the bomb.
    for (const Case& c :
         {Case{12.3456f + kFrame, "12.34"}, Case{9.87654f + kFrame, "9.87"}, Case{0.01f, "-0.0"}}) {
        BombManager& bomb = Start();
        bomb.bombTimer = c.before;
        bomb.StartTimer();
        StepFrames(1);
        EXPECT_EQ(bomb.timerText->text, c.shown) << c.before;
        EXPECT_EQ(blasts, 0);
    }
    // The next frame at 0 or below blows the bomb and shows "0.0".
    StepFrames(1);
    EXPECT_EQ(bomb_->timerText->text, "0.0");
    EXPECT_EQ(blasts, 1);
    EXPECT_FALSE(bomb_->CheckTimer);
}

TEST_F(BombTest, ATimeOutWithAWireCheckPendingBlowsOnceAndNeverDefuses) {
    BombManager& bomb = Start([](BombManager& b, Parts&) {
        b.noOfExecution = 1;
        // 0.4 s lies between the cut at 0.3 s and its judgement at 0.5 s, so the time runs out
        // while the right wire is still pending.
        b.bombTimer = kCutterSpeed + 0.1f;
    });
    bomb.StartTimer();
    TapWire(0);  // the right wire: its check comes after the time is up
    StepSeconds(2 * kCutterSpeed + kCutterRest + 0.1);
    EXPECT_EQ(blasts, 1);
    EXPECT_EQ(defused, 0);
    EXPECT_FALSE(bomb.IsDefused());
    // The late judgement doesn't add a step either.
    EXPECT_EQ(bomb.WireCut(), 0);
}

TEST_F(BombTest, AFailureOfABombThrownClearReachesTheEndPanelThroughSad) {
    BombManager& bomb = Start([](BombManager& b, Parts&) {
        b.noOfExecution = 3;
        b.removeBombBool = true;
        b.bombObject = &Prop("bombBody", {0, 1, 0});
        b.parentObject = &Prop("carrier", {1, 1, 0}).GetTransform();
        b.bombEndPos = &Prop("landing", {5, 0, 5}).GetTransform();
        b.delayInParentingFail = 0.2f;
    });
    // Wire 2 is tapped first while wire 0 is due, so this is a failure.
    TapWire(2);
    StepSeconds(kCutterSpeed + kCutterRest + 0.05);
    EXPECT_TRUE(bomb.IsOver());
    EXPECT_FALSE(bomb.explosion->IsPlaying());  // not yet: it is thrown first
    // About 0.3 s after the failure, past the 0.2 s delay, the bomb hangs on the carrier; by the
    // next check it has been let go and has exploded.
    StepSeconds(0.25);
    EXPECT_TRUE(bomb.bombObject->GetTransform().IsChildOf(*bomb.parentObject));
    StepSeconds(0.8 + 1 + 0.05);
    EXPECT_TRUE(bomb.bombObject->GetTransform().Parent() == nullptr);
    EXPECT_TRUE(bomb.explosion->IsPlaying());
    EXPECT_EQ(parts_.squad->StateName(), "Sad");
    StepSeconds(2);
    EXPECT_TRUE(UIManager::instance->endPanel->IsActiveSelf());
    EXPECT_EQ(blasts, 0);  // the thrown bomb's failure is not the blast's list
}

TEST_F(BombTest, APartWithoutItsComponentOrPastTheListsIsLoggedAndSkipped) {
    BombManager& bomb = Start([](BombManager& b, Parts& parts) {
        // More steps than there are wires, so that the third cut doesn't defuse the bomb and a
        // fourth can still be tried.
        b.noOfExecution = 5;
        // On the bomb layer and with a collider, so the tap finds it, but without a BombWire. It
        // sits above the wires, so none of them takes the tap instead.
        GameObject& loose = Prop("looseWire", {0, 1.6f, 0}, parts.stage);
        loose.layer = BombManager::kBombLayer;
        loose.Add<BoxCollider>()->size = {0.18f, 0.12f, 0.05f};
    });
    TapAt({0, 1.6f, 0});
    StepFrames(1);
    ASSERT_FALSE(LogLines().empty());
    EXPECT_NE(LogLines().back().find("looseWire"), std::string::npos);
    // The skipped part must not leave the cutter blocked, or the cuts below would do nothing.
    EXPECT_TRUE(bomb.canCut);
    for (int wire = 0; wire < 3; ++wire) CutWire(wire);
    // Two more steps than wires: the fourth cut finds none left and says so.
    const size_t before = LogLines().size();
    CutWire(0);
    EXPECT_GT(LogLines().size(), before);
    EXPECT_FALSE(bomb.IsOver());
}

TEST_F(BombTest, ATapEnlargesWhatItHitsOnTheEnlargingLayerAlsoOnceTheBombIsDefused) {
    // Set inside the configure callback, hence captured by reference, and used once Start has
    // returned.
    GameObject* sign = nullptr;
    BombManager& bomb = Start([&sign](BombManager& b, Parts& parts) {
        b.noOfExecution = 3;
        sign = &Prop("warningSign", {0, 1.6f, 0}, parts.stage);
        sign->layer = BombManager::kEnlargeLayer;
        sign->Add<BoxCollider>()->size = {0.2f, 0.1f, 0.05f};
    });
    for (int wire = 0; wire < 3; ++wire) CutWire(wire);
    ASSERT_TRUE(bomb.IsDefused());
    TapAt({0, 1.6f, 0});
    EXPECT_EQ(sign->GetTransform().LocalScale(), (Vector3{2, 2, 2}));
}

TEST_F(BombTest, AFenceCutAtEveryPointHandsOverToItsList) {
    int handedOver = 0;
    BombManager& bomb = Start([&handedOver](BombManager& b, Parts& parts) {
        GameObject& stage = *parts.stage;
        b.diffusiveMethode = DiffusiveMethode::FenceWire;
        b.fence = Prop("fence", {0, 1, 0.3f}, &stage).Add<SkinnedMeshRenderer>();
        for (int i = 0; i < 2; ++i) {
            GameObject& point =
                Prop("cutPoint" + std::to_string(i), {-0.2f + 0.4f * static_cast<float>(i), 1.6f, 0}, &stage);
            point.layer = BombManager::kBombLayer;
            point.Add<BoxCollider>()->size = {0.15f, 0.15f, 0.05f};
            b.cuttingPoints.push_back(&point);
        }
        b.fenceCuttingEvent.Add([&handedOver] { ++handedOver; });
    });
    // The right-hand point is the second in the list, and its index picks the blend shape: weight
    // 1 goes to 100 while weight 0 stays. The points may be cut in any order.
    TapAt({0.2f, 1.6f, 0});
    StepSeconds(2 * kCutterSpeed + kCutterRest + 0.05);
    EXPECT_EQ(bomb.fence->BlendShapeWeight(1), 100);
    EXPECT_EQ(bomb.fence->BlendShapeWeight(0), 0);
    EXPECT_FALSE(bomb.cuttingPoints[1]->IsActiveSelf());
    EXPECT_EQ(handedOver, 0);
    TapAt({-0.2f, 1.6f, 0});
    // Waits 0.2 s longer than after the first point, as the last cut is followed by the fence's
    // turn and the handover.
    StepSeconds(2 * kCutterSpeed + kCutterRest + 0.25);
    EXPECT_EQ(bomb.fence->BlendShapeWeight(0), 100);
    EXPECT_EQ(handedOver, 1);
    // 270 degrees is the same turn as -90.
    EXPECT_NEAR(bomb.fence->GetTransform().EulerAngles().z, 270, 0.01);
    EXPECT_FALSE(bomb.canCut);
    EXPECT_FALSE(bomb.IsOver());  // a fence is never defused by itself
}

TEST_F(BombTest, OnATournamentLevelTheOutcomeStopsTheClock) {
    for (const bool right : {true, false}) {
        BombManager& bomb = Start([](BombManager& b, Parts&) {
            b.noOfExecution = 1;
            b.tournamnetLevel = true;
            GameObject::Create("TrainingTime")->Add<TrainingTime>();
        });
        // With a single step to take, one cut settles it: wire 0 defuses the bomb and wire 1 blows
        // it.
        CutWire(right ? 0 : 1);
        // An assertion rather than an expectation, because the next lines dereference the
        // instance.
        ASSERT_TRUE(TrainingTime::trainingTime);
        EXPECT_TRUE(TrainingTime::trainingTime->stopTime) << right;
        EXPECT_EQ(TrainingTime::trainingTime->success, right);
        EXPECT_EQ(bomb.IsDefused(), right);
    }
}

}  // namespace
}  // namespace drillmoor
