/*
 * Builds the first scene; the one wiring step hands the loading bar's fill image to LoadScene, so
 * the image has to be created first.
 */
#include "scenes/boot_scene.h"

#include "core/breadcrumbs_handler.h"
#include "core/load_scene.h"
#include "core/non_distructable_script.h"
#include "scenes/ui_builder.h"

namespace drillmoor {

using namespace engine;

void BuildBoot() {
    GameObject::Create("BreadcrumbsHandler")->Add<BreadcrumbsHandler>();
    GameObject::Create("NonDistructableScript")->Add<NonDistructableScript>();

    UiBuilder ui;
    ui.Picture("splash", kFullScreen);
    ui.Label("title", {540, 1200, 900, 200}, "DRILLMOOR");
    GameObject& bar = ui.Picture("loadingBar", {540, 400, 800, 50});
    // The fill shares the bar's rectangle and starts at zero, so the bar opens empty.
    auto* fill = ui.Picture("laodImage", {540, 400, 800, 50}, &bar).Get<Image>();
    fill->fillAmount = 0;

    GameObject::Create("LoadScene")->Add<LoadScene>()->laodImage = fill;
}

}  // namespace drillmoor
