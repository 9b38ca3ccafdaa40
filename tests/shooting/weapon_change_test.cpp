// The weapon choice: stage panels and their video badges, picks, the next button and the level end, the
// video-locked option, the timed lists and the small operations.

#include "shooting/weapon_change.h"

#include <gtest/gtest.h>

#include "core/training_time.h"
#include "platform/recording_sdk.h"
#include "platform/settings.h"
#include "shooting/vehicle.h"
#include "tests/shooting/named_objects.h"
#include "tests/support/hud_fixture.h"

namespace drillmoor {
namespace {

// Fixture for the weapon panels. Selection events write the option and its stage to picks_, so a
// test can see which choices were really applied and in what order.
class WeaponChangeTest : public HudTest {
  protected:
    // Three stages of two weapons; option 2 of stage `videoStage` waits behind a video. Each option shows its
    // own gun object and hides the other's.
    WeaponChange& Open(int videoStage = -1, const std::function<void(WeaponChange&)>& more = {}) {
        StartHudScene([=, this](UIManager& hud) {
            auto* choice = GameObject::Create("weaponChange")->Add<WeaponChange>();
            for (const char* name : {"option1Button", "option2Button"}) {
                GameObject* button = GameObject::Create(name, hud.weaponPanel.Get());
                button->Add<Image>();
                // The order matters: index 0 is the button of option 1 and index 1 that of option
                // 2, and the options below take their images from the same places.
                choice->selectionButtons.push_back(button);
            }
            for (int stage = 0; stage < 3; ++stage) {
                const std::string n = std::to_string(stage);
                GameObject* first = GameObject::Create("first" + n);
                GameObject* second = GameObject::Create("second" + n);
                // Both guns start hidden, so an active one shows that its option was applied.
                first->SetActive(false);
                second->SetActive(false);
                WeaponChange::ObjectEnableDisableList a;
                a.currentSprite = "Rifle" + n;
                a.uiRef = choice->selectionButtons[0]->Get<Image>();
                a.objectToEnable = {first};
                // The empty second entry means that every pick of option 1 also has to cope with
                // an object missing from the list.
                a.objectToDisable = {second, {}};
                a.onselectionEvent.Add([this, stage] { picks_.push_back("first " + std::to_string(stage)); });
                WeaponChange::ObjectEnableDisableList b;
                b.currentSprite = "Shotgun" + n;
                b.uiRef = choice->selectionButtons[1]->Get<Image>();
                b.objectToEnable = {second};
                b.objectToDisable = {first};
                // The default videoStage of -1 matches no stage, so no option is locked unless a
                // test asks for it.
                b.haveRvVideos = stage == videoStage;
                b.onselectionEvent.Add(
                    [this, stage] { picks_.push_back("second " + std::to_string(stage)); });
                choice->FirstListOfObjectsToEnable.push_back(std::move(a));
                choice->SecondListOfObjectsToEnable.push_back(std::move(b));
            }
            // Runs after the lists are filled, so a test can shorten them or replace what was set
            // up.
            if (more) more(*choice);
        });
        return *runtime->FindObject("weaponChange")->Get<WeaponChange>();
    }

    // Picks the rewarded videos out of the ad journal. Searching backwards from position 0 can
    // match only at the start of a line, so this is a test for the prefix.
    std::vector<std::string> RewardedVideos() const {
        std::vector<std::string> videos;
        for (const std::string& line : Journal("ad"))
            if (line.rfind("rewarded ", 0) == 0) videos.push_back(line);
        return videos;
    }

