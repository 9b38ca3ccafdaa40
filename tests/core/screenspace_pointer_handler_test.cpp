// The touch pointers together: the screen-space pointer on the UI and the 3D pointer it runs.

#include "core/screenspace_pointer_handler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/hand_pointer_handler.h"
#include "platform/camera.h"
#include "platform/collider.h"
#include "platform/input_system.h"
#include "platform/layers.h"
#include "platform/runtime.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_rect.h"
#include "tests/support/expect_near.h"
#include "tests/support/runtime_fixture.h"

namespace drillmoor {
namespace {

using engine::testing::ExpectNear;

// An arbitrary free number; SetUp() gives it the name that the 3D pointer's constant holds.
constexpr int kHoverLayer = 12;
constexpr Vector2 kScreenCentre{540, 960};
constexpr Vector2 kButtonCentre{140, 160};  // the bottom-left button
constexpr Vector2 kBesideEverything{1000, 1800};

// Pieces start inactive, so whatever Shown() reports was switched on by one of the pointers.
GameObject* Hidden(const std::string& name, GameObject* parent = nullptr) {
    GameObject* go = GameObject::Create(name, parent);
    go->SetActive(false);
    return go;
}

// A UI picture of the pointer, which must let the touch through to what lies under it.
GameObject* PointerPicture(const std::string& name, GameObject* parent) {
    GameObject* go = Hidden(name, parent);
    go->Add<UiRect>();
    go->Add<Image>()->raycastTarget = false;
    return go;
}

// The position is the centre of the box, so a wall of depth 1 at z = 0 has its front face at z =
// -0.5, where the 3D hand is expected.
GameObject* Wall(const std::string& name, Vector3 at, Vector3 size, int layer) {
    GameObject* wall = GameObject::Create(name);
    wall->layer = layer;
    wall->GetTransform().SetPosition(at);
    wall->Add<BoxCollider>()->size = size;
    return wall;
}

// A camera looking along z at a small hover board with a plain backdrop behind it, a button at the bottom
// left and both pointers.
class TouchPointerTest : public engine::testing::RuntimeTest {
  protected:
    void SetUp() override {
        StartScene([&] {
            Layers::SetName(kHoverLayer, std::string(HandPointerHandler::kHoverLayer));
            GameObject* camera = GameObject::Create("mainCamera");
            camera->tag = Camera::kMainTag;
            camera->GetTransform().SetPosition({0, 1, -10});
            camera->Add<Camera>();
            Wall("hoverBoard", {0, 1, 0}, {4, 4, 1}, kHoverLayer);
            // Fills the view behind the board on layer 0, so a touch beside the board still has a
            // collider under it, just not one on the hover layer.
            Wall("backdrop", {0, 1, 5}, {200, 200, 1}, 0);

            GameObject* button = GameObject::Create("button");
            auto* rect = button->Add<UiRect>();
            // The offset is taken from the middle of the screen: (140, 160) - (540, 960) = (-400,
            // -800). With a size of 200 by 100 the button spans x 40 to 240 and y 110 to 210,
            // which decides below whether a drag is still on it.
            rect->anchoredPosition = kButtonCentre - kScreenCentre;
            rect->sizeDelta = {200, 100};
            button->Add<Image>();
            button->Add<Button>();

            GameObject* handlers = GameObject::Create("pointers");
            screen = handlers->Add<ScreenspacePointerHandler>();
            world = handlers->Add<HandPointerHandler>();
            // The 3D pointer is run by the screen-space one through this link; both sit on the
            // same object here.
            screen->handPointerhandler = world;
            GameObject* pivot = GameObject::Create("pointerPivot");
            pivot->Add<UiRect>();
            screen->pointerPivot = pivot;
            screen->pointerObj = PointerPicture("pointerObj", pivot);
            // Hands and ripple are children of pointerObj, so they are visible only while it is
            // active too. The 3D pieces below hang under hand3d in the same way.
            screen->handImg1 = PointerPicture("handImg1", screen->pointerObj.Get());
            screen->handImg2 = PointerPicture("handImg2", screen->pointerObj.Get());
            screen->touchIndUIWaves = PointerPicture("touchIndUIWaves", screen->pointerObj.Get());

            world->pointerObj = Hidden("hand3d");
            world->demoObj2 = Hidden("demoObj2", world->pointerObj.Get());
            world->demoObj3 = Hidden("demoObj3", world->pointerObj.Get());
            world->touchIndUIWaves = Hidden("ripple3d", world->pointerObj.Get());
        });
        StepFrames(1);
    }

