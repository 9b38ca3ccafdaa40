// The gun-reward offer of staged levels: the level's weapon, unlocked in the store for a watched video.

#include "core/level_manager.h"
#include "core/time_manager.h"
#include "core/ui_manager.h"
#include "platform/log.h"
#include "platform/sdk.h"
#include "platform/settings.h"
#include "platform/tween.h"
#include "platform/typed_settings.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace drillmoor {

namespace {
// Runs the offer from its opening to the next stage. A weapon whose unlock flag is already stored
// skips the offer; otherwise the picture is set and the panel grows in. From there, closing the
// offer or leaving the video unwatched moves the stage on directly, while a watched video raises
// gunRewardAction and shows the weapon for a few seconds first.
constexpr float kOfferOpenSeconds = 0.3f;
constexpr float kPanelSnapSeconds = 0.1f;

// Position of a weapon's picture in `gunUnlockSprite`, which orders the guns differently from GunSkins.
int RewardPictureIndex(GunSkins gun) {
    switch (gun) {
        case GunSkins::Pistol:
            return 0;
        case GunSkins::Rifle:
            return 1;
        case GunSkins::Sniper:
            return 2;
        case GunSkins::Shotgun:
            return 3;
        case GunSkins::M16:
            return 4;
        case GunSkins::Ump:
            return 5;
        case GunSkins::Bazooka:
            return 6;
        case GunSkins::Grenade:
            return 7;
    }
    // A value outside the cases gives -1, which ShowGunPicture rejects along with an index past
    // the end of the picture list.
    return -1;
}

void AdvanceStage() {
    if (LevelManager::instance) LevelManager::instance->NextStage();
}
}  // namespace

// Needs a live LevelManager, so callers test the instance first. On a bad index the picture keeps
// its former sprite.
void UIManager::ShowGunPicture(Image& picture) const {
    const int index = RewardPictureIndex(LevelManager::instance->gunSkins);
    if (index < 0 || index >= static_cast<int>(gunUnlockSprite.size())) {
        Log::Error("UIManager: no gun-reward picture for the level's weapon");
        return;
    }
    picture.sprite = gunUnlockSprite[index];
}

void UIManager::EnableGunUnlockingReawrdPanel() {
    if (!LevelManager::instance) return;
    if (Button* button = rewardUnlockButton->Get<Button>()) StartRoutine(ChangedButtonColor(button));
    const std::string_view gun = GunSkinName(LevelManager::instance->gunSkins);
    if (gun.empty()) return;
    if (TypedSettings::GetBool(std::string(gun) + "UnlockAdWatched", false)) {
        AdvanceStage();  // the weapon is already the player's: no offer
        return;
    }
    ShowGunPicture(*gunSpriteOnRewardPanel);
    rewardPanel->SetActive(true);
    Tween::Scale(rewardPanel->GetTransform(), 1.f, kOfferOpenSeconds);
}

void UIManager::OnClickGunRewardButton(const std::string& rewardPanelName) {
    // Without a ready video the press does nothing and the offer stays open.
    if (!Sdk::IsRewardedVideoReady()) return;
    Sdk::ShowRewardedVideo(rewardPanelName, [hud = Ref<UIManager>(this)](bool watched) {
        if (!watched) {
            AdvanceStage();
            return;
        }
        // Stored before the HUD is tested, so the watch counts even if the HUD was destroyed
        // during the video.
        Settings::SetString("Last Rv WatchTime", TimeManager::GetDeviceTime());
        if (!hud) return;
        Tween::Scale(hud->rewardPanel->GetTransform(), 0.f, kPanelSnapSeconds);
        hud->gunRewardAction.Raise();
        hud->StartRoutine(hud->EnableRewardPanelAfterAd());
    });
}

// The pauses add up: the panel opens at 0.2 seconds, starts shrinking at 4.0 and the stage
// advances at 4.1, when the 0.1-second shrink has had its time.
Routine UIManager::EnableRewardPanelAfterAd() {
    if (LevelManager::instance) ShowGunPicture(*gunSprite);
    co_await Wait(0.2f);
    rewardUnlockPanel->SetActive(true);
    Tween::Scale(rewardUnlockPanel->GetTransform(), 1.f, kPanelSnapSeconds);
    co_await Wait(3.8f);
    Tween::Scale(rewardUnlockPanel->GetTransform(), 0.f, kPanelSnapSeconds);
    co_await Wait(0.1f);
    AdvanceStage();
}

void UIManager::OnClickGunRewardCloseButton() {
    Tween::Scale(rewardPanel->GetTransform(), 0.f, kPanelSnapSeconds);
    AdvanceStage();
}

}  // namespace drillmoor
