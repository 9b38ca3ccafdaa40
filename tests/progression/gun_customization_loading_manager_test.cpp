/*
 * Checks that a gun takes on its saved look each time it is shown: painted overlay, grip, skin
 * tiling and skin mesh. Tests build the gun hidden with Open, write settings and perhaps a PNG,
 * then call ShowGun, which makes the component read them. Bad input is judged by two things
 * together, the number of error lines in the log and whether the other steps still took effect. A
 * second fixture covers a runtime that has no data folder.
 */
#include "progression/gun_customization_loading_manager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/game_object.h"
#include "platform/mesh.h"
#include "platform/png_file.h"
#include "platform/renderer.h"
#include "platform/settings.h"
#include "platform/settings_store.h"
#include "platform/texture.h"
#include "platform/typed_settings.h"
#include "tests/support/runtime_fixture.h"

namespace drillmoor {
namespace {

namespace fs = std::filesystem;

// Taken from the component, so the default picture has the size it accepts; the 64-pixel one
// stands for a wrong size.
constexpr int kSide = GunCustomizationLoadingManager::kOverlaySide;
constexpr Color32 kPaint{200, 30, 40, 255};

// A painted picture as the painting stage saves it, encoded once for every test.
const std::vector<uint8_t>& PaintingBytes(int side = kSide) {
    static std::map<int, std::vector<uint8_t>> encoded;
    // An empty entry means not encoded yet. The returned reference outlives later calls for other
    // sizes, because inserting into a std::map does not move its elements; one test holds the
    // full-size bytes while it asks for 64.
    std::vector<uint8_t>& bytes = encoded[side];
    if (bytes.empty()) {
        Texture2D painting("painting", side, side);
        painting.Fill(kPaint);
        // One pixel with four different channels and unequal coordinates, so swapped channels, a
        // flipped picture or altered alpha would show up.
        painting.SetPixel32(5, 7, {1, 2, 3, 4});
        bytes = Png::Encode(painting);
    }
    return bytes;
}

// Named after the running test, so it may only be called while a test is current;
// current_test_info returns null otherwise.
fs::path TestFolder() {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    return fs::temp_directory_path() / (std::string("drillmoor-gun-look-") + test->name());
}

engine::RuntimeOptions WithDataFolder() {
    // Clears what an interrupted run may have left behind; a folder that does not exist is no
    // error for remove_all.
    fs::remove_all(TestFolder());
    engine::RuntimeOptions options;
    options.dataFolder = TestFolder();
    return options;
}

// A pistol with a slide, three grips, a tiling table of five skins and three skin meshes, with its data
// folder of its own.
class GunCustomizationLoadingManagerTest : public engine::testing::RuntimeTest {
  protected:
    GunCustomizationLoadingManagerTest() : RuntimeTest(WithDataFolder()) {}
    ~GunCustomizationLoadingManagerTest() override {
        // The runtime goes first, so nothing in it still uses the folder when that is deleted.
        // Left to the base class, it would be destroyed only after this body had run.
        runtime.reset();
        fs::remove_all(TestFolder());
    }

    // Keep the folder name spelled exactly like this: the picture is found only if the component
    // builds the same path.
    fs::path PaintingsFolder() const { return App::DataFolder().string() + "/../SavedImgaes/"; }
    void SavePainting(const std::vector<uint8_t>& bytes) {
        // ASSERT_TRUE returns from this helper only, not from the test, so after a failed write
        // the flag stays unset and the test runs on.
        ASSERT_TRUE(Files::WriteAtomic(PaintingsFolder() / "Pistol Overlay.png", bytes));
        TypedSettings::SetBool("Pistol Has Overlay Saved", true);
    }

