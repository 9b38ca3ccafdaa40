// The level-end panel of the HUD and the claim of the level's coins, once or twice over for a video.

#include "core/coin_economy_manager.h"
#include "core/game_manager.h"
#include "core/time_manager.h"
#include "core/ui_manager.h"
#include "platform/log.h"
#include "platform/particle_system.h"
#include "platform/random.h"
#include "platform/sdk.h"
#include "platform/settings.h"
#include "platform/text_format.h"
#include "platform/typed_settings.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace drillmoor {

namespace {
// Takes the HUD from the end of a level to the next scene. The end panel appears after a delay and
// offers either a plain claim or a doubled one for a video. Both claims meet in CollectReward,
// which pays and then queues the next scene. They share colleactCoinOnce, which lets one of them
// pay, while clickClaim2XButton keeps the video button grey after its first press.
constexpr const char* kClaimTwicePlacement = "LevelEnd Claim";
constexpr float kConfettiLead = 1.5f;
constexpr float kNextLevelDelay = 1.5f;
constexpr float kColourPassInterval = 1.5f;
constexpr int kColourPassesPerScene = 30;

}  // namespace

void UIManager::ShowLevelEndPanel(float delay) {
    TurnOffM16BulletPanel();
    if (playConfitty) DelayInConfitty();
    if (playConfittyDelay) {
        // For a delay of 4 seconds the delayed confetti starts at 2.5; for 1 second the result is
        // negative, so it starts now.
        const float at = delay - kConfettiLead;
        if (at > 0)
            Schedule("DelayInConfitty", at, &UIManager::DelayInConfitty);
        else
            DelayInConfitty();
    }
    Schedule("EnableEndPanelDelay", delay, &UIManager::EnableEndPanelDelay);
}

// This form ignores both confetti flags and leaves the bullet panel alone.
void UIManager::ShowLevelEndPanel() {
    Schedule("EnableEndPanelDelay", 2, &UIManager::EnableEndPanelDelay);
}

// Just sets a flag, which ShowLevelEndPanel(float) reads, so it has to be called before that.
void UIManager::TurnOnConfitty(bool delay) {
    if (delay)
        playConfittyDelay = true;
    else
        playConfitty = true;
}

void UIManager::PlayConfittyDiractly(float delay) {
    Schedule("DelayInConfitty", delay, &UIManager::DelayInConfitty);
}

void UIManager::DelayInConfitty() {
    if (!GameManager::instance) return;
    for (const Ref<ParticleSystem>& confetti : GameManager::instance->confittyParticle)
        if (confetti) confetti->Play();
    if (GameManager::instance->confittyAudio) GameManager::instance->confittyAudio->Play();
}

void UIManager::TurnOffM16BulletPanel() {
    if (M16bulletPanel) M16bulletPanel->SetActive(false);
}

void UIManager::EnableSuccessEndText() {
    ShowRandomHeadline(levelCompleteSprite);
}

void UIManager::EnableFailEndText() {
    ShowRandomHeadline(levelFailCompleteSprite);
}

void UIManager::ShowRandomHeadline(const std::vector<std::string>& sprites) {
    if (sprites.empty()) {
        Log::Error("UIManager: no headline pictures to choose from");
        return;
    }
    // Passing the size counts on Range leaving out its upper bound: three pictures give 0, 1 or 2.
    levelCompleteImage->sprite = sprites[Random::Range(0, static_cast<int>(sprites.size()))];
}

void UIManager::EnableEndPanelDelay() {
    TurnOffSubtitle();
    endPanel->SetActive(true);
    if (unlockItemOnce) {
        unlockingUiScript->UpdateItem();
        // Cleared so that showing the panel again does not update the item twice; CollectReward
        // sets it again.
        unlockItemOnce = false;
    }
    const int reward = CurrentLevelReward();
    // The first two levels pay plainly; from the third on the claim is offered twice over for a video.
    const bool claimTwice = StoredLevelNo() > 2;
    claimNextButton->SetActive(!claimTwice);
    claim2xButton->Owner().SetActive(claimTwice);
    if (claimTwice) {
        levelReward->text = Format::Int(reward);
        level2xRewardText->text = Format::Int(2 * reward);
        StartRoutine(ChangedButtonColor(claim2xButton));
    } else {
        levelNextReward->text = Format::Int(reward);
    }
}

