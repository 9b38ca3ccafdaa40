/*
 * Supplies the building blocks of the shooting scenes: it registers clips, animators and templates
 * under shared keys, and builds guns, targets and a backstop out of engine objects. Mounting a gun
 * looks its templates up by those keys, so the registration has to come first. The first mount
 * puts a CameraMovement rig above the level's first camera. Later guns and the aim lookup find the
 * rig again through that camera's parent, so neither the front of the camera list nor that parent
 * may change in between.
 */
#include "scenes/range_kit.h"

#include "scenes/world_builder.h"

namespace drillmoor {

using namespace engine;

namespace {

// A world-space label on its first child, as the gun's pop-ups carry their text.
GameObject* PopUp(const char* name, const char* text, bool shown) {
    // The root is left alone whatever `shown` says; just the label is switched, so a hidden pop-up
    // is revealed by turning its first child on.
    GameObject* popUp = GameObject::Create(name);
    GameObject* label = GameObject::Create("text", popUp);
    label->Add<Text>()->text = text;
    label->SetActive(shown);
    return popUp;
}

GameObject* ShotTrail() {
    GameObject* trail = GameObject::Create("shotTrail");
    auto* streak = trail->Add<TrailRenderer>();
    streak->time = 0.1f;
    streak->startWidth = 0.05f;
    streak->endWidth = 0;
    return trail;
}

GameObject* Missile() {
    GameObject* missile = GameObject::Create("missile");
    missile->Add<MeshRenderer>()->SetMaterial(std::make_shared<Material>("Missile"));
    missile->Add<TrailRenderer>()->time = 0.4f;
    return missile;
}

GameObject* HitSpark() {
    GameObject* spark = GameObject::Create("hitSpark");
    spark->Add<ParticleSystem>()->duration = 0.5f;
    // The removal comes 0.1 seconds after the 0.5 second burst is over, so the effect is not cut
    // short.
    Destroy(spark, 0.6f);
    return spark;
}

// A range target on a stand: the stand's first child is the board, with its head line and the pieces it
// shatters into. `points` for a head and a body hit.
GameObject* StandingTarget(const char* name, int headPoints, int bodyPoints) {
    GameObject* stand = GameObject::Create(name);
    WaterMalon& board = RangeTarget(std::string(name) + "Board", {0, 1, 0}, "ManualTarget", stand);
    board.useForTraining = true;
    board.headPoint = headPoints;
    board.bodyPoint = bodyPoints;
    // Set as a local offset, so the board stands 1 above its stand wherever the stand is placed.
    board.GetTransform().SetLocalPosition({0, 1, 0});
    GameObject* head = GameObject::Create("headPosition", &board.Owner());
    // Measured in the board's scaled space: 0.25 times its height scale of 2 is 0.5 above the
    // board's centre, so 1.5 above the stand.
    head->GetTransform().SetLocalPosition({0, 0.25f, 0});
    board.headPosition = &head->GetTransform();
    return stand;
}

}  // namespace

void AddShootingResources(BuildList& builds) {
    builds.AddResource(resource::kShotClip, AudioClip{"Shot", 0.4f});
    builds.AddResource(resource::kReloadClip, AudioClip{"Reload", 1.2f});
    builds.AddResource(resource::kGlassClip, AudioClip{"GlassBreak", 0.8f});
    builds.AddResource(resource::kLockToneClip, AudioClip{"LockTone", 1});
    builds.AddResource(resource::kRobotAnimator,
                       AnimatorController{.name = "Robot",
                                          .states = {{.name = "Walk", .length = 1.2f, .loop = true},
                                                     {.name = "FrontDeath", .length = 1}}});
    // The instructor's grenade drill: the pin out, a word to the squad, the throw, their cheer, a fresh pin.
    builds.AddResource(
        resource::kInstructorAnimator,
        AnimatorController{.name = "RangeInstructor",
                           .states = {{.name = "Idle", .length = 2, .loop = true},
                                      {.name = "GrenadeDrill",
                                       .length = 3,
                                       .events = {{.time = 0.5f, .method = "TurnOffPin"},
                                                  {.time = 0.6f, .method = "CallEvents"},
                                                  {.time = 1.2f, .method = "ThrowGrenade"},
                                                  {.time = 1.8f,
                                                   .method = "PlayCharacterAnimation",
                                                   .stringArgument = "Salute2"},
                                                  {.time = 2.5f, .method = "TurnOnPin"}}}},
                           .transitions = {{.from = "GrenadeDrill", .to = "Idle", .exitTime = 1}}});
    // The builders are handed over as functions and not called here; lambdas serve below where a
    // builder needs arguments.
    builds.AddTemplate(resource::kShotTrail, ShotTrail);
    builds.AddTemplate(resource::kMissile, Missile);
    builds.AddTemplate(resource::kScorePopUp, [] { return PopUp("scorePopUp", "0", true); });
    builds.AddTemplate(resource::kHeadShotPopUp, [] {
        // Its label starts switched off, unlike the score's, and the pop-up is set to go 2 seconds
        // after it is made, shown or not.
        GameObject* popUp = PopUp("headShotPopUp", "HEADSHOT", false);
        Destroy(popUp, 2);
        return popUp;
    });
    builds.AddTemplate(resource::kBulletHole, [] { return GameObject::Create("bulletHole"); });
    builds.AddTemplate(resource::kHitSpark, HitSpark);
    // The training ground's drills count in hundreds; innocents cost as much as a target is worth.
    builds.AddTemplate(resource::kRangeTarget, [] { return StandingTarget("rangeTarget", 100, 60); });
    builds.AddTemplate(resource::kRangeInnocent, [] { return StandingTarget("rangeInnocent", -100, -100); });
}

PlayerShooting& MountGun(const LevelFrame& level, const GunSetup& setup) {
    GameObject& eye = *level.cameras.cameras.front();
    // A camera with no parent, or with one that has no CameraMovement, gets a new rig. After the
    // first gun the parent is that rig, so the block below is skipped.
    Transform* mount = eye.GetTransform().Parent();
    CameraMovement* aim = mount ? mount->Owner().Get<CameraMovement>() : nullptr;
    if (!aim) {
        // The drag turns a rig at the eye's pose, so that what else rides it (a scope) turns as the eye does.
        GameObject& rig = Prop("aimRig", eye.GetTransform().Position());
        rig.GetTransform().SetRotation(eye.GetTransform().Rotation());
        eye.GetTransform().SetParent(&rig.GetTransform());
        aim = rig.Add<CameraMovement>();
        aim->rotate = true;
        aim->gunType = setup.guntype;
        // One limit serves both sides: a yawLimit of 20 lets the aim run from -20 to 20. The
        // values come from the gun that creates the rig; the limits of later guns on it are not
        // read.
        aim->YRptationClam = aim->NegativeYRotationClam = setup.yawLimit;
        aim->XRotationClamp = aim->NegativeXRotationClamp = setup.pitchLimit;
        // Stays off until GunOnRig's start event; a caller that uses MountGun directly has to
        // switch the drag on itself.
        aim->SetEnabled(false);
    }

    // On the rig beside the eye: the level's camera list may switch the eye off while the gun must go on.
    GameObject& model = Shown(setup.name, {}, {"GunBody"}, &aim->Owner()).Owner();
    // Offset to the side, below and ahead of the rig, which was given the eye's pose, so the gun
    // sits in view and keeps its place as the aim turns.
    model.GetTransform().SetLocalPosition({0.25f, -0.3f, 0.6f});
    auto* gun = model.Add<PlayerShooting>();
    gun->guntype = setup.guntype;
    gun->aimType = setup.aimType;
    gun->stageType = setup.stageType;
    gun->crosshairType = CrossHairType::Canvas;
    gun->gun = &model;
    GameObject& muzzle = Prop("bulletPoint", {}, &model);
    muzzle.GetTransform().SetLocalPosition({0, 0.05f, 0.4f});
    gun->bulletPoint = &muzzle;
    gun->bullet = Templates::Find(resource::kShotTrail);
    gun->ScorePopUp = Templates::Find(resource::kScorePopUp);
    gun->headShotPopUp = Templates::Find(resource::kHeadShotPopUp);
    gun->bulletMark = Templates::Find(resource::kBulletHole);
    gun->hitEffect = Templates::Find(resource::kHitSpark);
    gun->AudioSource = &Sound("AudioSource", resource::kShotClip, &model);
    // Parented to the muzzle, so the flash follows the aim.
    gun->muzzelFlash = &Effect("muzzelFlash", {}, 0.1f, &muzzle);
    return *gun;
}

PlayerShooting& GunOnRig(const LevelFrame& level, const GunSetup& setup) {
    PlayerShooting* gun = &MountGun(level, setup);
    // A script that is already set is kept, so a second gun does not take over from the first.
    if (!level.game.activeShootingScript) level.game.activeShootingScript = gun;
    gun->youHaveToShoot = false;
    CameraMovement* aim = &AimRig(level);
    UIManager& hud = level.hud;
    // The pointers are captured by value, because the locals are gone when the event fires. Each
    // gun adds its own step, and with two guns on the rig both steps switch the same aim on.
    level.start.EndEvents.Add(gun, [gun, aim, &hud] {
        aim->SetEnabled(true);
        hud.crossHair->SetActive(true);
        gun->EnableOrDelayShoot(true);
    });
    return *gun;
}

CameraMovement& AimRig(const LevelFrame& level) {
    // No link of this chain is checked: it needs a camera in the list and a rig as its parent, so
    // call it after MountGun.
    return *level.cameras.cameras.front()->GetTransform().Parent()->Owner().Get<CameraMovement>();
}

std::vector<DelayEvent> After(float seconds, Behaviour* target, std::function<void()> call) {
    // The list starts with one default entry, so index 0 can be filled in without a push.
    std::vector<DelayEvent> list(1);
    list[0].delayTime = seconds;
    list[0].DelayEvents.Add(target, std::move(call));
    return list;
}

WaterMalon& RangeTarget(const std::string& name, Vector3 at, const std::string& tag, GameObject* parent) {
    GameObject& board = Prop(name, at, parent);
    board.tag = tag;
    board.layer = kTargetLayer;
    board.GetTransform().SetLocalScale({1, 2, 0.2f});
    board.Add<BoxCollider>();
    board.Add<MeshRenderer>()->SetMaterial(std::make_shared<Material>("TargetBoard"));
    auto* target = board.Add<WaterMalon>();
    // Each piece is half the board's width and centred a quarter to one side: in local units they
    // cover -0.5 to 0 and 0 to 0.5, so together they match the whole board.
    for (const float side : {-0.25f, 0.25f}) {
        GameObject& piece = Prop(name + "Piece", {}, &board);
        piece.GetTransform().SetLocalPosition({side, 0, 0});
        piece.GetTransform().SetLocalScale({0.5f, 1, 1});
        // While the board is whole its own box takes the hits, so the pieces' boxes are off, and
        // the kinematic bodies keep physics from pulling the pieces away.
        piece.Add<BoxCollider>()->SetEnabled(false);
        auto* body = piece.Add<Rigidbody>();
        body->isKinematic = true;
        target->waterMelon.push_back(body);
    }
    target->effect = &Effect(name + "Burst", {}, 0.6f, &board);
    // Brings the burst to the board's centre, wherever the board stands.
    target->effect->GetTransform().SetLocalPosition({});
    return *target;
}

GameObject& Backstop(Vector3 at, Vector3 size) {
    GameObject& bank = Prop("backstop", at);
    // On the targets' layer, so the gun's casts can meet it, but without a WaterMalon and so with
    // no pieces to shatter into.
    bank.layer = kTargetLayer;
    bank.GetTransform().SetLocalScale(size);
    bank.Add<BoxCollider>();
    return bank;
}

}  // namespace drillmoor
