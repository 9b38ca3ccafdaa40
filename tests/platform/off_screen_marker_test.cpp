/*
 * Places a marked object around a fixed camera and checks whether its indicator shows and at which
 * point of the screen's edge. SetUp builds the camera, the indicator and the marker, and the
 * fixture keeps references to the last two. PutAt moves the marked object and runs one frame,
 * after which the marker's reported state and the UI element can be compared. Switching the marker
 * or the camera off and moving the object by a tween show when that state changes.
 */
#include "platform/off_screen_marker.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/camera.h"
#include "platform/game_object.h"
#include "platform/runtime.h"
#include "platform/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_rect.h"
#include "tests/support/runtime_fixture.h"

namespace engine {
namespace {

// In pixels from the screen's edges, so edge points run from 50 to 1030 in x and from 50 to 1870
// in y.
constexpr float kInset = 50;

// The main camera at the origin looking along +Z on the 1080 × 1920 screen, a marked object and the UI
// element that shows its indicator.
class OffScreenMarkerTest : public testing::RuntimeTest {
  protected:
    void SetUp() override {
        StartScene([this] {
            GameObject* eye = GameObject::Create("mainCamera");
            eye->tag = std::string(Camera::kMainTag);
            eye->Add<Camera>();
            GameObject* arrow = GameObject::Create("indicator");
            arrow->Add<UiRect>()->sizeDelta = {80, 80};
            arrow->Add<Image>();
            auto* marker = GameObject::Create("marked")->Add<OffScreenMarker>();
            marker->edgeInset = kInset;
            marker->indicator = arrow->Get<UiRect>();
            marker_ = marker;
            arrow_ = arrow;
        });
    }

    // Held, since the indicator is hidden at times and lookups by name see active objects only.
    OffScreenMarker& Marker() const { return *marker_; }
    GameObject& Arrow() const { return *arrow_; }
    void PutAt(Vector3 world) {
        Marker().GetTransform().SetPosition(world);
        StepFrames(1);
    }

  private:
    Ref<OffScreenMarker> marker_;
    Ref<GameObject> arrow_;
};

TEST_F(OffScreenMarkerTest, TheIndicatorShowsOnTheEdgeTowardsTheObjectWhileItIsOutOfView) {
    struct Case {
        const char* where;
        Vector3 at;
        bool shown;
        Vector2 edge;
    };
    // Edge points are in pixels with y upwards, and the screen's centre is (540, 960). The last
    // case rises 10 for 40 to the right: on the 490 pixels from the centre to x = 1030 it climbs
    // 10 × 490 / 40 = 122.5, which gives (1030, 1082.5).
    const Case cases[] = {
        {"ahead, in view", {0, 0, 10}, false, {}},
        {"far to the right", {40, 0, 5}, true, {1080 - kInset, 960}},
        {"high above", {0, 60, 5}, true, {540, 1920 - kInset}},
        {"straight behind: below", {0, 0, -5}, true, {540, kInset}},
        {"behind and to the left", {-5, 0, -5}, true, {kInset, 960}},
        // Up and to the right, the line from the centre leaves through the right edge.
        {"right and a little up", {40, 10, 5}, true, {1080 - kInset, 960 + 10 * (540 - kInset) / 40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        PutAt(c.at);
        EXPECT_EQ(Marker().Indicator().shown, c.shown);
        EXPECT_EQ(Arrow().IsActiveSelf(), c.shown);
        if (!c.shown) continue;
        EXPECT_NEAR(Marker().Indicator().edgePoint.x, c.edge.x, 0.5f);
        EXPECT_NEAR(Marker().Indicator().edgePoint.y, c.edge.y, 0.5f);
        // The element's own centre is compared as well, since a correct state that was not carried
        // over to the UI would pass the checks above.
        const Vector2 centre = Arrow().Get<UiRect>()->ScreenCenter();
        EXPECT_NEAR(centre.x, c.edge.x, 0.5f);
        EXPECT_NEAR(centre.y, c.edge.y, 0.5f);
    }
}

TEST_F(OffScreenMarkerTest, AMarkerSwitchedOffOrWithoutACameraShowsNothingAndComingOnShowsAtOnce) {
    PutAt({40, 0, 5});
    // The object stays out of view for the rest of the test, so the changes below come from the
    // switches and not from its place.
    Marker().SetEnabled(false);
    EXPECT_FALSE(Marker().Indicator().shown);
    EXPECT_FALSE(Arrow().IsActiveSelf());
    StepFrames(1);
    EXPECT_FALSE(Arrow().IsActiveSelf()) << "an off marker is not worked out";
    Marker().SetEnabled(true);
    EXPECT_TRUE(Marker().Indicator().shown) << "shown as it comes on, before any frame";
    EXPECT_TRUE(Arrow().IsActiveSelf());
    runtime->FindObject("mainCamera")->SetActive(false);
    StepFrames(1);
    EXPECT_FALSE(Marker().Indicator().shown);
    EXPECT_FALSE(Arrow().IsActiveSelf());
}

TEST_F(OffScreenMarkerTest, TheStateFollowsAnObjectMovedByATweenWithinTheSameFrame) {
    PutAt({0, 0, 10});
    Tween::Move(Marker().GetTransform(), {40, 0, 5}, 0.1f);
    // The time stepped equals the tween's length, and no further frame runs before the state is
    // read.
    StepSeconds(0.1);
    EXPECT_TRUE(Marker().Indicator().shown) << "worked out after the tween that carried it out of view";
}

}  // namespace
}  // namespace engine
