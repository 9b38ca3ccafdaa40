// Level 48, the flight line: the jet's take-off and the airfield around it.

#include <memory>
#include <string>
#include <vector>

#include "core/character_movement.h"
#include "core/custom_path_follower.h"
#include "core/jet_locking_sequeance.h"
#include "core/jet_path_changer.h"
#include "scenes/core_level_kit.h"
#include "scenes/core_levels.h"
#include "scenes/level_frame.h"
#include "scenes/world_builder.h"

namespace drillmoor {

using namespace engine;

namespace {

constexpr Vector3 kPilotStart{-6, 0, 0};
constexpr Vector3 kJetSide{-1.5f, 0, 2};
constexpr Vector3 kCockpit{-1, 2, 2};
constexpr float kPilotRun = 2;
constexpr float kLadderClimb = 1;
// Path time per second at full thrust: the runway in four seconds, and each circuit of the field as long.
constexpr float kJetTopSpeed = 0.25f;
// The pilot is strapped in a little after the climb.
constexpr float kThrottleUp = kPilotRun + kLadderClimb + 0.2f;
constexpr float kTruckSpeed = 0.5f;
constexpr float kJeepSpeed = 0.25f;
constexpr float kMarshalSpeed = 0.5f;
constexpr float kCrewWalk = 2;
constexpr float kGuardLeg = 2;

const AnimatorController kCrew{.name = "FlightCrew",
                               .states = {{.name = "Idle", .length = 2, .loop = true},
                                          {.name = "Walk", .length = 1, .loop = true},
                                          {.name = "Run", .length = 0.6f, .loop = true},
                                          {.name = "ClimbingLadder", .length = 1, .loop = true},
                                          {.name = "aim idle", .length = 2, .loop = true}}};

Animator& CrewMember(const std::string& name, Vector3 at) {
    auto* animator = Prop(name, at).Add<Animator>();
    animator->SetController(&kCrew);
    return *animator;
}

BezierPath& Path(const std::string& name, std::vector<Vector3> points, bool closed = false) {
    auto* path = Prop(name, {0, 0, 0}).Add<BezierPath>();
    path->SetPoints(std::move(points), closed);
    return *path;
}

// The jet taxies to the runway's end, rolls and climbs away, then flies circuits of the field; each path
// comes with its own clip of the jet.
struct Jet {
    CustomPathFollower& follower;
    JetPathChanger& paths;
};

Jet BuildJet() {
    GameObject& jet = Prop("jet", {0, 0, 2});
    auto* follower = jet.Add<CustomPathFollower>();
    follower->activePath = &Path("taxiway", {{0, 0, 2}, {0, 0, 8}, {4, 0, 12}, {10, 0, 12}});
    follower->speed = 0;
    follower->loopOn = true;
    follower->endOfPathInstruction = PathEnd::Stop;
    auto* clips = jet.Add<Animation>();
    clips->clips = {{.name = "Idle", .loop = true},
                    {.name = "GearUp", .length = 1.5f},
                    {.name = "Circuit", .loop = true}};
    auto* paths = jet.Add<JetPathChanger>();
    paths->playerJetPathFollower = follower;
    paths->jetAnimation = clips;
    paths->movement = "Idle";
    paths->playerPath = {
        &Path("runway", {{10, 0, 12}, {30, 0, 12}, {50, 5, 12}, {70, 30, 12}}),
        &Path("circuit",
              {{70, 30, 12}, {110, 30, 12}, {110, 30, -60}, {70, 30, -60}, {30, 30, -60}, {30, 30, 12}},
              true)};
    paths->animationClip = {"GearUp", "Circuit"};
    follower->OnPathCompleteEvent.Add(paths, &JetPathChanger::AssignNextPath);
    return {*follower, *paths};
}

JetLockingSequeance& Launch(CustomPathFollower& jet) {
    auto* launch = GameObject::Create("jetLaunch")->Add<JetLockingSequeance>();
    Animator& pilot = CrewMember("pilot", kPilotStart);
    launch->playerCharacter = &pilot.Owner();
    launch->playerAnim = &pilot;
    launch->runningTime = kPilotRun;
    launch->climbingTime = kLadderClimb;
    launch->jetPosition = &Prop("jetLadder", kJetSide);
    launch->ClimbPosition = &Prop("cockpit", kCockpit);
    launch->hasCustomPathFollower = true;
    launch->customPathFollower = &jet;
    launch->jetMaxSpeed = kJetTopSpeed;
    return *launch;
}

// Vehicles on the field: the fuel truck drives off and parks at its path's end, the jeep laps the perimeter,
// the marshal paces the flight line and back.
struct Vehicles {
    CustomPathFollower& truck;
    BezierPath& truckRoute;
    CustomPathFollower& jeep;
    BezierPath& perimeter;
    CustomPathFollower& marshal;
    BezierPath& flightLine;
};

CustomPathFollower& Follower(const std::string& name, Vector3 at, float speed) {
    auto* follower = Prop(name, at).Add<CustomPathFollower>();
    follower->speed = speed;
    follower->SetEnabled(false);
    return *follower;
}

Vehicles BuildVehicles() {
    CustomPathFollower& truck = Follower("fuelTruck", {-4, 0, 4}, kTruckSpeed);
    truck.stopAtTheEnd = true;
    truck.endOfPathInstruction = PathEnd::Stop;
    CustomPathFollower& jeep = Follower("patrolJeep", {-20, 0, -20}, kJeepSpeed);
    jeep.loopOn = true;
    CustomPathFollower& marshal = Follower("marshal", {-3, 0, -2}, kMarshalSpeed);
    marshal.stopAtTheEnd = true;
    marshal.loopOn = true;
    marshal.endOfPathInstruction = PathEnd::Reverse;
    marshal.overrideRotateAlongPath = true;
    return {truck,
            Path("truckRoute", {{-4, 0, 4}, {-8, 0, 4}, {-12, 0, 8}, {-16, 0, 8}}),
            jeep,
            Path("perimeter",
                 {{-20, 0, -20}, {20, 0, -20}, {20, 0, 20}, {-20, 0, 20}, {-30, 0, 20}, {-30, 0, -20}}, true),
            marshal,
            Path("flightLine", {{-3, 0, -2}, {-1, 0, -2}, {1, 0, -2}, {3, 0, -2}})};
}

// The ground crew: one walks to the jet and turns to the pilot, the chief walks over and turns to the jet,
// the mechanic turns and runs for the hangar, and the perimeter guard walks back and forth until the jet is
// away.
struct Crew {
    CharacterMovement& groundCrew;
    CharacterMovement& chief;
    CharacterMovement& mechanic;
    CharacterMovement& guard;
};

CharacterMovement& Mover(const std::string& name, Vector3 at, const std::string& target, Vector3 to) {
    Animator& animator = CrewMember(name, at);
    auto* move = animator.Owner().Add<CharacterMovement>();
    move->anim = &animator;
    move->target = &Prop(target, to);
    move->speed = kCrewWalk;
    return *move;
}

Crew BuildCrew(GameObject& pilot) {
    CharacterMovement& groundCrew = Mover("groundCrew", {-4, 0, 6}, "chocks", {-1, 0, 4});
    groundCrew.player = &pilot;
    groundCrew.lookAtTarget = true;
    groundCrew.OnStartMoving.Add(&groundCrew, [&groundCrew] { groundCrew.anim->Play("Walk"); });
    CharacterMovement& chief = Mover("crewChief", {4, 0, -1}, "chiefsPost", {2, 0, 1});
    chief.rotationVector = {0, -90, 0};
    CharacterMovement& mechanic = Mover("mechanic", {1, 0, -3}, "hangarDoor", {8, 0, -3});
    mechanic.rotationVector = {0, 90, 0};
    CharacterMovement& guard = Mover("perimeterGuard", {-10, 0, -8}, "guardPostEast", {-6, 0, -8});
    guard.speed = kGuardLeg;
    return {groundCrew, chief, mechanic, guard};
}

}  // namespace

void BuildFlightLineLevel() {
    const LevelFrame level = BuildLevelFrame({.progressSteps = 1, .cameras = {{{-8, 6, -14}, {2, 1, 4}}}});
    UIManager& hud = level.hud;
    Prop("airfield", {0, 0, 0});
    const Jet jet = BuildJet();
    JetLockingSequeance& launch = Launch(jet.follower);
    const Vehicles vehicles = BuildVehicles();
    const Crew crew = BuildCrew(*launch.playerCharacter);

    StartingSequeance& start = level.start;
    start.EndEvents.Add(&launch, &JetLockingSequeance::MovePlayer);
    start.EndEvents.Add(&crew.groundCrew, &CharacterMovement::MoveToTarget);
    start.EndEvents.Add(&crew.mechanic, [&mechanic = crew.mechanic] { mechanic.RotateAndRun("Run"); });
    start.EndEvents.Add(&crew.guard, &CharacterMovement::MoveLeftToRight);
    start.EndEvents.Add(&hud, [&hud] { hud.ShowTutorial(true, "The pilot runs for the jet"); });
    start.EndEvents.Add(&vehicles.truck, [vehicles] {
        vehicles.truck.ChangePath(&vehicles.truckRoute);
        vehicles.jeep.ChangePath(&vehicles.perimeter);
        vehicles.marshal.ChangePath(&vehicles.flightLine);
    });
    start.delayEventTime = kThrottleUp;
    start.DelayEvent.Add(&launch, &JetLockingSequeance::StartSpeedingJet);
    start.DelayEvent.Add(&crew.chief, &CharacterMovement::MoveAndRotate);
    start.DelayEvent.Add(&hud, [&hud] { hud.ShowTutorial(true, "Throttle up!"); });

    // The second completion is the runway's: the jet is away, the guard stops to watch it go.
    auto completions = std::make_shared<int>(0);
    jet.follower.OnPathCompleteEvent.Add(&hud, [&hud, &guard = crew.guard, completions] {
        if (++*completions != 2) return;
        guard.KillTweens();
        OfferConfirm(hud, "The jet is away: tap DONE");
    });
    EndLevelWhenConfirmed(level);
}

}  // namespace drillmoor
