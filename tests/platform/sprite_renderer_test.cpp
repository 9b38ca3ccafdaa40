/*
 * Checks when a sprite renderer shows its sprite, that it can be found and given a material
 * through its Renderer base, and how scripts see it and a mesh renderer. The fixture builds the
 * same small scene before each test, with the portrait parented to a desk, so hiding the desk must
 * hide the portrait too. The last test turns each state into a short script and plays it, so what
 * a script sees is checked as well as what the C++ members report.
 */
#include "platform/sprite_renderer.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/engine.h"
#include "tests/support/runtime_fixture.h"

namespace engine {
namespace {

using testing::RuntimeTest;

// A portrait on a desk, and a helmet with a plain mesh renderer beside it.
class SpriteRendererTest : public RuntimeTest {
  protected:
    void SetUp() override {
        StartScene([this] {
            desk = GameObject::Create("desk");
            portrait = GameObject::Create("portrait", desk)->Add<SpriteRenderer>();
            helmet = GameObject::Create("helmet")->Add<MeshRenderer>();
        });
    }
    // These stay null until SetUp's scene callback has run, and the fixture never deletes them.
    GameObject* desk = nullptr;
    SpriteRenderer* portrait = nullptr;
    MeshRenderer* helmet = nullptr;
};

TEST_F(SpriteRendererTest, ShowsItsSpriteOnlyWhileActiveAndEnabled) {
    EXPECT_EQ(portrait->ShownSprite(), "") << "a new one has no sprite";
    EXPECT_EQ(portrait->color, Color::White());
    portrait->sprite = "Recruit Portrait 2";
    EXPECT_EQ(portrait->ShownSprite(), "Recruit Portrait 2");

    portrait->SetEnabled(false);
    EXPECT_EQ(portrait->ShownSprite(), "") << "disabled";
    portrait->SetEnabled(true);
    desk->SetActive(false);
    EXPECT_EQ(portrait->ShownSprite(), "") << "its parent is hidden";
    desk->SetActive(true);
    EXPECT_EQ(portrait->ShownSprite(), "Recruit Portrait 2");
    EXPECT_EQ(portrait->sprite, "Recruit Portrait 2") << "hiding it keeps what it holds";
}

TEST_F(SpriteRendererTest, IsARendererWithMaterialSlots) {
    // The lookup asks for the base type and must find the derived component. The assert below ends
    // the test before SetMaterial could be called through a null pointer.
    Renderer* renderer = portrait->Owner().Get<Renderer>();
    ASSERT_EQ(renderer, portrait);
    auto frame = std::make_shared<Material>("PortraitFrame");
    renderer->SetMaterial(frame);
    EXPECT_EQ(portrait->materials.at(0), frame);
}

// Scripts see the 3D scene's renderers as shown or hidden, as they see the UI's pictures.
TEST_F(SpriteRendererTest, ScriptsSeeRenderersShownOrHidden) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
        bool portraitShown;
        bool helmetShown;
    };
    // The rows run in order on one scene and build on each other: the sprite set in the second row
    // is still there in the last, so it cannot be a missing sprite that hides the portrait there.
    const Case cases[] = {
        {"a portrait without a sprite", [] {}, false, true},
        {"a portrait with one", [this] { portrait->sprite = "Portrait"; }, true, true},
        {"both disabled",
         [this] {
             portrait->SetEnabled(false);
             helmet->SetEnabled(false);
         },
         false, false},
        {"enabled on hidden objects",
         [this] {
             // Undoes the previous row's disabling, so the inactive objects alone decide the
             // result. The portrait is hidden through its parent, the helmet through its own
             // object.
             portrait->SetEnabled(true);
             helmet->SetEnabled(true);
             desk->SetActive(false);
             helmet->Owner().SetActive(false);
         },
         false, false},
    };
    for (const Case& c : cases) {
        c.arrange();
        // The first row gives the two lines "expect hidden portrait" and "expect shown helmet".
        const std::string script = std::string("expect ") + (c.portraitShown ? "shown" : "hidden") +
                                   " portrait\nexpect " + (c.helmetShown ? "shown" : "hidden") + " helmet\n";
        const ScriptOutcome outcome = PlayScript(script);
        EXPECT_TRUE(outcome.Passed()) << c.what << ": " << outcome.message;
    }
}

}  // namespace
}  // namespace engine
