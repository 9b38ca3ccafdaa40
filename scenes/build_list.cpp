/*
 * Fills one list in a fixed order: shared resources first, then the scenes, whose place in the
 * sequence becomes their index.
 */
#include "scenes/build_list.h"

#include "scenes/boot_scene.h"
#include "scenes/campaign_levels.h"
#include "scenes/enemy_kit.h"
#include "scenes/range_kit.h"
#include "scenes/scene_resources.h"
#include "scenes/side_scenes.h"
#include "scenes/strike_kit.h"
#include "scenes/tournament_scenes.h"
#include "scenes/training_ground_scene.h"

namespace drillmoor {

engine::BuildList MakeBuildList() {
    engine::BuildList builds;
    AddSceneResources(builds);
    AddShootingResources(builds);
    AddEnemyResources(builds);
    AddStrikeResources(builds);
    // Boot goes in before AddCampaign so that it takes index 0 and "Level 1" lands on index 1.
    builds.AddScene("Boot", BuildBoot);
    AddCampaign(builds);
    AddSideScenes(builds);
    builds.AddScene("Training Ground", BuildTrainingGround);
    AddTournamentScenes(builds);
    return builds;
}

}  // namespace drillmoor
