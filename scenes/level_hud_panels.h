#pragma once
// The level HUD's panels, one builder each, split by panel as UIManager's operations are; BuildLevelHud
// (scenes/level_hud.cpp) builds them in drawing order.

#include "core/ui_manager.h"
#include "scenes/hud_builder.h"

namespace drillmoor::hud_panels {

inline constexpr int kSelectionOptions = 4;  // options of a selection row

using PanelField = engine::Ref<engine::GameObject> UIManager::*;
struct NamedPanel {
    PanelField field;
    const char* name;
};

void Dialogue(HudBuilder& h);
void Popups(HudBuilder& h);
void TrainingGround(HudBuilder& h);
void Tournaments(HudBuilder& h);
void Hub(HudBuilder& h);
void LevelNames(HudBuilder& h);
void DailyReward(HudBuilder& h);
void Settings(HudBuilder& h);
void GunReward(HudBuilder& h);
void EndPanel(HudBuilder& h);

}  // namespace drillmoor::hud_panels
