/*
 * Drives an Animation component through a running scene and checks which clip it reports as
 * playing. Each test starts from one object with a half-second clip that ends by itself and a
 * one-second clip that loops, calls Play, Stop or the enable switches, and steps frames to let
 * time pass.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/clip_player.h"
#include "platform/runtime.h"
#include "platform/time.h"
#include "tests/support/runtime_fixture.h"

namespace engine {
namespace {

using testing::RuntimeTest;

// At 60 frames a second, 30 frames are exactly 0.5 s.
class ClipPlayerTest : public RuntimeTest {
  protected:
    void SetUp() override {
        StartScene([this] {
            object = GameObject::Create("cutter");
            player = object->Add<Animation>();
            // Cut has to stay first: the test of Play() without a name expects the first entry
            // while defaultClip is unset.
            player->clips = {{.name = "Cut", .length = 0.5f}, {.name = "Sway", .length = 1, .loop = true}};
        });
    }

    GameObject* object = nullptr;
    Animation* player = nullptr;
};

TEST_F(ClipPlayerTest, ClipPlaysForItsLength) {
    player->Play("Cut");
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_TRUE(player->IsPlaying("Cut"));
    EXPECT_FALSE(player->IsPlaying("Sway"));
    // 29 frames are 0.483 s, just short of the clip's 0.5 s; the next frame reaches it and ends
    // the clip.
    StepFrames(29);
    EXPECT_TRUE(player->IsPlaying("Cut"));
    StepFrames(1);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_FALSE(player->IsPlaying("Cut"));
}

TEST_F(ClipPlayerTest, PlayRestartsAndAnotherClipTakesOver) {
    player->Play("Cut");
    StepFrames(20);
    player->Play("Cut");
    // 49 frames, or 0.817 s, have passed since the first Play, so Cut still plays only if the
    // second Play rewound it.
    StepFrames(29);
    EXPECT_TRUE(player->IsPlaying("Cut")) << "0.5 s from the second Play";
    player->Play("Sway");
    EXPECT_FALSE(player->IsPlaying("Cut"));
    StepFrames(600);
    EXPECT_TRUE(player->IsPlaying("Sway")) << "a looping clip plays until stopped";
    player->Stop();
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(ClipPlayerTest, PlayWithoutANamePlaysTheDefaultClip) {
    player->Play();
    EXPECT_TRUE(player->IsPlaying("Cut")) << "the first clip when none is named";
    player->defaultClip = "Sway";
    player->Play();
    EXPECT_TRUE(player->IsPlaying("Sway"));
    EXPECT_EQ(player->DefaultClip()->length, 1.f);
}

TEST_F(ClipPlayerTest, UnknownClipLogsAndLeavesWhatPlays) {
    player->Play("Sway");
    player->Play("Wave");
    EXPECT_TRUE(player->IsPlaying("Sway"));
    ASSERT_EQ(LogLines().size(), 1u);
    EXPECT_NE(LogLines()[0].find("Wave"), std::string::npos);
}

TEST_F(ClipPlayerTest, TimeScaleZeroHoldsTheClip) {
    player->Play("Cut");
    StepFrames(15);
    Time::SetScale(0);
    // 15 frames used 0.25 s. These 120 add nothing at scale zero, so 15 more are needed
    // afterwards.
    StepFrames(120);
    EXPECT_TRUE(player->IsPlaying("Cut"));
    Time::SetScale(1);
    StepFrames(14);
    EXPECT_TRUE(player->IsPlaying("Cut"));
    StepFrames(1);
    EXPECT_FALSE(player->IsPlaying("Cut"));
}

TEST_F(ClipPlayerTest, PlaysOnlyWhileActiveAndEnabled) {
    player->SetEnabled(false);
    player->Play("Sway");
    EXPECT_FALSE(player->IsPlaying()) << "a disabled player plays nothing";

    player->playOnActivate = true;
    player->defaultClip = "Sway";
    player->SetEnabled(true);
    EXPECT_TRUE(player->IsPlaying("Sway")) << "switched on, it plays its default clip";

    // Turned off so that reactivation cannot start Sway again and hide that it was stopped.
    player->playOnActivate = false;
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_FALSE(player->IsPlaying()) << "deactivation stopped it";
}

}  // namespace
}  // namespace engine
