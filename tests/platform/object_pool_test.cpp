/*
 * Exercises the object pool on a plain vector of references that the fixture owns and passes to
 * the pool calls. SetUp registers a template whose builder places its object at (0, 2, 0), so a
 * copy left where the builder put it can be told from one that Fill placed. The tests fill the
 * vector, take entries, give them back or destroy them, and check the object handed out together
 * with the size of the vector.
 */
#include "platform/object_pool.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/runtime.h"
#include "tests/support/runtime_fixture.h"

namespace engine {
namespace {

class ObjectPoolTest : public testing::RuntimeTest {
  protected:
    void SetUp() override {
        BuildList builds;
        builds.AddScene("s", [] {});
        builds.AddTemplate("Shots/Trail", [] {
            GameObject* trail = GameObject::Create("trail");
            trail->GetTransform().SetPosition({0, 2, 0});
            return trail;
        });
        StartBuilds(std::move(builds));
        trail = Templates::Find("Shots/Trail");
    }

    Template trail;
    std::vector<Ref<GameObject>> pool;
};

TEST_F(ObjectPoolTest, FillMakesHiddenCopiesAtThePlaceGiven) {
    ObjectPool::Fill(pool, trail, 3, {1, 1, 1});
    ASSERT_EQ(pool.size(), 3u);
    for (const Ref<GameObject>& entry : pool) {
        EXPECT_FALSE(entry->IsActiveSelf());
        EXPECT_EQ(entry->GetTransform().Position(), (Vector3{1, 1, 1}));
    }
    ObjectPool::Fill(pool, Template{}, 2, {});
    EXPECT_EQ(pool.size(), 3u) << "an empty template adds nothing";
}

TEST_F(ObjectPoolTest, TakeReusesTheFirstFreeEntryAndGrowsOnlyWhenAllAreInUse) {
    ObjectPool::Fill(pool, trail, 2, {});
    GameObject* first = ObjectPool::Take(pool, trail);
    GameObject* second = ObjectPool::Take(pool, trail);
    EXPECT_EQ(first, pool[0].Get());
    EXPECT_EQ(second, pool[1].Get());
    EXPECT_TRUE(first->IsActive());

    // Both in use: a third copy, where the template's builder puts it, joins the pool and stays in it.
    GameObject* third = ObjectPool::Take(pool, trail);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(pool.size(), 3u);
    EXPECT_EQ(third->GetTransform().Position(), (Vector3{0, 2, 0}));

    ObjectPool::Give(pool, *second);
    EXPECT_FALSE(second->IsActiveSelf());
    EXPECT_EQ(ObjectPool::Take(pool, trail), second) << "given back, it is free again";
    EXPECT_EQ(pool.size(), 3u);
}

TEST_F(ObjectPoolTest, AnEntryUnderAHiddenParentIsFree) {
    ObjectPool::Fill(pool, trail, 1, {});
    GameObject* holder = GameObject::Create("holder");
    // The entry is active itself but not in the scene once its holder is hidden. Take has to go by
    // the second, or the pool would grow to 2.
    pool[0]->SetActive(true);
    pool[0]->GetTransform().SetParent(&holder->GetTransform());
    holder->SetActive(false);
    EXPECT_EQ(ObjectPool::Take(pool, trail), pool[0].Get());
    EXPECT_EQ(pool.size(), 1u);
}

TEST_F(ObjectPoolTest, GoneEntriesAreSkippedAndDropped) {
    ObjectPool::Fill(pool, trail, 3, {});
    GameObject* kept = pool[2].Get();
    Destroy(pool[0]);
    // The frame lets the first entry go completely, while the second is destroyed with no frame
    // after it. Take meets both states in one call and drops both, so 1 of 3 entries is left.
    StepFrames(1);
    Destroy(pool[1]);  // destroyed this frame, not yet gone
    EXPECT_EQ(ObjectPool::Take(pool, trail), kept);
    ASSERT_EQ(pool.size(), 1u);
    EXPECT_EQ(pool[0].Get(), kept);
}

TEST_F(ObjectPoolTest, GivingAnEntryOutOfThePoolHidesItAndTakesItOffTheList) {
    ObjectPool::Fill(pool, trail, 2, {});
    GameObject* taken = ObjectPool::Take(pool, trail);
    // With true as the last argument the entry leaves the list as well, yet the object still
    // exists and can be asked for its state.
    ObjectPool::Give(pool, *taken, true);
    EXPECT_FALSE(taken->IsActiveSelf());
    ASSERT_EQ(pool.size(), 1u);
    EXPECT_NE(pool[0].Get(), taken);
}

}  // namespace
}  // namespace engine
