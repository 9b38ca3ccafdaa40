/*
 * Checks when a particle effect counts as playing and how its bursts are recorded. The fixture
 * holds one effect of 1 s that does not start by itself; the tests play or stop it, step frames of
 * 1/60 s and ask whether it still plays. Playing ends when the duration is used up in scaled time,
 * on Stop, or when the object is deactivated. Bursts are kept in a list of their own and do not
 * start a play.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/game_object.h"
#include "platform/particle_system.h"
#include "platform/runtime.h"
#include "platform/time.h"
#include "tests/support/runtime_fixture.h"

namespace engine {
namespace {

using testing::RuntimeTest;

// One effect of 1 s that the game plays itself, on an active object; 60 frames a second.
class ParticleSystemTest : public RuntimeTest {
  protected:
    void SetUp() override {
        StartScene([this] {
            holder = GameObject::Create("smoke");
            smoke = holder->Add<ParticleSystem>();
            smoke->duration = 1;
            // Set while the scene is being built, so the tests find the effect idle and with no
            // start counted.
            smoke->playOnActivate = false;
        });
    }

    GameObject* holder = nullptr;
    ParticleSystem* smoke = nullptr;
};

TEST_F(ParticleSystemTest, AnEffectThatDoesNotLoopPlaysForItsDurationOnScaledTime) {
    EXPECT_FALSE(smoke->IsPlaying());
    smoke->Play();
    EXPECT_TRUE(smoke->IsPlaying());
    // These 30 frames use up 0.5 s and the 120 frozen ones nothing. After 29 more the effect has
    // one frame left, so it ends on the 60th scaled frame.
    StepFrames(30);
    Time::SetScale(0);
    StepFrames(120);
    EXPECT_TRUE(smoke->IsPlaying()) << "frozen time does not use it up";
    Time::SetScale(1);
    StepFrames(29);
    EXPECT_TRUE(smoke->IsPlaying());
    StepFrames(1);
    EXPECT_FALSE(smoke->IsPlaying()) << "1 s of scaled time has passed";
}

TEST_F(ParticleSystemTest, ALoopingEffectPlaysUntilStopped) {
    smoke->looping = true;
    smoke->Play();
    StepFrames(600);
    EXPECT_TRUE(smoke->IsPlaying());
    smoke->Stop();
    EXPECT_FALSE(smoke->IsPlaying());
}

TEST_F(ParticleSystemTest, PlayStartsAfreshAndCountsEveryStart) {
    smoke->Play();
    StepFrames(48);
    smoke->Play();
    StepFrames(48);
    EXPECT_TRUE(smoke->IsPlaying()) << "1.6 s after the first start, 0.8 s after the second";
    EXPECT_EQ(smoke->TimesPlayed(), 2);
    // With these 12, 60 frames have passed since the second start, which is the full duration.
    StepFrames(12);
    EXPECT_FALSE(smoke->IsPlaying());
    smoke->Play();
    EXPECT_TRUE(smoke->IsPlaying()) << "a finished effect plays again";
}

TEST_F(ParticleSystemTest, ActivationPlaysAnEffectThatAsksForItAndDeactivationStopsIt) {
    smoke->playOnActivate = true;
    holder->SetActive(false);
    // The call is dropped: it neither plays nor counts as a start.
    smoke->Play();
    EXPECT_FALSE(smoke->IsPlaying()) << "an inactive effect cannot play";
    EXPECT_EQ(smoke->TimesPlayed(), 0);

    holder->SetActive(true);
    EXPECT_TRUE(smoke->IsPlaying());
    // Looping, the effect cannot run out, so its end below must come from the deactivation.
    smoke->looping = true;
    holder->SetActive(false);
    EXPECT_FALSE(smoke->IsPlaying());

    smoke->playOnActivate = false;
    holder->SetActive(true);
    EXPECT_FALSE(smoke->IsPlaying());
}

TEST_F(ParticleSystemTest, ASpawnedEffectPlaysOnItsOwnByDefault) {
    auto* spark = GameObject::Create("hit effect")->Add<ParticleSystem>();
    EXPECT_TRUE(spark->IsPlaying());
    EXPECT_EQ(spark->TimesPlayed(), 1);
}

TEST_F(ParticleSystemTest, AnEffectWithItsEmissionOffStillPlays) {
    smoke->Play();
    smoke->emissionEnabled = false;
    StepFrames(30);
    EXPECT_TRUE(smoke->IsPlaying());
}

TEST_F(ParticleSystemTest, EveryBurstIsRecordedWithItsCountAndTime) {
    smoke->Emit(12);
    StepFrames(30);
    // Counts of zero and below leave no record, so the burst of 3 comes second, at 30 / 60 = 0.5
    // s.
    smoke->Emit(0);
    smoke->Emit(-4);
    smoke->Emit(3);
    const std::vector<ParticleBurst>& bursts = smoke->Bursts();
    ASSERT_EQ(bursts.size(), 2u) << "empty bursts are not recorded";
    EXPECT_EQ(bursts[0].count, 12);
    EXPECT_EQ(bursts[0].time, 0);
    EXPECT_EQ(bursts[1].count, 3);
    EXPECT_NEAR(bursts[1].time, 0.5, 1e-6);
    EXPECT_FALSE(smoke->IsPlaying()) << "a burst is not a play";
}

}  // namespace
}  // namespace engine
