// Vehicles: hits, the health bar, the explosion and its pieces, missiles, moves; the van; the attack
// helicopter.

#include "shooting/vehicle.h"

#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "shooting/bazooka_helicopter_movement.h"
#include "shooting/flipedtarget.h"
#include "shooting/npc_enemy.h"
#include "shooting/van.h"
#include "tests/support/hud_fixture.h"

namespace drillmoor {
namespace {

// Open registers the template under this name and then looks it up by the same name inside the
// scene's build, so the two uses have to agree.
constexpr const char* kMissile = "Test/Missile";

// Fixture for a single Vehicle in a HUD scene. The two event handlers write to events_ in call
// order, so a test can check which events came and also which came first.
class VehicleTest : public HudTest {
  protected:
    // A vehicle at (0, 0, 10) with three children, a collider and its events counted; `more` sets it up as
    // the scene would, inside the scene's build.
    Vehicle& Open(const std::function<void(Vehicle&)>& more) {
        BuildList builds = HudBuilds();
        // The missile has three parts because the arc cases look at its third child, index 2, to
        // see that it is hidden on landing.
        builds.AddTemplate(kMissile, [] {
            GameObject* missile = GameObject::Create("missile");
            for (int i = 0; i < 3; ++i) GameObject::Create("missilePart" + std::to_string(i), missile);
            return missile;
        });
        builds.AddScene("Test", [this, more] {
            BuildTestHud(4);
            GameObject::Create("GameManager")->Add<GameManager>();
            GameObject* body = GameObject::Create("vehicle");
            body->GetTransform().SetPosition({0, 0, 10});
            body->Add<BoxCollider>();
            for (int i = 0; i < 3; ++i) GameObject::Create("child" + std::to_string(i), body);
            auto* vehicle = body->Add<Vehicle>();
            // Off unless a test asks for it: `more` runs after these lines, so whatever it sets
            // wins, as the progress bar test does with this flag.
            vehicle->AddProgressBar = false;
            vehicle->OnHalfHealth.Add([this] { events_.push_back("half"); });
            vehicle->OnDestroy.Add([this] { events_.push_back("destroyed"); });
            vehicle->missile = Templates::Find(kMissile);
            if (more) more(*vehicle);
        });
        StartBuilds(std::move(builds));
        // The vehicle works out halfHealth and damagePerHit from the count that `more` gave it.
        // This frame lets its start run, so tests can read both straight after Open.
        StepFrames(1);
        // The vehicle belongs to the runtime. A test that replaces the runtime for its next case
        // must call Open again and drop the old reference.
        return *runtime->FindObject("vehicle")->Get<Vehicle>();
    }

    // Builds a piece in its resting state: collider off, kinematic, no gravity. The explosion has
    // to turn over all three, which the test of the flying pieces checks. The position is set
    // after parenting and is meant in world space, so (1, 0, 5) stays there although the vehicle
    // is at z = 10.
    static Rigidbody* Piece(const std::string& name, Vector3 at, GameObject* parent) {
        GameObject* piece = GameObject::Create(name, parent);
        piece->GetTransform().SetPosition(at);
        piece->Add<BoxCollider>()->SetEnabled(false);
        piece->Add<MeshRenderer>()->SetMaterial(std::make_shared<Material>("Paint"));
        auto* body = piece->Add<Rigidbody>();
        body->isKinematic = true;
        body->useGravity = false;
        return body;
    }

