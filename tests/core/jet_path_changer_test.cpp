/*
 * Checks how a jet is switched from one flight path to the next, with an animation clip for each
 * path. SetUp fills two parallel lists, paths and clip names, and a change consumes the front
 * entry of both. AssignNextPath takes effect a frame later, so the tests step a frame before
 * looking, while ChangePath reports its errors within the call.
 */
#include "core/jet_path_changer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/custom_path_follower.h"
#include "platform/runtime.h"
#include "tests/support/expect_near.h"
#include "tests/support/runtime_fixture.h"

namespace drillmoor {
namespace {

using engine::testing::ExpectNear;

// A jet idling on its first path, two more paths carried by a flight group that sits 100 m up.
class JetPathChangerTest : public engine::testing::RuntimeTest {
  protected:
    void SetUp() override {
        StartScene([this] {
            GameObject* jet = GameObject::Create("jet");
            changer = jet->Add<JetPathChanger>();
            changer->playerJetPathFollower = jet->Add<CustomPathFollower>();
            changer->jetAnimation = jet->Add<Animation>();
            changer->jetAnimation->clips = {{"Hover", 1, true}, {"Climb", 2}, {"Dive", 2}};
            changer->movement = "Hover";
            GameObject* group = GameObject::Create("flight");
            // The paths sit at their parent's origin, so their world height of 100 comes entirely
            // from this group. A path detached without keeping its world position would drop to y
            // = 0, which the position check would catch.
            group->GetTransform().SetPosition({0, 100, 0});
            for (const char* name : {"climbPath", "divePath"}) {
                auto* path = GameObject::Create(name, group)->Add<BezierPath>();
                path->SetPoints({{0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {0, 0, 3}});
                changer->playerPath.push_back(path);
            }
            // Matched to playerPath by index: Climb goes with climbPath and Dive with divePath.
            changer->animationClip = {"Climb", "Dive"};
        });
    }

    Ref<JetPathChanger> changer;
};

TEST_F(JetPathChangerTest, TheJetIdlesFromItsFirstFrame) {
    StepFrames(1);
    EXPECT_TRUE(changer->jetAnimation->IsPlaying("Hover"));
}

TEST_F(JetPathChangerTest, EachChangeTakesTheNextPathOnTheNextFrameWithItsClip) {
    // Held separately because the change removes the path from the list, after which index 0 is
    // divePath.
    const Ref<BezierPath> climb = changer->playerPath[0];
    // A value away from zero, so that the later check for 0 proves the change restarts the jet at
    // the beginning of the new path.
    changer->playerJetPathFollower->posOnCurve = 0.6f;
    changer->AssignNextPath();
    EXPECT_NE(changer->playerJetPathFollower->activePath, climb) << "not before the next frame";
    StepFrames(1);
    EXPECT_EQ(changer->playerJetPathFollower->activePath, climb);
    EXPECT_EQ(changer->playerJetPathFollower->posOnCurve, 0);
    EXPECT_TRUE(changer->jetAnimation->IsPlaying("Climb"));
    EXPECT_EQ(climb->GetTransform().Parent(), nullptr);
    ExpectNear(climb->GetTransform().Position(), {0, 100, 0}, 1e-3f, "kept where it was in the world");
    EXPECT_EQ(changer->playerPath.size(), 1u);
    EXPECT_EQ(changer->animationClip, std::vector<std::string>{"Dive"});

    changer->AssignNextPath();
    StepFrames(1);
    EXPECT_TRUE(changer->jetAnimation->IsPlaying("Dive"));
    EXPECT_TRUE(changer->playerPath.empty());

    changer->AssignNextPath();
    // The request would be handled on the next frame, so frames must pass before an empty log
    // means anything.
    StepFrames(2);
    EXPECT_TRUE(LogLines().empty()) << "an empty list is no error for AssignNextPath";
}

TEST_F(JetPathChangerTest, AChangeWithNothingLeftOrNoFollowerIsLogged) {
    changer->playerPath.clear();
    changer->ChangePath();
    changer->playerJetPathFollower = nullptr;
    // The list now has an entry, but a null one, and the follower is gone too. The message still
    // names path 0, the front of the list.
    changer->playerPath.push_back(nullptr);
    changer->ChangePath();
    EXPECT_EQ(LogLines(),
              (std::vector<std::string>{"Error: JetPathChanger: jet has no follower or no path 0",
                                        "Error: JetPathChanger: jet has no follower or no path 0"}));
}

}  // namespace
}  // namespace drillmoor
