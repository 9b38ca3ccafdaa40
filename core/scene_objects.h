#pragma once
// Objects a component holds from its scene: each scene decides which of them it has, and one it lacks is
// skipped.

#include <string>
#include <vector>

#include "core/drillmoor.h"
#include "platform/tween.h"
#include "platform/ui/text.h"

namespace drillmoor {

inline void Show(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

inline void ShowAll(const std::vector<Ref<GameObject>>& objects, bool shown) {
    for (const Ref<GameObject>& object : objects) Show(object, shown);
}

// Whether `index` names an element of `list`.
template <class List>
bool InRange(const List& list, int index) {
    return index >= 0 && static_cast<size_t>(index) < list.size();
}

// The one option of a list on show: element `index` shown, every other hidden. An index outside the list
// hides them all.
inline void ShowOnly(const std::vector<Ref<GameObject>>& objects, int index) {
    for (size_t i = 0; i < objects.size(); ++i) Show(objects[i], static_cast<int>(i) == index);
}

inline void ShowText(const Ref<Text>& label, const std::string& value) {
    if (label) label->text = value;
}

// Shows or hides the panel a widget sits on.
inline void ShowParentOf(const Component* widget, bool shown) {
    if (!widget) return;
    if (Transform* parent = widget->GetTransform().Parent()) parent->Owner().SetActive(shown);
}

// The scene object of a component reached through one of the game's interfaces (a RankBar, a MedalAward).
template <class Interface>
GameObject& OwnerOf(Interface& part) {
    return dynamic_cast<Component&>(part).Owner();
}

// The component behind a field of a more general type (a seam's interface, a Behaviour) as the class the
// caller knows, or nullptr when it is empty or of another class.
template <class T, class U>
T* As(const Ref<U>& field) {
    return dynamic_cast<T*>(field.Get());
}

// Two rows on screen trade heights, each tweened over `seconds`.
inline void SwapHeights(const Ref<Transform>& a, const Ref<Transform>& b, float seconds) {
    if (!a || !b) return;
    const float aY = a->LocalPosition().y;
    Tween::MoveLocalAxis(*a, Axis::Y, b->LocalPosition().y, seconds);
    Tween::MoveLocalAxis(*b, Axis::Y, aY, seconds);
}

}  // namespace drillmoor
