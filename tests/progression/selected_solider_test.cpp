/*
 * Checks how a soldier's look is put together from saved settings, and how its scripted moves end.
 * Dress saves a set of keys, builds a whole scene in a new runtime and steps one frame; the tests
 * then read which objects are active, which materials and textures are in place and what was
 * logged. The scene starts with marker values such as "SceneSkin" and "ScenePortrait", so a step
 * that was skipped can be told from one that ran. Tests that dress several soldiers call Dress
 * again, which replaces the runtime and sets body and look anew.
 */
#include "progression/selected_solider.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/animator.h"
#include "platform/game_object.h"
#include "platform/material.h"
#include "platform/renderer.h"
#include "platform/settings.h"
#include "platform/settings_store.h"
#include "platform/sprite_renderer.h"
#include "platform/texture.h"
#include "tests/support/expect_near.h"
#include "tests/support/runtime_fixture.h"

namespace drillmoor {
namespace {

using engine::testing::ExpectNear;

using Keys = std::map<std::string, int>;

// The player's soldier with three models, every option list of both genders (three of each, but four hairs),
// skins, a dress texture, photo props and a portrait, dressed from `keys`.
class SelectedSoliderTest : public engine::testing::RuntimeTest {
  protected:
    // The old runtime is destroyed before the next is constructed, so two never exist side by
    // side. The keys are saved before the scene starts, so they are in place whenever the
    // component first looks for them. Calling this again drops the previous scene, and pointers
    // into it must not be used afterwards.
    void Dress(const Keys& keys, const std::function<void(SelectedSolider&)>& arrange = {}) {
        runtime.reset();
        runtime = std::make_unique<engine::Runtime>();
        for (const auto& [key, value] : keys) Settings::SetInt(key, value);
        StartScene([this, arrange] {
            body = GameObject::Create("soldier");
            look = body->Add<SelectedSolider>();
            // All three models start active and in "SceneSkin", so ShownModel gives -2 until the
            // component has put two of them away. The dresses start hidden instead, so one on show
            // was turned on by the component.
            for (int i = 0; i < 3; ++i) {
                PlayerMeshInfo model;
                model.playerMesh = Part("playerMesh" + std::to_string(i));
                model.playerMesh->Add<SkinnedMeshRenderer>()->SetMaterial(
                    std::make_shared<Material>("SceneSkin"));
                model.dress = Part("dress" + std::to_string(i))->Add<SkinnedMeshRenderer>();
                model.dress->Owner().SetActive(false);
                look->playerMesh.push_back(model);
                look->playerMeshBoxing.push_back(Part("boxer" + std::to_string(i)));
            }
            // The options start hidden, so any index Shown reports was turned on after the scene
            // was built. Hair has four entries where the other lists have three, which makes 3 a
            // valid index for hair alone.
            look->malehairMesh = Options("malehair", 4);
            look->femaleHairMesh = Options("femalehair", 4);
            look->maleDressMesh = Options("maledress", 3);
            look->femaleDressMesh = Options("femaledress", 3);
            look->glassMesh = Options("glass", 3);
            look->shoeMesh = Options("shoe", 3);
            look->maleBeards = Options("beard", 3);
            look->femaleEyelash = Options("eyelash", 3);
            // Index 1 here and index 2 for the eyelashes differ from the 0 that a missing choice
            // falls back to elsewhere. A result of 1 or 2 with nothing saved therefore means the
            // list was left untouched.
            look->glassMesh[1]->SetActive(true);  // the scene's own glasses
            look->femaleEyelash[2]->SetActive(true);
            look->maleExtraDress = Part("maleExtraDress");
            look->femaleExtraDress = Part("femaleExtraDress");
            look->maleExtraDress->SetActive(false);
            look->femaleExtraDress->SetActive(false);
            for (int i = 0; i < 3; ++i) {
                look->maleSkinTexure.push_back(std::make_shared<Material>("MaleSkin" + std::to_string(i)));
                look->femaleSkinTexure.push_back(
                    std::make_shared<Material>("FemaleSkin" + std::to_string(i)));
            }
            // Both rifle bodies are active and have no material, so a material found on one later
            // was put there by the rifle level's skin step.
            look->riflCharactereMesh = Part("rifleMan")->Add<MeshRenderer>();
            look->riflFemaleCharactereMesh = Part("rifleWoman")->Add<MeshRenderer>();
            for (int i = 0; i < 2; ++i) {
                pictures.push_back(std::make_unique<Texture2D>("Pattern" + std::to_string(i), 2, 2));
                look->dressTexture.push_back(pictures.back().get());
            }
            pictures.push_back(std::make_unique<Texture2D>("HisPhoto", 2, 2));
            look->maleLoverPhoto = pictures.back().get();
            pictures.push_back(std::make_unique<Texture2D>("HerPhoto", 2, 2));
            look->femaleLoverPhoto = pictures.back().get();
            look->meshToChange = Part("locker");
            auto* locker = look->meshToChange->Add<MeshRenderer>();
            // Two slots, with the dress slot set to 1 below: the pattern has to land on "Cloth",
            // and DressPattern reads that same slot. Changing the slot number means changing that
            // helper too.
            locker->SetMaterial(std::make_shared<Material>("Frame"), 0);
            locker->SetMaterial(std::make_shared<Material>("Cloth"), 1);
            look->dressMaterialSlotNumber = 1;
            look->selectDress = true;
            for (int i = 0; i < 2; ++i) {
                auto* photo = Part("photo" + std::to_string(i))->Add<MeshRenderer>();
                // A separate material for each prop, made here on purpose: the saved-choices test
                // checks that the two are still distinct after the photo has been set.
                photo->SetMaterial(std::make_shared<Material>("PhotoFrame"));
                look->photoPropRenderer.push_back(photo);
            }
            look->characterSprite = Part("portrait")->Add<SpriteRenderer>();
            look->characterSprite->sprite = "ScenePortrait";
            look->char1 = "Portrait1";
            look->char2 = "Portrait2";
            look->char3 = "Portrait3";
            // Runs last, when every list and renderer is filled in, so a test can override any
            // default, even setting a reference to null, before the first frame.
            if (arrange) arrange(*look);
        });
        // The expectations read the state after this one frame; a look that needed more frames to
        // settle would fail them.
        StepFrames(1);
    }
    GameObject* Part(const std::string& name) { return GameObject::Create(name, body); }
    // Makes hidden children of the soldier, named by the list's name and their index, such as
    // "shoe0" to "shoe2".
    std::vector<Ref<GameObject>> Options(const std::string& name, int count) {
        std::vector<Ref<GameObject>> options;
        for (int i = 0; i < count; ++i) {
            GameObject* option = Part(name + std::to_string(i));
            option->SetActive(false);
            options.push_back(option);
        }
        return options;
    }
    // The one option on show: its index, -1 for none, -2 for more than one.
    static int Shown(const std::vector<Ref<GameObject>>& options) {
        // The first active option stores its index and a second turns it into -2. With 0 and 2
        // active the value goes -1, 0, -2; a third active one keeps it at -2, since only -1 lets
        // an index in.
        int shown = -1;
        for (size_t i = 0; i < options.size(); ++i)
            if (options[i]->IsActiveSelf()) shown = shown == -1 ? static_cast<int>(i) : -2;
        return shown;
    }
    int ShownModel() const {
        std::vector<Ref<GameObject>> models;
        for (const PlayerMeshInfo& model : look->playerMesh) models.push_back(model.playerMesh);
        return Shown(models);
    }
    // A dress is held as a renderer, so its visibility is read from the object that owns it.
    // Indices match those of playerMesh, so the result can be compared with ShownModel.
    int ShownDress() const {
        std::vector<Ref<GameObject>> dresses;
        for (const PlayerMeshInfo& model : look->playerMesh) dresses.push_back(&model.dress->Owner());
        return Shown(dresses);
    }
    // Reads material slot 0 by name. It works for models that are not on show too, which is how
    // the tests prove that those kept "SceneSkin".
    std::string SkinOf(int model) const {
        return look->playerMesh[model].playerMesh->Get<Renderer>()->materials[0]->name;
    }
    std::string Photo(int prop) const {
        // A material whose "_BaseMap" was not set gives null here, which the next line has to
        // catch before asking for a name.
        const Texture* photo = look->photoPropRenderer[prop]->materials[0]->GetTexture("_BaseMap");
        return photo ? photo->Name() : "";
    }
    std::string DressPattern() const {
        const Texture* pattern = look->meshToChange->Get<Renderer>()->materials[1]->GetTexture("_BaseMap");
        return pattern ? pattern->Name() : "";
    }
    // Goes by the prefix of each line, so a message with "Error" further in does not count.
    bool LoggedError() const {
        for (const std::string& line : LogLines())
            if (line.starts_with("Error")) return true;
        return false;
    }

