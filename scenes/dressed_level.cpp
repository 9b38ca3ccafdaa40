/*
 * Builds a level of three stages, each with its own object, camera and timed events: a parade
 * ground, a rifle table and a helicopter's lift-off. The helpers make the props and hand back what
 * the main function has to wire, such as the rotor and the parade. The level's start events set
 * off the first stage, and the events of the other two are stored in the stage list that the
 * LevelManager works from. The main function fills that list before the progress bar's steps are
 * put into it. The closing shot and the touch indicators stand apart from the stages.
 */
#include "scenes/dressed_level.h"

#include <string>
#include <vector>

#include "core/camera_manager.h"
#include "core/grass_genrator.h"
#include "core/hand_indicator.h"
#include "core/hand_pointer_handler.h"
#include "core/instantiate_random_object.h"
#include "core/laser_script.h"
#include "core/level_manager.h"
#include "core/picking_up_animation_manager.h"
#include "core/screenspace_pointer_handler.h"
#include "core/sync_objects_with_animation.h"
#include "core/zrt_auto_rotate.h"
#include "scenes/level_frame.h"
#include "scenes/scene_resources.h"
#include "scenes/ui_builder.h"
#include "scenes/world_builder.h"

namespace drillmoor {

using namespace engine;

namespace {

constexpr int kPointerHoverLayer = 12;
constexpr float kStepFill = 0.3f;
constexpr float kSaluteBeforePrompt = 1.5f;
constexpr float kLiftOffPrompt = 0.5f;

// The recruit's pick-up: the kit goes onto its bones early in the move and is put down near its end.
const AnimatorController kPickUpMoves{
    .name = "RecruitPickUp",
    .states = {{.name = "Idle", .length = 2, .loop = true},
               {.name = "PickUp",
                .length = 2.5f,
                .events = {{.time = 0.3f, .method = "MakeObjectChildOfBones"},
                           {.time = 2.3f, .method = "MakeObjectUnchiledOfBone"}}}},
    .transitions = {{.from = "Idle", .to = "PickUp", .when = AnimatorCondition::Trigger("Start Pickup Anim")},
                    {.from = "PickUp", .to = "Idle", .exitTime = 1}}};

// Stands the character at the origin, since it serves as a template's maker and the place in the
// parade is given later.
GameObject* Soldier(const std::string& variant) {
    return &Character(variant, {}, resource::kRecruitAnimator).Owner();
}

ZRT_AutoRotate& Helicopter() {
    GameObject& body = Prop("helicopter", {8, 0, 6});
    Prop("cockpit", {8, 1, 7}, &body);
    auto* rotor = Prop("rotor", {8, 2.5f, 6}, &body).Add<ZRT_AutoRotate>();
    rotor->rotation = {0, 720, 0};
    return *rotor;
}

// The helipad is the surface the 3D pointer lands on.
void Helipad() {
    // Half the height of 0.2 puts the top at ground level, y = 0. The pad reaches from -30 to 30
    // in x and from -20 to 60 in z, so the rifle table at z = 40 is over it as well.
    GameObject& pad = Prop("helipad", {0, -0.1f, 20});
    pad.layer = kPointerHoverLayer;
    pad.Add<BoxCollider>()->size = {60, 0.2f, 80};
}

InstantiateRandomObject& ParadeGround(GameObject& stage, GameObject& wideCamera) {
    auto* grass = Prop("grassField", {0, 0, 0}, &stage).Add<GrassGenrator>();
    grass->grass = {"Props/GrassTuft", [] { return &Prop("grassTuft", {}); }};
    grass->numberOfObjecct = 30;
    grass->grassLenthA = {-10, 0, 2};
    grass->grassLenthB = {10, 0, 24};

    auto* parade = Prop("parade", {-4, 0, 4}, &stage).Add<InstantiateRandomObject>();
    parade->soldierTemplates = {{"Soldiers/Cadet", [] { return Soldier("cadet"); }},
                                {"Soldiers/Sergeant", [] { return Soldier("sergeant"); }}};
    // The parade has a camera manager of its own, apart from the level's. Its entry 0 is the
    // level's first camera and its entry 1 the close-up, which BuildDressedLevel picks out by that
    // index, so the order matters.
    auto* cameras = GameObject::Create("paradeCameras")->Add<CameraManager>();
    cameras->cameras = {&wideCamera, &Hidden(CameraAt("paradeCloseUp", {0, 2, -2}, {0, 1.5f, 10}))};
    parade->cameraManager = cameras;
    return *parade;
}

// The rifle table: the rifle (the level's object) waits beside the hand-over point, which a laser marks.
void RifleTable(GameObject& stage, LevelManager& stages) {
    Prop("rifleTable", {0, 0, 40}, &stage);
    stages.objectToMove = &Shown("objectToMove", {1.5f, 1, 40}, {"RifleBody", "RifleStock"}, &stage).Owner();
    GameObject& handOver = Prop("stageGunPos", {0.4f, 1.1f, 40}, &stage);
    auto* laser = Prop("laserEmitter", {-2, 1.2f, 40}, &stage).Add<laserScript>();
    // The line runs from the emitter itself to the hand-over point, so moving stageGunPos moves
    // the end of the laser too.
    laser->startPoint = &laser->GetTransform();
    laser->endPoint = &handOver.GetTransform();
    Prop("laserBeam", {-2, 1.2f, 40}, &laser->Owner()).Add<LineRenderer>()->colour = {1, 0, 0, 1};

    Animator& recruit = Character("recruit", {0, 0, 41}, resource::kRecruitAnimator);
    // Takes the place of the animator that Character was given, because the pick-up needs the
    // state with the two kit events in it.
    recruit.SetController(&kPickUpMoves);
    recruit.GetTransform().SetParent(&stage.GetTransform());
    GameObject& hand = Prop("animControlTrans", {0.4f, 1.1f, 40.6f}, &recruit.Owner());
    // The kit component goes on the recruit's own object, beside the animator whose PickUp state
    // names the two kit methods.
    auto* kit = recruit.Owner().Add<SyncObjectsWithAnimation>();
    for (const char* prop : {"helmet", "pouch"})
        kit->objectsTransform.push_back(&Prop(prop, {-1, 1, 40}, &stage).GetTransform());
    // Both lists run in the same order, helmet with headBone and pouch with hipBone. A prop added
    // to one needs its bone at the same place in the other.
    kit->bonesTransform = {&Prop("headBone", {0, 1.7f, 41}, &recruit.Owner()).GetTransform(),
                           &Prop("hipBone", {0, 0.9f, 41}, &recruit.Owner()).GetTransform()};

    auto* pickUp = stage.Add<PickingUpAnimationManager>();
    pickUp->stageGunPos = &handOver.GetTransform();
    pickUp->characterAnim = &recruit;
    pickUp->animControlTrans = &hand.GetTransform();
    pickUp->parentingDelay = 1;
    pickUp->stageCompleteDelay = 1.5f;
}

// The bar moves one step with each stage that actually moves on: as the next stage shows, and as the closing
// shot begins after the last. A DONE the stage guard turns away moves nothing.
void FillBarAsStagesMoveOn(UIManager& hud, LevelManager& stages) {
    const auto fill = [&hud] { hud.FillProgressBar(kStepFill); };
    // Stage 0 is skipped because showing it finishes nothing. With three stages the bar is filled
    // at stages 1 and 2 and once more at the closing shot, three fills for the three progress
    // steps.
    for (size_t stage = 1; stage < stages.stagesRef.size(); ++stage) {
        DelayEvent step;
        step.DelayEvents.Add(&hud, fill);
        std::vector<DelayEvent>& events = stages.stagesRef[stage].DelaySequenceEvents;
        // Goes in front of the stage's own events, so that the bar moves first and the prompts
        // keep their order behind it.
        events.insert(events.begin(), std::move(step));
    }
    stages.levelEndSequenceStartEvent.Add(&hud, fill);
}

// The recruit salutes on the helipad with the rifle on show before the end panel.
void ClosingShot(LevelManager& stages) {
    stages.havePlayer = true;
    // He stands outside the three stage objects, so hiding a stage does not hide him. The end
    // camera is 3 units in front of him in z and looks back at him.
    stages.playerAnimator = &Character("playerAnimator", {2, 0, 4}, resource::kRecruitAnimator);
    stages.endCamera = &Hidden(CameraAt("endCamera", {2, 1.7f, 7}, {2, 1.3f, 4}));
    stages.parentObject = &Prop("parentObject", {2.5f, 1.3f, 4.6f});
    stages.levelEndScreenDelay = 1;
}

// The camera is passed as its transform, and the stage object keeps whatever visibility it was
// built with: the first one shown, the other two hidden.
LevelManager::StageInformation StageOf(GameObject& stage, GameObject& camera) {
    LevelManager::StageInformation info;
    info.delay = 0.5f;
    info.stageRef = &stage;
    info.cameraRef = &camera.GetTransform();
    return info;
}

DelayEvent At(float seconds) {
    DelayEvent entry;
    entry.delayTime = seconds;
    return entry;
}

void TouchIndicators() {
    UiBuilder ui;
    auto* screen = GameObject::Create("touchIndicators")->Add<ScreenspacePointerHandler>();
    // The indicators lie over everything and let every touch through.
    const auto picture = [&ui](const std::string& name, ScreenBox at, GameObject* parent) -> GameObject& {
        GameObject& object = ui.Picture(name, at, parent);
        object.Get<Image>()->raycastTarget = false;
        return object;
    };
    GameObject& pivot = ui.Node("pointerPivot", {540, 960, 10, 10});
    screen->pointerPivot = &pivot;
    // The group and each picture in it are hidden separately, so showing the group alone shows no
    // picture; the wanted one has to be switched on as well.
    GameObject& group = Hidden(ui.Node("pointerObj", {540, 960, 10, 10}, &pivot));
    screen->pointerObj = &group;
    screen->handImg1 = &Hidden(picture("handImg1", {540, 960, 160, 160}, &group));
    screen->handImg2 = &Hidden(picture("handImg2", {540, 960, 160, 160}, &group));
    screen->touchIndUIWaves = &Hidden(picture("touchIndUIWaves", {540, 960, 220, 220}, &group));

    auto* world = screen->Owner().Add<HandPointerHandler>();
    screen->handPointerhandler = world;
    GameObject& hand = Hidden(Prop("hand3d", {}));
    world->pointerObj = &hand;
    world->demoObj2 = &Hidden(Prop("dragHand3d", {}, &hand));
    world->demoObj3 = &Hidden(Prop("pressHand3d", {}, &hand));
    world->touchIndUIWaves = &Hidden(Prop("ripple3d", {}, &hand));

    GameObject& follower = picture("handIndicator", {540, 960, 140, 140}, nullptr);
    // Only the image is switched off. The object stays active with its HandIndicator, and starts
    // at the scale of a lifted finger.
    follower.Get<Image>()->SetEnabled(false);
    follower.GetTransform().SetLocalScale(Vector3::One() * HandIndicator::kLiftScale);
    follower.Add<HandIndicator>();
}

}  // namespace

void BuildDressedLevel() {
    // Ties the layer number that Helipad uses to the name kept in HandPointerHandler; the two have
    // to stay in step.
    Layers::SetName(kPointerHoverLayer, std::string(HandPointerHandler::kHoverLayer));
    // One camera pose for each stage, in stage order: the parade ground, the rifle table and the
    // lift-off.
    const LevelFrame level = BuildLevelFrame(
        {.progressSteps = 3,
         .cameras = {{{0, 6, -12}, {2, 0, 10}}, {{0, 2, 36}, {0, 1, 40}}, {{0, 3, -6}, {8, 2, 6}}}});
    level.game.multipleLevels = true;
    UIManager& hud = level.hud;
    const std::vector<Ref<GameObject>>& cameras = level.cameras.cameras;
    auto* stages = GameObject::Create("LevelManager")->Add<LevelManager>();
    GameObject& paradeStage = Prop("paradeStage", {0, 0, 0});
    GameObject& pickUpStage = Hidden(Prop("pickUpStage", {0, 0, 40}));
    GameObject& liftOffStage = Hidden(Prop("liftOffStage", {8, 0, 6}));
    Helipad();
    // The helicopter belongs to no stage object, because its rotor is needed twice: it winds down
    // at the start and up again in the last stage.
    ZRT_AutoRotate& rotor = Helicopter();
    InstantiateRandomObject& parade = ParadeGround(paradeStage, *cameras[0]);
    RifleTable(pickUpStage, *stages);
    Prop("helipadLights", {8, 0, 3}, &liftOffStage);

    // The level starts with the landing: the rotor winds down and the squad salutes, then the close-up.
    level.start.EndEvents.Add(&rotor, &ZRT_AutoRotate::StopRotating);
    level.start.EndEvents.Add(&parade, &InstantiateRandomObject::PlaySaluteAnimation);
    // The one delay of 1.5 seconds holds for both delayed calls below, so the camera moves in and
    // the prompt appears together, after the salute has begun.
    level.start.delayEventTime = kSaluteBeforePrompt;
    level.start.DelayEvent.Add(&parade, &InstantiateRandomObject::CameraTransition);
    level.start.DelayEvent.Add(&hud, [&hud] { OfferConfirm(hud, "Tap DONE when the squad has saluted"); });

    // All three stages have to be in the list before the lines below reach entries 1 and 2 by
    // index.
    stages->stagesRef.push_back(StageOf(paradeStage, *cameras[0]));
    stages->stagesRef.push_back(StageOf(pickUpStage, *cameras[1]));
    stages->stagesRef.push_back(StageOf(liftOffStage, *cameras[2]));
    // The parade's close-up goes with the parade.
    stages->stagesRef[1].objectToDisable.push_back(parade.cameraManager->cameras[1]);
    DelayEvent takeRifle = At(0);
    // The event runs long after this function has returned; the capture refers to the HUD itself
    // and not to a local object.
    takeRifle.DelayEvents.Add(&hud, [&hud] { hud.ShowTutorial(true, "The recruit takes the rifle"); });
    stages->stagesRef[1].DelaySequenceEvents.push_back(std::move(takeRifle));
    DelayEvent liftOff = At(kLiftOffPrompt);
    liftOff.DelayEvents.Add(&rotor, &ZRT_AutoRotate::StartRotating);
    liftOff.DelayEvents.Add(&hud, [&hud] { OfferConfirm(hud, "Tap DONE to send the helicopter off"); });
    stages->stagesRef[2].DelaySequenceEvents.push_back(std::move(liftOff));

    // The HUD's confirm button moves the level on.
    hud.confirmButton->Owner().Get<Button>()->onClick.Add(&hud, &UIManager::DisableTutorial);
    // Has to come after the stages are pushed, since it walks the list as it stands; with an empty
    // list only the closing fill would be added.
    FillBarAsStagesMoveOn(hud, *stages);
    ClosingShot(*stages);
    TouchIndicators();
}

}  // namespace drillmoor