    std::vector<std::string> events_;
};

TEST_F(VehicleTest, HitsCountDownToHalfHealthAndTheExplosion) {
    struct Case {
        int bullets;
        std::vector<std::vector<std::string>> eventsAfterEachHit;
    };
    // With 5 bullets half is 5 / 2 = 2, so "half" comes at the third hit, when 2 are left, and is
    // not repeated at the fourth. With 1 bullet half is 0, so a single hit raises both events,
    // "destroyed" first. With 0 bullets the first hit destroys without a "half".
    const std::vector<Case> cases{
        {5, {{}, {}, {"half"}, {"half"}, {"half", "destroyed"}}},
        {1, {{"destroyed", "half"}}},
        {0, {{"destroyed"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bullets);
        // Each case needs a fresh runtime, and events_ has to be emptied by hand because it lives
        // in the fixture and would carry the last case's events over.
        runtime = std::make_unique<Runtime>();
        events_.clear();
        Vehicle& vehicle = Open([&c](Vehicle& v) { v.noOfBulletToDestroy = c.bullets; });
        EXPECT_EQ(vehicle.halfHealth, c.bullets / 2);
        // A count of 0 gives a damage of 1 instead of a division by zero, so one hit empties the
        // bar.
        EXPECT_FLOAT_EQ(vehicle.damagePerHit, c.bullets > 0 ? 1.f / c.bullets : 1.f);
        for (const auto& expected : c.eventsAfterEachHit) {
            vehicle.OnGetShot();
            EXPECT_EQ(events_, expected);
        }
        EXPECT_FALSE(vehicle.IsEnabled());
        EXPECT_FALSE(vehicle.Owner().Get<Collider>()->IsEnabled());
        // The wreck takes no more: no second explosion, no events.
        vehicle.OnGetShot();
        EXPECT_EQ(events_, c.eventsAfterEachHit.back());
    }
}

// Pins the order inside the start: half is taken from 6, giving 3, then the start event lowers the
// count to 4, then the damage becomes 1 / 4 = 0.25. Taking half after the event would give 2, and
// taking the damage before it would give 1 / 6.
TEST_F(VehicleTest, TheStartEventsSetTheCountThatTheDamageIsWorkedOutFrom) {
    Vehicle& vehicle = Open([](Vehicle& v) {
        v.noOfBulletToDestroy = 6;
        v.StartEvents.Add(&v, [&v] { v.AssingNoOfBulletRequiredToDestroy(4); });
    });
    EXPECT_EQ(vehicle.halfHealth, 3);  // from the count before the start events
    EXPECT_FLOAT_EQ(vehicle.damagePerHit, 0.25f);
}

TEST_F(VehicleTest, ATanksHealthBarShowsAtTheFirstHitAndTurnsRedBelowSixty) {
    Vehicle& tank = Open([](Vehicle& v) {
        v.vehicleType = VehicleType::Tank;
        v.noOfBulletToDestroy = 5;
        v.healthBar = GameObject::Create("healthBar");
        // The bar starts hidden, so finding it active after one hit shows that the hit revealed
        // it.
        v.healthBar->SetActive(false);
        v.fillImage = GameObject::Create("fill", v.healthBar.Get())->Add<Image>();
        v.fillImage->color = Color::White();
    });
    tank.OnGetShot();
    EXPECT_TRUE(tank.healthBar->IsActiveSelf());
    // Each of the 5 hits takes 1 / 5 = 0.2 off the fill: 0.8 after the first, still white, and 0.4
    // after the third, which is red. The second hit lands on the limit of 0.6 itself, where
    // rounding could decide the colour, so nothing is checked there.
    EXPECT_FLOAT_EQ(tank.fillImage->fillAmount, 0.8f);
    EXPECT_EQ(tank.fillImage->color, Color::White());
    tank.OnGetShot();
    tank.OnGetShot();
    EXPECT_NEAR(tank.fillImage->fillAmount, 0.4f, 1e-5f);
    EXPECT_EQ(tank.fillImage->color, (Color{1, 0, 0, 1}));
    tank.OnGetShot();
    tank.OnGetShot();
    EXPECT_FALSE(tank.healthBar->IsActiveSelf());  // hidden at the explosion
}

TEST_F(VehicleTest, AFlashLightsTheBodyForATenthOfASecond) {
    Vehicle& van = Open([](Vehicle& v) {
        // Three bullets keep the vehicle alive after the single hit, so the explosion plays no
        // part in what the materials show.
        v.noOfBulletToDestroy = 3;
        v.flash = true;
        auto* body = v.Owner().Add<MeshRenderer>();
        // Two material slots are filled because the flash has to light and darken both, not just
        // the first one.
        body->SetMaterial(std::make_shared<Material>("Body"), 0);
        body->SetMaterial(std::make_shared<Material>("Glass"), 1);
        v.meshRenderer = body;
    });
    van.OnGetShot();
    for (size_t slot : {0u, 1u})
        EXPECT_EQ(van.meshRenderer->materials[slot]->GetColour("_EmissionColor"), Color::White());
    // Slightly more than the tenth of a second that the flash lasts, so the emission must be back
    // to black.
    StepSeconds(0.12);
    for (size_t slot : {0u, 1u})
        EXPECT_EQ(van.meshRenderer->materials[slot]->GetColour("_EmissionColor"), Color::Black());
}

// With afterDestroy left empty the vehicle takes the path without pieces: the third child is
// hidden at once, the blast plays, and the whole object is destroyed between 1.4 and 1.6 seconds
// after the hit.
TEST_F(VehicleTest, WithoutPiecesItsThirdChildGoesThenTheWholeVehicle) {
    Vehicle& jeep = Open([](Vehicle& v) {
        v.noOfBulletToDestroy = 1;
        v.blastParticle = GameObject::Create("blast")->Add<ParticleSystem>();
        // Without this the particles could be running from the scene's start, and IsPlaying would
        // prove nothing about the explosion.
        v.blastParticle->playOnActivate = false;
    });
    // These Refs are taken before the shot because `jeep` is unusable once the vehicle is
    // destroyed, while a Ref to a destroyed object tests false.
    const Ref<GameObject> body = &jeep.Owner();
    const Ref<ParticleSystem> blast = jeep.blastParticle;
    jeep.OnGetShot();
    EXPECT_FALSE(body->GetTransform().Child(2)->Owner().IsActiveSelf());
    EXPECT_TRUE(body->GetTransform().Child(1)->Owner().IsActiveSelf());
    EXPECT_TRUE(blast->IsPlaying());
    StepSeconds(1.4);
    EXPECT_TRUE(body);
    StepSeconds(0.2);
    EXPECT_FALSE(body);
}

TEST_F(VehicleTest, AVehicleGoingWholeWithTooFewChildrenSaysSoAndStillGoes) {
    Vehicle& jeep = Open([](Vehicle& v) {
        v.noOfBulletToDestroy = 1;
        // Leaves two children, so there is no index 2 to hide. The explosion has to log that and
        // still go on to destroy the vehicle on the usual schedule.
        Destroy(&v.GetTransform().Child(2)->Owner());
    });
    const Ref<GameObject> body = &jeep.Owner();
    jeep.OnGetShot();
    ASSERT_FALSE(LogLines().empty());
    EXPECT_NE(LogLines().back().find("fewer than three children"), std::string::npos);
    StepSeconds(1.6);
    EXPECT_FALSE(body);
}

TEST_F(VehicleTest, PiecesFlyFromTheCentreTheTypeSays) {
    struct Case {
        VehicleType type;
        // The jeep's centre is its own position. The rusted car's is 3 units nearer along z, 10 -
        // 3 = 7. The van's lies 1 unit to the side of the parent's origin, which is why the scene
        // gives the vehicle a parent.
        Vector3 centre;  // the vehicle is at (0, 0, 10) under a parent at the origin, its piece at (1, 0, 5)
        bool endsOnDefault;
    };
    for (const Case& c :
         {Case{VehicleType::Van, {-1, 0, 0}, false}, Case{VehicleType::Jeep, {0, 0, 10}, false},
          Case{VehicleType::rustedCar, {0, 0, 7}, true}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        runtime = std::make_unique<Runtime>();
        Vehicle& vehicle = Open([&c](Vehicle& v) {
            GameObject* parent = GameObject::Create("parent");
            v.GetTransform().SetParent(&parent->GetTransform());
            // Any layer other than 0 would do as a start: of the three types, just the rusted car
            // is expected to end on layer 0.
            v.Owner().layer = 11;
            v.vehicleType = c.type;
            v.noOfBulletToDestroy = 1;
            // The paint of the loose piece must take this colour, so it is one that a new material
            // would hardly have by itself.
            v.vehicleColor = {0.2f, 0.2f, 0.2f, 1};
            v.afterDestroy.push_back(Piece("piece", {1, 0, 5}, &v.Owner()));
        });
        const Rigidbody& piece = *vehicle.afterDestroy[0];
        vehicle.OnGetShot();
        EXPECT_FALSE(piece.isKinematic);
        EXPECT_TRUE(piece.useGravity);
        EXPECT_TRUE(piece.Owner().Get<Collider>()->IsEnabled());
        EXPECT_EQ(piece.Owner().Get<MeshRenderer>()->materials[0]->GetColour("_BaseColor"),
                  (Color{0.2f, 0.2f, 0.2f, 1}));
        EXPECT_EQ(vehicle.Owner().layer == 0, c.endsOnDefault);
        StepSeconds(0.1);
        // Pushed away from the centre along x: the side the piece flies to tells where the centre was.
        const Vector3 away = piece.GetTransform().Position() - Vector3{1, 0, 5};
        // A positive dot product means that the piece moved within 90 degrees of the line from the
        // centre. For the van that line is (2, 0, 5), for the jeep (1, 0, -5), so the sign of z
        // tells them apart. Its y is 0 in all three cases, so the fall under gravity does not
        // count.
        const Vector3 expected = (Vector3{1, 0, 5} - c.centre);
        EXPECT_GT(Vector3::Dot(away, expected), 0);
        EXPECT_TRUE(vehicle.Owner().IsActive());  // it had pieces: it stays
    }
}

TEST_F(VehicleTest, TheExplosionSoundPlaysOnceAndTheProgressBarStepsOnce) {
    Vehicle& tank = Open([](Vehicle& v) {
        v.noOfBulletToDestroy = 1;
        v.AddProgressBar = true;
        v.explosionAudio = v.Owner().Add<AudioSource>();
        v.explosionAudio->clip = Resources::Find<AudioClip>("Audio/Coins");
        v.afterDestroy.push_back(Piece("piece", {1, 0, 10}, &v.Owner()));
    });
    // The explosion clears explosionAudio, so the source has to be held in a separate Ref to be
    // asked whether it is playing. The empty field is what shows that the sound is not started
    // from it a second time.
    const Ref<AudioSource> sound = tank.explosionAudio;
    tank.OnGetShot();
    EXPECT_TRUE(sound->IsPlaying());
    EXPECT_FALSE(tank.explosionAudio);
    StepSeconds(1);
    // One step of the bar is 0.25 in this HUD; a second step for the same explosion would read
    // 0.5.
    EXPECT_FLOAT_EQ(UIManager::instance->progressBarFillImage->fillAmount, 0.25f);
}

// The three cases are a straight shot at the player, an arc that falls back on the player because
// there are no end points, and an arc to an end point. All of them must raise TankHits once per
// missile fired.
TEST_F(VehicleTest, MissilesRaiseTheTankHitsAndFlyAtThePlayerOrArcToTheirEndPoints) {
    struct Case {
        bool arc;
        bool endPoints;
        Vector3 landing;
    };
    for (const Case& c :
         {Case{false, false, {0, 1, 0}}, Case{true, false, {0, 1, 0}}, Case{true, true, {5, 0, 5}}}) {
        SCOPED_TRACE(c.arc * 2 + c.endPoints);
        runtime = std::make_unique<Runtime>();
        Vehicle& tank = Open([&c](Vehicle& v) {
            v.targetToLookAt = GameObject::Create("player");
            v.targetToLookAt->GetTransform().SetPosition({0, 1, 0});
            v.missilePosition = GameObject::Create("missilePosition");
            v.missilePosition->GetTransform().SetPosition({0, 2, 9});
            v.missileSpeed = 1;
            v.missileFireRate = 3;
            v.isBoatShoot = c.arc;
            // Far longer than the test runs, so a missile after 3 seconds shows that
            // EnableMissileFire goes by the fire rate and does not wait for this delay.
            v.startDelay = 100;
            v.jumpPower = 2;
            if (c.endPoints) {
                v.endPositionForMissile.push_back(GameObject::Create("end"));
                v.endPositionForMissile[0]->GetTransform().SetPosition({5, 0, 5});
            }
        });
        tank.EnableMissileFire();
        // One fire period of 3 seconds and a small margin: the first missile is out and the second
        // is not yet due.
        StepSeconds(3.05);
        EXPECT_EQ(GameManager::instance->TankHits(), 1);
        tank.StopFire();
        GameObject* missile = runtime->FindObject("missile");
        ASSERT_NE(missile, nullptr);
        const Ref<GameObject> flying = missile;
        StepSeconds(1);
        // The straight missile is gone within the second. The arcing one has landed by then, with
        // its third child hidden, and stays for about 2 more seconds before it is destroyed.
        if (c.arc) {
            ASSERT_TRUE(flying);
            EXPECT_NEAR(Vector3::Distance(flying->GetTransform().Position(), c.landing), 0, 0.01f);
            EXPECT_FALSE(flying->GetTransform().Child(2)->Owner().IsActiveSelf());
            StepSeconds(2.05);
        }
        EXPECT_FALSE(flying);
        // Two more fire periods pass without a new hit being counted, which shows that StopFire
        // ended the routine.
        StepSeconds(6);
        EXPECT_EQ(GameManager::instance->TankHits(), 1);
    }
}

TEST_F(VehicleTest, TheLastMissileStopsTheRoutineAndFiresAtOnceOnlyWhileEnabled) {
    Vehicle& tank = Open([](Vehicle& v) {
        v.targetToLookAt = GameObject::Create("player");
        v.missileSpeed = 1;
        v.missileFireRate = 2;
        v.enableShooting = true;
    });
    tank.FireLastMissile();
    EXPECT_EQ(GameManager::instance->TankHits(), 1);
    // More than two periods of the fire rate of 2, so a routine still running would have raised
    // the count above 1.
    StepSeconds(5);
    EXPECT_EQ(GameManager::instance->TankHits(), 1);
    tank.SetEnabled(false);
    tank.FireLastMissile();
    EXPECT_EQ(GameManager::instance->TankHits(), 1);
}

TEST_F(VehicleTest, MovesDriveToTheMarkOrPatrolToItAndHome) {
    Vehicle& jeep = Open([this](Vehicle& v) {
        // Here speed works as the seconds for one leg, not as units per second: the 4 units to the
        // mark are covered in about 1 second.
        v.speed = 1;
        v.targetObject = GameObject::Create("mark");
        v.targetObject->GetTransform().SetPosition({4, 0, 10});
        v.EndEvents.Add([this] { events_.push_back("arrived"); });
    });
    jeep.MoveToTarget();
    StepSeconds(1.05);
    EXPECT_NEAR(jeep.GetTransform().Position().x, 4, 1e-4f);
    EXPECT_EQ(events_, std::vector<std::string>{"arrived"});
    // Puts the vehicle back at its start, because the patrol's way home is checked against x = 0.
    jeep.GetTransform().SetPosition({0, 0, 10});
    jeep.TankMovement();
    StepSeconds(1.02);
    EXPECT_NEAR(jeep.GetTransform().Position().x, 4, 0.01f);
    StepSeconds(1);
    EXPECT_NEAR(jeep.GetTransform().Position().x, 0, 0.01f);
    // Half a second into the next leg the vehicle is between the two ends. Had StopMovement not
    // worked, the position would change during the second that follows.
    StepSeconds(0.5);
    jeep.StopMovement();
    const Vector3 stopped = jeep.GetTransform().Position();
    StepSeconds(1);
    EXPECT_EQ(jeep.GetTransform().Position(), stopped);
}

TEST_F(VehicleTest, ItKnocksOverItsFlipTargets) {
    Vehicle& truck = Open([](Vehicle& v) {
        for (int i = 0; i < 2; ++i) {
            auto* board = GameObject::Create("board" + std::to_string(i))->Add<Flipedtarget>();
            board->OverrriadeUIManagerFlipTargetBool = true;
            v.flippedTargets.push_back(board);
        }
        // An empty entry at the end of the list: knocking over the targets has to pass over it
        // without failing.
        v.flippedTargets.push_back({});
    });
    truck.FllippedAllTarget();
    StepSeconds(0.5);
    // A turn of -90 degrees reads as 270, since the Euler angles come back in the range from 0 to
    // 360.
    for (int i = 0; i < 2; ++i)
        EXPECT_NEAR(truck.flippedTargets[i]->GetTransform().LocalEulerAngles().x, 270, 0.01f);
}

TEST_F(VehicleTest, TheVanRevealsItsSoldierTurnedOut) {
    // The van needs none of the vehicle's setup, so this scene is built directly and not through
    // Open.
    StartHudScene([](UIManager&) {
        auto* van = GameObject::Create("van")->Add<Van>();
        van->enemy = GameObject::Create("enemy");
        van->enemy->SetActive(false);
    });
    Van& van = *runtime->FindObject("van")->Get<Van>();
    van.RevealEnemy();
    EXPECT_TRUE(van.enemy->IsActiveSelf());
    StepSeconds(0.8);
    // Rotations are compared by the angle between them because one rotation can be written with
    // different Euler angles.
    const Quaternion expected = Quaternion::Euler(3.5f, 90, -17);
    EXPECT_LT(Quaternion::Angle(van.enemy->GetTransform().Rotation(), expected), 0.01f);
}

class HelicopterTest : public HudTest {
  protected:
    // Builds a helicopter that flies from the origin to (0, 10, 0) in 2 seconds, with one crew
    // member to switch off and one rotor to break loose. Unlike the vehicle's Open it steps no
    // frame, so a test has to let time run before it reads anything set up at the start.
    BazookaHelicopterMovement& Open() {
        BuildList builds = HudBuilds();
        builds.AddTemplate("Test/Shell", [] { return GameObject::Create("shell"); });
        builds.AddScene("Test", [] {
            BuildTestHud();
            GameObject* body = GameObject::Create("helicopter");
            body->Add<BoxCollider>();
            body->Add<Animator>();
            auto* heli = body->Add<BazookaHelicopterMovement>();
            heli->bulletPrefeb = Templates::Find("Test/Shell");
            heli->endPositions.push_back(GameObject::Create("ground"));
            heli->startDelay = 0.5f;
            heli->delayInShooting = 1;
            heli->bazookaDelayInReachingEndPosition = 0.5f;
            heli->endPosition = GameObject::Create("hover");
            heli->endPosition->GetTransform().SetPosition({0, 10, 0});
            heli->timeToReachEndPoint = 2;
            GameObject* crew = GameObject::Create("crew", body);
            crew->Add<NpcEnemy>();
            heli->objectToTurnOff.push_back(crew);
            GameObject* piece = GameObject::Create("rotor", body);
            piece->Add<BoxCollider>()->SetEnabled(false);
            auto* rotor = piece->Add<Rigidbody>();
            rotor->isKinematic = true;
            rotor->useGravity = false;
            heli->listObChildren.push_back(rotor);
            auto* look = body->Add<MeshRenderer>();
            look->SetMaterial(std::make_shared<Material>("Hull"));
            heli->helicopterMesh.push_back(look);
        });
        StartBuilds(std::move(builds));
        return *runtime->FindObject("helicopter")->Get<BazookaHelicopterMovement>();
    }
};

TEST_F(HelicopterTest, ItFliesInShellsUntilTheEndPanelShowsAndStopsThere) {
    BazookaHelicopterMovement& heli = Open();
    StepFrames(1);
    // The scene puts an Animator on the body but does not assign this field, so the helicopter
    // must have found it by itself.
    EXPECT_TRUE(heli.planeAnimator);
    StepSeconds(2.1);
    EXPECT_NEAR(heli.GetTransform().Position().y, 10, 1e-3f);
    EXPECT_TRUE(heli.IsScheduled("ShootBazooka"));
    UIManager::instance->endPanel->SetActive(true);
    // A little over one period of the shooting delay: the routine gets one more turn, sees the end
    // panel and cancels itself.
    StepSeconds(1.1);
    EXPECT_FALSE(heli.IsScheduled("ShootBazooka"));
    // Leaves time for a shell already in the air to finish its half-second flight and be removed.
    StepSeconds(1);
    EXPECT_EQ(runtime->FindObject("shell"), nullptr);
}

TEST_F(HelicopterTest, AHitBreaksItUpWithItsCrewAndStopsTheShells) {
    BazookaHelicopterMovement& heli = Open();
    // Halfway through the 2-second fly-in, so the helicopter is still moving when it is hit and
    // the check at the end can show that the hit stopped it.
    StepSeconds(1);
    heli.OnGetShot();
    EXPECT_FALSE(heli.Owner().Get<Collider>()->IsEnabled());
    EXPECT_FALSE(heli.IsScheduled("ShootBazooka"));
    EXPECT_FALSE(heli.planeAnimator->IsEnabled());
    const Rigidbody& rotor = *heli.listObChildren[0];
    EXPECT_FALSE(rotor.isKinematic);
    EXPECT_TRUE(rotor.useGravity);
    EXPECT_TRUE(rotor.Owner().Get<Collider>()->IsEnabled());
    GameObject& crew = *heli.objectToTurnOff[0];
    EXPECT_FALSE(crew.IsActiveSelf());
    // Hiding the crew is not enough: they must count as dead as well, or other code would still
    // take them for living enemies.
    EXPECT_TRUE(crew.Get<NpcEnemy>()->isDead);
    EXPECT_EQ(heli.helicopterMesh[0]->materials[0]->GetColour("_BaseColor"), Color::Black());
    const Vector3 at = heli.GetTransform().Position();
    StepSeconds(1);
    EXPECT_EQ(heli.GetTransform().Position(), at);  // the fly-in is over
}

}  // namespace
}  // namespace drillmoor