    void Open(bool minigun = false) {
        StartScene([this, minigun] {
            gunObject = GameObject::Create("pistol");
            // Hidden before the component is added, which lets a test write its settings after
            // Open and have them read at ShowGun.
            gunObject->SetActive(false);
            gun = gunObject->Add<GunCustomizationLoadingManager>();
            // The prefixes form the settings keys: "Pistol" gives "Pistol Grip" and "Pistol Has
            // Overlay Saved", "PistolSkin" gives "PistolSkin Skin", and the mesh prefix is a whole
            // key by itself.
            gun->customizationPrefix = "Pistol";
            gun->customizationSkinPrefix = "PistolSkin";
            gun->weaponSkinPrefix = "Pistol Skin Mesh";
            gun->isDayUnlockMinigunSkin = minigun;
            gun->gunRenderer = Shown("body", "PistolBody", true);
            gun->pistolTop = Shown("slide", "PistolSlide", true);
            // Hidden at first, so a visible grip proves that a saved index was applied.
            gun->gripMeshFilter = Shown("grip", "Grip", false);
            for (int i = 0; i < 3; ++i) {
                gun->gripMeshes.push_back(std::make_shared<Mesh>("Grip" + std::to_string(i)));
                GameObject* skin = GameObject::Create("skin" + std::to_string(i), gunObject);
                gun->pistolSkinMeshes.push_back(skin);
            }
            // Indexed by the saved skin, with x and y going into the first two parts of the shader
            // vector: skin 3 gives {4, 1, 0, 0}.
            gun->gunTextureTilledMap = {{1, 1}, {2, 2}, {3, 3}, {4, 1}, {1, 4}};
        });
    }
    MeshRenderer* Shown(const std::string& name, const std::string& material, bool shown) {
        auto* renderer = GameObject::Create(name, gunObject)->Add<MeshRenderer>();
        renderer->SetMaterial(std::make_shared<Material>(material));
        renderer->Owner().SetActive(shown);
        return renderer;
    }
    // Switching off first makes the second call a real change from hidden to shown, even for a gun
    // already on screen.
    void ShowGun() {
        gunObject->SetActive(false);
        gunObject->SetActive(true);
    }
    const Texture* Overlay(const Ref<Renderer>& renderer) const {
        return renderer->materials[0]->GetTexture("_OverlayChangeTexture");
    }
    int ErrorLines() const {
        int errors = 0;
        for (const std::string& line : LogLines()) errors += line.starts_with("Error") ? 1 : 0;
        return errors;
    }

