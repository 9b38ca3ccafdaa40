/*
 * Lays out a row of grey bullet pictures with a second set on top, and gathers both into a
 * BulletPanel in the same index order for the HUD to hold.
 */
#include "scenes/gun_hud.h"

#include <string>

#include "scenes/ui_builder.h"

namespace drillmoor {

using namespace engine;

namespace {
constexpr float kIconSize = 56;
constexpr float kIconGap = 8;
constexpr float kRowX = 60;
constexpr float kRowY = 1520;
}  // namespace

BulletPanel& BuildBulletPanel(UIManager& hud, int icons) {
    UiBuilder ui;
    const float width = static_cast<float>(icons) * (kIconSize + kIconGap);
    GameObject& row = ui.Node("bulletPanel", {kRowX + width / 2, kRowY, width, kIconSize});
    auto* panel = row.Add<BulletPanel>();
    for (int i = 0; i < icons; ++i) {
        // Boxes are placed by their centre, one every 56 + 8 = 64 units: icons 0, 1 and 2 sit at x
        // 88, 152 and 216.
        const ScreenBox at{kRowX + kIconSize / 2 + static_cast<float>(i) * (kIconSize + kIconGap), kRowY,
                           kIconSize, kIconSize};
        GameObject& empty = ui.Picture("bulletGreyImage" + std::to_string(i), at, &row);
        panel->bulletGreyImage.push_back(empty.Get<Image>());
        GameObject& slot = ui.Picture("bulletImage" + std::to_string(i), at, &row);
        panel->bulletImage.push_back(slot.Get<Image>());
        // A child of the slot, not of the row, so switching the slot's object off hides this
        // picture with it.
        ui.Picture("bulletFull" + std::to_string(i), at, &slot);
    }
    hud.bulletPanel = panel;
    return *panel;
}

}  // namespace drillmoor
