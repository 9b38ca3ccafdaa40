/*
 * Builds three camp minigame levels, and each builder takes the same path. It asks for a level
 * frame, places the props, hands them to the minigame's component and leaves that component's
 * object hidden. The frame's start event then switches the object on, which is when the minigame
 * can begin. The builders return long before these events fire, so the handlers refer to scene
 * objects and copy the local lists they need.
 */
#include <array>
#include <string>
#include <vector>

#include "minigames/bunker_arrangment_manager.h"
#include "minigames/bunker_objects.h"
#include "minigames/flag_folding.h"
#include "minigames/recriter.h"
#include "minigames/team_recruiter_script.h"
#include "minigames/tyre_jumping.h"
#include "scenes/level_frame.h"
#include "scenes/minigame_kit.h"
#include "scenes/minigame_levels.h"
#include "scenes/ui_builder.h"
#include "scenes/world_builder.h"

namespace drillmoor {

using namespace engine;

namespace {

// The flag and bunker layers are each used twice, on the colliders and in the minigame's mask.
// Both uses must keep the same constant, or the mask would name a layer its props are not on.
constexpr int kFlagLayer = 9;
constexpr int kBunkerLayer = 8;
constexpr int kCandidateLayer = 6;

// The dialogue rows below hold the addresses of these clips, so the clips live at namespace scope
// and outlast the builder's return.
const AudioClip kShirtMale{"BunkerShirtMale", 1.5f};
const AudioClip kShirtFemale{"BunkerShirtFemale", 1.5f};
const AudioClip kAlmostMale{"BunkerAlmostMale", 1.2f};
const AudioClip kAlmostFemale{"BunkerAlmostFemale", 1.2f};

const AnimatorController kRunner{.name = "TyreRunner",
                                 .states = {{.name = "Idle", .length = 2, .loop = true},
                                            {.name = "RightJump", .length = 0.25f},
                                            {.name = "LeftJump", .length = 0.25f}}};

const AnimatorController kCandidate{
    .name = "Candidate",
    .states = {{.name = "Idle", .length = 2, .loop = true}, {.name = "Walking", .length = 1, .loop = true}}};

// Makes a prop that a layer mask can pick out. The layer is set on this object alone, so children
// added later do not take it from here.
GameObject& Solid(const std::string& name, Vector3 at, Vector3 size, int layer,
                  GameObject* parent = nullptr) {
    GameObject& object = Prop(name, at, parent);
    object.Add<BoxCollider>()->size = size;
    object.layer = layer;
    return object;
}

}  // namespace

// --- Camp Morning

void BuildCampMorning() {
    // One camera for each stage: index 0 looks at the flag, index 1 at the bunker props around z
    // 1.
    const LevelFrame level = BuildLevelFrame(
        {.progressSteps = 4, .cameras = {{{0, 1.5f, -2}, {0, 1.2f, 0}}, {{0, 2, -3}, {0, 0.5f, 1}}}});
    GameObject& flagStage = Prop("flagStage", {0, 0, 0});
    auto* folding = flagStage.Add<FlagFolding>();
    GameObject& flag = Solid("flag", {0, 1.2f, 0}, {1, 0.6f, 0.05f}, kFlagLayer, &flagStage);
    folding->animator = flag.Add<Animator>();
    folding->targetLayer = Layers::Bit(kFlagLayer);
    folding->noOfFoldsNeedToBeDone = 3;
    folding->foldingSpeed = 0.5f;

    GameObject& bunker = Hidden(Prop("bunkerStage", {0, 0, 1}));
    auto* tidying = bunker.Add<BunkerArrangmentManager>();
    tidying->animator = bunker.Add<Animator>();
    tidying->layerMask = Layers::Bit(kBunkerLayer);
    tidying->audioSource = &SourceWith("bunkerVoice", nullptr, &bunker);
    tidying->midDialouges = {{1, "Fold that shirt, recruit!", &kShirtMale, &kShirtFemale},
                             {3, "Almost squared away", &kAlmostMale, &kAlmostFemale}};
    // Each object is named after the bunker's trigger for its tidy-up; its first child is the mess.
    struct Kit {
        const char* name;
        float x;
        BunkerObjectType type;
    };
    // The props stand 0.6 apart and their boxes are 0.4 wide, which leaves a gap of 0.2 between
    // neighbours. The helmet carries the type Pant, so only the name tells it from the trousers.
    const std::array<Kit, 4> kit{{{"Pant", -0.9f, BunkerObjectType::Pant},
                                  {"Shirt", -0.3f, BunkerObjectType::Shirt},
                                  {"Bed", 0.3f, BunkerObjectType::Bed},
                                  {"Helmet", 0.9f, BunkerObjectType::Pant}}};
    std::vector<BunkerObjects*> props;
    for (const Kit& item : kit) {
        GameObject& object = Solid(item.name, {item.x, 0.5f, 1}, {0.4f, 0.4f, 0.4f}, kBunkerLayer, &bunker);
        // Keep this the first child made under the object: anything added before it would take the
        // mess's place as child 0.
        Prop(std::string(item.name) + "Mess", {item.x, 0.5f, 1}, &object);
        auto* prop = object.Add<BunkerObjects>();
        prop->ObjectType = item.type;
        prop->Animator = object.Add<Animator>();
        props.push_back(prop);
    }
    // Taken from the table, so a row added to the kit is counted without a second edit.
    tidying->totalObjects = static_cast<int>(kit.size());

    // The last fold puts the flag away and opens the bunker, its kit thrown about.
    CameraManager& cameras = level.cameras;
    // The list of props is copied into the handler because the local vector ends with this
    // function. The bunker is switched on before its props are told to play, since they sit under
    // it and are inactive until then.
    folding->EndEvenets.Add(&flagStage, [&flagStage, &bunker, &cameras, props] {
        flagStage.SetActive(false);
        bunker.SetActive(true);
        cameras.AssignCamera(1);
        for (BunkerObjects* prop : props) prop->PlayObjectAnimation();
    });
    Hidden(flagStage);
    level.start.EndEvents.Add(&flagStage, [&flagStage] { flagStage.SetActive(true); });
}

// --- Tyre Run

void BuildTyreRun() {
    const LevelFrame level = BuildLevelFrame({.progressSteps = 1, .cameras = {{{3, 3, 7}, {0, 0, 2}}}});
    auto* run = Prop("tyreRun", {0, 0, 0}).Add<TyreJumping>();
    // The same number sets the length of the loop below, so there is one tyre for each jump at the
    // start.
    run->totalJumps = 5;
    Animator& runner = Animated("runner", {0, 0, 5}, kRunner);
    run->anim = &runner;
    run->player = &runner.Owner();
    std::vector<GameObject*> tyres;
    for (int k = 0; k < run->totalJumps; ++k) {
        // Tyres alternate sides and lead away from the runner at z 5: k = 0 lies at x 0.4, z 4, k
        // = 1 at x -0.4, z 3, and k = 4 at x 0.4, z 0.
        const float side = k % 2 == 0 ? 0.4f : -0.4f;
        tyres.push_back(&Solid("tyre" + std::to_string(k), {side, 0, 4.f - static_cast<float>(k)},
                               {0.6f, 0.2f, 0.6f}, 0));
    }
    UiBuilder ui;
    run->rightJump = &Backdrop(ui.Picture("rightJump", {800, 400, 200, 200}));
    run->leftJump = &Backdrop(ui.Picture("leftJump", {280, 400, 200, 200}));
    // Each jump turns the tyre it lands in.
    run->OnClickEvent.Add(run, [run, tyres] {
        // The index moves on as totalJumps falls: with five tyres, 5 gives tyre 0 and 3 gives tyre
        // 2. At 0 it gives 5, one past the end, which the check below drops; a negative count also
        // lands past the end.
        const size_t next = tyres.size() - static_cast<size_t>(run->totalJumps);
        if (next < tyres.size()) run->RotateJumpProp(*tyres[next], 90);
    });
    // Only the component's own object is hidden. The runner and the tyres are not its children, so
    // they already stand in view before the start.
    Hidden(run->Owner());
    level.start.EndEvents.Add(run, [run] { run->Owner().SetActive(true); });
}

// --- Pick Your Squad

void BuildPickYourSquad() {
    const LevelFrame level = BuildLevelFrame({.progressSteps = 1, .cameras = {{{0, 7, -3}, {0, 0, 2}}}});
    // One unit thick and centred at y -0.5, the box has its top at y 0, the height at which the
    // candidates and the end positions are placed.
    auto* ground = Prop("drillSquare", {0, -0.5f, 2}).Add<BoxCollider>();
    ground->size = {12, 1, 12};
    ground->walkable = true;
    auto* picking = Prop("TeamRecruiterScript", {0, 0, 0}).Add<TeamRecruiterScript>();
    GameObject& line = Prop("line", {0, 0, 4});
    GameObject& squad = Prop("squad", {0, 0, 0});
    UiBuilder ui;
    for (int k = 0; k < 4; ++k) {
        const std::string n = std::to_string(k);
        TeamRecruiterScript::EndPositionInfo place;
        place.endPosition = &Prop("endPosition" + n, {-1.5f + static_cast<float>(k), 0, 0}).GetTransform();
        place.imageRef =
            Backdrop(ui.Picture("imageRef" + n, {240 + 200 * static_cast<float>(k), 1700, 160, 160}))
                .Get<Image>();
        // Places are stored in order, so entry k pairs the spot at x -1.5 + k with the picture at
        // 240 + 200k: place 2 is x 0.5 and picture 640.
        picking->endPositions.push_back(place);
    }
    // Six in the line: the first four for the four places, the last two wanting the second and third.
    const std::array<int, 6> wants{{0, 1, 2, 3, 1, 2}};
    for (size_t k = 0; k < wants.size(); ++k) {
        const std::string n = std::to_string(k);
        Animator& body = Animated("candidate" + n, {-2.5f + static_cast<float>(k), 0, 4}, kCandidate);
        GameObject& candidate = body.Owner();
        candidate.GetTransform().SetParent(&line.GetTransform(), true);
        auto* box = candidate.Add<BoxCollider>();
        // Half the height of 1.8, so the box reaches from the feet at 0 to 1.8.
        box->center = {0, 0.9f, 0};
        box->size = {0.5f, 1.8f, 0.5f};
        candidate.layer = kCandidateLayer;
        auto* recruit = candidate.Add<Recriter>();
        recruit->teamRecruiterScript = picking;
        // Place numbers count from 0: candidate 4 has 1, the second place, which candidate 1 wants
        // too.
        recruit->positionNumber = wants[k];
        recruit->agent = candidate.Add<NavAgent>();
        // The agent starts switched off while the body carries an obstacle, so a waiting candidate
        // is something to walk round and not yet a walker.
        recruit->agent->SetEnabled(false);
        candidate.Add<NavObstacle>()->size = {0.5f, 1.8f, 0.5f};
        recruit->characterImage = "candidatePhoto" + n;
        recruit->oldParent = &line.GetTransform();
        recruit->parentAfterSelection = &squad.GetTransform();
        if (k == 0) picking->characterTutoInfo = &candidate;
    }
    Hidden(picking->Owner());
    level.start.EndEvents.Add(picking, [picking] { picking->Owner().SetActive(true); });
}

}  // namespace drillmoor