    GameObject* gunObject = nullptr;
    GunCustomizationLoadingManager* gun = nullptr;
};

TEST_F(GunCustomizationLoadingManagerTest, ThePaintedPictureShowsOnTheGunAndItsSlide) {
    Open();
    SavePainting(PaintingBytes());
    Settings::SetInt("Pistol Grip", 2);
    Settings::SetInt("PistolSkin Skin", 3);
    Settings::SetInt("Pistol Skin Mesh", 1);
    ShowGun();
    const Texture* painting = Overlay(gun->gunRenderer);
    ASSERT_NE(painting, nullptr);
    // The body, the slide and Overlay() all share one texture, so replacing the picture has to
    // update both materials.
    EXPECT_EQ(painting, gun->Overlay());
    EXPECT_EQ(Overlay(gun->pistolTop), painting);
    EXPECT_EQ(painting->Width(), kSide);
    EXPECT_EQ(painting->GetPixel32(100, 100), kPaint);
    EXPECT_EQ(painting->GetPixel32(5, 7), (Color32{1, 2, 3, 4})) << "the picture as painted";
    EXPECT_EQ(gun->gunRenderer->materials[0]->GetVector("_GunTextureTilling"), (Vector4{4, 1, 0, 0}));
    EXPECT_EQ(gun->pistolTop->materials[0]->GetVector("_GunTextureTilling"), (Vector4{4, 1, 0, 0}));
    EXPECT_TRUE(gun->gripMeshFilter->Owner().IsActiveSelf());
    EXPECT_EQ(gun->gripMeshFilter->mesh->name, "Grip2");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(gun->pistolSkinMeshes[i]->IsActiveSelf(), i == 1) << i;
    EXPECT_EQ(ErrorLines(), 0);

    // Each time the gun shows, the file is read anew and the last picture goes.
    Texture2D repainted("repainted", kSide, kSide);
    repainted.Fill(Color32{0, 0, 255, 255});
    ASSERT_TRUE(Png::Save(repainted, PaintingsFolder() / "Pistol Overlay.png"));
    // Held as a Ref because it turns false once its object is destroyed. The raw painting pointer
    // above cannot tell, and must not be used after the next ShowGun.
    const Ref<Texture> before = gun->gunRenderer->materials[0]->GetTexture("_OverlayChangeTexture");
    ShowGun();
    EXPECT_FALSE(before) << "the earlier picture is gone";
    EXPECT_EQ(Overlay(gun->gunRenderer)->GetPixel32(0, 0), (Color32{0, 0, 255, 255}));
}

TEST_F(GunCustomizationLoadingManagerTest, APictureThatCannotBeUsedIsLeftOutAndTheRestStillApplies) {
    const std::vector<uint8_t>& whole = PaintingBytes();
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;  // empty: no file
    };
    // Each case fails at a different point: no file, a foreign signature, a PNG that breaks off
    // halfway, and a valid PNG of 64 by 64. All must end the same way, with no overlay and one
    // error line.
    const Case cases[] = {
        {"missing", {}},
        {"not a PNG", {'G', 'I', 'F', '8', '9', 'a', 0, 1, 2, 3}},
        {"truncated", std::vector<uint8_t>(whole.begin(), whole.begin() + whole.size() / 2)},
        {"the wrong size", PaintingBytes(64)},
    };
    for (const Case& c : cases) {
        runtime.reset();
        fs::remove_all(TestFolder());
        runtime = std::make_unique<engine::Runtime>(WithDataFolder());
        Open();
        // The folder is made even when no file follows, so the first case is a missing file; a
        // missing folder has its own test.
        fs::create_directories(PaintingsFolder());
        if (!c.bytes.empty()) SavePainting(c.bytes);
        // Needed for the missing case, which skips SavePainting and would otherwise have no flag,
        // so no attempt to read and no error.
        TypedSettings::SetBool("Pistol Has Overlay Saved", true);
        Settings::SetInt("Pistol Grip", 0);
        Settings::SetInt("PistolSkin Skin", 1);
        ShowGun();
        EXPECT_EQ(Overlay(gun->gunRenderer), nullptr) << c.what;
        EXPECT_EQ(gun->Overlay(), nullptr) << c.what;
        EXPECT_EQ(ErrorLines(), 1) << c.what;
        EXPECT_EQ(gun->gripMeshFilter->mesh->name, "Grip0") << c.what;
        EXPECT_EQ(gun->gunRenderer->materials[0]->GetVector("_GunTextureTilling"), (Vector4{2, 2, 0, 0}))
            << c.what;
    }
}

TEST_F(GunCustomizationLoadingManagerTest, WithoutTheFlagOrTheFolderNoFileIsRead) {
    Open();
    // A picture of the wrong size would log an error if it were opened, so a count of zero shows
    // that the file was not read.
    SavePainting(PaintingBytes(64));
    TypedSettings::SetBool("Pistol Has Overlay Saved", false);
    ShowGun();
    EXPECT_EQ(ErrorLines(), 0) << "no painting saved: nothing is read, nothing is wrong";
    TypedSettings::SetBool("Pistol Has Overlay Saved", true);
    fs::remove_all(PaintingsFolder());
    ShowGun();
    EXPECT_EQ(Overlay(gun->gunRenderer), nullptr);
    EXPECT_EQ(ErrorLines(), 1) << "a painting was saved but its folder has gone";
}

TEST_F(GunCustomizationLoadingManagerTest, SavedIndicesOutsideTheGunsListsSkipTheirStepOnly) {
    Open();
    // The grips are 0 to 2, so 3 is the first index past the end; -1 and 7 try the other lists
    // below and above their ranges.
    Settings::SetInt("Pistol Grip", 3);
    Settings::SetInt("PistolSkin Skin", -1);
    Settings::SetInt("Pistol Skin Mesh", 7);
    ShowGun();
    EXPECT_FALSE(gun->gripMeshFilter->Owner().IsActiveSelf());
    EXPECT_FALSE(gun->gunRenderer->materials[0]->Has("_GunTextureTilling"));
    for (const Ref<GameObject>& skin : gun->pistolSkinMeshes) EXPECT_FALSE(skin->IsActiveSelf());
    // Three bad values but two error lines, so a skipped step does not always leave a trace in the
    // log.
    EXPECT_EQ(ErrorLines(), 2);
}

TEST_F(GunCustomizationLoadingManagerTest, TheEighthRewardDayForcesTheMinigunsSkinEachTimeItShows) {
    struct Case {
        int day;
        bool minigun;
        int skin;  // -1: none saved
    };
    // Days 7 and 9 show that only day 8 itself counts, and the last case that the gun must also
    // carry the minigun flag. When both hold, skin 4 is written over the saved 1.
    const Case cases[] = {{7, true, 1}, {8, true, 4}, {9, true, 1}, {8, false, 1}};
    for (const Case& c : cases) {
        runtime.reset();
        runtime = std::make_unique<engine::Runtime>(WithDataFolder());
        Open(c.minigun);
        Settings::SetInt("Daily Reward Progress", c.day);
        Settings::SetInt("PistolSkin Skin", 1);
        ShowGun();
        EXPECT_EQ(Settings::GetInt("PistolSkin Skin", -1), c.skin) << c.day << " " << c.minigun;
        Settings::SetInt("PistolSkin Skin", 2);
        ShowGun();
        EXPECT_EQ(Settings::GetInt("PistolSkin Skin", -1), c.skin == 4 ? 4 : 2) << "over any later choice";
        // Read after the second ShowGun: the forced skin 4 has tiling {1, 4}, so x is 1, while the
        // later choice of skin 2 has {3, 3}, so x is 3.
        const float tiling = c.skin == 4 ? 1 : 3;
        EXPECT_EQ(gun->gunRenderer->materials[0]->GetVector("_GunTextureTilling").x, tiling) << c.day;
    }
}

}  // namespace
}  // namespace drillmoor

