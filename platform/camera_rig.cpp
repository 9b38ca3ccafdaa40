/*
 * Keeps a list of the active virtual cameras and lets the brain copy the pose of the chosen one
 * onto its own object. Virtual cameras enter and leave the list as they are activated and
 * deactivated. Each late frame the brain asks the rig for its choice, has that camera track its
 * targets, then takes its position and rotation.
 */
#include "platform/camera_rig.h"

#include <algorithm>

#include "platform/game_object.h"
#include "platform/runtime.h"

namespace engine {

// ---------------------------------------------------------------------------------------------- virtual
// camera

void VirtualCamera::Track() {
    Transform& self = GetTransform();
    // The offset is added unrotated, so a turning target does not swing the camera round. The move
    // comes first because the look direction below starts from the new position.
    if (Transform* target = follow.Get()) self.SetPosition(target->Position() + followOffset);
    if (Transform* target = lookAt.Get()) {
        const Vector3 towards = target->Position() - self.Position();
        // Standing on the target gives no direction: keep the rotation rather than snap to identity.
        if (towards.LengthSquared() > 1e-12f) self.SetRotation(Quaternion::LookRotation(towards));
    }
}

void VirtualCamera::OnActivated() {
    Runtime::Current().cameraRig().Add(*this);
}

void VirtualCamera::OnDeactivated() {
    Runtime::Current().cameraRig().Remove(*this);
}

// ---------------------------------------------------------------------------------------------- rig

void CameraRig::Add(VirtualCamera& camera) {
    // Keeps each camera in the list once and moves a re-added one to the end.
    Remove(camera);
    live_.push_back(&camera);
}

void CameraRig::Remove(VirtualCamera& camera) {
    std::erase(live_, &camera);
}

// On equal priority the latest added wins: 10, 20, 20 picks the third. Priorities are read on each
// call, so a change needs no re-adding.
VirtualCamera* CameraRig::Chosen() const {
    VirtualCamera* chosen = nullptr;
    for (VirtualCamera* camera : live_)
        if (!chosen || camera->priority >= chosen->priority) chosen = camera;
    return chosen;
}

// ---------------------------------------------------------------------------------------------- brain

VirtualCamera* CameraBrain::ActiveVirtualCamera() const {
    return Runtime::Current().cameraRig().Chosen();
}

GameObject* CameraBrain::ActiveVirtualCameraObject() const {
    VirtualCamera* camera = ActiveVirtualCamera();
    return camera ? &camera->Owner() : nullptr;
}

void CameraBrain::OnLateFrame() {
    VirtualCamera* camera = ActiveVirtualCamera();
    if (!camera) return;
    camera->Track();
    const Transform& pose = camera->GetTransform();
    Transform& self = GetTransform();
    self.SetPosition(pose.Position());
    self.SetRotation(pose.Rotation());
}

}  // namespace engine
