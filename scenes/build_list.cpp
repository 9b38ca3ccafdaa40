#include "scenes/build_list.h"

#include "scenes/boot_scene.h"
#include "scenes/campaign_levels.h"
#include "scenes/scene_resources.h"
#include "scenes/side_scenes.h"

namespace drillmoor {

engine::BuildList MakeBuildList() {
    engine::BuildList builds;
    AddSceneResources(builds);
    builds.AddScene("Boot", BuildBoot);
    AddCampaign(builds);
    AddSideScenes(builds);
    return builds;
}

}  // namespace drillmoor
