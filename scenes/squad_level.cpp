/*
 * Stages a squad drill that plays by itself as a chain of events. The level's start sends the
 * runner to cover and the guard on patrol; the runner's arrival gives the sergeant his path; the
 * end of that path plays the list built by Finale, which drops the dummy, sets off the cheers,
 * walks two recruits away and shows the end panel. The small builder functions each make one
 * participant, and BuildSquadLevel links them. A broken link stops whatever comes after it.
 */
#include "scenes/squad_level.h"

#include <string>
#include <vector>

#include "core/animation_event.h"
#include "core/character_movement.h"
#include "core/custom_path_follower.h"
#include "core/npc_reactions.h"
#include "scenes/level_frame.h"
#include "scenes/ui_builder.h"
#include "scenes/world_builder.h"

namespace drillmoor {

using namespace engine;

namespace {

// The squad's animations: walks and idles that loop, a cheer that goes back to idle, a fall that holds.
const AnimatorController kSquadAnimator{
    .name = "Squad",
    .states = {{.name = "Idle", .length = 2, .loop = true},
               {.name = "Walk", .length = 1, .loop = true},
               {.name = "aim idle", .length = 2, .loop = true},
               {.name = "Cheer", .length = 1.5f},
               {.name = "FrontDeath", .length = 1.2f}},
    .transitions = {{.to = "Walk", .when = AnimatorCondition::Trigger("Walk")},
                    {.to = "Idle", .when = AnimatorCondition::Trigger("Idle")},
                    {.to = "Cheer", .when = AnimatorCondition::Trigger("Cheer")},
                    {.from = "Cheer", .to = "Idle", .exitTime = 1}}};

// Components keep pointers to these clips, so they must outlive the function that builds the
// level.
const AudioClip kSquadCheer{"SquadCheer", 1.5f};
const AudioClip kOnlookersCheer{"OnlookersCheer", 2.f};
const AudioClip kGlassBreak{"GlassBreak", 0.8f};

// The inspection takes 1 / 0.2 = 5 s.
constexpr float kInspectionSpeed = 0.2f;
constexpr float kPatrolLeg = 3;
constexpr float kWalkOffPause = 1;
constexpr float kEndPanelDelay = 1;
constexpr float kProgressFill = 0.3f;

// Everyone made here shares one controller, passed by address. A change to its states or trigger
// names therefore reaches the runner, guard, dummy, squad, onlookers and sergeant alike.
Animator& Recruit(const std::string& name, Vector3 at, GameObject* parent = nullptr) {
    auto* animator = Prop(name, at, parent).Add<Animator>();
    animator->SetController(&kSquadAnimator);
    return *animator;
}

void ParadeGround() {
    // One unit thick and centred at y = -0.5, so its top lies at y = 0, where the squad stands. It
    // spans x from -15 to 15 and z from -8 to 16, which takes in the runner's dash and the guard's
    // beat.
    auto* ground = Prop("paradeGround", {0, -0.5f, 4}).Add<BoxCollider>();
    ground->size = {30, 1, 24};
    ground->walkable = true;
    Prop("flagPole", {0, 0, 14});
}

// Sets only the delay; the caller adds the actions to the entry afterwards.
DelayEvent Step(float delay) {
    DelayEvent entry;
    entry.delayTime = delay;
    return entry;
}

// The runner dashes from the left of the line to the cover on the right.
CharacterMovement& Runner() {
    Animator& animator = Recruit("runner", {-5, 0, 2});
    auto* runner = animator.Owner().Add<CharacterMovement>();
    runner->anim = &animator;
    runner->navAgent = animator.Owner().Add<NavAgent>();
    runner->rotatePlayerAtTheEnd = true;
    // The walk animation hangs on this event, which the level's start raises through
    // CallOnMovingEvent.
    runner->OnStartMoving.Add(&animator, [&animator] { animator.SetTrigger("Walk"); });
    return *runner;
}

// Unlike the runner, the guard has no NavAgent: he is given a target at his own z of 12, so his
// beat is a straight line from x = -6 to x = 6.
CharacterMovement& Guard() {
    Animator& animator = Recruit("guard", {-6, 0, 12});
    auto* guard = animator.Owner().Add<CharacterMovement>();
    guard->anim = &animator;
    guard->target = &Prop("patrolEnd", {6, 0, 12});
    guard->speed = kPatrolLeg;
    return *guard;
}

// A dummy on a stand behind glass: the shot drops it.
CharacterMovement& TargetDummy() {
    Animator& animator = Recruit("targetDummy", {0, 1, 9});
    GameObject& dummy = animator.Owner();
    dummy.Add<BoxCollider>()->size = {0.6f, 1.8f, 0.4f};
    auto* body = dummy.Add<Rigidbody>();
    // Kinematic, so physics leaves the dummy standing until Finale calls EnableRigidBody. The body
    // must also be in allRigidBody, the list handed to the component for that moment.
    body->isKinematic = true;
    auto* death = dummy.Add<CharacterMovement>();
    death->allRigidBody = {body};
    death->npc = &animator;
    // The bullet at z = 8.5 and the glass at 8.6 are both in front of the dummy at z = 9, on the
    // side where the squad stands. The bullet starts hidden.
    death->sniperBullet = &Hidden(Prop("sniperBullet", {0, 1.4f, 8.5f}));
    death->glassBrake = Prop("glassBrake", {0, 1.4f, 8.6f}).Add<AudioSource>();
    death->glassBrake->clip = &kGlassBreak;
    return *death;
}

// The squad stands in a line facing the flag; its two ends walk off after the cheer.
NPCReactions& Squad(std::vector<NavAgent*>& walkers) {
    auto* squad = Prop("squad", {0, 0, 4}).Add<NPCReactions>();
    squad->positiveAnimationTrigger = "Cheer";
    squad->positiveAudioClip = &kSquadCheer;
    squad->audioSource = squad->Owner().Add<AudioSource>();
    squad->xMove = 5;
    squad->zMove = 3;
    squad->npcWaitTime = kWalkOffPause;
    for (int k = 0; k < 4; ++k) {
        // For k = 0 to 3 the recruits stand at x = -1.5, -0.5, 0.5 and 1.5, centred on the squad's
        // object.
        Animator& recruit = Recruit("recruit" + std::to_string(k), {-1.5f + static_cast<float>(k), 0, 4});
        squad->NpcAnimators.push_back(&recruit);
        if (k == 0 || k == 3) walkers.push_back(recruit.Owner().Add<NavAgent>());
    }
    return *squad;
}

AnimationEvent& Onlookers() {
    auto* crowd = Prop("onlookers", {-9, 0, 8}).Add<AnimationEvent>();
    crowd->crowdAudioSouce = crowd->Owner().Add<AudioSource>();
    crowd->happyClipSound = &kOnlookersCheer;
    crowd->animationEventListFirstAnimation = "Cheer";
    // The three stand one behind another along z, at 6, 8 and 10.
    for (int k = 0; k < 3; ++k)
        crowd->animationEventList.push_back(&Recruit("onlooker" + std::to_string(k), {-9, 0, 6.f + 2.f * k}));
    return *crowd;
}

// The sergeant walks along the front of the squad; the follower waits for the runner.
CustomPathFollower& Sergeant() {
    Animator& animator = Recruit("sergeant", {-4, 0, 6});
    auto* walk = animator.Owner().Add<CustomPathFollower>();
    walk->speed = kInspectionSpeed;
    walk->endOfPathInstruction = PathEnd::Stop;
    // The single entry is created here so that index 0 exists for the line below.
    walk->StartEvents = {Step(0)};
    walk->StartEvents[0].DelayEvents.Add(&animator, [&animator] { animator.SetTrigger("Walk"); });
    walk->OnPathCompleteEvent.Add(&animator, [&animator] { animator.SetTrigger("Idle"); });
    // Off until he has a path: the runner's arrival supplies one through ChangePath.
    walk->SetEnabled(false);
    return *walk;
}

BezierPath& InspectionPath() {
    auto* path = Prop("inspectionPath", {0, 0, 6}).Add<BezierPath>();
    // Points are relative to the path's object at z = 6, so the first, (-4, 0, 0), is the
    // sergeant's own starting place at (-4, 0, 6). The curve bows away from the squad and comes
    // back to z = 6 at x = 4.
    path->SetPoints({{-4, 0, 0}, {-2, 0, 1}, {2, 0, 1}, {4, 0, 0}});
    return *path;
}

// The walkers are held by value and the rest by reference, so the struct may be a temporary as
// long as the scene objects live on.
struct Drill {
    UIManager& hud;
    CharacterMovement& dummy;
    NPCReactions& squad;
    AnimationEvent& onlookers;
    std::vector<NavAgent*> walkers;
};

// The drill's list, walked when the sergeant ends his inspection.
std::vector<DelayEvent> Finale(const Drill& drill) {
    UIManager& hud = drill.hud;
    NPCReactions& squad = drill.squad;
    // Delays count from the entry before: the order to fire comes at once, the fall at 1.5 s, the
    // walk-off at 3 s and the ending at 5 s.
    std::vector<DelayEvent> list{Step(0), Step(1.5f), Step(1.5f), Step(2)};
    list[0].DelayEvents.Add(&hud, [&hud] { hud.ShowTutorial(true, "Sergeant: target dummy, FIRE!"); });
    list[1].DelayEvents.Add(&drill.dummy, &CharacterMovement::EnableRigidBody);
    list[1].DelayEvents.Add(&hud, [&hud] { hud.ShowTutorial(true, "Target down!"); });
    list[1].DelayEvents.Add(&squad, [&squad] { squad.DelayPositiveReaction(0); });
    // Binds to the onlookers themselves and not to drill, which is a temporary that no longer
    // exists when the event fires.
    list[1].DelayEvents.Add(&drill.onlookers,
                            [&onlookers = drill.onlookers] { onlookers.PlayCrowdHappyAnimation(0.3f); });
    list[2].DelayEvents.Add(&hud, &UIManager::DisableTutorial);
    // The 1.5 s before this entry matches the length of the Cheer clip, so the two ends are not
    // sent off in mid-cheer. Their pointers are copied out of drill for the same reason as above.
    list[2].DelayEvents.Add(&squad, [&squad, left = drill.walkers[0]] { squad.DelayMovePlayerLeft(left); });
    list[2].DelayEvents.Add(&squad,
                            [&squad, right = drill.walkers[1]] { squad.DelayMovePlayerRight(right); });
    list[3].DelayEvents.Add(&hud, [&hud] {
        hud.FillProgressBar(kProgressFill);
        hud.TurnOnConfitty(false);
        hud.ShowLevelEndPanel(kEndPanelDelay);
    });
    return list;
}

}  // namespace

void BuildSquadLevel() {
    const LevelFrame level = BuildLevelFrame({.progressSteps = 1, .cameras = {{{0, 7, -8}, {0, 0, 6}}}});
    ParadeGround();
    GameObject& cover = Prop("cover", {3, 0, 2});
    // Turned to face back towards the camera's side, opposite to the squad.
    cover.GetTransform().SetEulerAngles({0, 180, 0});
    CharacterMovement& runner = Runner();
    CharacterMovement& guard = Guard();
    BezierPath& path = InspectionPath();
    CustomPathFollower& sergeant = Sergeant();

    std::vector<NavAgent*> walkers;
    NPCReactions& squad = Squad(walkers);
    // Squad has to run first, since it fills walkers and the drill takes a copy of that list here.
    // Adding a walker afterwards would not reach Finale.
    sergeant.DelayEvents = Finale({level.hud, TargetDummy(), squad, Onlookers(), walkers});

    UIManager& hud = level.hud;
    runner.OnReached.Add(&hud, [&hud] { hud.ShowTutorial(true, "The runner is in position"); });
    // This is the link that starts the inspection; without it the sergeant would have no path, and
    // the finale hangs on his reaching its end.
    runner.OnReached.Add(&sergeant, [&sergeant, &path] { sergeant.ChangePath(&path); });
    level.start.EndEvents.Add(&runner, [&runner, &cover] { runner.MoveToNextCover(&cover); });
    level.start.EndEvents.Add(&runner, &CharacterMovement::CallOnMovingEvent);
    level.start.EndEvents.Add(&guard, &CharacterMovement::MoveLeftToRight);
}

}  // namespace drillmoor
