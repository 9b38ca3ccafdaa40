#pragma once
// An ordered list of camera objects with one meant to be on at a time. Not a scene-wide single instance: a
// level reaches its list through GameManager::cameraManager, other components through their own field.

#include <vector>

#include "core/drillmoor.h"
#include "platform/camera_rig.h"
#include "platform/light.h"

namespace drillmoor {

class CameraManager : public Behaviour {
  public:
    std::vector<Ref<GameObject>> cameras;
    // The camera NextCamera last turned on (the scene sets the one on at the start) and the one before it.
    Ref<GameObject> activeCam;
    Ref<GameObject> oldCam;
    int camIndex = 0;  // index of activeCam
    int camNO = 0;     // a number stored by one scene event for a later AssignCameraWithNo
    Ref<CameraBrain> cineBrain;
    Ref<Light> directionLight;

    // Camera i on, every other camera of the list off. NextCamera's position (activeCam, camIndex) stays.
    void AssignCamera(int i);
    // Turns off the camera it last turned on and moves on to the next one, wrapping to camera 0.
    void NextCamera();
    // NextCamera after t seconds.
    void DelayNextCamera(float t);
    void CamNoAssign(int n);
    void AssignCameraWithNo();
    // Camera i on; the others keep their state.
    void AssignCameraWithpoutTurnOff(int i);
    // Camera i, or nullptr (logged) outside the list.
    GameObject* GetCamera(int i) const;
    // Dims the scene's sun to nothing over t seconds.
    void SetDirectionLightToZero(float t);

  private:
    bool InList(int i) const;
};

}  // namespace drillmoor
