#pragma once
// Turns a finger drag into motion of its own object, in one of three modes: the aim of a shooting rig (pitch
// and yaw around a base orientation, within limits, at the weapon's saved sensitivity), a UI panel slid up
// and down between two heights, or a UI element moved about the screen.

#include <cstdint>

#include "core/drillmoor.h"
#include "core/guntype.h"
#include "platform/audio.h"
#include "platform/ui/ui_rect.h"

namespace drillmoor {

class CameraMovement : public Behaviour {
  public:
    Guntype gunType = Guntype::Pistol;
    bool rotate = false;     // aim mode
    bool rankPanel = false;  // panel mode, when not aiming; neither: free mode
    bool reverseMovement = false;
    bool enableAimAudio = false;
    bool isItSniperLevel = false;  // the aim eases towards the finger instead of following it
    bool isZRotation = false;      // this rig pitches about its z angle
    bool isInTransition = false;   // the next held frame re-anchors the drag
    // Degrees of aim per pixel of drag per second of frame time; the six saved weapons replace it.
    float swerveSensivity = 0.5f;
    float XRotationClamp = 0;
    float NegativeXRotationClamp = 0;
    float YRptationClam = 0;
    float NegativeYRotationClam = 0;
    float offsetBorder = 500;  // lowest y of the free mode, in pixels
    Ref<AudioSource> audioSource;
    float rankPanelRectTransformMinY = 0;
    float rankPanelRectTransformMaxY = 0;
    // In pixels: the pointer at the last held frame, and its movement since then.
    Vector2 touchDirection;
    Vector2 currentDirection;
    // Aimed pitch and yaw, in degrees, around orignalRot.
    float RotX = 0;
    float RotY = 0;
    Vector3 orignalRot;
    float screenWidth = 0;
    float screenHeight = 0;
    // Half the size of the object's own UI rectangle.
    float objectWidth = 0;
    float objectHeight = 0;
    Ref<UiRect> rankRectTransform;
    int reverseMovementDirection = 1;

    void OnActivated() override;
    void OnFirstFrame() override;
    void OnDeactivated() override;

    // One drag step; the pointer is read directly.
    void Hold(Vector2 position);
    void SetSwearSetting();
    // Weapon index order: Pistol, Rifle, Sniper, Bazooka, M16, Shotgun.
    void ChangeSwearType(int index);
    // Takes the current local angles as the new base of the aim.
    void UpdateIncrimentValues();
    void ResetCamera();
    void RotatePlayer(const Transform& target);
    void ChangedCameraNegativeXValue(float value);
    void ResetTransition();
    void ResetPosition();
    // 1 moves left, 0 right, at swerveSensivity units a second.
    void Movement(int leftOrRight);
    void PlayAimingAudio(Vector2 position);
    void StopAimingAudio(Vector2 position);
    void StopAudioDurringSettingPanel();
    int ReverseMovement();

  private:
    void Drag(Vector2 pointer, float factor);
    void Aim();
    void SlidePanel(float factor);
    void MoveOnScreen(float factor);
    float BasePitch() const { return isZRotation ? orignalRot.z : orignalRot.x; }
    void AimFromBase();

    int64_t lastHoldFrame_ = -2;
};

}  // namespace drillmoor
