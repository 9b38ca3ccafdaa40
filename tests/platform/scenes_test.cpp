/*
 * Checks how Scenes::FindFirst picks a component: which match comes first, which ones are passed
 * over and what remains after a scene load. The scene builders store the components they add in
 * local pointers, and the lookups are compared with those.
 */
#include "platform/scenes.h"

#include <gtest/gtest.h>

#include "platform/runtime.h"
#include "tests/support/runtime_fixture.h"

namespace engine {
namespace {

using testing::RuntimeTest;

class Overlay : public Behaviour {};
// Not a Behaviour itself, so a lookup for it can succeed only through a component that also
// derives from it, as Panel does.
class Listener {
  public:
    virtual ~Listener() = default;
};
class Panel : public Behaviour, public Listener {};
class Unused : public Behaviour {};

class SceneLookupTest : public RuntimeTest {};

TEST_F(SceneLookupTest, TheFirstInCreationOrderOfAClassOrAnInterface) {
    Overlay* first = nullptr;
    Panel* panel = nullptr;
    StartScene([&] {
        GameObject* root = GameObject::Create("root");
        // A child made first comes first, wherever it sits in the hierarchy.
        first = GameObject::Create("child", GameObject::Create("holder", root))->Add<Overlay>();
        GameObject::Create("later")->Add<Overlay>();
        panel = root->Add<Panel>();
    });
    EXPECT_EQ(Scenes::FindFirst<Overlay>(), first);
    EXPECT_EQ(Scenes::FindFirst<Listener>(), panel) << "an interface is found through its component";
    EXPECT_EQ(Scenes::FindFirst<Unused>(), nullptr);
}

TEST_F(SceneLookupTest, InactiveObjectsOnlyWhenAskedAndDisabledComponentsAlways) {
    Overlay* hidden = nullptr;
    Overlay* disabled = nullptr;
    StartScene([&] {
        GameObject* parent = GameObject::Create("parent");
        hidden = GameObject::Create("hidden", parent)->Add<Overlay>();
        // The child's own active flag is untouched; it turns inactive through its parent. It was
        // created before the other object, so it would win the first lookup below if it were not
        // skipped.
        parent->SetActive(false);
        disabled = GameObject::Create("disabled")->Add<Overlay>();
        disabled->SetEnabled(false);
    });
    EXPECT_EQ(Scenes::FindFirst<Overlay>(), disabled) << "inactive through its parent: skipped";
    EXPECT_EQ(Scenes::FindFirst<Overlay>(true), hidden);
}

TEST_F(SceneLookupTest, ObjectsKeptAcrossScenesComeFirstAndALoadedSceneForgetsTheOldOne) {
    Overlay* kept = nullptr;
    Overlay* next = nullptr;
    BuildList builds;
    builds.AddScene("Boot", [&] {
        GameObject::Create("old")->Add<Panel>();
        GameObject* persistent = GameObject::Create("persistent");
        kept = persistent->Add<Overlay>();
        // Takes this object out of the coming scene change, while "old" beside it goes away with
        // its scene.
        KeepAcrossScenes(persistent);
    });
    builds.AddScene("Next", [&] {
        next = GameObject::Create("next")->Add<Overlay>();
        GameObject::Create("panel")->Add<Panel>();
    });
    StartBuilds(std::move(builds));
    ASSERT_EQ(Scenes::FindFirst<Panel>()->Owner().name, "old");
    // Scenes are numbered from 0 in the order they were added, so 1 is "Next".
    Scenes::Load(1);
    StepFrames(1);
    EXPECT_EQ(Scenes::FindFirst<Overlay>(), kept);
    ASSERT_NE(Scenes::FindFirst<Panel>(), nullptr);
    EXPECT_EQ(Scenes::FindFirst<Panel>()->Owner().name, "panel");
    Destroy(&kept->Owner());
    // The lookup is tried again after a frame has run, when the destroyed object has to be gone.
    StepFrames(1);
    EXPECT_EQ(Scenes::FindFirst<Overlay>(), next) << "a destroyed object is gone from the lookup";
}

}  // namespace
}  // namespace engine
