/*
 * Carries an object along a path by a time value that grows each frame, and ends a run once that
 * value reaches 1. OnFrame places the object first, then adds to the time, then tests it, and
 * CompletePath resets the time, starts the events and may switch the follower off. ChangePath
 * begins a new run by enabling the follower and setting the time back to 0.
 */
#include "core/custom_path_follower.h"

#include "platform/bezier_path.h"
#include "platform/clip_player.h"
#include "platform/log.h"
#include "platform/time.h"

namespace drillmoor {

void CustomPathFollower::OnFirstFrame() {
    StartRoutine(PlayDelayEvents(StartEvents));
}

void CustomPathFollower::OnFrame() {
    if (activePath) {
        // Placed before the time moves on, so the frame that passes the end still shows the point before it.
        PlaceOnPath();
        // At speed 0.5 a frame of 0.02 s adds 0.01, so a run lasts 2 s.
        posOnCurve += speed * Time::Delta();
    }
    if (posOnCurve >= 1) CompletePath();
}

void CustomPathFollower::PlaceOnPath() {
    Transform& self = GetTransform();
    self.SetPosition(activePath->PointAtTime(posOnCurve, endOfPathInstruction));
    if (!overrideRotateAlongPath)
        self.SetRotation(activePath->RotationAtTime(posOnCurve, endOfPathInstruction));
}

void CustomPathFollower::CompletePath() {
    // The overshoot is dropped: a run that ends at 1.03 starts over at 0, not 0.03.
    if (!stopAtTheEnd) posOnCurve = 0;
    if (callOnPathCompleteEvents) {
        StartRoutine(PlayDelayEvents(DelayEvents));
        OnPathCompleteEvent.Fire();
    }
    Schedule("CallDelayEvents", delayEventTimer, &CustomPathFollower::CallDelayEvents);
    if (turnOffObjectsWhenPathReset) TurnOffPathObjects();
    if (!loopOn) SetEnabled(false);
}

void CustomPathFollower::AddBrokenPartsIntoList(GameObject& part) {
    brokenParts.push_back(&part);
}

// A null path is logged and leaves the present path, time and enabled state as they were.
void CustomPathFollower::ChangePath(BezierPath* path) {
    if (!path) {
        Log::Error("CustomPathFollower: " + Owner().name + " was given no path to follow");
        return;
    }
    SetEnabled(true);
    activePath = path;
    posOnCurve = 0;
}

void CustomPathFollower::ChangePathSpeed(float value) {
    speed = value;
}

void CustomPathFollower::GetToStartingPoint() {
    posOnCurve = 0;
}

void CustomPathFollower::TurnOffOnPathCompleteEvents() {
    callOnPathCompleteEvents = false;
}

void CustomPathFollower::TurnOffPathObjects() {
    // Parts stay in the list after hiding, so the next completion goes through them again.
    for (const Ref<GameObject>& part : brokenParts)
        if (part && part->IsActiveSelf()) part->SetActive(false);
}

void CustomPathFollower::CallDelayEvents() {
    DelayEvent.Fire();
}

void CustomPathFollower::PlayAnimationOnComplete() {
    if (Animation* clips = Owner().Get<Animation>()) clips->Play();
}

}  // namespace drillmoor