    void Press(Vector2 at) { Finger(&InputSystem::PressFinger, at); }
    void Move(Vector2 to) { Finger(&InputSystem::MoveFinger, to); }
    void Release(Vector2 at) { Finger(&InputSystem::ReleaseFinger, at); }
    // Applies one input step to finger 0 and then runs a frame, because the handlers react during
    // the frame; a check straight after Press(), Move() or Release() sees their answer.
    void Finger(void (InputSystem::*step)(int, Vector2), Vector2 at) {
        (runtime->input().*step)(0, at);
        StepFrames(1);
    }

    // The pointer pieces on screen, e.g. "pointerObj handImg2".
    std::string Shown() const {
        // IsActive() takes the parents into account, so a piece under a hidden pointer is left
        // out. The list fixes the order of the names, and comparing the whole string also proves
        // that the other pieces are hidden.
        std::string shown;
        for (const Ref<GameObject>& piece :
             {screen->pointerObj, screen->handImg1, screen->handImg2, screen->touchIndUIWaves,
              world->pointerObj, world->demoObj2, world->demoObj3, world->touchIndUIWaves})
            if (piece->IsActive()) shown += (shown.empty() ? "" : " ") + piece->name;
        return shown;
    }

    // The pivot's position is in screen pixels with z = 0, so it can be compared with the touch
    // point itself.
    Vector3 PivotAt() const { return screen->pointerPivot->GetTransform().Position(); }

