/*
 * Assembles a soldier's whole wardrobe under an existing animated character and records each piece
 * in one SelectedSolider component. DressedSoldier drives the work: Body makes the skinned meshes,
 * HiddenOptions the lists of alternatives and Materials the skins. No choice is applied here; the
 * code only fills the lists that SelectedSolider holds, so a list's order is the meaning of an
 * index into it.
 */
#include "scenes/soldier_look.h"

#include <memory>

#include "scenes/ui_builder.h"
#include "scenes/world_builder.h"

namespace drillmoor {

using namespace engine;

namespace {

constexpr int kModels = 3;
constexpr int kHairs = 4;
constexpr int kDresses = 3;
constexpr int kGlasses = 2;
constexpr int kShoes = 3;
constexpr int kBeards = 4;
constexpr int kEyelashes = 3;
constexpr int kSkins = 4;

// Makes a new material object on each call, so the three bodies that all name "BodySkin" do not
// share one instance.
SkinnedMeshRenderer& Body(const std::string& name, const std::string& material, GameObject& parent) {
    auto* body = Prop(name, parent.GetTransform().Position(), &parent).Add<SkinnedMeshRenderer>();
    body->SetMaterial(std::make_shared<Material>(material));
    return *body;
}

}  // namespace

// Numbers run from 0: the stem "MaleSkin" with a count of 4 gives MaleSkin0 to MaleSkin3. A count
// of zero gives an empty list.
std::vector<std::shared_ptr<Material>> Materials(const std::string& stem, int count) {
    std::vector<std::shared_ptr<Material>> materials;
    for (int i = 0; i < count; ++i) materials.push_back(std::make_shared<Material>(stem + std::to_string(i)));
    return materials;
}

std::vector<Ref<GameObject>> HiddenOptions(const std::string& name, int count, GameObject& parent) {
    std::vector<Ref<GameObject>> options;
    for (int i = 0; i < count; ++i) {
        GameObject& option = Prop(name + std::to_string(i), parent.GetTransform().Position(), &parent);
        option.Add<MeshRenderer>();
        options.push_back(&Hidden(option));
    }
    return options;
}

SelectedSolider& DressedSoldier(Animator& character) {
    GameObject& soldier = character.Owner();
    auto* look = soldier.Add<SelectedSolider>();
    look->anim = &character;
    for (int model = 0; model < kModels; ++model) {
        const std::string n = std::to_string(model);
        SkinnedMeshRenderer& body = Body("playerMesh" + n, "BodySkin", soldier);
        // The mask must be the first thing parented to the body, because the entry below finds it
        // again as Child(0).
        Prop("playerMaskMesh" + n, soldier.GetTransform().Position(), &body.Owner())
            .Add<SkinnedMeshRenderer>();
        look->playerMesh.push_back({.playerMesh = &body.Owner(),
                                    .playerMaskMesh = &body.Owner().GetTransform().Child(0)->Owner(),
                                    .dress = &Body("dress" + n, "Fatigues" + n, soldier),
                                    .dressMaterialSlot = 0});
    }
    look->malehairMesh = HiddenOptions("malehairMesh", kHairs, soldier);
    look->femaleHairMesh = HiddenOptions("femaleHairMesh", kHairs, soldier);
    look->maleDressMesh = HiddenOptions("maleDressMesh", kDresses, soldier);
    look->femaleDressMesh = HiddenOptions("femaleDressMesh", kDresses, soldier);
    look->glassMesh = HiddenOptions("glassMesh", kGlasses, soldier);
    look->shoeMesh = HiddenOptions("shoeMesh", kShoes, soldier);
    look->maleBeards = HiddenOptions("maleBeards", kBeards, soldier);
    look->femaleEyelash = HiddenOptions("femaleEyelash", kEyelashes, soldier);
    // Each extra dress is a single skinned body with its own material, outside the numbered lists,
    // and starts hidden.
    look->maleExtraDress = &Hidden(Body("maleExtraDress", "DressUniformMale", soldier).Owner());
    look->femaleExtraDress = &Hidden(Body("femaleExtraDress", "DressUniformFemale", soldier).Owner());
    look->maleSkinTexure = Materials("MaleSkin", kSkins);
    look->femaleSkinTexure = Materials("FemaleSkin", kSkins);
    return *look;
}

}  // namespace drillmoor
