#pragma once
// A production building: it takes carried items into input stocks, turns one set of inputs into products on
// a timer and piles the products at its pick-up point. A producer without inputs makes products until its
// pile is full. Stocks, pile and the cycle under way are saved, and the set-up catches up on the cycles
// that passed while the base was closed.

#include <cstdint>
#include <string>
#include <vector>

#include "base/raw_material_info.h"
#include "base/routine_slot.h"
#include "base/timer_stamp.h"
#include "base/unlocking_manager.h"
#include "platform/animator.h"
#include "platform/tween.h"

namespace drillmoor {

class RawMaterialProductionManager : public UnlockingManager {
  public:
    std::vector<RawMaterialInfo> requiredRawMaterials;
    Template resultingItem;
    std::vector<Ref<GameObject>> manufacturedItems;  // the pile, oldest first
    uint32_t productionInterval = 0;                 // seconds a cycle
    uint32_t itemsProducedSimultaneously = 1;        // products a cycle
    uint32_t maxItemsThatCanBeProduced = 0;          // the pile's cap
    // The pile's base point; its children, when it has any, are the pile's anchors.
    Ref<Transform> spawnPos;
    Ref<GameObject> stockingDetectorCol;  // the "RawMatStocking" trigger
    Ref<GameObject> collectDetectionCol;  // the "MatCollection" trigger
    Ref<GameObject> producedItemP;        // the parent of new products
    float spawnObjYOffset = 0;            // one layer of the pile and of the stocks
    Ref<Text> noOfUnitsProducedText;
    Ref<Animator> ProductionAnimator;
    std::string produtionAnimControlVarName;  // a float that follows the production timer
    Ref<GameObject> spawnTimerIndicator;
    Ref<Image> spawnTimerFillImage;
    Ref<Image> spawnIcon;
    std::string producingItemSprite;
    // The pick-up timer, driven by the collector.
    Ref<GameObject> playerTimerIndicator;
    Ref<Image> playerTimeIndicatorFillBar;
    float colleactionDelayTime = 0.5f;  // seconds a picked product takes
    Tween playerColleactionTween;
    Ref<GameObject> productionIndicator;
    uint32_t frameDelay = 0;  // frames between the set-up and the first production start
    // Where a unit building's trained units appear: `otherSpawnPos` when set so, else `spawnPos`.
    bool useDiffrentSpawnPos = false;
    Ref<Transform> otherSpawnPos;
    RoutineSlot productionEnumRef;

    void SetupItem(bool justUnlocked) override;
    // Refreshes the texts, saves the stocks and starts production unless it runs already.
    virtual void StartProductionEnum(uint32_t currentProduceTimePassed);
    // Takes `unitcount` cycles' worth of items from every input (at most what a stock holds), then starts
    // production again.
    virtual void RemoveRequiredItemsOfUnits(int unitcount);
    // The production routine; `currentProduceTimePassed` is the part of the first cycle already done.
    virtual Routine ProduceItems(uint32_t currentProduceTimePassed);
    virtual void SaveRawMatsPlayerPrefs();
    // Rebuilds the stocks from their saved counts and gun types.
    virtual void syncRawMatsPlayerPrefs();
    // Stamps the start of the cycle under way: now, less the part already done. Saves the store.
    virtual void SaveLastProducedTime(uint32_t secondsDone = 0);
    // No cycle under way. Saves the store.
    virtual void ClearTimeData();
    virtual void SaveProducedItemsPlayerPrefs();
    // The catch-up: the saved pile and stocks, plus the whole cycles since the stamp that room and stock
    // allow; gives back the part of the cycle under way already done.
    virtual void SyncPlayerPrefs(uint32_t& currentItemTimeProgress);

    // Hands out the oldest product (false when the pile is empty) and saves the pile.
    bool CheckProducedStockAndSendItem(GameObject*& firstItemInStock);
    void RearrangeRawMaterials();
    void RearrangeProducedItems();
    // The collector left: its pick-up fill stops where it is and hides.
    void TurnOffPlayerFillBar();
    void DelayedSyncAndStartProduction();

    Vector3 PileSlot(size_t k) const;
    Vector3 StockSlot(const RawMaterialInfo& input, size_t k) const;

  protected:
    // The kind of a cycle whose gun it does not know: no gun item was used.
    static constexpr int kNoGunType = -1;

    // Shows the production timer `secondsDone` into a cycle and runs its fill to the end of it.
    Tween StartProductionTimer(uint32_t secondsDone);
    // Takes a cycle's inputs from the stocks and re-lays them; gives the weapon type of the first gun item
    // taken, kNoGunType when none was.
    int Consume();
    // The pile after a load: `saved` products from the store, then one for each cycle caught up, made from
    // the gun types given.
    virtual void RestoreProducts(int saved, const std::vector<int>& caughtUpGunTypes);
    std::string StockCountKey(size_t input) const;
    std::string StockGunTypeKey(size_t input) const;
    TimerStamp LastProduced() const;
    static bool IsGunInput(const RawMaterialInfo& input);
    bool InputsReady() const;
    void RefreshTexts();

  private:
    // A saved count this building can hold: negative reads as 0 and one above `cap` as `cap` (logged).
    int StoredCount(const std::string& key, int cap) const;
    void AddProduct();
    // The stocked item of an input, made as a gun of `gunType` when the input has one.
    void AddStockItem(RawMaterialInfo& input, int gunType);
    void DestroyStocksAndPile();

    uint32_t startProgress_ = 0;
};

}  // namespace drillmoor
