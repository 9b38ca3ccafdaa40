#include "tests/support/hud_fixture.h"

#include "scenes/level_hud.h"
#include "scenes/scene_resources.h"
#include "tests/support/seam_stand_ins.h"

namespace drillmoor {

void AddHudResources(engine::BuildList& builds) {
    AddSceneResources(builds);
}

UIManager& BuildTestHud(int progressSteps) {
    HudParts parts;
    parts.rankBar = [](GameObject& bar, Button& rankPanelButton) -> RankBar& {
        auto* rank = bar.Add<StandInRankBar>();
        rank->rankPanelButton = &rankPanelButton;
        return *rank;
    };
    return BuildLevelHud(progressSteps, parts);
}

void HudTest::StartHudScene(const std::function<void(UIManager&)>& more, int progressSteps) {
    engine::BuildList builds = HudBuilds();
    builds.AddScene("Test", [more, progressSteps] {
        UIManager& hud = BuildTestHud(progressSteps);
        // Runs once the HUD is built, so its settings override the builder's; an empty function is
        // skipped because calling one throws.
        if (more) more(hud);
    });
    StartBuilds(std::move(builds));
}

engine::BuildList HudTest::HudBuilds() {
    engine::BuildList builds;
    AddHudResources(builds);
    return builds;
}

}  // namespace drillmoor
