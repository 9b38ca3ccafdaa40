/*
 * Plays the bunker-tidying level in a small scene and checks it through taps, subtitles and the
 * HUD. Open builds the HUD, a camera and three tappable objects, then advances one frame; TapOn
 * finds an object by name and taps where the camera shows it. Outcomes are read from the manager's
 * count, its animator's triggers and the HUD. Open has to come before a TapOn, since it creates
 * the scene and sets the fixture's pointer.
 */
#include "minigames/bunker_arrangment_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/input_manager.h"
#include "minigames/bunker_objects.h"
#include "scenes/world_builder.h"
#include "tests/support/hud_fixture.h"

namespace drillmoor {
namespace {

const AudioClip kLineA{"LineA", 1};
const AudioClip kLineB{"LineB", 1};

class BunkerTest : public HudTest {
  protected:
    void Open(std::vector<MidDialouges> lines) {
        StartHudScene(
            [lines](UIManager&) {
                GameObject::Create("InputManager")->Add<InputManager>();
                CameraAt("mainCamera", {0, 1, -2}, {0, 1, 0});
                auto* bunker = Prop("bunker", {}).Add<BunkerArrangmentManager>();
                bunker->animator = bunker->Owner().Add<Animator>();
                bunker->audioSource = bunker->Owner().Add<AudioSource>();
                bunker->layerMask = Layers::Bit(8);
                bunker->midDialouges = lines;
                for (const char* name : {"Pant", "Shirt", "Bed"}) {
                    // The post-increment places the objects and counts them in one go: Pant lands
                    // at x -0.4, Shirt at 0 and Bed at 0.4, and totalObjects ends at 3.
                    const float x = -0.4f + 0.4f * static_cast<float>(bunker->totalObjects++);
                    GameObject& object = Prop(name, {x, 1, 0});
                    object.Add<BoxCollider>()->size = {0.2f, 0.2f, 0.2f};
                    object.layer = 8;
                    Prop(std::string(name) + "Mess", {x, 1, 0}, &object);
                }
            },
            3);
        bunker = runtime->FindObject("bunker")->Get<BunkerArrangmentManager>();
        StepFrames(1);
    }
    void TapOn(const char* name) {
        const Vector3 s = Camera::Main()->WorldToScreen(runtime->FindObject(name)->GetTransform().Position());
        Tap({s.x, s.y});
    }

    BunkerArrangmentManager* bunker = nullptr;
};

TEST_F(BunkerTest, EachObjectIsTidiedOnceAndTheLastEndsTheLevel) {
    Open({});
    TapOn("Shirt");
    EXPECT_TRUE(bunker->animator->GetTrigger("Shirt"));
    EXPECT_FALSE(runtime->FindObject("ShirtMess"));
    // A second tap on a tidied object has to leave the count at 1; otherwise tapping one object
    // repeatedly could finish the level.
    TapOn("Shirt");
    EXPECT_EQ(bunker->objectsArranged, 1);
    TapOn("Pant");
    StepSeconds(0.3);
    EXPECT_NEAR(ui().progressBarFillImage->fillAmount, 2.f / 3, 1e-3f);
    TapOn("Bed");
    EXPECT_FALSE(bunker->IsEnabled());
    // The panel is due about four seconds after the last tidy: still hidden at 3.9, shown at 4.1.
    StepSeconds(3.9);
    EXPECT_FALSE(ui().endPanel->IsActive());
    StepSeconds(0.2);
    EXPECT_TRUE(ui().endPanel->IsActive());
}

TEST_F(BunkerTest, VoiceLinesPlayAtTheirCountsAndALineWhoseCountWentByHoldsBackTheRest) {
    struct Case {
        std::vector<MidDialouges> lines;
        std::vector<std::string> subtitles;  // after each tidy
    };
    // In the second case the first entry waits for count 2, so count 1 shows nothing. The entry
    // for count 1 is then next in line and cannot match 3, so "three" is not reached and the
    // subtitle stays at "two".
    const Case cases[] = {
        {{{1, "one", &kLineA, &kLineA}, {2, "two", &kLineB, &kLineB}}, {"one", "two", "two"}},
        {{{2, "two", &kLineA, &kLineA}, {1, "late", &kLineB, &kLineB}, {3, "three", &kLineB, &kLineB}},
         {"", "two", "two"}},
    };
    for (const Case& c : cases) {
        Open(c.lines);
        const char* order[] = {"Pant", "Shirt", "Bed"};
        for (size_t k = 0; k < 3; ++k) {
            TapOn(order[k]);
            EXPECT_EQ(ui().subtitleText->text, c.subtitles[k]) << k;
        }
    }
}

TEST_F(BunkerTest, EachKitKindSetsTheTriggerOfItsName) {
    Open({});
    const std::pair<BunkerObjectType, const char*> kinds[] = {
        {BunkerObjectType::Pant, "Pant"}, {BunkerObjectType::Shirt, "Shirt"}, {BunkerObjectType::Bed, "Bed"}};
    for (const auto& [type, trigger] : kinds) {
        // The kit gets an animator of its own, so the trigger cannot have come from the manager's.
        auto* kit = GameObject::Create(trigger)->Add<BunkerObjects>();
        kit->ObjectType = type;
        kit->Animator = kit->Owner().Add<Animator>();
        kit->PlayObjectAnimation();
        EXPECT_TRUE(kit->Animator->GetTrigger(trigger)) << trigger;
    }
}

}  // namespace
}  // namespace drillmoor
