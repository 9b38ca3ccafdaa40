/*
 * Copies a stage's pictures and text onto the panel's widgets, pair by pair.
 */
#include "progression/selection_panel_customization.h"

#include <algorithm>

#include "core/scene_objects.h"

namespace drillmoor {

void SelectionPanelCustomization::AssignSelectionImage(const std::vector<std::string>& sprites,
                                                       const std::string& description) {
    // With 3 pictures and 5 option images, the last two images keep what they showed.
    const size_t filled = std::min(sprites.size(), SelectionImages.size());
    for (size_t i = 0; i < filled; ++i)
        if (SelectionImages[i]) SelectionImages[i]->sprite = sprites[i];
    ShowText(selectionText, description);
}

}  // namespace drillmoor
