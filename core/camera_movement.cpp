/*
 * Reads the pointer on every hold event and moves or turns its own object by the distance dragged.
 * Hold first settles whether a new drag begins, lets Drag update the pixel movement and the aimed
 * angles, then runs one mode: Aim, SlidePanel or MoveOnScreen. Aim works from RotX and RotY, which
 * Drag keeps within limits around orignalRot, while the other two use currentDirection directly.
 * The hub must exist when the object becomes active, since Hold is registered there and taken off
 * again on deactivation.
 */
#include "core/camera_movement.h"

#include <iterator>

#include "core/input_manager.h"
#include "core/ui_manager.h"
#include "platform/app.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/settings.h"
#include "platform/time.h"
#include "platform/tween.h"
#include "platform/ui/ui_rect.h"

namespace drillmoor {

namespace {

constexpr float kResetSeconds = 0.5f;
constexpr float kRotatePlayerSeconds = 0.2f;
// The share of the way to the aimed angles a sniper rig turns each held frame.
constexpr float kSniperEase = 0.3f;

// Ties a weapon to its settings key and to the sensitivity used while nothing is saved under that
// key.
struct SavedSensitivity {
    Guntype gun;
    const char* key;
    float fallback;
};

constexpr SavedSensitivity kSavedSensitivities[] = {
    {Guntype::Pistol, "PistolSensitivity", 2},   {Guntype::Riffle, "RifleSensitivity", 2},
    {Guntype::Bazuka, "BazookaSensitivity", 10}, {Guntype::Sniper, "SniperSensitivity", 2},
    {Guntype::M16, "M16Sensitivity", 2},         {Guntype::shotGun, "ShotgunSensitivity", 2},
};

// The settings' weapon order.
constexpr Guntype kWeaponOrder[] = {Guntype::Pistol, Guntype::Riffle, Guntype::Sniper,
                                    Guntype::Bazuka, Guntype::M16,    Guntype::shotGun};

// Read-back angles lie in [0, 360) while the aim runs on below 0 and past 360, so the ease takes the short
// way round instead of spinning through the wrap.
float EaseTowards(float current, float target) {
    // From 350 towards 10 the short way is +20, so one step gives 356; the plain difference of
    // -340 would swing back to 248.
    return current + Math::DeltaAngle(current, target) * kSniperEase;
}

}  // namespace

void CameraMovement::OnActivated() {
    if (InputManager* hub = InputManager::instance.Get())
        hub->Hold.Add(this, &CameraMovement::Hold);
    else
        Log::Error("CameraMovement: the scene has no input hub");
    if (UIManager* hud = UIManager::instance.Get())
        hud->sliderAction.Add(this, &CameraMovement::SetSwearSetting);
    // Read again on each activation, because the slider event does not reach this component while
    // it is inactive.
    SetSwearSetting();
}

void CameraMovement::OnFirstFrame() {
    if (rankPanel) {
        rankRectTransform = Owner().Get<UiRect>();
        if (!rankRectTransform) Log::Error("CameraMovement: " + Owner().name + " slides no UI panel");
    }
    InputManager* hub = InputManager::instance.Get();
    if (enableAimAudio && hub) {
        hub->Tap.Add(this, &CameraMovement::PlayAimingAudio);
        hub->Release.Add(this, &CameraMovement::StopAimingAudio);
    }
    // Only the free mode uses these halves, as margins to the screen edges; without a UI rectangle
    // they stay 0.
    if (const UiRect* rect = Owner().Get<UiRect>()) {
        objectWidth = rect->LocalSize().x / 2;
        objectHeight = rect->LocalSize().y / 2;
    }
    screenWidth = static_cast<float>(Screen::Width());
    screenHeight = static_cast<float>(Screen::Height());
    // Starts the aim at the pose the scene gave the object, so the first drag continues from there
    // instead of from zero angles.
    UpdateIncrimentValues();
}

void CameraMovement::OnDeactivated() {
    // The sound handlers come back only with a first frame, which there is once: after this the aim is
    // silent.
    if (InputManager* hub = InputManager::instance.Get()) {
        hub->Hold.Remove(this, &CameraMovement::Hold);
        if (enableAimAudio) {
            hub->Tap.Remove(this, &CameraMovement::PlayAimingAudio);
            hub->Release.Remove(this, &CameraMovement::StopAimingAudio);
        }
    }
    if (UIManager* hud = UIManager::instance.Get())
        hud->sliderAction.Remove(this, &CameraMovement::SetSwearSetting);
}

void CameraMovement::Hold(Vector2) {
    const Vector2 pointer = Input::MousePosition();
    const float factor = static_cast<float>(ReverseMovement());
    // A finger's first frame raises a tap, not a hold: a hold that follows no held frame starts a new drag,
    // or the aim would jump by the distance from where the last touch ended.
    const int64_t frame = Time::FrameCount();
    if (Input::MousePressed(0) || lastHoldFrame_ != frame - 1) touchDirection = pointer;
    // Stored after the comparison above. The starting value -2 differs from frame - 1 even on
    // frame 0, so the very first hold also sets the anchor.
    lastHoldFrame_ = frame;
    if (Input::MouseHeld(0)) Drag(pointer, factor);
    // Drag does not run on the release frame, so the last movement would otherwise be applied once
    // more by the panel and free modes.
    if (Input::MouseReleased(0)) currentDirection = {};
    // Aim mode wins when both flags are set. It also runs when the finger rests, which lets a
    // sniper rig go on easing towards its aimed angles.
    if (rotate)
        Aim();
    else if (rankPanel)
        SlidePanel(factor);
    else
        MoveOnScreen(factor);
}

void CameraMovement::Drag(Vector2 pointer, float factor) {
    // Moving the anchor to the pointer makes this frame's movement zero, so nothing jumps after a
    // transition.
    if (isInTransition) {
        isInTransition = false;
        touchDirection = pointer;
    }
    currentDirection = pointer - touchDirection;
    touchDirection = pointer;
    // At sensitivity 2 and a frame of 0.02 seconds, a drag of 10 pixels turns the aim by 0.4
    // degrees; a factor of -1 reverses it.
    const float degreesPerPixel = Time::Delta() * swerveSensivity * factor;
    // A finger moving up lowers the pitch, one moving right raises the yaw.
    RotX = Math::Clamp(RotX - currentDirection.y * degreesPerPixel, BasePitch() - NegativeXRotationClamp,
                       BasePitch() + XRotationClamp);
    // The limits are distances from the base, not absolute angles: base yaw 90 with 30 on the
    // negative side and 40 on the positive allows 60 to 130.
    RotY = Math::Clamp(RotY + currentDirection.x * degreesPerPixel, orignalRot.y - NegativeYRotationClam,
                       orignalRot.y + YRptationClam);
}

void CameraMovement::Aim() {
    Transform& rig = GetTransform();
    // RotX holds the pitch in both cases; a rig that pitches about z gets it in the third angle
    // and keeps x at 0.
    const Vector3 aimed = isZRotation ? Vector3{0, RotY, RotX} : Vector3{RotX, RotY, 0};
    if (isItSniperLevel) {
        // The ease starts from the angles read back from the rig, so 10 degrees still to go become
        // 7, then 4.9.
        const Vector3 now = rig.EulerAngles();
        rig.SetEulerAngles(
            {EaseTowards(now.x, aimed.x), EaseTowards(now.y, aimed.y), EaseTowards(now.z, aimed.z)});
    } else if (isZRotation) {
        rig.SetEulerAngles(aimed);
    } else {
        rig.SetLocalEulerAngles(aimed);
    }
}

void CameraMovement::SlidePanel(float factor) {
    // OnFirstFrame has already logged the missing panel, so this stays quiet instead of logging on
    // each held frame.
    if (!rankRectTransform) return;
    Transform& panel = rankRectTransform->GetTransform();
    Vector3 at = panel.LocalPosition();
    at.y = Math::Clamp(at.y + currentDirection.y * factor, rankPanelRectTransformMinY,
                       rankPanelRectTransformMaxY);
    panel.SetLocalPosition(at);
}

void CameraMovement::MoveOnScreen(float factor) {
    Transform& element = GetTransform();
    Vector3 at = element.Position();
    // An element 200 pixels wide on a screen of 1080 keeps its x between 100 and 980. Below,
    // offsetBorder is the limit instead of half the height.
    at.x = Math::Clamp(at.x + currentDirection.x * factor, objectWidth, screenWidth - objectWidth);
    at.y = Math::Clamp(at.y + currentDirection.y * factor, offsetBorder, screenHeight - objectHeight);
    element.SetPosition(at);
}

void CameraMovement::SetSwearSetting() {
    // A weapon without an entry in the table keeps the sensitivity it has.
    for (const SavedSensitivity& saved : kSavedSensitivities)
        if (saved.gun == gunType) swerveSensivity = Settings::GetFloat(saved.key, saved.fallback);
}

void CameraMovement::ChangeSwearType(int index) {
    // An index outside the order keeps the current weapon, whose sensitivity is then simply read
    // again.
    if (index >= 0 && index < static_cast<int>(std::size(kWeaponOrder))) gunType = kWeaponOrder[index];
    SetSwearSetting();
}

void CameraMovement::UpdateIncrimentValues() {
    // The aim limits are measured from this base, so they move along with it.
    orignalRot = GetTransform().LocalEulerAngles();
    AimFromBase();
}

void CameraMovement::AimFromBase() {
    RotX = BasePitch();
    RotY = orignalRot.y;
}

void CameraMovement::ResetCamera() {
    // The completion runs half a second later, when the component may be gone; the Ref is tested
    // there instead of trusting a bare pointer. Until then RotX and RotY keep their old values.
    const Ref<CameraMovement> self(this);
    Tween::RotateLocalTo(GetTransform(), Quaternion::Euler(orignalRot), kResetSeconds).OnComplete([self] {
        if (self) self->AimFromBase();
    });
}

void CameraMovement::RotatePlayer(const Transform& target) {
    Tween::RotateTo(GetTransform(), target.Rotation(), kRotatePlayerSeconds);
}

void CameraMovement::ChangedCameraNegativeXValue(float value) {
    NegativeXRotationClamp = value;
}

void CameraMovement::ResetTransition() {
    isInTransition = true;
}

void CameraMovement::ResetPosition() {
    GetTransform().SetLocalPosition(Vector3::Zero());
}

void CameraMovement::Movement(int leftOrRight) {
    const Vector3 step = Vector3::Right() * (swerveSensivity * Time::Delta());
    Transform& self = GetTransform();
    // Any number other than 1 and 0 leaves the object where it is.
    if (leftOrRight == 1)
        self.SetLocalPosition(self.LocalPosition() - step);
    else if (leftOrRight == 0)
        self.SetLocalPosition(self.LocalPosition() + step);
}

void CameraMovement::PlayAimingAudio(Vector2) {
    if (audioSource) audioSource->Play();
}

void CameraMovement::StopAimingAudio(Vector2) {
    StopAudioDurringSettingPanel();
}

void CameraMovement::StopAudioDurringSettingPanel() {
    if (audioSource) audioSource->Stop();
}

int CameraMovement::ReverseMovement() {
    reverseMovementDirection = reverseMovement ? -1 : 1;
    return reverseMovementDirection;
}

}  // namespace drillmoor
