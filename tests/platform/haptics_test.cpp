/*
 * Checks haptic pulses and UI particle bursts by the records they leave, since a test can neither
 * feel nor see them. Both kinds of record carry the runtime's time, which moves only when frames
 * are stepped, so expected times follow from frame counts at 1/60 s a frame. The haptics tests
 * work on the enabled switch, and the burst tests on when a play starts, ends or is refused.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/game_object.h"
#include "platform/haptics.h"
#include "platform/runtime.h"
#include "platform/time.h"
#include "platform/ui_particles.h"
#include "tests/support/runtime_fixture.h"

namespace engine {
namespace {

using testing::RuntimeTest;

class HapticsTest : public RuntimeTest {
  protected:
    void SetUp() override {
        StartScene([] {});
    }

    // Drops the times, so a test can compare the kinds of pulse and their order alone.
    std::vector<HapticPulse> Pulses() const {
        std::vector<HapticPulse> pulses;
        for (const HapticPlay& play : runtime->haptics().Played()) pulses.push_back(play.pulse);
        return pulses;
    }
};

TEST_F(HapticsTest, PulsesAreRecordedOnlyWhileHapticsAreOn) {
    EXPECT_TRUE(Haptics::IsEnabled()) << "on by default";
    Haptics::Play(HapticPulse::Selection);
    // 30 frames of 1/60 s put the next pulse at 0.5 s, which is checked below.
    StepFrames(30);
    Haptics::Play(HapticPulse::Heavy);

    Haptics::SetEnabled(false);
    EXPECT_FALSE(Haptics::IsEnabled());
    Haptics::Play(HapticPulse::Light);
    Haptics::Play(HapticPulse::Success);

    // Pulses played while off are dropped, not held back: neither Light nor Success turns up after
    // this.
    Haptics::SetEnabled(true);
    Haptics::Play(HapticPulse::Medium);

    EXPECT_EQ(Pulses(), (std::vector{HapticPulse::Selection, HapticPulse::Heavy, HapticPulse::Medium}));
    const auto& played = runtime->haptics().Played();
    EXPECT_DOUBLE_EQ(played[0].time, 0);
    EXPECT_DOUBLE_EQ(played[1].time, 0.5);
}

TEST_F(HapticsTest, TheSwitchOutlivesASceneLoad) {
    Haptics::SetEnabled(false);
    runtime->RequestSceneLoad(0);
    // The load waits for the end of a frame, so without this step the old scene would still be
    // running.
    StepFrames(1);
    Haptics::Play(HapticPulse::Heavy);
    EXPECT_TRUE(Pulses().empty());
}

// A coin burst on a UI object, playing for half a second.
class UiParticleBurstTest : public RuntimeTest {
  protected:
    void SetUp() override {
        StartScene([this] {
            burst = GameObject::Create("moneyColleactParticle")->Add<UiParticleBurst>();
            burst->duration = 0.5f;
        });
    }

    UiParticleBurst* burst = nullptr;
};

TEST_F(UiParticleBurstTest, APlayIsRecordedWithItsCountAndPlaysForItsDuration) {
    burst->count = 35;
    burst->Play();
    EXPECT_TRUE(burst->IsPlaying());
    // 29 frames are 0.483 s, just short of the 0.5 s duration; the 30th reaches it.
    StepFrames(29);
    EXPECT_TRUE(burst->IsPlaying());
    StepFrames(1);
    EXPECT_FALSE(burst->IsPlaying()) << "0.5 s later";

    // Changing the count must not touch the burst already recorded, which keeps its 35.
    burst->count = 80;
    burst->Play();
    ASSERT_EQ(burst->Bursts().size(), 2u);
    EXPECT_EQ(burst->Bursts()[0].count, 35);
    EXPECT_EQ(burst->Bursts()[1].count, 80);
    EXPECT_DOUBLE_EQ(burst->Bursts()[1].time, 0.5);
}

TEST_F(UiParticleBurstTest, ItRunsOnScaledTime) {
    Time::SetScale(0.5f);
    burst->Play();
    StepFrames(45);
    EXPECT_TRUE(burst->IsPlaying()) << "0.75 s of play is 0.375 s of scaled time";
    // 60 frames in all: 1 s of play at half scale is 0.5 s, the full duration.
    StepFrames(15);
    EXPECT_FALSE(burst->IsPlaying());
}

TEST_F(UiParticleBurstTest, AnInactiveBurstDoesNotPlayAndDeactivationEndsOne) {
    burst->Play();
    burst->Owner().SetActive(false);
    EXPECT_FALSE(burst->IsPlaying());
    // Refused because the owner is inactive, and it leaves no record either, hence the single
    // burst at the end.
    burst->Play();
    burst->Owner().SetActive(true);
    EXPECT_FALSE(burst->IsPlaying()) << "coming back does not resume it";
    EXPECT_EQ(burst->Bursts().size(), 1u);
}

}  // namespace
}  // namespace engine
