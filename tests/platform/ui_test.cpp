/*
 * Drives the UI through a running scene: each test builds objects under a full-screen canvas,
 * feeds finger, mouse or key input to the runtime, steps frames and checks the outcome. Input
 * normally takes effect when frames are stepped, so the order of press, step, change and release
 * is part of what is tested. The rectangle tests come first, because hit tests, clicks, drags and
 * layouts rest on the same screen rectangles. Positions are in pixels with y growing upwards, and
 * the expected numbers follow from the 1080 x 1920 screen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/text_field.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_event_system.h"
#include "platform/ui/ui_group.h"
#include "platform/ui/ui_rect.h"
#include "tests/support/runtime_fixture.h"

namespace engine {
namespace {

using testing::RuntimeTest;

// The default screen is 1080 x 1920.
struct Box {
    // Left at these defaults, a box is a 100 x 100 square about its parent's centre; on the canvas
    // it covers (490, 910) to (590, 1010). Tests name just the fields that differ.
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 position{0, 0};
    // Added to the distance between the anchors, so it is the full size only where the anchors
    // coincide. With stretched anchors it is a difference and may be negative.
    Vector2 size{100, 100};
};

// The tolerance of a thousandth of a pixel absorbs float rounding in the anchor and scale
// arithmetic.
void ExpectRect(const Rect& r, Vector2 min, Vector2 max) {
    EXPECT_NEAR(r.min.x, min.x, 1e-3f);
    EXPECT_NEAR(r.min.y, min.y, 1e-3f);
    EXPECT_NEAR(r.max.x, max.x, 1e-3f);
    EXPECT_NEAR(r.max.y, max.y, 1e-3f);
}

class UiTest : public RuntimeTest {
  protected:
    void SetUp() override {
        StartScene([] {});
        // Anchors on opposite corners and a zero size make the canvas cover the whole screen, so
        // boxes placed directly in it can be reckoned in screen pixels.
        canvas = Make("Canvas", nullptr, {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .size = {0, 0}});
    }

    // A null parent makes a root object. No graphic is added, so the result has a rectangle but
    // nothing for a raycast to hit; use MakeImage for that.
    GameObject* Make(const char* name, GameObject* parent, Box box) {
        GameObject* go = GameObject::Create(name, parent);
        UiRect* rect = go->Add<UiRect>();
        rect->anchorMin = box.anchorMin;
        rect->anchorMax = box.anchorMax;
        rect->pivot = box.pivot;
        rect->anchoredPosition = box.position;
        rect->sizeDelta = box.size;
        return go;
    }
    GameObject* MakeImage(const char* name, GameObject* parent, Box box) {
        GameObject* go = Make(name, parent, box);
        go->Add<Image>();
        return go;
    }
    // The handler keeps the pointer, so the counter must outlive any click on the button. The
    // image is needed for a press to land on it.
    Button* MakeButton(const char* name, GameObject* parent, Box box, int* clicks = nullptr) {
        Button* button = MakeImage(name, parent, box)->Add<Button>();
        if (clicks) button->onClick.Add([clicks] { ++*clicks; });
        return button;
    }

    // Press and release are both given before a frame runs, so this also exercises a tap shorter
    // than a frame.
    void Tap(Vector2 at) {
        runtime->input().PressFinger(0, at);
        runtime->input().ReleaseFinger(0, at);
        StepFrames(2);
    }
    // Keeps the raycast's order, topmost first, so tests can compare depth as well as membership.
    std::vector<std::string> HitNames(Vector2 at) {
        std::vector<std::string> names;
        for (const UiHit& hit : UiPointer::Raycast(at)) names.push_back(hit.object->name);
        return names;
    }
    // An empty string stands for no selection, which lets tests compare names without a null
    // check.
    std::string Selected() {
        GameObject* selected = UiPointer::SelectedObject();
        return selected ? selected->name : "";
    }

    GameObject* canvas = nullptr;
    // Half of 1080 x 1920, and so the middle of any box left at the default anchors, pivot and
    // position on the canvas.
    const Vector2 center{540, 960};
};

// ---------------------------------------------------------------------------------------------- rectangles

struct RectCase {
    const char* name;
    Box box;
    Vector2 min, max;
};

class UiRectMathTest : public UiTest, public ::testing::WithParamInterface<RectCase> {};

TEST_P(UiRectMathTest, ScreenRectFollowsAnchorsPivotAndOffset) {
    const RectCase& c = GetParam();
    GameObject* go = Make("r", canvas, c.box);
    ExpectRect(go->Get<UiRect>()->ScreenRect(), c.min, c.max);
}

// The pivot lands on the anchor point plus the offset, and the size spreads from there. In
// AnchoredOffsetMovesThePivot the pivot is at (540 - 40, 300), and half of 80 x 60 on each side
// gives (460, 270) to (540, 330). In StretchedWithMargins the anchors span the screen, so -20 and
// -40 leave 1060 x 1880, a margin of 10 at the sides and 20 at top and bottom.
INSTANTIATE_TEST_SUITE_P(
    Ui, UiRectMathTest,
    ::testing::Values(
        RectCase{"Centred", {}, {490, 910}, {590, 1010}},
        RectCase{"BottomLeftCorner", {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}}, {10, 20}, {110, 70}},
        RectCase{
            "TopRightCorner", {{1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}}, {970, 1850}, {1070, 1900}},
        RectCase{"StretchedWithMargins",
                 {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}},
                 {10, 20},
                 {1070, 1900}},
        RectCase{"StretchedAcrossPivotAtBottom",
                 {{0, 0.5f}, {1, 0.5f}, {0.5f, 0}, {0, 100}, {0, 200}},
                 {0, 1060},
                 {1080, 1260}},
        RectCase{
            "PivotTopLeft", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {0, 0}, {200, 100}}, {540, 860}, {740, 960}},
        RectCase{"AnchoredOffsetMovesThePivot",
                 {{0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {-40, 300}, {80, 60}},
                 {460, 270},
                 {540, 330}}),
    [](const ::testing::TestParamInfo<RectCase>& info) { return std::string(info.param.name); });

TEST_F(UiTest, NestedRectsAnchorOnTheirParent) {
    // The panel covers (100, 200) to (500, 500). The corner's top right is 10 in from (500, 500),
    // at (490, 490). The strip spans the panel's 400 less 20, so it is 380 wide about x = 300, and
    // starts 5 above the panel's bottom edge.
    GameObject* panel = Make("panel", canvas, {{0, 0}, {0, 0}, {0, 0}, {100, 200}, {400, 300}});
    GameObject* corner = Make("corner", panel, {{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {50, 40}});
    GameObject* strip = Make("strip", panel, {{0, 0}, {1, 0}, {0.5f, 0}, {0, 5}, {-20, 30}});
    ExpectRect(corner->Get<UiRect>()->ScreenRect(), {440, 450}, {490, 490});
    ExpectRect(strip->Get<UiRect>()->ScreenRect(), {110, 205}, {490, 235});
}

TEST_F(UiTest, ScaleShrinksARectAndItsChildrenAboutThePivot) {
    GameObject* panel = Make("panel", canvas, {.size = {400, 200}});
    GameObject* child = Make("child", panel, {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {0, 0}, {100, 100}});
    // Halving 400 x 200 about the centre leaves (440, 910) to (640, 1010). The child stays on the
    // right edge, now x = 640, and its own 100 x 100 shrinks to 50 x 50 although its local scale
    // was not touched.
    panel->GetTransform().SetLocalScale({0.5f, 0.5f, 1});
    ExpectRect(panel->Get<UiRect>()->ScreenRect(), {440, 910}, {640, 1010});
    ExpectRect(child->Get<UiRect>()->ScreenRect(), {590, 935}, {640, 985});
}

TEST_F(UiTest, TransformAndAnchoredPositionStayInStep) {
    GameObject* panel = Make("panel", canvas, {.position = {100, 0}, .size = {400, 200}});
    GameObject* child = Make("child", panel, {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {50, 50}});
    UiRect* rect = panel->Get<UiRect>();
    UiRect* childRect = child->Get<UiRect>();

    StepFrames(1);
    // A root's pivot is its world position in screen pixels; a child's local position is from the parent's
    // pivot.
    EXPECT_EQ(panel->GetTransform().Position(), Vector3(640, 960, 0));
    // The panel's lower left corner is (440, 860), so the child's pivot is at (450, 880), which is
    // (-190, -80) from the panel's pivot at (640, 960).
    EXPECT_EQ(child->GetTransform().LocalPosition(), Vector3(-190, -80, 0));

    rect->anchoredPosition = {0, 50};  // as a tween writes it: the transform follows by the next frame
    StepFrames(1);
    EXPECT_EQ(panel->GetTransform().Position(), Vector3(540, 1010, 0));
    // Only the panel was moved, by (-100, 50), and the child's world position moves by the same
    // amount.
    EXPECT_EQ(child->GetTransform().Position(), Vector3(350, 930, 0));

    child->GetTransform().SetPosition({400, 1000, 0});  // game code moving the object: the anchors follow
    // Read without stepping a frame: a move made through the transform must show in the rectangle
    // at once.
    ExpectRect(childRect->ScreenRect(), {400, 1000}, {450, 1050});
    // The panel's lower left corner is now (340, 910), and (400, 1000) lies (60, 90) from it.
    EXPECT_EQ(childRect->anchoredPosition, Vector2(60, 90));
}

TEST_F(UiTest, SizeHelpersSetTheExtentWhateverTheAnchors) {
    // The horizontal anchors are 540 pixels apart, half the screen's width, so a width of 300
    // needs a sizeDelta of 300 - 540 = -240. The vertical anchors coincide, so there the sizeDelta
    // is the height itself.
    GameObject* go = Make("r", canvas, {{0.25f, 0.5f}, {0.75f, 0.5f}, {0.5f, 0.5f}, {}, {0, 80}});
    UiRect* rect = go->Get<UiRect>();
    rect->SetHorizontalSize(300);
    rect->SetVerticalSize(120);
    EXPECT_EQ(rect->LocalSize(), Vector2(300, 120));
    EXPECT_EQ(rect->sizeDelta, Vector2(-240, 120));
}

// ---------------------------------------------------------------------------------------------- hit tests

TEST_F(UiTest, RaycastGivesEveryHitTopmostFirst) {
    GameObject* back = MakeImage("back", canvas, {.size = {600, 600}});
    MakeImage("icon", back, {.size = {100, 100}});
    MakeImage("over", canvas, {.position = {20, 0}, .size = {100, 100}});
    MakeImage("elsewhere", canvas, {.position = {400, 0}});

    // A child lies over its parent, and a later sibling lies over an earlier one together with
    // that one's children. That puts "over" above "icon", although "icon" is deeper in the tree.
    EXPECT_EQ(HitNames(center), (std::vector<std::string>{"over", "icon", "back"}));
    // At x = 340 the point is inside "back", which starts at 240, but left of "icon" at 490 and
    // "over" at 510.
    EXPECT_EQ(HitNames({540 - 200, 960}), std::vector<std::string>{"back"});
    EXPECT_TRUE(HitNames({5, 5}).empty());
    EXPECT_EQ(UiPointer::Raycast(center).front().screenPosition, center);
}

TEST_F(UiTest, LaterRootsDrawOverEarlierOnes) {
    // This root has no UiRect, yet "b" keeps its default box and is still hit at the centre of the
    // screen.
    GameObject* second = GameObject::Create("second");
    MakeImage("a", canvas, {});
    MakeImage("b", second, {});
    EXPECT_EQ(HitNames(center), (std::vector<std::string>{"b", "a"}));
}

TEST_F(UiTest, SiblingOrderDecidesWhatIsOnTop) {
    GameObject* first = MakeImage("first", canvas, {});
    MakeImage("second", canvas, {});
    // With two children, index 1 is the last place, so "first" is now drawn after "second" and
    // lies on top.
    first->GetTransform().SetSiblingIndex(1);
    EXPECT_EQ(HitNames(center), (std::vector<std::string>{"first", "second"}));
}

TEST_F(UiTest, OnlyActiveEnabledRaycastTargetsAreHit) {
    GameObject* hidden = MakeImage("hidden", canvas, {});
    GameObject* disabled = MakeImage("disabled", canvas, {});
    GameObject* decoration = MakeImage("decoration", canvas, {});
    GameObject* label = Make("label", canvas, {});
    label->Add<Text>();
    GameObject* under = MakeImage("under", canvas, {});
    GameObject* passThrough = Make("passThrough", canvas, {});
    // The flag sits on the parent, while the image that must not be hit is its child, so the
    // setting has to reach down the tree.
    passThrough->Add<UiGroup>()->blocksRaycasts = false;
    MakeImage("inPassThrough", passThrough, {});
    GameObject* shrunk = MakeImage("shrunk", canvas, {});
    // A scale of zero leaves no area to hit, although the object is active and its image enabled.
    shrunk->GetTransform().SetLocalScale({0, 0, 1});
    hidden->SetActive(false);
    disabled->Get<Image>()->SetEnabled(false);
    decoration->Get<Image>()->raycastTarget = false;
    // Moved to the back so that the other objects lie over it. Any of them that still took part in
    // the raycast would show up in the list next to "under".
    under->GetTransform().SetSiblingIndex(0);

    EXPECT_EQ(HitNames(center), std::vector<std::string>{"under"});
}

TEST_F(UiTest, PointerOverUiFollowsTheFingerAndThePrimaryPointer) {
    MakeImage("panel", canvas, {});
    runtime->input().PressFinger(0, center);
    runtime->input().PressFinger(1, {5, 5});
    StepFrames(1);
    // Without an argument this asks about the primary pointer, which here gives the same answer as
    // finger 0.
    EXPECT_TRUE(UiPointer::IsOverUi());
    EXPECT_TRUE(UiPointer::IsOverUi(0));
    EXPECT_FALSE(UiPointer::IsOverUi(1));
    EXPECT_FALSE(UiPointer::IsOverUi(2)) << "no such finger";
}

TEST_F(UiTest, ScreenCenterOfFindsAnActiveObjectByName) {
    // An object without a graphic can still be found. Its centre is (540 + 100, 960 - 300).
    Make("claimNextButton", canvas, {.position = {100, -300}});
    EXPECT_EQ(runtime->ui().ScreenCenterOf("claimNextButton"), Vector2(640, 660));
    EXPECT_FALSE(runtime->ui().ScreenCenterOf("nothing"));
}

// ---------------------------------------------------------------------------------------------- selection
// and clicks

// Reads the selection from its OnFrame, as the game's input hub does.
class SelectionReader : public Behaviour {
  public:
    void OnFrame() override {
        GameObject* selected = UiPointer::SelectedObject();
        // Adds one entry per frame, with an empty string for no selection, so the list also tells
        // in which frame a selection was first visible.
        seen.push_back(selected ? selected->name : "");
    }
    std::vector<std::string> seen;
};

TEST_F(UiTest, APressSelectsBeforeTheFramesOnFrame) {
    auto* reader = GameObject::Create("reader")->Add<SelectionReader>();
    MakeButton("play", canvas, {});
    runtime->input().PressFinger(0, center);
    StepFrames(1);
    // A single frame was stepped, so there is a single entry. Had the press been handled after
    // OnFrame, that entry would be empty.
    EXPECT_EQ(reader->seen, std::vector<std::string>{"play"});
}

TEST_F(UiTest, APressOnNothingSelectableKeepsTheSelection) {
    // Covers the whole screen, so the second tap really lands on a graphic and not on empty space.
    MakeImage("background", canvas, {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .size = {0, 0}});
    MakeButton("first", canvas, {.position = {-300, 0}});
    Button* locked = MakeButton("locked", canvas, {.position = {300, 0}});
    locked->interactable = false;

    Tap({240, 960});
    EXPECT_EQ(Selected(), "first");
    Tap({540, 200});
    EXPECT_EQ(Selected(), "first") << "the background is no selectable";
    Tap({840, 960});
    EXPECT_EQ(Selected(), "first") << "a non-interactable button is not selected";
}

TEST_F(UiTest, APressOnAChildGraphicGoesToTheSelectableAboveIt) {
    Button* button = MakeButton("weapon", canvas, {.size = {300, 300}});
    // The icon covers the middle of the button and is the topmost hit there, so the press has to
    // climb from it to the button that owns it.
    MakeImage("icon", &button->Owner(), {});
    Tap(center);
    EXPECT_EQ(Selected(), "weapon");
}

TEST_F(UiTest, ClickFiresOnReleaseOverThePressedButton) {
    int clicks = 0;
    MakeButton("ok", canvas, {}, &clicks);
    runtime->input().PressFinger(0, center);
    StepFrames(1);
    EXPECT_EQ(clicks, 0) << "not on the press";
    // The button reaches 50 pixels from its centre, so a finger that has slid 30 is still over it
    // and the click must survive.
    runtime->input().MoveFinger(0, center + Vector2(30, 0));
    StepFrames(1);
    runtime->input().ReleaseFinger(0, center + Vector2(30, 0));
    StepFrames(1);
    EXPECT_EQ(clicks, 1);
    // Further frames without input must not repeat the click.
    StepFrames(3);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, TheMouseClicksWhenNoFingerIsDown) {
    int clicks = 0;
    MakeButton("ok", canvas, {}, &clicks);
    runtime->input().PressMouse(0, center);
    runtime->input().ReleaseMouse(0, center);
    StepFrames(2);
    EXPECT_EQ(clicks, 1);
}

struct ClickCase {
    const char* name;
    // Runs between the press (over "ok") and the release.
    void (*between)(Button& ok, Button& other);
    Vector2 release;
    int clicks;
};

class UiClickTest : public UiTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(UiClickTest, ReleaseDecidesTheClick) {
    const ClickCase& c = GetParam();
    int clicks = 0, otherClicks = 0;
    Button* ok = MakeButton("ok", canvas, {}, &clicks);
    Button* other = MakeButton("other", canvas, {.position = {300, 0}}, &otherClicks);
    runtime->input().PressFinger(0, center);
    // The press has to be handled before the change is made; otherwise the case would test
    // pressing a button that was already changed.
    StepFrames(1);
    c.between(*ok, *other);
    runtime->input().ReleaseFinger(0, c.release);
    StepFrames(2);
    EXPECT_EQ(clicks, c.clicks);
    EXPECT_EQ(otherClicks, 0) << "a release never clicks what it was not pressed on";
}

// The button under the finger must be the pressed one and still be usable at the moment of
// release. In CoveredByAnotherButton, "other" is the later sibling, so once moved to the centre it
// lies over "ok" and takes the hit. Neither button clicks then: one is covered and the other was
// never pressed.
INSTANTIATE_TEST_SUITE_P(
    Ui, UiClickTest,
    ::testing::Values(
        ClickCase{"OverIt", [](Button&, Button&) {}, {540, 960}, 1},
        ClickCase{"OnEmptySpace", [](Button&, Button&) {}, {100, 100}, 0},
        ClickCase{"OverAnotherButton", [](Button&, Button&) {}, {840, 960}, 0},
        ClickCase{"MadeNotInteractable", [](Button& ok, Button&) { ok.interactable = false; }, {540, 960}, 0},
        ClickCase{"ComponentDisabled", [](Button& ok, Button&) { ok.SetEnabled(false); }, {540, 960}, 0},
        ClickCase{"GroupMadeNotInteractable",
                  [](Button& ok, Button&) { ok.Owner().Add<UiGroup>()->interactable = false; },
                  {540, 960},
                  0},
        ClickCase{"CoveredByAnotherButton",
                  [](Button&, Button& other) {
                      other.Owner().Get<UiRect>()->anchoredPosition = {0, 0};
                  },
                  {540, 960},
                  0}),
    [](const ::testing::TestParamInfo<ClickCase>& info) { return std::string(info.param.name); });

TEST_F(UiTest, ANonInteractableGroupStillCoversWhatIsBelow) {
    int belowClicks = 0, insideClicks = 0;
    MakeButton("below", canvas, {.size = {400, 400}}, &belowClicks);
    GameObject* panel = MakeImage("panel", canvas, {.size = {400, 400}});
    // This switches off interaction but not raycasts, unlike blocksRaycasts, so the panel still
    // stops the tap before it gets to "below", which has the same size.
    panel->Add<UiGroup>()->interactable = false;
    MakeButton("inside", panel, {}, &insideClicks);
    Tap(center);
    EXPECT_EQ(Selected(), "");
    EXPECT_EQ(belowClicks + insideClicks, 0);
}

TEST_F(UiTest, TwoFingersPressTwoButtonsAtOnce) {
    int left = 0, right = 0;
    MakeButton("left", canvas, {.position = {-300, 0}}, &left);
    MakeButton("right", canvas, {.position = {300, 0}}, &right);
    runtime->input().PressFinger(0, {240, 960});
    runtime->input().PressFinger(1, {840, 960});
    StepFrames(1);
    EXPECT_EQ(Selected(), "right") << "the last press selects";
    // Released in the opposite order to the presses: each finger must remember its own button,
    // whichever was selected last.
    runtime->input().ReleaseFinger(1, {840, 960});
    runtime->input().ReleaseFinger(0, {240, 960});
    StepFrames(2);
    EXPECT_EQ(left, 1);
    EXPECT_EQ(right, 1);
}

TEST_F(UiTest, ButtonSpritesFollowItsState) {
    Button* button = MakeButton("video", canvas, {});
    Image* image = button->Owner().Get<Image>();
    // The image's own sprite serves as the normal look. ShownSprite picks the state's sprite on
    // top of it, so it comes back after the release without being set again.
    image->sprite = "greenUnpressed";
    button->pressedSprite = "greenPressed";
    button->disabledSprite = "grey";

    runtime->input().PressFinger(0, center);
    StepFrames(1);
    EXPECT_EQ(image->ShownSprite(), "greenPressed");
    runtime->input().ReleaseFinger(0, center);
    StepFrames(1);
    EXPECT_EQ(image->ShownSprite(), "greenUnpressed");
    button->interactable = false;
    // No frame is stepped between the change and the check, so the shown sprite has to be worked
    // out when it is asked for.
    EXPECT_EQ(image->ShownSprite(), "grey");
    button->interactable = true;
    canvas->Add<UiGroup>()->interactable = false;
    EXPECT_EQ(image->ShownSprite(), "grey") << "a group's interactability counts too";
}

// ---------------------------------------------------------------------------------------------- widgets

TEST_F(UiTest, ImageFillIsShownClamped) {
    Image* image = MakeImage("bar", canvas, {})->Get<Image>();
    // Writing the field directly bypasses the clamp, so it is FillAmount that limits 1.15 to 1.
    // SetFillAmount, below, clamps what it stores, so there the field itself reads 0.
    image->fillAmount = 1.15f;  // a tween past the end
    EXPECT_EQ(image->FillAmount(), 1);
    image->SetFillAmount(-0.5f);
    EXPECT_EQ(image->fillAmount, 0);
}

struct SliderCase {
    const char* name;
    float min, max;
    bool whole;
    float set;
    // The normalized value is the distance from min as a share of the range, after clamping and
    // rounding.
    float value, normalized;
};

class UiSliderTest : public UiTest, public ::testing::WithParamInterface<SliderCase> {};

TEST_P(UiSliderTest, ValueIsClampedAndRounded) {
    const SliderCase& c = GetParam();
    GameObject* go = Make("slider", canvas, {});
    Slider* slider = go->Add<Slider>();
    slider->fillImage = MakeImage("fill", go, {})->Get<Image>();
    // The range and the rounding have to be in place before SetValue, which applies them to the
    // value it is given.
    slider->minValue = c.min;
    slider->maxValue = c.max;
    slider->wholeNumbers = c.whole;
    slider->SetValue(c.set);
    EXPECT_FLOAT_EQ(slider->Value(), c.value);
    EXPECT_FLOAT_EQ(slider->NormalizedValue(), c.normalized);
    // The fill image follows the normalized value, not the raw one: 2.5 out of 10 fills a quarter.
    EXPECT_FLOAT_EQ(slider->fillImage->fillAmount, c.normalized);
}

// Halves round to the even neighbour: 2.5 gives 2 and 3.5 gives 4. In BelowMin, -3 is raised to
// the minimum of 1, which is 0 of the way along. EmptyRange has no width to divide by and must
// give 0.
INSTANTIATE_TEST_SUITE_P(Ui, UiSliderTest,
                         ::testing::Values(SliderCase{"InRange", 0, 10, false, 2.5f, 2.5f, 0.25f},
                                           SliderCase{"AboveMax", 0, 10, false, 12, 10, 1},
                                           SliderCase{"BelowMin", 1, 10, false, -3, 1, 0},
                                           SliderCase{"WholeHalfDown", 0, 10, true, 2.5f, 2, 0.2f},
                                           SliderCase{"WholeHalfUp", 0, 10, true, 3.5f, 4, 0.4f},
                                           SliderCase{"WholeNearest", 0, 10, true, 7.2f, 7, 0.7f},
                                           SliderCase{"EmptyRange", 5, 5, false, 9, 5, 0}),
                         [](const ::testing::TestParamInfo<SliderCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(UiTest, SliderRaisesOnlyOnChangeAndFollowsADrag) {
    Slider* slider = MakeImage("slider", canvas, {.size = {1000, 40}})->Add<Slider>();
    slider->maxValue = 10;
    std::vector<float> changes;
    struct Listener : Behaviour {
        // Points at the test's own vector, and must be set before the first value change.
        std::vector<float>* changes;
        void OnValue(float v) { changes->push_back(v); }
    };
    auto* listener = GameObject::Create("listener")->Add<Listener>();
    listener->changes = &changes;
    slider->onValueChanged.Add(listener, &Listener::OnValue);

    slider->SetValue(4);
    // Setting the same value again must not raise the event, so 4 appears once in the list.
    slider->SetValue(4);
    runtime->input().PressFinger(0, {290, 960});  // a quarter along its 1000 pixels from x = 40
    StepFrames(1);
    // Far beyond the slider's right end at x = 1040: the drag goes on outside the rectangle and
    // the value stops at the maximum.
    runtime->input().MoveFinger(0, {2000, 960});
    StepFrames(1);
    // The press is 250 pixels from the left end, a quarter of 1000, which gives 2.5 of 10.
    EXPECT_EQ(changes, (std::vector<float>{4, 2.5f, 10}));
}

TEST_F(UiTest, ToggleFlipsOnClickAndShowsItsGraphic) {
    GameObject* go = MakeImage("sound", canvas, {});
    Toggle* toggle = go->Add<Toggle>();
    // The check mark sits in the middle of the toggle, so the first tap lands on it and has to
    // reach the toggle above it. For the second tap it is disabled, and the toggle's own image
    // takes the hit.
    toggle->graphic = MakeImage("check", go, {.size = {10, 10}})->Get<Image>();
    toggle->SetIsOn(true);
    EXPECT_TRUE(toggle->graphic->IsEnabled());

    Tap(center);
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_FALSE(toggle->graphic->IsEnabled());
    Tap(center);
    EXPECT_TRUE(toggle->IsOn());
}

TEST_F(UiTest, TextFieldTakesTypedTextWhileFocused) {
    GameObject* go = MakeImage("name", canvas, {});
    TextField* field = go->Add<TextField>();
    MakeButton("confirm", canvas, {.position = {300, 0}});

    // Text typed without focus is dropped and not kept for later: after the field gains focus it
    // holds just "john".
    runtime->input().TypeText("ignored");
    StepFrames(1);
    EXPECT_EQ(field->GetText(), "");

    Tap(center);
    EXPECT_TRUE(field->IsFocused());
    runtime->input().TypeText("jo");
    // Two pieces typed before the same frame are joined in order.
    runtime->input().TypeText("hn");
    StepFrames(1);
    EXPECT_EQ(field->GetText(), "john");

    Tap({840, 960});
    EXPECT_FALSE(field->IsFocused()) << "selecting another element takes the focus";
    EXPECT_EQ(Selected(), "confirm");
    // Focusing from code moves the selection too, away from the button that was tapped.
    field->Focus();
    EXPECT_EQ(Selected(), "name");
    field->SetText("x");
    EXPECT_EQ(field->GetText(), "x");
}

TEST_F(UiTest, BackspaceErasesTheFocusedFieldsLastCharacterWholeSequenceAndAll) {
    GameObject* go = MakeImage("name", canvas, {});
    TextField* field = go->Add<TextField>();
    // The last letter takes two bytes in UTF-8. Erasing a single byte would leave a broken
    // sequence behind, so the first focused erase must give "Zo".
    field->SetText("Zoë");
    // The key is released and a frame stepped each time, so that the next call counts as a new
    // press.
    auto erase = [&] {
        runtime->input().PressKey("Backspace");
        StepFrames(1);
        runtime->input().ReleaseKey("Backspace");
        StepFrames(1);
    };
    erase();
    EXPECT_EQ(field->GetText(), "Zoë") << "not focused";
    field->Focus();
    // The second empty string is a Backspace on a field that is already empty, which must change
    // nothing.
    for (const char* left : {"Zo", "Z", "", ""}) {
        erase();
        EXPECT_EQ(field->GetText(), left);
    }
}

// ---------------------------------------------------------------------------------------------- layout
// groups

TEST_F(UiTest, VerticalLayoutStacksActiveChildrenFromTheTop) {
    GameObject* list = Make("list", canvas, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {300, 1000}});
    auto* layout = list->Add<VerticalLayout>();
    layout->spacing = 10;
    // Out of the list's width of 300 the padding leaves x from 20 to 260, and children are centred
    // on 140. The first one starts 30 below the top, at y = 970.
    layout->padding = {.left = 20, .right = 40, .top = 30};
    GameObject* a = Make("a", list, {.size = {100, 50}});
    GameObject* hidden = Make("hidden", list, {.size = {100, 50}});
    GameObject* b =
        Make("b", list, {{0, 0}, {1, 0}, {0, 0}, {0, 0}, {-40, 80}});  // stretched: keeps its width
    hidden->SetActive(false);
    StepFrames(1);
    // The child is 100 wide about x = 140, which gives 90 to 190, and its 50 pixels reach down
    // from 970 to 920.
    ExpectRect(a->Get<UiRect>()->ScreenRect(), {90, 920}, {190, 970});
    // The hidden child takes neither its height nor a gap, so this one's top is at 920 - 10 = 910.
    // Its width is 300 - 40 = 260, which centred on 140 runs from 10 to 270, past the padding on
    // both sides.
    ExpectRect(b->Get<UiRect>()->ScreenRect(), {10, 830}, {270, 910});

    // Once active, it takes its place in sibling order, and the child after it moves down by its
    // 50 pixels plus the spacing of 10.
    hidden->SetActive(true);
    StepFrames(1);
    ExpectRect(hidden->Get<UiRect>()->ScreenRect(), {90, 860}, {190, 910});
    ExpectRect(b->Get<UiRect>()->ScreenRect(), {10, 770}, {270, 850});
}

TEST_F(UiTest, HorizontalLayoutPlacesChildrenFromTheLeftCentredAcross) {
    GameObject* row = Make("row", canvas, {{0, 0}, {0, 0}, {0, 0}, {100, 100}, {800, 200}});
    auto* layout = row->Add<HorizontalLayout>();
    layout->spacing = 5;
    layout->padding = {.left = 10, .top = 20};
    // The unusual pivot must make no difference: the layout places the rectangle's edges, not its
    // pivot.
    GameObject* a = Make("a", row, {.pivot = {1, 0}, .size = {50, 60}});
    GameObject* b = Make("b", row, {.size = {70, 40}});
    a->GetTransform().SetPosition({0, 0, 0});  // the layout places it whatever code did
    // Called directly, so the children are in place without a frame being stepped.
    layout->Apply();
    // The row covers y from 100 to 300, and the top padding of 20 leaves 100 to 280 with its
    // middle at 190. Heights of 60 and 40 about 190 give 160 to 220 and 170 to 210. The second
    // child starts at 160 + 5 = 165.
    ExpectRect(a->Get<UiRect>()->ScreenRect(), {110, 160}, {160, 220});
    ExpectRect(b->Get<UiRect>()->ScreenRect(), {165, 170}, {235, 210});
}

}  // namespace
}  // namespace engine
