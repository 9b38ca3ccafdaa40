/*
 * Checks that a grass field scatters copies of its template at random inside the box given by two
 * corners, laid at height zero. Build starts a scene holding one field, copies the settings into
 * it and steps a frame, after which the tufts are expected as children of the field's transform.
 * The tests then read that transform, or the log when the template is empty.
 */
#include "core/grass_genrator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "platform/runtime.h"
#include "tests/support/runtime_fixture.h"

namespace drillmoor {
namespace {

GameObject* Tuft() {
    GameObject* tuft = GameObject::Create("grassTuft");
    tuft->GetTransform().SetPosition({50, 50, 50});  // the template's own place counts for nothing
    return tuft;
}

class GrassTest : public engine::testing::RuntimeTest {
  protected:
    void Build(Template grass, int count, Vector3 cornerA, Vector3 cornerB) {
        StartScene([&] {
            GameObject* field = GameObject::Create("grassField");
            // The field stands well outside the tested corners, so tufts found between them show
            // that the corners are world positions, not offsets from the field.
            field->GetTransform().SetPosition({-30, 4, 12});
            generator = field->Add<GrassGenrator>();
            generator->grass = grass;
            generator->numberOfObjecct = count;
            generator->grassLenthA = cornerA;
            generator->grassLenthB = cornerB;
        });
        StepFrames(1);
    }

    Ref<GrassGenrator> generator;
};

TEST_F(GrassTest, TuftsAreScatteredOnTheGroundBetweenTheCornersInEitherOrder) {
    struct Case {
        const char* what;
        Vector3 a, b;
    };
    const Case cases[] = {
        {"low corner first", {-2, 7, 1}, {3, -7, 6}},
        {"high corner first", {3, 7, 6}, {-2, -7, 1}},
    };
    for (const Case& c : cases) {
        // The reset has to come first: a plain assignment would build the new Runtime while the
        // old one still existed.
        runtime.reset();  // each case in a fresh app
        runtime = std::make_unique<Runtime>();
        Build({"Props/Grass", Tuft}, 40, c.a, c.b);
        const Transform& field = generator->GetTransform();
        ASSERT_EQ(field.ChildCount(), 40) << c.what;
        // Both start beyond the allowed range of -2 to 3, so the first tuft replaces them.
        float lowX = 99, highX = -99;
        for (const Transform* tuft : field.Children()) {
            const Vector3 at = tuft->Position();
            EXPECT_FLOAT_EQ(at.y, 0) << c.what;
            EXPECT_GE(at.x, -2) << c.what;
            EXPECT_LE(at.x, 3) << c.what;
            EXPECT_GE(at.z, 1) << c.what;
            EXPECT_LE(at.z, 6) << c.what;
            lowX = std::min(lowX, at.x);
            highX = std::max(highX, at.x);
        }
        EXPECT_GT(highX - lowX, 2.5f) << c.what << ": the tufts spread over the field";
    }
}

TEST_F(GrassTest, AnEmptyTemplateIsLoggedOnceAndMakesNothing) {
    // Ten tufts are asked for, so a single log line shows that the complaint is not repeated per
    // tuft.
    Build({}, 10, {0, 0, 0}, {1, 0, 1});
    EXPECT_EQ(generator->GetTransform().ChildCount(), 0);
    EXPECT_EQ(LogLines().size(), 1u);
}

}  // namespace
}  // namespace drillmoor
