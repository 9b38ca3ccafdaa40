/*
 * Switches the listed camera objects on and off, either by stepping through them with NextCamera
 * or by a given index. The methods that take an index check it with InList, which logs a bad one,
 * and they leave the stepping position alone.
 */
#include "core/camera_manager.h"

#include "platform/ease.h"
#include "platform/log.h"
#include "platform/text_format.h"
#include "platform/tween.h"

namespace drillmoor {

bool CameraManager::InList(int i) const {
    if (i >= 0 && i < static_cast<int>(cameras.size())) return true;
    Log::Error("CameraManager: no camera " + Format::Int(i) + " in a list of " + Format::Int(cameras.size()));
    return false;
}

void CameraManager::AssignCamera(int i) {
    if (!InList(i)) return;
    // Empty entries are skipped but keep their index.
    for (int k = 0; k < static_cast<int>(cameras.size()); ++k)
        if (cameras[k]) cameras[k]->SetActive(k == i);
}

void CameraManager::NextCamera() {
    if (cameras.empty()) {
        Log::Error("CameraManager: NextCamera on an empty camera list");
        return;
    }
    oldCam = activeCam;
    ++camIndex;
    // Off comes before on: in a list of one camera both are the same object, which must end up on.
    if (activeCam) activeCam->SetActive(false);
    // With three cameras, index 2 becomes 3 and wraps to 0.
    if (camIndex < 0 || camIndex >= static_cast<int>(cameras.size())) camIndex = 0;
    activeCam = cameras[camIndex];
    if (activeCam) activeCam->SetActive(true);
}

void CameraManager::DelayNextCamera(float t) {
    Schedule("NextCamera", t, &CameraManager::NextCamera);
}

void CameraManager::CamNoAssign(int n) {
    camNO = n;
}

void CameraManager::AssignCameraWithNo() {
    AssignCamera(camNO);
}

void CameraManager::AssignCameraWithpoutTurnOff(int i) {
    if (InList(i) && cameras[i]) cameras[i]->SetActive(true);
}

GameObject* CameraManager::GetCamera(int i) const {
    return InList(i) ? cameras[i].Get() : nullptr;
}

void CameraManager::SetDirectionLightToZero(float t) {
    if (directionLight) Tween::Intensity(*directionLight, 0, t).SetEase(Ease::Linear);
}

}  // namespace drillmoor
