/*
 * Builds a complete scene for tests of choosing and dressing a recruit, and gives them helpers to
 * tap at world points and to read where a recruit stands and what its animator plays. Open creates
 * the managers, HUD, cameras and recruits in one build and runs the test's callback last, so the
 * callback can wire its component to finished objects, usually through Fill. The pointers to those
 * objects are kept in the fixture and shared by the helpers, so they are of use once the build has
 * run. Taps are projected through the current main camera and therefore follow a change of view.
 */
#pragma once
// A character choice on the real level HUD: a line of four recruits on the pick layer (two men, two women),
// a camera list of the line, three dressing close-ups and the salute, and a customization panel of three
// four-option panels made by hand for the HUD. The test adds the choice component.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/camera_manager.h"
#include "core/game_manager.h"
#include "core/input_manager.h"
#include "core/ui_manager.h"
#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/camera.h"
#include "platform/game_object.h"
#include "platform/material.h"
#include "platform/renderer.h"
#include "progression/character_customization_panel.h"
#include "progression/soldier.h"
#include "progression/soldier_picking.h"
#include "tests/support/hud_fixture.h"

namespace drillmoor {

class RecruitLineTest : public HudTest {
  protected:
    static constexpr int kOptions = 4;
    // A static object because the audio sources keep its address, which has to stay valid for as
    // long as a scene uses it.
    static inline const AudioClip kVoice{"Voice", 1};
    // Midway between recruit 0 at x -2.4 and recruit 1 at x -0.8, and 1 nearer the camera than the
    // line. With its top at y 0.75, it leaves a tap on either one's chest unobstructed from the
    // first camera.
    static constexpr Vector3 kCrate{-1.6f, 0.5f, 3};

    // The scene, then `addChoice` inside the same build.
    void Open(const std::function<void()>& addChoice) {
        engine::BuildList builds = HudBuilds();
        // The callback is copied into the builder, so the builder does not depend on Open's
        // argument staying alive.
        builds.AddScene("Test", [this, addChoice] {
            game = GameObject::Create("GameManager")->Add<GameManager>();
            GameObject::Create("InputManager")->Add<InputManager>();
            hud = &BuildTestHud();
            hud->characterCustomizationPanel = &HandPanel();
            cameras = GameObject::Create("cameraManager")->Add<CameraManager>();
            // Each pair is an eye position and the point it looks at. The first looks at the line
            // at z 4, the others at z 1.5, where the spot is.
            const Vector3 poses[][2] = {{{0, 1.6f, -6}, {0, 1.2f, 4}},
                                        {{0, 1.3f, -0.5f}, {0, 1, 1.5f}},
                                        {{0.6f, 2, 0}, {0, 1.7f, 1.5f}},
                                        {{0, 1.6f, 0.4f}, {0, 1.55f, 1.5f}},
                                        {{0, 1.8f, -4}, {0, 1.2f, 1.5f}}};
            for (const auto& pose : poses) {
                GameObject* eye = GameObject::Create("camera" + std::to_string(cameras->cameras.size()));
                // All the cameras carry the main tag, while just one of them starts active.
                eye->tag = std::string(Camera::kMainTag);
                eye->GetTransform().SetPosition(pose[0]);
                eye->GetTransform().LookAt(pose[1]);
                eye->Add<Camera>();
                // The list is still empty for the first camera alone, so that one starts active.
                // This has to come before the push_back, or none would.
                eye->SetActive(cameras->cameras.empty());
                cameras->cameras.push_back(eye);
            }
            game->cameraManager = cameras;
            spot = GameObject::Create("spot");
            spot->GetTransform().SetPosition({0, 0, 1.5f});
            exit = GameObject::Create("exit");
            exit->GetTransform().SetPosition({9, 0, 4});
            exit->GetTransform().SetEulerAngles({0, 90, 0});
            const bool male[] = {true, false, true, false};
            // The spot and exit must exist by now, because Recruit stores the one and takes the
            // transform of the other.
            for (int i = 0; i < 4; ++i) line.push_back(Recruit(i, male[i]));
            // Something else on the pick layer, between the line and the camera.
            GameObject* crate = GameObject::Create("crate");
            // Sharing the recruits' layer but having no Soldier, the crate lets a test hit
            // something that the layer alone does not rule out.
            crate->layer = SoldierPicking::kSoldierLayer;
            crate->GetTransform().SetPosition(kCrate);
            crate->Add<BoxCollider>()->size = {0.5f, 0.5f, 0.5f};
            voice = GameObject::Create("playerAudio")->Add<AudioSource>();
            voice->clip = &kVoice;
            // Created as a child of the voice object. Fill hands over just that parent source.
            femaleVoice = GameObject::Create("femaleVoice", &voice->Owner())->Add<AudioSource>();
            femaleVoice->clip = &kVoice;
            selectionButton = GameObject::Create("selectionButton");
            selectionButton->SetActive(false);
            hint = GameObject::Create("TextTutorialForSelection");
            // Runs last in the build, when the line, cameras, voices, button and hint can all be
            // wired up.
            addChoice();
        });
        StartBuilds(std::move(builds));
        StepFrames(2);  // the choice's first frame, and the colliders in the physics world
    }

