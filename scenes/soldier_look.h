#pragma once
// The player's soldier as the levels show it: the three character models with their dresses, the hair,
// dress, glasses, shoe and facial options of both genders and the skins, on an animated character, dressed
// from the saved choices when the level starts.

#include <memory>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "progression/selected_solider.h"

namespace drillmoor {

SelectedSolider& DressedSoldier(engine::Animator& character);

// `count` materials named `stem0`, `stem1` ...: a list of skins.
std::vector<std::shared_ptr<engine::Material>> Materials(const std::string& stem, int count);

// A list of options named after their field, `name0`, `name1` ..., each hidden under `parent`.
std::vector<engine::Ref<engine::GameObject>> HiddenOptions(const std::string& name, int count,
                                                           engine::GameObject& parent);

}  // namespace drillmoor
