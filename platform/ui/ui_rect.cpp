/*
 * Works out sizes and positions by recursing up the parent rectangles until a root falls back to
 * the screen. Sync settles whether the transform or the stored offset moved since they last
 * agreed, and SyncChain runs it from the root down, so that ScreenRect reads a world position
 * built on up-to-date parents.
 */
#include "platform/ui/ui_rect.h"

#include <algorithm>

#include "platform/app.h"
#include "platform/game_object.h"
#include "platform/runtime.h"

namespace engine {

namespace {
Vector2 Mul(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}
Vector2 Lerp(Vector2 a, Vector2 b, Vector2 t) {
    return {Math::Lerp(a.x, b.x, t.x), Math::Lerp(a.y, b.y, t.y)};
}
Vector2 XY(Vector3 v) {
    return {v.x, v.y};
}
}  // namespace

UiRect* UiRect::ParentRect() const {
    Transform* parent = GetTransform().Parent();
    return parent ? parent->Owner().Get<UiRect>() : nullptr;
}

Vector2 UiRect::ParentSize() const {
    if (UiRect* parent = ParentRect()) return parent->LocalSize();
    return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

Vector2 UiRect::LocalSize() const {
    return Mul(ParentSize(), anchorMax - anchorMin) + sizeDelta;
}

Vector2 UiRect::PivotPlace() const {
    // The anchors' reference point is where the pivot would sit with no anchored offset.
    const UiRect* parent = ParentRect();
    const Vector2 origin = parent ? parent->pivot : Vector2{};  // the screen's origin is its bottom left
    // With both anchors at x 1 and the parent's pivot at 0.5 in a parent 200 wide, this gives (1 -
    // 0.5) * 200 = 100, the parent's right edge measured from its pivot.
    return Mul(Lerp(anchorMin, anchorMax, pivot) - origin, ParentSize()) + anchoredPosition;
}

void UiRect::Sync() {
    Transform& t = GetTransform();
    const bool root = ParentRect() == nullptr;
    const Vector3 at = root ? t.Position() : t.LocalPosition();
    // A transform away from the last agreed place was moved from outside, and it wins even if
    // anchoredPosition changed too: found at 25 where the offset gives 10, it adds 15 to the
    // offset.
    if (synced_ && XY(at) != syncedPlace_) {
        anchoredPosition += XY(at) - PivotPlace();
    } else {
        const Vector2 place = PivotPlace();
        if (place != XY(at)) {
            const Vector3 to{place.x, place.y, at.z};
            root ? t.SetPosition(to) : t.SetLocalPosition(to);
        }
    }
    synced_ = true;
    // Read back from the transform, so rounding there is not taken for a move next time.
    syncedPlace_ = XY(root ? t.Position() : t.LocalPosition());
}

void UiRect::SyncChain() {
    if (UiRect* parent = ParentRect()) parent->SyncChain();
    Sync();
}

Rect UiRect::ScreenRect() {
    SyncChain();
    const Transform& t = GetTransform();
    const Vector2 size = Mul(LocalSize(), XY(t.LossyScale()));
    const Vector2 a = XY(t.Position()) - Mul(size, pivot);
    const Vector2 b = a + size;
    // A negative scale swaps the corners, so they are sorted again here.
    return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

void UiRect::SetHorizontalSize(float pixels) {
    // Stretched from 0 to 1 in a parent 300 wide, a request for 100 stores -200.
    sizeDelta.x = pixels - ParentSize().x * (anchorMax.x - anchorMin.x);
}

void UiRect::SetVerticalSize(float pixels) {
    sizeDelta.y = pixels - ParentSize().y * (anchorMax.y - anchorMin.y);
}

void UiRect::OnActivated() {
    Runtime::Current().ui().Add(*this);
    Sync();
}

void UiRect::OnDeactivated() {
    Runtime::Current().ui().Remove(*this);
}

}  // namespace engine
