/*
 * Sets up two levels in which the player picks a soldier out of a line of recruits. Each builder
 * makes the level frame first, then the recruits, then a hidden choice object with its voices,
 * hint and confirm button. The frame's start events switch that object on, so the choice is fully
 * wired before it becomes active. Recruit Choice also hands the recruits to its choice and lists
 * the customization stages, while Squad Pick only confirms the pick.
 */
#include "scenes/recruit_choice_level.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/scene_objects.h"
#include "platform/animator.h"
#include "progression/character_customization_panel.h"
#include "progression/player_selection.h"
#include "progression/soldier_selection.h"
#include "scenes/level_frame.h"
#include "scenes/scene_resources.h"
#include "scenes/soldier_look.h"
#include "scenes/ui_builder.h"
#include "scenes/world_builder.h"

namespace drillmoor {

using namespace engine;

namespace {

// Shared by the recruits, the exit and the line camera's point of view target, so the whole line
// moves with it.
constexpr float kLineZ = 4;
constexpr float kWalkSeconds = 1.2f;
// The look values in the line tables must stay below these counts: with 4 skins the last usable
// value is 3, with 3 eyelashes it is 2.
constexpr int kHairs = 4;
constexpr int kBeards = 4;
constexpr int kEyelashes = 3;
constexpr int kSkins = 4;

// The line seen from the front, where a picked recruit comes to stand.
const CameraPose kLineCamera{{0, 1.6f, -6}, {0, 1.2f, kLineZ}};
// Between the line at z 4 and its camera at z -6. Four of the camera poses in Recruit Choice aim
// at this z, so moving the spot moves their aim too.
const Vector3 kPickSpot{0, 0, 1.5f};

// Filled by position in the line tables, so the order of the fields matters.
struct Recruit {
    float x;
    bool male;
    int characterId;
    // Stored on the soldier as it is and separate from hair below, which selects the start look;
    // the two may differ within one recruit.
    int hairIndex;
    int shoeIndex;
    // What it wears when the level opens.
    int hair, skin, facial;
};

// Scene objects shared by the whole line. The soldiers keep the addresses of the objects and not
// of this struct, which may therefore be a local of RecruitLine.
struct LinePoints {
    GameObject& pickSpot;
    Transform& exit;
};

// Creates both props on each call, so it is called once per line and not once per recruit.
LinePoints Points() {
    GameObject& exit = Prop("soldierExitPos", {9, 0, kLineZ});
    exit.GetTransform().SetEulerAngles({0, 90, 0});
    return {Prop("solderTargetPos", kPickSpot), exit.GetTransform()};
}

// A recruit of the line: its collider on the pick layer, its body and its options, wearing its start look.
Soldier& LineRecruit(const std::string& name, const Recruit& plan, const LinePoints& points,
                     const std::vector<std::shared_ptr<Material>>& maleSkins,
                     const std::vector<std::shared_ptr<Material>>& femaleSkins) {
    GameObject& body = Prop(name, {plan.x, 0, kLineZ});
    body.GetTransform().SetEulerAngles({0, 180, 0});
    body.layer = SoldierPicking::kSoldierLayer;
    auto* collider = body.Add<BoxCollider>();
    // With a centre at 0.9 and a height of 1.8 the box runs from the feet to 1.8. It is 0.8 wide
    // and the recruits stand 1.6 apart, so neighbouring boxes leave a gap of 0.8 and a tap hits
    // one recruit at most.
    collider->center = {0, 0.9f, 0};
    collider->size = {0.8f, 1.8f, 0.5f};
    body.Add<AudioSource>()->clip = Resources::Find<AudioClip>(resource::kRecruitReadyClip);
    auto* soldier = body.Add<Soldier>();
    soldier->soldierCollider = collider;
    soldier->animator = body.Add<Animator>();
    soldier->animator->SetController(std::string_view(resource::kSoldierAnimator));
    soldier->solderTargetPos = &points.pickSpot;
    soldier->soldierExitPos = &points.exit;
    soldier->characterId = plan.characterId;
    soldier->hairIndex = plan.hairIndex;
    soldier->shoeIndex = plan.shoeIndex;
    soldier->isMale = plan.male;
    soldier->playerBodyMesh = Prop("playerBodyMesh", {plan.x, 0, kLineZ}, &body).Add<SkinnedMeshRenderer>();
    // Every recruit gets the options of both sexes, whatever isMale says.
    soldier->maleHair = HiddenOptions("maleHair", kHairs, body);
    soldier->femaleHair = HiddenOptions("femaleHair", kHairs, body);
    soldier->maleBeards = HiddenOptions("maleBeards", kBeards, body);
    soldier->femaleEyelash = HiddenOptions("femaleEyelash", kEyelashes, body);
    soldier->maleSkinTexure = maleSkins;
    soldier->femaleSkinTexture = femaleSkins;
    // The look goes on last, when isMale, the body mesh, the options and the skins are there for
    // an index to choose from.
    soldier->TurnOnSelectedHair(plan.hair);
    soldier->ShowSelectedSkinTexture(plan.skin);
    soldier->TurnOnSeletedFacialFeature(plan.facial);
    return *soldier;
}

// Loads each set of skins once for the whole line. The returned pointers follow the order of the
// plans and do not own the soldiers.
std::vector<Soldier*> RecruitLine(std::span<const Recruit> plans) {
    const LinePoints points = Points();
    const auto maleSkins = Materials("MaleSkin", kSkins);
    const auto femaleSkins = Materials("FemaleSkin", kSkins);
    std::vector<Soldier*> line;
    for (size_t i = 0; i < plans.size(); ++i)
        line.push_back(&LineRecruit("recruit" + std::to_string(i), plans[i], points, maleSkins, femaleSkins));
    return line;
}

// The pick's own widgets over the HUD: a hint, a pointing hand and the button that confirms the pick, which
// goes once pressed.
template <class Choice>
void PickWidgets(UiBuilder& ui, Choice& choice, void (Choice::*confirm)(), const char* caption) {
    choice.TextTutorialForSelection = &ui.Label("TextTutorialForSelection", {540, 1420, 900, 90},
                                                "Tap a recruit to call them out of the line");
    GameObject& button = Hidden(ui.Press("selectionButton", {540, 200, 420, 140}));
    ui.Label("selectionButtonCaption", {540, 200, 360, 100}, caption, &button);
    OnClick(button, &choice, confirm);
    // Added after the confirm, as a second listener on the same click. The capture refers to the
    // button object itself, not to the local reference, so it stays valid after this function
    // returns.
    OnClick(button, &choice, [&button] { button.SetActive(false); });
    choice.selectionButton = &button;
}

// Takes the base that both choices share. The choice is given the male source only; the female one
// hangs below it as a child object.
void VoiceOf(SoldierPicking& choice) {
    AudioSource& male = Sound("playerAudio", resource::kSaluteMaleClip);
    Sound("playerAudioFemale", resource::kSaluteFemaleClip, &male.Owner());
    choice.playerAudio = &male;
}

// The picking side of both choices: the recruits are there from the start, the choice listens once the level
// has begun.
GameObject& ChoiceObject(const LevelFrame& level, const char* name) {
    GameObject& object = Hidden(*GameObject::Create(name));
    // The caller adds and fills the choice component after this, while the object is still hidden;
    // the event only fires once the level runs.
    level.start.EndEvents.Add(&object, [&object] { object.SetActive(true); });
    return object;
}

}  // namespace

void BuildRecruitChoiceLevel() {
    // The first pose takes in the line; the other four aim at the pick spot, at heights 1.0, 1.7,
    // 1.55 and 1.2.
    const LevelFrame level = BuildLevelFrame({.progressSteps = 1,
                                              .cameras = {kLineCamera,
                                                          {{0, 1.3f, -0.5f}, {0, 1.0f, kPickSpot.z}},
                                                          {{0.6f, 2.0f, 0}, {0, 1.7f, kPickSpot.z}},
                                                          {{0, 1.6f, 0.4f}, {0, 1.55f, kPickSpot.z}},
                                                          {{0, 1.8f, -4}, {0, 1.2f, kPickSpot.z}}}});
    Prop("barracksYard", {0, 0, 0});
    // The last row, for example, is a woman at x 2.4 with characterId 0, hairIndex 3 and shoeIndex
    // 1, who opens with hair 0, skin 3 and eyelash 2. The first row has characterId 0 as well, so
    // the id alone does not tell two recruits apart.
    constexpr Recruit kLine[] = {
        {-2.4f, true, 0, 0, 1, 0, 0, 0},
        {-0.8f, false, 1, 1, 0, 1, 1, 0},
        {0.8f, true, 2, 2, 2, 2, 2, 1},
        {2.4f, false, 0, 3, 1, 0, 3, 2},
    };
    const std::vector<Soldier*> line = RecruitLine(kLine);

    auto* choice = ChoiceObject(level, "PlayerSelection").Add<PlayerSelection>();
    choice->movementSpeed = kWalkSeconds;
    for (Soldier* soldier : line) choice->avialableSoldierForSelection.push_back(soldier);
    choice->characterCustomizations = {
        {"Pick", false, CustomizationStage::characterSelection, 0},
        {"Skin", true, CustomizationStage::skinSelection, 1},
        {"Hair", true, CustomizationStage::hairSelection, 2},
        {"Facial", true, CustomizationStage::facialSelection, 3},
    };
    VoiceOf(*choice);
    UiBuilder ui;
    PickWidgets(ui, *choice, &PlayerSelection::OnSelectionConfirm, "CHOOSE");
    choice->handTutorial = &ui.Picture("handTutorial", {130, 1080, 150, 150});
    // Every stage's confirm goes to the choice.
    if (auto* panel = As<CharacterCustomizationPanel>(level.hud.characterCustomizationPanel))
        panel->selectionButton->onClick.Add(choice, &PlayerSelection::OnSelectionConfirm);
}

void BuildSquadPickLevel() {
    const LevelFrame level = BuildLevelFrame({.progressSteps = 1, .cameras = {kLineCamera}});
    Prop("paradeGround", {0, 0, 0});
    constexpr Recruit kSquad[] = {
        {-1.6f, true, 0, 1, 2, 1, 0, 0},
        {0, false, 1, 2, 1, 2, 0, 0},
        {1.6f, true, 2, 0, 0, 0, 0, 0},
    };
    // The pointers are dropped here: this choice is not given a list of its recruits.
    RecruitLine(kSquad);
    auto* choice = ChoiceObject(level, "SoldierSelection").Add<SoldierSelection>();
    choice->movementSpeed = kWalkSeconds;
    VoiceOf(*choice);
    UiBuilder ui;
    PickWidgets(ui, *choice, &SoldierSelection::SaveCharacter, "CONFIRM");
}

}  // namespace drillmoor
