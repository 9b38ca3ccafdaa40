/*
 * Checks that a laser draws a fixed line between two points and logs an error when it has no line
 * renderer. Build makes the scene and steps one frame, after which the tests read the line's
 * points or the log.
 */
#include "core/laser_script.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/line_renderer.h"
#include "platform/runtime.h"
#include "tests/support/expect_near.h"
#include "tests/support/runtime_fixture.h"

namespace drillmoor {
namespace {

using engine::testing::ExpectNear;

class LaserTest : public engine::testing::RuntimeTest {
  protected:
    // A laser whose line renderer sits on a child, as in the scenes.
    void Build(bool withLine = true) {
        // Capturing by reference lets the scene code see the withLine parameter, which lives until
        // Build returns.
        StartScene([&] {
            GameObject* emitter = GameObject::Create("laser");
            laser = emitter->Add<laserScript>();
            // Without a renderer the line member stays null, so a test that passes false must not
            // dereference it.
            if (withLine) line = GameObject::Create("beam", emitter)->Add<LineRenderer>();
            start = GameObject::Create("startPoint");
            start->GetTransform().SetPosition({1, 2, 3});
            end = GameObject::Create("endPoint");
            end->GetTransform().SetPosition({4, 2, 9});
            laser->startPoint = &start->GetTransform();
            laser->endPoint = &end->GetTransform();
        });
        StepFrames(1);
    }

    Ref<laserScript> laser;
    Ref<LineRenderer> line;
    Ref<GameObject> start, end;
};

TEST_F(LaserTest, TheLineIsLaidOnceBetweenItsPointsAndStaysWhenTheyMove) {
    Build();
    EXPECT_FLOAT_EQ(line->startWidth, laserScript::kWidth);
    EXPECT_FLOAT_EQ(line->endWidth, laserScript::kWidth);
    ASSERT_EQ(line->PointCount(), 2);
    ExpectNear(line->Points()[0], {1, 2, 3});
    ExpectNear(line->Points()[1], {4, 2, 9});

    // Moving the end point after the line is laid tells a line set once from one that follows its
    // points: the second point must still be (4, 2, 9) three frames later.
    end->GetTransform().SetPosition({0, 0, 0});
    StepFrames(3);
    ExpectNear(line->Points()[1], {4, 2, 9});
}

TEST_F(LaserTest, ALaserWithoutALineIsLogged) {
    Build(/*withLine=*/false);
    const std::vector<std::string> log = LogLines();
    // Stops the test here if the log is empty, since the next line indexes its first entry.
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("laserScript: no line renderer on laser"), std::string::npos) << log[0];
}

}  // namespace
}  // namespace drillmoor
