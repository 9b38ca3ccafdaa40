/*
 * Tunes a radio of three dials by tapping them through the camera and checks their counts, lights,
 * needle and the end of the level. Open takes the right notch for each dial, and TapDial turns a
 * dial one notch per tap. Dial, click count, match flag and light belong together by position, so
 * dial 0 goes with the members ending in 1 and the first light. The level completes on the tap
 * that leaves all three matched.
 */
#include "minigames/radio_signal.h"

#include <gtest/gtest.h>

#include <string>

#include "core/input_manager.h"
#include "scenes/world_builder.h"
#include "tests/support/hud_fixture.h"

namespace drillmoor {
namespace {

constexpr Color kGreen{0, 1, 0};
constexpr Color kGrey{0.5f, 0.5f, 0.5f};

class RadioTest : public HudTest {
  protected:
    void Open(int right1, int right2, int right3) {
        StartHudScene([=](UIManager&) {
            GameObject::Create("InputManager")->Add<InputManager>();
            CameraAt("mainCamera", {0, 1, -2}, {0, 1, 0});
            auto* radio = Prop("RadioSignal", {0, 1, 0}).Add<RadioSignal>();
            radio->correactString1 = right1;
            radio->correactString2 = right2;
            radio->correactString3 = right3;
            radio->greenColor = kGreen;
            radio->normalColor = kGrey;
            // The tag and the layer set below go with the dial's place in the row; swapping two
            // tags would change which count a tap turns.
            const char* tags[] = {"10", "9", "8"};
            for (int i = 0; i < 3; ++i) {
                GameObject& dial =
                    Prop("dial" + std::to_string(i), {-0.3f + 0.3f * static_cast<float>(i), 1, 0});
                dial.Add<BoxCollider>()->size = {0.12f, 0.12f, 0.05f};
                dial.layer = 7;
                dial.tag = tags[i];
                MeshRenderer& light = Shown("light" + std::to_string(i), {0, 2, 0}, {"Light"});
                (i == 0 ? radio->firstLight : i == 1 ? radio->secondLight : radio->thirdLight) = &light;
            }
            radio->needle = &Prop("needle", {0, 1.3f, 0}).GetTransform();
            radio->minX = -0.1f;
            radio->maxX = 0.1f;
        });
        radio = runtime->FindObject("RadioSignal")->Get<RadioSignal>();
        StepFrames(1);
    }
    // The dial's world position is projected to the screen and tapped there, so the camera and the
    // dial's collider take part as they do in play.
    void TapDial(int i, int times = 1) {
        for (int k = 0; k < times; ++k) {
            const Vector3 at = runtime->FindObject("dial" + std::to_string(i))->GetTransform().Position();
            const Vector3 screen = Camera::Main()->WorldToScreen(at);
            Tap({screen.x, screen.y});
        }
    }
    Color LightOf(const Ref<Renderer>& light) { return light->OwnMaterial()->GetColour("_BaseColor"); }

    RadioSignal* radio = nullptr;
};

TEST_F(RadioTest, ADialOnItsRightNotchLightsGreenUntilItIsTurnedOn) {
    Open(2, 0, 1);
    EXPECT_FALSE(radio->numberMatched2) << "a right notch of 0 is not matched at the start";
    // Two taps reach the right notch of 2 and the third leaves it at 3, so a match can be lost
    // again.
    TapDial(0, 2);
    EXPECT_TRUE(radio->numberMatched1);
    EXPECT_EQ(LightOf(radio->firstLight), kGreen);
    TapDial(0);
    EXPECT_FALSE(radio->numberMatched1);
    EXPECT_EQ(LightOf(radio->firstLight), kGrey);
    EXPECT_EQ(radio->currentClick1, 3);
}

TEST_F(RadioTest, ARightNotchOfZeroComesBackAfterAFullTurn) {
    Open(5, 0, 0);
    // Ten taps bring the second dial round: nine leave it short of 0 and the tenth gets there. The
    // third dial is back at 0 after four. Dial 0 is untouched and its right notch is 5, so the
    // level stays open.
    TapDial(1, 9);
    EXPECT_FALSE(radio->numberMatched2);
    TapDial(1);
    EXPECT_EQ(radio->currentClick2, 0);
    EXPECT_TRUE(radio->numberMatched2);
    TapDial(2, 4);
    EXPECT_TRUE(radio->numberMatched3);
    EXPECT_FALSE(radio->levelCompelte);
}

TEST_F(RadioTest, TheDialShowsTheNotchItCountsHoweverQuickTheTaps) {
    Open(5, 5, 3);
    // The taps come faster than the dial turns. At ten notches to a turn each is 36 degrees, so
    // three must end at 108 and not at some angle where a turn was cut short.
    TapDial(0, 3);
    StepSeconds(0.6);
    EXPECT_NEAR(runtime->FindObject("dial0")->GetTransform().EulerAngles().z, 108, 0.5f);
}

TEST_F(RadioTest, TheNeedleJittersWithinItsRangeAndIsCutAtTheEdges) {
    Open(5, 5, 3);
    // Only the first two dials are tapped. The third stays off its right notch of 3, so the level
    // cannot complete and stop the taps, even when both others pass 5.
    for (int k = 0; k < 30; ++k) {
        TapDial(k % 2);
        StepSeconds(0.25);
        const float x = radio->needle->LocalPosition().x;
        EXPECT_GE(x, -0.1f - 1e-5f);
        EXPECT_LE(x, 0.1f + 1e-5f);
        EXPECT_GE(radio->tempMinX, -0.1f);
        EXPECT_LE(radio->tempMaxX, 0.1f);
    }
}

TEST_F(RadioTest, TheLastDialTunedEndsTheLevelFourSecondsLaterAndTakesNoMoreTaps) {
    Open(1, 1, 1);
    TapDial(0);
    TapDial(1);
    EXPECT_FALSE(radio->levelCompelte);
    TapDial(2);
    EXPECT_TRUE(radio->levelCompelte);
    EXPECT_TRUE(ui().playConfittyDelay);
    // An accepted tap would take the count from 1 to 2.
    TapDial(0);
    EXPECT_EQ(radio->currentClick1, 1);
    StepSeconds(3.8);
    EXPECT_FALSE(ui().endPanel->IsActive());
    StepSeconds(0.3);
    EXPECT_TRUE(ui().endPanel->IsActive());
}

TEST_F(RadioTest, ATapOffTheDialsTurnsNothing) {
    Open(1, 1, 1);
    Tap({100, 100});
    EXPECT_EQ(radio->currentClick1 + radio->currentClick2 + radio->currentClick3, 0);
}

}  // namespace
}  // namespace drillmoor
