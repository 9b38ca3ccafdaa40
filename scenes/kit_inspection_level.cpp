/*
 * Builds a three-stage level: the barracks, a timed drill at the inspection spot, and a
 * first-person look at the kit table. BuildKitInspectionLevel creates the soldier and the places
 * it goes to, then gives a LevelManager one stage per camera, with the drill as stage 1's sequence
 * and a confirm prompt as stage 2's. The level start's DelayEvent sets the stages going through
 * NextStage. The drill steers the soldier through its single target field, which each move sets
 * just before it begins, so the order and timing of the steps matter.
 */
#include "scenes/kit_inspection_level.h"

#include <memory>
#include <string>
#include <vector>

#include "core/level_manager.h"
#include "platform/sprite_renderer.h"
#include "progression/fpp_character_dress_change.h"
#include "progression/gun_customization_loading_manager.h"
#include "progression/play_character_dialouge.h"
#include "progression/selected_solider.h"
#include "scenes/level_frame.h"
#include "scenes/picture_assets.h"
#include "scenes/scene_resources.h"
#include "scenes/soldier_look.h"
#include "scenes/ui_builder.h"
#include "scenes/world_builder.h"

namespace drillmoor {

using namespace engine;

namespace {

constexpr float kStageGap = 0.3f;
// Goes into the soldier's characterSpeed and also into the waits of the drill steps that follow a
// move, so changing it here keeps walking and waiting in step.
constexpr float kWalkSeconds = 1.5f;
constexpr int kUniformPatterns = 3;
constexpr int kStoreDresses = 3;
constexpr int kGrips = 3;
constexpr int kSkinMeshes = 3;

// Sets just the wait; callers hook the step's events on afterwards.
DelayEvent Step(float delay) {
    DelayEvent step;
    step.delayTime = delay;
    return step;
}

// The barracks: the soldier's bunk and locker with the uniform on its door, the photos by the bunk, and the
// portrait above it.
GameObject& Barracks(SelectedSolider& look, PictureAssets& pictures) {
    GameObject& bunk = Prop("bunk", {-3, 0, 3});
    look.selectDress = true;
    look.meshToChange = &Shown("meshToChange", {-4, 1, 3}, {"LockerFrame", "UniformCloth"}).Owner();
    // Counted from zero, slot 1 is UniformCloth, the second name in the list above, so a change of
    // dress leaves LockerFrame in slot 0 alone.
    look.dressMaterialSlotNumber = 1;
    // The first colour component runs 0, 0.2, 0.4, which makes the patterns tell apart.
    for (int i = 0; i < kUniformPatterns; ++i)
        look.dressTexture.push_back(
            &pictures.Add("UniformPattern" + std::to_string(i), {0.2f * i, 0.4f, 0.2f, 1}));
    for (int i = 0; i < 2; ++i)
        look.photoPropRenderer.push_back(
            &Shown("photoPropRenderer" + std::to_string(i), {-3.5f + i, 0.8f, 3.4f}, {"PhotoFrame"}));
    look.maleLoverPhoto = &pictures.Add("MaleLoverPhoto", {0.3f, 0.3f, 0.8f, 1});
    look.femaleLoverPhoto = &pictures.Add("FemaleLoverPhoto", {0.8f, 0.3f, 0.3f, 1});
    auto* portrait = Prop("characterSprite", {-3, 1.8f, 3.5f}).Add<SpriteRenderer>();
    portrait->sprite = "RecruitPortrait";
    look.characterSprite = portrait;
    look.char1 = "RecruitPortrait1";
    look.char2 = "RecruitPortrait2";
    look.char3 = "RecruitPortrait3";
    // The bunk is handed back because the bunk top and, at the level's start, the soldier are both
    // parented to it.
    return bunk;
}

std::vector<CharacterStoreDressMesh> StoreDresses(const std::string& stem) {
    std::vector<CharacterStoreDressMesh> rows;
    // Sleeves and cloth in a row share an index, so row 1 for "Male" pairs MaleSleeves1 with
    // MaleCloth1.
    for (int i = 0; i < kStoreDresses; ++i)
        rows.push_back({std::make_shared<Mesh>(stem + "Sleeves" + std::to_string(i)),
                        std::make_shared<Material>(stem + "Cloth" + std::to_string(i))});
    return rows;
}

// The first-person body over the kit table: both genders' arms, dressed from the stores' rows.
void FirstPersonBody(GameObject& stage) {
    // Placed just below and ahead of the third camera, which stands at (0, 1.6, 6), so the arms
    // appear as the viewer's own.
    auto* dress = Prop("FPPCharacterDressChange", {0, 1.2f, 6.3f}, &stage).Add<FPPCharacterDressChange>();
    dress->maleDressRenderer = Prop("maleDressRenderer", {0, 1.2f, 6.3f}, &stage).Add<SkinnedMeshRenderer>();
    dress->femaleDressRenderer =
        Prop("femaleDressRenderer", {0, 1.2f, 6.3f}, &stage).Add<SkinnedMeshRenderer>();
    dress->maleStoreDressMesh = StoreDresses("Male");
    dress->femaleStoreDressMesh = StoreDresses("Female");
}

// A gun of the table in its saved look: painted picture, grip, skin tiling, skin mesh.
GunCustomizationLoadingManager& Gun(const std::string& name, const std::string& prefix, Vector3 at,
                                    GameObject& stage) {
    GameObject& gun = Prop(name, at, &stage);
    auto* look = gun.Add<GunCustomizationLoadingManager>();
    // One prefix drives every name of the gun: "Pistol" gives the skin prefix "Pistol Skin Mesh",
    // the body "PistolBody" and the grips "PistolGrip0" to "PistolGrip2".
    look->customizationPrefix = prefix;
    look->customizationSkinPrefix = prefix;
    look->weaponSkinPrefix = prefix + " Skin Mesh";
    look->gunRenderer = &Shown("gunRenderer", at, {prefix + "Body"}, &gun);
    // The grip starts hidden and without a mesh; the candidates are only listed in gripMeshes
    // here.
    auto* grip = Hidden(Prop("gripMeshFilter", at, &gun)).Add<MeshRenderer>();
    look->gripMeshFilter = grip;
    for (int i = 0; i < kGrips; ++i)
        look->gripMeshes.push_back(std::make_shared<Mesh>(prefix + "Grip" + std::to_string(i)));
    look->gunTextureTilledMap = {{1, 1}, {2, 2}, {0.5f, 0.5f}, {3, 1}, {1, 3}};
    look->pistolSkinMeshes = HiddenOptions("pistolSkinMeshes", kSkinMeshes, gun);
    return *look;
}

GameObject& KitTable(GameObject& stage) {
    Prop("kitTable", {0, 0, 7.5f}, &stage);
    FirstPersonBody(stage);
    GunCustomizationLoadingManager& pistol = Gun("pistol", "Pistol", {0.3f, 1.0f, 7.3f}, stage);
    // Parented to the pistol, so the slide goes along when the closing shot moves the gun.
    pistol.pistolTop = &Shown("pistolTop", {0.3f, 1.05f, 7.3f}, {"PistolSlide"}, &pistol.Owner());
    // The minigun's day-8 reward skin.
    Gun("miniGun", "MiniGun", {-0.5f, 1.0f, 7.4f}, stage).isDayUnlockMinigunSkin = true;
    return pistol.Owner();
}

// The closing shot: the soldier salutes with the pistol on show.
void ClosingShot(LevelManager& stages, Animator& soldier, GameObject& pistol) {
    stages.havePlayer = true;
    stages.playerAnimator = &soldier;
    stages.objectToMove = &pistol;
    stages.parentObject = &Prop("parentObject", {0.4f, 1.3f, 1.7f});
    // Looks at (0, 1.3, 2), right above the inspection spot where the drill's last move sends the
    // soldier. If that spot moves, this camera has to follow.
    stages.endCamera = &Hidden(CameraAt("endCamera", {0, 1.7f, 0}, {0, 1.3f, 2}));
    stages.delayConfitty = true;
    stages.levelEndScreenDelay = 3;
}

// The places of the sergeant's drill: the soldier goes to whichever the drill's step makes its target.
struct DrillPoints {
    // These are references to scene objects. The drill's handlers bind to the objects themselves,
    // so this struct may go out of scope once the level is built.
    GameObject& floor;
    Transform& bunkTop;
    GameObject& besideBunk;
    GameObject& inspection;
    Transform& aboutTurn;
    GameObject& flag;
    GameObject& salute;
};

DrillPoints Points(GameObject& bunk) {
    GameObject& floor = Prop("barracksFloor", {0, 0, 0});
    GameObject& top = Prop("bunkTop", {-3, 1.2f, 3}, &bunk);
    GameObject& inspection = Prop("target", {0, 0, 2});
    // Half a turn about the vertical axis faces the soldier back along z, towards the second
    // camera at z -1.5.
    inspection.GetTransform().SetEulerAngles({0, 180, 0});
    // Shares the inspection spot's position and differs in heading alone: going from 180 to 60
    // degrees turns the soldier by 120 without moving it.
    GameObject& aboutTurn = Prop("aboutTurn", {0, 0, 2});
    aboutTurn.GetTransform().SetEulerAngles({0, 60, 0});
    // The order has to match the fields of DrillPoints. Several have the same type, so two swapped
    // entries would still compile and send the soldier to the wrong place.
    return {floor,
            top.GetTransform(),
            Prop("besideBunk", {-2.2f, 0, 2.4f}),
            inspection,
            aboutTurn.GetTransform(),
            Prop("flagPole", {2.5f, 0, 4}),
            Prop("salutePoint", {1.5f, 0, 1})};
}

void Say(DelayEvent& step, UIManager& hud, const char* order) {
    // The handler keeps the pointer, not a copy of the text, so the order has to outlive the
    // level's build, as a string literal does.
    step.DelayEvents.Add(&hud, [&hud, order] { hud.ShowTutorial(true, order); });
}

void GoTo(DelayEvent& step, SelectedSolider& soldier, GameObject& place, void (SelectedSolider::*move)()) {
    step.DelayEvents.Add(&soldier, [&soldier, &place, move] {
        // Set when the step fires, not while the list is built: all moves share this one field,
        // and setting it early would leave every step with the last place.
        soldier.target = &place;
        (soldier.*move)();
    });
}

// The sergeant's drill: out of the bunk (too slow, again), to the inspection spot, the soldier's line and
// medal, an about turn, a run to the flag, a halt at the saluting point, back to face the sergeant, and DONE
// to go on to the kit.
std::vector<DelayEvent> Inspection(UIManager& hud, SelectedSolider& soldier, PlayCharacterDialouge& line,
                                   const DrillPoints& at) {
    // The steps are filled in by index below, so inserting one here shifts all later numbers. A
    // wait covers the move begun in the step before it: step 4 waits 1.5 + 0.4 = 1.9 for the walk
    // started in step 3.
    std::vector<DelayEvent> list{Step(0.2f),
                                 Step(1.5f),
                                 Step(0.5f),
                                 Step(1.2f),
                                 Step(kWalkSeconds + 0.4f),
                                 Step(2),
                                 Step(kWalkSeconds + 0.1f),
                                 Step(kWalkSeconds + 0.1f),
                                 Step(kWalkSeconds + 0.3f)};
    Say(list[0], hud, "Out of that bunk, recruit!");
    // The level's start made the soldier a child of the bunk; it is moved over to the floor before
    // it climbs out.
    list[0].DelayEvents.Add(&soldier,
                            [&soldier, &floor = at.floor] { soldier.SetParent(floor.GetTransform()); });
    list[0].DelayEvents.Add(&soldier, [&soldier] { soldier.GetOutFromTankerFail(0); });
    Say(list[1], hud, "Too slow! Again!");
    list[1].DelayEvents.Add(&soldier, [&soldier, &top = at.bunkTop] { soldier.MoveToUpPosition(top); });
    list[2].DelayEvents.Add(&soldier, [&soldier] { soldier.GetOutFromTankerSuccess(0); });
    Say(list[3], hud, "Inspection!");
    GoTo(list[3], soldier, at.inspection, &SelectedSolider::MoveToTargetAndRotate);
    list[4].DelayEvents.Add(&line, &PlayCharacterDialouge::PlayCharacterAudio);
    list[4].DelayEvents.Add(&line, [&line] { line.InvokeTurnOnMedal(0.5f); });
    Say(list[5], hud, "About turn! To the flag, double time!");
    // The turn is added ahead of the run in the same step, and it takes its own transform, so the
    // target field stays free for the flag.
    list[5].DelayEvents.Add(&soldier, [&soldier, &turn = at.aboutTurn] { soldier.PlayerRotation(turn); });
    GoTo(list[5], soldier, at.flag, &SelectedSolider::MoveToTarget);
    Say(list[6], hud, "Halt at the saluting point!");
    GoTo(list[6], soldier, at.salute, &SelectedSolider::MoveToTargetAndIdle);
    Say(list[7], hud, "Face me, recruit!");
    // Sends the soldier back to the inspection spot, which is where the closing camera looks.
    GoTo(list[7], soldier, at.inspection, &SelectedSolider::MoveToTargetWithStartRotation);
    list[8].DelayEvents.Add(&hud,
                            [&hud] { OfferConfirm(hud, "Inspection passed. Tap DONE to check your kit"); });
    return list;
}

PlayCharacterDialouge& InspectionLine() {
    auto* line = GameObject::Create("PlayCharacterDialouge")->Add<PlayCharacterDialouge>();
    line->audioSource = GameObject::Create("audioSource")->Add<AudioSource>();
    line->maleAudio = Resources::Find<AudioClip>(resource::kKitPassedMaleClip);
    line->femaleAudio = Resources::Find<AudioClip>(resource::kKitPassedFemaleClip);
    // Hangs just in front of the inspection spot, at z 1.9 against 2, and stays hidden until the
    // drill calls InvokeTurnOnMedal.
    GameObject& medal = Hidden(Shown("medalOfHonorAnimator", {0, 1.4f, 1.9f}, {"MedalOfHonor"}).Owner());
    line->medalOfHonorAnimator = medal.Add<Animator>();
    line->medalOfHonorAnimator->SetController(std::string_view(resource::kMedalAnimator));
    return *line;
}

}  // namespace

void BuildKitInspectionLevel() {
    // The two progress steps match the two FillProgressBar calls below, and the three cameras are
    // in stage order, because the loop pairs them by index.
    const LevelFrame level = BuildLevelFrame(
        {.progressSteps = 2,
         .cameras = {
             {{0, 3, -7}, {-1, 1, 3}}, {{0, 1.7f, -1.5f}, {0, 1.3f, 2}}, {{0, 1.6f, 6}, {0, 1.0f, 7.5f}}}});
    level.game.multipleLevels = true;
    auto* pictures = GameObject::Create("pictures")->Add<PictureAssets>();
    Animator& body = Character("playerSoldier", {-3, 0, 2}, resource::kSoldierAnimator);
    SelectedSolider& soldier = DressedSoldier(body);
    soldier.characterSpeed = kWalkSeconds;
    GameObject& bunk = Barracks(soldier, *pictures);
    const DrillPoints points = Points(bunk);
    // Remains the target through the drill's first three steps, which set none of their own; step
    // 3 is the first to replace it.
    soldier.target = &points.besideBunk;
    // The level opens with the soldier on the top bunk.
    level.start.StartEvent.Add(&soldier, [&soldier, &bunk, &top = points.bunkTop] {
        // The soldier is put on the bunk top before it becomes the bunk's child.
        soldier.MoveToUpPosition(top);
        soldier.MakeChild(bunk);
    });
    PlayCharacterDialouge& line = InspectionLine();

    auto* stages = GameObject::Create("LevelManager")->Add<LevelManager>();
    GameObject& barracks = Prop("barracksStage", {0, 0, 0});
    // The later stages start hidden. The soldier and the drill's places are not children of any
    // stage object, so switching stages doesn't take them away.
    GameObject& inspection = Hidden(Prop("inspectionStage", {0, 0, 2}));
    GameObject& kit = Hidden(Prop("kitStage", {0, 0, 7}));
    // KitTable builds everything under the hidden kit stage and returns the pistol, which the
    // closing shot then uses as its object to move.
    ClosingShot(*stages, body, KitTable(kit));
    const std::vector<GameObject*> stageObjects{&barracks, &inspection, &kit};
    for (size_t i = 0; i < stageObjects.size(); ++i) {
        LevelManager::StageInformation info;
        info.delay = kStageGap;
        info.stageRef = stageObjects[i];
        // Needs a camera for each stage object; adding a fourth stage means adding a fourth camera
        // to the frame above.
        info.cameraRef = &level.cameras.cameras[i]->GetTransform();
        stages->stagesRef.push_back(std::move(info));
    }
    // Sequences are assigned after the loop, once the entries exist: index 1 is the inspection and
    // 2 the kit. The barracks, index 0, gets none.
    stages->stagesRef[1].DelaySequenceEvents = Inspection(level.hud, soldier, line, points);
    stages->stagesRef[2].DelaySequenceEvents = {Step(0.5f)};
    // The capture binds to the HUD itself rather than to the local level frame, which no longer
    // exists when the step runs.
    stages->stagesRef[2].DelaySequenceEvents[0].DelayEvents.Add(&level.hud, [&hud = level.hud] {
        hud.FillProgressBar(0.3f);
        OfferConfirm(hud, "Your pistol, as you painted it. Tap DONE when your kit is in order");
    });
    // Applies to both DelayEvent handlers below, the first progress fill and the call that sets
    // the stages going.
    level.start.delayEventTime = 0.5f;
    level.start.DelayEvent.Add(&level.hud, [&hud = level.hud] { hud.FillProgressBar(0.3f); });
    level.start.DelayEvent.Add(stages, &LevelManager::NextStage);
}

}  // namespace drillmoor
