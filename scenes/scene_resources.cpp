/*
 * Builds the shared animator controllers, the sound clips and the HUD's level-name entry, and
 * hands them to the build list under the path constants of the resource namespace. Controllers and
 * clips go in as finished values, the entry as the function that makes it. AddSceneResources is
 * the one way in; the builders before it are local to this file and used only there.
 */
#include "scenes/scene_resources.h"

#include "platform/engine.h"

namespace drillmoor {

using namespace engine;

namespace {

// Idle has no transition out, so the salute has to be started by name from code; the table only
// covers the way back.
AnimatorController RecruitController() {
    return AnimatorController{
        .name = "Recruit",
        .states = {{.name = "Idle", .length = 2, .loop = true}, {.name = "Salute2", .length = 2.5f}},
        .transitions = {{.from = "Salute2", .to = "Idle", .exitTime = 1}}};
}

// The player's soldier: out of the line and back, the salutes, and the scripted moves of the levels.
AnimatorController SoldierController() {
    // Only Salute2 and Sad lead back to Idle. Salute is a one-shot as well, but this table names
    // no state to follow it, and the loops have no transition out either. Transitions refer to
    // states by name, so a renamed state needs its transitions changed with it.
    return AnimatorController{.name = "Soldier",
                              .states = {{.name = "Idle", .length = 2, .loop = true},
                                         {.name = "Walking", .length = 1, .loop = true},
                                         {.name = "Reverse", .length = 1, .loop = true},
                                         {.name = "Salute", .length = 1.5f},
                                         {.name = "Salute2", .length = 2.5f},
                                         {.name = "Run", .length = 0.7f, .loop = true},
                                         {.name = "Walk", .length = 1, .loop = true},
                                         {.name = "Sad", .length = 2}},
                              .transitions = {{.from = "Salute2", .to = "Idle", .exitTime = 1},
                                              {.from = "Sad", .to = "Idle", .exitTime = 1}}};
}

// There are no transitions here, so each change of state has to come from code. Both medal states
// last 1.5 seconds, so timing made for one fits the other.
AnimatorController MedalController() {
    return AnimatorController{.name = "MedalOfHonor",
                              .states = {{.name = "Rest", .length = 1, .loop = true},
                                         {.name = "MaleMedal", .length = 1.5f},
                                         {.name = "FemaleMedal", .length = 1.5f}}};
}

// One entry of the HUD's level-name list: a button whose first child's first child is its number label.
GameObject* LevelNameEntry() {
    // The nesting is entry, face, number, set by the second argument of Create. A child added
    // before face, or before number inside it, would make the lookup by child order land on the
    // wrong object.
    GameObject* entry = GameObject::Create("levelNameEntry");
    entry->Add<UiRect>()->sizeDelta = {180, 120};
    entry->Add<Image>()->sprite = "levelNameEntry";
    entry->Add<Button>();
    GameObject* face = GameObject::Create("face", entry);
    face->Add<UiRect>()->sizeDelta = {160, 100};
    GameObject* number = GameObject::Create("number", face);
    number->Add<UiRect>()->sizeDelta = {160, 100};
    // Each object made here reads 1, whichever level it is for, until its user writes another
    // number.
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
    // The male and female versions of a line have equal lengths, here and in the pairs below, so
    // timing need not depend on the voice.
    builds.AddResource(resource::kWellDoneMaleClip, AudioClip{"WellDoneMale", 1.6f});
    builds.AddResource(resource::kWellDoneFemaleClip, AudioClip{"WellDoneFemale", 1.6f});
    // The function is passed without being called, so this line itself creates no object.
    builds.AddTemplate(resource::kLevelNameEntry, LevelNameEntry);
    builds.AddResource(resource::kSoldierAnimator, SoldierController());
    builds.AddResource(resource::kMedalAnimator, MedalController());
    builds.AddResource(resource::kSaluteMaleClip, AudioClip{"SaluteMale", 1.2f});
    builds.AddResource(resource::kSaluteFemaleClip, AudioClip{"SaluteFemale", 1.2f});
    builds.AddResource(resource::kRecruitReadyClip, AudioClip{"RecruitReady", 0.8f});
    builds.AddResource(resource::kKitPassedMaleClip, AudioClip{"KitPassedMale", 2.0f});
    builds.AddResource(resource::kKitPassedFemaleClip, AudioClip{"KitPassedFemale", 2.0f});
}

}  // namespace drillmoor
