// The kit inspection as the program plays it: a painting saved by the painting stage shows on the pistol,
// and the soldier and the gun look the same after the app starts again.

#include <gtest/gtest.h>

#include <string>

#include "platform/material.h"
#include "platform/math.h"
#include "platform/png_file.h"
#include "platform/texture.h"
#include "progression/gun_customization_loading_manager.h"
#include "progression/selected_solider.h"
#include "tests/scenes/campaign_run.h"

namespace drillmoor::testing {
namespace {

constexpr int kSide = GunCustomizationLoadingManager::kOverlaySide;

// What the player would see of the soldier and the pistol.
struct Look {
    std::string model, skin, photo, uniform, portrait;
    std::string grip;
    engine::Vector4 tiling;
    engine::Color32 paintCorner, paintMark;
    bool slidePainted = false;

    bool operator==(const Look&) const = default;
};

engine::GameObject& Find(const std::string& name) {
    engine::GameObject* object = engine::Runtime::Current().FindObject(name);
    EXPECT_NE(object, nullptr) << name;
    return *object;
}

Look SeenLook() {
    Look look;
    const auto& soldier = *Find("playerSoldier").Get<SelectedSolider>();
    for (const PlayerMeshInfo& model : soldier.playerMesh)
        if (model.playerMesh->IsActiveSelf()) look.model += model.playerMesh->name;
    look.skin = Find("playerMesh2").Get<engine::Renderer>()->materials[0]->name;
    look.photo = soldier.photoPropRenderer[0]->materials[0]->GetTexture("_BaseMap")->Name();
    look.uniform =
        soldier.meshToChange->Get<engine::Renderer>()->materials[1]->GetTexture("_BaseMap")->Name();
    look.portrait = soldier.characterSprite->sprite;
    const auto& pistol = *Find("pistol").Get<GunCustomizationLoadingManager>();
    look.grip = pistol.gripMeshFilter->mesh->name;
    const engine::Material& body = *pistol.gunRenderer->materials[0];
    look.tiling = body.GetVector("_GunTextureTilling");
    if (const engine::Texture* paint = body.GetTexture("_OverlayChangeTexture")) {
        look.paintCorner = paint->GetPixel32(0, 0);
        look.paintMark = paint->GetPixel32(1000, 1500);
        look.slidePainted = pistol.pistolTop->materials[0]->GetTexture("_OverlayChangeTexture") == paint;
    }
    return look;
}

// A man of model 2 in skin 3, with uniform pattern 2, his pistol painted and in grip 1, skin 2, and the
// level played to its kit table.
constexpr const char* kToTheKitTable = R"(set int LevelNo 16
set int characterId 2
set int IsMale 1
set int SkinCustomization 3
set int DressNumber 2
set int "Pistol Has Overlay Saved" 1
set int "Pistol Grip" 1
set int "Pistol Skin" 2
clock 2026-03-02 10:00:00
wait 3.5
expect scene 16
click dailyRewardClaimBtn
wait 3.6
click tapToStartUi
wait 13.5
click confirmButton
wait 1.2
expect text tutorialText "Your pistol, as you painted it. Tap DONE when your kit is in order"
)";

TEST(KitInspectionLevelTest, ThePaintedPistolAndTheSoldierLookTheSameAfterARestart) {
    TempDataFolder folder;
    engine::Texture2D painting("painting", kSide, kSide);
    painting.Fill(engine::Color32{20, 90, 30, 255});
    painting.SetPixel32(1000, 1500, {250, 250, 0, 255});
    ASSERT_TRUE(engine::Png::Save(painting, folder.Path() / "files/../SavedImgaes/Pistol Overlay.png"));

    CampaignRun run(folder.Path());
    const engine::ScriptOutcome first = run.Open(kToTheKitTable);
    ASSERT_TRUE(first.Passed()) << first.line << ": " << first.message;
    const Look seen = SeenLook();
    EXPECT_EQ(seen.model, "playerMesh2");
    EXPECT_EQ(seen.skin, "MaleSkin3");
    EXPECT_EQ(seen.photo, "FemaleLoverPhoto");
    EXPECT_EQ(seen.uniform, "UniformPattern2");
    EXPECT_EQ(seen.portrait, "RecruitPortrait3");
    EXPECT_EQ(seen.grip, "PistolGrip1");
    EXPECT_EQ(seen.tiling, (engine::Vector4{0.5f, 0.5f, 0, 0}));
    EXPECT_EQ(seen.paintCorner, (engine::Color32{20, 90, 30, 255}));
    EXPECT_EQ(seen.paintMark, (engine::Color32{250, 250, 0, 255}));
    EXPECT_TRUE(seen.slidePainted);
    run.Runtime().Quit();

    // A new start of the app reads the same saved look and the same picture.
    const engine::ScriptOutcome again = run.Open(R"(clock 2026-03-02 10:05:00
wait 3.5
expect scene 16
click tapToStartUi
wait 13.5
click confirmButton
wait 1.2
expect text tutorialText "Your pistol, as you painted it. Tap DONE when your kit is in order"
)");
    ASSERT_TRUE(again.Passed()) << again.line << ": " << again.message;
    EXPECT_EQ(SeenLook(), seen);
    for (const std::string& line : run.Journal("log")) EXPECT_FALSE(line.starts_with("Error")) << line;
}

}  // namespace
}  // namespace drillmoor::testing
