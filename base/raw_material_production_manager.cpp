/*
 * Runs a building that turns stocked inputs into a pile of products on a timer and carries the
 * work over between sessions. SetupItem shows or hides its parts and, when unlocked, has
 * SyncPlayerPrefs restore the saved state and credit the cycles that fitted into the time away.
 * Production starts a few frames later: ProduceItems loops until an input runs short or the pile
 * is full, and StartProductionEnum starts it again. The item lists hold the live state and are
 * saved as counts and gun types, while the time stamp marks a cycle under way.
 */
#include "base/raw_material_production_manager.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "base/raw_material_info_script.h"
#include "base/scoped_tween.h"
#include "base/slot_layout.h"
#include "core/scene_objects.h"
#include "platform/log.h"
#include "platform/settings.h"
#include "platform/text_format.h"
#include "platform/time.h"
#include "platform/typed_settings.h"

namespace drillmoor {

namespace {

// One input's stock as plain numbers, so that SyncPlayerPrefs can work through missed cycles
// without spawning or destroying items.
struct SavedStock {
    int count = 0;
    std::vector<int> gunTypes;  // oldest first
};

}  // namespace

// --- Keys and places

std::string RawMaterialProductionManager::StockCountKey(size_t input) const {
    // The key holds the input's index, so reordering requiredRawMaterials would hand saved stocks
    // to the wrong inputs.
    return Key(" needed mat " + Format::Int(static_cast<long long>(input)) + " count");
}

std::string RawMaterialProductionManager::StockGunTypeKey(size_t input) const {
    return Key(" needed mat " + Format::Int(static_cast<long long>(input)) + " gun type");
}

TimerStamp RawMaterialProductionManager::LastProduced() const {
    return {Key(" Last Produced Time"), Key(" Last Produced Date")};
}

// Gun inputs save a list of gun types beside their count; other inputs save the count alone.
bool RawMaterialProductionManager::IsGunInput(const RawMaterialInfo& input) {
    return input.type == RawMaterialType::Rifle || input.type == RawMaterialType::M16 ||
           input.type == RawMaterialType::Bazooka;
}

Vector3 RawMaterialProductionManager::PileSlot(size_t k) const {
    if (!spawnPos) return GetTransform().Position();
    return SlotPosition(*spawnPos, k, spawnObjYOffset, WithoutAnchors::StackUp);
}

Vector3 RawMaterialProductionManager::StockSlot(const RawMaterialInfo& input, size_t k) const {
    if (!input.rawMaterialPlacementPos) return GetTransform().Position();
    return SlotPosition(*input.rawMaterialPlacementPos, k, spawnObjYOffset, WithoutAnchors::SamePoint);
}

int RawMaterialProductionManager::StoredCount(const std::string& key, int cap) const {
    const int count = Settings::GetInt(key, 0);
    // With a cap of 10, a stored 12 is read as 10 and a stored -3 as 0. The stored value itself is
    // not corrected here.
    if (count >= 0 && count <= cap) return count;
    const int usable = count < 0 ? 0 : cap;
    Log::Error("RawMaterialProductionManager: \"" + key + "\" holds " + Format::Int(count) + ", read as " +
               Format::Int(usable));
    return usable;
}

// --- Set-up

void RawMaterialProductionManager::SetupItem(bool justUnlocked) {
    UnlockingManager::SetupItem(justUnlocked);
    const bool unlocked = IsUnlocked();
    if (spawnIcon) spawnIcon->sprite = producingItemSprite;
    if (spawnPos) spawnPos->Owner().SetActive(unlocked);
    Show(producedItemP, unlocked);
    Show(stockingDetectorCol, unlocked);
    Show(productionIndicator, unlocked);
    Show(collectDetectionCol, unlocked);
    for (RawMaterialInfo& input : requiredRawMaterials) {
        Show(input.rawMatIndicator, unlocked);
        Show(input.rawMaterialP, unlocked);
    }
    RefreshTexts();
    // A locked building ends here: nothing is loaded and no production is scheduled.
    if (!unlocked) return;
    if (productionInterval == 0)
        Log::Error("RawMaterialProductionManager \"" + itemInfoSavingName +
                   "\": a production interval of 0 makes nothing");
    SyncPlayerPrefs(startProgress_);
    // The stocks are back at once, but production waits about frameDelay frames: 3 frames of 0.02
    // s make 0.06 s. The seconds already done wait in startProgress_.
    Schedule("DelayedSyncAndStartProduction", static_cast<float>(frameDelay) * Time::Delta(),
             &RawMaterialProductionManager::DelayedSyncAndStartProduction);
}

void RawMaterialProductionManager::DelayedSyncAndStartProduction() {
    StartProductionEnum(startProgress_);
    // The restored progress counts for one start; a later run of this method begins its cycle from
    // zero.
    startProgress_ = 0;
}

// --- Production

bool RawMaterialProductionManager::InputsReady() const {
    // A building without inputs is always ready, since all_of is true for an empty list.
    return std::all_of(
        requiredRawMaterials.begin(), requiredRawMaterials.end(), [](const RawMaterialInfo& input) {
            return static_cast<int>(input.rawMaterialList.size()) >= input.noOfRawMatUnitsNeeded;
        });
}

void RawMaterialProductionManager::StartProductionEnum(uint32_t currentProduceTimePassed) {
    // The texts and the saved stocks are brought up to date even when production is already
    // running, so this can be called after any change of stock. A running loop keeps its own
    // progress and ignores the argument.
    RefreshTexts();
    SaveRawMatsPlayerPrefs();
    if (!productionEnumRef.IsRunning() && Owner().IsActive())
        productionEnumRef.Start(*this, ProduceItems(currentProduceTimePassed));
}

Tween RawMaterialProductionManager::StartProductionTimer(uint32_t secondsDone) {
    Show(spawnTimerIndicator, true);
    // An empty tween is enough here, because ProduceItems times the cycle with its own wait and
    // not with the bar.
    if (!spawnTimerFillImage || productionInterval == 0) return {};
    spawnTimerFillImage->SetFillAmount(static_cast<float>(secondsDone) /
                                       static_cast<float>(productionInterval));
    // With an interval of 60 and 45 seconds done, the bar starts at 0.75 and fills in the
    // remaining 15 seconds.
    const float left = static_cast<float>(productionInterval - std::min(secondsDone, productionInterval));
    return Tween::Fill(*spawnTimerFillImage, 1, left).SetEase(Ease::Linear).OnUpdate([this] {
        if (ProductionAnimator && spawnTimerFillImage)
            ProductionAnimator->SetFloat(produtionAnimControlVarName, spawnTimerFillImage->FillAmount());
    });
}

Routine RawMaterialProductionManager::ProduceItems(uint32_t currentProduceTimePassed) {
    ScopedTween fill;
    uint32_t done = currentProduceTimePassed;
    // Inputs are checked before a cycle but stay in stock until it ends, so a cycle stopped
    // halfway has used up nothing.
    while (productionInterval > 0 && InputsReady() && manufacturedItems.size() < maxItemsThatCanBeProduced) {
        // Both values are unsigned: without this cap, 75 seconds done of 60 would wrap the
        // subtraction below to a huge wait. With it the wait is 0.
        done = std::min(done, productionInterval);
        SaveLastProducedTime(done);
        fill = StartProductionTimer(done);
        co_await Wait(static_cast<float>(productionInterval - done));
        // The cycle's inputs go, its products come and all of it is saved in one frame; the stamp of the next
        // cycle (or its clearing) then commits it.
        Consume();
        // A batch is cut to the room left: 3 at a time onto a pile of 8 with a limit of 10 adds 2.
        for (uint32_t made = 0;
             made < itemsProducedSimultaneously && manufacturedItems.size() < maxItemsThatCanBeProduced;
             ++made)
            AddProduct();
        SaveRawMatsPlayerPrefs();
        SaveProducedItemsPlayerPrefs();
        RefreshTexts();
        // Only the first cycle can start with progress; those after it run the full interval.
        done = 0;
    }
    // With no stamp, SyncPlayerPrefs sees no elapsed time, so the hours a building stands idle
    // earn no products.
    ClearTimeData();
    Show(spawnTimerIndicator, false);
}

int RawMaterialProductionManager::Consume() {
    // The result is the type of the first gun among the items used, or kNoGunType when there was
    // none.
    int gunType = kNoGunType;
    for (RawMaterialInfo& input : requiredRawMaterials) {
        // The count is bounded by the stock and by zero, which keeps the erase below within the
        // list.
        const size_t taken = std::min(input.rawMaterialList.size(),
                                      static_cast<size_t>(std::max(0, input.noOfRawMatUnitsNeeded)));
        for (size_t k = 0; k < taken; ++k) {
            const GunInfoScript* gun =
                input.rawMaterialList[k] ? input.rawMaterialList[k]->Get<GunInfoScript>() : nullptr;
            if (gun && gunType == kNoGunType) gunType = static_cast<int>(gun->weaponType);
            Destroy(input.rawMaterialList[k]);
        }
        input.rawMaterialList.erase(input.rawMaterialList.begin(),
                                    input.rawMaterialList.begin() + static_cast<long>(taken));
    }
    // Taking the oldest items frees the first slots, so the rest move up into them.
    RearrangeRawMaterials();
    return gunType;
}

void RawMaterialProductionManager::AddProduct() {
    // The current size is the index of the next free slot, so the product joins the list only
    // after its place is worked out.
    GameObject* product = Spawn(resultingItem, PileSlot(manufacturedItems.size()), {},
                                producedItemP ? &producedItemP->GetTransform() : nullptr);
    if (product) manufacturedItems.push_back(product);
}

void RawMaterialProductionManager::RemoveRequiredItemsOfUnits(int unitcount) {
    // Production stops first, so no cycle ends while its inputs are being taken. The restart below
    // begins from zero, so the interrupted cycle's progress is lost.
    productionEnumRef.Stop(*this);
    for (RawMaterialInfo& input : requiredRawMaterials) {
        // The product is taken as long and then bounded by the stock: 3 units at 4 each want 12,
        // but a stock of 10 gives 10. A negative unit count takes nothing.
        const long wanted =
            static_cast<long>(std::max(0, unitcount)) * std::max(0, input.noOfRawMatUnitsNeeded);
        const size_t taken = std::min(input.rawMaterialList.size(), static_cast<size_t>(wanted));
        for (size_t k = 0; k < taken; ++k) Destroy(input.rawMaterialList[k]);
        input.rawMaterialList.erase(input.rawMaterialList.begin(),
                                    input.rawMaterialList.begin() + static_cast<long>(taken));
    }
    RearrangeRawMaterials();
    StartProductionEnum(0);
}

// --- The pile and the stocks on the ground

bool RawMaterialProductionManager::CheckProducedStockAndSendItem(GameObject*& firstItemInStock) {
    firstItemInStock = nullptr;
    // Entries whose object is gone are dropped on the way to the oldest one that still exists.
    while (!manufacturedItems.empty() && !firstItemInStock) {
        firstItemInStock = manufacturedItems.front().Get();
        manufacturedItems.erase(manufacturedItems.begin());
    }
    if (!firstItemInStock) return false;
    // The item has left the list by now, so the re-lay does not touch it. The freed room does not
    // restart production by itself; that takes a call of StartProductionEnum.
    RearrangeProducedItems();
    SaveProducedItemsPlayerPrefs();
    return true;
}

void RawMaterialProductionManager::RearrangeRawMaterials() {
    for (RawMaterialInfo& input : requiredRawMaterials) {
        if (input.dontArangeRequirMaterial) continue;
        for (size_t k = 0; k < input.rawMaterialList.size(); ++k) {
            GameObject* item = input.rawMaterialList[k].Get();
            if (!item) continue;
            // An item may still be flying to its old slot; its tween has to go first or it would
            // overwrite the position set next.
            Tween::Kill(*item);
            item->GetTransform().SetPosition(StockSlot(input, k));
        }
    }
    RefreshTexts();
}

void RawMaterialProductionManager::RearrangeProducedItems() {
    for (size_t k = 0; k < manufacturedItems.size(); ++k) {
        GameObject* item = manufacturedItems[k].Get();
        if (!item) continue;
        Tween::Kill(*item);
        item->GetTransform().SetPosition(PileSlot(k));
    }
}

void RawMaterialProductionManager::TurnOffPlayerFillBar() {
    playerColleactionTween.Kill();
    Show(playerTimerIndicator, false);
    if (playerTimeIndicatorFillBar) playerTimeIndicatorFillBar->SetFillAmount(0);
}

void RawMaterialProductionManager::RefreshTexts() {
    for (const RawMaterialInfo& input : requiredRawMaterials)
        ShowText(input.rawMatStockInfo, Format::Int(static_cast<long long>(input.rawMaterialList.size())) +
                                            "/" + Format::Int(input.maxMaterialCapacity));
    ShowText(noOfUnitsProducedText, Format::Int(static_cast<long long>(manufacturedItems.size())));
}

// --- Saved state

void RawMaterialProductionManager::SaveRawMatsPlayerPrefs() {
    for (size_t i = 0; i < requiredRawMaterials.size(); ++i) {
        const RawMaterialInfo& input = requiredRawMaterials[i];
        Settings::SetInt(StockCountKey(i), static_cast<int>(input.rawMaterialList.size()));
        if (!IsGunInput(input)) continue;
        std::vector<int> gunTypes;
        for (const Ref<GameObject>& item : input.rawMaterialList) {
            const GunInfoScript* gun = item ? item->Get<GunInfoScript>() : nullptr;
            // An item that is gone or carries no gun tag is saved as type 0, so entry k of the
            // list still belongs to item k of the stock.
            gunTypes.push_back(gun ? static_cast<int>(gun->weaponType) : 0);
        }
        TypedSettings::SetList(StockGunTypeKey(i), gunTypes);
    }
}

void RawMaterialProductionManager::SaveProducedItemsPlayerPrefs() {
    Settings::SetInt(Key(" produced items count"), static_cast<int>(manufacturedItems.size()));
}

void RawMaterialProductionManager::SaveLastProducedTime(uint32_t secondsDone) {
    LastProduced().Store(secondsDone);
    // The save covers the counts set just before as well, so the stamp and the stock it belongs to
    // are written out together.
    Settings::Save();
}

void RawMaterialProductionManager::ClearTimeData() {
    LastProduced().Delete();
    Settings::Save();
}

void RawMaterialProductionManager::AddStockItem(RawMaterialInfo& input, int gunType) {
    if (input.rawMatPrefabs.empty()) {
        Log::Error("RawMaterialProductionManager \"" + itemInfoSavingName +
                   "\": an input has no item to stock");
        return;
    }
    // A gun type without a template of its own comes back as the input's plain item.
    const bool known = IsGunInput(input) && gunType >= 0 &&
                       static_cast<size_t>(gunType) < input.rawMatPrefabs.size() &&
                       input.rawMatPrefabs[static_cast<size_t>(gunType)];
    const Template& what = input.rawMatPrefabs[known ? static_cast<size_t>(gunType) : 0];
    // The capacity is not checked here; syncRawMatsPlayerPrefs passes a count already bounded by
    // it.
    GameObject* item = Spawn(what, StockSlot(input, input.rawMaterialList.size()), {},
                             input.rawMaterialP ? &input.rawMaterialP->GetTransform() : nullptr);
    if (item) input.rawMaterialList.push_back(item);
}

void RawMaterialProductionManager::syncRawMatsPlayerPrefs() {
    for (size_t i = 0; i < requiredRawMaterials.size(); ++i) {
        RawMaterialInfo& input = requiredRawMaterials[i];
        const int count = StoredCount(StockCountKey(i), input.maxMaterialCapacity);
        const std::vector<int> gunTypes =
            IsGunInput(input) ? TypedSettings::GetList<int>(StockGunTypeKey(i), {}) : std::vector<int>{};
        // Items are appended, so the lists must be empty beforehand. A list of gun types shorter
        // than the count fills up with type 0: 5 items with 3 saved types get 0 for the last two.
        for (int j = 0; j < count; ++j)
            AddStockItem(input,
                         static_cast<size_t>(j) < gunTypes.size() ? gunTypes[static_cast<size_t>(j)] : 0);
    }
    RearrangeRawMaterials();
}

void RawMaterialProductionManager::DestroyStocksAndPile() {
    // Set-up can run again on a building that already has items; without this the restored ones
    // would be added to them.
    for (RawMaterialInfo& input : requiredRawMaterials) {
        for (const Ref<GameObject>& item : input.rawMaterialList) Destroy(item);
        input.rawMaterialList.clear();
    }
    for (const Ref<GameObject>& item : manufacturedItems) Destroy(item);
    manufacturedItems.clear();
}

void RawMaterialProductionManager::SyncPlayerPrefs(uint32_t& currentItemTimeProgress) {
    // The catch-up is worked out in numbers first, then written to the settings, and only then
    // turned into objects, because syncRawMatsPlayerPrefs reads its counts back from the settings.
    currentItemTimeProgress = 0;
    std::vector<SavedStock> stocks;
    for (size_t i = 0; i < requiredRawMaterials.size(); ++i) {
        const RawMaterialInfo& input = requiredRawMaterials[i];
        SavedStock stock{StoredCount(StockCountKey(i), input.maxMaterialCapacity), {}};
        if (IsGunInput(input)) stock.gunTypes = TypedSettings::GetList<int>(StockGunTypeKey(i), {});
        stocks.push_back(std::move(stock));
    }
    // The limit is unsigned, so it is brought into the int range before it is compared with the
    // pile.
    const int cap =
        static_cast<int>(std::min<uint32_t>(maxItemsThatCanBeProduced, std::numeric_limits<int>::max()));
    const int pile = StoredCount(Key(" produced items count"), cap);
    std::vector<int> caughtUp;  // the gun type of each product made since the stamp

    // Whole cycles since the stamp of the one under way, as long as the pile has room and the stocks feed
    // them.
    const std::optional<int64_t> since = LastProduced().SecondsSince();
    // Without a stamp no cycle was under way, so the elapsed time is 0 and nothing is caught up.
    const uint64_t elapsed = static_cast<uint64_t>(since.value_or(0));
    if (productionInterval > 0 && itemsProducedSimultaneously > 0) {
        // With an interval of 60, 200 seconds away hold 3 whole cycles and 20 seconds of a fourth.
        const uint64_t cycles = elapsed / productionInterval;
        uint64_t run = 0;
        const auto fed = [this, &stocks] {
            // The same test as InputsReady, made on the numbers instead of the live items.
            for (size_t i = 0; i < stocks.size(); ++i)
                if (stocks[i].count < requiredRawMaterials[i].noOfRawMatUnitsNeeded) return false;
            return true;
        };
        while (run < cycles && pile + static_cast<int>(caughtUp.size()) < cap && fed()) {
            int gunType = kNoGunType;
            for (size_t i = 0; i < stocks.size(); ++i) {
                const int need = std::max(0, requiredRawMaterials[i].noOfRawMatUnitsNeeded);
                stocks[i].count -= need;
                std::vector<int>& guns = stocks[i].gunTypes;
                // The saved type list can be shorter than the stock, so the erase is bounded by
                // its own length.
                const long used = std::min<long>(need, static_cast<long>(guns.size()));
                if (used > 0 && gunType == kNoGunType) gunType = guns.front();
                guns.erase(guns.begin(), guns.begin() + used);
            }
            // The loop's condition guarantees room for at least one. With a cap of 10, a pile of 8
            // and 1 caught up, a batch of 3 adds 1.
            const uint32_t room = static_cast<uint32_t>(cap - pile - static_cast<int>(caughtUp.size()));
            caughtUp.insert(caughtUp.end(), std::min(itemsProducedSimultaneously, room), gunType);
            ++run;
        }
        // The remainder counts only if every cycle ran. In the example of 200 seconds, a stock for
        // 2 cycles leaves a progress of 0, because production had stopped. If the stock lasted
        // exactly 3 cycles, the 20 seconds are kept, but ProduceItems finds no inputs and clears
        // the stamp.
        if (run == cycles) currentItemTimeProgress = static_cast<uint32_t>(elapsed % productionInterval);
    }

    for (size_t i = 0; i < stocks.size(); ++i) {
        Settings::SetInt(StockCountKey(i), stocks[i].count);
        if (IsGunInput(requiredRawMaterials[i]))
            TypedSettings::SetList(StockGunTypeKey(i), stocks[i].gunTypes);
    }
    // The stamp moves on with the cycles caught up, in the same frame, so a kill before production starts
    // again does not count them twice.
    if (since) LastProduced().Store(currentItemTimeProgress);
    // Old items go before the saved ones are spawned, and the pile's count is saved after
    // RestoreProducts, when the list holds the saved and the caught-up products together.
    DestroyStocksAndPile();
    syncRawMatsPlayerPrefs();
    RestoreProducts(pile, caughtUp);
    SaveProducedItemsPlayerPrefs();
    RefreshTexts();
}

void RawMaterialProductionManager::RestoreProducts(int saved, const std::vector<int>& caughtUpGunTypes) {
    // Only the number of gun types matters here: 8 saved products and 1 caught up lay 9. The sum
    // stays within the cap that SyncPlayerPrefs applied to both.
    const size_t products = static_cast<size_t>(saved) + caughtUpGunTypes.size();
    for (size_t k = 0; k < products; ++k) AddProduct();
}

}  // namespace drillmoor
