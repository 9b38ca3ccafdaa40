// The air strike: the flight and the stop, taps that drop bombs, the blast, the end; the timed drop.

#include "shooting/map_drawing.h"

#include <gtest/gtest.h>

#include "core/input_manager.h"
#include "shooting/npc_enemy.h"
#include "shooting/vehicle.h"
#include "tests/shooting/named_objects.h"
#include "tests/shooting/shooting_range.h"
#include "tests/support/hud_fixture.h"

namespace drillmoor {
namespace {

constexpr int kMapLayer = 7;

// Plays the air strike in a scene with a map, a camera above it and a moving helicopter. Taps go
// through the real camera, so a test names a point on the map and ScreenOf turns it into the pixel
// to touch.
class MapDrawingTest : public HudTest {
  protected:
    // A map on layer 7 under a camera looking straight down from 50 up; a helicopter flying a straight path
    // along x at 100 a second; a bomb that falls in 0.5 s.
    MapDrawing& Open(bool tapMode, const std::function<void(MapDrawing&)>& more = {}) {
        BuildList builds = HudBuilds();
        builds.AddTemplate("Test/Bomb", [] {
            GameObject* bomb = GameObject::Create("bomb");
            bomb->Add<AudioSource>();
            // The order of the children matters: the landing test looks for the flame as child 1.
            GameObject::Create("bombBody", bomb);
            GameObject::Create("bombFlame", bomb);
            return bomb;
        });
        builds.AddTemplate("Test/Boom", [] { return GameObject::Create("boom"); });
        builds.AddScene("Test", [tapMode, more] {
            BuildTestHud();
            GameObject::Create("InputManager")->Add<InputManager>();
            GameObject* eye = GameObject::Create("mainCamera");
            eye->tag = Camera::kMainTag;
            eye->Add<Camera>();
            eye->GetTransform().SetPosition({0, 50, 0});
            eye->GetTransform().SetEulerAngles({90, 0, 0});
            GameObject* map = GameObject::Create("map");
            map->layer = kMapLayer;
            map->GetTransform().SetPosition({0, -0.5f, 0});
            // One unit thick around y = -0.5, so the top that taps and bombs hit is at y = 0.
            map->Add<BoxCollider>()->size = {4000, 1, 200};
            GameObject* route = GameObject::Create("route");
            auto* path = route->Add<BezierPath>();
            // The points lie on one line, so the helicopter keeps its height and its z. Starting
            // at x = -100 with speed 100, it is over the origin after the one second of
            // planeStopdelay.
            path->SetPoints({{-100, 20, 0}, {1000, 20, 0}, {3000, 20, 0}, {5000, 20, 0}});
            GameObject* heli = GameObject::Create("helicopter");
            heli->Add<AudioSource>()->clip = Resources::Find<AudioClip>("Audio/Coins");
            auto* follower = heli->Add<PathFollower>();
            follower->path = path;
            follower->speed = 100;
            follower->endOfPath = PathEnd::Stop;
            // Off at first; the air strike itself has to set the helicopter moving.
            follower->SetEnabled(false);
            GameObject* spawn = GameObject::Create("bombSpawnPoint", heli);
            spawn->GetTransform().SetLocalPosition({0, -1, 0});
            GameObject* tank = GameObject::Create("tank");
            // Switched off so that the tests can see the strike turn it on with the first bomb and
            // off again at the end.
            tank->Add<Vehicle>()->SetEnabled(false);
            auto* drop = GameObject::Create("airStrike")->Add<MapDrawing>();
            drop->clickToDrop = tapMode;
            drop->helicopter = heli;
            drop->pathFollower = drop->pathFollwer = follower;
            drop->planeStopdelay = 1;
            drop->bombObject = Templates::Find("Test/Bomb");
            drop->bombHitParticle = Templates::Find("Test/Boom");
            drop->bombSpawnPoint = spawn;
            drop->bombDropSpeed = 0.5f;
            drop->mask = Layers::Bit(kMapLayer);
            drop->npcShooting.push_back(tank);
            // Comes last, when the defaults are in place and can be overridden.
            if (more) more(*drop);
        });
        StartBuilds(std::move(builds));
        StepFrames(1);
        return *runtime->FindObject("airStrike")->Get<MapDrawing>();
    }