    Ref<ScreenspacePointerHandler> screen;
    Ref<HandPointerHandler> world;
};

TEST_F(TouchPointerTest, APressOnAButtonShowsTheUiHandAndRippleAndTheDragHandOnceItMovesOverTwoPixels) {
    // The 3D pointer is up from an earlier touch of the board.
    Press(kScreenCentre);
    Release(kScreenCentre);
    // An ASSERT, because the check after the next press means something only if the 3D hand was up
    // and had to be put away.
    ASSERT_EQ(Shown(), "hand3d demoObj3 ripple3d");

    Press(kButtonCentre);
    EXPECT_TRUE(screen->onScrnSpcClick);
    EXPECT_EQ(Shown(), "pointerObj handImg2 touchIndUIWaves");
    ExpectNear(PivotAt(), {kButtonCentre.x, kButtonCentre.y, 0});
    EXPECT_EQ(screen->initPosition, kButtonCentre);

    Move(kButtonCentre + Vector2{2, 0});
    EXPECT_EQ(Shown(), "pointerObj handImg2 touchIndUIWaves") << "2 pixels is still a press";
    ExpectNear(PivotAt(), {kButtonCentre.x, kButtonCentre.y, 0});

    // About 32 pixels from the press, well over the threshold, and (170, 170) is still inside the
    // button, so the touch keeps counting as one on the UI.
    Move(kButtonCentre + Vector2{30, 10});
    EXPECT_TRUE(screen->onScrnSpcClick);
    EXPECT_EQ(Shown(), "pointerObj handImg1");
    ExpectNear(PivotAt(), {kButtonCentre.x + 30, kButtonCentre.y + 10, 0});

    Release(kButtonCentre + Vector2{30, 10});
    EXPECT_FALSE(screen->onScrnSpcClick);
    // The release hides the drag hand but leaves its parent active, so pointerObj stays in the
    // list with nothing visible inside it.
    EXPECT_EQ(Shown(), "pointerObj");
}

TEST_F(TouchPointerTest, ADragOffTheButtonLeavesTheUiHandWhereItWasAndTheTouchOffTheUi) {
    Press(kButtonCentre);
    // y = 600 is far above the button's top edge at 210. Off the UI the screen pointer is no
    // longer updated, so both its place and its press pictures stay as they were.
    Move({kButtonCentre.x, 600});
    EXPECT_FALSE(screen->onScrnSpcClick);
    ExpectNear(PivotAt(), {kButtonCentre.x, kButtonCentre.y, 0});
    EXPECT_EQ(Shown(), "pointerObj handImg2 touchIndUIWaves");
}

TEST_F(TouchPointerTest, APressOnTheHoverBoardPutsThe3dHandOnItFacingInAndTheDragMovesIt) {
    Press(kScreenCentre);
    EXPECT_FALSE(screen->onScrnSpcClick);
    EXPECT_EQ(Shown(), "hand3d demoObj3 ripple3d");
    const Transform& hand = world->pointerObj->GetTransform();
    // The camera is at y = 1 and looks straight along z, so the screen centre meets the front face
    // of the board at (0, 1, -0.5).
    ExpectNear(hand.Position(), {0, 1, -0.5f});
    ExpectNear(hand.Forward(), {0, 0, 1}, 1e-4f, "facing into the board");
    EXPECT_EQ(world->initPosition, kScreenCentre);

    Move(kScreenCentre + Vector2{0, 40});
    EXPECT_EQ(Shown(), "hand3d demoObj2");
    // How far 40 pixels reach on the board depends on the camera's field of view, so only the
    // direction is checked; z must stay on the front face.
    EXPECT_GT(hand.Position().y, 1);
    EXPECT_NEAR(hand.Position().z, -0.5f, 1e-4f);

    Release(kScreenCentre + Vector2{0, 40});
    EXPECT_EQ(Shown(), "hand3d");
}

TEST_F(TouchPointerTest, APressBesideTheHoverSurfacesShowsNothing) {
    Press(kBesideEverything);
    EXPECT_EQ(Shown(), "");
    // A drag must not bring the hand up either while the finger stays beside the board.
    Move(kBesideEverything + Vector2{-20, 0});
    Release(kBesideEverything + Vector2{-20, 0});
    EXPECT_EQ(Shown(), "");
}

TEST_F(TouchPointerTest, ATouchThatNeverMovesLeavesThePressMarksUpUntilTheNextMovement) {
    Press(kScreenCentre);
    Release(kScreenCentre);
    StepSeconds(1);
    // The release alone does not take the press marks down; after a drag it is the drag hand that
    // a release hides.
    EXPECT_EQ(Shown(), "hand3d demoObj3 ripple3d");

    Press(kScreenCentre);
    EXPECT_EQ(Shown(), "hand3d demoObj3 ripple3d");
    // One pixel is enough for the 3D hand to change to its drag form, whereas the UI hand waits
    // for more than two.
    Move(kScreenCentre + Vector2{1, 0});
    EXPECT_EQ(Shown(), "hand3d demoObj2");
}

TEST_F(TouchPointerTest, AScreenPointerWithoutA3dPointerIsLoggedAndStillTracksTheUi) {
    // Keeps the fixture's own pointer out, so that the one created next is the one handling the
    // touches.
    screen->SetEnabled(false);
    const Ref<ScreenspacePointerHandler> lone =
        GameObject::Create("lonePointer")->Add<ScreenspacePointerHandler>();
    StepFrames(1);
    EXPECT_EQ(
        LogLines(),
        (std::vector<std::string>{"Error: ScreenspacePointerHandler: lonePointer has no 3D pointer to run"}));
    // This pointer was given no pictures either, so its flag is the thing left to check: the
    // missing 3D pointer must not stop it from following the UI.
    Press(kButtonCentre);
    EXPECT_TRUE(lone->onScrnSpcClick);
    Release(kButtonCentre);
    EXPECT_FALSE(lone->onScrnSpcClick);
}

}  // namespace
}  // namespace drillmoor
