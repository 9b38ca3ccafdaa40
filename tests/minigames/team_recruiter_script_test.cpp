/*
 * Builds a small scene with five places and up to five candidates, sends candidates off through
 * MoveObject or a screen tap, and checks how the places, the arrival count and the confirm button
 * respond. Open has to come first in a test, since it builds the scene and sets the pointer the
 * checks read. Walking takes time, so arrivals are read after Walk, while effects that must be
 * immediate are read with no frame in between.
 */
#include "minigames/team_recruiter_script.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/input_manager.h"
#include "minigames/recriter.h"
#include "platform/ui/ui_rect.h"
#include "scenes/world_builder.h"
#include "tests/support/hud_fixture.h"

namespace drillmoor {
namespace {

class TeamTest : public HudTest {
  protected:
    // Candidates in a line at z = 4, each wanting the place given; the places at z = 0 (or, for a place
    // number past `walled`, behind a wall where no path leads).
    void Open(std::vector<int> wants) {
        StartHudScene([wants](UIManager&) {
            GameObject::Create("InputManager")->Add<InputManager>();
            CameraAt("mainCamera", {0, 7, -3}, {0, 0, 2});
            auto* ground = Prop("ground", {0, -0.5f, 2}).Add<BoxCollider>();
            ground->size = {12, 1, 12};
            ground->walkable = true;
            auto* island = Prop("island", {0, -0.5f, 20}).Add<BoxCollider>();
            island->size = {2, 1, 2};
            island->walkable = true;
            auto* team = Prop("team", {}).Add<TeamRecruiterScript>();
            for (int k = 0; k < 5; ++k) {
                TeamRecruiterScript::EndPositionInfo place;
                // Places 0 to 3 stand at x = -1.5, -0.5, 0.5 and 1.5. Place 4 is on the island,
                // which starts at z = 19 while the ground ends at z = 8, so no walkable surface
                // joins the two.
                const Vector3 at = k < 4 ? Vector3{-1.5f + static_cast<float>(k), 0, 0} : Vector3{0, 0, 20};
                place.endPosition = &Prop("place" + std::to_string(k), at).GetTransform();
                place.imageRef = Prop("board" + std::to_string(k), {}).Add<Image>();
                team->endPositions.push_back(place);
            }
            for (size_t k = 0; k < wants.size(); ++k) {
                GameObject& body =
                    Prop("candidate" + std::to_string(k), {-3.f + static_cast<float>(k), 0, 4});
                body.layer = 6;
                auto* box = body.Add<BoxCollider>();
                box->center = {0, 0.9f, 0};
                box->size = {0.5f, 1.8f, 0.5f};
                body.Add<Animator>();
                auto* recruit = body.Add<Recriter>();
                recruit->teamRecruiterScript = team;
                recruit->positionNumber = wants[k];
                recruit->agent = body.Add<NavAgent>();
                recruit->agent->SetEnabled(false);
                body.Add<NavObstacle>()->size = {0.5f, 1.8f, 0.5f};
                recruit->characterImage = "photo" + std::to_string(k);
            }
        });
        team = runtime->FindObject("team")->Get<TeamRecruiterScript>();
        StepFrames(1);
    }
    Recriter& Candidate(int k) {
        return *runtime->FindObject("candidate" + std::to_string(k))->Get<Recriter>();
    }
    // Candidate k starts at x = -3 + k, so each one sent to a reachable place in these tests goes
    // 1.5 across and 4 forward, about 4.3 units, and must arrive within these 4 s.
    void Walk() { StepSeconds(4); }
    // Being active is not enough: the button must also sit at exactly x = 10, so one that is shown
    // but still elsewhere counts as not in.
    bool ConfirmIn() {
        UiRect* confirm = ui().confirmButton.Get();
        return confirm->Owner().IsActiveSelf() && confirm->anchoredPosition.x == 10;
    }

