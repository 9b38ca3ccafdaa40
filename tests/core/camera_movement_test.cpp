/*
 * Drives a CameraMovement rig with a simulated finger and checks what the drag moves: the aim of a
 * camera, a UI panel or a free UI element. Build creates a scene with the input hub and the rig
 * and steps the frame in which the rig takes its base pose. Press, Move and Lift then feed the
 * finger a frame or two at a time, and the tests read the rig's aim or transform. Press has to
 * come before Move, since the fixture keeps the finger's position and Move adds to it.
 */
#include "core/camera_movement.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/input_manager.h"
#include "core/ui_manager.h"
#include "platform/audio.h"
#include "platform/runtime.h"
#include "platform/scenes.h"
#include "platform/settings.h"
#include "platform/ui/ui_rect.h"
#include "tests/support/hud_fixture.h"

namespace drillmoor {
namespace {

// Expected turns and steps are computed from this frame length, so they hold only while the
// runtime steps 60 frames a second.
constexpr float kFrame = 1.f / 60;
// A 100-pixel move in one frame at the default sensitivity of 2.
constexpr float kHundredPixelTurn = 100 * kFrame * 2;

class CameraMovementTest : public HudTest {
  protected:
    // A scene with the input hub and one drag component; `setUp` sets its fields and its object as the scene
    // would.
    void Build(const std::function<void(CameraMovement&)>& setUp, bool withHud = false) {
        // A case table builds one scene after another, each in a fresh runtime.
        if (built_) {
            // The old runtime has to be gone before the new one is constructed, so that two never
            // exist at once.
            runtime.reset();
            runtime = std::make_unique<engine::Runtime>();
        }
        built_ = true;
        BuildList builds = HudBuilds();
        builds.AddScene("Test", [&] {
            GameObject::Create("InputManager")->Add<InputManager>();
            // The HUD's own start-up is not part of this; its slot and its callback are.
            if (withHud) BuildTestHud().SetEnabled(false);
            rig = GameObject::Create("rig")->Add<CameraMovement>();
            // Defaults for a rotating rig. Limits of 30 degrees leave room for a 100-pixel drag,
            // which turns it by only 3.33. setUp runs after them and can override each one.
            rig->rotate = true;
            rig->XRotationClamp = rig->NegativeXRotationClamp = 30;
            rig->YRptationClam = rig->NegativeYRotationClam = 30;
            setUp(*rig);
        });
        StartBuilds(std::move(builds));
        StepFrames(1);  // the first frame takes the base
    }

    // Puts the finger down and lets it rest one frame, which anchors the drag.
    void Press(Vector2 at) {
        finger = at;
        runtime->input().PressFinger(0, at);
        // The first frame only reports the touch. The second is the first held frame, and its
        // position becomes the anchor that the next Move is measured from.
        StepFrames(2);
    }
    // One frame's move of the resting finger.
    void Move(Vector2 by) {
        // The input takes absolute screen positions, so the distance is added to the remembered
        // one.
        finger += by;
        runtime->input().MoveFinger(0, finger);
        StepFrames(1);
    }
    void Lift() {
        // Released where it already is, so that lifting adds no movement of its own.
        runtime->input().ReleaseFinger(0, finger);
        StepFrames(2);
    }

    Transform& Pose() const { return rig->GetTransform(); }

    Ref<CameraMovement> rig;
    Vector2 finger;

