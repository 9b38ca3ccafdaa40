/*
 * Plays the choice of a recruit from tap to save. A tap and a wait of 1.2 s bring someone out
 * front, SaveCharacter then writes the settings, and the tests check the keys, the recruit's
 * answer and the end of the level. Saving depends on that pick having been made first.
 */
#include "progression/soldier_selection.h"

#include <gtest/gtest.h>

#include "platform/settings.h"
#include "platform/settings_store.h"
#include "tests/progression/recruit_line_fixture.h"

namespace drillmoor {
namespace {

class SoldierSelectionTest : public RecruitLineTest {
  protected:
    void SetUp() override {
        Open([this] {
            choice = GameObject::Create("SoldierSelection")->Add<SoldierSelection>();
            Fill(*choice);
        });
    }
    SoldierSelection* choice = nullptr;
};

TEST_F(SoldierSelectionTest, SavesWhoWasPickedWithItsOwnHairAndShoesAndEndsTheLevel) {
    EXPECT_EQ(hud->tutorialText->text, "SELECT CHARACTER");
    TapOn(*line[2]);
    StepSeconds(1.2);
    EXPECT_TRUE(selectionButton->IsActiveSelf());
    line[2]->hairCustomization = 3;  // what it wears is not what is saved
    choice->SaveCharacter();
    // The id is the recruit's index in the line, here 2.
    EXPECT_EQ(Settings::GetInt("characterId", -1), 2);
    EXPECT_EQ(Settings::GetInt("IsMale", -1), 1);
    EXPECT_EQ(Settings::GetInt("HairStyle", -1), 1) << "the recruit's own hair index";
    EXPECT_EQ(Settings::GetInt("ShoeStyle", -1), 2);
    EXPECT_FALSE(Settings::HasKey("SkinCustomization"));
    EXPECT_FALSE(Settings::HasKey("FacialCustomization"));
    EXPECT_EQ(line[2]->animator->StateName(), "Salute2");
    EXPECT_TRUE(voice->IsPlaying());
    EXPECT_TRUE(hud->playConfitty);
    StepSeconds(2.1);
    EXPECT_TRUE(hud->endPanel->IsActive());
    // Disabled: taps pick no one any more.
    TapOn(*line[0]);
    // As long as a successful pick was given above, so "Idle" means the tap was ignored rather
    // than still under way.
    StepSeconds(1.2);
    EXPECT_EQ(line[0]->animator->StateName(), "Idle");
}

TEST_F(SoldierSelectionTest, AWomanIsSavedAsNotMaleAndAnswersInTheFemaleVoice) {
    TapOn(*line[1]);
    StepSeconds(1.2);
    choice->SaveCharacter();
    EXPECT_EQ(Settings::GetInt("IsMale", -1), 0);
    EXPECT_TRUE(femaleVoice->IsPlaying());
    EXPECT_FALSE(voice->IsPlaying());
}

TEST_F(SoldierSelectionTest, NothingIsSavedWhileNoOneStandsOutFront) {
    choice->SaveCharacter();
    // Longer than the 2.1 s in which a real save brings up the end panel. The component must also
    // stay enabled, or a pick could no longer follow.
    StepSeconds(2.5);
    EXPECT_FALSE(Settings::HasKey("characterId"));
    EXPECT_FALSE(Settings::HasKey("IsMale"));
    EXPECT_FALSE(hud->endPanel->IsActive());
    EXPECT_TRUE(choice->IsEnabled());
}

}  // namespace
}  // namespace drillmoor
