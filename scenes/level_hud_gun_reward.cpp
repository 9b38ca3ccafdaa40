// The level HUD's gun-reward offer of a staged level and its confirmation.

#include "scenes/level_hud_panels.h"

namespace drillmoor::hud_panels {

using namespace engine;

namespace {

constexpr const char* kGunRewardPlacement = "LevelGunReward";

}  // namespace

void GunReward(HudBuilder& h) {
    UIManager& hud = h.Hud();
    GameObject& offer = Hidden(h.Picture(HUD_FIELD(rewardPanel), {540, 1000, 900, 1000}));
    offer.GetTransform().SetLocalScale(Vector3::Zero());
    h.Picture(HUD_FIELD(gunSpriteOnRewardPanel), {540, 1150, 600, 400}, &offer);
    // A lambda, because the handler needs the placement name as an argument; the close button's
    // handler takes none and is bound directly.
    OnClick(h.Press(HUD_FIELD(rewardUnlockButton), {540, 740, 460, 150}, &offer), &hud,
            [&hud] { hud.OnClickGunRewardButton(kGunRewardPlacement); });
    OnClick(h.Ui().Press("rewardCloseButton", {540, 560, 360, 110}, &offer), &hud,
            &UIManager::OnClickGunRewardCloseButton);
    // Takes the same box as the offer and is built after it, so it covers the offer if both are
    // up.
    GameObject& unlocked = Hidden(h.Picture(HUD_FIELD(rewardUnlockPanel), {540, 1000, 900, 1000}));
    unlocked.GetTransform().SetLocalScale(Vector3::Zero());
    h.Picture(HUD_FIELD(gunSprite), {540, 1100, 600, 400}, &unlocked);
    // The names are held by position, gunPistol at 0 and gunGrenade at 7, so reordering them
    // changes what an index yields.
    hud.gunUnlockSprite = {"gunPistol", "gunRifle", "gunSniper",  "gunShotgun",
                           "gunM16",    "gunUmp",   "gunBazooka", "gunGrenade"};
}

}  // namespace drillmoor::hud_panels