  private:
    // False until the first Build, which therefore keeps the runtime the fixture started with.
    // Tests rely on this when they save settings before calling Build.
    bool built_ = false;
};

TEST_F(CameraMovementTest, ARigInASceneWithoutAnInputHubIsLoggedEachTimeItComesOn) {
    StartScene([&] {
        rig = GameObject::Create("rig")->Add<CameraMovement>();
        rig->enableAimAudio = true;
    });
    StepFrames(1);
    rig->SetEnabled(false);
    rig->SetEnabled(true);
    StepFrames(1);
    const std::string noHub = "Error: CameraMovement: the scene has no input hub";
    // One message for the first start and one for switching the rig off and on. The frames stepped
    // in between add none.
    EXPECT_EQ(LogLines(), (std::vector<std::string>{noHub, noHub}));
}

// --- Sensitivity

TEST_F(CameraMovementTest, EachSavedWeaponReadsItsOwnKeyAndOtherKindsKeepTheSceneValue) {
    struct Case {
        Guntype gun;
        const char* key;
        float unsaved;
    };
    // A null key marks a kind without a saved setting, which keeps the 0.5 of the component. Among
    // the saved kinds, only Bazuka falls back to 10 instead of 2.
    const Case cases[] = {
        {Guntype::Pistol, "PistolSensitivity", 2},
        {Guntype::Riffle, "RifleSensitivity", 2},
        {Guntype::Bazuka, "BazookaSensitivity", 10},
        {Guntype::Sniper, "SniperSensitivity", 2},
        {Guntype::M16, "M16Sensitivity", 2},
        {Guntype::shotGun, "ShotgunSensitivity", 2},
        {Guntype::Turret, nullptr, 0.5f},
        {Guntype::FlameThrower, nullptr, 0.5f},
    };
    for (const Case& c : cases) {
        Build([&](CameraMovement& m) { m.gunType = c.gun; });
        EXPECT_FLOAT_EQ(rig->swerveSensivity, c.unsaved) << static_cast<int>(c.gun);
        if (!c.key) continue;
        // 4.25 differs from each fallback in the table, so reading it back proves that this key
        // was used.
        Settings::SetFloat(c.key, 4.25f);
        rig->SetSwearSetting();
        EXPECT_FLOAT_EQ(rig->swerveSensivity, 4.25f) << c.key;
    }
}

TEST_F(CameraMovementTest, ChangingTheWeaponByIndexReadsThatWeaponsKeyAndAnUnknownIndexKeepsTheWeapon) {
    Settings::SetFloat("SniperSensitivity", 3);
    Build([](CameraMovement&) {});
    rig->ChangeSwearType(2);
    EXPECT_EQ(rig->gunType, Guntype::Sniper);
    EXPECT_FLOAT_EQ(rig->swerveSensivity, 3);

    Settings::SetFloat("SniperSensitivity", 7);
    // Index 6 selects no weapon, but the current weapon's key is still read again, which is why
    // the sensitivity goes from 3 to 7.
    rig->ChangeSwearType(6);
    EXPECT_EQ(rig->gunType, Guntype::Sniper);
    EXPECT_FLOAT_EQ(rig->swerveSensivity, 7);

    rig->ChangeSwearType(3);
    EXPECT_EQ(rig->gunType, Guntype::Bazuka);
    EXPECT_FLOAT_EQ(rig->swerveSensivity, 10);
}

TEST_F(CameraMovementTest, SavedSensitivitiesApplyWhenTheHudSaysSoWhileTheRigIsOn) {
    Build([](CameraMovement& m) { m.gunType = Guntype::Riffle; }, /*withHud=*/true);
    Settings::SetFloat("RifleSensitivity", 5);
    // Saving alone changes nothing. The rig reads the key again when sliderAction is raised.
    EXPECT_FLOAT_EQ(rig->swerveSensivity, 2);
    UIManager::instance->sliderAction.Raise();
    EXPECT_FLOAT_EQ(rig->swerveSensivity, 5);

    rig->SetEnabled(false);
    Settings::SetFloat("RifleSensitivity", 8);
    // A rig that is off does not react to the event, so it stays at 5. Switching it on reads the
    // key again and picks up the 8 it missed.
    UIManager::instance->sliderAction.Raise();
    EXPECT_FLOAT_EQ(rig->swerveSensivity, 5);
    rig->SetEnabled(true);
    EXPECT_FLOAT_EQ(rig->swerveSensivity, 8);
}

// --- Aim

TEST_F(CameraMovementTest, AHundredPixelDragInOneFrameTurnsByPixelsTimesFrameTimeTimesSensitivity) {
    struct Case {
        const char* name;
        bool reverse;
        Vector2 move;
        float pitch, yaw;  // the aim after the move
    };
    const Case cases[] = {
        {"up lowers the pitch", false, {0, 100}, -kHundredPixelTurn, 0},
        {"right raises the yaw", false, {100, 0}, 0, kHundredPixelTurn},
        {"reversed up raises the pitch", true, {0, 100}, kHundredPixelTurn, 0},
        {"reversed right lowers the yaw", true, {100, 0}, 0, -kHundredPixelTurn},
    };
    for (const Case& c : cases) {
        Build([&](CameraMovement& m) { m.reverseMovement = c.reverse; });
        Press({540, 900});
        EXPECT_FLOAT_EQ(rig->RotX, 0) << c.name;
        Move(c.move);
        EXPECT_NEAR(rig->RotX, c.pitch, 1e-3) << c.name;
        EXPECT_NEAR(rig->RotY, c.yaw, 1e-3) << c.name;
        // Compared as rotations, because a pitch of -3.33 may read back as 356.67 although it is
        // the same pose.
        EXPECT_NEAR(Quaternion::Angle(Pose().LocalRotation(), Quaternion::Euler(c.pitch, c.yaw, 0)), 0, 0.01)
            << c.name;
        EXPECT_EQ(rig->reverseMovementDirection, c.reverse ? -1 : 1) << c.name;
        Lift();
    }
    // 100 pixels × 1/60 second × 2 = 3.333 degrees, which ties the constant to a plain number.
    EXPECT_NEAR(kHundredPixelTurn, 3.333f, 1e-3);
}

TEST_F(CameraMovementTest, TheAimStaysWithinItsLimitsAroundTheBaseWhateverTheWayItReadsBack) {
    // Each base is read back in [0, 360): a pitch of -10 and a yaw of -15 come back as 350 and 345, and the
    // limits lie around those numbers.
    for (const Vector3 start : {Vector3{0, 0, 0}, Vector3{-10, -15, 0}, Vector3{20, 100, 0}}) {
        Build([&](CameraMovement& m) {
            m.YRptationClam = 25;
            m.NegativeYRotationClam = 15;
            m.XRotationClamp = 10;
            m.NegativeXRotationClamp = 5;
            m.GetTransform().SetLocalEulerAngles(start);
        });
        const Vector3 base = rig->orignalRot;
        // The base may differ from the start angle by a full turn, 345 against -15 for example, so
        // only the difference on the circle is compared.
        EXPECT_NEAR(Math::DeltaAngle(base.x, start.x), 0, 1e-3);
        EXPECT_NEAR(Math::DeltaAngle(base.y, start.y), 0, 1e-3);
        Press({540, 900});
        // 300 pixels a frame are 10 degrees, so ten frames ask for 100 on each axis, far past the
        // limits.
        for (int frame = 0; frame < 10; ++frame) Move({300, 300});
        // The aim is not wrapped: a start yaw of -15 gives a base of 345, and the upper limit is
        // then 370 and not 10.
        EXPECT_NEAR(rig->RotY, base.y + 25, 1e-3);
        // Dragging up lowers the pitch, so it is the negative limit, 5, that stops it here.
        EXPECT_NEAR(rig->RotX, base.x - 5, 1e-3);
        EXPECT_NEAR(
            Quaternion::Angle(Pose().LocalRotation(), Quaternion::Euler(start.x - 5, start.y + 25, 0)), 0,
            0.01);
        for (int frame = 0; frame < 20; ++frame) Move({-300, -300});
        EXPECT_NEAR(rig->RotY, base.y - 15, 1e-3);
        EXPECT_NEAR(rig->RotX, base.x + 10, 1e-3);
        Lift();
    }
}

TEST_F(CameraMovementTest, ARebaseMovesTheLimitsWithTheRig) {
    Build([](CameraMovement& m) { m.YRptationClam = m.NegativeYRotationClam = 10; });
    Pose().SetLocalEulerAngles({0, 90, 0});
    // Takes the current pose as the new base. The yaw limits become 80 to 100, where the old base
    // would have given -10 to 10.
    rig->UpdateIncrimentValues();
    EXPECT_NEAR(rig->RotY, 90, 1e-3);
    Press({540, 900});
    for (int frame = 0; frame < 10; ++frame) Move({-300, 0});
    EXPECT_NEAR(rig->RotY, 80, 1e-3);
}

TEST_F(CameraMovementTest, EveryTouchStartsItsOwnDragWithoutAJump) {
    Build([](CameraMovement&) {});
    Press({540, 900});
    Move({100, 0});
    Lift();
    // The hub raises no hold on the frame a finger goes down: the new touch, far from where the last one
    // ended, must not count that distance.
    Press({100, 300});
    // The yaw from the first drag is kept. Had the 440 pixels from 540 to 100 counted as a drag,
    // they would have turned it by another 14.67 degrees.
    EXPECT_NEAR(rig->RotY, kHundredPixelTurn, 1e-3);
    Move({-100, 0});
    EXPECT_NEAR(rig->RotY, 0, 1e-3);
}

TEST_F(CameraMovementTest, AResetTransitionReanchorsTheDragAtTheNextHeldFrame) {
    Build([](CameraMovement&) {});
    Press({540, 900});
    rig->ResetTransition();
    // This move is used up as the new anchor and turns nothing. The next one is measured from
    // where it ended.
    Move({100, 100});
    EXPECT_FALSE(rig->isInTransition);
    EXPECT_FLOAT_EQ(rig->RotX, 0);
    EXPECT_FLOAT_EQ(rig->RotY, 0);
    Move({100, 0});
    EXPECT_NEAR(rig->RotY, kHundredPixelTurn, 1e-3);
}

TEST_F(CameraMovementTest, ASniperRigEasesAcrossZeroWithoutSpinning) {
    for (const bool zPitch : {false, true}) {
        Build([&](CameraMovement& m) {
            m.isItSniperLevel = true;
            m.isZRotation = zPitch;
        });
        Press({540, 900});
        Move({0, 100});  // aim 3.33 degrees below zero: the first step goes 30 % of the way
        // 30 % of -3.33 is -1 degree. Blending the plain numbers 0 and 356.67 instead would give
        // 107 and swing the rig the long way round.
        const float firstStep = -kHundredPixelTurn * 0.3f;
        const Quaternion eased =
            zPitch ? Quaternion::Euler(0, 0, firstStep) : Quaternion::Euler(firstStep, 0, 0);
        EXPECT_NEAR(Quaternion::Angle(Pose().Rotation(), eased), 0, 0.01) << zPitch;
        // At the first step's rate, 0.7 of the gap is left each time, and thirty more steps leave
        // about 0.00002 of it, far inside the tolerance.
        StepFrames(30);  // the finger rests: each held frame closes in
        const Quaternion aimed = zPitch ? Quaternion::Euler(0, 0, -kHundredPixelTurn)
                                        : Quaternion::Euler(-kHundredPixelTurn, 0, 0);
        EXPECT_NEAR(Quaternion::Angle(Pose().Rotation(), aimed), 0, 0.01) << zPitch;
        Lift();
    }
}

TEST_F(CameraMovementTest, AZPitchedRigSetsItsWorldAnglesWithThePitchOnZ) {
    Build([](CameraMovement& m) { m.isZRotation = true; });
    Press({540, 900});
    Move({100, -100});
    // Dragging right raises the yaw and dragging down raises the pitch, both by 3.33 degrees. The
    // pitch lands on z and x stays 0.
    EXPECT_NEAR(
        Quaternion::Angle(Pose().Rotation(), Quaternion::Euler(0, kHundredPixelTurn, kHundredPixelTurn)), 0,
        0.01);
}

TEST_F(CameraMovementTest, AResetTurnsBackToTheBaseAndAimsFromThereAgain) {
    Build([](CameraMovement& m) { m.GetTransform().SetLocalEulerAngles({5, 40, 0}); });
    Press({540, 900});
    // 200 pixels turn 6.67 degrees on each axis, to a pitch of -1.67 and a yaw of 46.67, so the
    // reset has a real way to go.
    Move({200, 200});
    Lift();
    rig->ResetCamera();
    StepSeconds(0.6);
    EXPECT_NEAR(Quaternion::Angle(Pose().LocalRotation(), Quaternion::Euler(5, 40, 0)), 0, 0.01);
    // The stored aim has to return along with the pose, or the next drag would start from the old
    // aim and make the rig jump.
    EXPECT_NEAR(rig->RotX, 5, 1e-3);
    EXPECT_NEAR(rig->RotY, 40, 1e-3);
}

TEST_F(CameraMovementTest, SideStepsMoveBySensitivityPerSecond) {
    // This kind lets the test set the sensitivity by hand: 6 a second is 0.1 for each frame-long
    // step.
    Build([](CameraMovement& m) { m.gunType = Guntype::Default; });
    rig->swerveSensivity = 6;
    rig->Movement(1);
    EXPECT_NEAR(Pose().LocalPosition().x, -6 * kFrame, 1e-5);
    rig->Movement(0);
    rig->Movement(0);
    // One step to the negative side and two to the positive side leave +0.1. Each call moves the
    // rig at once, without a frame being stepped.
    EXPECT_NEAR(Pose().LocalPosition().x, 6 * kFrame, 1e-5);
    // 2 stands for neither direction and moves nothing.
    rig->Movement(2);
    EXPECT_NEAR(Pose().LocalPosition().x, 6 * kFrame, 1e-5);
    rig->ResetPosition();
    EXPECT_EQ(Pose().LocalPosition(), Vector3::Zero());
}

// --- The panel and the free element

class CameraMovementUiTest : public CameraMovementTest {
  protected:
    // A 200 × 100 UI element at a screen point, with the drag in panel or free mode.
    void BuildElement(bool panel, Vector2 at) {
        Build([&](CameraMovement& m) {
            m.rotate = false;
            m.rankPanel = panel;
            // Limits for the panel's local y position. The test of the free element shows other
            // limits, taken from the screen and a border.
            m.rankPanelRectTransformMinY = 800;
            m.rankPanelRectTransformMaxY = 1300;
            auto* rect = m.Owner().Add<UiRect>();
            rect->sizeDelta = {200, 100};
            // With both anchors in the lower left corner, anchoredPosition counts from there, so
            // `at` can be given as a screen point.
            rect->anchorMin = rect->anchorMax = {0, 0};
            rect->anchoredPosition = at;
        });
    }
};

TEST_F(CameraMovementUiTest, APanelSlidesWithTheFingerBetweenItsBounds) {
    BuildElement(/*panel=*/true, {540, 960});
    EXPECT_EQ(rig->rankRectTransform.Get(), rig->Owner().Get<UiRect>());
    const Vector3 start = Pose().LocalPosition();
    Press({540, 900});
    Move({70, 120});
    // The panel follows the finger one to one, without frame time or sensitivity, and ignores the
    // 70 pixels sideways.
    EXPECT_FLOAT_EQ(Pose().LocalPosition().y, start.y + 120);
    EXPECT_FLOAT_EQ(Pose().LocalPosition().x, start.x);
    for (int frame = 0; frame < 10; ++frame) Move({0, 400});
    EXPECT_FLOAT_EQ(Pose().LocalPosition().y, 1300);
    // The 4000 pixels dragged before went far past the bound, yet 50 back give 1250 at once: the
    // overshoot is not kept.
    Move({0, -50});
    EXPECT_FLOAT_EQ(Pose().LocalPosition().y, 1250);
    for (int frame = 0; frame < 10; ++frame) Move({0, -400});
    EXPECT_FLOAT_EQ(Pose().LocalPosition().y, 800);
}

TEST_F(CameraMovementUiTest, AFreeElementFollowsTheFingerWithinTheScreenAboveTheBorder) {
    BuildElement(/*panel=*/false, {540, 960});
    // Half of the 200 × 100 size, since the limits apply to the element's centre.
    EXPECT_FLOAT_EQ(rig->objectWidth, 100);
    EXPECT_FLOAT_EQ(rig->objectHeight, 50);
    Press({540, 900});
    Move({30, -40});
    EXPECT_FLOAT_EQ(Pose().Position().x, 570);
    EXPECT_FLOAT_EQ(Pose().Position().y, 920);
    for (int frame = 0; frame < 10; ++frame) Move({400, -400});
    // On the 1080 pixel wide screen the centre stops 100 short of the edge, so the whole element
    // stays visible.
    EXPECT_FLOAT_EQ(Pose().Position().x, 1080 - 100);
    // The lower border holds for the centre itself, with no half height added.
    EXPECT_FLOAT_EQ(Pose().Position().y, 500);
    for (int frame = 0; frame < 10; ++frame) Move({-400, 400});
    EXPECT_FLOAT_EQ(Pose().Position().x, 100);
    EXPECT_FLOAT_EQ(Pose().Position().y, 1920 - 50);
}

TEST_F(CameraMovementUiTest, APanelRigWithoutAUiRectangleIsLoggedAndTheDragMovesNothing) {
    Build([](CameraMovement& m) {
        m.rotate = false;
        m.rankPanel = true;
    });
    const Vector3 start = Pose().Position();
    Press({540, 900});
    Move({0, 120});
    EXPECT_EQ(Pose().Position(), start);
    // Exactly one message in all, so the held frames of the drag do not log it again.
    EXPECT_EQ(LogLines(), (std::vector<std::string>{"Error: CameraMovement: rig slides no UI panel"}));
}

// --- The aim sound

TEST_F(CameraMovementTest, TheAimSoundPlaysWhileTheFingerIsDownUntilTheRigHasBeenOff) {
    Build([](CameraMovement& m) {
        m.enableAimAudio = true;
        m.audioSource = GameObject::Create("aimSound")->Add<AudioSource>();
        // Static because the source keeps only a pointer to the clip, which has to outlive this
        // lambda.
        static const AudioClip aim{"Aim", 5};
        m.audioSource->clip = &aim;
    });
    Press({540, 900});
    EXPECT_TRUE(rig->audioSource->IsPlaying());
    Lift();
    EXPECT_FALSE(rig->audioSource->IsPlaying());

    // The press above proved that the source and clip can play, so the silence that follows comes
    // from the rig having been off.
    rig->SetEnabled(false);
    rig->SetEnabled(true);
    Press({540, 900});
    EXPECT_FALSE(rig->audioSource->IsPlaying());
}

}  // namespace
}  // namespace drillmoor
