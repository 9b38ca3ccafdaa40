/*
 * Lays out a pistol range in which a window pane stands between the player and a row of targets.
 * Camera, pane, targets and backstop share one eye height, so a level shot down the middle meets
 * them in turn at z = 6, 12, 16, 20 and 30. Each target hit also turns a board beside the lane,
 * and breaking the pane changes the hint on the HUD.
 */
#include "scenes/gun_hud.h"
#include "scenes/range_kit.h"
#include "scenes/shooting_levels.h"
#include "scenes/world_builder.h"
#include "shooting/building_glass.h"

namespace drillmoor {

using namespace engine;

namespace {

// Sets both the gun's limit and the rounds on the bullet panel, so the two agree.
constexpr int kShots = 10;
constexpr int kTargets = 3;
constexpr float kEyeHeight = 1.6f;

void WindowPane(UIManager& hud) {
    GameObject& pane = Prop("windowPane", {0, kEyeHeight, 6});
    pane.layer = kBreakableLayer;
    pane.GetTransform().SetLocalScale({4, 3, 0.05f});
    pane.Add<BoxCollider>();
    auto* glass = pane.Add<BuildingGlass>();
    glass->windowMesh = &Shown("windowMesh", {0, kEyeHeight, 6}, {"Glass"}, &pane).Owner();
    glass->explosionForce = 2;
    glass->glassBreaking = &Sound("glassBreaking", resource::kGlassClip, &pane);
    for (int i = 0; i < 4; ++i) {
        GameObject& shard = Prop("windowGlassPart" + std::to_string(i), {}, &pane);
        // The four shards sit at x = -0.375, -0.125, 0.125 and 0.375 in the pane's own space. Each
        // is a quarter wide, so together they cover it from -0.5 to 0.5 without gaps.
        shard.GetTransform().SetLocalPosition({-0.375f + 0.25f * static_cast<float>(i), 0, 0});
        shard.GetTransform().SetLocalScale({0.25f, 1, 1});
        // The collider is off and the shard inactive while the pane is whole, so shots meet the
        // pane's own collider.
        shard.Add<BoxCollider>()->SetEnabled(false);
        glass->windowGlassParts.push_back(shard.Add<Rigidbody>());
        shard.SetActive(false);
    }
    glass->OnInteractionEvents.Add(&hud, [&hud] { hud.ShowTutorial(true, "Glass down! Now the targets"); });
}

}  // namespace

void BuildGlassRange() {
    const LevelFrame level =
        BuildLevelFrame({.progressSteps = kTargets, .cameras = {{{0, kEyeHeight, 0}, {0, kEyeHeight, 20}}}});
    Prop("pistolRange", {0, 0, 12});
    PlayerShooting& gun = GunOnRig(level, {.guntype = Guntype::Pistol});
    gun.totalTargetsToShoot = kTargets;
    gun.totalBulletToShoot = kShots;
    gun.gunDelay = 0.4f;
    gun.turnOffBulletFromPanel = true;
    gun.buletSprite = "PistolRound";
    gun.spawnHitMark = true;
    gun.showProgressBar = true;
    BuildBulletPanel(level.hud, kShots);
    WindowPane(level.hud);
    // The range officer's board beside the lane flips down at every hit and stands up again.
    WaterMalon& hits = RangeTarget("hitBoard", {-6, kEyeHeight, 14}, "Untagged");
    hits.GetTransform().SetLocalEulerAngles({0, 180, 0});
    hits.flipAgainDelay = 1;
    // In a line behind the pane: each one shattered bares the next.
    for (int i = 0; i < kTargets; ++i) {
        WaterMalon& target =
            RangeTarget("rangeTarget" + std::to_string(i), {0, kEyeHeight, 12 + 4 * static_cast<float>(i)});
        target.OnGetShotEvent.Add(&hits, &WaterMalon::RotateObject);
    }
    Backstop({0, kEyeHeight, 30}, {40, 12, 1});
    UIManager& hud = level.hud;
    level.start.EndEvents.Add(&hud, [&hud] { hud.ShowTutorial(true, "Tap to fire through the glass"); });
}

}  // namespace drillmoor
