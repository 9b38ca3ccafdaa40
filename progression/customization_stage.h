#pragma once
// The stages of the character choice: the pick itself, then the three dressing stages, each with its
// option panel on the HUD.

namespace drillmoor {

enum class CustomizationStage {
    characterSelection = 0,
    skinSelection = 1,
    hairSelection = 2,
    facialSelection = 3
};

}  // namespace drillmoor
