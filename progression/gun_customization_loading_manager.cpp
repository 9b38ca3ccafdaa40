/*
 * Rebuilds a gun's look from the saved settings at each activation: painting, grip, skin tiling,
 * then skin mesh. Each step checks its own key and data and gives up alone, so one bad save does
 * not hold back the others. The painting and the tiling go to the materials GunMaterials collects,
 * but the painted texture stays owned by this object.
 */
#include "progression/gun_customization_loading_manager.h"

#include <filesystem>
#include <system_error>

#include "core/scene_objects.h"
#include "platform/app.h"
#include "platform/log.h"
#include "platform/material.h"
#include "platform/png_file.h"
#include "platform/settings.h"
#include "platform/settings_store.h"
#include "platform/text_format.h"
#include "platform/typed_settings.h"

namespace drillmoor {

namespace {

constexpr int kDailySkinDay = 8;
// Also an index into gunTextureTilledMap: the list needs at least 5 entries, or ApplySkin logs the
// index and leaves the tiling alone.
constexpr int kDailySkin = 4;

void Refuse(const std::string& why) {
    Log::Error("GunCustomizationLoadingManager: " + why);
}

// A saved index into one of the gun's lists, or nothing (logged) when the list has no such element.
template <class List>
bool SavedIndex(const List& list, const std::string& key, int& index) {
    // Written even when the check fails, so callers may use it only after a true result.
    index = Settings::GetInt(key, 0);
    if (InRange(list, index)) return true;
    Refuse("saved " + key + " " + Format::Int(index) + " is not one of the " +
           Format::Int(static_cast<int>(list.size())) + " the gun has");
    return false;
}

}  // namespace

void GunCustomizationLoadingManager::OnActivated() {
    if (TypedSettings::GetBool(customizationPrefix + " Has Overlay Saved", false)) LoadOverlay();
    ApplyGrip();
    // Has to come before ApplySkin, which reads the key written here. The player's saved skin is
    // overwritten, not just covered, so skin 4 stays saved after the progress moves on.
    if (isDayUnlockMinigunSkin && Settings::GetInt("Daily Reward Progress", 0) == kDailySkinDay)
        Settings::SetInt(customizationSkinPrefix + " Skin", kDailySkin);
    ApplySkin();
    ApplySkinMesh();
}

void GunCustomizationLoadingManager::LoadOverlay() {
    const std::filesystem::path data = App::DataFolder();
    // Never a path built from no folder at all.
    if (data.empty()) {
        Refuse("the app has no data folder to read " + customizationPrefix + "'s painting from");
        return;
    }
    // The painting lies beside the data folder, not in it. The folder's spelling is part of the
    // path and must match the one the pictures are saved under.
    const std::filesystem::path folder = data.string() + "/../SavedImgaes/";
    std::error_code error;
    // With the error code passed in, a failed query returns false instead of throwing and ends in
    // the same refusal.
    if (!std::filesystem::is_directory(folder, error)) {
        Refuse("a painting of " + customizationPrefix + " is saved, but its folder is missing");
        return;
    }
    // A picture that cannot be read whole, or of another size, is left out: the gun keeps what it shows.
    PngReadResult read = Png::Load(folder / (customizationPrefix + " Overlay.png"));
    if (!read) {
        Refuse(read.error);
        return;
    }
    if (read.texture->Width() != kOverlaySide || read.texture->Height() != kOverlaySide) {
        Refuse(read.texture->Name() + " is " + Format::Int(read.texture->Width()) + " x " +
               Format::Int(read.texture->Height()) + ", not " + Format::Int(kOverlaySide) + " x " +
               Format::Int(kOverlaySide));
        return;
    }
    // The materials get a raw pointer, so this member has to keep the texture alive for as long as
    // they show it.
    overlay_ = std::move(read.texture);
    for (const std::shared_ptr<Material>& material : GunMaterials())
        material->SetTexture("_OverlayChangeTexture", overlay_.get());
}

void GunCustomizationLoadingManager::ApplyGrip() {
    const std::string key = customizationPrefix + " Grip";
    int grip = 0;
    // HasKey is asked first because SavedIndex reads a missing key as 0, which would put the first
    // grip on a gun that never had one chosen.
    if (!Settings::HasKey(key) || !SavedIndex(gripMeshes, key, grip)) return;
    if (!gripMeshFilter) {
        Refuse("no grip to change");
        return;
    }
    gripMeshFilter->Owner().SetActive(true);
    gripMeshFilter->mesh = gripMeshes[grip];
}

void GunCustomizationLoadingManager::ApplySkin() {
    const std::string key = customizationSkinPrefix + " Skin";
    int skin = 0;
    if (!Settings::HasKey(key) || !SavedIndex(gunTextureTilledMap, key, skin)) return;
    // A missing gun renderer does not end the step, since the pistol top may still take the
    // tiling.
    if (gunRenderer) gunRenderer->Owner().SetActive(true);
    const Vector2 tiling = gunTextureTilledMap[skin];
    for (const std::shared_ptr<Material>& material : GunMaterials())
        material->SetVector("_GunTextureTilling", {tiling.x, tiling.y, 0, 0});
}

// An empty prefix or an unsaved key leaves the meshes as the scene has them.
void GunCustomizationLoadingManager::ApplySkinMesh() {
    if (!weaponSkinPrefix.empty() && Settings::HasKey(weaponSkinPrefix))
        ShowOnly(pistolSkinMeshes, Settings::GetInt(weaponSkinPrefix, 0));
}

// An unset renderer is passed over silently, while one without a material is logged. The result
// can be empty, and the callers' loops then do nothing.
std::vector<std::shared_ptr<Material>> GunCustomizationLoadingManager::GunMaterials() {
    std::vector<std::shared_ptr<Material>> materials;
    for (const Ref<Renderer>& renderer : {gunRenderer, pistolTop}) {
        if (!renderer) continue;
        if (std::shared_ptr<Material> own = renderer->OwnMaterial(0))
            materials.push_back(std::move(own));
        else
            Refuse(renderer->Owner().name + " has no material");
    }
    return materials;
}

}  // namespace drillmoor
