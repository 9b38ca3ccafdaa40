/*
 * Exercises a crowd that boos, cheers or does a named animation, and that sends a character
 * walking off, by stepping the clock past each delay. Build() makes a walkable ground and a crowd
 * whose bystanders are bare animators, so a reaction can be read back as triggers and integers on
 * them. Sounds() reads the group's one audio source. Delayed calls are checked shortly before and
 * shortly after they fall due.
 */
#include "core/npc_reactions.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/runtime.h"
#include "tests/support/runtime_fixture.h"

namespace drillmoor {
namespace {

// The crowd and its audio source are handed pointers to these clips, so they live at namespace
// scope and not inside a test.
const AudioClip kCheer{"cheer", 1.5f};
const AudioClip kBoo{"boo", 1.5f};

// Bystanders on a ground the navigation mesh covers, with one sound source for the group.
class NPCReactionsTest : public engine::testing::RuntimeTest {
  protected:
    void Build(int bystanders = 3) {
        StartScene([this, bystanders] {
            GameObject* ground = GameObject::Create("ground");
            ground->GetTransform().SetPosition({0, -0.5f, 0});
            auto* box = ground->Add<BoxCollider>();
            box->size = {40, 1, 40};
            box->walkable = true;

            crowd = GameObject::Create("crowd")->Add<NPCReactions>();
            crowd->positiveAnimationTrigger = "Cheer";
            crowd->negativeAnimationTrigger = "Boo";
            crowd->positiveAudioClip = &kCheer;
            crowd->negativeAudioClip = &kBoo;
            crowd->audioSource = crowd->Owner().Add<AudioSource>();
            for (int k = 0; k < bystanders; ++k)
                crowd->NpcAnimators.push_back(
                    GameObject::Create("recruit" + std::to_string(k))->Add<Animator>());
        });
    }

    // Lists one-shots in the order the source reports them; comparing with a one-element list
    // therefore checks both the clip and that it was played once for the group, not once per
    // bystander.
    std::vector<std::string> Sounds() const {
        std::vector<std::string> names;
        for (const AudioSource::OneShot& shot : crowd->audioSource->OneShots())
            names.push_back(shot.clip->name);
        return names;
    }

    int WithTrigger(const std::string& trigger) const {
        int count = 0;
        for (const Ref<Animator>& npc : crowd->NpcAnimators) count += npc->GetTrigger(trigger) ? 1 : 0;
        return count;
    }

    NavAgent* Agent(Vector3 at) {
        GameObject* walker = GameObject::Create("walker");
        walker->GetTransform().SetPosition(at);
        // The walk-off sets its "Walk" trigger on the agent's own object, so the walker needs an
        // animator beside the agent.
        walker->Add<Animator>();
        return walker->Add<NavAgent>();
    }

