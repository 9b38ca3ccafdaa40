/*
 * Checks that the saved gender chooses both the spoken line and the medal's animation, and that
 * the medal appears only after the delay asked for. Each case opens a fresh runtime, plays the
 * line, then steps the clock to either side of that delay.
 */
#include "progression/play_character_dialouge.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/settings.h"
#include "platform/settings_store.h"
#include "tests/support/runtime_fixture.h"

namespace drillmoor {
namespace {

// Compared by address, and kept at file scope so they outlive each runtime that points to them.
const AudioClip kHis{"HisLine", 2};
const AudioClip kHers{"HerLine", 2};

class PlayCharacterDialougeTest : public engine::testing::RuntimeTest {
  protected:
    // A negative value leaves the key unsaved, which differs from saving 0 even though both lead
    // to the woman's line.
    void Open(int isMale) {
        runtime.reset();
        runtime = std::make_unique<engine::Runtime>();
        if (isMale >= 0) Settings::SetInt("IsMale", isMale);
        StartScene([this] {
            line = GameObject::Create("PlayCharacterDialouge")->Add<PlayCharacterDialouge>();
            line->audioSource = GameObject::Create("audioSource")->Add<AudioSource>();
            line->maleAudio = &kHis;
            line->femaleAudio = &kHers;
            GameObject* medal = GameObject::Create("medal");
            medal->SetActive(false);
            line->medalOfHonorAnimator = medal->Add<Animator>();
        });
    }
    PlayCharacterDialouge* line = nullptr;
};

TEST_F(PlayCharacterDialougeTest, TheLineAndTheMedalFollowTheSavedGender) {
    struct Case {
        int isMale;  // -1: never saved
        const AudioClip* clip;
        const char* medal;
    };
    // Only a saved 1 means a man: 0, 2 and no value at all give the woman's clip and medal.
    for (const Case c : {Case{1, &kHis, "MaleMedal"}, Case{0, &kHers, "FemaleMedal"},
                         Case{-1, &kHers, "FemaleMedal"}, Case{2, &kHers, "FemaleMedal"}}) {
        Open(c.isMale);
        line->PlayCharacterAudio();
        EXPECT_EQ(line->audioSource->clip, c.clip) << c.isMale;
        EXPECT_TRUE(line->audioSource->IsPlaying()) << c.isMale;
        line->InvokeTurnOnMedal(1.5f);
        // Brackets the 1.5 s delay: still hidden at 1.45 s, shown by 1.55 s.
        StepSeconds(1.45);
        EXPECT_FALSE(line->medalOfHonorAnimator->Owner().IsActiveSelf()) << c.isMale;
        StepSeconds(0.1);
        EXPECT_TRUE(line->medalOfHonorAnimator->Owner().IsActiveSelf()) << c.isMale;
        EXPECT_EQ(line->medalOfHonorAnimator->StateName(), c.medal);
    }
}

}  // namespace
}  // namespace drillmoor
