#pragma once
// The level HUD every campaign level holds: the UIManager with every widget it addresses, laid out on the
// 1080 × 1920 portrait screen, each object named after its field. The hub and the tap-to-start overlay are
// up, every other panel waits hidden; the buttons are bound to the HUD's own operations.

#include <functional>

#include "core/rank_bar.h"
#include "core/ui_manager.h"

namespace drillmoor {

class HudBuilder;

// What the later layers put on the level HUD, each handed the objects the HUD keeps for its part.
struct HudParts {
    // The rank bar's component, on its object in the top bar, with the button that opens the road map.
    std::function<RankBar&(engine::GameObject& bar, engine::Button& rankPanelButton)> rankBar{};
    // The rank bar's widgets, the end panel's item bar and the road map, built into the HUD's rank objects
    // (UIManager::rankUpUi, endPanel, rankPanel) once every panel is up.
    std::function<void(HudBuilder& h)> rankPanels{};
    // The character choice's customization panel, built among the selection panels.
    std::function<engine::Behaviour&(HudBuilder& h)> characterCustomizationPanel{};
};

// `progressSteps`: how many steps of the level fill its progress bar.
UIManager& BuildLevelHud(int progressSteps, const HudParts& parts);

}  // namespace drillmoor
