// The grenade thrower (press, arc, release, throw, cool-down and reload, the level end) and the grenade's
// blast (what it kills, breaks and counts).

#include <gtest/gtest.h>

#include "core/input_manager.h"
#include "platform/layers.h"
#include "shooting/decrease_velocity.h"
#include "shooting/npc_enemy.h"
#include "shooting/player_grande_projection.h"
#include "shooting/vehicle.h"
#include "tests/shooting/named_objects.h"
#include "tests/support/hud_fixture.h"

namespace drillmoor {
namespace {

// The key under which the template is registered and later found; both uses have to match.
constexpr const char* kGrenade = "Test/Grenade";
constexpr int kGroundLayer = 9;
constexpr int kTargetLayer = 7;

// Runs a whole thrower in a HUD scene and plays it through finger input alone, so a throw here
// passes through the same press, hold and release as in play. Open builds the scene, the gesture
// helpers each step frames, and the tests read the thrower, the HUD and the grenades afterwards.
class GrenadeTest : public HudTest {
  protected:
    // The runtime goes first: its teardown disables the thrower, whose list counts into this fixture.
    ~GrenadeTest() override { runtime.reset(); }

    // A thrower at the origin launching along +z and up (its start point is turned 45° forward), three
    // grenades, no animator; `more` sets it up inside the scene's build.
    PlayerGrandeProjection& Open(const std::function<void(PlayerGrandeProjection&)>& more = {}) {
        BuildList builds = HudBuilds();
        builds.AddTemplate(kGrenade, [] {
            GameObject* grenade = GameObject::Create("grenade");
            grenade->Add<SphereCollider>()->radius = 0.1f;
            grenade->Add<Rigidbody>();
            auto* blast = grenade->Add<DecreaseVelocity>();
            // Differs from the ranges the tests give the thrower, so it shows whether a thrown
            // grenade kept its own range or took the thrower's.
            blast->nadeRange = 1;
            return grenade;
        });
        builds.AddScene("Test", [this, more] {
            BuildTestHud();
            GameObject::Create("InputManager")->Add<InputManager>();
            GameObject* thrower = GameObject::Create("thrower");
            auto* grenades = thrower->Add<PlayerGrandeProjection>();
            GameObject* start = GameObject::Create("startPoint", thrower);
            // Turning 45 degrees about x tips the up axis to about (0, 0.707, 0.707), the
            // direction in which both the arc and the throw leave.
            start->GetTransform().SetEulerAngles({45, 0, 0});
            grenades->startPoint = &start->GetTransform();
            grenades->objectToshoot = Templates::Find(kGrenade);
            grenades->lineRenderer = GameObject::Create("line")->Add<LineRenderer>();
            grenades->nadeDropPosIndicator = GameObject::Create("marker");
            grenades->nadeDropPosImage = grenades->nadeDropPosIndicator->Add<Image>();
            grenades->upPower = 10;
            grenades->nadeToThrow = 3;
            // The tests wait 1.05 seconds between throws to get just past this.
            grenades->coolDown = 1;
            // The arc stops on either layer, but only a layer in layerMask turns it green, so the
            // ground is in the first mask and not in the second.
            grenades->CollidableLayers = Layers::Bit(kGroundLayer) | Layers::Bit(kTargetLayer);
            grenades->layerMask = Layers::Bit(kTargetLayer);
            for (int i = 0; i < 3; ++i)
                grenades->nadeImages.push_back(GameObject::Create("nade" + std::to_string(i)));
            grenades->endEventOnDisable.Add([this] { ++disabled_; });
            // Comes after the defaults, so a test may change any of them, including the icon list,
            // before the thrower's first frame. The callback is captured by copy and does not
            // depend on the caller's temporary.
            if (more) more(*grenades);
        });
        StartBuilds(std::move(builds));
        StepFrames(1);
        return *runtime->FindObject("thrower")->Get<PlayerGrandeProjection>();
    }

