#pragma once
// The UI event system: hit tests of pointers against the UI, the currently selected object, presses and
// clicks. The runtime runs it at the start of every frame, right after the frame's input is applied, so a
// press selects its element before any OnFrame of that frame.
//
// Per pointer (each touch; the mouse's button 0 when no finger is down): a press over a selectable element
// (the first active, enabled selectable on the topmost graphic hit or above it) that is interactable selects
// it and holds it down; a press on anything else leaves the selection as it was. Lifting the pointer over the
// same element while it is still interactable clicks it.

#include <optional>
#include <string_view>
#include <vector>

#include "platform/detail/swept_list.h"
#include "platform/game_object.h"
#include "platform/math.h"
#include "platform/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/ui_rect.h"

namespace engine {

class InputSystem;
class Selectable;
class TextField;

struct UiHit {
    GameObject* object = nullptr;
    Graphic* graphic = nullptr;
    Vector2 screenPosition;  // where the ray met it
};

class UiEventSystem {
  public:
    // Step 1 of the frame: rectangles and layouts brought up to date, then the pointers' presses and
    // releases, then typed text for the focused field.
    void Update(const InputSystem& input);

    // Every active, enabled raycast-target graphic under the point, topmost first.
    std::vector<UiHit> Raycast(Vector2 screenPoint) const;
    bool IsOverUi(Vector2 screenPoint) const { return !Raycast(screenPoint).empty(); }

    GameObject* SelectedObject() const { return selected_.Get(); }
    // Selecting another object takes the focus from a text field.
    void SetSelectedObject(GameObject* object);
    TextField* FocusedField() const { return focused_.Get(); }
    void Focus(TextField& field);

    // The screen centre of the UiRect on the first active object of that name (what a script's click aims
    // at).
    std::optional<Vector2> ScreenCenterOf(std::string_view objectName) const;

    // Registration, by the components themselves while they are active and enabled. Leaving costs the same
    // however many there are: the lists are swept at the end of the frame.
    void Add(UiRect& rect) { rects_.Add(&rect); }
    void Remove(UiRect& rect) { rects_.Remove(rect); }
    void Add(Graphic& graphic) { graphics_.Add(&graphic); }
    void Remove(Graphic& graphic) { graphics_.Remove(graphic); }
    void Add(LayoutGroup& layout) { layouts_.Add(&layout); }
    void Remove(LayoutGroup& layout) { layouts_.Remove(layout); }
    void Sweep();

  private:
    struct Press {
        int pointerId;
        Ref<Selectable> target;
    };
    static constexpr int kMousePointer = -1;

    // The selectable a press at this point would go to, interactable or not; nullptr when none.
    Selectable* SelectableAt(Vector2 screenPoint) const;
    void PointerDown(int pointerId, Vector2 screenPoint);
    void PointerHeld(int pointerId, Vector2 screenPoint);
    void PointerUp(int pointerId, Vector2 screenPoint, bool cancelled);
    std::vector<Press>::iterator FindPress(int pointerId);
    // Removes the pointer's press and gives what it held down, if that still exists.
    Selectable* TakePress(int pointerId);

    detail::SweptList<UiRect, &UiRect::uiPlace_> rects_;
    detail::SweptList<Graphic, &Graphic::uiPlace_> graphics_;
    detail::SweptList<LayoutGroup, &LayoutGroup::uiPlace_> layouts_;
    std::vector<Press> presses_;
    Ref<GameObject> selected_;
    Ref<TextField> focused_;
};

// The game's view of the UI pointer, on the current runtime.
namespace UiPointer {
GameObject* SelectedObject();
void SetSelectedObject(GameObject* object);
// The primary pointer (the mouse position, which the first finger drives) or a finger that is down.
bool IsOverUi();
bool IsOverUi(int fingerId);
std::vector<UiHit> Raycast(Vector2 screenPoint);
}  // namespace UiPointer

}  // namespace engine
