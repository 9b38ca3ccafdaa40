/*
 * Checks how the camera manager switches a list of cameras, at once or after a delay, and how it
 * fades the directional light. Build sets up the scene, On reads back which cameras are lit as a
 * string, and stepping the runtime drives the timed calls. The rule behind most expectations is
 * that NextCamera moves the manager's own position, camIndex and activeCam, while the assign calls
 * switch cameras and leave that position alone.
 */
#include "core/camera_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/light.h"
#include "platform/runtime.h"
#include "platform/time.h"
#include "tests/support/runtime_fixture.h"

namespace drillmoor {
namespace {

// Three cameras "cameras 0" to "cameras 2", the scene starting on camera `first`.
class CameraManagerTest : public engine::testing::RuntimeTest {
  protected:
    void Build(int first = 0) {
        StartScene([&] {
            list = GameObject::Create("cameraManager")->Add<CameraManager>();
            for (int k = 0; k < 3; ++k) {
                GameObject* camera = GameObject::Create("cameras " + std::to_string(k));
                camera->SetActive(k == first);
                list->cameras.push_back(camera);
            }
            // activeCam and camIndex must name the one camera left on above, because NextCamera
            // turns off the first and counts on from the second.
            list->activeCam = list->cameras[first];
            list->camIndex = first;
            list->directionLight = GameObject::Create("directionLight")->Add<Light>();
        });
    }

    // The indices of the cameras that are on, e.g. "0 2".
    std::string On() const {
        std::string on;
        for (size_t k = 0; k < list->cameras.size(); ++k)
            if (list->cameras[k]->IsActiveSelf()) on += (on.empty() ? "" : " ") + std::to_string(k);
        return on;
    }

    Ref<CameraManager> list;
};

TEST_F(CameraManagerTest, NextCameraMovesOnAndWrapsToTheFirst) {
    struct Case {
        int from;
        std::string on;
        int camIndex;
    };
    // With three cameras, index 2 goes on to 3, which is past the end and wraps to 0.
    for (const Case& c : {Case{0, "1", 1}, Case{1, "2", 2}, Case{2, "0", 0}}) {
        SCOPED_TRACE("from camera " + std::to_string(c.from));
        // Destroyed first, because make_unique would otherwise construct the new runtime while the
        // old one still exists.
        runtime.reset();  // each case in a fresh app
        runtime = std::make_unique<Runtime>();
        Build(c.from);
        list->NextCamera();
        EXPECT_EQ(On(), c.on);
        EXPECT_EQ(list->camIndex, c.camIndex);
        EXPECT_EQ(list->activeCam, list->cameras[c.camIndex]);
        EXPECT_EQ(list->oldCam, list->cameras[c.from]);
    }
}

TEST_F(CameraManagerTest, AssignCameraLeavesOnlyThatCameraOnAndNextCameraGoesOnFromItsOwnPosition) {
    Build(0);
    list->AssignCamera(2);
    EXPECT_EQ(On(), "2");
    EXPECT_EQ(list->camIndex, 0);
    EXPECT_EQ(list->activeCam, list->cameras[0]);

    // It turns off the camera it last turned on itself (0, already off) and goes on from index 0.
    list->NextCamera();
    // Camera 2 was lit by AssignCamera, which the manager's position does not record, so it stays
    // on beside camera 1.
    EXPECT_EQ(On(), "1 2");
    EXPECT_EQ(list->camIndex, 1);

    list->CamNoAssign(0);
    EXPECT_EQ(On(), "1 2") << "storing the number switches nothing";
    // Uses the stored 0 and, like AssignCamera, turns the others off, so both 1 and 2 go dark.
    list->AssignCameraWithNo();
    EXPECT_EQ(On(), "0");
    list->AssignCameraWithpoutTurnOff(2);
    EXPECT_EQ(On(), "0 2");
    EXPECT_EQ(list->camIndex, 1);
}

TEST_F(CameraManagerTest, ACameraOutsideTheListIsLoggedAndSwitchesNothing) {
    Build(1);
    // 3 is the first index past a list of three, and -1 is the first one below it.
    list->AssignCamera(3);
    list->AssignCamera(-1);
    list->AssignCameraWithpoutTurnOff(5);
    EXPECT_EQ(list->GetCamera(3), nullptr);
    EXPECT_EQ(list->GetCamera(2), list->cameras[2].Get());
    EXPECT_EQ(On(), "1");
    // One line for each bad index, in call order. The last is from GetCamera(3), while the valid
    // GetCamera(2) logs nothing.
    EXPECT_EQ(LogLines(), (std::vector<std::string>{"Error: CameraManager: no camera 3 in a list of 3",
                                                    "Error: CameraManager: no camera -1 in a list of 3",
                                                    "Error: CameraManager: no camera 5 in a list of 3",
                                                    "Error: CameraManager: no camera 3 in a list of 3"}));
}

TEST_F(CameraManagerTest, AnEmptyListHasNoNextCamera) {
    StartScene([&] { list = GameObject::Create("cameraManager")->Add<CameraManager>(); });
    list->NextCamera();
    EXPECT_EQ(list->camIndex, 0);
    EXPECT_EQ(LogLines(),
              (std::vector<std::string>{"Error: CameraManager: NextCamera on an empty camera list"}));
}

TEST_F(CameraManagerTest, DelayNextCameraSwitchesAfterItsSecondsOfGameTime) {
    Build(0);
    list->DelayNextCamera(1.5f);
    // 1.45 and then 1.55 seconds lie on either side of the 1.5 second delay, which leaves room for
    // time passing in whole frames.
    StepSeconds(1.45);
    EXPECT_EQ(On(), "0");
    StepSeconds(0.1);
    EXPECT_EQ(On(), "1");

    list->DelayNextCamera(1);
    Time::SetScale(0);  // the settings panel is open
    // Three stepped seconds add no game time at scale 0, so the one-second delay still has all of
    // its time to run once the scale is back.
    StepSeconds(3);
    EXPECT_EQ(On(), "1");
    Time::SetScale(1);
    StepSeconds(1.05);
    EXPECT_EQ(On(), "2");
}

TEST_F(CameraManagerTest, TheSunDimsToNothingAtAnEvenPace) {
    Build();
    list->SetDirectionLightToZero(2);
    StepSeconds(1);
    // Half of the two seconds takes off half of the light. The tolerance allows for the fade
    // moving in frame-sized steps.
    EXPECT_NEAR(list->directionLight->intensity, 0.5f, 0.02f);
    StepSeconds(1.05);
    // Compared exactly: the fade has to end on 0 itself and not on a small remainder.
    EXPECT_EQ(list->directionLight->intensity, 0);
}

}  // namespace
}  // namespace drillmoor
