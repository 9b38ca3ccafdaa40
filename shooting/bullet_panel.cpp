/*
 * Gives both icon rows the same sprite and switches their icons back on, skipping empty entries.
 */
#include "shooting/bullet_panel.h"

#include "platform/ui/image.h"

namespace drillmoor {

void BulletPanel::AssignImage(const std::string& sprite) {
    for (const auto* row : {&bulletGreyImage, &bulletImage}) {
        for (const Ref<Image>& icon : *row) {
            if (!icon) continue;
            icon->SetEnabled(true);
            icon->sprite = sprite;
        }
    }
}

}  // namespace drillmoor