namespace drillmoor {
namespace {

// No data folder at all (a runtime without one): the picture is never looked for at a path built from
// nothing.
class GunLookWithoutDataFolderTest : public engine::testing::RuntimeTest {};

TEST_F(GunLookWithoutDataFolderTest, ThePaintingIsSkippedWithAnError) {
    // Set before the scene starts, because this gun is not hidden first and there is no ShowGun to
    // read the settings later.
    TypedSettings::SetBool("Rifle Has Overlay Saved", true);
    Settings::SetInt("Rifle Grip", 0);
    GunCustomizationLoadingManager* gun = nullptr;
    StartScene([&gun] {
        // No renderer, slide or tiling table is assigned, so the component also has to get by
        // without them.
        gun = GameObject::Create("rifle")->Add<GunCustomizationLoadingManager>();
        gun->customizationPrefix = "Rifle";
        gun->gripMeshes = {std::make_shared<Mesh>("RifleGrip")};
        gun->gripMeshFilter = GameObject::Create("grip")->Add<MeshRenderer>();
    });
    EXPECT_EQ(gun->Overlay(), nullptr);
    EXPECT_EQ(gun->gripMeshFilter->mesh->name, "RifleGrip");
    std::vector<std::string> errors;
    for (const std::string& line : LogLines())
        if (line.starts_with("Error")) errors.push_back(line);
    // An ASSERT, since errors[0] below must not be read from an empty list.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("no data folder"), std::string::npos) << errors[0];
}

}  // namespace
}  // namespace drillmoor
