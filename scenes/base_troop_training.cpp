// The troop training ground: the troop building that turns recruits into troops under its instructor, with
// its cash pile and the two spots of ground that get dirty; and the janitor, hired at his hut, who cleans
// them when the avatar does not.

#include <string>

#include "base/cleaning_request_box_info.h"
#include "base/gun_training_building_manager.h"
#include "base/meta_base_cleaner.h"
#include "base/troop_placement_manager.h"
#include "scenes/base_buildings.h"
#include "scenes/base_scene.h"
#include "scenes/ui_builder.h"
#include "scenes/world_builder.h"

namespace drillmoor {

using namespace engine;

namespace {

constexpr Vector3 kBuilding{-17, 0, -14};
constexpr Vector3 kCashPile{-12.5f, 0, -14.5f};
constexpr Vector3 kJanitorHome{-21, 0, -18};

// A spot of ground: its dirt marker carries the spot's trigger, so the trigger goes with the dirt.
CleaningData Spot(int no, Vector3 at, GameObject& parent) {
    CleaningData spot;
    const std::string n = std::to_string(no);
    GameObject& marker = Hidden(Shown("cleaningAlertPanel" + n, at, {"DirtMarker"}, &parent).Owner());
    marker.GetTransform().SetLocalScale(Vector3::Zero());
    spot.cleaningAlertPanel = &marker;
    GameObject& area = Area("cleaningArea" + n, "CleaningArea", at, {2, 2, 2}, marker);
    area.Add<CleaningRequestBoxInfo>()->cleaningNo = no;
    Image& bar = WorldPicture("cleanFillImage" + n, at + Vector3{0, 2, 0}, marker);
    bar.fillAmount = 0;
    spot.cleanFillImage = &bar;
    spot.burnedColour = Color(0.35f, 0.25f, 0.15f, 1);
    spot.CleanColour = Color(1, 1, 1, 1);
    return spot;
}

void DirtyGround(GunTrainingBuildingManager& building) {
    GameObject& root = building.Owner();
    // The first spot is recoloured, with dust rising from it; the second's mat is swapped for a dirty one.
    CleaningData first = Spot(0, {-19, 0, -16.5f}, root);
    first.animationTriggerName = "Mopping";
    CleaningObjects patch;
    patch.cleaningType = cleaningType::Cleaning;
    patch.cleanedObject = &Shown("groundPatch0", {-19, 0, -16.5f}, {"Ground"}, &root);
    patch.uncleanedParticle = &Effect("dustParticle0", {-19, 0.2f, -16.5f}, 1, &root);
    first.cleaningObjects.push_back(patch);
    CleaningData second = Spot(1, {-15, 0, -16.5f}, root);
    second.animationTriggerName = "Sweeping";
    CleaningObjects mat;
    mat.cleaningType = cleaningType::ObjectSwaping;
    mat.cleanedObject = &Shown("cleanMat1", {-15, 0, -16.5f}, {"TrainingMat"}, &root);
    MeshRenderer& dirty = Shown("dirtyMat1", {-15, 0, -16.5f}, {"DirtyMat"}, &root);
    Hidden(dirty.Owner());
    mat.uncleanedObject = &dirty;
    second.cleaningObjects.push_back(mat);
    building.cleaningData = {first, second};
    building.cleaningProp = &Hidden(Shown("cleaningProp", {-17, 0, -17}, {"TrashPile"}, &root).Owner());
    building.cleanupRequiredAfter = 4;
    building.noOfTroopsGotTrained = 3;
}

MetaBaseCleaner& Janitor() {
    GameObject& body = Hidden(Prop("janitor", kJanitorHome));
    auto* janitor = body.Add<MetaBaseCleaner>();
    janitor->cleaningTime = 4;
    janitor->cleaningTimeUpgradeSavingString = "Janitor Cleaning Time";
    janitor->agent = body.Add<NavAgent>();
    janitor->agent->speed = 3;
    janitor->obstacle = body.Add<NavObstacle>();
    janitor->obstacle->size = {0.8f, 2, 0.8f};
    janitor->cleanerAnimator = body.Add<Animator>();
    janitor->mopObject = &Hidden(Prop("mop", kJanitorHome + Vector3{0.4f, 0.8f, 0}, &body));
    // His body meets the spots' triggers.
    auto* rigidbody = body.Add<Rigidbody>();
    rigidbody->isKinematic = true;
    rigidbody->useGravity = false;
    auto* shape = body.Add<CapsuleCollider>();
    shape->radius = 0.35f;
    shape->height = 1.8f;
    shape->center = {0, 0.9f, 0};
    return *janitor;
}

// The janitor's hut: hiring him brings him out, free to take the queue of dirty ground.
void JanitorHut(BaseScene& base, MetaBaseCleaner& janitor) {
    auto& hut = BuildPurchasable<UnlockingManager>({.prefix = "Janitor 1",
                                                    .at = {-21, 0, -19},
                                                    .pad = {-21, 0, -12},
                                                    .cost = 150,
                                                    .index = 9,
                                                    .description = "Hires a janitor who cleans the ground"});
    const Ref<MetaBaseCleaner> hired(janitor);
    hut.onPurchaseEvent.Add(&hut, [hired] {
        if (!hired) return;
        hired->Owner().SetActive(true);
        hired->SetCleanerFree(true);
    });
    base.buildings.push_back(&hut);
    // A better camp gives him quicker hands.
    base.campUpgrades.push_back([hired](int level) {
        if (hired) hired->CleaningTimeUpgrade(level >= 2 ? 2.f : 3.f);
    });
}

}  // namespace

void BuildTroopTraining(BaseScene& base) {
    auto& building =
        BuildPurchasable<GunTrainingBuildingManager>({.prefix = "Troop Training 1",
                                                      .at = kBuilding,
                                                      .pad = {-17, 0, -19},
                                                      .index = 8,
                                                      .description = "Trains recruits into troops"});
    // The base starts with its training ground.
    building.isAlreadyUnlocked = true;
    GameObject& root = building.Owner();
    FitUnitProduction(building, {.unit = UnitType::troop,
                                 .templates = TrainedTroops(),
                                 .spawn = {-17, 0, -11.5f},
                                 .interval = 3,
                                 .entries = 1,
                                 .trainingSeconds = 5,
                                 .crew = 1,
                                 .waiting = {{-15.5f, 0, -12.5f}},
                                 .crewFacing = {-1, 0, 0},
                                 .crewKey = "Troop Training 1 Waiting Troops"});
    building.troopToInstantiate = Templates::Find(base_template::kCivilian);
    GameObject& instructor = Hidden(Prop("TrainingCharacter", {-18.5f, 0, -12.5f}, &root));
    building.TrainingCharacter = &instructor;
    building.trainingAnimator = instructor.Add<Animator>();
    building.trainingAnimator->SetEnabled(false);
    building.moneyGenrator = &BuildCashPile({.name = "Troop Training Cash",
                                             .at = kCashPile,
                                             .from = kBuilding,
                                             .perBundle = 10,
                                             .key = "Troop Training 1 Cash Pile",
                                             .anchors = 2},
                                            &root);
    DirtyGround(building);
    MetaBaseCleaner& janitor = Janitor();
    building.metaBaseCleaner = &janitor;
    // Trained troops walk on as crew of the jeeps first, then of the tanks, else into the parade ground.
    for (const char* vehicles : {"Jeep Production Unit 1", "Tank Production Unit 1"})
        if (auto* target = base.Building<BattleUnitProductionManager>(vehicles))
            building.targetBuildings.push_back(target);
    // While the training ground stands, the parade ground has room for fifteen more.
    if (TroopPlacementManager* army = base.army)
        building.onPurchaseEvent.Add(army, [army] { army->IncreaseTrooMaxTroopInformation(0); });
    base.buildings.push_back(&building);
    JanitorHut(base, janitor);
}

}  // namespace drillmoor