    // Where a world point shows through the main camera.
    Vector2 ScreenOf(Vector3 world) const {
        // The z of the result is depth and is dropped, since a tap needs x and y alone.
        const Vector3 seen = Camera::Main()->WorldToScreen(world);
        return {seen.x, seen.y};
    }
    void TapAt(Vector3 world) { Tap(ScreenOf(world)); }
    // A tap on the recruit's chest.
    void TapOn(const Soldier& soldier) { TapAt(soldier.GetTransform().Position() + Vector3{0, 1, 0}); }

    // Meant to be called from the callback given to Open: the members it copies are null until the
    // build has set them.
    void Fill(SoldierPicking& choice, float walk = 1) {
        choice.movementSpeed = walk;
        choice.selectionButton = selectionButton;
        choice.TextTutorialForSelection = hint;
        choice.playerAudio = voice;
    }

    Vector3 PositionOf(int recruit) const { return line[recruit]->GetTransform().Position(); }
    std::string StateOf(int recruit) const { return line[recruit]->animator->StateName(); }

    // The scene's objects, not owned here: the build creates them and sets these pointers.
    GameManager* game = nullptr;
    UIManager* hud = nullptr;
    CameraManager* cameras = nullptr;
    CharacterCustomizationPanel* panel = nullptr;
    GameObject* spot = nullptr;
    GameObject* exit = nullptr;
    std::vector<Soldier*> line;
    AudioSource* voice = nullptr;
    AudioSource* femaleVoice = nullptr;
    GameObject* selectionButton = nullptr;
    GameObject* hint = nullptr;

  private:
    Soldier* Recruit(int i, bool male) {
        GameObject* body = GameObject::Create("recruit" + std::to_string(i));
        body->layer = SoldierPicking::kSoldierLayer;
        // Spaces the line evenly around the middle: x is -2.4, -0.8, 0.8 and 2.4 for recruits 0 to
        // 3.
        body->GetTransform().SetPosition({-2.4f + 1.6f * static_cast<float>(i), 0, 4});
        auto* collider = body->Add<BoxCollider>();
        // Centred at half its height, the box reaches from the ground to 1.8, so TapOn's point at
        // height 1 falls inside it.
        collider->center = {0, 0.9f, 0};
        collider->size = {0.8f, 1.8f, 0.5f};
        auto* soldier = body->Add<Soldier>();
        soldier->soldierCollider = collider;
        soldier->animator = body->Add<Animator>();
        soldier->animator->Play("Idle");
        soldier->solderTargetPos = spot;
        soldier->soldierExitPos = &exit->GetTransform();
        // The numbers run differently from field to field so that a mix-up shows: recruit 0 has
        // character 0, hair 3 and shoe 0, recruit 1 has 1, 2 and 1. Recruits 0 and 3 share
        // character 0.
        soldier->characterId = i % 3;
        soldier->hairIndex = 3 - i;
        soldier->shoeIndex = i;
        // Three different starting choices, so that reading one in place of another gives a wrong
        // number.
        soldier->hairCustomization = 1;
        soldier->skinCustomization = 2;
        soldier->facialCustomization = 0;
        soldier->isMale = male;
        soldier->playerBodyMesh = GameObject::Create("body", body)->Add<SkinnedMeshRenderer>();
        // Every recruit gets the parts of both genders, whatever isMale says, so the choice
        // between the sets is left to the code under test.
        for (int k = 0; k < kOptions; ++k) {
            soldier->maleHair.push_back(GameObject::Create("maleHair", body));
            soldier->femaleHair.push_back(GameObject::Create("femaleHair", body));
            soldier->maleBeards.push_back(GameObject::Create("maleBeards", body));
            soldier->femaleEyelash.push_back(GameObject::Create("femaleEyelash", body));
            soldier->maleSkinTexure.push_back(std::make_shared<Material>("MaleSkin" + std::to_string(k)));
            soldier->femaleSkinTexture.push_back(
                std::make_shared<Material>("FemaleSkin" + std::to_string(k)));
        }
        return soldier;
    }

