/*
 * Tries a single recruit's hair, beard and skin setters with indices inside and outside their
 * lists. The two kinds differ on a bad index: hair and beard hide every option and still store the
 * number, while skin keeps both the material and the stored number as they were.
 */
#include "progression/soldier.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/game_object.h"
#include "platform/material.h"
#include "platform/renderer.h"
#include "tests/support/runtime_fixture.h"

namespace drillmoor {
namespace {

class SoldierTest : public engine::testing::RuntimeTest {
  protected:
    void SetUp() override {
        StartScene([this] {
            GameObject* body = GameObject::Create("recruit");
            soldier = body->Add<Soldier>();
            soldier->isMale = true;
            soldier->playerBodyMesh = body->Add<SkinnedMeshRenderer>();
            scene = std::make_shared<Material>("SceneSkin");
            soldier->playerBodyMesh->SetMaterial(scene);
            // The options are left active, so Shown starts at -2 and a later -1 proves that they
            // were hidden.
            for (int i = 0; i < 3; ++i) {
                soldier->maleHair.push_back(GameObject::Create("maleHair", body));
                soldier->femaleHair.push_back(GameObject::Create("femaleHair", body));
                soldier->maleBeards.push_back(GameObject::Create("maleBeards", body));
                soldier->maleSkinTexure.push_back(std::make_shared<Material>("Skin" + std::to_string(i)));
            }
            soldier->skinCustomization = 1;
        });
    }
    int Shown(const std::vector<Ref<GameObject>>& options) const {
        int shown = -1;
        for (size_t i = 0; i < options.size(); ++i)
            if (options[i]->IsActiveSelf()) shown = shown == -1 ? static_cast<int>(i) : -2;
        return shown;  // -1 none, -2 more than one
    }
    Soldier* soldier = nullptr;
    std::shared_ptr<Material> scene;
};

TEST_F(SoldierTest, AnOptionShowsAloneAndOneOutsideTheListHidesThemAll) {
    struct Case {
        int option;
        int shown;
    };
    // With three entries, 3 is the first index past the end and -1 the one below the start.
    for (const Case c : {Case{2, 2}, Case{0, 0}, Case{3, -1}, Case{-1, -1}}) {
        soldier->TurnOnSelectedHair(c.option);
        EXPECT_EQ(Shown(soldier->maleHair), c.shown) << c.option;
        EXPECT_EQ(soldier->hairCustomization, c.option);
        soldier->TurnOnSeletedFacialFeature(c.option);
        EXPECT_EQ(Shown(soldier->maleBeards), c.shown) << c.option;
        EXPECT_EQ(soldier->facialCustomization, c.option);
    }
    for (const Ref<GameObject>& hair : soldier->femaleHair)
        EXPECT_TRUE(hair->IsActiveSelf()) << "a man's only";
}

TEST_F(SoldierTest, ASkinOutsideTheListLeavesTheBodyAsItWas) {
    soldier->ShowSelectedSkinTexture(2);
    EXPECT_EQ(soldier->playerBodyMesh->materials[0]->name, "Skin2");
    EXPECT_EQ(soldier->skinCustomization, 2);
    // Skin2 and 2 were set just before, so both must survive 3 and -1.
    for (int outside : {3, -1}) {
        soldier->ShowSelectedSkinTexture(outside);
        EXPECT_EQ(soldier->playerBodyMesh->materials[0]->name, "Skin2") << outside;
        EXPECT_EQ(soldier->skinCustomization, 2) << outside;
    }
    // Only the male skins were filled, so even index 0 lies outside the women's empty list and the
    // stored 2 has to stay.
    soldier->isMale = false;  // no female skins in this scene
    soldier->ShowSelectedSkinTexture(0);
    EXPECT_EQ(soldier->skinCustomization, 2);
}

}  // namespace
}  // namespace drillmoor