    // Raw pointers into the running scene, which owns both objects. They are valid from one Dress
    // call until the next.
    GameObject* body = nullptr;
    SelectedSolider* look = nullptr;
    // Owns the textures, while the component is given plain pointers to them. Each Dress adds four
    // (two patterns, two photos) and nothing is removed, so back() is the one just made even after
    // several calls.
    std::vector<std::unique_ptr<Texture2D>> pictures;
};

TEST_F(SelectedSoliderTest, AFreshPlayerIsModelZeroInTheFirstFemaleSkinWithOptionZero) {
    Dress({});
    // The default of -1 tells a key that was never written from one saved as 0. The fresh look
    // writes 0 for shoes, dress and hair but leaves glasses unsaved, which is why the scene's own
    // pair stays on below.
    EXPECT_EQ(Settings::GetInt("ShoeStyle", -1), 0);
    EXPECT_EQ(Settings::GetInt("DressStyle", -1), 0);
    EXPECT_EQ(Settings::GetInt("HairStyle", -1), 0);
    EXPECT_FALSE(Settings::HasKey("GlassStyle"));
    EXPECT_EQ(ShownModel(), 0);
    EXPECT_EQ(ShownDress(), 0) << "the model's own dress, the others' put away";
    EXPECT_EQ(SkinOf(0), "FemaleSkin0") << "no \"IsMale\" means a woman";
    EXPECT_EQ(Shown(look->femaleHairMesh), 0);
    EXPECT_EQ(Shown(look->femaleDressMesh), 0);
    EXPECT_EQ(Shown(look->shoeMesh), 0);
    EXPECT_EQ(Shown(look->glassMesh), 1) << "as in the scene";
    EXPECT_EQ(Shown(look->femaleEyelash), 2) << "as in the scene";
    EXPECT_EQ(Shown(look->malehairMesh), -1);
    EXPECT_EQ(Photo(0), "HisPhoto");
    EXPECT_EQ(look->characterSprite->sprite, "Portrait1");
    EXPECT_EQ(DressPattern(), "") << "no dress number saved";
    EXPECT_FALSE(LoggedError());
}

// The saved glasses, 0, differ from the scene's 1, so the check also proves that the old pair was
// taken off. Portraits count from one where ids count from zero: id 2 shows char3.
TEST_F(SelectedSoliderTest, TheSavedChoicesDressTheSavedModel) {
    Dress({{"characterId", 2},
           {"IsMale", 1},
           {"SkinCustomization", 1},
           {"HairStyle", 3},
           {"DressStyle", 2},
           {"GlassStyle", 0},
           {"ShoeStyle", 1},
           {"FacialCustomization", 2},
           {"DressNumber", 1}});
    EXPECT_EQ(ShownModel(), 2);
    EXPECT_EQ(ShownDress(), 2);
    EXPECT_EQ(SkinOf(2), "MaleSkin1");
    EXPECT_EQ(SkinOf(0), "SceneSkin") << "models not shown are not skinned";
    EXPECT_EQ(Shown(look->malehairMesh), 3);
    EXPECT_EQ(Shown(look->maleDressMesh), 2);
    EXPECT_EQ(Shown(look->glassMesh), 0);
    EXPECT_EQ(Shown(look->shoeMesh), 1);
    EXPECT_EQ(Shown(look->maleBeards), 2);
    EXPECT_EQ(Shown(look->femaleHairMesh), -1) << "a man's look leaves the women's options alone";
    EXPECT_EQ(Shown(look->femaleEyelash), 2);
    EXPECT_EQ(Photo(0), "HerPhoto") << "a man keeps her photo";
    EXPECT_EQ(Photo(1), "HerPhoto");
    // Compares the material objects, not their contents: both props show the same photo, yet a
    // change to one prop's material must not reach the other.
    EXPECT_EQ(
        look->photoPropRenderer[0]->materials[0].get() == look->photoPropRenderer[1]->materials[0].get(),
        false)
        << "each prop's own material";
    EXPECT_EQ(DressPattern(), "Pattern1");
    EXPECT_EQ(look->characterSprite->sprite, "Portrait3");
    EXPECT_FALSE(LoggedError());
}

// Each case sets one flag on the same saved man and lists what should then be on show. The four
// booleans stand for the extra dress, the saved dress with the model's own, the hair and the saved
// glasses; shoes and beard must come through under all three flags.
TEST_F(SelectedSoliderTest, TheLevelsFlagsLeaveOutWhatTheySay) {
    const Keys saved{{"characterId", 1}, {"IsMale", 1},    {"HairStyle", 2},          {"DressStyle", 1},
                     {"GlassStyle", 2},  {"ShoeStyle", 2}, {"FacialCustomization", 1}};
    struct Case {
        const char* flag;
        std::function<void(SelectedSolider&)> set;
        bool extraDress, savedDress, hair, glasses;
    };
    const Case cases[] = {
        {"dontShowSavedDress", [](SelectedSolider& s) { s.dontShowSavedDress = true; }, true, false, true,
         true},
        {"dontShowHair", [](SelectedSolider& s) { s.dontShowHair = true; }, false, true, false, true},
        {"showSavingGlass off", [](SelectedSolider& s) { s.showSavingGlass = false; }, false, true, true,
         false},
    };
    for (const Case& c : cases) {
        Dress(saved, c.set);
        EXPECT_EQ(look->maleExtraDress->IsActiveSelf(), c.extraDress) << c.flag;
        // The saved id is 1, so the model's own dress is at index 1. It must go along with the
        // saved dress option, not stay on under the extra dress.
        EXPECT_EQ(ShownDress() == 1, c.savedDress) << c.flag;
        EXPECT_EQ(Shown(look->maleDressMesh) == 1, c.savedDress) << c.flag;
        EXPECT_EQ(Shown(look->malehairMesh) == 2, c.hair) << c.flag;
        // The saved pair is 2 and the scene's is 1: with the flag off the scene's pair stays on,
        // so the expected index is 1 and not -1.
        EXPECT_EQ(Shown(look->glassMesh), c.glasses ? 2 : 1) << c.flag;
        EXPECT_EQ(Shown(look->shoeMesh), 2) << c.flag;
        EXPECT_EQ(Shown(look->maleBeards), 1) << c.flag;
        EXPECT_FALSE(look->femaleExtraDress->IsActiveSelf()) << c.flag;
    }
}

TEST_F(SelectedSoliderTest, SelectPlayerLeavesTheLookButNotTheTextureThePhotoOrThePortrait) {
    Dress({{"characterId", 1}, {"IsMale", 0}, {"HairStyle", 2}, {"DressNumber", 0}},
          [](SelectedSolider& s) { s.selectPlayer = true; });
    // All three models still active is the state the scene was built in, which shows that the
    // model step did not run at all.
    for (const PlayerMeshInfo& model : look->playerMesh) EXPECT_TRUE(model.playerMesh->IsActiveSelf());
    EXPECT_EQ(Shown(look->femaleHairMesh), -1);
    EXPECT_EQ(SkinOf(1), "SceneSkin");
    EXPECT_EQ(DressPattern(), "Pattern0");
    EXPECT_EQ(Photo(0), "HisPhoto");
    EXPECT_EQ(look->characterSprite->sprite, "Portrait2");
}

TEST_F(SelectedSoliderTest, BoxingAndRifleLevelsShowTheirOwnBodies) {
    Dress({{"characterId", 1}}, [](SelectedSolider& s) { s.type = SelectedSolider::LevelType::Boxing; });
    EXPECT_EQ(Shown(look->playerMeshBoxing), 1);
    // The ordinary models are neither chosen nor hidden on a boxing level; only the boxers' list
    // is narrowed to one.
    for (const PlayerMeshInfo& model : look->playerMesh) EXPECT_TRUE(model.playerMesh->IsActiveSelf());

    struct Case {
        int isMale;
        bool man;
        const char* skin;
    };
    for (const Case c : {Case{1, true, "MaleSkin2"}, Case{0, false, "FemaleSkin2"}}) {
        Dress({{"IsMale", c.isMale}, {"SkinCustomization", 2}},
              [](SelectedSolider& s) { s.type = SelectedSolider::LevelType::TextureSelection; });
        EXPECT_EQ(look->riflCharactereMesh->Owner().IsActiveSelf(), c.man);
        EXPECT_EQ(look->riflFemaleCharactereMesh->Owner().IsActiveSelf(), !c.man);
        // The body is picked by the expected gender, and at(0) finds an entry only if the skin
        // step gave this body a material, as it was built with none.
        const Renderer& shown = c.man ? *look->riflCharactereMesh : *look->riflFemaleCharactereMesh;
        EXPECT_EQ(shown.materials.at(0)->name, c.skin);
    }
    // Without both bodies the rifle level leaves them as they are.
    Dress({{"IsMale", 1}}, [](SelectedSolider& s) {
        s.type = SelectedSolider::LevelType::TextureSelection;
        // Set to null inside the builder, so the component never sees both bodies.
        s.riflFemaleCharactereMesh = nullptr;
    });
    EXPECT_TRUE(look->riflCharactereMesh->Owner().IsActiveSelf());
    // A man's body would be active either way. The empty material list is what shows that the
    // whole step was skipped, skin included.
    EXPECT_TRUE(look->riflCharactereMesh->materials.empty());
}

// Saved values the level cannot use (an edited file, an older save): the soldier never vanishes, and each
// other step falls back on its own.
TEST_F(SelectedSoliderTest, SavedIndicesOutsideTheListsFallBackStepByStep) {
    // Each index is past its end: 3 of three models, 7 of three skins, 5 of two patterns, 9 of
    // four hairs. Only the model falls back to 0; the other three leave the scene as it was or
    // show nothing. Shoes have no key here, so they still get option 0.
    Dress({{"characterId", 3}, {"SkinCustomization", 7}, {"DressNumber", 5}, {"HairStyle", 9}});
    EXPECT_EQ(ShownModel(), 0);
    EXPECT_EQ(SkinOf(0), "SceneSkin");
    EXPECT_EQ(DressPattern(), "");
    EXPECT_EQ(Shown(look->femaleHairMesh), -1) << "an option outside its list hides them all";
    EXPECT_EQ(Shown(look->shoeMesh), 0);
    EXPECT_EQ(look->characterSprite->sprite, "ScenePortrait") << "id 3 has no portrait";
    EXPECT_TRUE(LoggedError());

    // The same fallback below the range, on the list of boxers: -1 gives boxer 0, while the
    // portrait, which has no entry for -1, stays.
    Dress({{"characterId", -1}}, [](SelectedSolider& s) { s.type = SelectedSolider::LevelType::Boxing; });
    EXPECT_EQ(Shown(look->playerMeshBoxing), 0);
    EXPECT_EQ(look->characterSprite->sprite, "ScenePortrait");
}

TEST_F(SelectedSoliderTest, ScriptedMovesWalkToTheTargetAndEndInTheirState) {
    Dress({}, [this](SelectedSolider& s) {
        // The soldier is captured through the fixture, as body is already set when this runs.
        s.anim = body->Add<Animator>();
        s.characterSpeed = 1;
        GameObject* spot = GameObject::Create("target");
        spot->GetTransform().SetPosition({4, 0, 0});
        spot->GetTransform().SetEulerAngles({0, 90, 0});
        s.target = spot;
    });
    look->MoveToTargetAndRotate();
    EXPECT_EQ(look->anim->StateName(), "Walk");
    // Half of the 4 units after half a second: with characterSpeed at 1 the walk takes one second,
    // not one second per unit. The next wait makes 1.3 s in all, enough for the turn as well.
    StepSeconds(0.5);
    EXPECT_NEAR(body->GetTransform().Position().x, 2, 0.1f) << "linear";
    StepSeconds(0.8);
    ExpectNear(body->GetTransform().Position(), {4, 0, 0});
    EXPECT_EQ(look->anim->StateName(), "Idle");
    EXPECT_NEAR(body->GetTransform().EulerAngles().y, 90, 0.5f);

    // The soldier stands at (4, 0, 0) with a yaw of 90 from the first move. The target now lies
    // straight along +z, so facing it means yaw 0, and the later 90 can only come from the
    // target's own rotation.
    look->target->GetTransform().SetPosition({4, 0, 6});
    look->MoveToTargetWithStartRotation();
    EXPECT_NEAR(body->GetTransform().EulerAngles().y, 0, 0.5f) << "faces the target first";
    EXPECT_EQ(look->anim->StateName(), "Run");
    StepSeconds(1.3);
    EXPECT_NEAR(body->GetTransform().EulerAngles().y, 90, 0.5f) << "then turns as the target does";
    EXPECT_EQ(look->anim->StateName(), "Idle");

    look->target->GetTransform().SetPosition({0, 0, 6});
    // The argument is a wait in seconds: nothing has moved at 0.9 s, and the target is reached by
    // 1.6 s. The final yaw of 180 is the move's own, as the target is still turned to 90.
    look->GetOutFromTankerFail(1);
    StepSeconds(0.9);
    ExpectNear(body->GetTransform().Position(), {4, 0, 6}, 1e-3f, "still waiting");
    StepSeconds(0.7);
    ExpectNear(body->GetTransform().Position(), {0, 0, 6});
    StepSeconds(0.6);
    EXPECT_NEAR(body->GetTransform().LocalEulerAngles().y, 180, 0.5f);
    EXPECT_EQ(look->anim->StateName(), "Sad");

    GameObject* hatch = GameObject::Create("hatch");
    hatch->GetTransform().SetPosition({1, 3, 1});
    look->MoveToUpPosition(hatch->GetTransform());
    ExpectNear(body->GetTransform().Position(), {1, 3, 1});
    // Parenting has to keep the world position. Were (1, 3, 1) kept as the local position instead,
    // the soldier would jump to (2, 6, 2).
    look->MakeChild(*hatch);
    EXPECT_EQ(body->GetTransform().Parent(), &hatch->GetTransform());
    ExpectNear(body->GetTransform().Position(), {1, 3, 1}, 1e-3f, "keeps its place");
}

}  // namespace
}  // namespace drillmoor
