#include "scenes/scene_resources.h"

#include "platform/engine.h"

namespace drillmoor {

using namespace engine;

namespace {

AnimatorController RecruitController() {
    return AnimatorController{
        .name = "Recruit",
        .states = {{.name = "Idle", .length = 2, .loop = true}, {.name = "Salute2", .length = 2.5f}},
        .transitions = {{.from = "Salute2", .to = "Idle", .exitTime = 1}}};
}

// One entry of the HUD's level-name list: a button whose first child's first child is its number label.
GameObject* LevelNameEntry() {
    GameObject* entry = GameObject::Create("levelNameEntry");
    entry->Add<UiRect>()->sizeDelta = {180, 120};
    entry->Add<Image>()->sprite = "levelNameEntry";
    entry->Add<Button>();
    GameObject* face = GameObject::Create("face", entry);
    face->Add<UiRect>()->sizeDelta = {160, 100};
    GameObject* number = GameObject::Create("number", face);
    number->Add<UiRect>()->sizeDelta = {160, 100};
    number->Add<Text>()->text = "1";
    return entry;
}

}  // namespace

void AddSceneResources(BuildList& builds) {
    builds.AddResource(resource::kRecruitAnimator, RecruitController());
    builds.AddResource(resource::kConfettiClip, AudioClip{"Confetti", 1.8f});
    builds.AddResource(resource::kCoinsClip, AudioClip{"Coins", 1.2f});
    builds.AddResource(resource::kPopClip, AudioClip{"SoftPop", 0.2f});
    builds.AddResource(resource::kDrumrollClip, AudioClip{"Drumroll", 2.0f});
    builds.AddResource(resource::kWellDoneMaleClip, AudioClip{"WellDoneMale", 1.6f});
    builds.AddResource(resource::kWellDoneFemaleClip, AudioClip{"WellDoneFemale", 1.6f});
    builds.AddTemplate(resource::kLevelNameEntry, LevelNameEntry);
}

}  // namespace drillmoor
