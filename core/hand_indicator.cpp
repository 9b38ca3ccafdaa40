#include "core/hand_indicator.h"

#include "platform/input.h"
#include "platform/log.h"
#include "platform/tween.h"
#include "platform/ui/image.h"

namespace drillmoor {

void HandIndicator::OnCreated() {
    picture_ = Owner().Get<Image>();
    if (!picture_) Log::Error("HandIndicator: " + Owner().name + " has no picture");
}

void HandIndicator::OnFrame() {
    if (!picture_) return;
    const Vector2 pointer = Input::MousePosition();
    // A UI object's world position is its place on the screen.
    GetTransform().SetPosition({pointer.x, pointer.y, 0});
    if (Input::MousePressed())
        Press();
    else if (Input::MouseReleased())
        Lift();
}

void HandIndicator::Press() {
    // A quick second touch must not be hidden by the end of the last lift.
    pulse_.Kill();
    picture_->SetEnabled(true);
    pulse_ = Tween::Scale(GetTransform(), 1, kPulseSeconds);
}

void HandIndicator::Lift() {
    pulse_.Kill();
    pulse_ = Tween::Scale(GetTransform(), kLiftScale, kPulseSeconds).OnComplete([picture = picture_] {
        if (picture) picture->SetEnabled(false);
    });
}

}  // namespace drillmoor