    Ref<NPCReactions> crowd;
};

TEST_F(NPCReactionsTest, ABooPlaysItsSoundOnceAndEachBystanderDrawsItsOwnVariant) {
    Build();
    // -1 lies outside the variants 0 to 2, so a bystander that was given no number fails the range
    // check below.
    for (const Ref<Animator>& npc : crowd->NpcAnimators) npc->SetInt("NegativeAnimationNumber", -1);
    crowd->DelayNegativeReaction(1);
    StepSeconds(0.95);
    EXPECT_TRUE(Sounds().empty());
    EXPECT_EQ(WithTrigger("Boo"), 0);
    StepSeconds(0.1);
    EXPECT_EQ(Sounds(), std::vector<std::string>{"boo"});
    EXPECT_EQ(WithTrigger("Boo"), 3);
    for (const Ref<Animator>& npc : crowd->NpcAnimators) {
        EXPECT_GE(npc->GetInt("NegativeAnimationNumber"), 0);
        EXPECT_LE(npc->GetInt("NegativeAnimationNumber"), 2);
    }
}

TEST_F(NPCReactionsTest, TheBooVariantsCoverAllThreeAnimations) {
    // With three equally likely variants, 30 draws miss one of them about 3 * (2/3)^30 of the
    // time, roughly 1.6 in 100,000, so the full set can be demanded without fixing a seed.
    Build(30);
    crowd->DelayNegativeReaction(0);
    StepFrames(1);
    std::set<int> seen;
    for (const Ref<Animator>& npc : crowd->NpcAnimators) seen.insert(npc->GetInt("NegativeAnimationNumber"));
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
}

TEST_F(NPCReactionsTest, ACheerPlaysItsSoundOnceAndCheersEveryBystander) {
    Build();
    crowd->DelayPositiveReaction(0.5f);
    StepSeconds(0.55);
    EXPECT_EQ(Sounds(), std::vector<std::string>{"cheer"});
    EXPECT_EQ(WithTrigger("Cheer"), 3);
}

TEST_F(NPCReactionsTest, ARandomReactionSplitsTheCrowdWithoutASound) {
    Build(40);
    crowd->PlayRandomeReaction();
    const int boos = WithTrigger("Boo");
    EXPECT_EQ(boos + WithTrigger("Cheer"), 40);
    // An even split of 40 averages 20 with a standard deviation of about 3.2; the limits lie
    // almost four deviations away on either side, so chance rarely trips them.
    EXPECT_GT(boos, 8);
    EXPECT_LT(boos, 32);
    EXPECT_TRUE(Sounds().empty());
}

TEST_F(NPCReactionsTest, AnEmptyCrowdOnlyPlaysTheSound) {
    Build(0);
    crowd->PlayCoustomeAniamtion("Salute");
    crowd->PlayRandomeReaction();
    crowd->DelayPositiveReaction(0);
    // A zero delay is still a scheduled call here, so a frame has to run before the sound is
    // looked for.
    StepFrames(1);
    EXPECT_EQ(Sounds(), std::vector<std::string>{"cheer"});
}

TEST_F(NPCReactionsTest, PlayCoustomeAniamtionTriggersEveryBystander) {
    Build();
    crowd->PlayCoustomeAniamtion("Salute");
    EXPECT_EQ(WithTrigger("Salute"), 3);
}

TEST_F(NPCReactionsTest, AWalkOffSetsOutAfterThePauseToTheLeftOrTheRight) {
    struct Case {
        bool left;
        Vector3 goal;
    };
    // The goal is the start plus the moves: from x = 5 an xMove of 4 gives 1 on the left and 9 on
    // the right, and z = 2 plus a zMove of 6 gives 8 for both.
    for (const Case c : {Case{true, {1, 0, 8}}, Case{false, {9, 0, 8}}}) {
        SCOPED_TRACE(c.left ? "left" : "right");
        // Each side gets a fresh runtime, and Build() points crowd at the new scene's component
        // before it is used again.
        runtime = std::make_unique<Runtime>();
        Build();
        crowd->xMove = 4;
        crowd->zMove = 6;
        NavAgent* agent = Agent({5, 0, 2});
        if (c.left)
            crowd->DelayMovePlayerLeft(agent);
        else
            crowd->DelayMovePlayerRight(agent);
        // 2.95 s and then 3.05 s enclose the three-second pause: no path and no trigger before it,
        // both after it.
        StepSeconds(2.95);
        EXPECT_FALSE(agent->HasPath());
        EXPECT_FALSE(agent->Owner().Get<Animator>()->GetTrigger("Walk"));
        StepSeconds(0.1);
        EXPECT_TRUE(agent->Owner().Get<Animator>()->GetTrigger("Walk"));
        ASSERT_TRUE(agent->HasPath());
        // The way is about 7.2 units, the root of 4² + 6², which the agent must cover in this time
        // at its default speed.
        StepSeconds(6);
        const Vector3 at = agent->GetTransform().Position();
        // Compared on the ground plane; the agent's height plays no part in reaching the goal.
        EXPECT_LT(Vector2::Distance({at.x, at.z}, {c.goal.x, c.goal.z}), 0.1f);
    }
}

TEST_F(NPCReactionsTest, AWalkOffWithoutAnAgentIsLogged) {
    Build();
    crowd->DelayMovePlayerLeft(nullptr);
    // No frame has run since the call, so the missing agent must be reported at once and not after
    // the pause.
    EXPECT_EQ(
        LogLines(),
        (std::vector<std::string>{"Error: NPCReactions: crowd was given no navigation agent to walk off"}));
}

TEST_F(NPCReactionsTest, ADelayedClipStartsTwoAndAHalfSecondsLater) {
    Build();
    auto* horn = GameObject::Create("horn")->Add<AudioSource>();
    horn->clip = &kCheer;
    crowd->PlayDelayAudioClip(*horn);
    StepSeconds(2.45);
    EXPECT_FALSE(horn->IsPlaying());
    StepSeconds(0.1);
    EXPECT_TRUE(horn->IsPlaying());
}

}  // namespace
}  // namespace drillmoor