    // Each gesture helper queues one finger event and then steps a frame so that the input is
    // handled before the helper returns.
    void Press() {
        runtime->input().PressFinger(0, {540, 960});
        StepFrames(1);
    }
    void Hold(int frames) {
        // A move is sent in every frame, so the finger keeps reporting while it is held. The point
        // is one pixel from the press and then stays put.
        for (int i = 0; i < frames; ++i) {
            runtime->input().MoveFinger(0, {540, 961});
            StepFrames(1);
        }
    }
    void Lift() {
        runtime->input().ReleaseFinger(0, {540, 960});
        StepFrames(1);
    }
    // Takes two frames, one for the press and one for the release, with no held frame in between.
    void Throw() {
        Press();
        Lift();
    }
    // Counts the grenades present in the scene. Nothing in the default scene gives them ground to
    // land on, so thrown ones stay in the count.
    int Grenades() const { return testing::CountNamed(*runtime, "grenade"); }

    // How often the thrower's endEventOnDisable has run.
    int disabled_ = 0;
};

TEST_F(GrenadeTest, TheThirdOfThreeGrenadesEndsTheLevelAndLetsGoOfTheInput) {
    PlayerGrandeProjection& thrower = Open();
    for (int i = 0; i < 3; ++i) {
        Throw();
        EXPECT_FALSE(thrower.canThrow);
        // Icons go out in throwing order: the first throw hides icon 0, the second icon 1.
        EXPECT_FALSE(thrower.nadeImages[i]->IsActiveSelf());
        StepSeconds(1.05);
        // Holds after the third throw as well: the cool-down still finishes although the thrower
        // is disabled by then.
        EXPECT_TRUE(thrower.canThrow);
    }
    EXPECT_EQ(Grenades(), 3);
    EXPECT_EQ(thrower.nadeThrowCount, 3);
    EXPECT_FALSE(thrower.IsEnabled());
    // Counted once over the whole run, so the two earlier throws must not have raised the event.
    EXPECT_EQ(disabled_, 1);
    EXPECT_TRUE(UIManager::instance->IsScheduled("EnableEndPanelDelay"));
    // With the 1.05 seconds already waited, the panel is still closed about 4.95 seconds after the
    // last throw and open about 5.15 seconds after it.
    StepSeconds(3.9);
    EXPECT_FALSE(UIManager::instance->endPanel->IsActive());
    StepSeconds(0.2);
    EXPECT_TRUE(UIManager::instance->endPanel->IsActive());
    // The input is gone for good, even if it comes back.
    thrower.SetEnabled(true);
    // Enabling the component again does not bring the throws back: the press and release go by and
    // the count stays at three.
    Throw();
    EXPECT_EQ(Grenades(), 3);
}

TEST_F(GrenadeTest, TheThrownGrenadeLeavesAlongTheStartPointsUpAtTheBlastPower) {
    Open([](PlayerGrandeProjection& g) {
        g.blastPower = 8;
        g.nadeRange = 4;
    });
    Throw();
    GameObject* grenade = runtime->FindObject("grenade");
    ASSERT_NE(grenade, nullptr);
    const Vector3 up = Quaternion::Euler(45, 0, 0) * Vector3::Up();
    // Has to be read straight after the release frame. At 8 the velocity is about (0, 5.66, 5.66),
    // and a mere hundredth of a second of gravity would change y by about 0.1, far over the
    // tolerance.
    EXPECT_LT(Vector3::Distance(grenade->Get<Rigidbody>()->velocity, up * 8), 1e-4f);
    // The thrower's range of 4 replaced the template's 1.
    EXPECT_FLOAT_EQ(grenade->Get<DecreaseVelocity>()->nadeRange, 4);
}

TEST_F(GrenadeTest, ARangeOfZeroLeavesTheGrenadesOwn) {
    // Zero stands for "not set" here: the grenade keeps the 1 from its template instead of getting
    // a blast without reach.
    Open([](PlayerGrandeProjection& g) { g.nadeRange = 0; });
    Throw();
    EXPECT_FLOAT_EQ(runtime->FindObject("grenade")->Get<DecreaseVelocity>()->nadeRange, 1);
}

TEST_F(GrenadeTest, AnEndCinematicComesAfterItsDelayInsteadOfTheEndPanel) {
    int cinematic = 0;
    PlayerGrandeProjection& thrower = Open([&cinematic](PlayerGrandeProjection& g) {
        g.nadeToThrow = 1;
        g.hasEndCinamatic = true;
        g.endEventsDelay = 2;
        // The event holds a reference to the local counter, so it must fire while this test body
        // is still running; the steps below see to that.
        g.endEvent.Add([&cinematic] { ++cinematic; });
    });
    Throw();
    // With one grenade to throw, the thrower is off right after the release, before the two second
    // delay has run.
    EXPECT_FALSE(thrower.IsEnabled());
    StepSeconds(1.9);
    EXPECT_EQ(cinematic, 0);
    StepSeconds(0.2);
    EXPECT_EQ(cinematic, 1);
    // The two endings exclude each other: once the cinematic has played, no end panel may be
    // waiting.
    EXPECT_FALSE(UIManager::instance->IsScheduled("EnableEndPanelDelay"));
}

TEST_F(GrenadeTest, HoldingDrawsTheArcOnlyOnceThePinDelayHasPassedAndForEverAfter) {
    PlayerGrandeProjection& thrower = Open([](PlayerGrandeProjection& g) { g.delayForPathDraw = 0.5f; });
    Press();
    // Six frames with the press, well short of the half second, so the line must still have no
    // points.
    Hold(5);
    EXPECT_EQ(thrower.lineRenderer->PointCount(), 0);
    Lift();  // thrown before any arc
    EXPECT_EQ(Grenades(), 1);
    StepSeconds(1.05);
    Press();
    // This second hold lasts two frames, also far below the delay, and draws at once: a new press
    // does not start the delay again.
    Hold(1);
    EXPECT_EQ(thrower.lineRenderer->PointCount(), 50);
    EXPECT_TRUE(thrower.nadeDropPosIndicator->IsActiveSelf());
}

TEST_F(GrenadeTest, AnArcTouchingNothingShowsItsFirstFiftyPointsAlongTheThrow) {
    PlayerGrandeProjection& thrower = Open();
    Press();
    Hold(2);
    const LineRenderer& line = *thrower.lineRenderer;
    ASSERT_EQ(line.PointCount(), 50);
    const Vector3 up = Quaternion::Euler(45, 0, 0) * Vector3::Up();
    const float g = Physics::Gravity().y;
    // The first, second and last point. At 0.1 seconds a step the last is at t = 4.9, where z is
    // about 34.6 and gravity has pulled y down to about -83.
    for (const int i : {0, 1, 49}) {
        const float t = 0.1f * static_cast<float>(i);
        Vector3 expected = up * 10 * t;
        // The usual fall, half of g times t squared, added to the straight flight at speed 10. The
        // start is the origin, so no offset is needed.
        expected.y += g * t * t / 2;
        EXPECT_LT(Vector3::Distance(line.Points()[i], expected), 1e-4f) << i;
    }
}

TEST_F(GrenadeTest, AnArcStopsAtItsFirstTouchAndTurnsGreenOverATarget) {
    struct Case {
        int layer;
        Color colour;
    };
    for (const Case& c : {Case{kTargetLayer, {0, 1, 0, 1}}, Case{kGroundLayer, Color::White()}}) {
        SCOPED_TRACE(c.layer);
        runtime = std::make_unique<Runtime>();
        const Vector3 up = Quaternion::Euler(45, 0, 0) * Vector3::Up();
        const float t = 1.1f;  // the 12th point
        Vector3 twelfth = up * 10 * t;
        // The same curve worked out by hand, as the box must be placed while the scene is being
        // built: y is about 7.78 - 5.94 = 1.84, and z about 7.78.
        twelfth.y += -9.81f * t * t / 2;
        PlayerGrandeProjection& thrower = Open([&](PlayerGrandeProjection& g) {
            GameObject* box = GameObject::Create("box");
            box->layer = c.layer;
            // The near face ends up 0.45 beyond the twelfth point and about 1.16 beyond the
            // eleventh. The line can therefore stop at twelve points only if the touch check
            // reaches the first distance but not the second; changing the check's reach or the
            // box's depth moves the stop.
            box->GetTransform().SetPosition(twelfth + Vector3{0, 0, 0.55f});
            box->Add<BoxCollider>()->size = {4, 4, 0.2f};
            // A height that no point of the arc before the box has, so the check at the end shows
            // that the marker follows in x and z and keeps its own y.
            g.nadeDropPosIndicator->GetTransform().SetPosition({0, -3, 0});
            // Starts grey, so that white over the ground is a colour the thrower has set and not
            // one left over from the start.
            g.nadeDropPosImage->color = {0.5f, 0.5f, 0.5f, 1};
        });
        // The box was placed for -9.81. Under another gravity the arc would miss the intended
        // point, so the case stops here instead of failing in a misleading way further down.
        ASSERT_NEAR(Physics::Gravity().y, -9.81f, 1e-3f);
        Press();
        Hold(2);
        EXPECT_EQ(thrower.lineRenderer->PointCount(), 12);
        EXPECT_EQ(thrower.nadeDropPosImage->color, c.colour);
        EXPECT_EQ(thrower.lineRenderer->colour, c.colour);
        const Vector3 marker = thrower.nadeDropPosIndicator->GetTransform().Position();
        EXPECT_NEAR(marker.x, twelfth.x, 1e-4f);
        EXPECT_NEAR(marker.z, twelfth.z, 1e-4f);
        EXPECT_EQ(marker.y, -3);
    }
}

TEST_F(GrenadeTest, NoStepBetweenPointsDrawsNoArcAndSaysSo) {
    // With no time between points every point falls on the start, so the arc would have no length.
    PlayerGrandeProjection& thrower = Open([](PlayerGrandeProjection& g) { g.timeBetweenPoints = 0; });
    Press();
    Hold(2);
    // This also passes when the line has no points at all; the log line below is what must be
    // there.
    for (const Vector3& p : thrower.lineRenderer->Points()) EXPECT_EQ(p, Vector3::Zero());
    ASSERT_FALSE(LogLines().empty());
    EXPECT_NE(LogLines().back().find("no arc"), std::string::npos);
}

TEST_F(GrenadeTest, WithoutAnAnimatorTheLineStaysHiddenUntilAReloadBringsItBack) {
    for (const bool reload : {false, true}) {
        SCOPED_TRACE(reload);
        runtime = std::make_unique<Runtime>();
        PlayerGrandeProjection& thrower = Open([reload](PlayerGrandeProjection& g) {
            g.haveReloading = reload;
            g.reloadingTime = 1;
        });
        Throw();
        // Covers both cases, since the cool-down and the reload each take one second. Throwing is
        // possible again either way, and only the line differs.
        StepSeconds(1.1);
        ASSERT_TRUE(thrower.canThrow);
        Press();
        Hold(1);
        // A throw hides the line. With no animator present, the end of a reload is what shows it
        // again, so without a reload it stays hidden even while the finger is held.
        EXPECT_EQ(thrower.lineRenderer->IsEnabled(), reload);
        EXPECT_EQ(thrower.turnOnLineRender, reload);
    }
}

TEST_F(GrenadeTest, TheReloadTimerCountsDownInThreeCharactersWhileItFills) {
    PlayerGrandeProjection& thrower = Open([](PlayerGrandeProjection& g) {
        g.haveReloading = true;
        g.reloadingTime = 3;
    });
    UIManager& hud = *UIManager::instance;
    Throw();
    EXPECT_TRUE(hud.relodeUI->IsActiveSelf());
    // The full time shows as a bare "3"; the later values have one decimal, such as "2.9", and fit
    // the limit of three characters.
    EXPECT_EQ(hud.relodeText->text, "3");
    std::vector<std::string> texts;
    for (int i = 0; i < 12; ++i) {
        StepFrames(1);
        texts.push_back(hud.relodeText->text);
    }
    for (const std::string& text : texts) EXPECT_LE(text.size(), 3u);
    EXPECT_EQ(texts[5], "2.9");
    // Together with the twelve frames above this is about half of the three seconds, so the fill
    // stands near 0.5. The tolerance of 0.02 allows about 0.06 seconds either way.
    StepSeconds(1.3);
    EXPECT_NEAR(hud.relodeFillImage->fillAmount, 0.5f, 0.02f);
    EXPECT_FALSE(thrower.canThrow);
    // Brings the total just past three seconds, when the timer hides, its fill goes back to zero
    // for the next reload and throwing is allowed again.
    StepSeconds(1.55);
    EXPECT_FALSE(hud.relodeUI->IsActiveSelf());
    EXPECT_EQ(hud.relodeFillImage->fillAmount, 0);
    EXPECT_TRUE(thrower.canThrow);
}

TEST_F(GrenadeTest, AReleaseWhileCoolingDownThrowsNothing) {
    PlayerGrandeProjection& thrower = Open();
    Throw();
    // Follows the first throw by two frames, deep inside the one second cool-down. The release is
    // dropped, not saved for later, and the index does not move on.
    Throw();
    EXPECT_EQ(Grenades(), 1);
    EXPECT_EQ(thrower.nadeIndex, 1);
}

TEST_F(GrenadeTest, TooFewIconsAreSaidAtTheStartAndTheThrowsGoOnWithoutThem) {
    PlayerGrandeProjection& thrower = Open([](PlayerGrandeProjection& g) { g.nadeImages.resize(1); });
    ASSERT_FALSE(LogLines().empty());
    EXPECT_NE(LogLines().back().find("1 grenade icons for 3"), std::string::npos);
    // Taken after the warning at the start, so the equal size at the end proves that the second
    // throw, which has no icon at index 1, adds no message of its own.
    const size_t said = LogLines().size();
    Throw();
    StepSeconds(1.05);
    Throw();
    EXPECT_EQ(Grenades(), 2);
    EXPECT_EQ(thrower.nadeThrowCount, 2);
    EXPECT_EQ(LogLines().size(), said);
}

// The blast side: a grenade set off where a test wants, in a yard of soldiers, groups and vehicles.
class BlastTest : public HudTest {
  protected:
    // Places the grenade at the origin without a body, so it hangs there until a test calls
    // Explosion itself. killsToEnd is the number of kills that finishes the level.
    void Open(const std::function<void()>& yard, int killsToEnd, bool cinematic = false) {
        StartHudScene([=, this](UIManager&) {
            GameObject::Create("InputManager")->Add<InputManager>();
            auto* thrower = GameObject::Create("thrower")->Add<PlayerGrandeProjection>();
            thrower->enemyDiedCount = killsToEnd;
            // More than any test here throws, so the level can end through kills and not by
            // running out of grenades.
            thrower->nadeToThrow = 5;
            thrower->showProgressBar = true;
            thrower->hasEndCinamatic = cinematic;
            thrower->endEvent.Add([this] { ++cinematics_; });
            GameObject* grenade = GameObject::Create("grenade");
            auto* blast = grenade->Add<DecreaseVelocity>();
            blast->nadeRange = 3;
            blast->mask = Layers::Bit(kTargetLayer);
            blast->explosionForce = 100;
            grenade->Add<MeshRenderer>();
            // Runs after the thrower and the grenade are made, so a yard can look them up and
            // change them.
            yard();
        });
        StepFrames(1);
    }

