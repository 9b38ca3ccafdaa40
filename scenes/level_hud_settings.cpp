// The level HUD's settings panel: sound and vibration, the aim sensitivities, rate-us and the level list's
// button.

#include "scenes/level_hud_panels.h"

#include <string>

namespace drillmoor::hud_panels {

using namespace engine;

namespace {

// Each HUD_FIELD in the rows table below fills two neighbouring members here, the pointer to the
// UIManager field and that field's name. A pointer and its name must therefore stay side by side
// and in this order.
struct SensitivityRow {
    Ref<Slider> UIManager::*slider;
    const char* sliderName;
    Ref<Text> UIManager::*label;
    const char* labelName;
    float value;
    const char* weapon;
};

}  // namespace

// Builds the panel hidden, then the advanced panel as its child. hud.levelNamePanel is
// dereferenced while building, so it has to be set before this runs, and hud's six slider values
// are read here too, so they must be loaded by then.
void Settings(HudBuilder& h) {
    UIManager& hud = h.Hud();
    GameObject& panel = Hidden(h.Picture(HUD_FIELD(settingPanelParent), kFullScreen));
    h.Ui().Label("settingsTitle", {540, 1600, 700, 120}, "SETTINGS", &panel);
    OnClick(h.Ui().Press("settingsCloseButton", {960, 1760, 110, 110}, &panel), &hud,
            &UIManager::OnClickCloseButton);
    // One row per on/off switch. The members are pointers to UIManager's fields and handlers, so a
    // single loop can build both switches and still fill different fields.
    struct Switch {
        Ref<Image> UIManager::*image;
        const char* imageName;
        Ref<Transform> UIManager::*knob;
        const char* knobName;
        Ref<Transform> UIManager::*on;
        const char* onName;
        Ref<Transform> UIManager::*off;
        const char* offName;
        float y;
        const char* caption;
        void (UIManager::*onClick)();
    };
    const Switch switches[] = {
        {HUD_FIELD(soundImage), HUD_FIELD(soundToggleCircle), HUD_FIELD(soundOnTransform),
         HUD_FIELD(soundOffTransform), 1300, "SOUND", &UIManager::OnClickSoundButton},
        {HUD_FIELD(vibrationImage), HUD_FIELD(vibrationToggleCircle), HUD_FIELD(vibrationOnTransform),
         HUD_FIELD(vibrationOffTransform), 1100, "VIBRATION", &UIManager::OnClickVibrationButton},
    };
    // Every part of a switch takes its height from s.y. The track is centred on x 700 and the two
    // end marks lie 60 to either side of it, on at 760 and off at 640, so moving the track means
    // moving both marks and the knob with it.
    for (const Switch& s : switches) {
        h.Ui().Label(std::string(s.imageName) + "Caption", {330, s.y, 400, 90}, s.caption, &panel);
        GameObject& track = h.Picture(s.image, s.imageName, {700, s.y, 220, 100}, &panel);
        h.Node(s.on, s.onName, {760, s.y, 10, 10}, &track);
        h.Node(s.off, s.offName, {640, s.y, 10, 10}, &track);
        // The knob is built on the same spot as the on mark, so a new switch reads as on until
        // something moves the knob.
        h.Picture(s.knob, s.knobName, {760, s.y, 90, 90}, &track);
        // The track is made as a picture and not with Press, so its Button is added by hand before
        // the click is bound.
        track.Add<Button>();
        OnClick(track, &hud, s.onClick);
    }
    GameObject& aim = h.Ui().Press("advanceButton", {540, 880, 460, 130}, &panel);
    h.Ui().Label("advanceButtonText", {540, 880, 400, 100}, "AIM SENSITIVITY", &aim);
    OnClick(aim, &hud, &UIManager::OnClickAdvanceButton);
    GameObject& rate = h.Ui().Press("rateUsButton", {540, 700, 460, 130}, &panel);
    h.Ui().Label("rateUsButtonText", {540, 700, 400, 100}, "RATE US", &rate);
    OnClick(rate, &hud, &UIManager::RateUs);
    GameObject& levels = h.Ui().Press("levelNameButton", {540, 520, 460, 130}, &panel);
    h.Ui().Label("levelNameButtonText", {540, 520, 400, 100}, "LEVELS", &levels);
    // The child count is the only record of whether the list has been built: a single child under
    // parentObject means not yet. Anything else placed under parentObject beforehand would keep
    // the list from being filled.
    OnClick(levels, &hud, [&hud] {
        // The list is built once, the first time it is asked for.
        if (hud.parentObject->GetTransform().ChildCount() == 1) hud.InstantiateLevelName();
        hud.ClickOnTheNameButton();
    });
    // The level list opens over the settings panel.
    hud.levelNamePanel->GetTransform().SetParent(&panel.GetTransform());
    hud.soundOn = "soundOn";
    hud.soundOff = "soundOff";
    hud.vibrationOn = "vibrationOn";
    hud.vibrationOff = "vibrationOff";

    // As a child of the settings panel it can show only while that panel does, and closing the
    // settings takes it away as well. It also has a hidden state of its own, which has to be
    // lifted separately.
    GameObject& advanced = Hidden(h.Picture(HUD_FIELD(advanceSettingPanel), kFullScreen, &panel));
    // The values are copied from hud at this moment, so a later change to hud does not reach the
    // sliders through this table.
    const SensitivityRow rows[] = {
        {HUD_FIELD(pistolSlider), HUD_FIELD(pistolSliderText), hud.pistolSliderValue, "PISTOL"},
        {HUD_FIELD(rifleSlider), HUD_FIELD(rifleSliderText), hud.rifleSliderValue, "RIFLE"},
        {HUD_FIELD(sniperSlider), HUD_FIELD(sniperSliderText), hud.sniperSliderValue, "SNIPER"},
        {HUD_FIELD(m16Slider), HUD_FIELD(m16SliderText), hud.m16SliderValue, "M16"},
        {HUD_FIELD(shotgunSlider), HUD_FIELD(shotgunSliderText), hud.shotgunSliderValue, "SHOTGUN"},
        {HUD_FIELD(bazookaSlider), HUD_FIELD(bazookaSliderText), hud.bazookaSliderValue, "BAZOOKA"},
    };
    for (size_t i = 0; i < std::size(rows); ++i) {
        const SensitivityRow& row = rows[i];
        // Rows go down the screen in table order, 180 apart: the pistol at 1500, the rifle at
        // 1320, and the bazooka, row 5, at 600. Each caption sits 60 above its slider.
        const float y = 1500 - 180 * static_cast<float>(i);
        h.Ui().Label(std::string(row.sliderName) + "Caption", {560, y + 60, 600, 50}, row.weapon, &advanced);
        Slider& slider = h.Add(row.slider, row.sliderName, {560, y, 600, 60}, &advanced);
        // The limits and the fill image are set before SetValue, so the value is applied to a
        // slider that already has both.
        slider.minValue = 0.5f;
        slider.maxValue = 20;
        slider.fillImage = h.Ui().Picture("fill", {560, y, 600, 60}, &slider.Owner()).Get<Image>();
        slider.SetValue(row.value);
        // The text comes from the row's value and not from the slider, so the two agree at the
        // start only when the stored value lies within 0.5 to 20.
        h.Label(row.label, row.labelName, {960, y, 150, 60}, Format::Fixed(row.value, 2), &advanced);
    }
    OnClick(h.Ui().Press("advanceCloseButton", {960, 1760, 110, 110}, &advanced), &hud,
            &UIManager::OnClickCloseAdvanceButton);
}

}  // namespace drillmoor::hud_panels
