/*
 * Drives a character that carries goods between buildings, either the player's avatar or a helper.
 * Input events steer the avatar, while trigger areas start and stop the routines that pick up,
 * stock and purchase. Goods live in two views that have to agree: collectedItems, in stack order,
 * and individualRawMaterialLists, the same items by kind, from which stocking takes. Picking up
 * appends to both and stocking removes from both. The avatar's stack is saved after these changes
 * and loaded on activation, before it is sorted by kind.
 */
#include "base/character_movement_manager.h"

#include <algorithm>
#include <string>

#include "base/battle_unit_production_manager.h"
#include "base/cleaning_request_box_info.h"
#include "base/ideal_ui_manager.h"
#include "base/raw_material_info_script.h"
#include "base/raw_material_production_manager.h"
#include "base/recruitment_manager.h"
#include "base/scoped_tween.h"
#include "base/slot_layout.h"
#include "base/unlocking_manager.h"
#include "core/coin_economy_manager.h"
#include "core/input_manager.h"
#include "core/scene_objects.h"
#include "platform/log.h"
#include "platform/time.h"
#include "platform/tween.h"
#include "platform/typed_settings.h"

namespace drillmoor {

namespace {

constexpr const char* kStackKey = "Player Stack Info";
constexpr float kJoystickPixels = 150;
constexpr float kSteeringReach = 1.25f;
constexpr float kTurnAbove = 0.1f;
constexpr float kSpeedFadeSeconds = 0.75f;
constexpr float kPurchaseSeconds = 1.5f;
constexpr float kDropPause = 0.05f;
constexpr float kSubscriptionDelay = 0.1f;

// The kind an item is tagged with; Count for an untagged one.
RawMaterialType KindOf(const GameObject& item) {
    const auto* info = item.Get<RawMaterialInfoScript>();
    return info ? info->MaterialType : RawMaterialType::Count;
}

// A spot of a dirty building that the janitor is not cleaning: the avatar's to clean.
struct CleaningSpot {
    BattleUnitProductionManager* building = nullptr;
    int no = 0;
    explicit operator bool() const { return building != nullptr; }
};

// Used both on entering and on leaving an area. A spot the avatar is working on is occupied, not
// cleaning, so it still passes here and its progress can be paused when the avatar walks off.
CleaningSpot DirtySpotOf(const Collider& area) {
    auto* building = UnlockingManager::OfArea<BattleUnitProductionManager>(area);
    const auto* box = area.Owner().Get<CleaningRequestBoxInfo>();
    if (!building || !box || building->buildingState != BuildingState::uncleaned) return {};
    const CleaningData* spot = building->Spot(box->cleaningNo);
    if (!spot || spot->buildingState == BuildingState::cleaning) return {};
    return {building, box->cleaningNo};
}

// Guards the use of a kind as an index into individualRawMaterialLists: negative values and Count
// itself are refused.
bool IsKind(RawMaterialType type) {
    return static_cast<int>(type) >= 0 && type < RawMaterialType::Count;
}

}  // namespace

// --- Activation and input

void CharacterMovementManager::OnActivated() {
    // Loads only into an empty stack, so a second activation does not double the items.
    // SyncStackInfo fills collectedItems alone, which is why SortByKind has to follow it.
    if (IsAvatar() && collectedItems.empty()) SyncStackInfo();
    SortByKind();
    Schedule("DelayedSubscription", kSubscriptionDelay, &CharacterMovementManager::DelayedSubscription);
    if (characterAnimator) characterAnimator->SetBool("Is Stacked", !collectedItems.empty());
    if (IdealUIManager::instance)
        IdealUIManager::instance->buildingRewardColleactAction.Add(
            this, &CharacterMovementManager::UnlockBildingWithRv);
}

void CharacterMovementManager::OnDeactivated() {
    IdealUIManager* hud = IdealUIManager::instance.Get();
    if (hud) hud->buildingRewardColleactAction.Remove(this, &CharacterMovementManager::UnlockBildingWithRv);
    // Hidden (the battle map opened), the carrier leaves its areas without their end calls: their routines
    // die with the deactivation, and what they showed goes with them.
    if (interactionEnumRef.IsRunning() && hud) hud->DisablePlayerInteractionIndicator();
    if (collectionEnumRef.IsRunning() && pickUpBuilding_) pickUpBuilding_->TurnOffPlayerFillBar();
}

void CharacterMovementManager::DelayedSubscription() {
    // The avatar's handlers stay on the hub once added; a second activation adds none.
    if (!IsAvatar() || subscribed_ || !InputManager::instance) return;
    InputManager::instance->Tap.Add(this, &CharacterMovementManager::Tap);
    InputManager::instance->Hold.Add(this, &CharacterMovementManager::Hold);
    InputManager::instance->Release.Add(this, &CharacterMovementManager::Release);
    // Set only after the handlers are added: when there was no InputManager yet, a later
    // activation tries again.
    subscribed_ = true;
}

bool CharacterMovementManager::MapIsOpen() const {
    const IdealUIManager* hud = IdealUIManager::instance.Get();
    return hud && hud->battleMapPanel && hud->battleMapPanel->IsActive();
}

void CharacterMovementManager::Tap(Vector2 mousePos) {
    // The point of the press becomes the joystick's centre, from which Hold measures.
    if (IsActiveAndEnabled()) startJPos = mousePos;
}

void CharacterMovementManager::Hold(Vector2 mousePos) {
    if (!IsActiveAndEnabled() || MapIsOpen()) return;
    // Full deflection is 150 pixels. A drag of 75 pixels to the right gives (0.5, 0) and a target
    // 0.625 units away; a drag of 300 is cut back to length 1, so the target is at most 1.25 units
    // off.
    Vector2 v = (mousePos - startJPos) / kJoystickPixels;
    if (v.Length() > 1) v = v.Normalized();
    const Vector3 position = GetTransform().Position();
    // The screen's y becomes the world's z; the height stays the avatar's own.
    const Vector3 target = position + Vector3{kSteeringReach * v.x, 0, kSteeringReach * v.y};
    if (refTrans) refTrans->SetPosition(target);
    if (agent) {
        agent->SetDestination(target);
        // Undoes the stop that Release left on the agent.
        agent->SetStopped(false);
    }
    // Below a tenth of the deflection, 15 pixels, the avatar does not turn and the walking sound
    // stops.
    if (v.Length() > kTurnAbove) {
        // The avatar faces the way it really moved since the last event, not where the joystick
        // points, so it turns along the agent's path round obstacles.
        Face(position - prevPlayerPos);
        // The flag lets the sound start once per walk; without it each Hold event would start it
        // anew.
        if (playItOnce && walkAudio) walkAudio->Play();
        playItOnce = false;
    } else {
        playItOnce = true;
        if (walkAudio) walkAudio->Stop();
    }
    if (characterAnimator) {
        // A fade left over from Release would go on pulling Speed towards 0 against the value set
        // below.
        speedFade_.Kill();
        characterAnimator->SetBool("Is Stacked", !collectedItems.empty());
        const float delta = Time::Delta();
        // Speed is half the units moved per second: 0.1 units in 0.02 seconds give 2.5. A frame
        // time of 0 is skipped, as it would divide by zero.
        if (delta > 0)
            characterAnimator->SetFloat("Speed", Vector3::Distance(position, prevPlayerPos) / (2 * delta));
    }
    // Moved on last, because both the facing and the speed are measured from the old position.
    prevPlayerPos = position;
}

void CharacterMovementManager::Face(Vector3 movement) {
    // Without the height the avatar stays upright on slopes and steps.
    movement.y = 0;
    // Not moved since the last event: the avatar keeps its facing.
    if (movement.Length() < 1e-5f) return;
    GetTransform().SetRotation(Quaternion::LookRotation(movement.Normalized(), Vector3::Up()));
}

void CharacterMovementManager::Release(Vector2 /*mousePos*/) {
    if (!IsActiveAndEnabled() || MapIsOpen()) return;
    if (agent) agent->SetStopped(true);
    if (characterAnimator) {
        const Ref<Animator> animator = characterAnimator;
        // The fade starts from whatever Speed the animator has now and reaches 0 in 0.75 seconds.
        // Both functions hold a Ref, since the animator may be gone before the fade ends.
        speedFade_ = Tween::Float([animator] { return animator ? animator->GetFloat("Speed") : 0.f; },
                                  [animator](float speed) {
                                      if (animator) animator->SetFloat("Speed", speed);
                                  },
                                  0, kSpeedFadeSeconds, animator.Get())
                         .SetEase(Ease::Linear);
    }
    playItOnce = true;
    if (walkAudio) walkAudio->Stop();
}

// --- Trigger areas

void CharacterMovementManager::OnTriggerBegin(Collider& other) {
    // Picking up and stocking serve helpers too; the areas below the IsAvatar test answer to the
    // avatar alone. An area whose building is not a production building gives a null from the
    // cast, which the Enter methods ignore.
    const GameObject& area = other.Owner();
    if (area.CompareTag("MatCollection")) {
        currentInteractingItem = UnlockingManager::OfArea(other);
        EnterPickUp(dynamic_cast<RawMaterialProductionManager*>(currentInteractingItem.Get()));
    } else if (area.CompareTag("RawMatStocking")) {
        currentInteractingItem = UnlockingManager::OfArea(other);
        EnterStocking(dynamic_cast<RawMaterialProductionManager*>(currentInteractingItem.Get()));
    }
    if (!IsAvatar()) return;
    if (area.CompareTag("UnlockableBuilding")) {
        if (UnlockingManager* building = area.GetInParent<UnlockingManager>()) EnterPurchasePad(*building);
    } else if (area.CompareTag("BattleTrigger")) {
        if (IdealUIManager::instance) IdealUIManager::instance->SetBattleButtonVisibility(true);
    } else if (area.CompareTag("RecruitingTrigger")) {
        if (auto* recruitment = UnlockingManager::OfArea<RecruitmentManager>(other))
            recruitment->StartRecruiting();
    } else if (area.CompareTag("CleaningArea")) {
        // The false says that the avatar cleans: the spot becomes occupied and the janitor's
        // position does not advance.
        if (const CleaningSpot spot = DirtySpotOf(other))
            spot.building->StartCleanTimerUI(cleaningTime, spot.no, false);
    }
}

void CharacterMovementManager::OnTriggerEnd(Collider& other) {
    // The building is looked up from the area being left, not from currentInteractingItem, which
    // may already point to another area entered before this one ended.
    const GameObject& area = other.Owner();
    if (area.CompareTag("MatCollection")) {
        LeavePickUp(dynamic_cast<RawMaterialProductionManager*>(UnlockingManager::OfArea(other)));
    } else if (area.CompareTag("RawMatStocking")) {
        LeaveStocking(dynamic_cast<RawMaterialProductionManager*>(UnlockingManager::OfArea(other)));
    }
    if (!IsAvatar()) return;
    if (area.CompareTag("UnlockableBuilding")) {
        LeavePurchasePad(area.GetInParent<UnlockingManager>());
    } else if (area.CompareTag("BattleTrigger")) {
        if (IdealUIManager::instance) IdealUIManager::instance->SetBattleButtonVisibility(false);
    } else if (area.CompareTag("RecruitingTrigger")) {
        if (auto* recruitment = UnlockingManager::OfArea<RecruitmentManager>(other))
            recruitment->StopRecruiting();
    } else if (area.CompareTag("CleaningArea")) {
        if (const CleaningSpot spot = DirtySpotOf(other)) spot.building->StopCleaTime(spot.no);
    }
}

void CharacterMovementManager::EnterPurchasePad(UnlockingManager& building) {
    currentInteractingItem = &building;
    // Set before anything else because UnlockBildingWithRv unlocks nothing without it, and a
    // reward may be offered below.
    building.playerInteracting = true;
    if (!interactionEnumRef.IsRunning() && CoinEconomyManager::CheckIfCanSubstract(building.purchasingCost)) {
        // The building may be gone by the time the wait is over, so the action holds a Ref and
        // tests it.
        const Ref<UnlockingManager> target(building);
        interactionEnumRef.Start(*this, DelayedInteractionEnum(
                                            [target] {
                                                if (!target) return;
                                                // Cleared before the unlock, so a reward arriving
                                                // afterwards does not unlock the building a second
                                                // time.
                                                target->playerInteracting = false;
                                                target->UnlockItem();
                                            },
                                            kPurchaseSeconds));
        return;
    }
    if (IdealUIManager* hud = IdealUIManager::instance.Get())
        hud->OfferReward(RewardRoute::Building, "BuildingUnlockWithRv", hud->unlockInfo, GetTransform(), 0);
}

// The building may be null; the indicator, the routine and the offer are cleared all the same.
// UnlockItem is called only after the whole wait, so stepping off earlier buys nothing.
void CharacterMovementManager::LeavePurchasePad(UnlockingManager* building) {
    IdealUIManager* hud = IdealUIManager::instance.Get();
    if (hud) hud->DisablePlayerInteractionIndicator();
    if (building) building->playerInteracting = false;
    interactionEnumRef.Stop(*this);
    if (hud) hud->WithdrawReward(RewardRoute::Building);
}

void CharacterMovementManager::EnterPickUp(RawMaterialProductionManager* building) {
    // One pick-up at a time: an area entered while another is being picked from is ignored.
    if (!building || collectionEnumRef.IsRunning()) return;
    // A carrier that arrives full gets no routine, and has to enter again once it has room.
    if (static_cast<int>(collectedItems.size()) >= maxStackCapasity) return;
    pickUpBuilding_ = building;
    collectionEnumRef.Start(
        *this, IsAvatar() ? RawMatCollectionEnum(building) : RawMatCollectionEnumForHelperNpc(building));
}

void CharacterMovementManager::LeavePickUp(RawMaterialProductionManager* building) {
    // Leaving another pick-up area than the one being picked from changes nothing.
    if (!collectionEnumRef.IsRunning() || !building || pickUpBuilding_ != building) return;
    collectionEnumRef.Stop(*this);
    if (IsAvatar()) building->TurnOffPlayerFillBar();
    pickUpBuilding_ = nullptr;
}

void CharacterMovementManager::EnterStocking(RawMaterialProductionManager* building) {
    // While goods are being picked up no stocking starts, so the two routines do not begin to work
    // on the stack together this way.
    if (!building || collectionEnumRef.IsRunning()) return;
    // One stocking routine per carrier, for the area it entered last.
    stockingBuilding_ = building;
    rawMatStockingEnumRef.Start(*this, RawMaterialStockingEnumHelperNpc(building));
}

void CharacterMovementManager::LeaveStocking(const RawMaterialProductionManager* building) {
    if (!rawMatStockingEnumRef.IsRunning() || !building || stockingBuilding_ != building) return;
    rawMatStockingEnumRef.Stop(*this);
    stockingBuilding_ = nullptr;
    // The routine may be stopped in the pause between dropping an item and closing the gap it
    // left, so the gap is closed here.
    RearrangeStack();
}

// --- Routines

Routine CharacterMovementManager::DelayedInteractionEnum(std::function<void()> interactionAction,
                                                         float interactionTime) {
    // Asked again at each step of the tween, so the indicator follows a moving avatar. The action
    // is taken by value, which keeps it alive in the coroutine while it waits.
    const auto popup = [this] { return popupPos ? popupPos->Position() : GetTransform().Position(); };
    if (IdealUIManager::instance) IdealUIManager::instance->EnablePlayerInteractionIndicator(popup());
    ScopedTween progress;
    progress = Tween::Float([] { return 0.f; },
                            [popup](float value) {
                                if (IdealUIManager::instance)
                                    IdealUIManager::instance->SetPlayerInteractionIndicatorValAndPosition(
                                        value, popup());
                            },
                            1, interactionTime, &Owner())
                   .SetEase(Ease::Linear);
    co_await Wait(interactionTime);
    if (IdealUIManager::instance) IdealUIManager::instance->DisablePlayerInteractionIndicator();
    // Runs last, after the full wait; a routine stopped before that never gets here.
    interactionAction();
}

Routine CharacterMovementManager::RawMatCollectionEnum(Ref<RawMaterialProductionManager> building) {
    while (building) {
        const float delay = building->colleactionDelayTime;
        // A full stack or an empty pile does not end the routine. It looks again after the delay,
        // so an avatar that stays in the area gets the next product without entering anew.
        if (static_cast<int>(collectedItems.size()) >= maxStackCapasity ||
            building->manufacturedItems.empty()) {
            co_await Wait(delay);
            continue;
        }
        // The product stays on the pile while its fill runs; it is taken, and the pile and the stack saved,
        // when the fill completes.
        Show(building->playerTimerIndicator, true);
        if (building->playerTimeIndicatorFillBar)
            building->playerColleactionTween =
                Tween::Fill(*building->playerTimeIndicatorFillBar, 1, delay).SetEase(Ease::Linear);
        co_await Wait(delay);
        // The building may have been destroyed during the wait.
        if (!building) co_return;
        building->TurnOffPlayerFillBar();
        GameObject* item = nullptr;
        // Asked again after the wait, because another carrier may have emptied the pile meanwhile.
        // Without an item the stack stays as it is and nothing is saved.
        if (building->CheckProducedStockAndSendItem(item)) {
            StackItem(*item);
            SaveStackInfo();
        }
        building->StartProductionEnum(0);
        if (characterAnimator) characterAnimator->SetBool("Is Stacked", !collectedItems.empty());
    }
}

Routine CharacterMovementManager::RawMatCollectionEnumForHelperNpc(
    Ref<RawMaterialProductionManager> building) {
    while (building) {
        GameObject* item = nullptr;
        // Room is tested first, so a full helper does not take a product off the pile that it
        // could not carry. The first item comes at once and the wait follows, where the avatar
        // waits first.
        if (static_cast<int>(collectedItems.size()) < maxStackCapasity &&
            building->CheckProducedStockAndSendItem(item)) {
            StackItem(*item);
            building->StartProductionEnum(0);
            if (characterAnimator) characterAnimator->SetBool("Is Stacked", true);
        }
        co_await Wait(collectionPlacingSpeed);
    }
}

Routine CharacterMovementManager::RawMaterialStockingEnumHelperNpc(
    Ref<RawMaterialProductionManager> building) {
    while (building) {
        // A pass drops at most one item into each input.
        for (size_t i = 0; building && i < building->requiredRawMaterials.size(); ++i) {
            // This reference leads into the building and must not be used after the wait below,
            // when the building may be gone. The loop tests the building again before it takes the
            // next input.
            RawMaterialInfo& input = building->requiredRawMaterials[i];
            if (static_cast<int>(input.rawMaterialList.size()) >= input.maxMaterialCapacity ||
                !IsKind(input.type))
                continue;
            std::vector<Ref<GameObject>>& carried =
                individualRawMaterialLists[static_cast<size_t>(input.type)];
            // Items destroyed while carried leave null entries, which have to go before the first
            // one is dereferenced.
            std::erase_if(carried, [](const Ref<GameObject>& item) { return !item; });
            if (carried.empty()) continue;
            // The oldest item of the kind may lie anywhere in the stack, so taking it can leave a
            // gap in the middle. The reference is to the item itself and outlives the erasing of
            // its entries below.
            GameObject& item = *carried.front();
            Transform& moved = item.GetTransform();
            // The count before the item is added is its slot: with two items stocked, it goes to
            // index 2.
            const Vector3 target =
                input.rawMaterialPlacementPos
                    ? SlotPosition(*input.rawMaterialPlacementPos, input.rawMaterialList.size(),
                                   stackObjYOffset, WithoutAnchors::SamePoint)
                    : moved.Position();
            if (input.rawMaterialP) moved.SetParent(&input.rawMaterialP->GetTransform(), true);
            // The item may still be flying to its place in the stack. That tween has to end before
            // the new ones start, since killing afterwards would end those too.
            Tween::Kill(item);
            Tween::Move(moved, target, collectionPlacingSpeed);
            Tween::RotateLocalTo(moved, Quaternion::Identity(), collectionPlacingSpeed);
            input.rawMaterialList.push_back(&item);
            // Removed from both views; left in one of them, the item would be dropped again or
            // still be saved as carried.
            carried.erase(carried.begin());
            std::erase(collectedItems, Ref<GameObject>(item));
            // The stack and the stock the item went into are saved together.
            SaveStackInfo();
            // There is no wait between the two saves, so the routine cannot be stopped with the
            // item saved in both places or in neither.
            building->SaveRawMatsPlayerPrefs();
            co_await Wait(kDropPause);
            RearrangeStack();
            if (building) building->StartProductionEnum(0);
        }
        // Outside the loop over the inputs, so a pass with nothing to drop waits too; without it
        // the routine would spin without giving up control.
        co_await Wait(collectionPlacingSpeed);
    }
}

// --- The stack

void CharacterMovementManager::StackItem(GameObject& item) {
    Transform& moved = item.GetTransform();
    // Taken before the item is added: with two items carried, the new one gets slot 2, the third
    // place.
    const Vector3 slot = StackSlot(collectedItems.size());
    // The slot is local to the stack's root, so the item becomes its child before the local move
    // starts.
    if (stackingStartPos) moved.SetParent(stackingStartPos.Get(), true);
    Tween::Kill(item);
    Tween::MoveLocal(moved, slot, collectionPlacingSpeed);
    Tween::RotateLocalTo(moved, Quaternion::Identity(), collectionPlacingSpeed);
    collectedItems.push_back(&item);
    const RawMaterialType kind = KindOf(item);
    // An untagged item rides in the stack but is in no list by kind, so stocking does not find it.
    if (IsKind(kind)) individualRawMaterialLists[static_cast<size_t>(kind)].push_back(&item);
}

void CharacterMovementManager::SortByKind() {
    // Cleared first, so that repeated activations do not list an item twice. The lists keep the
    // order of the stack.
    for (auto& kind : individualRawMaterialLists) kind.clear();
    for (const Ref<GameObject>& item : collectedItems) {
        if (!item) continue;
        const RawMaterialType kind = KindOf(*item);
        if (IsKind(kind)) individualRawMaterialLists[static_cast<size_t>(kind)].push_back(item);
    }
}

RawMaterialType CharacterMovementManager::GetLastCollectionItemType() const {
    // Count stands for no kind, also when the last item has been destroyed.
    if (collectedItems.empty() || !collectedItems.back()) return RawMaterialType::Count;
    return KindOf(*collectedItems.back());
}

void CharacterMovementManager::RearrangeStack() {
    for (size_t i = 0; i < collectedItems.size(); ++i) {
        GameObject* item = collectedItems[i].Get();
        if (!item) continue;
        // Items snap into place here; a tween still running would carry them off to their old slot
        // again.
        Tween::Kill(*item);
        item->GetTransform().SetLocalPosition(StackSlot(i));
        item->GetTransform().SetLocalRotation(Quaternion::Identity());
    }
}

void CharacterMovementManager::SaveStackInfo() const {
    // Only the avatar's stack is saved; a helper's is its own business.
    if (!IsAvatar()) return;
    std::vector<int> kinds;
    // Kinds are saved in stack order, which SyncStackInfo rebuilds; destroyed items are left out.
    for (const Ref<GameObject>& item : collectedItems)
        if (item) kinds.push_back(static_cast<int>(KindOf(*item)));
    TypedSettings::SetList(kStackKey, kinds);
}

void CharacterMovementManager::SyncStackInfo() {
    const std::vector<int> kinds = TypedSettings::GetList<int>(kStackKey, {});
    for (const int kind : kinds) {
        // Items over the limit are dropped from the load, and those already made stay.
        if (static_cast<int>(collectedItems.size()) >= maxStackCapasity) {
            Log::Error("CharacterMovementManager: \"" + std::string(kStackKey) +
                       "\" holds more than the stack carries");
            return;
        }
        // The number comes from the settings, so its range is checked before it is used as an
        // index.
        const bool known = kind >= 0 && kind < kRawMaterialKinds &&
                           static_cast<size_t>(kind) < rawMaterialPrefabs.size() &&
                           rawMaterialPrefabs[static_cast<size_t>(kind)];
        if (!known) {
            Log::Error("CharacterMovementManager: \"" + std::string(kStackKey) + "\" holds an item of kind " +
                       std::to_string(kind) + ", which cannot be carried");
            // One bad entry does not cost the rest of the stack.
            continue;
        }
        GameObject* item =
            Spawn(rawMaterialPrefabs[static_cast<size_t>(kind)], {}, {}, stackingStartPos.Get());
        if (!item) continue;
        // The slot follows the items really made, not the position in the saved list: if the
        // second of three saved kinds cannot be carried, the third lands in slot 1 and no gap is
        // left.
        item->GetTransform().SetLocalPosition(StackSlot(collectedItems.size()));
        item->GetTransform().SetLocalRotation(Quaternion::Identity());
        collectedItems.push_back(item);
    }
}

void CharacterMovementManager::UnlockBildingWithRv() {
    // A reward that arrives after the avatar has left the pad unlocks nothing, because leaving
    // cleared the flag.
    if (currentInteractingItem && currentInteractingItem->playerInteracting)
        currentInteractingItem->UnlockItemWithRv();
}

}  // namespace drillmoor
