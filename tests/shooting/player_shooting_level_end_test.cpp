/*
 * Fires the gun at target boxes on the shooting range and checks what the shots set off: the end
 * of the level, won or lost, reloads, event lists, the end cameras and the return from slow
 * motion. Each scene is set up in the callback given to OpenRange, after which shots and stepped
 * time drive it and the gun, the HUD and the cameras are read back. Event callbacks raise counters
 * in the test body, declared before the scene so the references stay valid. Tests with several
 * cases replace the runtime before each one.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/training_time.h"
#include "shooting/npc_enemy.h"
#include "shooting/player_shooting.h"
#include "shooting/stealth_manager.h"
#include "tests/shooting/shooting_range.h"

namespace drillmoor {
namespace {

using testing::Target;

class GunLevelEnd : public testing::ShootingRange {
  protected:
    // Fires `shots` times at the dummy ahead (a gunDelay of 0 readies the gun for the next tap).
    void FireAtDummy(int shots) {
        for (int i = 0; i < shots; ++i) Fire();
    }
    bool EndPanelShown() const { return Hud().endPanel->IsActiveSelf(); }
    // Seconds until the end panel shows, up to `limit`.
    double SecondsToEndPanel(double limit) {
        // Counts in whole frames and gives up at the limit, so a panel that does not show returns
        // about the limit and fails the caller's comparison.
        const double from = Time::Now();
        while (!EndPanelShown() && Time::Now() - from < limit) StepFrames(1);
        return Time::Now() - from;
    }
};

TEST_F(GunLevelEnd, EndsWonOnTheLastTargetAndLostOnTheLastShot) {
    struct Case {
        const char* what;
        const char* tag;  // of the box ahead
        int targets;
        int shots;
        bool bulletCamera;
        bool won;
        float panelAfter;
    };
    // Ten bullets are allowed, so in the first case the tenth shot uses up both the targets and
    // the bullets, and the win has to prevail. The panel follows endPanelDelya, 3 s, except after
    // the loss in a bullet-camera level, where it comes after 2 s.
    const Case cases[] = {
        {"the tenth target with the tenth shot: won, once", "ManualTarget", 10, 10, false, true, 3},
        {"three targets with shots to spare", "ManualTarget", 3, 3, false, true, 3},
        {"ten misses", "Untagged", 3, 10, false, false, 3},
        {"ten misses in a bullet-camera level", "Untagged", 3, 10, true, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        runtime = std::make_unique<Runtime>();
        OpenRange([&c](PlayerShooting& gun) {
            gun.totalTargetsToShoot = c.targets;
            gun.totalBulletToShoot = 10;
            gun.endPanelDelya = 3;
            gun.haveEndSlowMotion = c.bulletCamera;
            Target("dummy", {0, 1, 10}, c.tag);
        });
        FireAtDummy(c.shots);
        EXPECT_TRUE(Gun().levelComplete);
        EXPECT_EQ(Gun().levelIsSuccess, c.won);
        EXPECT_EQ(Headline(), c.won ? "won" : "lost");
        EXPECT_FALSE(Gun().IsEnabled());
        EXPECT_FALSE(Hud().crossHair->IsActiveSelf());
        EXPECT_NEAR(SecondsToEndPanel(5), c.panelAfter, 1.5 / 60);
        Fire();
        EXPECT_EQ(Gun().NoOfBulletShot(), c.shots) << "an ended level's gun is off";
    }
}

TEST_F(GunLevelEnd, AnAutoStageEndsWhenEveryTargetIsDownWithTheSuccessHeadline) {
    OpenRange([](PlayerShooting& gun) {
        gun.stageType = StageType::Auto;
        gun.gunRecoil = gun.Owner().Add<Animation>();
        gun.totalTargetsToShoot = 2;
        Target("dummy", {0, 1, 10}, "HeadShot");
    });
    // Two hits on the same box make up both targets, since a plain box is counted again at a
    // second hit.
    FireAtDummy(2);
    EXPECT_TRUE(Gun().levelComplete);
    EXPECT_TRUE(Gun().levelIsSuccess);
    EXPECT_EQ(Headline(), "won");
    EXPECT_TRUE(Hud().playConfittyDelay);
}

TEST_F(GunLevelEnd, AnEnemySoldierCountsOnceAndAFallenOneNotAtAll) {
    struct Case {
        const char* what;
        bool dead;
        bool twoShots;
        float firstHeight;  // his head line is at 1.2
        int gotHitBeforeSecond;
        int counted;
    };
    // countedByGun goes up with the first count, and a further tap adds nothing. A two-shot
    // soldier counts at once for a hit above his head line, 1.4 against 1.2, but a body hit at 1
    // counts only when gotHit already shows an earlier one. With gotHit at 0 two body shots
    // therefore count 0, and with 1 the second one counts.
    const Case cases[] = {
        {"two quick taps at one soldier", false, false, 1, 0, 1},
        {"a fallen soldier", true, false, 1, 0, 0},
        {"a two-shot soldier hit in the body, then again before the first arrived", false, true, 1, 0, 0},
        {"a two-shot soldier hit in the body, then again once hit", false, true, 1, 1, 1},
        {"a two-shot soldier's first head shot", false, true, 1.4f, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        runtime = std::make_unique<Runtime>();
        OpenRange([&c](PlayerShooting& gun) {
            gun.totalTargetsToShoot = 3;
            GameObject& soldier = Target("soldier", {0, 1, 10});
            soldier.GetTransform().SetLocalScale({1, 2, 1});
            auto* enemy = soldier.Add<NpcEnemy>();
            enemy->isDead = c.dead;
            enemy->take2ShotsToDie = c.twoShots;
            GameObject* head = GameObject::Create("headPos", &soldier);
            // A world position, so the head line is at 1.2 whatever the parent's scale of 2 would
            // do to a local one.
            head->GetTransform().SetPosition({0, 1.2f, 10});
            enemy->headPos = &head->GetTransform();
        });
        NpcEnemy& enemy = *runtime->FindObject("soldier")->Get<NpcEnemy>();
        AimAt({0, c.firstHeight, 9.5f});
        Fire();
        // Set by hand between the taps, which decides whether the first shot has arrived without
        // depending on its travel time.
        enemy.gotHit = c.gotHitBeforeSecond;
        AimAt({0, 1, 9.5f});
        Fire();
        EXPECT_EQ(Gun().manualTargetShoot, c.counted);
        EXPECT_EQ(enemy.countedByGun, c.counted > 0);
    }
}

TEST_F(GunLevelEnd, TheLastKillOfAStealthLevelWithGuardsLeftHandsBackToTheWalk) {
    for (const int killed : {1, 3}) {
        SCOPED_TRACE(killed);
        runtime = std::make_unique<Runtime>();
        OpenRange([killed](PlayerShooting& gun) {
            // One target is enough for the gun; whether the level ends then depends on the walk's
            // own count: with 1 of 3 killed the walk goes on, with 3 of 3 the level completes.
            gun.totalTargetsToShoot = 1;
            auto* walk = GameObject::Create("StealthManager")->Add<StealthManager>();
            walk->enemyKilled = killed;
            walk->totalEnemy = 3;
            // Both flags start opposite to what handing back leaves, so a missing change shows.
            walk->isPlayerDetact = true;
            walk->playItOnceDetect = false;
            gun.stealthManager = walk;
            Target("guard", {0, 1, 10});
        });
        Fire();
        const StealthManager& walk = *runtime->FindObject("StealthManager")->Get<StealthManager>();
        const bool guardsLeft = killed < 3;
        EXPECT_EQ(Gun().levelComplete, !guardsLeft);
        EXPECT_EQ(walk.isPlayerDetact, !guardsLeft);
        EXPECT_EQ(walk.playItOnceDetect, guardsLeft);
    }
}

TEST_F(GunLevelEnd, TheMagazineReloadsAtEachMultipleOfItsSize) {
    struct Case {
        int magazine;
        int shots;
        bool reloading;
        const char* shown;  // the HUD's count right after the last shot
    };
    // A reload falls due when the shot count is a multiple of the size: 30 for 30, and 1 for a
    // size of -1. A size of 0 asks for none here, even after 40 shots.
    for (const Case& c : {Case{30, 29, false, "1"}, Case{30, 30, true, "0"}, Case{0, 40, false, "0"},
                          Case{-1, 1, true, "-1"}}) {
        SCOPED_TRACE(c.magazine);
        runtime = std::make_unique<Runtime>();
        OpenRange([&c](PlayerShooting& gun) {
            gun.itHasReload = true;
            gun.magazineSize = c.magazine;
            gun.gunReloadTime = 1.5f;
            Target("dummy", {0, 1, 10}, "Untagged");
        });
        EXPECT_TRUE(Hud().M16bulletPanel->IsActiveSelf());
        FireAtDummy(c.shots);
        EXPECT_EQ(Gun().needToReload, c.reloading);
        EXPECT_EQ(Hud().bulletCount->text, c.shown);
        if (!c.reloading) continue;
        Fire();
        EXPECT_EQ(Gun().NoOfBulletShot(), c.shots) << "blocked while reloading";
        EXPECT_TRUE(Hud().relodeUI->IsActiveSelf());
        // One gunReloadTime later the count is the magazine size again, -1 included.
        StepSeconds(1.5);
        EXPECT_FALSE(Gun().needToReload);
        EXPECT_TRUE(Gun().CanShoot);
        EXPECT_EQ(Hud().bulletCount->text, Format::Int(c.magazine));
        EXPECT_FALSE(Hud().relodeUI->IsActiveSelf());
    }
}

TEST_F(GunLevelEnd, TheTimerShowsThreeCharactersOfTheSecondsLeft) {
    struct Case {
        float seconds;
        const char* atStart;
        const char* afterAFrame;
        const char* halfASecondOn;
    };
    // The text is cut, not rounded: 1.75 shows 1.7. One frame leaves 2 - 1/60 = 1.98, shown as
    // 1.9, and half a second more leaves 1.48, shown as 1.4. With two digits before the point the
    // third character is the point itself, so 12.5 gives "12." and 11.98 gives "11.".
    for (const Case& c :
         {Case{1.75f, "1.7", "1.7", "1.2"}, Case{2, "2", "1.9", "1.4"}, Case{12.5f, "12.", "12.", "11."}}) {
        SCOPED_TRACE(c.seconds);
        runtime = std::make_unique<Runtime>();
        OpenRange([](PlayerShooting& gun) {
            // The timer hides the crosshair and brings it back at the end, so the level needs one
            // that is on.
            gun.crosshairType = CrossHairType::Canvas;
            gun.turnOnCrossHair = true;
            gun.reloadTimeText = true;
        });
        StepFrames(1);
        Gun().StartTimerUI(c.seconds);
        EXPECT_EQ(Hud().relodeText->text, c.atStart);
        EXPECT_FALSE(Hud().crossHair->IsActiveSelf());
        StepFrames(2);  // the fill moves from the frame after the call
        EXPECT_EQ(Hud().relodeText->text, c.afterAFrame);
        StepSeconds(0.5);
        EXPECT_EQ(Hud().relodeText->text, c.halfASecondOn);
        StepSeconds(c.seconds);
        EXPECT_FALSE(Hud().relodeUI->IsActiveSelf());
        EXPECT_EQ(Hud().relodeFillImage->fillAmount, 0);
        EXPECT_TRUE(Hud().crossHair->IsActiveSelf());
    }
}

// A list of two steps half a second apart, each raising `fired`.
std::vector<DelayEvent> TwoSteps(int& fired) {
    std::vector<DelayEvent> steps(2);
    for (DelayEvent& step : steps) {
        step.delayTime = 0.5f;
        // Keeps a reference, so the caller's counter must outlive the scene's steps.
        step.DelayEvents.Add([&fired] { ++fired; });
    }
    return steps;
}

TEST_F(GunLevelEnd, AFurtherMidListPlaysAtItsCountAndASilencedOneFiresNoMore) {
    int fired = 0;
    OpenRange([&fired](PlayerShooting& gun) {
        gun.moreMidLevelEvents.resize(2);
        gun.moreMidLevelEvents[0].callAfterEmemyDied = 1;
        gun.moreMidLevelEvents[0].midLevelEvents = TwoSteps(fired);
        gun.moreMidLevelEvents[1].callAfterEmemyDied = 5;
        Target("dummy", {0, 1, 10});
    });
    Fire();
    // Past the first step at 0.5 s but short of the second at 1 s, so the silencing comes in the
    // middle of the walk.
    StepSeconds(0.6);
    EXPECT_EQ(fired, 1);
    Gun().StopCallingMidMoreEvent();
    StepSeconds(1);
    EXPECT_EQ(fired, 1) << "the walk under way fires nothing more";
    EXPECT_EQ(Gun().currentMidLevelEvent, 1) << "and still moves on to the next list";
    Gun().currentMidLevelEvent = 7;
    Gun().StopCallingMidMoreEvent();
    EXPECT_FALSE(LogLines().empty()) << "a list out of range is logged";
}

TEST_F(GunLevelEnd, TheMidListPlaysAgainAtEveryShotThatFindsItsCount) {
    int fired = 0;
    OpenRange([&fired](PlayerShooting& gun) {
        gun.callMidEventAfterBulletShootCount = 2;
        gun.midLevelShootingEvents.resize(1);
        gun.midLevelShootingEvents[0].DelayEvents.Add([&fired] { ++fired; });
        Target("dummy", {0, 1, 10});
        Target("wall", {3, 1, 10}, "Untagged");
    });
    FireAtDummy(2);
    EXPECT_EQ(fired, 1);
    // The wall is untagged, so hitting it adds a shot and no kill: the count is still 2 and the
    // list plays again. The next kill makes it 3, which no longer matches.
    AimAt({3, 1, 10});
    Fire();
    EXPECT_EQ(fired, 2) << "a miss after the second kill leaves the count at 2";
    AimAt({0, 1, 10});
    Fire();
    EXPECT_EQ(fired, 2);
}

TEST_F(GunLevelEnd, TheStartListsPlayFromTheFirstFrameAndAtTheirShotCount) {
    int started = 0;
    int atShot = 0;
    OpenRange([&](PlayerShooting& gun) {
        gun.startEvents.resize(1);
        gun.startEvents[0].delayTime = 0.5f;
        gun.startEvents[0].DelayEvents.Add([&started] { ++started; });
        gun.callStartEventAfterBulletShootCount = 2;
        gun.startLevelShootingEvents.resize(1);
        gun.startLevelShootingEvents[0].DelayEvents.Add([&atShot] { ++atShot; });
        Target("dummy", {0, 1, 10});
    });
    StepSeconds(0.6);
    EXPECT_EQ(started, 1);
    FireAtDummy(1);
    EXPECT_EQ(atShot, 0);
    FireAtDummy(1);
    EXPECT_EQ(atShot, 1);
}

TEST_F(GunLevelEnd, AnEndSequenceAfterShootingRunsOnceAndATournamentRunEndsOnTheBoard) {
    int sequences = 0;
    OpenRange([&sequences](PlayerShooting& gun) {
        gun.totalTargetsToShoot = 1;
        gun.stagesAfterShooting = true;
        gun.isTournamentLevel = true;
        gun.stagesAfterShootingEvents.resize(1);
        gun.stagesAfterShootingEvents[0].delayTime = 1;
        gun.stagesAfterShootingEvents[0].DelayEvents.Add([&sequences] { ++sequences; });
        GameObject::Create("TrainingTime")->Add<TrainingTime>()->isTournamentLevel = true;
        Target("dummy", {0, 1, 10});
    });
    Fire();
    // The kill has already ended the level; this second end must not start the sequence again.
    Gun().LevelEnd();
    StepSeconds(1.1);
    EXPECT_EQ(sequences, 1);
    EXPECT_TRUE(TrainingTime::trainingTime->stopTime);
    EXPECT_TRUE(Hud().IsScheduled("EnableTournamentRevalScreen"));
    EXPECT_FALSE(EndPanelDue()) << "a tournament run has no end panel";
}

TEST_F(GunLevelEnd, TheBulletCameraRidesTheLastShotToTheTargetAndHandsBack) {
    OpenRange([](PlayerShooting& gun) {
        gun.totalTargetsToShoot = 1;
        gun.haveEndSlowMotion = true;
        gun.bulletCameraNumber = 1;
        gun.npcCamera = 2;
        gun.playerCamera = 0;
        // The trip takes 2 s. The checks fall at about 1.2 s, 0.8 s before the arrival, then at
        // 2.1 s, just after it, and at 3.1 s, a second past it. The panel's 6 s keep it out of the
        // stretch watched.
        gun.slowBulletTravelTime = 2;
        gun.cameraChangeTime = 0.8f;
        gun.endPanelDelya = 6;
        gun.globalVolume = GameObject::Create("globalVolume");
        gun.dollyTrack = &GameObject::Create("dollyTrack")->GetTransform();
        Target("dummy", {0, 1, 10});
    });
    Fire();
    EXPECT_TRUE(CameraOn(1));
    EXPECT_FALSE(CameraOn(0));
    const auto& bulletView = *LevelCamera(1).Get<VirtualCamera>();
    ASSERT_TRUE(bulletView.follow);
    EXPECT_EQ(bulletView.follow.Get(), runtime->FindObject("dollyTrack")->GetTransform().Parent())
        << "the camera and the track ride the last trail";
    EXPECT_EQ(LevelCamera(2).Get<VirtualCamera>()->lookAt.Get(),
              &runtime->FindObject("dummy")->GetTransform());
    EXPECT_FALSE(runtime->FindObject("globalVolume"));
    StepSeconds(1.2);
    EXPECT_TRUE(CameraOn(2)) << "the view cuts to the target before the arrival";
    // The camera lets go of the trail at the cut, before the trail's journey is over.
    EXPECT_FALSE(bulletView.follow);
    StepSeconds(0.9);
    EXPECT_TRUE(CameraOn(2)) << "arrived; the player's view comes a second later";
    StepSeconds(1);
    EXPECT_TRUE(CameraOn(0));
    EXPECT_TRUE(Gun().levelIsSuccess);
}

TEST_F(GunLevelEnd, ACameraNumberOutsideTheListIsLoggedAndSkipped) {
    OpenRange([](PlayerShooting& gun) {
        gun.totalTargetsToShoot = 1;
        gun.haveEndSlowMotion = true;
        // No camera in the list has the number 7, so the ride is skipped: the player's camera
        // stays on and the win still stands.
        gun.bulletCameraNumber = 7;
        gun.npcCamera = 2;
        gun.slowBulletTravelTime = 1;
        Target("dummy", {0, 1, 10});
    });
    Fire();
    EXPECT_TRUE(CameraOn(0));
    EXPECT_TRUE(Gun().levelIsSuccess);
    EXPECT_FALSE(LogLines().empty());
}

TEST_F(GunLevelEnd, SlowMotionEndsAtTheNextShotOrWithTheGun) {
    OpenRange([](PlayerShooting&) { Target("dummy", {0, 1, 10}); });
    Gun().ActivateSlowMotion();
    EXPECT_FLOAT_EQ(Time::Scale(), 0.2f);
    Fire();
    // At a scale of 0.2, 0.1 s of slowed time lasts 0.5 s. After 0.45 s about 0.09 has passed, and
    // after 0.55 s about 0.11, so the two checks lie on either side of the change.
    StepSeconds(0.45);  // 0.1 s of slowed time
    EXPECT_FLOAT_EQ(Time::Scale(), 0.2f);
    StepSeconds(0.1);
    EXPECT_FLOAT_EQ(Time::Scale(), 1);

    Gun().ActivateSlowMotion();
    Fire();  // the time back is due 0.1 s of slowed time later
    // The scale is global and the gun that was to restore it goes before the delay is over, so its
    // removal has to restore the scale.
    Destroy(&Gun().Owner());
    StepFrames(1);
    EXPECT_FLOAT_EQ(Time::Scale(), 1) << "a gun gone in slow motion gives the time back";
}

}  // namespace
}  // namespace drillmoor
