/*
 * Brings a buyable building into line with the stored settings and runs the purchase that changes
 * them. SetupItem reads the flag and the gates afresh on each call. Both purchase routes store
 * their result before PopIn, which ends in a second SetupItem, this time with true. From an
 * accepted payment until then purchasing_ turns further attempts away. The camp upgrade runs apart
 * from this: its level is stored under a key without the item prefix, so all buildings share it.
 */
#include "base/unlocking_manager.h"

#include "base/ideal_ui_manager.h"
#include "base/timer_stamp.h"
#include "core/coin_economy_manager.h"
#include "core/scene_objects.h"
#include "platform/sdk.h"
#include "platform/settings.h"
#include "platform/text_format.h"
#include "platform/tween.h"
#include "platform/typed_settings.h"

namespace drillmoor {

namespace {
constexpr float kCountDownSeconds = 1;
constexpr float kFlyOutScale = 0.5f;
constexpr float kFlyOutSeconds = 0.5f;
constexpr float kPopInSeconds = 0.5f;

// Takes a bare prefix so that Purchase can use it without the component. UnitProducingItem reads
// the same two keys, so the suffixes must match there.
TimerStamp UnlockStamp(const std::string& prefix) {
    return {prefix + " Building Unlock Time", prefix + " Building Unlock Date"};
}
}  // namespace

bool UnlockingManager::IsUnlocked() const {
    return TypedSettings::GetBool(Key(" Unlocked"), isAlreadyUnlocked);
}

void UnlockingManager::OnActivated() {
    SetupItem(false);
    UpgradeObject();
    upgradeAction.Add(this, &UnlockingManager::UpgradeObject);
}

void UnlockingManager::OnDeactivated() {
    upgradeAction.Remove(this, &UnlockingManager::UpgradeObject);
}

void UnlockingManager::SetupItem(bool /*justUnlocked*/) {
    const bool unlocked = IsUnlocked();
    const int level = Settings::GetInt("LevelNo", 0);
    const int rewardsClaimed = Settings::GetInt("Daily Reward Progress", 0);
    // Both gates must hold: at level 4 with unlockingLevel 5 the thing is not buyable, whatever
    // the rewards claimed.
    const bool gatesMet = level >= unlockingLevel && rewardsClaimed >= unlockingDay;
    const bool buyable = !unlocked && gatesMet;
    Show(visualProp, unlocked);
    if (isPurchasingTriggerhasToEnable) {
        if (purchasingTrigger) purchasingTrigger->SetEnabled(buyable);
        Show(purchasingAreaIndicator, buyable);
    }
    Show(canPurchaseAreaIndicator, !gatesMet);
    ShowText(purchasingCostText, Format::Int(purchasingCost));
    Show(infoIndicator, buyable);
    if (visualPropIcon) visualPropIcon->sprite = itemSprite;
    ShowText(unlockableInfoText, unlockableDiscription);
    ShowText(canPurchaseItemInfoText, unlockableDiscription);
    if (!unlocked) return;
    if (haveDelayInPurchaseEvent)
        Schedule("EnablePurchaseEventAfterDelay", delayInPurchaseEvent,
                 &UnlockingManager::EnablePurchaseEventAfterDelay);
    else
        onPurchaseEvent.Fire();
    // Repeated outside the isPurchasingTriggerhasToEnable block, so that a bought thing loses its
    // pad even when that flag is off.
    if (purchasingTrigger) purchasingTrigger->SetEnabled(false);
    Show(purchasingAreaIndicator, false);
}

void UnlockingManager::EnablePurchaseEventAfterDelay() {
    onPurchaseEvent.Fire();
}

// --- The purchase

UnlockingManager::Purchase UnlockingManager::MakePurchase() const {
    // Copies by value, so the result can be stored after the component is gone. The mission id is
    // the one at the start of the purchase, not at the end of the count.
    return {itemInfoSavingName, buildingIndex, IdealUIManager::LastMissionId()};
}

void UnlockingManager::Purchase::Store() const {
    // Settings::Save is left to the callers, which lets the coin route put the new balance in the
    // same save.
    TypedSettings::SetBool(prefix + " Unlocked", true);
    UnlockStamp(prefix).Store();
    Sdk::LogEvent("unlockedBuilding", {{"lastMissionID", lastMissionId},
                                       {"buildingID", Format::Int(buildingIndex)},
                                       {"buildingName", prefix}});
}

void UnlockingManager::UnlockItem() {
    if (purchasing_ || IsUnlocked()) return;
    const Purchase purchase = MakePurchase();
    const Ref<UnlockingManager> self(this);
    // The count goes on through a scene load (Back in the middle of it): the purchase is stored by its
    // prefix with the balance, in one frame, whether or not the building is still there to pop in.
    const bool paid =
        CoinEconomyManager::SubtractCoins(purchasingCost, kCountDownSeconds, 0, [purchase, self] {
            purchase.Store();
            CoinEconomyManager::SaveCointCount();
            Settings::Save();
            if (self) self->PopIn();
        });
    if (!paid) return;
    // Set only after the payment is accepted, so a refused attempt can be repeated later.
    purchasing_ = true;
    if (IdealUIManager::instance && moneyIcon)
        IdealUIManager::instance->PlaySubtractCoinsSecquence(moneyIcon->Position(), kFlyOutScale,
                                                             kFlyOutSeconds);
}

void UnlockingManager::UnlockItemWithRv() {
    if (purchasing_ || IsUnlocked()) return;
    // Has to come before PopIn: without a visualProp that call settles at once and clears the
    // flag, and setting it afterwards would leave it on.
    purchasing_ = true;
    MakePurchase().Store();
    Settings::Save();
    PopIn();
}

void UnlockingManager::PopIn() {
    const Ref<UnlockingManager> self(this);
    const auto settle = [self] {
        if (!self) return;
        self->purchasing_ = false;
        self->SetupItem(true);
    };
    if (!visualProp) {
        settle();
        return;
    }
    Transform& prop = visualProp->GetTransform();
    // Read before the scale is zeroed, since it is the tween's target. A second PopIn during the
    // tween would take a half-grown scale for the full one; purchasing_ prevents that.
    const Vector3 scale = prop.LocalScale();
    prop.SetLocalScale(Vector3::Zero());
    Tween::Scale(prop, scale, kPopInSeconds).SetEase(Ease::OutBounce).OnComplete(settle);
}

// --- The camp upgrade

void UnlockingManager::UpgradeObject() {
    // The stored level wins; the field is only the default while none is stored.
    const int level = Settings::GetInt("CurrentUpgradeInfo", currentUprade);
    currentUprade = level;
    // Below level 1 the children stay as the scene has them.
    if (level < 1) return;
    for (const Ref<GameObject>& part : upgradeInformation) {
        if (!part) continue;
        const Transform& looks = part->GetTransform();
        // At level 2 only child 2 is active; a level without a matching child turns them all off.
        for (int i = 0; i < looks.ChildCount(); ++i) looks.Child(i)->Owner().SetActive(i == level);
    }
}

void UnlockingManager::UpgradeCamp(int upgradeNo) {
    currentUprade = upgradeNo;
    // Stored before the event is raised, because UpgradeObject reads the level back from the
    // settings.
    Settings::SetInt("CurrentUpgradeInfo", upgradeNo);
    upgradeAction.Raise();
}

}  // namespace drillmoor