    // Uses the camera as it stands at the time of the call, so it must be called after any turn of
    // the camera and before the tap. The depth is dropped.
    static Vector2 ScreenOf(Vector3 world) {
        const Vector3 p = Camera::Main()->WorldToScreen(world);
        return {p.x, p.y};
    }

    int Count(const std::string& name) const { return testing::CountNamed(*runtime, name); }
};

TEST_F(MapDrawingTest, TheHelicopterStopsOverTheTargetAndAsksForATap) {
    MapDrawing& drop = Open(true);
    const PathFollower& follower = *drop.pathFollower;
    EXPECT_TRUE(follower.IsEnabled());
    // Just past the stop delay of one second.
    StepSeconds(1.05);
    EXPECT_TRUE(drop.youCanClick);
    EXPECT_FALSE(follower.IsEnabled());
    EXPECT_TRUE(drop.helicopter->Get<AudioSource>()->IsPaused());
    UIManager& hud = *UIManager::instance;
    EXPECT_TRUE(hud.tutorialHand->IsActiveSelf());
    EXPECT_EQ(hud.tutorialText->text, "TAP TO DROP");
    // The tank stays off while the game waits for the tap.
    EXPECT_FALSE(runtime->FindObject("tank")->Get<Vehicle>()->IsEnabled());
}

TEST_F(MapDrawingTest, ATapDropsABombOnThePointUnderTheFingerAndTheHelicopterFliesOn) {
    MapDrawing& drop = Open(true);
    StepSeconds(1.05);
    Tap(ScreenOf({10, 0, 20}));
    EXPECT_EQ(drop.bombDropped, 1);
    EXPECT_NEAR(drop.bombHitPoint.x, 10, 0.05f);
    EXPECT_NEAR(drop.bombHitPoint.z, 20, 0.05f);
    EXPECT_TRUE(runtime->FindObject("tank")->Get<Vehicle>()->IsEnabled());
    EXPECT_FALSE(UIManager::instance->tutorialHand->IsActiveSelf());
    // Keeps hold of this bomb to follow it through landing and removal.
    const Ref<GameObject> bomb = drop.bomb;
    // Slightly more than the fall of half a second, so the bomb lies on its target, its flame is
    // hidden and one blast effect has appeared.
    StepSeconds(0.55);
    ASSERT_TRUE(bomb);
    EXPECT_LT(Vector3::Distance(bomb->GetTransform().Position(), drop.bombHitPoint), 1e-3f);
    EXPECT_FALSE(bomb->GetTransform().Child(1)->Owner().IsActiveSelf());
    EXPECT_EQ(Count("boom"), 1);
    // About 1.6 seconds after the tap the bomb has been removed from the scene.
    StepSeconds(1.05);
    EXPECT_FALSE(bomb);
}

TEST_F(MapDrawingTest, TapsBeforeTheStopIntoTheSkyOrPastTheCapDropNothing) {
    MapDrawing& drop = Open(true);
    // The helicopter is still on its way, so this tap has no effect even though it points at the
    // map.
    Tap(ScreenOf({0, 0, 0}));
    EXPECT_EQ(drop.bombDropped, 0);
    StepSeconds(1.05);
    Camera::Main()->GetTransform().SetEulerAngles({-90, 0, 0});  // looking at the sky
    // Looking up, the ray from the finger meets no map, so there is no point to drop on and the
    // tap does not use up a bomb.
    Tap({540, 960});
    EXPECT_EQ(drop.bombDropped, 0);
    Camera::Main()->GetTransform().SetEulerAngles({90, 0, 0});
    // Four taps at x = 0, 5, 10 and 15; the last is over the limit of three.
    for (int i = 0; i < 4; ++i) Tap(ScreenOf({static_cast<float>(i) * 5, 0, 0}));
    EXPECT_EQ(drop.bombDropped, 3);
    EXPECT_EQ(Count("bomb"), 3);
    // Two of them fell at once, each landing at its own point.
    StepSeconds(0.6);
    EXPECT_EQ(Count("boom"), 3);
}

TEST_F(MapDrawingTest, TheLevelEndsOnceTheHelicopterHasFlownFarEnoughWhateverTheBombsDid) {
    MapDrawing& drop = Open(true);
    StepSeconds(1.05);
    Tap(ScreenOf({0, 0, 0}));
    EXPECT_TRUE(drop.pathFollower->IsEnabled());
    // At speed 100 this is about 1350 units of flight, far short of the 5100 of the whole path, so
    // the level ends by distance and not by the follower reaching its end.
    StepSeconds(13.5);
    EXPECT_FALSE(drop.playItOnce);
    EXPECT_FALSE(runtime->FindObject("tank")->Get<Vehicle>()->IsEnabled());
    EXPECT_TRUE(UIManager::instance->playConfitty);
    EXPECT_TRUE(UIManager::instance->endPanel->IsActive());
}

TEST_F(MapDrawingTest, TheBlastShootsKnocksOverGreysAndHides) {
    MapDrawing& drop = Open(false, [](MapDrawing& d) {
        // The targets stand one unit from the bomb, each with a tag or component that calls for a
        // different treatment.
        d.explosionRange = 3;
        auto* shot =
            testing::Target("shotTarget", {1, 0, 0}, "Untagged", kMapLayer).Add<testing::ShotRecorder>();
        (void)shot;
        GameObject& soldier = testing::Target("soldier", {0, 0, 1}, "NPC", kMapLayer);
        soldier.Add<Animator>();
        GameObject& group = testing::Target("group", {-1, 0, 0}, "Finish", kMapLayer);
        GameObject* part = GameObject::Create("part", &group);
        part->Add<Rigidbody>()->isKinematic = true;
        part->Add<MeshRenderer>()->SetMaterial(std::make_shared<Material>("Paint"));
        GameObject::Create("flag", &group)->tag = "EditorOnly";
        testing::Target("sign", {0, 0, -1}, "10", kMapLayer).Add<Rigidbody>()->isKinematic = true;
    });
    // Made by hand at the origin and passed straight to Explosion, so neither a fall nor a tap is
    // involved.
    GameObject* bomb = GameObject::Create("bomb");
    drop.Explosion(*bomb);
    // One hit for one blast; a target found twice would have two entries.
    EXPECT_EQ(runtime->FindObject("shotTarget")->Get<testing::ShotRecorder>()->shotAt.size(), 1u);
    GameObject& soldier = *runtime->FindObject("soldier");
    EXPECT_FALSE(soldier.Get<Animator>()->IsEnabled());
    EXPECT_FALSE(soldier.Get<Collider>()->IsEnabled());
    EXPECT_FALSE(runtime->FindObject("group")->Get<Collider>()->IsEnabled());
    const GameObject& part = *runtime->FindObject("part");
    EXPECT_FALSE(part.Get<Rigidbody>()->isKinematic);
    EXPECT_EQ(part.Get<MeshRenderer>()->materials[0]->GetColour("_BaseColor"), (Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_FALSE(testing::Named(*runtime, "flag")->IsActiveSelf());
    GameObject* sign = testing::Named(*runtime, "sign");
    ASSERT_NE(sign, nullptr);
    // The sign is both let loose and hidden, unlike the group's part, which stays visible in grey.
    EXPECT_FALSE(sign->IsActiveSelf());
    EXPECT_FALSE(sign->Get<Rigidbody>()->isKinematic);
}

TEST_F(MapDrawingTest, ATimedDropFallsStraightDownAndNothingEndsTheLevel) {
    MapDrawing& drop = Open(false);
    drop.DelaySpawnBomb(2);
    StepSeconds(1.9);
    EXPECT_EQ(drop.bombDropped, 0);
    // At about 2.1 seconds the bomb is out but has used only some 0.1 of its 0.5 second fall, so
    // it is still high above the map when the checks below read it.
    StepSeconds(0.2);
    ASSERT_EQ(drop.bombDropped, 1);
    // Straight down: the falling bomb keeps the x it was dropped at.
    ASSERT_TRUE(drop.bomb);
    EXPECT_NEAR(drop.bombHitPoint.x, drop.bomb->GetTransform().Position().x, 1e-3f);
    EXPECT_GT(drop.bomb->GetTransform().Position().y, 0.5f);
    EXPECT_NEAR(drop.bombHitPoint.y, 0, 1e-3f);
    // Without tap mode the helicopter does not halt when the one second stop delay passes.
    EXPECT_TRUE(drop.pathFollower->IsEnabled());
    // Longer than the tapped flight needed to finish its level, so an ending would have shown by
    // now.
    StepSeconds(20);
    EXPECT_TRUE(drop.playItOnce);
    EXPECT_FALSE(UIManager::instance->IsScheduled("EnableEndPanelDelay"));
}

}  // namespace
}  // namespace drillmoor
