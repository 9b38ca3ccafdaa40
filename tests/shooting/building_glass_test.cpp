/*
 * Checks that a single OnInteract call on a pane takes the whole pane out of play and sets its
 * shards flying. The scene is built with every shard dormant, then the call is made directly and
 * its results are read at once, with no frame stepped in between.
 */
#include "shooting/building_glass.h"

#include <gtest/gtest.h>

#include "tests/support/runtime_fixture.h"

namespace drillmoor {
namespace {

class BuildingGlassTest : public engine::testing::RuntimeTest {};

TEST_F(BuildingGlassTest, BreakingHidesThePaneAndPushesItsShardsAgainstItsRightAxis) {
    StartScene([] {
        GameObject* pane = GameObject::Create("pane");
        pane->GetTransform().SetEulerAngles({0, 90, 0});  // its right axis points down -z
        pane->Add<BoxCollider>();
        auto* glass = pane->Add<BuildingGlass>();
        glass->explosionForce = 3;
        glass->windowMesh = GameObject::Create("windowMesh", pane);
        glass->glassBreaking = pane->Add<AudioSource>();
        // The shards start inactive, with colliders and gravity off, so the checks at the end can
        // pass only if OnInteract switched all three on.
        for (int i = 0; i < 2; ++i) {
            GameObject* shard = GameObject::Create("shard", pane);
            shard->Add<BoxCollider>()->SetEnabled(false);
            auto* body = shard->Add<Rigidbody>();
            body->useGravity = false;
            glass->windowGlassParts.push_back(body);
            shard->SetActive(false);
        }
    });
    GameObject& pane = *runtime->FindObject("pane");
    auto& glass = *pane.Get<BuildingGlass>();
    int fired = 0;
    // Counts the calls, so a listener that is run twice would fail as well.
    glass.OnInteractionEvents.Add([&fired] { ++fired; });
    glass.OnInteract();
    EXPECT_FALSE(pane.Get<Collider>()->IsEnabled());
    EXPECT_FALSE(glass.windowMesh->IsActiveSelf());
    EXPECT_EQ(fired, 1);
    for (const Ref<Rigidbody>& shard : glass.windowGlassParts) {
        EXPECT_TRUE(shard->Owner().IsActiveSelf());
        EXPECT_TRUE(shard->Owner().Get<Collider>()->IsEnabled());
        EXPECT_TRUE(shard->useGravity);
        // An impulse of 3 on a body of mass 1: 3 m/s along the pane's left, which is +z here.
        EXPECT_NEAR(shard->velocity.z, 3, 1e-3f);
    }
}

}  // namespace
}  // namespace drillmoor