    // Sets the fixture's panel as a side effect and returns the same component as the Behaviour
    // that the HUD field points to.
    Behaviour& HandPanel() {
        GameObject* root = GameObject::Create("characterCustomizationPanel");
        root->SetActive(false);
        panel = root->Add<CharacterCustomizationPanel>();
        // The order matters: the panels are pushed in this order and then picked by index, 0 for
        // skin, 1 for hair and 2 for facial.
        const CustomizationStage stages[] = {CustomizationStage::skinSelection,
                                             CustomizationStage::hairSelection,
                                             CustomizationStage::facialSelection};
        for (CustomizationStage stage : stages) {
            // Created without a parent, so the inactive root does not switch the option panels
            // off.
            GameObject* options = GameObject::Create("optionPanel");
            options->GetTransform().SetLocalPosition({0, -900, 0});
            auto* selection = options->Add<SelectionPanelCustomization>();
            selection->customizationStage = stage;
            selection->selectionText = GameObject::Create("text", options)->Add<Text>();
            for (int k = 0; k < kOptions; ++k)
                selection->SelectionImages.push_back(GameObject::Create("option", options)->Add<Image>());
            panel->selectionPanelCustomizations.push_back(selection);
        }
        panel->skinSelectionPanel = &panel->selectionPanelCustomizations[0]->GetTransform();
        panel->hairSelectionPanel = &panel->selectionPanelCustomizations[1]->GetTransform();
        panel->facialSelectionPanel = &panel->selectionPanelCustomizations[2]->GetTransform();
        // The facial panel offers three options at the start, its fourth image being switched off,
        // whereas the other two show four.
        panel->selectionPanelCustomizations[2]->SelectionImages[3]->Owner().SetActive(false);
        GameObject* confirm = GameObject::Create("confirm", root);
        // The confirm button starts at scale zero: it exists but cannot be seen until something
        // scales it up.
        confirm->GetTransform().SetLocalScale(Vector3::Zero());
        panel->selectionButton = confirm->Add<Button>();
        for (const char* stem : {"Skin", "Hair", "Facial"}) {
            const std::string s(stem);
            std::vector<std::string> male, female;
            for (int k = 0; k < kOptions; ++k) {
                male.push_back("Male" + s + std::to_string(k));
                // The female lists are one shorter than the male ones: hair gives MaleHair0 to
                // MaleHair3 but FemaleHair0 to FemaleHair2. A test can thus meet an option image
                // with no sprite for it.
                if (k < kOptions - 1) female.push_back("Female" + s + std::to_string(k));
            }
            (s == "Skin"   ? panel->maleSkinSelectionSprite
             : s == "Hair" ? panel->maleHairSprite
                           : panel->maleFacialSprite) = male;
            (s == "Skin"   ? panel->femaleSkinSelectionSprite
             : s == "Hair" ? panel->femaleHairSprite
                           : panel->femaleFacialSprite) = female;
        }
        // One text per stage, in the same skin, hair, facial order as the panels.
        panel->maleSelectionDescription = {"HIS SKIN", "HIS HAIR", "HIS BEARD"};
        panel->femaleSelectionDescription = {"HER SKIN", "HER HAIR", "HER LASHES"};
        return *panel;
    }
};

}  // namespace drillmoor
