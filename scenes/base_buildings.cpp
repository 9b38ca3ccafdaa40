/*
 * Assembles the base's buyable buildings, cash piles and paths out of plan structs.
 * BuildPurchasable comes first: it creates the root object with the wanted manager and fills in
 * the purchase side, such as cost, pad, signs and visual. FitProduction or FitUnitProduction then
 * adds timers, spawn points and inputs to that same object. Both read itemInfoSavingName, and
 * FitProduction also reads visualProp, so neither may run before the purchase step.
 */
#include "scenes/base_buildings.h"

#include "base/gun_training_building_manager.h"
#include "base/jeep_training_building_manager.h"
#include "base/recruitment_manager.h"
#include "base/tank_training_building_manager.h"
#include "base/unit_producing_item.h"
#include "scenes/base_scene.h"
#include "scenes/ui_builder.h"
#include "scenes/world_builder.h"

namespace drillmoor {

using namespace engine;

namespace {

constexpr float kLayer = 0.3f;
// Half the gap within a pair: the two anchors lie 0.7 apart.
constexpr float kAnchorSpread = 0.35f;
constexpr float kPickUpSeconds = 0.5f;
constexpr int kUpgradeLooks = 3;

Text& WorldLabel(const std::string& name, Vector3 at, GameObject& parent) {
    return *Prop(name, at, &parent).Add<Text>();
}

// A base point with two anchors side by side: items lie in pairs, layer on layer.
Transform& PairedSlots(const std::string& name, Vector3 at, GameObject& parent) {
    // The anchors are children of the base point but are placed in the same space as the base, so
    // the spread is added to its position and not to zero.
    GameObject& base = Prop(name, at, &parent);
    Prop(name + "Left", at + Vector3{-kAnchorSpread, 0, 0}, &base);
    Prop(name + "Right", at + Vector3{kAnchorSpread, 0, 0}, &base);
    return base.GetTransform();
}

// All looks share one spot and only look0 starts active, so exactly one is visible at first. The
// list receives their holder, not the single looks.
void Looks(UnlockingManager& thing, GameObject& visual) {
    GameObject& looks = Prop("upgradeLooks", visual.GetTransform().Position(), &visual);
    for (int level = 0; level < kUpgradeLooks; ++level)
        Prop("look" + std::to_string(level), looks.GetTransform().Position(), &looks).SetActive(level == 0);
    thing.upgradeInformation.push_back(&looks);
}

// The prefix does several jobs at once: it names the root object, the saved item, the look of the
// visual and the icon. A prefix of Tent would give the sprite "Tent Icon", so renaming one means
// checking all of these.
void FillPurchasable(UnlockingManager& thing, const PurchasePlan& plan) {
    GameObject& root = thing.Owner();
    thing.itemInfoSavingName = plan.prefix;
    thing.buildingIndex = plan.index;
    thing.purchasingCost = plan.cost;
    thing.unlockingLevel = plan.level;
    thing.unlockingDay = plan.day;
    thing.unlockableDiscription = plan.description;
    thing.itemSprite = std::string(plan.prefix) + " Icon";

    GameObject& visual = Shown("visualProp", plan.at, {plan.prefix}, &root).Owner();
    thing.visualProp = &visual;
    Looks(thing, visual);

    GameObject& pad = Area("purchasingTrigger", "UnlockableBuilding", plan.pad, {2.4f, 2, 2.4f}, root);
    // Area has already put the box on the pad, so Get finds it here.
    thing.purchasingTrigger = pad.Get<BoxCollider>();
    thing.purchasingAreaIndicator =
        &Shown("purchasingAreaIndicator", plan.pad, {"PurchasePad"}, &pad).Owner();
    thing.purchasingCostText = &WorldLabel("purchasingCostText", plan.pad + Vector3{0, 0.1f, 0}, pad);
    thing.moneyIcon = &WorldPicture("moneyIcon", plan.pad + Vector3{0, 0.2f, 0}, pad).GetTransform();
    // The lock sign hangs under the root and not under the pad, so either can be switched without
    // the other. The cost text and money icon are children of the pad and go with it.
    GameObject& locked = Shown("canPurchaseAreaIndicator", plan.pad, {"LockSign"}, &root).Owner();
    thing.canPurchaseAreaIndicator = &locked;
    thing.canPurchaseItemInfoText =
        &WorldLabel("canPurchaseItemInfoText", plan.pad + Vector3{0, 2, 0}, locked);
    GameObject& info = Prop("infoIndicator", plan.pad + Vector3{0, 2, 0}, &root);
    thing.infoIndicator = &info;
    thing.unlockableInfoText = &WorldLabel("unlockableInfoText", plan.pad + Vector3{0, 2, 0}, info);
    thing.visualPropIcon = &WorldPicture("visualPropIcon", plan.pad + Vector3{0, 2.5f, 0}, info);
}

// The production timer over the building, with its fill and the product's icon.
void ProductionTimer(RawMaterialProductionManager& building, Vector3 at) {
    GameObject& timer = Prop("spawnTimerIndicator", at, &building.Owner());
    building.spawnTimerIndicator = &timer;
    building.spawnTimerFillImage = &WorldPicture("spawnTimerFillImage", at, timer);
    building.spawnIcon = &WorldPicture("spawnIcon", at, timer);
    // Built from the name that the purchase step stored; if that were still empty, the sprite
    // would be just " Product".
    building.producingItemSprite = building.itemInfoSavingName + " Product";
}

// Adds one stocked material per plan entry, in plan order, and a single stocking area shared by
// all of them.
void Inputs(RawMaterialProductionManager& building, const std::vector<InputPlan>& inputs, Vector3 stocking) {
    GameObject& root = building.Owner();
    const std::vector<Template> items = CarriedItems();
    for (const InputPlan& input : inputs) {
        RawMaterialInfo info;
        info.type = input.type;
        info.noOfRawMatUnitsNeeded = input.need;
        info.maxMaterialCapacity = input.capacity;
        info.rawMaterialPlacementPos = &PairedSlots("rawMaterialPlacementPos", input.at, root);
        // Kept apart from rawMaterialPlacementPos, whose children are the two anchors.
        info.rawMaterialP = &Prop("rawMaterialP", input.at, &root);
        info.rawMatIndicator = &Shown("rawMatIndicator", input.at, {"InputMarker"}, &root).Owner();
        info.rawMatStockInfo = &WorldLabel("rawMatStockInfo", input.at + Vector3{0, 2, 0}, root);
        // A gun input's item k is the gun of weapon type k.
        const bool gun = input.type == RawMaterialType::Rifle || input.type == RawMaterialType::M16 ||
                         input.type == RawMaterialType::Bazooka;
        // Any gun input gets all three gun templates, whichever gun it names: Rifle at 0, M16 at
        // 1, Bazooka at 2. Any other material gets a list of one, taken from CarriedItems by its
        // enum value, so that list and the enum must stay in the same order.
        if (gun)
            info.rawMatPrefabs = {items[static_cast<size_t>(RawMaterialType::Rifle)],
                                  items[static_cast<size_t>(RawMaterialType::M16)],
                                  items[static_cast<size_t>(RawMaterialType::Bazooka)]};
        else
            info.rawMatPrefabs = {items[static_cast<size_t>(input.type)]};
        building.requiredRawMaterials.push_back(std::move(info));
    }
    // A building without inputs gets no stocking area, and stockingDetectorCol is left as it was.
    if (!inputs.empty())
        building.stockingDetectorCol =
            &Area("stockingDetectorCol", "RawMatStocking", stocking, {3.5f, 2, 2.5f}, root);
}

}  // namespace

void TriggerBox(GameObject& object, Vector3 size) {
    auto* box = object.Add<BoxCollider>();
    box->isTrigger = true;
    box->size = size;
    // Lifts the box by half its height so that it stands on the object's origin: a height of 2
    // reaches from 0 to 2 instead of from -1 to 1.
    box->center = {0, size.y / 2, 0};
}

GameObject& Area(const std::string& name, const char* tag, Vector3 at, Vector3 size, GameObject& parent) {
    GameObject& area = Prop(name, at, &parent);
    area.tag = tag;
    TriggerBox(area, size);
    return area;
}

Image& WorldPicture(const std::string& name, Vector3 at, GameObject& parent) {
    auto* picture = Prop(name, at, &parent).Add<Image>();
    // The object's name doubles as the sprite's name, so renaming a picture also changes what it
    // shows.
    picture->sprite = name;
    // World pictures must not catch taps meant for the controls.
    picture->raycastTarget = false;
    return *picture;
}

MoneyGenrator& BuildCashPile(const CashPilePlan& plan, GameObject* parent) {
    GameObject& pile = Prop(plan.name, plan.at, parent);
    TriggerBox(pile, {2, 2, 2});
    auto* cash = pile.Add<MoneyGenrator>();
    cash->moneyPrefeb = Templates::Find(base_template::kCashStack);
    cash->parentTransform = &pile.GetTransform();
    cash->moneySpawnPos = &Prop("moneySpawnPos", plan.from, &pile).GetTransform();
    // The anchors under a point of their own: the bundles, under the pile, are no anchors.
    GameObject& slots = Prop("childInfoTransform", plan.at, &pile);
    // Centres the row on the pile with 0.5 between anchors. Three anchors start at -0.5 and lie at
    // -0.5, 0 and 0.5; four start at -0.75 and end at 0.75; a single one lies at 0.
    const float first = -0.25f * static_cast<float>(plan.anchors - 1);
    for (int anchor = 0; anchor < plan.anchors; ++anchor)
        Prop("cashAnchor" + std::to_string(anchor),
             plan.at + Vector3{first + 0.5f * static_cast<float>(anchor), 0, 0}, &slots);
    cash->childInfoTransform = &slots.GetTransform();
    cash->moneyPerSoliderWillGenrate = plan.perBundle;
    cash->moneySaveInfo = plan.key;
    return *cash;
}

BezierPath& ScenePath(const std::string& name, Vector3 at, std::vector<Vector3> points, GameObject* parent) {
    auto* path = Prop(name, at, parent).Add<BezierPath>();
    path->SetPoints(std::move(points));
    return *path;
}

// T must derive from UnlockingManager, since FillPurchasable takes the new component as one. The
// caller gets the full type back and can pass it on to the fitting functions.
template <class T>
T& BuildPurchasable(const PurchasePlan& plan) {
    auto* thing = Prop(plan.prefix, plan.at).Add<T>();
    FillPurchasable(*thing, plan);
    return *thing;
}

// The template's body is in this source file, so other files can link only against the types
// instantiated here. A new kind of building needs its own line, or the link fails.
template UnlockingManager& BuildPurchasable<UnlockingManager>(const PurchasePlan&);
template RawMaterialProductionManager& BuildPurchasable<RawMaterialProductionManager>(const PurchasePlan&);
template UnitProducingItem& BuildPurchasable<UnitProducingItem>(const PurchasePlan&);
template BattleUnitProductionManager& BuildPurchasable<BattleUnitProductionManager>(const PurchasePlan&);
template GunTrainingBuildingManager& BuildPurchasable<GunTrainingBuildingManager>(const PurchasePlan&);
template JeepTrainingBuildingManager& BuildPurchasable<JeepTrainingBuildingManager>(const PurchasePlan&);
template TankTrainingBuildingManager& BuildPurchasable<TankTrainingBuildingManager>(const PurchasePlan&);
template RecruitmentManager& BuildPurchasable<RecruitmentManager>(const PurchasePlan&);

void FitProduction(RawMaterialProductionManager& building, const ProductionPlan& plan) {
    GameObject& root = building.Owner();
    // The product's enum value is its index in CarriedItems, the same rule that Inputs uses for
    // materials.
    building.resultingItem = CarriedItems()[static_cast<size_t>(plan.product)];
    building.productionInterval = plan.interval;
    building.maxItemsThatCanBeProduced = plan.capacity;
    building.spawnObjYOffset = kLayer;
    building.colleactionDelayTime = kPickUpSeconds;

    building.spawnPos = &PairedSlots("spawnPos", plan.pile, root);
    // The produced items' parent shares the pile's position but is not the slot base, whose
    // children are the anchors.
    building.producedItemP = &Prop("producedItemP", plan.pile, &root);
    building.collectDetectionCol =
        &Area("collectDetectionCol", "MatCollection", plan.pile, {2.2f, 2, 2.2f}, root);
    ProductionTimer(building, plan.pile + Vector3{0, 3, 0});
    GameObject& pickUp = Prop("playerTimerIndicator", plan.pile + Vector3{0, 2.5f, 0}, &root);
    pickUp.SetActive(false);
    building.playerTimerIndicator = &pickUp;
    Image& bar = WorldPicture("playerTimeIndicatorFillBar", plan.pile + Vector3{0, 2.5f, 0}, pickUp);
    // An empty bar under a hidden indicator: no pick-up is in progress yet.
    bar.fillAmount = 0;
    building.playerTimeIndicatorFillBar = &bar;
    building.noOfUnitsProducedText = &WorldLabel("noOfUnitsProducedText", plan.pile + Vector3{0, 2, 0}, root);
    building.productionIndicator =
        &Prop("productionIndicator", root.GetTransform().Position() + Vector3{0, 4, 0}, &root);
    // Dereferences visualProp, which BuildPurchasable sets; the animator goes on the visual and
    // not on the root.
    building.ProductionAnimator = building.visualProp->Add<Animator>();
    building.produtionAnimControlVarName = "Production";
    Inputs(building, plan.inputs, plan.stocking);
}

// The counterpart of FitProduction for units: they appear at one spawn point instead of paired
// slots, there is no collection area, and a second timer shows the training.
void FitUnitProduction(BattleUnitProductionManager& building, const UnitPlan& plan) {
    GameObject& root = building.Owner();
    const Vector3 over = root.GetTransform().Position() + Vector3{0, 3, 0};
    building.unitType = plan.unit;
    building.troopVariations = plan.templates;
    building.productionInterval = plan.interval;
    building.maxItemsThatCanBeProduced = plan.entries;
    building.trainingTimeInterval = plan.trainingSeconds;
    building.unitsRequiredForOneUnit = plan.crew;
    building.troopSavingName = plan.crewKey;
    building.spawnPos = &Prop("spawnPos", plan.spawn, &root).GetTransform();
    // Turns the spawn point the way the building faces, since Prop is given only a position.
    building.spawnPos->SetRotation(root.GetTransform().Rotation());
    ProductionTimer(building, over);
    // The signs are stacked above the root so they don't overlap: the count at 2.5, the production
    // timer at 3 and the training timer at 3.8.
    building.noOfUnitsProducedText = &WorldLabel("noOfUnitsProducedText", over + Vector3{0, -0.5f, 0}, root);
    GameObject& training = Hidden(Prop("trainingTimerIndicator", over + Vector3{0, 0.8f, 0}, &root));
    building.trainingTimerIndicator = &training;
    building.trainingTimerFillImage =
        &WorldPicture("trainingTimerFillImage", over + Vector3{0, 0.8f, 0}, training);
    for (size_t k = 0; k < plan.waiting.size(); ++k) {
        Transform& place = Prop("waitingPlace" + std::to_string(k), plan.waiting[k], &root).GetTransform();
        // crewFacing must not be zero, as a zero vector gives no direction to look in. All places
        // share this facing and keep the order of the plan.
        place.SetRotation(Quaternion::LookRotation(plan.crewFacing, Vector3::Up()));
        building.waitingFormationTransform.push_back(&place);
    }
    Inputs(building, plan.inputs, plan.stocking);
}

}  // namespace drillmoor
