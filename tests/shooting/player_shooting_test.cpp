/*
 * Drives the gun through scenes built for the purpose and checks what can be seen from outside:
 * its public fields, the HUD, haptic pulses and objects found by name. The first two tests build a
 * bare pistol scene, the rest open the shooting range. There a test sets the gun and its targets
 * inside the scene build, aims the world crosshair, fires by finger input, then steps time until
 * the trail has arrived. Order matters, since some results come with the shot and others on
 * arrival. Tests that loop over cases replace the runtime first, so that lookups by name cannot
 * meet an earlier case's objects.
 */
#include "shooting/player_shooting.h"

#include <gtest/gtest.h>

#include "shooting/building_glass.h"
#include "shooting/npc_enemy.h"
#include "shooting/water_malon.h"
#include "tests/shooting/shooting_range.h"
#include "tests/support/runtime_fixture.h"

namespace drillmoor {
namespace {

using testing::Target;

// Builds its own small scene instead of the range, since the skill look needs no input, HUD or
// targets.
class PlayerShootingTest : public engine::testing::RuntimeTest {
  protected:
    // A pistol with a plain shot in a pool of 6, the skill's controller, shot and sight set as a scene does.
    PlayerShooting& Pistol(bool withSkillShot) {
        BuildList builds;
        AnimatorController skill;
        skill.name = "Pistol Skill";
        skill.states.push_back(AnimatorState{});
        skill.states.back().name = "Skill Idle";
        builds.AddResource("Animator/Pistol Skill", skill);
        // The flag is captured by value, so the stored builder does not depend on this call's
        // parameter.
        builds.AddScene("Range", [withSkillShot] {
            auto* gun = GameObject::Create("gun")->Add<PlayerShooting>();
            gun->gunAnimator = GameObject::Create("gunAnimator")->Add<Animator>();
            // The short name, while the resource is registered under "Animator/": the look is
            // right only if the gun finds the controller from this name.
            gun->extraGunAnimatorName = "Pistol Skill";
            gun->bullet = Template{"Shots/Plain", [] { return GameObject::Create("plain shot"); }};
            // Without a skill shot the template stays empty, which is the case where the plain
            // shot must survive.
            if (withSkillShot)
                gun->extraBulletTrail =
                    Template{"Shots/Skill", [] { return GameObject::Create("skill shot"); }};
            // Six differs from the five trails that a range gun has when nothing is set, so a pool
            // size put back to its default would show.
            gun->bulletPooledSize = 6;
            GameObject* sight = GameObject::Create("skill sight");
            // The sight starts off, so finding it on later proves that the look switched it on.
            sight->SetActive(false);
            gun->extraObjectToEnable = {sight};
        });
        StartBuilds(std::move(builds));
        // The reference points into the current runtime's scene and is good only until the runtime
        // is replaced.
        return *runtime->FindObject("gun")->Get<PlayerShooting>();
    }
};

TEST_F(PlayerShootingTest, TheSkillLookTakesTheSkillsControllerShotAndSight) {
    for (const bool withSkillShot : {true, false}) {
        SCOPED_TRACE(withSkillShot);
        runtime = std::make_unique<Runtime>();
        PlayerShooting& gun = Pistol(withSkillShot);
        gun.PutOnSkillLook();
        EXPECT_EQ(gun.gunAnimator->ControllerName(), "Pistol Skill");
        EXPECT_EQ(gun.bullet.path, withSkillShot ? "Shots/Skill" : "Shots/Plain")
            << "a gun without a skill shot keeps its own";
        // Swapping the shot template must leave the pool size alone.
        EXPECT_EQ(gun.bulletPooledSize, 6);
        EXPECT_TRUE(gun.extraObjectToEnable[0]->IsActiveSelf());
    }
}

TEST_F(PlayerShootingTest, TheGameCoreReadsTheFieldsItKeeps) {
    PlayerShooting& gun = Pistol(true);
    gun.guntype = Guntype::Sniper;
    gun.totalScore = 340;
    gun.savingString = "SniperPoints";
    // Reading through a const PlayerGun reference checks the view the game core has: the getters
    // must work on a const gun and return the fields set above.
    const PlayerGun& seen = gun;
    EXPECT_EQ(seen.GunType(), Guntype::Sniper);
    EXPECT_EQ(seen.TotalScore(), 340);
    EXPECT_EQ(seen.PointsKey(), "SniperPoints");
}

// --- Input, aim and shot on the range

using testing::kMuzzle;
using testing::ShotRecorder;

// Adds nothing to the range; it gives these tests a suite name of their own.
class GunOnTheRange : public testing::ShootingRange {};

TEST_F(GunOnTheRange, FireModesTellTheTargetAtTheShotWhenHeldAndOnTheTrailsArrivalOtherwise) {
    struct Case {
        FireMode mode;
        // 0 means the target is told in the frame of the shot; 0.15 is the trail's flight time
        // when a test does not set bulletTravelTime.
        double tellsAfter;  // seconds from the shot
        HapticPulse pulse;
    };
    for (const Case& c :
         {Case{FireMode::Tap, 0.15, HapticPulse::Heavy}, Case{FireMode::Release, 0.15, HapticPulse::Heavy},
          Case{FireMode::Hold, 0, HapticPulse::Light}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        runtime = std::make_unique<Runtime>();
        OpenRange([&c](PlayerShooting& gun) {
            gun.aimType = c.mode;
            gun.gunDelay = 5;  // one shot only
            // Straight ahead of the muzzle at (0, 1, 0), so the crosshair hits it without being
            // turned.
            Target("dummy", {0, 1, 10}).Add<ShotRecorder>();
        });
        auto& dummy = *runtime->FindObject("dummy")->Get<ShotRecorder>();
        Press();
        if (c.mode != FireMode::Tap) StepFrames(1);  // a hold comes a frame after the press
        // Release mode fires on the lift, so the shot falls in the frame that Lift steps.
        if (c.mode == FireMode::Release) Lift();
        ASSERT_EQ(Gun().NoOfBulletShot(), 1);
        // Read in the frame that fired, before time moves on, so a held shot differs from it by 0.
        const double firedAt = Time::Now();
        StepSeconds(0.5);
        ASSERT_EQ(dummy.shotAt.size(), 1u);
        // Arrival can only be noticed on a frame, hence one frame of slack at 60 a second, plus a
        // little for rounding.
        EXPECT_NEAR(dummy.shotAt[0] - firedAt, c.tellsAfter, 1.0 / 60 + 1e-6);
        EXPECT_EQ(Pulses(c.pulse), 1);
        EXPECT_TRUE(Gun().onGetShot == &dummy);
    }
}

TEST_F(GunOnTheRange, AHoldFiresOncePerGunDelayWithOneLightPulseAShot) {
    OpenRange([](PlayerShooting& gun) {
        gun.aimType = FireMode::Hold;
        gun.gunDelay = 0.25f;
        Target("dummy", {0, 1, 10});
    });
    Press();
    // A delay of 0.25 s is 15 frames, and the next shot comes a frame later, so shots fall about
    // 0, 0.27, 0.53 and 0.8 s into the hold. A fifth would need about 1.07 s, after the finger has
    // gone.
    StepSeconds(1.02);  // holds from the second frame
    Lift();
    // A shot as the hold starts, then one a frame after each delay has run out: four in the second.
    EXPECT_EQ(Gun().NoOfBulletShot(), 4);
    EXPECT_EQ(Pulses(HapticPulse::Light), 4);
    EXPECT_EQ(Pulses(HapticPulse::Heavy), 0);
}

TEST_F(GunOnTheRange, AMissReadiesTheGunForTheNextFrameAndCostsNoDelay) {
    // The long delay is what gives the readiness check its force: had the miss cost it, the gun
    // would still be waiting after the few frames of a tap.
    OpenRange([](PlayerShooting& gun) { gun.gunDelay = 5; });
    Fire();
    EXPECT_EQ(Gun().NoOfBulletShot(), 0);
    EXPECT_TRUE(Gun().CanShoot);
    EXPECT_FALSE(Gun().hit.has_value());
}

TEST_F(GunOnTheRange, AnUnscopedSniperDoesNotFireButStillGivesTheHeavyPulse) {
    OpenRange([](PlayerShooting& gun) {
        gun.guntype = Guntype::Sniper;
        Target("dummy", {0, 1, 10}).Add<ShotRecorder>();
    });
    Fire();
    // Longer than the 0.15 s flight, so a shot fired by mistake would have reached the recorder by
    // now.
    StepSeconds(0.5);
    EXPECT_EQ(Gun().NoOfBulletShot(), 0);
    EXPECT_TRUE(runtime->FindObject("dummy")->Get<ShotRecorder>()->shotAt.empty());
    EXPECT_EQ(Pulses(HapticPulse::Heavy), 1);
    EXPECT_TRUE(Gun().CanShoot) << "an unscoped sniper keeps its readiness";
}

TEST_F(GunOnTheRange, AShotAtGlassAloneBreaksItAndFliesToThePane) {
    OpenRange([](PlayerShooting& gun) {
        gun.gunDelay = 5;
        // On layer 20 instead of the targets' usual 7, the pane is reported in
        // interactableObjectHit and leaves hit empty.
        GameObject& pane = Target("pane", {0, 1, 6}, "Untagged", 20);
        auto* glass = pane.Add<BuildingGlass>();
        GameObject* whole = GameObject::Create("windowMesh", &pane);
        glass->windowMesh = whole;
        GameObject* shard = GameObject::Create("shard", &pane);
        glass->windowGlassParts.push_back(shard->Add<Rigidbody>());
        shard->Add<BoxCollider>()->SetEnabled(false);
        // The shard starts inactive and FindObject finds active objects, so finding it after the
        // shot means it was switched on.
        shard->SetActive(false);
    });
    Fire();
    GameObject& pane = *runtime->FindObject("pane");
    EXPECT_FALSE(pane.Get<Collider>()->IsEnabled());
    EXPECT_FALSE(runtime->FindObject("windowMesh"));
    EXPECT_TRUE(runtime->FindObject("shard"));
    ASSERT_TRUE(Gun().interactableObjectHit.has_value());
    EXPECT_FALSE(Gun().hit.has_value());
    EXPECT_EQ(Gun().NoOfBulletShot(), 1) << "the shot is fired at the glass itself";
    // Outlasts the flight, so the trail now rests where it arrived.
    StepSeconds(0.3);
    EXPECT_LT(Vector3::Distance(Gun().poolBullets[0]->GetTransform().Position(),
                                Gun().interactableObjectHit->point),
              1e-3f);
}

TEST_F(GunOnTheRange, ATagIsTheScoreOfAPopUpShot) {
    struct Case {
        const char* tag;
        int score;
    };
    // The whole tag has to be an integer: "2.5" scores 0, not 2. A negative tag does take the
    // score below zero, unlike the points read from a target's script.
    for (const Case& c : {Case{"5", 5}, Case{"-3", -3}, Case{"x", 0}, Case{"2.5", 0}}) {
        SCOPED_TRACE(c.tag);
        runtime = std::make_unique<Runtime>();
        OpenRange([&c](PlayerShooting& gun) {
            gun.showPointPopUp = true;
            Target("board", {0, 1, 10}, c.tag);
        });
        Fire();
        EXPECT_EQ(Gun().totalScore, c.score);
        GameObject* popUp = runtime->FindObject("scorePopUp");
        ASSERT_NE(popUp, nullptr);
        // The template's text starts as "0", so "x" here shows that the label takes the raw tag
        // and not the parsed score.
        EXPECT_EQ(popUp->GetTransform().Child(0)->Owner().Get<Text>()->text, c.tag)
            << "the tag shows as it is";
        EXPECT_EQ(Hud().scoreText->text, "Score : " + Format::Int(c.score));
        EXPECT_EQ(Gun().NoOfBulletShot(), 1) << "the shot goes on";
        StepSeconds(1.1);
        EXPECT_FALSE(runtime->FindObject("scorePopUp")) << "removed after a second";
    }
}

TEST_F(GunOnTheRange, AnAutoStageWithPopUpsScoresTheTagTwice) {
    OpenRange([](PlayerShooting& gun) {
        gun.showPointPopUp = true;
        gun.stageType = StageType::Auto;
        gun.gunRecoil = gun.Owner().Add<Animation>();
        // The gun's own label, apart from the HUD's score text that the test above reads.
        gun.scoreText = GameObject::Create("gunScore")->Add<Text>();
        Target("board", {0, 1, 10}, "5");
    });
    Fire();
    // One shot at a tag of 5 is added once for the pop-up and once for the auto stage: 5 + 5 = 10.
    EXPECT_EQ(Gun().totalScore, 10);
    EXPECT_EQ(Gun().scoreText->text, "Score : 10");
}

TEST_F(GunOnTheRange, ARangeTargetScoresItsHeadOrBodyPointsAndTheScoreNeverGoesBelowZero) {
    struct Case {
        const char* what;
        int scoreBefore;
        float hitHeight;  // the head line is at 1
        int bodyPoints;
        int scoreAfter;
        bool headPopUp;
    };
    // The head is worth 10 here, and the comparison with the head line is strict, so a hit at
    // exactly 1.0 counts as body. In the third row -3 + 10 would be 7, but a score already below
    // zero is set to 0 instead of gaining the points. In the last, 0 - 5 is held at 0.
    const Case cases[] = {
        {"above the line: head", 0, 1.2f, 6, 10, true},
        {"at the line: body", 0, 1.0f, 6, 6, false},
        {"a head hit on a score below zero only clears it", -3, 1.2f, 6, 0, false},
        {"a body hit that would go below zero", 0, 0.8f, -5, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        runtime = std::make_unique<Runtime>();
        OpenRange([&c](PlayerShooting& gun) {
            gun.showPointPopUp = true;
            gun.getTheValueFromScript = true;
            gun.totalScore = c.scoreBefore;
            GameObject& fruit = Target("melon", {0, 1, 10});
            auto* target = fruit.Add<WaterMalon>();
            target->bodyPoint = c.bodyPoints;
            GameObject* head = GameObject::Create("head", &fruit);
            head->GetTransform().SetPosition({0, 1, 10});
            target->headPosition = &head->GetTransform();
        });
        // The unit box centred at z 10 has its face at 9.5, so aiming there strikes at exactly the
        // wanted height. Aiming 1.2 high at z 10 would meet the face at 1.19.
        AimAt({0, c.hitHeight, 9.5f});
        Fire();
        EXPECT_EQ(Gun().totalScore, c.scoreAfter);
        EXPECT_EQ(runtime->FindObject("headShotPopUp") != nullptr, c.headPopUp);
    }
}

TEST_F(GunOnTheRange, SixShotsInFlightFromAPoolOfFiveMakeOneTrailThatStaysInThePool) {
    OpenRange([](PlayerShooting& gun) {
        // A flight of a second keeps the first trail out until the sixth shot is fired, so no
        // trail can be reused.
        gun.bulletTravelTime = 1;
        // An untagged target gets no hit effect, which would otherwise disturb the object count
        // below.
        Target("dummy", {0, 1, 10}, "Untagged");
    });
    // The pool is filled by the time the gun has had a frame.
    StepFrames(1);
    ASSERT_EQ(Gun().poolBullets.size(), 5u);
    for (int shot = 0; shot < 6; ++shot) Fire();
    EXPECT_EQ(Gun().poolBullets.size(), 6u);
    StepSeconds(1.1);
    for (const Ref<GameObject>& trail : Gun().poolBullets) EXPECT_FALSE(trail->IsActiveSelf());
    // Counted with every trail back in the pool, so a second round of six must run wholly on
    // reused trails.
    const size_t objects = runtime->Objects().size();
    for (int shot = 0; shot < 6; ++shot) Fire();
    EXPECT_EQ(Gun().poolBullets.size(), 6u);
    EXPECT_EQ(runtime->Objects().size(), objects) << "a warm pool makes no trail";
}

TEST_F(GunOnTheRange, EachTrailArrivesWithItsOwnShotsHit) {
    OpenRange([](PlayerShooting& gun) {
        // Long enough for the second shot to leave before the first arrives. If arrival read the
        // gun's current hit instead of the one kept with the trail, the right target would be told
        // twice and the left one not at all.
        gun.bulletTravelTime = 0.5f;
        Target("left", {-1, 1, 10}).Add<ShotRecorder>();
        Target("right", {1, 1, 10}).Add<ShotRecorder>();
    });
    AimAt({-1, 1, 10});
    Fire();
    AimAt({1, 1, 10});
    Fire();
    StepSeconds(0.6);
    EXPECT_EQ(runtime->FindObject("left")->Get<ShotRecorder>()->shotAt.size(), 1u);
    EXPECT_EQ(runtime->FindObject("right")->Get<ShotRecorder>()->shotAt.size(), 1u);
}

TEST_F(GunOnTheRange, ATargetGoneInFlightSkipsItsStepsAndTheTrailStillComesBack) {
    OpenRange([](PlayerShooting& gun) {
        gun.bulletTravelTime = 0.5f;
        // This tag normally gives a hit effect on arrival, so its absence below shows that the
        // step was skipped.
        Target("dummy", {0, 1, 10}, "ManualTarget").Add<ShotRecorder>();
    });
    Fire();
    Destroy(runtime->FindObject("dummy"));
    StepSeconds(0.6);
    EXPECT_FALSE(runtime->FindObject("hitEffect"));
    for (const Ref<GameObject>& trail : Gun().poolBullets) EXPECT_FALSE(trail->IsActiveSelf());
}

TEST_F(GunOnTheRange, HitMarksAndHitEffectsGoWhereTheTagsSay) {
    struct Case {
        const char* tag;
        bool mark;
        bool effect;
    };
    for (const Case& c : {Case{"ManualTarget", true, true}, Case{"0", false, false},
                          Case{"HitEffect", true, true}, Case{"Untagged", true, false}}) {
        SCOPED_TRACE(c.tag);
        runtime = std::make_unique<Runtime>();
        OpenRange([&c](PlayerShooting& gun) {
            gun.spawnHitMark = true;
            Target("dummy", {0, 1, 10}, c.tag);
        });
        Fire();
        // The mark is looked up before the flight time has passed: it comes with the shot, while
        // the effect waits for the arrival.
        GameObject* mark = runtime->FindObject("bulletMark");
        EXPECT_EQ(mark != nullptr, c.mark);
        if (mark) {
            // As a child of the target, the mark moves and disappears with it.
            EXPECT_EQ(mark->GetTransform().Parent(), &runtime->FindObject("dummy")->GetTransform());
        }
        StepSeconds(0.2);
        EXPECT_EQ(runtime->FindObject("hitEffect") != nullptr, c.effect);
    }
}

TEST_F(GunOnTheRange, BreakApartTargetsComeApartOnArrival) {
    struct Case {
        const char* tag;
        bool colliderOn;
        bool pieceShown;
        bool pieceFree;  // no longer kinematic
        bool pieceRenders;
        int pieceEffects;  // a hidden piece plays none
    };
    // "Finish" swaps the piece's looks for its effect and leaves the prop solid, "10" frees the
    // piece with its effect, and "8" hides the piece altogether.
    for (const Case& c : {Case{"Finish", true, true, false, false, 1}, Case{"10", false, true, true, true, 1},
                          Case{"8", false, false, false, true, 0}}) {
        SCOPED_TRACE(c.tag);
        runtime = std::make_unique<Runtime>();
        OpenRange([&c](PlayerShooting&) {
            GameObject& prop = Target("prop", {0, 1, 10}, c.tag);
            GameObject* piece = GameObject::Create("piece", &prop);
            piece->Add<Rigidbody>()->isKinematic = true;
            piece->Add<MeshRenderer>();
            // Otherwise the system would start by itself, and the count would include plays the
            // gun did not cause.
            piece->Add<ParticleSystem>()->playOnActivate = false;
        });
        Fire();
        StepSeconds(0.2);
        GameObject& prop = *runtime->FindObject("prop");
        // Reached through its parent, because FindObject would miss the piece that tag "8"
        // switches off.
        GameObject& piece = prop.GetTransform().Child(0)->Owner();
        EXPECT_EQ(prop.Get<Collider>()->IsEnabled(), c.colliderOn);
        EXPECT_EQ(piece.IsActiveSelf(), c.pieceShown);
        EXPECT_EQ(!piece.Get<Rigidbody>()->isKinematic, c.pieceFree);
        EXPECT_EQ(piece.Get<MeshRenderer>()->IsEnabled(), c.pieceRenders);
        EXPECT_EQ(piece.Get<ParticleSystem>()->TimesPlayed(), c.pieceEffects);
    }
}

TEST_F(GunOnTheRange, AHeadShotPopUpMarksAnEnemyHitAboveHisHead) {
    for (const float height : {1.5f, 0.5f}) {
        SCOPED_TRACE(height);
        runtime = std::make_unique<Runtime>();
        OpenRange([](PlayerShooting& gun) {
            gun.HeadShot = true;
            GameObject& soldier = Target("soldier", {0, 1, 10}, "NPC");
            // Doubling the height makes the box reach from 0 to 2, so both aim heights, 0.5 and
            // 1.5, strike well inside it.
            soldier.GetTransform().SetLocalScale({1, 2, 1});
            auto* enemy = soldier.Add<NpcEnemy>();
            GameObject* head = GameObject::Create("headPos", &soldier);
            head->GetTransform().SetPosition({0, 1.2f, 10});
            enemy->headPos = &head->GetTransform();
        });
        AimAt({0, height, 9.5f});
        Fire();
        StepSeconds(0.2);
        GameObject* popUp = runtime->FindObject("scorePopUp");
        // The score pop-up appears for a body hit too; what differs is the enemy's head shot flag.
        ASSERT_NE(popUp, nullptr);
        // With the head at 1.2, the hit at 1.5 is a head shot and the one at 0.5 is not.
        const bool head = height > 1.2f;
        EXPECT_EQ(runtime->FindObject("soldier")->Get<NpcEnemy>()->isHeadShot, head);
    }
}

}  // namespace
}  // namespace drillmoor
