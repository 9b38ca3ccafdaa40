/*
 * Exercises the behaviour that depends on the gun's type or on saved upgrades: missile lock and
 * homing, the flamethrower, the sniper's scope, the bazooka's reload and the pistol's skill look.
 * Tests configure the gun while the range's scene is being built, then hold, tap or call it and
 * step time past the delay of interest. Saved values are written before the range opens, or the
 * gun is disabled and enabled again, because it reads them as it comes on. Many waits are counted
 * in frames of a sixtieth of a second, so changing a delay can change how many steps fit into a
 * hold.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "shooting/flamable.h"
#include "shooting/i_flamable.h"
#include "shooting/player_shooting.h"
#include "tests/shooting/shooting_range.h"

namespace drillmoor {
namespace {

using testing::Target;

using testing::ShotRecorder;

TEST(MissileSpeedFactor, FullFromFortyUnitsOutATenthAtTheTarget) {
    struct Case {
        float distance;
        float factor;
    };
    // These points lie on 0.1 + 0.9 * distance / 40, capped at 1: a distance of 4 gives 0.1 + 0.09
    // = 0.19, and 100 stays at 1. The floor of 0.1 keeps a missile moving when it is almost there.
    for (const Case& c : {Case{100, 1}, Case{40, 1}, Case{4, 0.19f}, Case{0, 0.1f}}) {
        SCOPED_TRACE(c.distance);
        EXPECT_NEAR(MissileSpeedFactor(c.distance), c.factor, 1e-6f);
    }
}

class GunVariants : public testing::ShootingRange {
  protected:
    // A held finger for `frames` frames (the hold starts the frame after the press), then lifted.
    void HoldFor(int frames) {
        // Press and Lift step a frame each, so the whole call moves time on by two frames more
        // than asked.
        Press();
        StepFrames(frames);
        Lift();
    }
};

// A launcher held on a lockable target that sits in a frame of its own, 30 units down the range.
void Launcher(PlayerShooting& gun) {
    gun.guntype = Guntype::Missilmissilelauncher;
    gun.aimType = FireMode::Hold;
    gun.gunDelay = 0.1f;
    // A step adds about 0.0167 s: five gather 0.083, still short, and the sixth reaches 0.1 and
    // locks.
    gun.timeToLockOn = 0.09f;  // six steps of a frame's time
    gun.missileSpeed = 1;
    // Replaces the range's hundred, so that a single lock is enough to complete the level.
    gun.totalTargetsToShoot = 1;
    gun.crossHairImage = GameObject::Create("crossHairImage")->Add<Image>();
    gun.lockingAudioSource = GameObject::Create("lockingTone")->Add<engine::AudioSource>();
    gun.lockingAudioSource->clip = Resources::Find<AudioClip>("Audio/Coins");
    // The missile steers for this parent, while the robot below it carries the collider, the tag
    // and the recorder. Destroying the frame takes the robot with it.
    GameObject* frame = GameObject::Create("robotFrame");
    frame->GetTransform().SetPosition({0, 1, 30});
    GameObject& robot = Target("robot", {0, 1, 30}, "Lockable", 7, frame);
    robot.Add<ShotRecorder>();
}

TEST_F(GunVariants, ALockTakesOneFramesTimeAStepAndKeepsWhatItGatheredOverALift) {
    OpenRange(Launcher);
    GameObject& robot = *runtime->FindObject("robot");
    // A step every gunDelay: five steps gather less than the lock time.
    HoldFor(30);
    EXPECT_TRUE(Gun().crossHairOnTarget);
    EXPECT_TRUE(robot.Get<Collider>()->IsEnabled());
    EXPECT_FALSE(Hud().relodeUI->IsActiveSelf()) << "lifting the finger stops the timer";
    // The timer display is gone but the gathered time is not, which is what lets the second hold
    // finish the lock.
    EXPECT_GT(Gun().lockOnTimerMissile, 0);
    // Held again on the same target: the gathered time stays, so the next step locks (the gun is ready again
    // a gunDelay after the last step).
    Press();
    // Covers the rest of the gun's delay and one more step, the sixth, which brings the gathered
    // time over 0.09.
    StepSeconds(0.1);
    EXPECT_FALSE(robot.Get<Collider>()->IsEnabled()) << "locked: the target's collider is off";
    EXPECT_EQ(Gun().crossHairImage->color, (Color{1, 0, 0, 1})) << "fired";
    // The target is counted at the lock, before the missile has arrived, and one of one completes
    // the level.
    EXPECT_EQ(Gun().manualTargetShoot, 1);
    EXPECT_TRUE(Gun().levelComplete);
    Lift();
}

TEST_F(GunVariants, AMissileHomesOnItsTargetsFrameAndTellsItWithinTwoUnits) {
    OpenRange(Launcher);
    // Six steps about seven frames apart need some 36 frames, so 60 are enough to lock and launch.
    HoldFor(60);
    GameObject& robot = *runtime->FindObject("robot");
    // Without a lock no missile would be out, and the empty recorder below would prove nothing.
    ASSERT_FALSE(robot.Get<Collider>()->IsEnabled());
    StepSeconds(0.5);
    EXPECT_TRUE(robot.Get<ShotRecorder>()->shotAt.empty()) << "still on its way";
    StepSeconds(10);
    EXPECT_EQ(robot.Get<ShotRecorder>()->shotAt.size(), 1u);
    GameObject* effect = runtime->FindObject("hitEffect");
    ASSERT_NE(effect, nullptr);
    // The effect hangs on the target itself, not on the frame the missile steered for.
    EXPECT_EQ(effect->GetTransform().Parent(), &robot.GetTransform());
}

TEST_F(GunVariants, AMissileWhoseTargetGoesEndsInFlight) {
    OpenRange(Launcher);
    HoldFor(60);
    const size_t inFlight = runtime->Objects().size();
    Destroy(runtime->FindObject("robotFrame"));
    StepSeconds(1);
    EXPECT_LT(runtime->Objects().size(), inFlight - 1) << "the frame, its target and the missile are gone";
}

TEST_F(GunVariants, LeavingTheLockableTargetAbandonsTheLock) {
    OpenRange([](PlayerShooting& gun) {
        // The launcher's setup is reused, with a plain target off to the side for the crosshair to
        // move to.
        Launcher(gun);
        Target("rock", {4, 1, 10}, "Untagged");
    });
    Press();
    // Enough for the hold to begin and take its first step, far too few for the six that a lock
    // needs.
    StepFrames(3);
    EXPECT_TRUE(Gun().crossHairOnTarget);
    EXPECT_TRUE(Hud().relodeUI->IsActiveSelf());
    AimAt({4, 1, 10});
    // The gun is ready again about seven frames after a step, so within eight it must look at the
    // rock and drop the lock.
    StepFrames(8);
    EXPECT_FALSE(Gun().crossHairOnTarget);
    EXPECT_FALSE(Hud().relodeUI->IsActiveSelf());
    // Back to green, the opposite of the red shown once a missile is fired.
    EXPECT_EQ(Gun().crossHairImage->color, (Color{0, 1, 0, 1}));
    EXPECT_FALSE(Gun().lockingAudioSource->IsPlaying());
    Lift();
}

// Records what the flamethrower tells it.
class Burner : public Behaviour, public IFlamable {
  public:
    // Set by OnBurning and cleared only through the setter. OnStopBurning leaves it alone, so the
    // gun has to do both when the flame moves off.
    bool burning = false;
    int burns = 0;
    int stops = 0;
    bool IsBurning() const override { return burning; }
    void IsBurning(bool value) override { burning = value; }
    void OnBurning() override {
        burning = true;
        ++burns;
    }
    void OnStopBurning() override { ++stops; }
};

TEST_F(GunVariants, AFlamethrowerBurnsWhatItIsHeldOnAndEndsTheLevelOnceTheBarIsFull) {
    // Lives outside the setup because the listener keeps a reference to it and runs later, while
    // the flame is held.
    int listed = 0;
    OpenRange([&listed](PlayerShooting& gun) {
        gun.guntype = Guntype::FlameThrower;
        gun.aimType = FireMode::Hold;
        gun.gunDelay = 0.1f;
        gun.showProgressBar = true;
        // A flame step adds 1, so the bar is full after the third.
        gun.totalEmission = 3;
        gun.muzzelFlash = GameObject::Create("flame")->Add<ParticleSystem>();
        gun.midLevelEventsForFlameThrower.resize(1);
        // Called when the emission gets to 2, and not again at 3, so the counter must end at 1.
        gun.midLevelEventsForFlameThrower[0].callAfterEmemyDied = 2;
        gun.midLevelEventsForFlameThrower[0].midLevelEvents.resize(1);
        gun.midLevelEventsForFlameThrower[0].midLevelEvents[0].DelayEvents.Add([&listed] { ++listed; });
        GameObject& hut = Target("hut", {0, 1, 10}, "Flamable");
        hut.Add<Burner>();
        // Well above the three steps taken here, so the hut does not burn out while it is being
        // tested.
        hut.Add<Flamable>()->maxEmission = 10;
        GameObject& shed = Target("shed", {4, 1, 10}, "Flamable");
        shed.Add<Burner>();
        shed.Add<Flamable>();  // burnt out: its emission is at its maximum
        Target("rock", {-4, 1, 10}, "Untagged");
    });
    Burner& hut = *runtime->FindObject("hut")->Get<Burner>();
    Press();
    // With a delay of six frames and a shot a frame later, steps come on frames 1, 8 and 15 of the
    // hold; the fourth would need frame 22, past these 18.
    StepSeconds(0.3);  // three flame steps
    EXPECT_EQ(hut.burns, 3);
    EXPECT_FLOAT_EQ(Gun().currentEmission, 3);
    EXPECT_TRUE(Gun().muzzelFlash->IsPlaying());
    EXPECT_EQ(listed, 1);
    EXPECT_TRUE(EndPanelDue());
    EXPECT_FALSE(Gun().callEndPanelOnce);
    AimAt({-4, 1, 10});
    // Long enough for a step with the crosshair on the rock, which is when the gun notices that
    // the hut was left.
    StepSeconds(0.2);
    EXPECT_FALSE(hut.burning) << "the flame left it";
    EXPECT_EQ(hut.stops, 1);
    AimAt({4, 1, 10});
    StepSeconds(0.3);
    // A burnt-out target is still told that it burns; it just adds nothing to the bar.
    EXPECT_GT(runtime->FindObject("shed")->Get<Burner>()->burns, 0);
    EXPECT_FLOAT_EQ(Gun().currentEmission, 3) << "a burnt-out target adds no flame step";
    Lift();
    EXPECT_FALSE(Gun().muzzelFlash->IsPlaying());
    EXPECT_FALSE(Gun().crossHairOnTarget);
}

TEST_F(GunVariants, SavedUpgradesReplaceTheScenesValuesOfTheirGunOnly) {
    struct Case {
        const char* what;
        Guntype gun;
        const char* key;
        float saved;  // NaN: no saved key
        int magazine;
        float delay;
        float reloadSpeed;  // the gun animator's "ReloadAnimationSpeed"
        float wobbleSpeed;  // the scope animator's "AnimationSpeed"
        bool logged;
    };
    // NaN stands for "no key", since 0 is itself a saved value under test.
    const float none = std::numeric_limits<float>::quiet_NaN();
    // Rows come in contrasts: the same saved magazine of 40 changes an M16 and leaves a pistol at
    // 30. A delay of 0.5 also sets the reload animation's speed to about 3.66, while a delay of 0
    // is refused, logged, and leaves both the scene's 0.3 and the untouched animator speed of 0.
    const Case cases[] = {
        {"an M16's saved magazine", Guntype::M16, "AmmoIncrease", 40, 40, 0.3f, 0, 0, false},
        {"a pistol ignores it", Guntype::Pistol, "AmmoIncrease", 40, 30, 0.3f, 0, 0, false},
        {"a rifle's saved delay", Guntype::Riffle, "NewRifleReloadTime", 0.5f, 30, 0.5f, 3.66f, 0, false},
        {"a saved delay of 0 is no time", Guntype::Riffle, "NewRifleReloadTime", 0, 30, 0.3f, 0, 0, true},
        {"a sniper's saved wobble", Guntype::Sniper, "SniperWobbleAnimationSpeed", 1.5f, 30, 0.3f, 0, 1.5f,
         false},
        {"nothing saved", Guntype::M16, "AmmoIncrease", none, 30, 0.3f, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        runtime = std::make_unique<Runtime>();
        // NaN is not equal even to itself, so it has to be tested with isnan.
        if (!std::isnan(c.saved)) {
            // The magazine is saved as an integer and the other keys as floats, matching how the
            // upgrade writers store them.
            if (std::string(c.key) == "AmmoIncrease")
                runtime->settings().SetInt(c.key, static_cast<int>(c.saved));
            else
                runtime->settings().SetFloat(c.key, c.saved);
        }
        OpenRange([&c](PlayerShooting& gun) {
            gun.guntype = c.gun;
            gun.magazineSize = 30;
            gun.gunDelay = 0.3f;
            // Both animators are new, so a speed of 0 read back means that the gun never set it.
            gun.gunAnimator = GameObject::Create("gunAnimator")->Add<Animator>();
            gun.sniperWobbleAnimator = GameObject::Create("wobble")->Add<Animator>();
        });
        StepFrames(1);
        EXPECT_EQ(Gun().magazineSize, c.magazine);
        EXPECT_FLOAT_EQ(Gun().gunDelay, c.delay);
        EXPECT_NEAR(Gun().gunAnimator->GetFloat("ReloadAnimationSpeed"), c.reloadSpeed, 0.01f);
        EXPECT_FLOAT_EQ(Gun().sniperWobbleAnimator->GetFloat("AnimationSpeed"), c.wobbleSpeed);
        // The refused delay is the one case that may log; the others must run silently.
        EXPECT_EQ(!LogLines().empty(), c.logged);
    }
}

TEST_F(GunVariants, TheUpgradeWritersSaveForTheNextLevel) {
    OpenRange([](PlayerShooting& gun) {
        gun.guntype = Guntype::M16;
        gun.gunAnimator = GameObject::Create("gunAnimator")->Add<Animator>();
    });
    runtime->settings().SetInt("AmmoIncrease", 40);
    // The key was saved after the gun had started, so turning it off and on makes it read the
    // setting again.
    Gun().SetEnabled(false);
    Gun().SetEnabled(true);
    EXPECT_EQ(Gun().magazineSize, 40);
    // Adds to the saved 40 and stores the sum of 50, not the increase alone.
    Gun().IncreaseAmmoCapacity(10);
    EXPECT_EQ(Settings::GetInt("AmmoIncrease"), 50);
    Gun().SetReloadTimeAndAnimationSpeed(0.5f);
    EXPECT_FLOAT_EQ(Settings::GetFloat("NewRifleReloadTime"), 0.5f);
    EXPECT_NEAR(Gun().gunAnimator->GetFloat("ReloadAnimationSpeed"), 3.66f, 1e-5f);
    // The new reload time also takes effect on this gun at once, besides being saved.
    EXPECT_FLOAT_EQ(Gun().gunDelay, 0.5f);
    Gun().SniperWobbleAnimationSpeed(0.7f);
    EXPECT_FLOAT_EQ(Settings::GetFloat("SniperWobbleAnimationSpeed"), 0.7f);
    // The saved flag does not depend on the gun in hand: this one is an M16, and both skills are
    // still recorded.
    Gun().AssignPistolSkill(nullptr);
    Gun().AssignShotGunSkill(nullptr);
    EXPECT_EQ(Settings::GetInt("HavePistolSkill"), 1);
    EXPECT_EQ(Settings::GetInt("HaveShotGunSkill"), 1);
}

TEST_F(GunVariants, TheSniperShootsOnlyOnceItsScopeHasSettled) {
    OpenRange([](PlayerShooting& gun) {
        gun.guntype = Guntype::Sniper;
        gun.cam1 = GameObject::Create("cam1");
        gun.cam2 = GameObject::Create("cam2");
        // The scope camera starts off, so the first zoom has to swap the two cameras.
        gun.cam2->SetActive(false);
        gun.scopeFrontPart = GameObject::Create("scopeFrontPart");
        gun.zoomImage = GameObject::Create("zoomImage")->Add<Image>();
        gun.zoomIn = "zoomIn";
        gun.zoomOut = "zoomOut";
        gun.sniperWobble = GameObject::Create("wobble")->Add<Animation>();
        gun.sniperWobble->clips = {{"sway", 2, true}, {"sniperIdle", 1, true}};
        Target("dummy", {0, 1, 10});
    });
    Gun().Zoomcamera();
    EXPECT_TRUE(Gun().cam2->IsActiveSelf());
    EXPECT_FALSE(Gun().cam1->IsActiveSelf());
    EXPECT_FALSE(Gun().scopeFrontPart->IsActiveSelf());
    // The button shows the action that the next press would take, not the present state.
    EXPECT_EQ(Gun().zoomImage->sprite, "zoomOut");
    EXPECT_TRUE(Gun().sniperWobble->IsPlaying("sway"));
    Fire();
    EXPECT_EQ(Gun().NoOfBulletShot(), 0) << "not settled yet";
    // The settle delay lies between the few frames of a tap and this wait.
    StepSeconds(0.2);
    Fire();
    EXPECT_EQ(Gun().NoOfBulletShot(), 1);

    Gun().Zoomcamera();
    EXPECT_TRUE(Gun().cam1->IsActiveSelf());
    EXPECT_TRUE(Gun().sniperWobble->IsPlaying("sniperIdle"));
    EXPECT_EQ(Gun().zoomImage->sprite, "zoomIn");
    EXPECT_FALSE(Gun().youCanShoot);
    // In and straight out again: the pending settle must not arm the unscoped gun.
    Gun().Zoomcamera();
    Gun().Zoomcamera();
    // Longer than the settle that let the scoped shot through above, so a settle left running
    // would have armed the gun by now.
    StepSeconds(0.3);
    EXPECT_FALSE(Gun().youCanShoot);
}

TEST_F(GunVariants, TheBazookaFiresItsRocketStraightAndLoadsTheNextOne) {
    OpenRange([](PlayerShooting& gun) {
        gun.guntype = Guntype::Bazuka;
        // Leaves room to look at the reload in stages: the spare rocket shows at about 0.8 s and
        // is swapped for the loaded one by about 1.6 s.
        gun.gunDelay = 2;
        gun.bazookaTemp = GameObject::Create("bazookaTemp");
        gun.reloadBazooka = GameObject::Create("reloadBazooka");
        gun.reloadBazooka->SetActive(false);
        gun.bazookaBackParticle = GameObject::Create("backBlast")->Add<ParticleSystem>();
        // Keeps the back blast from starting with the scene, so the count of 1 is the shot's own.
        gun.bazookaBackParticle->playOnActivate = false;
        gun.bulletTravelTime = 1;
        Target("crate", {3, 1, 10}, "9").Add<Rigidbody>()->isKinematic = true;
    });
    AimAt({3, 1, 10});
    Fire();
    EXPECT_FALSE(Gun().bazookaTemp->IsActiveSelf());
    EXPECT_EQ(Gun().bazookaBackParticle->TimesPlayed(), 1);
    // Refers to an element of the pool itself, which stays valid because no further shot makes the
    // pool grow.
    const Ref<GameObject>& rocket = Gun().poolBullets[0];
    // The crosshair is turned about 17 degrees towards x = 3, so a rocket turned along the aim
    // would fail this by far.
    EXPECT_LT(Quaternion::Angle(rocket->GetTransform().Rotation(), Quaternion::Identity()), 0.01f)
        << "the rocket keeps the muzzle's turn";
    StepSeconds(0.8);
    EXPECT_TRUE(Gun().reloadBazooka->IsActiveSelf());
    StepSeconds(0.8);
    EXPECT_FALSE(Gun().reloadBazooka->IsActiveSelf());
    EXPECT_TRUE(Gun().bazookaTemp->IsActiveSelf());
    // By now the flight of a second is over, so the crate has been hit and its body released.
    EXPECT_FALSE(runtime->FindObject("crate")->Get<Rigidbody>()->isKinematic)
        << "a tag-9 prop is knocked away";
}

TEST_F(GunVariants, APistolWithTheSkillPutsOnItsLookOnTheFirstFrame) {
    for (const bool skill : {true, false}) {
        SCOPED_TRACE(skill);
        runtime = std::make_unique<Runtime>();
        // Saved before the range opens, so the flag is there when the gun first looks for it.
        if (skill) runtime->settings().SetInt("HavePistolSkill", 1);
        OpenRange([](PlayerShooting& gun) {
            GameObject* sight = GameObject::Create("skillSight");
            // Inactive objects are not found by name, so finding the sight after one frame means
            // that the look was put on.
            sight->SetActive(false);
            gun.extraObjectToEnable = {sight};
        });
        StepFrames(1);
        EXPECT_EQ(runtime->FindObject("skillSight") != nullptr, skill);
    }
}

}  // namespace
}  // namespace drillmoor
