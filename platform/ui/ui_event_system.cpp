/*
 * Turns each frame's input into presses, drags, clicks and text edits. Update first refreshes the
 * geometry that hit tests rely on, then routes each pointer. A press finds its target through
 * Raycast and is remembered by pointer id, so later drags and the release go back to that same
 * element. Targets, selection and focus are held as Refs and looked up again on use, because
 * handlers or game code may remove the objects in between.
 */
#include "platform/ui/ui_event_system.h"

#include <algorithm>

#include "platform/input_system.h"
#include "platform/runtime.h"
#include "platform/text_case.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text_field.h"
#include "platform/ui/ui_group.h"
#include "platform/ui/ui_rect.h"

namespace engine {

namespace {
// The key that erases the focused field's last character.
constexpr std::string_view kEraseKey = "Backspace";

// Where an object comes in drawing order: its root's creation order, then the sibling index at each level.
// A parent draws before its children, and earlier siblings before later ones.
std::vector<uint64_t> DrawPath(const GameObject& object) {
    // Collected from the object up to its root, then reversed. The first child of the third child
    // of root 7 gives {7, 2, 0}, which sorts after its parent {7, 2} and before the parent's next
    // sibling {7, 3}.
    std::vector<uint64_t> path;
    const Transform* t = &object.GetTransform();
    for (; t->Parent(); t = t->Parent()) path.push_back(static_cast<uint64_t>(t->SiblingIndex()));
    path.push_back(t->Owner().Id());
    std::reverse(path.begin(), path.end());
    return path;
}
}  // namespace

// ---------------------------------------------------------------------------------------------- the frame

void UiEventSystem::Update(const InputSystem& input) {
    // Rectangles and layouts come before the pointers, so hits are tested against this frame's
    // positions.
    for (size_t i = 0; i < rects_.Size(); ++i)
        if (UiRect* rect = rects_.Get(i)) rect->Sync();
    for (size_t i = 0; i < layouts_.Size(); ++i)
        if (LayoutGroup* layout = layouts_.Get(i)) layout->Apply();

    // While there are touches the mouse is not looked at, so one finger cannot press twice, as
    // itself and as the mouse.
    if (!input.Touches().empty()) {
        for (const Touch& touch : input.Touches()) {
            switch (touch.phase) {
                case TouchPhase::Began:
                    PointerDown(touch.fingerId, touch.position);
                    break;
                case TouchPhase::Moved:
                case TouchPhase::Stationary:
                    PointerHeld(touch.fingerId, touch.position);
                    break;
                case TouchPhase::Ended:
                    PointerUp(touch.fingerId, touch.position, false);
                    break;
                case TouchPhase::Cancelled:
                    PointerUp(touch.fingerId, touch.position, true);
                    break;
            }
        }
    } else {
        const Vector2 at = input.MousePosition();
        if (input.MousePressed(0))
            PointerDown(kMousePointer, at);
        else if (input.MouseHeld(0))
            PointerHeld(kMousePointer, at);
        else if (input.MouseReleased(0))
            PointerUp(kMousePointer, at, false);
    }

    // Read after the pointers, so a field pressed in this frame already receives this frame's
    // text.
    const std::string& typed = input.TypedText();
    TextField* field = focused_.Get();
    // A field that is not interactable ignores typing but keeps the focus.
    if (!field || !field->IsInteractable()) return;
    if (!typed.empty()) field->SetText(field->GetText() + typed);
    // Erasing comes after adding: with "ab" in the field, typing "c" and pressing the key in one
    // frame leaves "ab".
    if (input.KeyPressed(kEraseKey)) field->SetText(WithoutLastCodePoint(field->GetText()));
}

void UiEventSystem::PointerDown(int pointerId, Vector2 screenPoint) {
    if (Selectable* stale = TakePress(pointerId)) --stale->pressCount_;  // its release never came
    Selectable* target = SelectableAt(screenPoint);
    // An element that is not interactable still absorbs the press; nothing behind it is tried.
    if (!target || !target->IsInteractable()) return;
    // Selection, count and press record are all in place before OnPress runs, so a handler already
    // sees the element selected and pressed.
    SetSelectedObject(&target->Owner());
    ++target->pressCount_;
    presses_.push_back({pointerId, Ref<Selectable>(target)});
    target->OnPress(screenPoint);
}

void UiEventSystem::PointerHeld(int pointerId, Vector2 screenPoint) {
    auto press = FindPress(pointerId);
    Selectable* target = press == presses_.end() ? nullptr : press->target.Get();
    // There is no hit test here: a drag keeps reaching its element after the pointer has left it,
    // which lets a slider follow a finger that strays.
    if (target && target->IsInteractable()) target->OnDrag(screenPoint);
}

void UiEventSystem::PointerUp(int pointerId, Vector2 screenPoint, bool cancelled) {
    Selectable* target = TakePress(pointerId);
    // Null when the press hit nothing interactable or its element is gone.
    if (!target) return;
    // Lowered before the click and also on cancel. With two fingers down the count goes from 2 to
    // 1 and the element stays pressed until the second one lifts.
    --target->pressCount_;
    if (!cancelled && target->IsInteractable() && SelectableAt(screenPoint) == target) {
        detail::RunningIn running(target);
        target->OnClick();
    }
}

std::vector<UiEventSystem::Press>::iterator UiEventSystem::FindPress(int pointerId) {
    return std::find_if(presses_.begin(), presses_.end(),
                        [pointerId](const Press& p) { return p.pointerId == pointerId; });
}

Selectable* UiEventSystem::TakePress(int pointerId) {
    auto press = FindPress(pointerId);
    if (press == presses_.end()) return nullptr;
    // The target is looked up before the erase, which invalidates the iterator; the record goes
    // even when the target no longer exists.
    Selectable* target = press->target.Get();
    presses_.erase(press);
    return target;
}

// ---------------------------------------------------------------------------------------------- hit tests

std::vector<UiHit> UiEventSystem::Raycast(Vector2 screenPoint) const {
    std::vector<std::pair<std::vector<uint64_t>, UiHit>> found;
    for (size_t i = 0; i < graphics_.Size(); ++i) {
        Graphic* graphic = graphics_.Get(i);
        // Slots can be empty until the next sweep.
        if (!graphic) continue;
        GameObject& object = graphic->Owner();
        UiRect* rect = object.Get<UiRect>();
        if (!graphic->raycastTarget || !rect || !rect->Contains(screenPoint)) continue;
        if (!UiGroup::ChainBlocksRaycasts(object)) continue;
        found.push_back({DrawPath(object), {&object, graphic, screenPoint}});
    }
    // Paths compare level by level and a longer path beats its own prefix, so descending order
    // puts the last drawn first. Graphics on one object have equal paths and keep their listing
    // order.
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<UiHit> hits;
    hits.reserve(found.size());
    for (const auto& entry : found) hits.push_back(entry.second);
    return hits;
}

Selectable* UiEventSystem::SelectableAt(Vector2 screenPoint) const {
    const std::vector<UiHit> hits = Raycast(screenPoint);
    if (hits.empty()) return nullptr;
    // Only the topmost hit is followed upward. A label graphic on a button leads to the button,
    // while a plain picture covering a button hides it from the pointer.
    for (Transform* t = &hits.front().object->GetTransform(); t; t = t->Parent())
        for (Selectable* s : t->Owner().GetAll<Selectable>())
            if (s->IsActiveAndEnabled()) return s;
    return nullptr;
}

// ---------------------------------------------------------------------------------------------- selection

void UiEventSystem::SetSelectedObject(GameObject* object) {
    selected_ = object;
    // Selecting null clears the focus as well, while selecting the field's own object again keeps
    // it.
    if (TextField* field = focused_.Get(); field && &field->Owner() != object) focused_ = nullptr;
}

void UiEventSystem::Focus(TextField& field) {
    // Selecting first takes the focus from any field on another object.
    SetSelectedObject(&field.Owner());
    focused_ = &field;
}

std::optional<Vector2> UiEventSystem::ScreenCenterOf(std::string_view objectName) const {
    GameObject* object = Runtime::Current().FindObject(objectName);
    UiRect* rect = object ? object->Get<UiRect>() : nullptr;
    if (!rect) return std::nullopt;
    return rect->ScreenCenter();
}

void UiEventSystem::Sweep() {
    rects_.Sweep();
    graphics_.Sweep();
    layouts_.Sweep();
}

// ---------------------------------------------------------------------------------------------- facade

namespace UiPointer {
GameObject* SelectedObject() {
    return Runtime::Current().ui().SelectedObject();
}
void SetSelectedObject(GameObject* object) {
    Runtime::Current().ui().SetSelectedObject(object);
}
bool IsOverUi() {
    Runtime& runtime = Runtime::Current();
    return runtime.ui().IsOverUi(runtime.input().MousePosition());
}
bool IsOverUi(int fingerId) {
    Runtime& runtime = Runtime::Current();
    const std::optional<Touch> touch = runtime.input().FindTouch(fingerId);
    // A finger that is not found counts as not over the UI.
    return touch && runtime.ui().IsOverUi(touch->position);
}
std::vector<UiHit> Raycast(Vector2 screenPoint) {
    return Runtime::Current().ui().Raycast(screenPoint);
}
}  // namespace UiPointer

}  // namespace engine
