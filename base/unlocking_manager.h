#pragma once
// Everything the player can buy in the base: its saved unlock flag, the campaign-level and daily-reward gates
// that make it buyable, the purchase (coins or a watched video, both started by the avatar), the pop-in of
// the bought thing, the "unlockedBuilding" event and the camp-wide upgrade look. Subclasses hook their own
// set-up into SetupItem. Every saved key of the thing begins with its item prefix, `itemInfoSavingName`.

#include <string>
#include <vector>

#include "core/drillmoor.h"
#include "platform/collider.h"
#include "platform/event.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace drillmoor {

class UnlockingManager : public Behaviour {
  public:
    int buildingIndex = 0;
    // Buyable only while "LevelNo" is at least this, and "Daily Reward Progress" at least `unlockingDay`.
    int unlockingLevel = 0;
    int unlockingDay = 0;
    int purchasingCost = 0;
    std::string itemInfoSavingName;
    // The unlock state while no flag is stored.
    bool isAlreadyUnlocked = false;
    // Whether the set-up drives the purchase trigger and the pad's marker.
    bool isPurchasingTriggerhasToEnable = true;
    // The thing itself: active exactly while unlocked.
    Ref<GameObject> visualProp;
    Ref<GameObject> purchasingAreaIndicator;
    Ref<Text> purchasingCostText;
    // Where the coins fly on a coin purchase.
    Ref<Transform> moneyIcon;
    // The purchase pad; its object carries the tag "UnlockableBuilding".
    Ref<Collider> purchasingTrigger;
    bool haveDelayInPurchaseEvent = false;
    float delayInPurchaseEvent = 0;
    // Fired by every set-up that finds the thing unlocked: once a scene load, and once after the purchase.
    EventList onPurchaseEvent;
    // Shown while a gate is not met.
    Ref<GameObject> canPurchaseAreaIndicator;
    std::string itemSprite;
    Ref<Image> visualPropIcon;
    // Shown while the thing can be bought.
    Ref<GameObject> infoIndicator;
    Ref<Text> unlockableInfoText;
    Ref<Text> canPurchaseItemInfoText;
    std::string unlockableDiscription;
    // The camp upgrade level last applied.
    int currentUprade = 0;
    // Each object's children are the looks of one part of the building, child i for upgrade level i.
    std::vector<Ref<GameObject>> upgradeInformation;
    // Holds this component's own UpgradeObject while it is active.
    Event<> upgradeAction;
    // The avatar stands in the purchase trigger.
    bool playerInteracting = false;

    // Set-up, then the upgrade look; from then on UpgradeCamp on this component refreshes the look.
    void OnActivated() override;
    void OnDeactivated() override;

    // Applies the stored state to the scene; `justUnlocked` at the end of a purchase.
    virtual void SetupItem(bool justUnlocked);
    // The coin purchase: the price counts down over 1 s and the thing unlocks when the count ends. Refused
    // (nothing taken, nothing unlocked) when the balance is short.
    virtual void UnlockItem();
    // The unlock without payment, after a watched video.
    virtual void UnlockItemWithRv();
    virtual void UpgradeObject();

    // Bound to a control of the scene: stores the camp upgrade level.
    void UpgradeCamp(int upgradeNo);
    void EnablePurchaseEventAfterDelay();

    // The flag, or `isAlreadyUnlocked` while none is stored.
    bool IsUnlocked() const;
    // The building a trigger area belongs to: the nearest one up from the area's parent.
    template <class T = UnlockingManager>
    static T* OfArea(const Collider& area) {
        const Transform* parent = area.GetTransform().Parent();
        return parent ? parent->Owner().GetInParent<T>() : nullptr;
    }

    // What `itemInfoSavingName` + suffix is stored under.
    std::string Key(const std::string& suffix) const { return itemInfoSavingName + suffix; }

  private:
    // The flag, the unlock moment and "unlockedBuilding": what a purchase leaves, whether or not the building
    // is still there to see it.
    struct Purchase {
        std::string prefix;
        int buildingIndex;
        std::string lastMissionId;
        void Store() const;
    };
    Purchase MakePurchase() const;
    void PopIn();

    // A purchase is under way: a second one (the pad is still there until the pop-in ends) is refused.
    bool purchasing_ = false;
};

}  // namespace drillmoor
