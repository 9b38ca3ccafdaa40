#include <string>

#include "scenes/range_kit.h"
#include "scenes/scene_resources.h"
#include "scenes/shooting_levels.h"
#include "scenes/ui_builder.h"
#include "scenes/world_builder.h"
#include "shooting/animation_events.h"

namespace drillmoor {

using namespace engine;

namespace {

constexpr float kEyeHeight = 1.6f;
constexpr int kRobots = 2;
constexpr int kRockets = 4;

// The instructor shows the squad a grenade before the range opens.
void GrenadeDrill(const LevelFrame& level) {
    Animator& instructor = Character("rangeInstructor", {-3, 0, 6}, resource::kInstructorAnimator);
    auto* events = instructor.Owner().Add<AnimationEvents>();
    events->grenade = Prop("grenade", {-2.8f, 1.2f, 6}).Add<PlayerGrandeProjection>();
    // Only shown: a thrower left on would take the player's taps and end the range after its throw.
    events->grenade->SetEnabled(false);
    events->grenadeIndexFingerPin = &Prop("grenadeIndexFingerPin", {-2.8f, 1.25f, 6}, &instructor.Owner());
    for (int i = 0; i < 3; ++i)
        events->characterAnim.push_back(&Character("squadRecruit" + std::to_string(i),
                                                   {3 + static_cast<float>(i), 0, 4},
                                                   resource::kRecruitAnimator));
    UIManager& hud = level.hud;
    events->EventsSequeance =
        After(0, &hud, [&hud] { hud.ShowTutorial(true, "Pin out: the grenade is live!"); });
    events->EventsSequeance.push_back(
        After(1.6f, &hud, [&hud] { hud.ShowTutorial(true, "Hold the crosshair on a robot to lock on"); })[0]);
    level.start.EndEvents.Add(&instructor, [&instructor] { instructor.Play("GrenadeDrill"); });
}

// Two robots walk in a line down the range, each in a frame of its own that its missile homes on.
void Robots() {
    for (int i = 0; i < kRobots; ++i) {
        GameObject& frame =
            Prop("robotFrame" + std::to_string(i), {0, kEyeHeight, 25 + 7 * static_cast<float>(i)});
        WaterMalon& robot =
            RangeTarget("robot" + std::to_string(i), frame.GetTransform().Position(), "Lockable", &frame);
        robot.isRobot = true;
        robot.animator = robot.Owner().Add<Animator>();
        robot.animator->SetController(std::string_view(resource::kRobotAnimator));
    }
}

PlayerShooting& Launcher(const LevelFrame& level) {
    PlayerShooting& launcher =
        GunOnRig(level, {.guntype = Guntype::Missilmissilelauncher, .aimType = FireMode::Hold});
    launcher.totalTargetsToShoot = kRobots;
    launcher.timeToLockOn = 1;
    launcher.missileSpeed = 2;
    launcher.bullet = Templates::Find(resource::kMissile);
    launcher.bulletPooledSize = 0;  // every missile is new
    launcher.lockingAudioSource = &Sound("lockingAudioSource", resource::kLockToneClip, &launcher.Owner());
    launcher.lockingAudioSource->loop = true;
    launcher.crossHairImage = level.hud.crossHair->Add<Image>();
    launcher.crossHairImage->raycastTarget = false;
    launcher.crossHairColorWhileLocking = {1, 0.8f, 0, 1};
    launcher.showProgressBar = true;
    return launcher;
}

// Props that come apart as their tags say: a crate stack whose crates go, a drum whose bands fly off and a
// finish banner whose letters go dark, in a line; a sandbag off to the right that the blast throws. They are
// brought out once the robots are down.
GameObject& Props() {
    GameObject& props = Hidden(Prop("props", {0, 0, 17}));
    struct Piece {
        const char* name;
        Vector3 at;
        const char* tag;
    };
    for (const Piece& piece :
         {Piece{"crateStack", {0, kEyeHeight, 14}, "8"}, Piece{"fuelDrum", {0, kEyeHeight, 17}, "10"},
          Piece{"finishBanner", {0, kEyeHeight, 20}, "Finish"},
          Piece{"sandbag", {7.28f, kEyeHeight, 20}, "9"}}) {
        GameObject& prop = Shown(piece.name, piece.at, {"Prop"}, &props).Owner();
        prop.tag = piece.tag;
        prop.layer = kTargetLayer;
        prop.Add<BoxCollider>();
        if (std::string(piece.tag) == "9") {
            prop.Add<Rigidbody>()->isKinematic = true;
            continue;
        }
        for (int part = 0; part < 2; ++part) {
            GameObject& bit =
                Shown(std::string(piece.name) + "Part" + std::to_string(part), piece.at, {"PropPart"}, &prop)
                    .Owner();
            bit.Add<Rigidbody>()->isKinematic = true;
        }
        Effect(std::string(piece.name) + "Smoke", piece.at, 1, &prop);
    }
    return props;
}

PlayerShooting& Bazooka(const LevelFrame& level) {
    PlayerShooting& bazooka = GunOnRig(level, {.guntype = Guntype::Bazuka});
    bazooka.gunDelay = 1.7f;
    bazooka.bulletTravelTime = 0.3f;
    bazooka.totalBulletToShoot = kRockets;
    bazooka.bazookaTemp = &Prop("bazookaTemp", {}, &bazooka.Owner());
    bazooka.reloadBazooka = &Hidden(Prop("reloadBazooka", {}, &bazooka.Owner()));
    bazooka.bazookaBackParticle = &Effect("bazookaBackParticle", {}, 0.4f, &bazooka.Owner());
    bazooka.relodeShell = &Effect("relodeShell", {}, 0.3f, &bazooka.Owner());
    bazooka.cameraShake = true;
    bazooka.turnOnCrossHair = true;
    bazooka.Owner().SetActive(false);
    bazooka.SetEnabled(false);
    return bazooka;
}

// The robots down, the launcher goes and the bazooka comes up for the props.
void SwapToBazooka(const LevelFrame& level, PlayerShooting& launcher, PlayerShooting& bazooka,
                   GameObject& props) {
    UIManager& hud = level.hud;
    GameManager& game = level.game;
    launcher.stagesAfterShooting = true;
    // Long enough for the last missile to land: the launcher's missiles fly on its routines.
    launcher.levelEndEvent.Add(&launcher, &PlayerShooting::StopLockingAudio);
    launcher.stagesAfterShootingEvents = After(5, &bazooka, [&launcher, &bazooka, &hud, &game, &props] {
        launcher.Owner().Get<MeshRenderer>()->SetEnabled(false);
        props.SetActive(true);
        bazooka.ResetManualTarget();
        bazooka.SetNoOfTarget(kRockets);
        bazooka.Owner().SetActive(true);
        bazooka.SetEnabled(true);
        game.activeShootingScript = &bazooka;
        hud.ShowTutorial(true, "Bazooka up: blast the props");
    });
    bazooka.stagesAfterShooting = true;
    bazooka.stagesAfterShootingEvents = After(1.5f, &hud, [&hud] {
        hud.DisableTutorial();
        hud.EnableSuccessEndText();
        hud.TurnOnConfitty(true);
        hud.ShowLevelEndPanel(2);
    });
}

}  // namespace

void BuildRocketRange() {
    const LevelFrame level =
        BuildLevelFrame({.progressSteps = kRobots, .cameras = {{{0, kEyeHeight, 0}, {0, kEyeHeight, 20}}}});
    Prop("rocketRange", {0, 0, 15});
    GrenadeDrill(level);
    Robots();
    GameObject& props = Props();
    Backstop({0, kEyeHeight, 45}, {40, 12, 1});
    PlayerShooting& launcher = Launcher(level);
    PlayerShooting& bazooka = Bazooka(level);
    // The launcher is held still; only the bazooka is swung, at the bazooka's saved sensitivity.
    AimRig(level).gunType = Guntype::Bazuka;
    SwapToBazooka(level, launcher, bazooka, props);
}

}  // namespace drillmoor
