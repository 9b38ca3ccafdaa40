#pragma once
// The data the demo scenes share, registered with the build list: sound clips, animator controllers, the
// level table and the HUD's level-name entry. Scenes find them by these paths.

#include "platform/scenes.h"

namespace drillmoor {

namespace resource {
inline constexpr const char* kLevelTable = "Data/LevelPrefabScript";
inline constexpr const char* kRecruitAnimator = "Animator/Recruit";
inline constexpr const char* kConfettiClip = "Audio/Confetti";
inline constexpr const char* kCoinsClip = "Audio/Coins";
inline constexpr const char* kPopClip = "Audio/SoftPop";
inline constexpr const char* kDrumrollClip = "Audio/Drumroll";
inline constexpr const char* kWellDoneMaleClip = "Audio/WellDoneMale";
inline constexpr const char* kWellDoneFemaleClip = "Audio/WellDoneFemale";
inline constexpr const char* kLevelNameEntry = "UI/LevelNameEntry";
// The player's soldier: picked from a line, dressed, walked, and its voice lines.
inline constexpr const char* kSoldierAnimator = "Animator/Soldier";
inline constexpr const char* kMedalAnimator = "Animator/MedalOfHonor";
inline constexpr const char* kSaluteMaleClip = "Audio/SaluteMale";
inline constexpr const char* kSaluteFemaleClip = "Audio/SaluteFemale";
inline constexpr const char* kRecruitReadyClip = "Audio/RecruitReady";
inline constexpr const char* kKitPassedMaleClip = "Audio/KitPassedMale";
inline constexpr const char* kKitPassedFemaleClip = "Audio/KitPassedFemale";
}  // namespace resource

// Every shared resource but the level table, which the campaign adds (it knows its levels).
void AddSceneResources(engine::BuildList& builds);

}  // namespace drillmoor
