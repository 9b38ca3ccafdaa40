/*
 * Checks that a component outlives scene loads together with its object, child and flag, and that
 * reloading the scene that created it leaves no second copy. SetUp() starts a two-scene build
 * whose boot scene makes the object; Load() then switches scenes, and Count() tells by name how
 * many objects remain. The tests reach the survivor through the static Instance.
 */
#include "core/non_distructable_script.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/runtime.h"
#include "tests/support/runtime_fixture.h"

namespace drillmoor {
namespace {

constexpr int kBoot = 0;
constexpr int kLevel = 1;

class NonDistructableScriptTest : public engine::testing::RuntimeTest {
  protected:
    void SetUp() override {
        BuildList builds;
        builds.AddScene("Boot", [] {
            GameObject* persistent = GameObject::Create("Persistent");
            persistent->Add<NonDistructableScript>();
            GameObject::Create("LoadingBar", persistent);
        });
        builds.AddScene("Level", [] {});
        StartBuilds(std::move(builds));
    }
    void Load(int scene) {
        Scenes::Load(scene);
        // Frames pass before the caller looks, so its checks do not rely on the load finishing
        // inside the call.
        StepFrames(2);
    }
    long Count(const std::string& name) const {
        const std::vector<GameObject*> objects = runtime->Objects();
        return std::count_if(objects.begin(), objects.end(),
                             [&name](GameObject* go) { return go->name == name; });
    }
};

TEST_F(NonDistructableScriptTest, StartsTheSdkAndCarriesTheBaseFlagAcrossSceneLoads) {
    EXPECT_EQ(runtime->sdk().SetUpCount(), 1);
    ASSERT_TRUE(NonDistructableScript::Instance);
    EXPECT_FALSE(NonDistructableScript::Instance->storeEnabled);

    NonDistructableScript::Instance->storeEnabled = true;
    Load(kLevel);
    ASSERT_TRUE(NonDistructableScript::Instance);
    EXPECT_TRUE(NonDistructableScript::Instance->storeEnabled);
    EXPECT_EQ(Count("LoadingBar"), 1) << "the object's children stay with it";
}

TEST_F(NonDistructableScriptTest, TheCopyInAReloadedBootSceneStartsTheSdkAndTakesItsObjectAlong) {
    // Kept from before the reload, so a copy that took over Instance would fail the comparison
    // below.
    const Ref<NonDistructableScript> first = NonDistructableScript::Instance;
    first->storeEnabled = true;
    Load(kLevel);
    Load(kBoot);

    EXPECT_EQ(NonDistructableScript::Instance, first);
    EXPECT_TRUE(first->storeEnabled);
    // One set-up from the first boot and one from the reloaded copy, although that copy does not
    // stay.
    EXPECT_EQ(runtime->sdk().SetUpCount(), 2);
    EXPECT_EQ(Count("Persistent"), 1);
    EXPECT_EQ(Count("LoadingBar"), 1);
}

}  // namespace
}  // namespace drillmoor
