/*
 * Runs tweens on lights, renderers and audio sources and checks that each reaches its end value,
 * dies with its target and leaves other objects alone. The fixture offers a table of targets, each
 * holding a way to start the tween and a way to read the result, so one loop covers them alike.
 * Tests step to the middle and to the end of a one-second tween.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "platform/audio.h"
#include "platform/ease.h"
#include "platform/game_object.h"
#include "platform/light.h"
#include "platform/material.h"
#include "platform/renderer.h"
#include "platform/runtime.h"
#include "platform/tween.h"
#include "tests/support/runtime_fixture.h"

namespace engine {
namespace {

using testing::RuntimeTest;

// Walls whose renderers share one white material, a sun and a voice; 60 frames a second, so 30 frames are
// half a second.
class TweenTargetsTest : public RuntimeTest {
  protected:
    void SetUp() override {
        // Both colours start white so that every channel is 1, the common start value that the
        // target table relies on.
        brick->SetColour(Material::kMainColour, Color::White());
        brick->SetColour("_EmissionColor", Color::White());
        StartScene([] {});
    }

    MeshRenderer* NewWall() {
        auto* wall = GameObject::Create("wall")->Add<MeshRenderer>();
        wall->SetMaterial(brick);
        return wall;
    }

    // Each target on an object of its own, with a value that starts at 1: a tween of it to 0 over 1 s, and
    // how to read it.
    struct Target {
        const char* what;
        // Gives a test the way to the owning object, which it destroys under the running tween.
        Component* component;
        std::function<Tween()> toZero;
        std::function<float()> value;
    };
    // Each colour target is read through a single channel that goes from 1 to 0: green for the
    // main colour, red for the named one. The readers fetch `materials[0]` anew each time, because
    // the tween leaves the shared material unchanged and colours one belonging to that renderer.
    std::vector<Target> Targets() {
        auto* sun = GameObject::Create("sun")->Add<Light>();
        MeshRenderer* wall = NewWall();
        MeshRenderer* glowingWall = NewWall();
        auto* voice = GameObject::Create("voice")->Add<AudioSource>();
        return {
            {"light intensity", sun, [sun] { return Tween::Intensity(*sun, 0, 1); },
             [sun] { return sun->intensity; }},
            {"main colour", wall,
             [wall] {
                 return Tween::MaterialColour(*wall, {1, 0, 1, 1}, 1);
             },
             [wall] { return wall->materials[0]->GetColour(Material::kMainColour).g; }},
            {"named colour", glowingWall,
             [glowingWall] {
                 return Tween::MaterialColour(*glowingWall, "_EmissionColor", Color::Black(), 1);
             },
             [glowingWall] { return glowingWall->materials[0]->GetColour("_EmissionColor").r; }},
            {"audio volume", voice, [voice] { return Tween::Volume(*voice, 0, 1); },
             [voice] { return voice->volume; }},
        };
    }

    std::shared_ptr<Material> brick = std::make_shared<Material>("Brick");
};

TEST_F(TweenTargetsTest, EachTargetGoesToItsEndValue) {
    std::vector<Target> targets = Targets();
    std::vector<Tween> tweens;
    // Linear, so that the value after half the time is 0.5.
    for (Target& t : targets) tweens.push_back(t.toZero().SetEase(Ease::Linear));
    StepFrames(30);
    for (Target& t : targets) EXPECT_NEAR(t.value(), 0.5f, 1e-4f) << t.what;
    StepFrames(30);
    for (size_t i = 0; i < targets.size(); ++i) {
        EXPECT_EQ(targets[i].value(), 0) << targets[i].what;
        EXPECT_FALSE(tweens[i].IsActive()) << targets[i].what;
    }
}

TEST_F(TweenTargetsTest, EachTweenDiesSilentlyWithItsTarget) {
    for (Target& t : Targets()) {
        bool completed = false;
        Tween tween = t.toZero().OnComplete([&completed] { completed = true; });
        StepFrames(30);
        // Destroyed half way; the 60 frames after it run past the time at which the tween would
        // have completed. The target's value is not read again, since its reader holds a pointer
        // to the destroyed component.
        Destroy(&t.component->Owner());
        StepFrames(60);
        EXPECT_FALSE(tween.IsActive()) << t.what;
        EXPECT_FALSE(completed) << t.what;
    }
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(TweenTargetsTest, AMaterialColourTweenColoursThatRendererAlone) {
    MeshRenderer* wall = NewWall();
    MeshRenderer* otherWall = NewWall();
    Tween::MaterialColour(*wall, Color::Black(), 0.5f);
    StepFrames(30);
    EXPECT_EQ(wall->materials[0]->GetColour(Material::kMainColour), Color::Black());
    EXPECT_EQ(otherWall->materials[0]->GetColour(Material::kMainColour), Color::White());
    EXPECT_EQ(brick->GetColour(Material::kMainColour), Color::White());
}

TEST_F(TweenTargetsTest, ARendererWithoutAMaterialHasNothingToTween) {
    auto* bare = GameObject::Create("bare")->Add<MeshRenderer>();
    const Tween tween = Tween::MaterialColour(*bare, Color::Black(), 1);
    // The caller gets an inactive handle and one log line, not a tween without anything to write
    // to.
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(LogLines().size(), 1u);
}

}  // namespace
}  // namespace engine