    // The position is in world space, also for a soldier with a parent. The soldier is returned so
    // that a yard can switch off parts of it.
    static GameObject& Soldier(const std::string& name, Vector3 at, GameObject* parent = nullptr) {
        GameObject* soldier = GameObject::Create(name, parent);
        soldier->tag = "NPC";
        soldier->layer = kTargetLayer;
        soldier->GetTransform().SetPosition(at);
        soldier->Add<BoxCollider>();
        soldier->Add<Animator>();
        soldier->Add<NpcEnemy>();
        return *soldier;
    }

    DecreaseVelocity& Grenade() const { return *runtime->FindObject("grenade")->Get<DecreaseVelocity>(); }
    PlayerGrandeProjection& Thrower() const {
        return *runtime->FindObject("thrower")->Get<PlayerGrandeProjection>();
    }

    // Counts runs of the end event; a test that loops over cases has to set it back to zero
    // itself.
    int cinematics_ = 0;
};

TEST_F(BlastTest, ABlastDownsSoldiersBreaksGroupsAndCountsWhatItKills) {
    Open(
        [] {
            Soldier("soldier", {1, 0, 0});
            GameObject* truck = GameObject::Create("truck");
            truck->tag = "Finish";
            truck->layer = kTargetLayer;
            truck->GetTransform().SetPosition({-1, 0, 0});
            truck->Add<BoxCollider>();
            auto* vehicle = truck->Add<Vehicle>();
            vehicle->enableCount = true;
            GameObject* door = GameObject::Create("door", truck);
            // Kinematic, so it hangs still until the blast lets it go; the check below looks for
            // that change.
            door->Add<Rigidbody>()->isKinematic = true;
            door->Add<MeshRenderer>()->SetMaterial(std::make_shared<Material>("Paint"));
            // With its collider off the driver cannot be found by the blast directly, so its death
            // shows that breaking the truck reaches the soldiers beneath it.
            Soldier("driver", {-1, 0, 0}, truck).Get<Collider>()->SetEnabled(false);
            GameObject::Create("decal", truck)->tag = "EditorOnly";
            GameObject* crate = GameObject::Create("crate");
            crate->layer = kTargetLayer;
            crate->GetTransform().SetPosition({0, 0, 1});
            crate->Add<BoxCollider>();
            auto* look = crate->Add<MeshRenderer>();
            look->SetMaterial(std::make_shared<Material>("Wood"), 0);
            // A second material, because a blast that greyed just the first one would otherwise go
            // unnoticed.
            look->SetMaterial(std::make_shared<Material>("Label"), 1);
            crate->Add<Rigidbody>()->isKinematic = true;
            // At 9 units, well outside the blast range of 3.
            Soldier("farAway", {9, 0, 0});
        },
        10);
    Grenade().Explosion();
    GameObject& soldier = *runtime->FindObject("soldier");
    EXPECT_TRUE(soldier.Get<NpcEnemy>()->isDead);
    EXPECT_FALSE(soldier.Get<Animator>()->IsEnabled());
    EXPECT_FALSE(soldier.Get<Collider>()->IsEnabled());
    GameObject& truck = *runtime->FindObject("truck");
    EXPECT_FALSE(truck.Get<Collider>()->IsEnabled());
    EXPECT_FALSE(truck.Get<Vehicle>()->IsEnabled());
    const GameObject& door = *runtime->FindObject("door");
    EXPECT_FALSE(door.Get<Rigidbody>()->isKinematic);
    EXPECT_EQ(door.Get<MeshRenderer>()->materials[0]->GetColour("_BaseColor"), (Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_TRUE(runtime->FindObject("driver")->Get<NpcEnemy>()->isDead);
    EXPECT_FALSE(testing::Named(*runtime, "decal")->IsActiveSelf());
    const GameObject& crate = *runtime->FindObject("crate");
    EXPECT_EQ(crate.Get<MeshRenderer>()->materials[1]->GetColour("_BaseColor"), (Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_FALSE(crate.Get<Rigidbody>()->isKinematic);
    EXPECT_FALSE(runtime->FindObject("farAway")->Get<NpcEnemy>()->isDead);
    // The soldier, the driver, the truck and the crate.
    EXPECT_EQ(Thrower().enemyDied, 4);
    // The grenade's object still exists right after the blast; its mesh is what has been hidden.
    EXPECT_FALSE(Grenade().Owner().Get<MeshRenderer>()->IsEnabled());
}

TEST_F(BlastTest, ASoldierAlreadyDownIsNoKill) {
    // One kill would end the level, so the thrower still being enabled confirms that the dead
    // soldier was not counted.
    Open([] { Soldier("soldier", {1, 0, 0}).Get<NpcEnemy>()->isDead = true; }, 1);
    Grenade().Explosion();
    EXPECT_EQ(Thrower().enemyDied, 0);
    EXPECT_TRUE(Thrower().IsEnabled());
}

TEST_F(BlastTest, TheLastKillEndsTheLevelTheWayItsKindSays) {
    struct Case {
        const char* what;
        bool vehicle;
        bool cinematic;
        bool endPanel;
    };
    for (const Case& c :
         {Case{"soldier", false, false, true}, Case{"soldier in a cinematic level", false, true, true},
          Case{"vehicle", true, false, true}, Case{"vehicle in a cinematic level", true, true, false}}) {
        SCOPED_TRACE(c.what);
        runtime = std::make_unique<Runtime>();
        // The counter belongs to the fixture and outlives the replaced runtime, so it would carry
        // a cinematic from one case into the next.
        cinematics_ = 0;
        Open(
            [&c] {
                if (!c.vehicle) {
                    Soldier("soldier", {1, 0, 0});
                    return;
                }
                GameObject* truck = GameObject::Create("truck");
                truck->tag = "Finish";
                truck->layer = kTargetLayer;
                truck->Add<BoxCollider>();
                truck->Add<Vehicle>()->enableCount = true;
            },
            1, c.cinematic);
        Grenade().Explosion();
        UIManager& hud = *UIManager::instance;
        EXPECT_FALSE(Thrower().IsEnabled());
        EXPECT_TRUE(hud.playConfittyDelay);
        // The cinematic needs both a vehicle as the last kill and a cinematic level. A soldier as
        // the last kill brings the end panel even in a cinematic level.
        EXPECT_EQ(cinematics_, c.endPanel ? 0 : 1);
        EXPECT_EQ(hud.IsScheduled("EnableEndPanelDelay"), c.endPanel);
        // Gives the progress bar time to fill; one kill out of one makes it full.
        StepSeconds(1);
        EXPECT_FLOAT_EQ(hud.progressBarFillImage->fillAmount, 1);
    }
}

TEST_F(BlastTest, AGrenadeGoesOffAfterItsFirstContactAndARearmedOneAgainAfterTheNext) {
    for (const bool rearm : {false, true}) {
        SCOPED_TRACE(rearm);
        runtime = std::make_unique<Runtime>();
        Open(
            [this, rearm] {
                GameObject* ground = GameObject::Create("ground");
                ground->GetTransform().SetPosition({0, -1, 0});
                // The top is at y = -0.5 and the grenade's radius is 0.2, so it falls 0.3 and
                // touches after about a quarter of a second. The ground is not on the target layer
                // and takes no part in the blast.
                ground->Add<BoxCollider>()->size = {20, 1, 20};
                DecreaseVelocity& grenade = *runtime->FindObject("grenade")->Get<DecreaseVelocity>();
                grenade.Owner().Add<SphereCollider>()->radius = 0.2f;
                grenade.myRigidbody = grenade.Owner().Add<Rigidbody>();
                grenade.explosionTimer = 1;
                grenade.velocityFactor = 0.5f;
                grenade.notDestroyOnCollison = rearm;
            },
            5);
        DecreaseVelocity& grenade = Grenade();
        // Turns false once the object is destroyed, whereas the plain reference would then dangle.
        const Ref<GameObject> body = &grenade.Owner();
        StepSeconds(1);
        EXPECT_TRUE(grenade.timerStarted);
        // The fuse of one second started at about 0.25, so it has gone off by now, two seconds in.
        StepSeconds(1);
        if (!rearm) {
            EXPECT_FALSE(body);
            // The grenade is gone in this case and must not be touched again.
            continue;
        }
        EXPECT_FALSE(grenade.timerStarted);
        // Throws the rearmed grenade back up. It is in the air for about 0.6 seconds, lands and
        // starts its timer again, which at 1.2 seconds is still running.
        grenade.myRigidbody->velocity = {0, 3, 0};
        StepSeconds(1.2);
        EXPECT_TRUE(grenade.timerStarted);
    }
}

}  // namespace
}  // namespace drillmoor
