// The settings panel of the HUD: the sound and vibration switches and the six aim sensitivities.

#include "core/ui_manager.h"
#include "platform/audio.h"
#include "platform/haptics.h"
#include "platform/settings.h"
#include "platform/text_format.h"
#include "platform/time.h"
#include "platform/typed_settings.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace drillmoor {

namespace {

// Keeps the settings fields, their controls and the stored values in step. The sensitivity table
// pairs a storage key with pointers to the HUD's slider, label and value, so loading, showing and
// saving are loops over one list. The two switches are stored when pressed, while sensitivities
// live in the fields until the advanced panel closes. Opening the settings pauses sound and time,
// and a flag records that pause so that it is undone once.
struct SensitivityControl {
    // The value is stored under this name, so a renamed key would no longer find what a player
    // saved.
    const char* key;
    Ref<Slider> UIManager::*slider;
    Ref<Text> UIManager::*label;
    float UIManager::*value;
};

// In the order the sliders are loaded and stored.
constexpr SensitivityControl kSensitivities[] = {
    {"PistolSensitivity", &UIManager::pistolSlider, &UIManager::pistolSliderText,
     &UIManager::pistolSliderValue},
    {"RifleSensitivity", &UIManager::rifleSlider, &UIManager::rifleSliderText, &UIManager::rifleSliderValue},
    {"SniperSensitivity", &UIManager::sniperSlider, &UIManager::sniperSliderText,
     &UIManager::sniperSliderValue},
    {"M16Sensitivity", &UIManager::m16Slider, &UIManager::m16SliderText, &UIManager::m16SliderValue},
    {"ShotgunSensitivity", &UIManager::shotgunSlider, &UIManager::shotgunSliderText,
     &UIManager::shotgunSliderValue},
    {"BazookaSensitivity", &UIManager::bazookaSlider, &UIManager::bazookaSliderText,
     &UIManager::bazookaSliderValue},
};

// A scene without the settings panel still gets its sound and haptics restored, only no switch to show.
void ShowSwitch(const Ref<Image>& picture, const Ref<Transform>& knob, bool on, const std::string& onSprite,
                const std::string& offSprite, const Ref<Transform>& onAnchor,
                const Ref<Transform>& offAnchor) {
    if (picture) picture->sprite = on ? onSprite : offSprite;
    // The knob jumps to the anchor's position and stays put if either reference is empty.
    if (const Ref<Transform>& anchor = on ? onAnchor : offAnchor; knob && anchor)
        knob->SetPosition(anchor->Position());
}

void ShowSensitivity(UIManager& ui, const SensitivityControl& control, float value) {
    ui.*control.value = value;
    if (const Ref<Text>& label = ui.*control.label) label->text = Format::Fixed(value, 2);
}

}  // namespace

void UIManager::ApplySoundAndVibration() {
    ShowSwitch(soundImage, soundToggleCircle, isSoundOn, soundOn, soundOff, soundOnTransform,
               soundOffTransform);
    Audio::SetVolume(isSoundOn ? 1.f : 0.f);
    ShowSwitch(vibrationImage, vibrationToggleCircle, isVibrationOn, vibrationOn, vibrationOff,
               vibrationOnTransform, vibrationOffTransform);
    Haptics::SetEnabled(isVibrationOn);
}

void UIManager::ResumeFromSettings() {
    // Without this test, leaving a scene from outside the panel would also reset a time scale or
    // audio pause set elsewhere.
    if (!settingsPausedGame) return;
    settingsPausedGame = false;
    Audio::SetPaused(false);
    // The scale goes to 1, not to what it was before the panel opened.
    Time::SetScale(1);
}

void UIManager::OnClickSettingButton() {
    Audio::SetPaused(true);
    settingPanelParent->SetActive(true);
    Time::SetScale(0);
    settingsPausedGame = true;
}

void UIManager::OnClickCloseButton() {
    settingPanelParent->SetActive(false);
    ResumeFromSettings();
}

void UIManager::OnClickSoundButton() {
    isSoundOn = !isSoundOn;
    ApplySoundAndVibration();
    TypedSettings::SetBool("IsSoundOn", isSoundOn);
}

void UIManager::OnClickVibrationButton() {
    isVibrationOn = !isVibrationOn;
    ApplySoundAndVibration();
    TypedSettings::SetBool("IsVibrationOn", isVibrationOn);
}

void UIManager::OnClickAdvanceButton() {
    advanceSettingPanel->SetActive(true);
}

void UIManager::OnClickCloseAdvanceButton() {
    advanceSettingPanel->SetActive(false);
    for (const SensitivityControl& control : kSensitivities)
        Settings::SetFloat(control.key, this->*control.value);
    // Raised after the loop, so a listener that reads the settings gets the new values.
    sliderAction.Raise();
}

void UIManager::SetSliderValue() {
    for (const SensitivityControl& control : kSensitivities) {
        // With nothing stored under the key, the value already in the field is kept.
        const float stored = Settings::GetFloat(control.key, this->*control.value);
        ShowSensitivity(*this, control, stored);
        const Ref<Slider>& slider = this->*control.slider;
        if (!slider) continue;
        slider->SetValue(stored);
        // Added after SetValue, because a change event during loading would otherwise run the
        // handler, which re-reads all the sliders and would overwrite fields whose sliders are not
        // loaded yet.
        slider->onValueChanged.Add(this, &UIManager::OnSensitivitySliderMoved);
    }
}

void UIManager::OnSensitivitySliderMoved(float /*moved*/) {
    // One handler serves the six sliders, so each field re-reads its own slider.
    for (const SensitivityControl& control : kSensitivities)
        if (const Ref<Slider>& slider = this->*control.slider)
            ShowSensitivity(*this, control, slider->Value());
}

}  // namespace drillmoor
