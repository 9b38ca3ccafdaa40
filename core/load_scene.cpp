/*
 * Animates the loading bar and schedules the scene change for the moment the bar is full, setting
 * up the SDK meanwhile.
 */
#include "core/load_scene.h"

#include "core/game_manager.h"
#include "platform/scenes.h"
#include "platform/sdk.h"
#include "platform/settings.h"
#include "platform/tween.h"

namespace drillmoor {

namespace {
constexpr float kLoadingSeconds = 3;
constexpr int kFirstCampaignLevel = 1;
}  // namespace

void LoadScene::OnActivated() {
    Tween::Fill(*laodImage, 1, kLoadingSeconds);
    // Shares kLoadingSeconds with the fill, so bar and scene change stay in step.
    Schedule("LoadCurrentScene", kLoadingSeconds, &LoadScene::LoadCurrentScene);
    Sdk::SetUp();
}

void LoadScene::LoadCurrentScene() {
    Scenes::Load(LevelNoToLoad(kFirstCampaignLevel));
}

}  // namespace drillmoor
