/*
 * Runs the base's HUD and the adverts of a visit. OnActivated starts the interstitial loop, which
 * waits out a gap and is started again by the advert's own callback, while Back ends it. A reward
 * offer passes from OfferReward through the accept button to RewardWatched, where two route flags
 * choose the action to raise. Interstitials, watched videos and leaving during the wait store the
 * same time stamp, so each of them restarts the gap. World positions are converted to screen
 * pixels before UI elements are placed on them.
 */
#include "base/ideal_ui_manager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>

#include "base/character_movement_manager.h"
#include "base/ideal_tutorial_manager_v2.h"
#include "base/timer_stamp.h"
#include "core/breadcrumbs_handler.h"
#include "core/coin_economy_manager.h"
#include "core/non_distructable_script.h"
#include "core/scene_objects.h"
#include "core/time_manager.h"
#include "platform/app.h"
#include "platform/camera.h"
#include "platform/device_clock.h"
#include "platform/scenes.h"
#include "platform/sdk.h"
#include "platform/settings.h"
#include "platform/text_format.h"
#include "platform/tween.h"
#include "platform/typed_settings.h"

namespace drillmoor {

namespace {

constexpr const char* kMetaInterKey = "Last Meta inter WatchTime";
constexpr const char* kRvWatchKey = "Last Rv WatchTime";
constexpr int64_t kInterstitialGapSeconds = 60;
constexpr float kPointerRadius = 300;
constexpr float kPointerReach = 25;
constexpr float kPointerLead = 10;
constexpr size_t kMaxMoneyBurst = 80;

bool MapTutorialShown() {
    return TypedSettings::GetBool("Map Tut Showed", false);
}

// Where a world point shows on the main camera, in screen pixels (depth 0); the point itself without one.
Vector3 OnScreen(Vector3 world) {
    const Camera* camera = Camera::Main();
    if (!camera) return world;
    const Vector3 screen = camera->WorldToScreen(world);
    return {screen.x, screen.y, 0};
}

// The seconds since the stamp, or since `start` while there is none.
int64_t SecondsSince(const TimerStamp& stamp, const DateTime& start) {
    if (const std::optional<int64_t> seconds = stamp.SecondsSince()) return *seconds;
    // Rounded down to whole seconds: 59.9 s count as 59, which is still short of a 60 s gap.
    return static_cast<int64_t>(std::floor(Clock::Now().SecondsSince(start)));
}

void LogVisit(const char* event) {
    Sdk::LogEvent(event, {{"lastMissionID", IdealUIManager::LastMissionId()}});
}

}  // namespace

void IdealUIManager::OnCreated() {
    if (instance) {
        Destroy(this);
        return;
    }
    instance = this;
}

// Static, so it also answers while no manager exists, from the saved day. On day 1 the result is
// "0".
std::string IdealUIManager::LastMissionId() {
    const int day = instance ? instance->currentDay : Settings::GetInt("CurrentDay", 1);
    return Format::Int(day - 1);
}

// --- The visit

void IdealUIManager::OnActivated() {
    // Only the registered instance follows the coins; a duplicate on its way out must not attach
    // itself.
    if (instance == this) FollowShownCoins(this);
    CoinEconomyManager::SyncCoinCount();
    BreadcrumbsHandler::Leave("QZ_DEBUG:: IdealUIManager: LoadedIdleScene");
    Show(mapButton, MapTutorialShown());
    currentDay = Settings::GetInt("CurrentDay", 1);
    // The base reloads itself inside a visit (after the battle map): the entry is logged once per visit.
    NonDistructableScript* visit = NonDistructableScript::Instance.Get();
    // The flag sits on an object outside this manager, so it outlasts a reload of the base. Back
    // clears it, which lets the next visit log its entry again. Without that object each
    // activation logs one.
    if (!visit || !visit->storeEnabled) {
        LogVisit("enterIdleGame");
        if (visit) visit->storeEnabled = true;
    }
    StartInterstitialLoop();
}

void IdealUIManager::OnDeactivated() {
    StopFollowingShownCoins(this);
}

void IdealUIManager::Back() {
    if (NonDistructableScript::Instance) NonDistructableScript::Instance->storeEnabled = false;
    // Refreshed before the log call, because LastMissionId reads currentDay from this instance.
    currentDay = Settings::GetInt("CurrentDay", 1);
    LogVisit("exitIdleGame");
    // Leaving while the loop waits restarts the gap from this moment, so a quick return to the
    // base does not bring an advert at once. When the loop is not running the earlier stamp stays.
    if (intertisitalCoroutine.IsRunning()) {
        TimerStamp::Dated(kMetaInterKey).Store();
        intertisitalCoroutine.Stop(*this);
    }
    Scenes::Load(Settings::GetInt("LevelNo", 0));
}

// --- The mid-visit interstitial loop

void IdealUIManager::StartInterstitialLoop() {
    intertisitalCoroutine.Start(*this, ShowIntertisitial());
}

Routine IdealUIManager::ShowIntertisitial() {
    const int scene = Settings::GetInt("LevelNo", 0);
    const TimerStamp stamp = TimerStamp::Dated(kMetaInterKey);
    // Without a stamp the 60 s count from now.
    const DateTime start = Clock::Now();
    // The wait comes before the test, so at least one frame passes even when the stamp is already
    // older than the gap.
    do {
        co_await NextFrame();
    } while (SecondsSince(stamp, start) < kInterstitialGapSeconds);
    BreadcrumbsHandler::Leave("UICtr:: MetaInterstitials: Show Inter - location = MidMeta");
    const Ref<IdealUIManager> self(this);
    // The routine ends after this request; the next round begins in the callback. The stamp is
    // stored before the manager is checked, so the gap restarts even if the base has been left
    // meanwhile. It must also come before the restart, or the new loop would find the old gap
    // already over.
    const bool shown = Sdk::ShowInterstitial("MidMeta", [self, scene] {
        TimerStamp::Dated(kMetaInterKey).Store();
        BreadcrumbsHandler::Leave("UICtr:: MetaInterstitials: Inter Callback action - location = MidMeta");
        BreadcrumbsHandler::Leave("QZ_DEBUG:: IdealUIManager: ShowIntertisitial -> SceneIndex = " +
                                  Format::Int(scene));
        // The advert may close after the visit has ended.
        if (self && self->IsActiveAndEnabled()) self->StartInterstitialLoop();
    });
    BreadcrumbsHandler::Leave("QZ_DEBUG:: MetaInterstitials: isInterShown = " + Format::Bool(shown));
}

// --- Coins

void IdealUIManager::PlayMoneyBurst(size_t count) {
    if (!instance || !instance->moneyColleactParticle) return;
    UiParticleBurst& burst = *instance->moneyColleactParticle;
    // One particle per item up to the cap: 30 give 30, 200 give 80.
    burst.count = static_cast<int>(std::min(count, kMaxMoneyBurst));
    burst.Play();
}

void IdealUIManager::SetCoinCount(int coinValue) {
    if (coinCount && coinPanel) ShowCoinCount(*coinCount, *coinPanel, coinValue, 75);
}

// Sends the children of animCoinP from the coin icon to a world point. The target is converted to
// pixels once, so a camera that moves during the flight does not bend the path.
void IdealUIManager::PlaySubtractCoinsSecquence(Vector3 endPos, float endScale, float duration) {
    if (!animCoinP || !coinIcon) return;
    const Vector3 start = coinIcon->GetTransform().Position();
    const Vector3 end = OnScreen(endPos);
    const Transform& coins = animCoinP->GetTransform();
    for (int i = 0; i < coins.ChildCount(); ++i) {
        Transform& coin = *coins.Child(i);
        // The previous flight left the coin hidden, scaled and at its target, so scale, position
        // and visibility are all reset before it flies again.
        coin.SetLocalScale(Vector3::One());
        coin.SetPosition(start);
        coin.Owner().SetActive(true);
        // Coins leave 0.1 s apart. With ten coins and a duration of 0.5 s, the last one starts
        // after 0.9 s and lands after 1.4 s.
        const float delay = 0.1f * static_cast<float>(i);
        Tween::Scale(coin, endScale, duration).SetDelay(delay);
        Tween::Move(coin, end, duration).SetDelay(delay).OnComplete([object = Ref<GameObject>(coin.Owner())] {
            Show(object, false);
        });
    }
    if (coinCollectSource) coinCollectSource->PlayOnce(coinCollectSource->clip);
}

// --- Army counters and battle access

void IdealUIManager::SetBattleUnitCount(int count) {
    ShowText(battleUnitText, Format::Int(count));
}
void IdealUIManager::SetBattleUnitJeepCount(int count) {
    ShowText(battleUnitJeepText, Format::Int(count));
}
void IdealUIManager::SetBattleUnitTankCount(int count) {
    ShowText(battleUnitTankText, Format::Int(count));
}
void IdealUIManager::SetBattleUnitJetCount(int count) {
    ShowText(battleUnitJetText, Format::Int(count));
}
void IdealUIManager::SetBattleUnitShipCount(int count) {
    ShowText(battleUnitShipText, Format::Int(count));
}

void IdealUIManager::SetMapButtonBattleStatus(bool isBattleReady) {
    if (!mapButtonImg) return;
    mapButtonImg->color = isBattleReady ? Color(0.2470588f, 0.7215686f, 0.8901961f, 1)
                                        : Color(0.1380384f, 0.4955809f, 0.6226415f, 1);
}

// The two buttons exclude each other: the map button gives way while battle is offered, and stays
// hidden in any case until the map tutorial has been shown.
void IdealUIManager::SetBattleButtonVisibility(bool visible) {
    Show(battleButton, visible);
    Show(mapButton, MapTutorialShown() && !visible);
}

void IdealUIManager::BattleButtonClick() {
    OpenBattleMap(true, battlePanelOpenDelay);
}

void IdealUIManager::MapButtonClick() {
    OpenBattleMap(false, 0);
}

// Both buttons go at once, so a second click cannot start another opening during the delay. The
// event also fires before the delay, not when the panel appears.
void IdealUIManager::OpenBattleMap(bool fireBattleEvent, float delay) {
    Show(battleButton, false);
    Show(mapButton, false);
    if (fireBattleEvent) battleEvent.Fire();
    // The callbacks run later and hold their own references, so they do not depend on this manager
    // still existing.
    const Ref<GameObject> panel = battleMapPanel;
    const Ref<CharacterMovementManager> avatar = playerAvatar;
    const auto hideAvatar = [avatar] {
        if (avatar) avatar->Owner().SetActive(false);
    };
    // Without a canvas group there is nothing to fade: the panel opens immediately and the delay
    // is ignored.
    if (!battleCanvasGroup) {
        Show(panel, true);
        hideAvatar();
        return;
    }
    // The panel becomes active only when the delay is over and the fade begins. The avatar
    // disappears after the half-second fade, once the panel covers the view.
    Tween::Fade(*battleCanvasGroup, 1, 0.5f)
        .SetDelay(delay)
        .OnStart([panel] { Show(panel, true); })
        .OnComplete(hideAvatar);
}

// --- Purchase ring

void IdealUIManager::EnablePlayerInteractionIndicator(Vector3 worldPos) {
    if (playerInteractionUiRectTransform) playerInteractionUiRectTransform->Owner().SetActive(true);
    SetPlayerInteractionIndicatorValAndPosition(0, worldPos);
}

// The position is converted again on every call, so a caller that repeats it with new progress
// also keeps the ring over its point while the camera moves.
void IdealUIManager::SetPlayerInteractionIndicatorValAndPosition(float fillVal, Vector3 worldPos) {
    if (playerInteractionFillBar) playerInteractionFillBar->SetFillAmount(fillVal);
    if (playerInteractionUiRectTransform)
        playerInteractionUiRectTransform->GetTransform().SetPosition(OnScreen(worldPos));
}

void IdealUIManager::DisablePlayerInteractionIndicator() {
    if (playerInteractionUiRectTransform) playerInteractionUiRectTransform->Owner().SetActive(false);
}

// --- Reward panel

void IdealUIManager::EnableRewardPanel(const Transform& spawnTrans, int value) {
    // The button's look reflects video readiness at the moment of the offer; the click handler
    // asks again.
    if (rewardAcceptButton) ChangedButtonColor(*rewardAcceptButton);
    ShowText(rewardMoneyText, Format::Int(value));
    Show(rewardPanel, true);
    // The panel sits 500 pixels above the anchor: an anchor shown at (540, 800) puts it at (540,
    // 1300).
    if (rewardPanel)
        rewardPanel->GetTransform().SetPosition(OnScreen(spawnTrans.Position()) + Vector3{0, 500, 0});
}

void IdealUIManager::DisableRewardPanel() {
    Show(rewardPanel, false);
    Show(moneyInfo, false);
    Show(unlockInfo, false);
    Show(analyzerRequestText, false);
}

// Any other route changes neither flag; with both clear, RewardWatched raises the general action.
void IdealUIManager::SetRoute(RewardRoute route, bool offered) {
    if (route == RewardRoute::Briefcase) isBriefcaseReward = offered;
    if (route == RewardRoute::Building) isBuildingReward = offered;
}

void IdealUIManager::OfferReward(RewardRoute route, std::string placement, const Ref<GameObject>& caption,
                                 const Transform& anchor, int value) {
    SetRoute(route, true);
    rewardPosition = std::move(placement);
    // Shows the one caption that matches and hides the others, so nothing is left over from an
    // earlier offer. A caption outside these three leaves them all hidden.
    for (const Ref<GameObject>& other : {moneyInfo, unlockInfo, analyzerRequestText})
        Show(other, other == caption);
    EnableRewardPanel(anchor, value);
}

void IdealUIManager::WithdrawReward(RewardRoute route) {
    SetRoute(route, false);
    rewardPosition.clear();
    DisableRewardPanel();
}

void IdealUIManager::ChangedButtonColor(Button& button) {
    const bool ready = Sdk::IsRewardedVideoReady();
    if (Image* image = button.Owner().Get<Image>())
        image->sprite = ready ? rewardGreenUnpressed : rewardGreyUnpressed;
    button.pressedSprite = ready ? rewardGreenPressed : rewardGreyPressed;
}

void IdealUIManager::OnClickReawrdAcceptButton() {
    if (!Sdk::IsRewardedVideoReady()) return;
    // Stopped before the video, so no interstitial can come due while it plays. RewardWatched
    // starts the loop again.
    intertisitalCoroutine.Stop(*this);
    const Ref<IdealUIManager> self(this);
    Sdk::ShowRewardedVideo(rewardPosition, [self](bool watched) {
        // Unwatched, nothing is granted and the offer stays; the interstitial loop waits for the next entry.
        if (watched && self) self->RewardWatched();
    });
}

// Raises one action per video: the briefcase is tested first, then the building, then the general
// one. The flag used is cleared, so the next video does not pay that route again.
void IdealUIManager::RewardWatched() {
    DisableRewardPanel();
    if (isBriefcaseReward) {
        briefCaseRewardColleactAction.Raise();
        isBriefcaseReward = false;
    } else if (isBuildingReward) {
        buildingRewardColleactAction.Raise();
        isBuildingReward = false;
    } else {
        rewardColleactAction.Raise();
    }
    Settings::SetString(kRvWatchKey, TimeManager::GetDeviceTime());
    // Stored before the loop restarts, so the next interstitial is at least 60 s away from this
    // video. On an inactive manager no loop starts here; OnActivated does that later.
    TimerStamp::Dated(kMetaInterKey).Store();
    if (IsActiveAndEnabled()) StartInterstitialLoop();
}

// --- Tutorial panel and pointer

void IdealUIManager::EnableTutorial(const std::string& tutorialTextStr) {
    ShowText(tutorialText, tutorialTextStr);
    // The panel is shown as the enable clip begins and hidden when the disable clip has played.
    Cancel("HideTutorialPanel");
    Show(tutorialPanel, true);
    if (tutorialAnimation) tutorialAnimation->Play("tutorial enable");
}

void IdealUIManager::DisableTutorial() {
    if (!tutorialAnimation) {
        Show(tutorialPanel, false);
        return;
    }
    tutorialAnimation->Play("tutorial disable");
    const AnimationClip* clip = tutorialAnimation->FindClip("tutorial disable");
    const Ref<GameObject> panel = tutorialPanel;
    // The delay is the clip's length, or 0 if the clip is not found. The callback holds the panel
    // itself, not the manager.
    Schedule("HideTutorialPanel", clip ? clip->length : 0, [panel] { Show(panel, false); });
}

void IdealUIManager::EnablePointerAndStartFollowing(Transform& worldPos) {
    Show(pointerObj, true);
    pointerEnumRef.Start(*this, FollowTarget(worldPos));
}

void IdealUIManager::DisablePointerAndStopFollowing() {
    Show(pointerObj, false);
    pointerEnumRef.Stop(*this);
}

Routine IdealUIManager::FollowTarget(Ref<Transform> target) {
    while (true) {
        // Waiting for the end of the frame lets the target, avatar and camera finish moving, so
        // the arrow does not trail a frame behind.
        co_await EndOfFrame();
        // The reference turns empty when the target is destroyed; the pointer is then hidden and
        // the loop ends.
        if (!target) {
            DisablePointerAndStopFollowing();
            co_return;
        }
        PlacePointer(target->Position());
    }
}

void IdealUIManager::PlacePointer(Vector3 target) {
    if (!pointerTrans) return;
    // A far target is pointed at through a point ahead of the avatar, so the arrow shows its way.
    const IdealTutorialManagerV2* tutorial = IdealTutorialManagerV2::Instance.Get();
    if (tutorial && tutorial->characterMovementManager) {
        const Vector3 avatar = tutorial->characterMovementManager->GetTransform().Position();
        // With the avatar at the origin and the target at (40, 0, 0), the distance of 40 exceeds
        // 25 and the arrow aims at (10, 0, 0). At exactly 25 the target itself is used.
        if (Vector3::Distance(avatar, target) > kPointerReach)
            target = avatar + (target - avatar).Normalized() * kPointerLead;
    }
    // Without a camera OnScreen would return the world point, which would be taken for pixels, so
    // the arrow stays where it is.
    if (!Camera::Main()) return;
    const Vector3 q = OnScreen(target);
    // The circle's centre lies 100 pixels above the middle of the screen: (540, 1060) on a 1080 by
    // 1920 screen.
    const Vector2 centre{static_cast<float>(Screen::Width() / 2),
                         static_cast<float>(Screen::Height() / 2 + 100)};
    const Vector2 d{q.x - centre.x, q.y - centre.y};
    Transform& arrow = pointerTrans->GetTransform();
    // Beyond the circle the arrow stops on its edge and turns towards the target. An offset of
    // (400, 300) is 500 long and is cut to (240, 180), which on that screen puts the arrow at
    // (780, 1240).
    if (d.Length() > kPointerRadius) {
        const Vector2 onCircle = centre + d.Normalized() * kPointerRadius;
        arrow.SetPosition({onCircle.x, onCircle.y, 0});
        arrow.SetRotation(Quaternion::LookRotation({d.x, d.y, 0}, Vector3::Up()));
    } else {
        // Within the circle the arrow sits on the target itself, with one fixed rotation whatever
        // the direction.
        arrow.SetPosition({q.x, q.y, 0});
        arrow.SetRotation(Quaternion::Euler(90, 90, 0));
    }
}

}  // namespace drillmoor
