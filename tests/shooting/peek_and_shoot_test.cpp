/*
 * Plays a recruit in cover with scripted finger presses and checks when PeekAndShoot switches the
 * gun, the HUD, the cameras and the cover. OpenCover builds the yard, the recruit and one
 * CoverData, hands over the cameras and runs a frame; after that, presses or MoveToNextCover start
 * the timing and the tests compare states at set moments. Tests with several cases put a new
 * runtime in place before each OpenCover, and Peek() looks the recruit up afresh so that it finds
 * the one of the current scene.
 */
#include "shooting/peek_and_shoot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/shooting/shooting_range.h"

namespace drillmoor {
namespace {

using testing::ShootingRange;

constexpr float kFrame = 1.f / 60;

class CoverPlay : public ShootingRange {
  protected:
    // The recruit at the origin on a walkable yard, his gun off in cover; camera 0 is the in-cover camera and
    // camera 1 the peek camera. One cover to run to, 4 units along +x; `more` adjusts the set-up.
    void OpenCover(const std::function<void(PeekAndShoot&)>& more = {}) {
        peeks_ = 0;
        OpenRange([this, more](PlayerShooting& gun) {
            auto* yard = GameObject::Create("yard")->Add<BoxCollider>();
            // Half a unit down with a height of 1, so the walkable top is at y = 0; it reaches 15
            // units from the origin each way.
            yard->GetTransform().SetPosition({0, -0.5f, 0});
            yard->size = {30, 1, 30};
            yard->walkable = true;
            GameObject* soldier = GameObject::Create("soldier");
            auto* peek = soldier->Add<PeekAndShoot>();
            peek->anim = soldier->Add<Animator>();
            peek->navAgent = soldier->Add<NavAgent>();
            peek->shooting = &gun;
            gun.SetEnabled(false);
            peek->onClickDelay = 0.5f;
            peek->PeekOutDelay = 0.4f;
            peek->lavelHasCoverChanging = true;
            peek->rightLeftCamera = GameObject::Create("aim")->Add<CameraMovement>();
            CoverData cover;
            cover.isLeftCover = true;
            cover.playerSpeed = 1;
            cover.waitForCameraTransitionToStart = 0.2f;
            cover.coverTransform = &GameObject::Create("cover")->GetTransform();
            cover.coverTransform->SetPosition({4, 0, 0});
            // Each step is a delay and a camera number. The delays add up after the 0.2 s wait:
            // camera 2 at 0.7 s, camera 0 at 1.7 s, camera 1 at 2.7 s.
            cover.transitions = {{0.5f, 2}, {1, 0}, {1, 1}};
            cover.rightRotation = 12;
            cover.leftRotation = 34;
            peek->coverData = {cover};
            peek->OnClickEvents.Add([this] { ++peeks_; });
            // Runs after the defaults above, so a test's own values win over them.
            if (more) more(*peek);
        });
        PeekAndShoot& peek = Peek();
        peek.peekOutCamera = &LevelCamera(0);
        peek.peekInCamera = &LevelCamera(1);
        peek.leftPeekInCamera = &LevelCamera(2);
        peek.rightPeekInCamera = &LevelCamera(1);
        StepFrames(1);
    }

    PeekAndShoot& Peek() const { return *runtime->FindObject("soldier")->Get<PeekAndShoot>(); }
    // Peeks begun: the press's events.
    int Peeks() const { return peeks_; }
    int StopLines() const {
        const std::vector<std::string> lines = LogLines();
        return static_cast<int>(std::count_if(
            lines.begin(), lines.end(), [](const std::string& line) { return line.ends_with("Stop"); }));
    }
    // Plays finger moves at their times (seconds from now), then runs on to `until`.
    void Play(const std::vector<std::pair<float, bool>>& presses, float until) {
        float now = 0;
        for (const auto& [at, down] : presses) {
            StepSeconds(at - now);
            if (down)
                Press();
            else
                Lift();
            // Press and Lift are counted as one frame each, so the next wait is shorter by a
            // frame: from a press at 0 to a release at 0.7 s it steps 0.683 s. Times must
            // therefore rise by at least a frame.
            now = at + kFrame;
        }
        StepSeconds(until - now);
    }

