/*
 * Turns its transform each frame by `rotation` times the frame time; stopping and restarting tween
 * that speed to zero or back to the value saved on the first frame, so the spin changes gradually.
 */
#include "core/zrt_auto_rotate.h"

#include "platform/time.h"
#include "platform/tween.h"

namespace drillmoor {

void ZRT_AutoRotate::OnFirstFrame() {
    savedRotation = rotation;
}

void ZRT_AutoRotate::OnFrame() {
    const Vector3 step = rotation * Time::Delta();
    Transform& t = GetTransform();
    if (space == RotationSpace::Local)
        t.Rotate(step);
    else
        t.SetRotation(Quaternion::Euler(step) * t.Rotation());
}

void ZRT_AutoRotate::StopRotating() {
    TweenSpeedTo(Vector3::Zero());
}

void ZRT_AutoRotate::StartRotating() {
    TweenSpeedTo(savedRotation);
}

void ZRT_AutoRotate::TweenSpeedTo(Vector3 speed) {
    float Vector3::*const axes[3] = {&Vector3::x, &Vector3::y, &Vector3::z};
    for (int i = 0; i < 3; ++i) {
        float Vector3::*const axis = axes[i];
        axisTweens_[i].Kill();
        // The tweens are this component's: they die with it.
        axisTweens_[i] =
            Tween::Float([this, axis] { return rotation.*axis; },
                         [this, axis](float v) { rotation.*axis = v; }, speed.*axis, reduceSpeedTime, this);
    }
}

}  // namespace drillmoor
