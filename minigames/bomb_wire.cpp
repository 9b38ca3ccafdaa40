/*
 * Swaps a bomb part's two looks at a cut and plays a button's press.
 */
#include "minigames/bomb_wire.h"

#include "platform/collider.h"
#include "platform/tween.h"

namespace drillmoor {

namespace {
constexpr float kPressedScale = 0.8f;
constexpr float kPressTime = 0.05f;
}  // namespace

void BombWire::OnFirstFrame() {
    buttonPos = GetTransform().LocalPosition();
}

void BombWire::CutWire() {
    if (cutWire) cutWire->SetActive(false);
    if (uncutWire) uncutWire->SetActive(true);
}

// Shrinks to 0.8 and grows back to 1, 0.05 each way. Nothing here turns the collider off, only on
// at the end; the tween is linked to this part because its callback uses it.
void BombWire::ButtonPresedEffect() {
    Transform& button = GetTransform();
    Tween::Sequence()
        .Then(Tween::Scale(button, kPressedScale, kPressTime).SetEase(Ease::Linear))
        .Then(Tween::Scale(button, 1, kPressTime).SetEase(Ease::Linear))
        .OnComplete([this] { TurnOnColliders(); })
        .LinkTo(*this);
}

void BombWire::TurnOnColliders() {
    if (auto* collider = Owner().Get<Collider>()) collider->SetEnabled(true);
}

}  // namespace drillmoor
