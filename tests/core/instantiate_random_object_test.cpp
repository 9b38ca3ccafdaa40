/*
 * Checks that a parade ground fills itself with a five by five grid of randomly chosen soldiers,
 * and that it can make them salute and switch cameras. Build sets up the ground, three cameras and
 * the camera manager, then steps a frame so that the soldiers exist before a test looks at them.
 * The tests rely on the animators being listed in creation order, row by row.
 */
#include "core/instantiate_random_object.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/camera_manager.h"
#include "platform/runtime.h"
#include "tests/support/expect_near.h"
#include "tests/support/runtime_fixture.h"

namespace drillmoor {
namespace {

using engine::testing::ExpectNear;

// Lives at namespace scope because the animators are handed its address and must find it there for
// as long as they run.
const AnimatorController kSoldierMoves{
    .name = "Soldier",
    .states = {{.name = "Idle", .length = 1, .loop = true}, {.name = "Salute2", .length = 2}}};

// The returned builder keeps its own copy of the name, since it runs long after this call has
// ended.
TemplateBuilder Soldier(std::string variant) {
    return [variant] {
        GameObject* soldier = GameObject::Create(variant);
        soldier->GetTransform().SetLocalEulerAngles({0, 45, 0});  // turned away in the template
        soldier->Add<Animator>()->SetController(&kSoldierMoves);
        return soldier;
    };
}

class ParadeTest : public engine::testing::RuntimeTest {
  protected:
    void Build(std::vector<Template> templates) {
        StartScene([&] {
            GameObject* ground = GameObject::Create("paradeGround");
            // A ground away from the origin shows that the grid is laid out from the ground's
            // position.
            ground->GetTransform().SetPosition({10, 1, 20});
            parade = ground->Add<InstantiateRandomObject>();
            parade->soldierTemplates = std::move(templates);
            cameras = GameObject::Create("cameraManager")->Add<CameraManager>();
            for (int k = 0; k < 3; ++k) {
                GameObject* camera = GameObject::Create("camera " + std::to_string(k));
                // Just camera 0 starts active, so a later switch to camera 1 shows as a change in
                // both.
                camera->SetActive(k == 0);
                cameras->cameras.push_back(camera);
            }
            parade->cameraManager = cameras;
        });
        StepFrames(1);
    }

    Ref<InstantiateRandomObject> parade;
    Ref<CameraManager> cameras;
};

TEST_F(ParadeTest, AFiveByFiveGridOfRandomVariantsStandsInRowsAlongZFacingForward) {
    Build({{"Soldiers/Cadet", Soldier("cadet")}, {"Soldiers/Sergeant", Soldier("sergeant")}});
    ASSERT_EQ(parade->instantiateAnimator.size(), 25u);
    EXPECT_EQ(parade->GetTransform().ChildCount(), 25);
    std::set<std::string> variants;
    for (const Ref<Animator>& soldier : parade->instantiateAnimator) {
        variants.insert(soldier->Owner().name);
        EXPECT_EQ(soldier->GetTransform().Parent(), &parade->GetTransform());
        // The template is turned by 45 degrees, so an identity rotation proves that placing a
        // soldier resets it.
        EXPECT_EQ(soldier->GetTransform().LocalRotation(), Quaternion::Identity());
    }
    // With two equally likely variants, 25 picks would all be alike about once in 17 million runs,
    // so chance hardly ever fails this.
    EXPECT_EQ(variants.size(), 2u) << "both variants turn up among 25 soldiers";
    // Row 4, column 2: 4 × 5 + 2 in creation order.
    ExpectNear(parade->instantiateAnimator[22]->GetTransform().Position(),
               Vector3{10, 1, 20} + Vector3{4, 0, 16});
    // Index 1 is row 0, column 1: columns lie 2 apart along x, giving 10 + 2 = 12, and z stays 20.
    // Rows lie 4 apart, as row 4 above shows with 16.
    ExpectNear(parade->instantiateAnimator[1]->GetTransform().Position(), {12, 1, 20});
}

TEST_F(ParadeTest, TheParadeSalutesTogetherAndHandsTheViewToItsSecondCamera) {
    Build({{"Soldiers/Cadet", Soldier("cadet")}});
    parade->PlaySaluteAnimation();
    for (const Ref<Animator>& soldier : parade->instantiateAnimator)
        EXPECT_EQ(soldier->StateName(), "Salute2");
    parade->CameraTransition();
    EXPECT_FALSE(cameras->cameras[0]->IsActiveSelf());
    EXPECT_TRUE(cameras->cameras[1]->IsActiveSelf());
    EXPECT_FALSE(cameras->cameras[2]->IsActiveSelf());
}

TEST_F(ParadeTest, AParadeWithoutSoldiersIsLoggedAndPlacesNone) {
    Build({});
    EXPECT_EQ(parade->GetTransform().ChildCount(), 0);
    // Stops the test unless there is exactly one line, so reading LogLines()[0] below cannot run
    // past the end.
    ASSERT_EQ(LogLines().size(), 1u);
    EXPECT_NE(LogLines()[0].find("has no soldier to place"), std::string::npos) << LogLines()[0];
}

}  // namespace
}  // namespace drillmoor
