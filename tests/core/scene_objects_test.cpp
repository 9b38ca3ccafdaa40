/*
 * Shows one object of a list by index and hides the others, and checks the matching range test,
 * with an empty slot and indices outside the list.
 */
#include "core/scene_objects.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/runtime_fixture.h"

namespace drillmoor {
namespace {

class SceneObjectsTest : public engine::testing::RuntimeTest {};

TEST_F(SceneObjectsTest, ShowOnlyShowsOneElementOfAListOrNoneOutsideIt) {
    std::vector<Ref<GameObject>> options;
    StartScene([&options] {
        for (int i = 0; i < 3; ++i) options.push_back(GameObject::Create("option" + std::to_string(i)));
        options.push_back(nullptr);  // a slot the scene left empty
    });
    struct Case {
        int index;
        std::vector<bool> shown;
    };
    // Index 3 is the empty slot: it is in range, yet there is nothing to show, so the three
    // objects end up hidden as for 4 and -1.
    const Case cases[] = {
        {1, {false, true, false}},  {0, {true, false, false}},   {3, {false, false, false}},
        {4, {false, false, false}}, {-1, {false, false, false}}, {2, {false, false, true}},
    };
    // The cases share the objects, so each starts from what the last one left: showing 0 must also
    // hide 1.
    for (const Case& c : cases) {
        ShowOnly(options, c.index);
        // Stops at 3 because the fourth element is null and cannot be asked for its state.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(options[i]->IsActiveSelf(), c.shown[i]) << c.index << " " << i;
    }
    // The range test counts slots, not objects: four slots make 3 valid although it is empty.
    EXPECT_TRUE(InRange(options, 3));
    EXPECT_FALSE(InRange(options, 4));
    EXPECT_FALSE(InRange(options, -1));
}

}  // namespace
}  // namespace drillmoor
