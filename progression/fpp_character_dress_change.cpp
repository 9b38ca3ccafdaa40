/*
 * Shows the body of the recruit's gender, hides the other and then applies the saved dress, in an
 * order that keeps the chosen body visible even when the saved dress cannot be used.
 */
#include "progression/fpp_character_dress_change.h"

#include "core/recruit_voice.h"
#include "core/scene_objects.h"
#include "platform/log.h"
#include "platform/renderer.h"
#include "platform/settings.h"
#include "platform/settings_store.h"
#include "platform/text_format.h"

namespace drillmoor {

void FPPCharacterDressChange::OnFirstFrame() {
    const bool male = !IsFemaleRecruit();
    SkinnedMeshRenderer* body = (male ? maleDressRenderer : femaleDressRenderer).Get();
    const std::vector<CharacterStoreDressMesh>& dresses = male ? maleStoreDressMesh : femaleStoreDressMesh;
    // Done before the chosen body is checked, so when that one is missing the other gender's body
    // does not show in its place.
    if (SkinnedMeshRenderer* other = (male ? femaleDressRenderer : maleDressRenderer).Get())
        other->Owner().SetActive(false);
    if (!body) {
        Log::Error("FPPCharacterDressChange: no first-person body for the recruit's gender");
        return;
    }
    body->Owner().SetActive(true);
    // A saved dress the level has no row for leaves the body in the scene's own dress.
    const int style = Settings::GetInt("DressStyle", 0);
    // With 5 rows a saved 5 is refused. An unsaved style reads as 0, so an empty list is logged
    // here as well.
    if (!InRange(dresses, style)) {
        Log::Error("FPPCharacterDressChange: saved DressStyle " + Format::Int(style) + " is not one of the " +
                   Format::Int(static_cast<int>(dresses.size())) + " dresses");
        return;
    }
    body->mesh = dresses[style].dress;
    body->SetMaterial(dresses[style].material);
}

}  // namespace drillmoor
