#pragma once
// The walking carrier of the base. As the player's avatar a virtual joystick steers it over the navigation
// mesh, and walking into the base's trigger areas buys buildings, picks products up onto the stack on its
// back, stocks factories, offers the battle, recruits and cleans training grounds. As a helper's body it only
// picks up and stocks. Carried items ride as a vertical stack and are handed to production buildings by their
// kind.

#include <array>
#include <functional>
#include <vector>

#include "base/base_types.h"
#include "base/routine_slot.h"
#include "core/drillmoor.h"
#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/collider.h"
#include "platform/nav_agent.h"
#include "platform/scenes.h"
#include "platform/tween.h"

namespace drillmoor {

class RawMaterialProductionManager;
class UnlockingManager;

class CharacterMovementManager : public Behaviour {
  public:
    SelectPlayerType selectPlayerType = SelectPlayerType::MainCharacter;
    Vector2 startJPos;  // where the touch began
    // The steering point, moved ahead of the avatar by the joystick.
    Ref<Transform> refTrans;
    // Above the avatar: where the purchase ring shows.
    Ref<Transform> popupPos;
    Ref<NavAgent> agent;
    Ref<Animator> characterAnimator;  // the bool "Is Stacked" and the float "Speed"
    Ref<AudioSource> walkAudio;
    bool playItOnce = true;  // the footsteps may start
    Vector3 prevPlayerPos;
    std::vector<Ref<GameObject>> collectedItems;  // the stack, bottom first
    // The same items by kind, oldest first.
    std::array<std::vector<Ref<GameObject>>, kRawMaterialKinds> individualRawMaterialLists;
    int maxStackCapasity = 0;
    // The stack's base on the carrier's back; stacked items are its children.
    Ref<Transform> stackingStartPos;
    float stackObjYOffset = 0;  // one stacked item; also the layer height when stocking
    float collectionPlacingSpeed = 0.25f;
    float cleaningTime = 2;  // seconds of a cleaning spot the avatar cleans
    // The templates of the carried items by kind, for the avatar's stack when the base is opened again.
    std::vector<Template> rawMaterialPrefabs;
    // The building of the trigger last entered.
    Ref<UnlockingManager> currentInteractingItem;
    RoutineSlot interactionEnumRef;
    RoutineSlot collectionEnumRef;
    RoutineSlot rawMatStockingEnumRef;

    void OnActivated() override;
    void OnDeactivated() override;
    void OnTriggerBegin(Collider& other) override;
    void OnTriggerEnd(Collider& other) override;

    // The joystick (the avatar's input hub handlers).
    void Tap(Vector2 mousePos);
    void Hold(Vector2 mousePos);
    void Release(Vector2 mousePos);

    void SetMaxCapacity(int maxCapacity) { maxStackCapasity = maxCapacity; }
    // The kind of the top item; Count for an empty stack.
    RawMaterialType GetLastCollectionItemType() const;
    // A watched "BuildingUnlockWithRv" video: the building the avatar stands at unlocks.
    void UnlockBildingWithRv();
    void RearrangeStack();
    void SaveStackInfo() const;
    // The avatar's stack as it was saved, on its back again.
    void SyncStackInfo();

  private:
    bool IsAvatar() const { return selectPlayerType == SelectPlayerType::MainCharacter; }
    void DelayedSubscription();
    bool MapIsOpen() const;
    void Face(Vector3 movement);

    void EnterPurchasePad(UnlockingManager& building);
    void LeavePurchasePad(UnlockingManager* building);
    void EnterPickUp(RawMaterialProductionManager* building);
    void LeavePickUp(RawMaterialProductionManager* building);
    void EnterStocking(RawMaterialProductionManager* building);
    void LeaveStocking(const RawMaterialProductionManager* building);

    Routine DelayedInteractionEnum(std::function<void()> interactionAction, float interactionTime);
    Routine RawMatCollectionEnum(Ref<RawMaterialProductionManager> building);
    Routine RawMatCollectionEnumForHelperNpc(Ref<RawMaterialProductionManager> building);
    Routine RawMaterialStockingEnumHelperNpc(Ref<RawMaterialProductionManager> building);

    // Puts an item on top of the stack, moving it there over `collectionPlacingSpeed`.
    void StackItem(GameObject& item);
    void SortByKind();
    Vector3 StackSlot(size_t k) const { return {0, stackObjYOffset * static_cast<float>(k), 0}; }

    bool subscribed_ = false;
    Tween speedFade_;  // "Speed" running down after a release
    // The buildings whose pick-up and stocking routines run.
    Ref<RawMaterialProductionManager> pickUpBuilding_;
    Ref<RawMaterialProductionManager> stockingBuilding_;
};

}  // namespace drillmoor
