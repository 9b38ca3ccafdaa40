/*
 * Calls the HUD's settings handlers directly, as its buttons would, and checks the time scale,
 * sound, haptics, stored settings and active scene that result. One builder makes the three level
 * scenes, and a fixture starts the runtime on the first of them. Time moves only when a test steps
 * it, so a scene change is read after a step. Values that the HUD should load are stored before
 * the level opens.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "core/ui_manager.h"
#include "platform/audio.h"
#include "platform/haptics.h"
#include "platform/runtime.h"
#include "platform/scenes.h"
#include "platform/settings.h"
#include "platform/time.h"
#include "platform/typed_settings.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_event_system.h"
#include "tests/support/hud_fixture.h"

namespace drillmoor {
namespace {

// A level's HUD with switch pictures of its own and a level list of three entries, the first one's label
// blank (the list numbers only the entries it adds).
void BuildLevel() {
    UIManager& ui = BuildTestHud();
    ui.soundOn = "sound on";
    ui.soundOff = "sound off";
    ui.vibrationOn = "vibration on";
    ui.vibrationOff = "vibration off";
    // Two added entries and the one already under parentObject make the three that the list test
    // counts.
    ui.totalObjectHaveToInstantiate = 2;
    // The list test reads labels along the same path: entry, child 0, child 0, then its Text.
    ui.parentObject->GetTransform().Child(0)->Child(0)->Child(0)->Owner().Get<Text>()->text = "";
}

BuildList Game() {
    BuildList builds;
    AddHudResources(builds);
    // Boot takes index 0, so level number n sits at build index n and LevelNo 3 leads to "Level
    // 3".
    builds.AddScene("Boot", [] {});
    builds.AddScene("Level 1", BuildLevel);
    builds.AddScene("Level 2", BuildLevel);
    builds.AddScene("Level 3", BuildLevel);
    for (const char* side : {"Ideals V3", "Store 2", "Gun Store", "Training Ground"})
        builds.AddScene(side, [] {});
    return builds;
}

class SettingsTest : public HudTest {
  protected:
    // Opens Level 1. Stored switches and sensitivities must be written before this call, because
    // the HUD has taken them over by the end of the one frame stepped here.
    void Open() {
        runtime->SetBuildList(Game());
        runtime->Start(1);
        StepFrames(1);
    }
    // Frozen and Running are not opposites: if just one of time and sound is stopped, both return
    // false, so a pause that is half undone fails the test.
    bool Frozen() const { return Time::Scale() == 0 && Audio::IsPaused(); }
    bool Running() const { return Time::Scale() == 1 && !Audio::IsPaused(); }
};

TEST_F(SettingsTest, TheSettingsPanelFreezesTheGameUntilItClosesWhicheverWayItCloses) {
    struct Case {
        const char* what;
        void (UIManager::*leave)();
        const char* scene;  // where the player ends up
    };
    const Case cases[] = {
        {"close button", &UIManager::OnClickCloseButton, "Level 1"},
        {"camp", &UIManager::OnClickCampButton, "Ideals V3"},
        {"store", &UIManager::OnClickStoreButton, "Store 2"},
        {"gun store", &UIManager::OnClickGunStoreButton, "Gun Store"},
        {"training ground", &UIManager::OnclickTrainingGround, "Training Ground"},
        {"back to the campaign", &UIManager::GotoMainGame, "Level 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        runtime = std::make_unique<Runtime>();
        // A stored level other than the open one tells two ways out apart: the close button stays
        // in Level 1, while going back to the campaign loads Level 3.
        Settings::SetInt("LevelNo", 3);
        Open();
        ui().OnClickSettingButton();
        EXPECT_TRUE(ui().settingPanelParent->IsActive());
        EXPECT_TRUE(Frozen());
        // With a time scale of 0 a stepped second adds nothing to the game's time, so exact
        // equality holds.
        const double before = Time::Now();
        StepSeconds(1);
        EXPECT_EQ(Time::Now(), before);
        (ui().*c.leave)();
        StepFrames(1);
        EXPECT_EQ(Scenes::Active().name, c.scene);
        EXPECT_TRUE(Running());
    }
}

TEST_F(SettingsTest, ClosingWithoutOpeningLeavesAnotherPauseAlone) {
    Open();
    // The scale is set directly, as a pause from elsewhere would set it. A close handler that put
    // it back to 1 without the panel having been open would end that pause.
    Time::SetScale(0);
    ui().OnClickCloseButton();
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(SettingsTest, TheLevelNameListJumpsToItsEntrysSceneOutOfThePausedPanel) {
    Open();
    ui().OnClickSettingButton();
    ui().ClickOnTheNameButton();
    ui().InstantiateLevelName();
    const Transform& list = ui().parentObject->GetTransform();
    ASSERT_EQ(list.ChildCount(), 3);
    std::vector<std::string> labels;
    for (const Transform* entry : list.Children())
        labels.push_back(entry->Child(0)->Child(0)->Owner().Get<Text>()->text);
    EXPECT_EQ(labels, (std::vector<std::string>{"", "2", "3"}));
    // The handler takes no argument and finds its entry through the selected object, so the
    // selection has to come first. Child 2 is the third entry, hence scene "Level 3" and the
    // stored 3.
    UiPointer::SetSelectedObject(&list.Child(2)->Owner());
    ui().ClickOnLevelNameButton();
    StepFrames(1);
    EXPECT_EQ(Scenes::Active().name, "Level 3");
    EXPECT_EQ(Settings::GetInt("LevelNo"), 3);
    EXPECT_EQ(Settings::GetInt("CurrentDayForReward"), 3);
    EXPECT_TRUE(Running());
}

TEST_F(SettingsTest, SoundAndVibrationSwitchesFlipTheirLookAndAreStored) {
    Open();
    // Both switches are put on first, so that the first click on either one turns it off.
    ui().isSoundOn = true;
    ui().isVibrationOn = true;
    ui().OnClickSoundButton();
    EXPECT_EQ(ui().soundImage->sprite, "sound off");
    EXPECT_EQ(ui().soundToggleCircle->Position().x, ui().soundOffTransform->Position().x);
    EXPECT_EQ(Audio::Volume(), 0);
    // The default passed here is the opposite of the expected value, so a key that was not stored
    // fails the check.
    EXPECT_FALSE(TypedSettings::GetBool("IsSoundOn", true));
    EXPECT_TRUE(Haptics::IsEnabled());

    ui().OnClickVibrationButton();
    EXPECT_EQ(ui().vibrationImage->sprite, "vibration off");
    EXPECT_EQ(ui().vibrationToggleCircle->Position().x, ui().vibrationOffTransform->Position().x);
    EXPECT_FALSE(Haptics::IsEnabled());
    EXPECT_FALSE(TypedSettings::GetBool("IsVibrationOn", true));

    ui().OnClickSoundButton();
    EXPECT_EQ(ui().soundImage->sprite, "sound on");
    EXPECT_EQ(ui().soundToggleCircle->Position().x, ui().soundOnTransform->Position().x);
    EXPECT_EQ(Audio::Volume(), 1);
    EXPECT_TRUE(TypedSettings::GetBool("IsSoundOn", false));
}

TEST_F(SettingsTest, TheFirstFrameShowsTheStoredSwitchesOff) {
    TypedSettings::SetBool("IsSoundOn", false);
    TypedSettings::SetBool("IsVibrationOn", false);
    Open();
    EXPECT_FALSE(ui().isSoundOn);
    EXPECT_FALSE(ui().isVibrationOn);
    EXPECT_EQ(ui().soundImage->sprite, "sound off");
    EXPECT_EQ(ui().soundToggleCircle->Position().x, ui().soundOffTransform->Position().x);
    EXPECT_EQ(ui().vibrationImage->sprite, "vibration off");
    EXPECT_EQ(ui().vibrationToggleCircle->Position().x, ui().vibrationOffTransform->Position().x);
}

TEST_F(SettingsTest, SensitivitiesLoadWithTheirDefaultsOrTheStoredValue) {
    Settings::SetFloat("SniperSensitivity", 4.5f);
    Open();
    // Only the sniper value was stored; the pistol's 2 and the bazooka's 10 are defaults.
    EXPECT_EQ(ui().pistolSliderText->text, "2.00");
    EXPECT_EQ(ui().sniperSliderText->text, "4.50");
    EXPECT_EQ(ui().sniperSlider->Value(), 4.5f);
    EXPECT_EQ(ui().sniperSliderValue, 4.5f);
    EXPECT_EQ(ui().bazookaSliderText->text, "10.00");
    EXPECT_EQ(ui().bazookaSlider->Value(), 10.f);
}

class SensitivityPanelTest : public SettingsTest {
  protected:
    void SetUp() override {
        Open();
        // The callback is added and the count reset before a panel opens, so a call made by
        // opening the panels or moving the slider would be counted too.
        ui().sliderAction.Add(&Saved);
        saved = 0;
        ui().OnClickSettingButton();
        ui().OnClickAdvanceButton();
        // The third decimal makes rounding visible: the label reads 3.46 while the value stays
        // 3.456.
        ui().rifleSlider->SetValue(3.456f);
    }
    // The action is given a plain function, so the count is static and outlives a single test;
    // SetUp has to reset it.
    static void Saved() { ++saved; }
    static inline int saved = 0;
};

TEST_F(SensitivityPanelTest, AMovedSliderShowsTwoDecimalsAndIsStoredOnlyWhenThePanelCloses) {
    EXPECT_EQ(ui().rifleSliderText->text, "3.46");
    EXPECT_EQ(ui().rifleSliderValue, 3.456f);
    EXPECT_FALSE(Settings::HasKey("RifleSensitivity"));
    ui().OnClickCloseAdvanceButton();
    EXPECT_FALSE(ui().advanceSettingPanel->IsActive());
    // Closing the panel also stores the sliders that were not moved, here the pistol and bazooka
    // at their defaults.
    EXPECT_EQ(Settings::GetFloat("RifleSensitivity"), 3.456f);
    EXPECT_EQ(Settings::GetFloat("PistolSensitivity"), 2.f);
    EXPECT_EQ(Settings::GetFloat("BazookaSensitivity"), 10.f);
    EXPECT_EQ(saved, 1);
}

TEST_F(SensitivityPanelTest, LeavingThroughTheSettingsCloseButtonStoresNothing) {
    // The rifle slider was moved in SetUp, so its missing key shows that the change is dropped and
    // not merely that nothing had changed.
    ui().OnClickCloseButton();
    for (const char* key : {"PistolSensitivity", "RifleSensitivity", "SniperSensitivity", "M16Sensitivity",
                            "ShotgunSensitivity", "BazookaSensitivity"})
        EXPECT_FALSE(Settings::HasKey(key)) << key;
    EXPECT_EQ(saved, 0);
}

}  // namespace
}  // namespace drillmoor