  private:
    int peeks_ = 0;
};

TEST_F(CoverPlay, PressAndReleaseLeanOutGoLiveAndReturnOnTheirDelays) {
    struct Case {
        const char* what;
        std::vector<std::pair<float, bool>> presses;  // true: finger down
        float checkAt;
        bool gunLive;
        bool leaning;  // onClickEventCall
        // Drops at the release of a live gun, while leaning lasts until the return.
        bool hudPeeking;
        int peeks;
        int stops;
        bool peekCameraOn;
    };
    // The gun is due 0.5 s after a press and the return 0.4 s after a release of the live gun. A
    // release at 0.7 s thus brings him back at 1.1 s: still out at 1.0, in cover at 1.2. A press
    // at 0.9 s cancels that return, so it starts no new peek and the count stays at 1. A press at
    // 1.3 s comes after it, counts as a second peek and finds the gun still off at 1.4 s.
    const Case cases[] = {
        {"a release before the gun is live leaves him leaning out",
         {{0, true}, {0.1f, false}},
         0.45f,
         false,
         true,
         true,
         1,
         0,
         true},
        {"and the gun goes live on time with no finger down",
         {{0, true}, {0.1f, false}},
         0.55f,
         true,
         true,
         true,
         1,
         0,
         true},
        {"a release of the live gun waits PeekOutDelay",
         {{0, true}, {0.7f, false}},
         1.0f,
         true,
         true,
         false,
         1,
         0,
         true},
        {"then he is back in cover, the gun off",
         {{0, true}, {0.7f, false}},
         1.2f,
         false,
         false,
         false,
         1,
         0,
         false},
        {"a press during the wait keeps him out",
         {{0, true}, {0.7f, false}, {0.9f, true}},
         1.5f,
         true,
         true,
         true,
         1,
         1,
         true},
        {"a press after the return peeks again and still says Stop",
         {{0, true}, {0.7f, false}, {1.3f, true}},
         1.4f,
         false,
         true,
         true,
         2,
         1,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        runtime = std::make_unique<Runtime>();
        OpenCover();
        Play(c.presses, c.checkAt);
        EXPECT_EQ(Gun().IsEnabled(), c.gunLive);
        EXPECT_EQ(Peek().onClickEventCall, c.leaning);
        EXPECT_EQ(Peek().isPeeking, c.gunLive);
        EXPECT_EQ(Hud().isPeeking, c.hudPeeking);
        EXPECT_EQ(Peeks(), c.peeks);
        EXPECT_EQ(StopLines(), c.stops);
        EXPECT_EQ(CameraOn(1), c.peekCameraOn);
        EXPECT_EQ(CameraOn(0), !c.peekCameraOn);
    }
}

TEST_F(CoverPlay, TheSavedSideIsOnTheAnimatorFromTheStart) {
    // Just a saved 1 means left; an absent value, 0, 2 and -1 all give the right side.
    const struct {
        std::optional<int> saved;
        bool left;
    } cases[] = {{{}, false}, {1, true}, {0, false}, {2, false}, {-1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved ? std::to_string(*c.saved) : "absent");
        runtime = std::make_unique<Runtime>();
        // Stored before the scene opens, so the value is there when the recruit starts.
        if (c.saved) Settings::SetInt("PlayerIsTakingLeftCover", *c.saved);
        OpenCover();
        EXPECT_EQ(Peek().anim->GetBool("IsTakingLeftCover"), c.left);
        EXPECT_TRUE(Hud().isPeekAndShootLevel);
    }
}

TEST_F(CoverPlay, ARunCutsTheCamerasOnTimeIgnoresTheFingerAndSetsUpTheCoverOnArrival) {
    OpenCover();
    Press();
    StepSeconds(0.6);
    ASSERT_TRUE(Gun().IsEnabled());
    Peek().MoveToNextCover();
    EXPECT_FALSE(Peek().IsEnabled());
    EXPECT_FALSE(Gun().youHaveToShoot);
    // With the component disabled neither move starts a peek, so the count stays at the 1 of the
    // first press.
    Lift();
    Press();
    EXPECT_EQ(Peeks(), 1);

    // Each cut as (seconds from the order, the one camera on).
    std::vector<std::pair<float, int>> cuts;
    auto cameraOn = [this] {
        int on = -1;
        for (int i = 0; i < 3; ++i)
            if (CameraOn(i)) on = on < 0 ? i : 9;  // 9: more than one
        return on;
    };
    int was = cameraOn();
    // Starts two frames in, because the Lift and Press above have used them; t + kFrame is the
    // time after the step.
    for (float t = kFrame * 2; t < 3; t += kFrame) {
        StepFrames(1);
        if (cameraOn() != was) cuts.push_back({t + kFrame, was = cameraOn()});
    }
    // An ASSERT, since the loop below indexes the three expected entries by the number of cuts.
    ASSERT_EQ(cuts.size(), 3u);
    const std::pair<float, int> expected[] = {{0.7f, 2}, {1.7f, 0}, {2.7f, 1}};
    for (size_t i = 0; i < cuts.size(); ++i) {
        EXPECT_NEAR(cuts[i].first, expected[i].first, 2 * kFrame) << i;
        EXPECT_EQ(cuts[i].second, expected[i].second) << i;
    }
    EXPECT_TRUE(Peek().playerChangingCovers);

    // At 1 unit a second the 4 units are not done after 3 s, but are well within 7.
    StepSeconds(4);
    ASSERT_FALSE(Peek().playerChangingCovers);
    EXPECT_EQ(Peek().coverIndex, 1);
    EXPECT_TRUE(Peek().IsEnabled());
    EXPECT_TRUE(Gun().youHaveToShoot);
    EXPECT_EQ(Settings::GetInt("PlayerIsTakingLeftCover"), 1);
    EXPECT_TRUE(Peek().anim->GetBool("IsTakingLeftCover"));
    EXPECT_EQ(Peek().peekInCamera.Get(), &LevelCamera(2));
    EXPECT_EQ(Peek().peekOutCamera.Get(), &LevelCamera(1));
    EXPECT_EQ(Peek().rightLeftCamera->YRptationClam, 12);
    EXPECT_EQ(Peek().rightLeftCamera->NegativeYRotationClam, 34);
    EXPECT_FALSE(Peek().onClickEventCall);
}

TEST_F(CoverPlay, ArrivalIsARemainingDistanceBelowHalfAUnit) {
    // The agent halts with this much of the way left, so 0.49 counts as arrived and 0.5 leaves the
    // run open: the index stays at 0 and the component disabled.
    const struct {
        float stopShort;
        bool arrives;
    } cases[] = {{0.49f, true}, {0.5f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stopShort);
        runtime = std::make_unique<Runtime>();
        OpenCover([&c](PeekAndShoot& peek) {
            peek.navAgent->stoppingDistance = c.stopShort;
            peek.coverData[0].playerSpeed = 4;
        });
        Peek().MoveToNextCover();
        StepSeconds(6);
        EXPECT_EQ(Peek().coverIndex, c.arrives ? 1 : 0);
        EXPECT_EQ(Peek().IsEnabled(), c.arrives);
    }
}

TEST_F(CoverPlay, RunsTheSceneCannotMakeAreLoggedAndGoNowhere) {
    // The first run of two takes the one cover and moves the index to 1, so the second finds no
    // entry. The other cover lies at 60, 60, outside a yard that ends at 15.
    const struct {
        const char* what;
        Vector3 cover;
        int runs;
        int coverIndexAfter;
    } cases[] = {
        {"a run past the last cover", {4, 0, 0}, 2, 1},
        {"a cover off the mesh", {60, 0, 60}, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        runtime = std::make_unique<Runtime>();
        OpenCover([&c](PeekAndShoot& peek) { peek.coverData[0].coverTransform->SetPosition(c.cover); });
        for (int run = 0; run < c.runs; ++run) {
            Peek().MoveToNextCover();
            StepSeconds(8);
        }
        const std::vector<std::string> lines = LogLines();
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
            return line.find("PeekAndShoot") != std::string::npos;
        }));
        EXPECT_EQ(Peek().coverIndex, c.coverIndexAfter);
    }
}

}  // namespace
}  // namespace drillmoor
