#pragma once
// The first-person body of a shooting level, dressed when the level starts in the saved dress of the
// recruit's gender; the other gender's body is put away.

#include <memory>
#include <vector>

#include "core/drillmoor.h"
#include "platform/material.h"
#include "platform/mesh.h"
#include "platform/renderer.h"

namespace drillmoor {

// One dress of the stores, as the first-person body wears it.
struct CharacterStoreDressMesh {
    std::shared_ptr<Mesh> dress;
    std::shared_ptr<Material> material;
};

class FPPCharacterDressChange : public Behaviour {
  public:
    Ref<SkinnedMeshRenderer> maleDressRenderer;
    Ref<SkinnedMeshRenderer> femaleDressRenderer;
    // By "DressStyle".
    std::vector<CharacterStoreDressMesh> maleStoreDressMesh;
    std::vector<CharacterStoreDressMesh> femaleStoreDressMesh;

    void OnFirstFrame() override;
};

}  // namespace drillmoor
