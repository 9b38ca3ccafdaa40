/*
 * Runs the level's HUD: progress bar, tutorial hand, hit flash, panels, and buttons that pass the
 * player's choice on to listeners. The first instance registers itself and follows the shown coins
 * while active. Many changes are tweens or scheduled calls that finish after the method has
 * returned, so the tween callbacks hold references and check them before use. Progress bar changes
 * share one tween and its target, which is why they replace each other instead of running side by
 * side.
 */
#include "core/ui_manager.h"

#include "core/coin_economy_manager.h"
#include "core/level_manager.h"
#include "platform/ease.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/sdk.h"
#include "platform/text_format.h"
#include "platform/tween.h"
#include "platform/typed_settings.h"
#include "platform/ui/image.h"

namespace drillmoor {

void UIManager::OnCreated() {
    if (instance) {
        Destroy(this);
        return;
    }
    instance = this;
}

void UIManager::OnActivated() {
    // Only the registered HUD follows the coins; a duplicate turned away in OnCreated does not.
    if (instance == this) FollowShownCoins(this);
}

void UIManager::OnDeactivated() {
    StopFollowingShownCoins(this);
}

void UIManager::OnFirstFrame() {
    // With 5 steps, each success fills 0.2 of the bar. The test keeps a count of 0 from dividing.
    if (totalNoOfElementToProgres > 0)
        incrementPerSucces = 1.f / static_cast<float>(totalNoOfElementToProgres);
    else
        Log::Error("UIManager: totalNoOfElementToProgres must be a positive number of steps");
    showedWatchAdPanel = TypedSettings::GetBool("ShowedWatchAdPanel", showedWatchAdPanel);
    CoinEconomyManager::SyncCoinCount();
    colleactCoinOnce = true;
    StartHub();
}

// --- Progress bar

void UIManager::FillProgressBar(float time) {
    // A step taken while the last one is still filling goes on from where that one was heading, so quick
    // steps add up instead of overtaking each other.
    const float from = progressTween_.IsActive() ? progressTarget_ : progressBarFillImage->fillAmount;
    // With steps of 0.2, a second step taken at 0.3 on the way to 0.4 aims for 0.6, where counting
    // from the visible fill would give 0.5.
    TweenProgressTo(from + incrementPerSucces, time);
}

void UIManager::SetProgressBarValue(float value) {
    // A tween left running would go on writing its own fill over this value. No completion follows
    // a value set directly, so even a value of 1 leaves the bar on screen.
    progressTween_.Kill();
    progressBarFillImage->fillAmount = value;
}

void UIManager::SetSmoothProgressBarValue(float value) {
    TweenProgressTo(value, 0.2f);
}

void UIManager::TweenProgressTo(float target, float seconds) {
    progressTween_.Kill();
    progressTarget_ = target;
    progressTween_ = Tween::Fill(*progressBarFillImage, target, seconds)
                         .SetEase(Ease::Linear)
                         .OnComplete([hud = Ref<UIManager>(this)] {
                             if (hud) hud->HideFullProgressBar();
                         });
}

void UIManager::HideFullProgressBar() {
    // Runs after every completed fill, so a bar that is only partly full has to stay. At 1 the
    // image's parent is switched off, which takes the whole bar away and not just its fill.
    if (progressBarFillImage->fillAmount < 1) return;
    if (Transform* bar = progressBarFillImage->GetTransform().Parent()) bar->Owner().SetActive(false);
}

// --- Tutorial hand

void UIManager::ShowTutorial(bool showTutorialText, const std::string& message) {
    tutorialHand->SetActive(true);
    if (!showTutorialText) return;
    tutorialTextObject->SetActive(true);
    tutorialText->Owner().SetActive(true);
    tutorialText->text = message;
}

void UIManager::DisableTutorialDealy() {
    Schedule("DisableTutorial", 1.5f, &UIManager::DisableTutorial);
}

void UIManager::DisableTutorial() {
    tutorialTextObject->SetActive(false);
    tutorialHand->SetActive(false);
    tutorialText->Owner().SetActive(false);
}

// --- Confirm and selection buttons, sounds, labels

void UIManager::OnClickConfirmButton() {
    // Raised before NextStage, so listeners run while the current stage has not yet been left.
    ConfirmClickAction.Raise();
    if (confirmButton->anchoredPosition.x != 400) Tween::AnchorMoveAxis(*confirmButton, Axis::X, 400, 0.1f);
    if (LevelManager::instance) LevelManager::instance->NextStage();
}

void UIManager::OnClickSelectionButton(int num) {
    SelectionButtonClickAction.Raise(num);
}

void UIManager::PlayPopSound() {
    SoftPop->Play();
}

void UIManager::SetCoinCount(int coinValue) {
    ShowCoinCount(*coinCount, *coinPanel, coinValue, 50);
}

void UIManager::SetBulletCount(int value, int value2) {
    // Shows the difference of the two values, 30 and 12 as 18; a HUD without the turret text
    // ignores the call.
    if (bulletCountTurret) bulletCountTurret->text = Format::Int(value - value2);
}

// --- Hit flash

void UIManager::EnableBloodSplash() {
    // Hidden in cover, the player cannot be hit.
    if (!enableBloodSplash || (isPeekAndShootLevel && !isPeeking)) return;
    bloodSplash->Owner().SetActive(true);
    Tween::Fade(*bloodSplash, 0.4f, 0.1f);
    // The flash fades in over 0.1 s, starts fading out at 0.2 s and is switched off at about 0.7
    // s. A rearm delay shorter than that would let a new flash meet the old one's fade-out.
    Schedule("DisableBloodSplash", 0.2f, &UIManager::DisableBloodSplash);
    const float rearm = Random::Range(dealyInEnableBloodSplash, dealyInEnableBloodSplash + 2);
    Schedule("EnableBloodSplashDelay", rearm, &UIManager::EnableBloodSplashDelay);
    // Further hits show nothing until EnableBloodSplashDelay sets this again; a base delay of 3
    // puts that about 3 to 5 seconds away.
    enableBloodSplash = false;
}

void UIManager::DisableBloodSplash() {
    // Switched off only once the fade is over, as doing it at once would cut the flash short.
    Tween::Fade(*bloodSplash, 0, 0.5f).OnComplete([splash = bloodSplash] {
        if (splash) splash->Owner().SetActive(false);
    });
}

void UIManager::EnableBloodSplashDelay() {
    enableBloodSplash = true;
}

// --- Panels of the mini-games and the weapon choice

void UIManager::TurnOffWirePanelAndOnCodePanel() {
    // The code panel starts growing only when the wire panel has shrunk to 0. Just its scale is
    // changed here, so it must already be active to be seen.
    Tween::Scale(wireCutingPanel->GetTransform(), 0, 0.2f)
        .SetEase(Ease::Linear)
        .OnComplete([codePanel = bombCodePanel] {
            if (codePanel) Tween::Scale(codePanel->GetTransform(), 1, 0.2f).SetEase(Ease::Linear);
        });
}

void UIManager::TurnOnWeaponPanel() {
    Tween::Scale(weaponPanel->GetTransform(), 1, 0.15f).SetEase(Ease::Linear).OnStart([panel = weaponPanel] {
        if (panel) panel->SetActive(true);
    });
}

void UIManager::TurnOnWeaponPanel(const WeaponChoiceOffer& choice) {
    TurnOnWeaponPanel();
    // Without videos, or with an option other than 1 and 2, both marks keep their state; otherwise
    // exactly the chosen option's mark is shown.
    if (!choice.HaveRvVideos()) return;
    const int option = choice.ChooseOption();
    if (option != 1 && option != 2) return;
    if (weaponPanelRvImageOption1) weaponPanelRvImageOption1->Owner().SetActive(option == 1);
    if (weaponPanelRvImageOption2) weaponPanelRvImageOption2->Owner().SetActive(option == 2);
}

void UIManager::TurnOffWeaponPanel() {
    // The panel is only shrunk to nothing and its object stays active.
    Tween::Scale(weaponPanel->GetTransform(), 0, 0.15f).SetEase(Ease::Linear);
}

void UIManager::EnableIntroScreenDelay(float delay) {
    Schedule("EnableIntroScreen", delay, &UIManager::EnableIntroScreen);
}

void UIManager::EnableIntroScreen() {
    introScreen->SetActive(true);
}

void UIManager::TurnOnFilePopUp(float _delay) {
    Schedule("InvokeTurnOnFilePopUp", _delay, [this] {
        filePopUp->SetActive(true);
        Tween::Scale(filePopUp->GetTransform(), 1, 0.3f).SetEase(Ease::Linear);
    });
}

void UIManager::ChangeImageColorToGreen(Image& image) {
    image.color = Color(0, 1, 0, 1);
}

void UIManager::SwitchWeapon(GameObject& weaponParent) {
    const Transform& parent = weaponParent.GetTransform();
    // Child 0 is left alone, and reaching child 2 takes at least three children.
    if (parent.ChildCount() < 3) {
        Log::Error("UIManager: SwitchWeapon needs the children 1 and 2 of " + weaponParent.name);
        return;
    }
    GameObject& first = parent.Child(1)->Owner();
    GameObject& second = parent.Child(2)->Owner();
    // Read before either object changes, since the first SetActive would alter the answer. Exactly
    // one of the two ends up active, even if both were on or both off before.
    const bool firstShown = first.IsActive();
    first.SetActive(!firstShown);
    second.SetActive(firstShown);
}

void UIManager::HideBannerFrom() {
    Log::Error("BannerHide");
    Sdk::HideBanner();
}

// --- Subtitle

void UIManager::TurnOffSubtitle() {
    Tween::Scale(subtitleUi->GetTransform(), 0, 0.2f);
}

}  // namespace drillmoor