Routine UIManager::ChangedButtonColor(Ref<Button> _button) {
    while (true) {
        if (_button) SetVideoButtonLook(*_button, Sdk::IsRewardedVideoReady() && !clickClaim2XButton);
        ++_checked;
        co_await Wait(kColourPassInterval);
        // The count is a field shared by the routines started from this method, the gun offer's
        // included. One routine alone ends after 30 passes, about 45 seconds; two together use the
        // count up sooner.
        if (_checked >= kColourPassesPerScene) {
            co_await NextFrame();
            co_return;
        }
    }
}

void UIManager::SetVideoButtonLook(Button& button, bool videoReady) {
    if (Image* picture = button.Owner().Get<Image>())
        picture->sprite = videoReady ? rewardGreenUnpressed : rewardGreyUnpressed;
    button.pressedSprite = videoReady ? rewardGreenPressed : rewardGreyPressed;
}

void UIManager::OnClickNextButton() {
    if (!colleactCoinOnce) return;
    watchAdAcceptPanel->SetActive(false);
    CollectReward(CurrentLevelReward());
}

void UIManager::OnClickRewardNextButton() {
    // Pressed once, the button stays grey and dead for the rest of the scene, whatever follows.
    clickClaim2XButton = true;
    claim2xButton->interactable = false;
    SetVideoButtonLook(*claim2xButton, false);
    if (!Sdk::IsRewardedVideoReady()) return;
    if (!showedWatchAdPanel) {
        ShowClaimTwiceOffer();
        return;
    }
    Sdk::ShowRewardedVideo(kClaimTwicePlacement, [hud = Ref<UIManager>(this)](bool watched) {
        // The HUD may be gone when the video ends, hence the Ref; the watch time is stored either
        // way.
        if (hud) hud->OnClaimTwiceVideoResult(watched);
        if (watched) Settings::SetString("Last Rv WatchTime", TimeManager::GetDeviceTime());
    });
}

void UIManager::ShowClaimTwiceOffer() {
    // Once in a player's life the first press only explains the offer; its accept control presses again.
    watchAdAcceptPanel->SetActive(true);
    // Set in memory as well as in storage, so that the accept press in this same scene goes on to
    // the video.
    showedWatchAdPanel = true;
    TypedSettings::SetBool("ShowedWatchAdPanel", true);
}

void UIManager::OnClaimTwiceVideoResult(bool watched) {
    if (!colleactCoinOnce) return;
    const int reward = CurrentLevelReward();
    if (watched) watchAdAcceptPanel->SetActive(false);
    // An unwatched video still pays the plain reward: where that is 50 coins the player gets 50,
    // or 100 after a watched one.
    CollectReward(watched ? 2 * reward : reward);
}

int UIManager::CurrentLevelReward() const {
    return LevelInfoOf(levelPrefabScript, StoredLevelNo()).levelReward;
}

void UIManager::CollectReward(int coins) {
    CoinEconomyManager::AddCoins(coins, 1, 0);
    moneyColleactParticle->Play();
    coinAudio->Play();
    unlockItemOnce = true;
    Schedule("NextLevel", kNextLevelDelay, &UIManager::NextLevel);
    // From here on both claim paths return early, which keeps the coins from being paid twice
    // while the next scene waits 1.5 seconds.
    colleactCoinOnce = false;
}

void UIManager::NextLevel() {
    if (GameManager::instance) GameManager::instance->NextScene();
}

}  // namespace drillmoor