    std::vector<std::string> picks_;
};

// Walks through the three stages twice, once with the plain ending and once with EndCinamatic.
// Next moves currentStage at once, but the new stage's panel is filled half a second later. On the
// last stage Next leaves currentStage at 2 and ends the level.
TEST_F(WeaponChangeTest, NextOpensEachStageHalfASecondLaterAndTheLastEndsTheLevel) {
    for (const bool cinematic : {false, true}) {
        SCOPED_TRACE(cinematic);
        runtime = std::make_unique<Runtime>();
        int cinematics = 0;
        WeaponChange& choice = Open(-1, [&cinematics, cinematic](WeaponChange& c) {
            c.EndCinamatic = cinematic;
            // With EndCinamatic on, the timed list FirstWeapon plays in place of the end panel.
            // Its delay of 0.5 is covered by the 0.6 seconds stepped after the last Next.
            c.FirstWeapon.resize(1);
            c.FirstWeapon[0].delayTime = 0.5f;
            c.FirstWeapon[0].DelayEvents.Add([&cinematics] { ++cinematics; });
        });
        UIManager& hud = *UIManager::instance;
        // Fills the panel for stage 0; later stages are filled through Next.
        choice.SetUiInfo();
        for (int stage = 0; stage < 2; ++stage) {
            choice.ClickOnFirstButton();
            EXPECT_TRUE(hud.weponSelectionNextButton->IsActiveSelf());
            choice.ClickOnNextButton();
            EXPECT_FALSE(hud.weponSelectionNextButton->IsActiveSelf());
            EXPECT_EQ(choice.currentStage, stage + 1);
            // 0.45 and then 0.55 seconds lie on either side of the half-second delay, so the
            // sprite has to be the old one first and the new one after.
            StepSeconds(0.45);
            EXPECT_NE(choice.selectionButtons[0]->Get<Image>()->sprite, "Rifle" + std::to_string(stage + 1));
            StepSeconds(0.1);
            EXPECT_EQ(choice.selectionButtons[0]->Get<Image>()->sprite, "Rifle" + std::to_string(stage + 1));
        }
        choice.ClickOnSecondButton();
        choice.ClickOnNextButton();
        EXPECT_EQ(choice.currentStage, 2);
        EXPECT_EQ(hud.IsScheduled("EnableEndPanelDelay"), !cinematic);
        StepSeconds(0.6);
        EXPECT_EQ(cinematics, cinematic ? 1 : 0);
        EXPECT_EQ(picks_, (std::vector<std::string>{"first 0", "first 1", "second 2"}));
        // The fixture outlives the runtime, so picks left here would show up in the second round.
        picks_.clear();
    }
}

TEST_F(WeaponChangeTest, APickShowsItsObjectsAndPopsItsButtonAndCanBeChanged) {
    WeaponChange& choice = Open();
    choice.ClickOnFirstButton();
    // Long enough for the button to finish growing to 1.15; a check straight after the click would
    // catch it on the way.
    StepSeconds(0.3);
    EXPECT_TRUE(runtime->FindObject("first0")->IsActiveSelf());
    EXPECT_FLOAT_EQ(choice.selectionButtons[0]->GetTransform().LocalScale().x, 1.15f);
    EXPECT_FLOAT_EQ(choice.selectionButtons[1]->GetTransform().LocalScale().x, 1);
    choice.ClickOnSecondButton();
    StepSeconds(0.3);
    // Named is used because FindObject does not return inactive objects, and first0 has just been
    // hidden by the second pick.
    EXPECT_FALSE(testing::Named(*runtime, "first0")->IsActiveSelf());
    EXPECT_TRUE(runtime->FindObject("second0")->IsActiveSelf());
    EXPECT_FLOAT_EQ(choice.selectionButtons[0]->GetTransform().LocalScale().x, 1);
    EXPECT_FLOAT_EQ(choice.selectionButtons[1]->GetTransform().LocalScale().x, 1.15f);
    // Moving on also shrinks the chosen button back to 1, so the next stage starts with neither
    // button popped.
    choice.ClickOnNextButton();
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(choice.selectionButtons[1]->GetTransform().LocalScale().x, 1);
}

// Stage 1 locks option 2 behind a video, and the same click is tried with each of three answers.
// Without an available video nothing is shown, a skipped one is shown but gives nothing, and a
// watched one applies the option.
TEST_F(WeaponChangeTest, AVideoLockedOptionBadgesItsPanelAndNeedsAWatchedVideo) {
    struct Case {
        RewardedAnswer answer;
        bool applied;
    };
    for (const Case& c : {Case{RewardedAnswer::Unavailable, false}, Case{RewardedAnswer::Skipped, false},
                          Case{RewardedAnswer::Watched, true}}) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        runtime = std::make_unique<Runtime>();
        picks_.clear();
        // The saved level is part of the placement, so the journal line must contain "Claim12".
        Settings::SetInt("LevelNo", 12);
        WeaponChange& choice = Open(1);
        UIManager& hud = *UIManager::instance;
        // Both badges start hidden. After stage 1 opens, just the one of option 2 may show, since
        // option 1 is free.
        hud.weaponPanelRvImageOption1->Owner().SetActive(false);
        hud.weaponPanelRvImageOption2->Owner().SetActive(false);
        choice.SetUiInfo();
        choice.ClickOnFirstButton();
        choice.ClickOnNextButton();
        StepSeconds(0.6);
        EXPECT_FALSE(hud.weaponPanelRvImageOption1->Owner().IsActiveSelf());
        EXPECT_TRUE(hud.weaponPanelRvImageOption2->Owner().IsActiveSelf());
        // The answer has to be set before the click, which is what asks for the video.
        runtime->sdk().SetRewardedAnswer(c.answer);
        choice.ClickOnSecondButton();
        StepFrames(2);
        EXPECT_EQ(RewardedVideos().size(), c.answer == RewardedAnswer::Unavailable ? 0u : 1u);
        if (!RewardedVideos().empty()) {
            EXPECT_NE(RewardedVideos()[0].find("ChoiceOption Claim12"), std::string::npos);
        }
        EXPECT_EQ(testing::Named(*runtime, "second1")->IsActiveSelf(), c.applied);
        // A watched video applies the option and moves on to stage 2 by itself; Next is not
        // pressed. In the other two cases the choice stays at stage 1, so the player can still
        // pick.
        EXPECT_EQ(choice.currentStage, c.applied ? 2 : 1);
        // The watch time is saved for a watched video and not for a skipped one.
        EXPECT_EQ(Settings::HasKey("Last Rv WatchTime"), c.applied);
        // The next stage needs no video: its panel leaves the badges as they were.
        if (c.applied) {
            StepSeconds(0.6);
            EXPECT_TRUE(hud.weaponPanelRvImageOption2->Owner().IsActiveSelf());
        }
    }
}

TEST_F(WeaponChangeTest, ThePlacementNamesTheSavedLevelOrZero) {
    StartHudScene();
    // No level has been saved at this point, so the number falls back to 0.
    EXPECT_EQ(WeaponChange::Placement(), "ChoiceOption Claim0");
    Settings::SetInt("LevelNo", 12);
    EXPECT_EQ(WeaponChange::Placement(), "ChoiceOption Claim12");
}

TEST_F(WeaponChangeTest, TheTimedListsPlayAtOnceOrBehindTheVideoOfTheOptionThatNeedsIt) {
    struct Case {
        int option;
        RewardedAnswer answer;
        std::vector<std::string> played;
    };
    // The video guards just option 2, set by chooseOption. Option 1 therefore plays even when no
    // video is available, while option 2 plays for a watched video alone.
    for (const Case& c :
         {Case{1, RewardedAnswer::Unavailable, {"first"}}, Case{2, RewardedAnswer::Unavailable, {}},
          Case{2, RewardedAnswer::Skipped, {}}, Case{2, RewardedAnswer::Watched, {"second"}}}) {
        // Gives each case its own number, since the option takes the tens and the answer the
        // units.
        SCOPED_TRACE(c.option * 10 + static_cast<int>(c.answer));
        runtime = std::make_unique<Runtime>();
        std::vector<std::string> played;
        WeaponChange& choice = Open(-1, [&played](WeaponChange& w) {
            w.haveRvVideos = true;
            w.chooseOption = 2;
            w.FirstWeapon.resize(1);
            w.FirstWeapon[0].DelayEvents.Add([&played] { played.push_back("first"); });
            w.SecondWeapon.resize(1);
            w.SecondWeapon[0].DelayEvents.Add([&played] { played.push_back("second"); });
        });
        runtime->sdk().SetRewardedAnswer(c.answer);
        if (c.option == 1)
            choice.CallFirstWeaponEvents();
        else
            choice.CallSecondWeaponEvents();
        // The entries have no delay set, so a few frames are enough for the video's answer and the
        // list to run.
        StepFrames(3);
        EXPECT_EQ(played, c.played);
    }
}

TEST_F(WeaponChangeTest, ToughnessAndTagsGoToEveryListedTarget) {
    WeaponChange& choice = Open(-1, [](WeaponChange& c) {
        for (const char* name : {"tank", "jeep"}) {
            GameObject* vehicle = GameObject::Create(name);
            vehicle->Add<Vehicle>();
            c.listOfObjectsToChangeTag.push_back(vehicle);
        }
        // The crate has no Vehicle. Setting the toughness must pass over it, while the tag must
        // still reach it.
        c.listOfObjectsToChangeTag.push_back(GameObject::Create("crate"));
    });
    choice.AssignNoOfBulletToDestroy(5);
    for (const char* name : {"tank", "jeep"}) {
        const Vehicle& vehicle = *runtime->FindObject(name)->Get<Vehicle>();
        EXPECT_EQ(vehicle.noOfBulletToDestroy, 5);
        // Half is worked out anew from the given count, 5 / 2 = 2, together with the damage of 1 /
        // 5 = 0.2.
        EXPECT_EQ(vehicle.halfHealth, 2);
        EXPECT_FLOAT_EQ(vehicle.damagePerHit, 0.2f);
    }
    // A count of 0 must not divide: the damage becomes 1, as it does in a vehicle that starts with
    // 0.
    choice.AssignNoOfBulletToDestroy(0);
    EXPECT_FLOAT_EQ(runtime->FindObject("tank")->Get<Vehicle>()->damagePerHit, 1);
    choice.AssignTag("Lockable");
    EXPECT_EQ(runtime->FindObject("crate")->tag, "Lockable");
}

TEST_F(WeaponChangeTest, PoppingFollowsTheSelectedButtonByName) {
    WeaponChange& choice = Open();
    // Nothing is selected yet, so neither button may grow.
    choice.PopSelectedUI();
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(choice.selectionButtons[0]->GetTransform().LocalScale().x, 1);
    UiPointer::SetSelectedObject(choice.selectionButtons[1].Get());
    choice.PopSelectedUI();
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(choice.selectionButtons[0]->GetTransform().LocalScale().x, 1);
    EXPECT_FLOAT_EQ(choice.selectionButtons[1]->GetTransform().LocalScale().x, 1.15f);
}

TEST_F(WeaponChangeTest, AStagePastEitherListAndAWrongButtonCountAreSaid) {
    WeaponChange& choice = Open(-1, [](WeaponChange& c) {
        // Option 2 now has entries for stages 0 and 1 alone, and one selection button is left. The
        // button count is reported at the start, before any click; the short list is reported when
        // a pick reaches past it.
        c.SecondListOfObjectsToEnable.pop_back();
        c.selectionButtons.pop_back();
    });
    EXPECT_NE(LogLines().back().find("1 selection buttons"), std::string::npos);
    // Set directly, because the stage is reached here without picking through the first two.
    choice.currentStage = 2;
    choice.ClickOnSecondButton();
    EXPECT_NE(LogLines().back().find("past option 2"), std::string::npos);
    // The pick past the end is refused as a whole, so the gun of stage 2 stays hidden.
    EXPECT_FALSE(testing::Named(*runtime, "second2")->IsActiveSelf());
}

TEST_F(WeaponChangeTest, ATournamentSuccessStopsTheClockAndOpensTheBoard) {
    StartHudScene([](UIManager&) {
        // TurnamentSucces reaches the clock through the static trainingTime, so the scene needs a
        // TrainingTime although nothing links the two objects.
        GameObject::Create("clock")->Add<TrainingTime>();
        GameObject::Create("weaponChange")->Add<WeaponChange>();
    });
    runtime->FindObject("weaponChange")->Get<WeaponChange>()->TurnamentSucces();
    EXPECT_TRUE(TrainingTime::trainingTime->stopTime);
    EXPECT_TRUE(UIManager::instance->IsScheduled("EnableTournamentRevalScreen"));
    EXPECT_TRUE(TrainingTime::trainingTime->success);
}

}  // namespace
}  // namespace drillmoor
