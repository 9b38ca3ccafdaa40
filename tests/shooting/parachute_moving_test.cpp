/*
 * Lets a ParachuteMoving crate drift down, once untouched and once shot at after a second, and
 * checks that the burst neither repeats nor disturbs the drift. SetUp builds the crate before each
 * test and keeps a Ref to it, so both tests begin at the start of the 4 s drift.
 */
#include "shooting/parachute_moving.h"

#include <gtest/gtest.h>

#include "tests/support/runtime_fixture.h"

namespace drillmoor {
namespace {

const AudioClip kBang{"Bang", 1};

// A crate under a canopy drifting down in 4 s, with two pieces that fly apart when it bursts.
class ParachuteMovingTest : public engine::testing::RuntimeTest {
  protected:
    void SetUp() override {
        StartScene([this] {
            GameObject* box = GameObject::Create("crate");
            box->GetTransform().SetPosition({0, 20, 10});
            box->Add<BoxCollider>();
            auto* crate = box->Add<ParachuteMoving>();
            crate->timeToReachEnd = 4;
            crate->endTransform = &GameObject::Create("crateLanding")->GetTransform();
            crate->endTransform->SetPosition({0, 0, 10});
            crate->boxParent = &box->GetTransform();
            // The pieces sit on either side of the centre, with colliders and gravity off until
            // the burst, so the sign of each one's x velocity shows whether it was thrown outward.
            for (const float side : {-0.5f, 0.5f}) {
                GameObject* piece = GameObject::Create("piece", box);
                piece->GetTransform().SetLocalPosition({side, 0, 0});
                piece->Add<BoxCollider>()->SetEnabled(false);
                auto* body = piece->Add<Rigidbody>();
                body->useGravity = false;
                crate->listObChildren.push_back(body);
            }
            crate->objectToTurnOff.push_back(GameObject::Create("crateModel", box));
            crate->parachuteObject = GameObject::Create("crateCanopy", box);
            crate->bazookaExplosion = box->Add<AudioSource>();
            crate->bazookaExplosion->clip = &kBang;
            crate_ = crate;
        });
    }

    ParachuteMoving& Crate() const { return *crate_; }

  private:
    Ref<ParachuteMoving> crate_;
};

TEST_F(ParachuteMovingTest, DriftsToItsEndAndPutsTheCanopyAway) {
    StepSeconds(4.1);
    EXPECT_NEAR(Crate().GetTransform().Position().y, 0, 0.01f);
    EXPECT_FALSE(Crate().parachuteObject->IsActiveSelf());
}

TEST_F(ParachuteMovingTest, AShotBurstsItOnceAndTheDriftGoesOn) {
    StepSeconds(1);
    Crate().OnGetShot();
    EXPECT_FALSE(Crate().Owner().Get<Collider>()->IsEnabled());
    EXPECT_FALSE(Crate().objectToTurnOff.front()->IsActiveSelf());
    EXPECT_TRUE(Crate().bazookaExplosion->IsPlaying());
    for (const Ref<Rigidbody>& piece : Crate().listObChildren) {
        EXPECT_TRUE(piece->useGravity);
        EXPECT_TRUE(piece->Owner().Get<Collider>()->IsEnabled());
    }
    // The velocities are read after a short step, unlike the switches above, which OnGetShot sets
    // at once.
    StepSeconds(0.1);
    EXPECT_LT(Crate().listObChildren[0]->velocity.x, 0) << "thrown apart from the centre";
    EXPECT_GT(Crate().listObChildren[1]->velocity.x, 0);
    // Silenced first, so that a sound after the second shot could come from a second burst alone.
    Crate().bazookaExplosion->Stop();
    Crate().OnGetShot();
    EXPECT_FALSE(Crate().bazookaExplosion->IsPlaying()) << "a second trail bursts nothing";
    // 1 + 0.1 + 3.1 is 4.2 s, just past the end of a 4 s drift.
    StepSeconds(3.1);
    EXPECT_NEAR(Crate().GetTransform().Position().y, 0, 0.01f);
}

}  // namespace
}  // namespace drillmoor
