/*
 * Checks the training soldiers, who either shoot at intervals or run a course, and the choice of
 * one gun and one dress for a troop. Each test builds a scene with only the parts its soldier
 * needs, then steps simulated time and reads effect counts, sound, animator values or position.
 * The steps land just before and just after each expected change, so they fix when it happens as
 * well as that it does.
 */
#include "base/trainnig_solider_script.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/meta_troop_gun_and_dress.h"
#include "scenes/world_builder.h"
#include "tests/base/base_test.h"
#include "tests/support/expect_near.h"

namespace drillmoor::testing {
namespace {

class TrainnigSoliderScriptTest : public BaseTest {};

// The first shot comes 1 s after the start and the next ones every 0.5 s. The steps reach 0.95,
// 1.05 and 2.05 s, which gives 0, 1 and 3 shots.
TEST_F(TrainnigSoliderScriptTest, AShooterFiresASingleShotEachIntervalWhileActive) {
    TrainnigSoliderScript* shooter = nullptr;
    StartBase([&shooter] {
        GameObject& soldier = Prop("shooter", {0, 0, 0});
        shooter = soldier.Add<TrainnigSoliderScript>();
        shooter->shootingParticle = &Effect("muzzleFlash", {0, 1, 0}, 0.1f, &soldier);
        shooter->gunAudio = &Sound("gunAudio", "Audio/Base Gunfire", &soldier);
        shooter->playSingleShot = true;
        shooter->delayInBetweenShoot = 0.5f;
    });
    StepSeconds(0.95);
    EXPECT_EQ(shooter->shootingParticle->TimesPlayed(), 0);
    StepSeconds(0.1);
    EXPECT_EQ(shooter->shootingParticle->TimesPlayed(), 1);
    EXPECT_TRUE(shooter->gunAudio->IsPlaying());
    EXPECT_FALSE(shooter->gunAudio->loop);
    StepSeconds(1);
    EXPECT_EQ(shooter->shootingParticle->TimesPlayed(), 3) << "at 1 s, 1.5 s and 2 s";
    // Deactivation must silence the effect and the sound and also end the shooting cycle. After
    // 0.5 s back on there is no new shot; the fourth comes at 1 s, before the check at 1.1 s.
    shooter->Owner().SetActive(false);
    EXPECT_FALSE(shooter->shootingParticle->IsPlaying());
    EXPECT_FALSE(shooter->gunAudio->IsPlaying());
    shooter->Owner().SetActive(true);
    StepSeconds(0.5);
    EXPECT_EQ(shooter->shootingParticle->TimesPlayed(), 3) << "back on, it starts again a second later";
    StepSeconds(0.6);
    EXPECT_EQ(shooter->shootingParticle->TimesPlayed(), 4);
}

// Neither a particle effect nor the single-shot flag is set here: the shooter has to cope without
// the effect and keep his sound going in a loop.
TEST_F(TrainnigSoliderScriptTest, AShooterWithoutSingleShotsLoopsHisSound) {
    TrainnigSoliderScript* shooter = nullptr;
    StartBase([&shooter] {
        GameObject& soldier = Prop("shooter", {0, 0, 0});
        shooter = soldier.Add<TrainnigSoliderScript>();
        shooter->gunAudio = &Sound("gunAudio", "Audio/Base Gunfire", &soldier);
    });
    StepSeconds(3);
    EXPECT_TRUE(shooter->gunAudio->loop);
    EXPECT_TRUE(shooter->gunAudio->IsPlaying());
}

TEST_F(TrainnigSoliderScriptTest, ARunnerRunsHisCourseFasterInTwoSteps) {
    TrainnigSoliderScript* runner = nullptr;
    StartBase([&runner] {
        auto* path = Prop("course", {0, 0, 0}).Add<BezierPath>();
        // Control points a third of the course apart give an even pace: 10 m in a training time of
        // 10 s is 1 m/s, so x is about 2.1 after 2.1 s.
        path->SetPoints({{0, 0, 0}, {10.f / 3, 0, 0}, {20.f / 3, 0, 0}, {10, 0, 0}});
        GameObject& soldier = Prop("runner", {0, 0, 0});
        runner = soldier.Add<TrainnigSoliderScript>();
        runner->isPhysicalTraining = true;
        runner->playerPath = path;
        runner->trainingTime = 10;
        runner->soldierAnimator = soldier.Add<Animator>();
        runner->animatorTriggerName = "Run";
        runner->animatorSpeedTriggerName = "RunSpeed";
        // The animator's speed goes from 0 to 1 at 2 s and stands at 4 by 5.1 s, just after 2 + 3
        // s. Only the animation changes; the pace along the course stays tied to trainingTime.
        runner->animationChangeTime = 2;
        runner->animationChangeTime2 = 3;
    });
    EXPECT_TRUE(runner->soldierAnimator->GetTrigger("Run"));
    StepSeconds(1.9);
    EXPECT_FLOAT_EQ(runner->soldierAnimator->GetFloat("RunSpeed"), 0);
    StepSeconds(0.2);
    EXPECT_FLOAT_EQ(runner->soldierAnimator->GetFloat("RunSpeed"), 1);
    EXPECT_NEAR(runner->GetTransform().Position().x, 2.1f, 0.05f);
    StepSeconds(3);
    EXPECT_FLOAT_EQ(runner->soldierAnimator->GetFloat("RunSpeed"), 4);
    StepSeconds(5);
    EXPECT_NEAR(runner->GetTransform().Position().x, 10, 1e-3f);
    // At 12.1 s the training time is over by 2 s; a course that looped would have him back near x
    // = 2.
    StepSeconds(2);
    EXPECT_NEAR(runner->GetTransform().Position().x, 10, 1e-3f) << "he stops at the end of the course";
}

TEST_F(TrainnigSoliderScriptTest, OneVariantOfGunAndDressShows) {
    MetaTroopGunAndDress* looks = nullptr;
    StartBase([&looks] {
        GameObject& troop = Prop("troop", {0, 0, 0});
        looks = troop.Add<MetaTroopGunAndDress>();
        for (const char* name : {"rifle", "m16"}) looks->gunColleaction.push_back(&Prop(name, {}, &troop));
        for (const char* name : {"fatigues", "parade", "camouflage"})
            looks->dressColleaction.push_back(&Prop(name, {}, &troop));
    });
    const auto shown = [](const std::vector<Ref<GameObject>>& variants) {
        std::vector<bool> on;
        for (const Ref<GameObject>& variant : variants) on.push_back(variant->IsActiveSelf());
        return on;
    };
    // An index in range shows that variant and hides the others. A negative one leaves the choice
    // as it was, while 5, past the end of three, hides them all.
    looks->EnableNpcDress(1);
    EXPECT_EQ(shown(looks->dressColleaction), (std::vector<bool>{false, true, false}));
    looks->EnableNpcDress(-1);
    EXPECT_EQ(shown(looks->dressColleaction), (std::vector<bool>{false, true, false}));
    looks->EnableNpcDress(5);
    EXPECT_EQ(shown(looks->dressColleaction), (std::vector<bool>{false, false, false}));
    // Guns and dresses are chosen separately, so this works although no dress is showing any more.
    looks->EnableNpcGun(0);
    EXPECT_EQ(shown(looks->gunColleaction), (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace drillmoor::testing
