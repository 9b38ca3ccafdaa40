#pragma once
// One input of a production building: the kind it takes, how many a cycle uses, its stock and where the
// stock lies.

#include <vector>

#include "base/base_types.h"
#include "core/drillmoor.h"
#include "platform/scenes.h"
#include "platform/ui/text.h"

namespace drillmoor {

struct RawMaterialInfo {
    RawMaterialType type = RawMaterialType::Helmet;
    // The re-lay leaves this input's items where they are.
    bool dontArangeRequirMaterial = false;
    int noOfRawMatUnitsNeeded = 1;                 // a cycle's share
    int maxMaterialCapacity = 0;                   // nothing is added to a full stock
    std::vector<Ref<GameObject>> rawMaterialList;  // the stock, oldest first
    // The stock's base point; its children, when it has any, are the stock's anchors.
    Ref<Transform> rawMaterialPlacementPos;
    // The parent of the stock's items; active exactly while the building is unlocked.
    Ref<GameObject> rawMaterialP;
    Ref<GameObject> rawMatIndicator;
    // Entry 0 is the plain item; for a gun input, entry k is the gun of weapon type k.
    std::vector<Template> rawMatPrefabs;
    Ref<Text> rawMatStockInfo;  // "3/10"
};

}  // namespace drillmoor
