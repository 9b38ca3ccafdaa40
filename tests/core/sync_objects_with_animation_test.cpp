/*
 * Checks that props are hung on a character's bones and let go again, both by direct call and
 * through events on an animation state. The fixture pairs props and bones by their position in two
 * lists and leaves the last prop without a bone, so each test also sees what happens to an
 * unpaired one.
 */
#include "core/sync_objects_with_animation.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/runtime.h"
#include "tests/support/expect_near.h"
#include "tests/support/runtime_fixture.h"

namespace drillmoor {
namespace {

using engine::testing::ExpectNear;

// A carry that hangs the props on the bones 0.2 s into the state and lets them go at 1 s.
const AnimatorController kCarry{
    .name = "Carry",
    .states = {{.name = "Idle", .length = 1, .loop = true},
               {.name = "Carry",
                .length = 1.5f,
                .events = {{.time = 0.2f, .method = "MakeObjectChildOfBones"},
                           {.time = 1.f, .method = "MakeObjectUnchiledOfBone"}}}},
    .transitions = {{.from = "Idle", .to = "Carry", .when = AnimatorCondition::Trigger("Carry")}}};

// Three props against two bones. The third prop sits under a crate, so a change of its parent can
// be noticed.
class CarriedPropsTest : public engine::testing::RuntimeTest {
  protected:
    void SetUp() override {
        StartScene([&] {
            GameObject* character = GameObject::Create("character");
            // The bones are children of this object, so they stand at (0, 1, 5) and (0, 2, 5) in
            // the world, which are the positions the carried props must take.
            character->GetTransform().SetPosition({0, 0, 5});
            animator = character->Add<Animator>();
            animator->SetController(&kCarry);
            sync = character->Add<SyncObjectsWithAnimation>();
            crate = GameObject::Create("crate");
            for (int i = 0; i < 3; ++i) {
                GameObject* prop =
                    GameObject::Create("prop " + std::to_string(i), i == 2 ? crate.Get() : nullptr);
                prop->GetTransform().SetPosition({static_cast<float>(i), 0, 0});
                prop->GetTransform().SetEulerAngles({0, 30.f * static_cast<float>(i), 0});
                sync->objectsTransform.push_back(&prop->GetTransform());
            }
            for (int i = 0; i < 2; ++i) {
                GameObject* bone = GameObject::Create("bone " + std::to_string(i), character);
                bone->GetTransform().SetLocalPosition({0, 1 + static_cast<float>(i), 0});
                // The quarter turn makes a difference visible: a prop that kept its local rotation
                // when hung on the bone would turn with it in the world.
                bone->GetTransform().SetLocalEulerAngles({0, 0, 90});
                sync->bonesTransform.push_back(&bone->GetTransform());
            }
        });
        StepFrames(1);
    }

    Transform& Prop(size_t i) const { return *sync->objectsTransform[i]; }

    Ref<Animator> animator;
    Ref<SyncObjectsWithAnimation> sync;
    Ref<GameObject> crate;
};

TEST_F(CarriedPropsTest, EachPropWithABoneSitsOnItKeepingItsWorldOrientationAndTheRestStayPut) {
    // Prop 1 is used because its 30 degree turn is not the identity; it is read before the call to
    // have something to compare with.
    const Quaternion turned = Prop(1).Rotation();
    sync->MakeObjectChildOfBones();
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(Prop(i).Parent(), sync->bonesTransform[i].Get()) << i;
        ExpectNear(Prop(i).LocalPosition(), Vector3::Zero(), 1e-4f, std::to_string(i));
    }
    ExpectNear(Prop(1).Position(), {0, 2, 5});
    EXPECT_LT(Quaternion::Angle(Prop(1).Rotation(), turned), 0.01f);
    EXPECT_EQ(Prop(2).Parent(), &crate->GetTransform()) << "a prop without a bone keeps its parent";
    ExpectNear(Prop(2).Position(), {2, 0, 0});
}

TEST_F(CarriedPropsTest, TheCharactersAnimationCarriesThePropsAndLetsThemGoWhereTheyAre) {
    animator->SetTrigger("Carry");
    // Falls between the two events of the state, at 0.2 s and 1 s, so the props are held at this
    // point.
    StepSeconds(0.5);
    ASSERT_EQ(Prop(0).Parent(), sync->bonesTransform[0].Get());
    // The character walks on with the props in hand.
    animator->GetTransform().SetPosition({3, 0, 5});
    // Brings the total to 1.2 s, past the release at 1 s. The props stay where the moved character
    // had them: bone 0 is at (3, 1, 5) by then.
    StepSeconds(0.7);
    // The release covers the whole list, so prop 2 leaves its crate although it never hung on a
    // bone. It keeps its world position.
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(Prop(i).Parent(), nullptr) << i;
    ExpectNear(Prop(0).Position(), {3, 1, 5});
    ExpectNear(Prop(1).Position(), {3, 2, 5});
    EXPECT_LT(Quaternion::Angle(Prop(1).Rotation(), Quaternion::Euler(0, 30, 0)), 0.01f);
    ExpectNear(Prop(2).Position(), {2, 0, 0});
    EXPECT_TRUE(LogLines().empty());
}

}  // namespace
}  // namespace drillmoor
