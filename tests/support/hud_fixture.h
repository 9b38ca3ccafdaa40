#pragma once
// The level HUD as the campaign's levels build it (scenes/level_hud.h), for the tests of the HUD and of the
// components that drive it: every widget in its place, named after its field, the buttons bound. The later
// layers' parts are the stand-ins of seam_stand_ins.h. A test builds the HUD in its scene, then sets what it
// needs otherwise (its own level table, a panel's state) and asserts on the HUD the player would see.

#include <functional>

#include "core/ui_manager.h"
#include "platform/scenes.h"
#include "tests/support/runtime_fixture.h"

namespace drillmoor {

// The shared resources the HUD finds as it is built: its sounds and the level-name entry.
void AddHudResources(engine::BuildList& builds);

// Builds the HUD into the scene being built; its build list needs AddHudResources. The rank bar is a
// StandInRankBar.
UIManager& BuildTestHud(int progressSteps = 1);

class HudTest : public engine::testing::RuntimeTest {
  protected:
    HudTest() = default;
    explicit HudTest(engine::RuntimeOptions options) : RuntimeTest(std::move(options)) {}

    // Opens a one-scene build list: the HUD, then `more` (the test's own objects and settings of the HUD).
    void StartHudScene(const std::function<void(UIManager&)>& more = {}, int progressSteps = 1);
    // A build list with the HUD's resources, for tests of several scenes; each adds the HUD itself.
    static engine::BuildList HudBuilds();

    UIManager& ui() { return *UIManager::instance; }
};

}  // namespace drillmoor
