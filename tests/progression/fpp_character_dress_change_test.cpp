/*
 * Checks that the saved gender picks which first-person body is shown and that the saved dress
 * index picks its mesh and material. Each case goes through Dress, which starts a fresh runtime,
 * writes the settings, builds the scene and steps a frame before the renderers are read.
 */
#include "progression/fpp_character_dress_change.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "platform/material.h"
#include "platform/mesh.h"
#include "platform/renderer.h"
#include "platform/settings.h"
#include "platform/settings_store.h"
#include "tests/support/runtime_fixture.h"

namespace drillmoor {
namespace {

class FPPCharacterDressChangeTest : public engine::testing::RuntimeTest {
  protected:
    // The old runtime goes before the new one is made. The case with no keys relies on this: it
    // follows one that saved DressStyle 1 and must still get dress 0.
    void Dress(const std::map<std::string, int>& keys) {
        runtime.reset();
        runtime = std::make_unique<engine::Runtime>();
        // Written before the scene starts, so the component finds the saved values when it first
        // runs.
        for (const auto& [key, value] : keys) Settings::SetInt(key, value);
        StartScene([this] {
            dress = GameObject::Create("FPPCharacterDressChange")->Add<FPPCharacterDressChange>();
            dress->maleDressRenderer = Body("maleArms", "MaleSceneCloth");
            dress->femaleDressRenderer = Body("femaleArms", "FemaleSceneCloth");
            for (int i = 0; i < 2; ++i) {
                const std::string n = std::to_string(i);
                dress->maleStoreDressMesh.push_back(
                    {std::make_shared<Mesh>("MaleSleeves" + n), std::make_shared<Material>("MaleCloth" + n)});
                dress->femaleStoreDressMesh.push_back({std::make_shared<Mesh>("FemaleSleeves" + n),
                                                       std::make_shared<Material>("FemaleCloth" + n)});
            }
        });
        StepFrames(1);
    }
    // The body starts hidden in a mesh and material named after the scene, so a body left
    // undressed can be told from one wearing a store row.
    static SkinnedMeshRenderer* Body(const std::string& name, const std::string& cloth) {
        auto* body = GameObject::Create(name)->Add<SkinnedMeshRenderer>();
        body->mesh = std::make_shared<Mesh>(name + "Scene");
        body->SetMaterial(std::make_shared<Material>(cloth));
        body->Owner().SetActive(false);
        return body;
    }
    // Points into the current runtime's scene, so each Dress call replaces it and earlier copies
    // must not be used.
    FPPCharacterDressChange* dress = nullptr;
};

TEST_F(FPPCharacterDressChangeTest, TheRecruitsGenderWearsTheSavedDress) {
    struct Case {
        std::map<std::string, int> keys;
        bool man;
        const char* mesh;
        const char* cloth;
    };
    // The store has rows 0 and 1, so a saved 2 is the first index past the end: the man's body is
    // still switched on, but keeps maleArmsScene. Without keys the result is the woman's body in
    // row 0.
    const Case cases[] = {
        {{{"IsMale", 1}, {"DressStyle", 1}}, true, "MaleSleeves1", "MaleCloth1"},
        {{{"IsMale", 0}, {"DressStyle", 1}}, false, "FemaleSleeves1", "FemaleCloth1"},
        {{}, false, "FemaleSleeves0", "FemaleCloth0"},
        // A dress the level has no row for: the right body, in the scene's own dress.
        {{{"IsMale", 1}, {"DressStyle", 2}}, true, "maleArmsScene", "MaleSceneCloth"},
    };
    for (const Case& c : cases) {
        Dress(c.keys);
        SkinnedMeshRenderer& shown = c.man ? *dress->maleDressRenderer : *dress->femaleDressRenderer;
        const SkinnedMeshRenderer& other = c.man ? *dress->femaleDressRenderer : *dress->maleDressRenderer;
        EXPECT_TRUE(shown.Owner().IsActiveSelf()) << c.mesh;
        EXPECT_FALSE(other.Owner().IsActiveSelf()) << c.mesh;
        EXPECT_EQ(shown.mesh->name, c.mesh);
        EXPECT_EQ(shown.materials.at(0)->name, c.cloth);
    }
}

}  // namespace
}  // namespace drillmoor