    TeamRecruiterScript* team = nullptr;
};

TEST_F(TeamTest, TheFourthArrivalBringsTheConfirmButtonAndConfirmingEndsTheLevel) {
    Open({0, 1, 2, 3});
    for (int k = 0; k < 3; ++k) Candidate(k).MoveObject();
    Walk();
    EXPECT_EQ(team->selectionCount, 3);
    EXPECT_EQ(team->endPositions[1].imageRef->sprite, "photo1");
    EXPECT_FALSE(ConfirmIn());
    Candidate(3).MoveObject();
    Walk();
    EXPECT_TRUE(ConfirmIn());
    ui().OnClickConfirmButton();
    StepSeconds(2.1);
    EXPECT_TRUE(ui().endPanel->IsActive());
}

TEST_F(TeamTest, AChosenCandidateTappedAgainOrOneWhosePlaceIsBusyStays) {
    Open({0, 0});
    Candidate(0).MoveObject();
    // After 0.2 s candidate 0 is still on his way, so his place is taken but not yet filled. Once
    // a member has arrived, a rival for the place causes a swap instead.
    StepSeconds(0.2);
    Candidate(0).MoveObject();  // chosen: nothing
    Candidate(1).MoveObject();  // his place is busy
    EXPECT_FALSE(Candidate(1).movePlayer);
    EXPECT_FALSE(Candidate(1).isGoingToEnd);
    Walk();
    EXPECT_EQ(team->selectionCount, 1);
    EXPECT_NEAR(Candidate(1).GetTransform().Position().z, 4, 0.2f);
}

TEST_F(TeamTest, ASwapCountsBothArrivalsAndHidesTheConfirmButtonUntilTheNewMemberArrives) {
    Open({0, 1, 2, 3, 1});
    for (int k = 0; k < 4; ++k) Candidate(k).MoveObject();
    Walk();
    EXPECT_TRUE(ConfirmIn());
    // Candidate 1 already stands at place 1, so this call starts a swap. The next two checks run
    // before a frame passes: the call itself must hide the button and release the old member.
    Candidate(4).MoveObject();
    EXPECT_FALSE(ui().confirmButton->Owner().IsActiveSelf());
    EXPECT_FALSE(Candidate(1).isGoingToEnd);
    Walk();
    // The member walking back counts no arrival; the new one does.
    EXPECT_EQ(team->selectionCount, 5);
    EXPECT_TRUE(ConfirmIn());
    EXPECT_EQ(team->endPositions[1].currentRecriter.Get(), &Candidate(4));
    EXPECT_NEAR(Candidate(1).GetTransform().Position().z, 4, 0.2f);
}

TEST_F(TeamTest, APlaceNoPathReachesIsLoggedAndCountsNoArrival) {
    Open({4});
    Candidate(0).MoveObject();
    Walk();
    EXPECT_EQ(team->selectionCount, 0);
    EXPECT_FALSE(Candidate(0).isGoingToEnd);
    // The failed walk has to give the place back, or it would stay blocked for a later choice.
    EXPECT_TRUE(team->endPositions[4].readyToSelect);
    bool logged = false;
    for (const std::string& line : LogLines())
        logged = logged || line.find("cannot reach") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(TeamTest, ATapOnACandidateSendsHimAndPutsTheHandAway) {
    Open({0});
    EXPECT_TRUE(ui().tutorialHand->IsActive() || !team->characterTutoInfo);
    // The tap aims 0.9 above the feet, the middle of the 1.8 high collider, so small errors in the
    // projection still hit the body.
    const Vector3 s =
        Camera::Main()->WorldToScreen(Candidate(0).GetTransform().Position() + Vector3{0, 0.9f, 0});
    Tap({s.x, s.y});
    EXPECT_TRUE(Candidate(0).movePlayer);
    EXPECT_FALSE(ui().tutorialHand->IsActive());
}

}  // namespace
}  // namespace drillmoor
