#pragma once
// A gun of a level in the player's saved look, applied each time it shows: the picture painted on it in the
// painting stage, its grip, its skin tiling (the day-8 reward forces skin 4 on the minigun) and its skin
// mesh.

#include <memory>
#include <string>
#include <vector>

#include "core/drillmoor.h"
#include "platform/material.h"
#include "platform/mesh.h"
#include "platform/renderer.h"
#include "platform/texture.h"

namespace drillmoor {

class GunCustomizationLoadingManager : public Behaviour {
  public:
    // The painted picture is this square.
    static constexpr int kOverlaySide = 2048;

    std::string customizationPrefix;      // the gun's item prefix, also the painting's
    std::string customizationSkinPrefix;  // the skin's key is this + " Skin"
    std::string weaponSkinPrefix;         // a whole key: the skin mesh shown
    Ref<Renderer> gunRenderer;
    Ref<Renderer> pistolTop;  // may be empty
    std::vector<std::shared_ptr<Mesh>> gripMeshes;
    Ref<MeshRenderer> gripMeshFilter;
    std::vector<Vector2> gunTextureTilledMap;  // texture tiling by skin index
    std::vector<Ref<GameObject>> pistolSkinMeshes;
    bool isDayUnlockMinigunSkin = false;

    void OnActivated() override;

    // The painted picture the gun shows; null before one was read.
    const Texture2D* Overlay() const { return overlay_.get(); }

  private:
    void LoadOverlay();
    void ApplyGrip();
    void ApplySkin();
    void ApplySkinMesh();
    // The gun's own material, and the pistol top's when it has one.
    std::vector<std::shared_ptr<Material>> GunMaterials();

    std::unique_ptr<Texture2D> overlay_;
};

}  // namespace drillmoor
