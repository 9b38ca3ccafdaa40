// The training spots: a soldier firing on the range and one running the assault course.

#include "base/meta_troop_gun_and_dress.h"
#include "base/trainnig_solider_script.h"
#include "scenes/base_scene.h"
#include "scenes/world_builder.h"

namespace drillmoor {

using namespace engine;

namespace {

constexpr const char* kGunfireClip = "Audio/Base Gunfire";

void Shooter() {
    GameObject& soldier = Prop("shooterSoldier", {14, 0, 2});
    soldier.GetTransform().SetEulerAngles({0, 90, 0});
    auto* shooter = soldier.Add<TrainnigSoliderScript>();
    // Children are placed in scene coordinates, not relative to the soldier: the flash at x 14.6
    // is 0.6 ahead of him at x 14, the way he is turned.
    shooter->shootingParticle = &Effect("muzzleFlash", {14.6f, 1.4f, 2}, 0.1f, &soldier);
    shooter->gunAudio = &Sound("gunAudio", kGunfireClip, &soldier);
    shooter->playSingleShot = true;
    shooter->delayInBetweenShoot = 0.6f;
    // He trains with the M16, in fatigues.
    auto* looks = soldier.Add<MetaTroopGunAndDress>();
    for (const char* gun : {"shooterRifle", "shooterM16"})
        looks->gunColleaction.push_back(&Prop(gun, {14, 1, 2}, &soldier));
    for (const char* dress : {"shooterFatigues", "shooterParadeDress"})
        looks->dressColleaction.push_back(&Prop(dress, {14, 1, 2}, &soldier));
    // The two numbers match positions in the lists filled above: gun 1 is shooterM16 and dress 0
    // is shooterFatigues. Reordering a list changes what he holds or wears.
    looks->EnableNpcGun(1);
    looks->EnableNpcDress(0);
}

void Runner() {
    GameObject& course = Prop("runnerCourse", {13, 0, 7});
    auto* path = course.Add<BezierPath>();
    // Written as offsets from the course, which stands where the runner does: he sets out at x 13
    // and the far end is at x 18.
    path->SetPoints({{0, 0, 0}, {1.5f, 0, 2}, {3.5f, 0, 2}, {5, 0, 0}});
    GameObject& soldier = Prop("runnerSoldier", {13, 0, 7});
    auto* runner = soldier.Add<TrainnigSoliderScript>();
    runner->isPhysicalTraining = true;
    runner->playerPath = path;
    runner->trainingTime = 10;
    runner->soldierAnimator = soldier.Add<Animator>();
    runner->animatorTriggerName = "Run";
    runner->animatorSpeedTriggerName = "RunSpeed";
    runner->animationChangeTime = 2;
    runner->animationChangeTime2 = 3;
}

}  // namespace

// Takes the shared state to match the other areas but reads nothing from it, and adds no building
// to it.
void BuildTrainingSpots(BaseScene& /*base*/) {
    Shooter();
    Runner();
}

}  // namespace drillmoor
