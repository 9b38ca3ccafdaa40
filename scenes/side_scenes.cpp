/*
 * Registers the base scene and two simple scenes with a title and a back button, which loads the
 * scene given by the player's stored level number.
 */
#include "scenes/side_scenes.h"

#include <string>

#include "core/game_manager.h"
#include "scenes/base_scene.h"
#include "scenes/ui_builder.h"

namespace drillmoor {

using namespace engine;

void ReturnToCampaign::Back() {
    Scenes::Load(LevelNoToLoad(0));
}

namespace {

void BuildStandIn(const std::string& title) {
    // Created before the interface, because the back button's handler needs it as its target.
    auto* exit = GameObject::Create("ReturnToCampaign")->Add<ReturnToCampaign>();
    UiBuilder ui;
    ui.Picture("background", kFullScreen);
    ui.Label("title", {540, 1500, 900, 160}, title);
    OnClick(ui.Press("backButton", {120, 1800, 160, 120}), exit, &ReturnToCampaign::Back);
}

}  // namespace

void AddSideScenes(BuildList& builds) {
    AddBaseScene(builds);
    const std::pair<const char*, const char*> scenes[] = {
        {"Store 2", "STORE"},
        {"Gun Store", "GUN STORE"},
    };
    // The lambda keeps its own copy of the title pointer, since it outlives this loop and the
    // local array; the string literal it points to lasts for the whole run.
    for (const auto& [name, title] : scenes) builds.AddScene(name, [text = title] { BuildStandIn(text); });
}

}  // namespace drillmoor
