// The base's templates: the carried items of each kind, the troop, the civilians of the recruitment line,
// the trained troops and vehicles of the army, the cash and the briefcase.

#include <array>
#include <string>

#include "base/base_types.h"
#include "base/cash_bundle_colleact.h"
#include "base/meta_troop_gun_and_dress.h"
#include "base/raw_material_info_script.h"
#include "base/troop_movement_manager.h"
#include "scenes/base_scene.h"
#include "scenes/world_builder.h"

namespace drillmoor {

using namespace engine;

namespace {

// One row for each carried item: `path` is the key its template is registered and found under,
// `name` the name of the object made. `weapon` is read only when `gun` is true; in the other rows
// it has no effect.
struct CarriedKind {
    RawMaterialType type;
    const char* path;
    const char* name;
    bool gun;
    WeaponType weapon;
};

// Metal comes off the producers as helmets; rifles, M16s and bazookas are gun items.
constexpr std::array<CarriedKind, kRawMaterialKinds> kCarried{{
    {RawMaterialType::Helmet, "Base/Helmet", "helmetItem", false, WeaponType::Rifle},
    {RawMaterialType::GunPowder, "Base/Gun Powder", "gunPowderItem", false, WeaponType::Rifle},
    {RawMaterialType::Rifle, "Base/Rifle", "rifleItem", true, WeaponType::Rifle},
    {RawMaterialType::M16, "Base/M16", "m16Item", true, WeaponType::M16},
    {RawMaterialType::Bazooka, "Base/Bazooka", "bazookaItem", true, WeaponType::Bazooka},
    {RawMaterialType::M134, "Base/M134", "m134Item", false, WeaponType::M134},
}};

// An item carries one of two info components. A gun item also records its weapon: the M16 row
// gives a GunInfoScript with both its material and its weapon type set, the helmet row just a
// material type.
GameObject* CarriedItem(const CarriedKind& kind) {
    GameObject* item = GameObject::Create(kind.name);
    if (kind.gun) {
        auto* gun = item->Add<GunInfoScript>();
        gun->MaterialType = kind.type;
        gun->weaponType = kind.weapon;
    } else {
        item->Add<RawMaterialInfoScript>()->MaterialType = kind.type;
    }
    return item;
}

// A troop stands as an obstacle and walks as an agent; its body meets the base's trigger areas.
GameObject* Troop() {
    GameObject* troop = GameObject::Create("troop");
    auto* movement = troop->Add<TroopMovementManager>();
    movement->agent = troop->Add<NavAgent>();
    movement->agent->speed = 3;
    movement->obstacle = troop->Add<NavObstacle>();
    movement->obstacle->size = {0.8f, 2, 0.8f};
    // A new troop starts as an agent, so its obstacle is off. With both on at once it could stand
    // in its own way.
    movement->obstacle->SetEnabled(false);
    movement->charAnimator = troop->Add<Animator>();
    auto* body = troop->Add<Rigidbody>();
    // The agent moves the troop, so physics must neither push it nor let it fall.
    body->isKinematic = true;
    body->useGravity = false;
    auto* shape = troop->Add<CapsuleCollider>();
    shape->radius = 0.35f;
    shape->height = 1.8f;
    // Half of the 1.8 height, which puts the capsule's foot at the troop's origin, on the ground.
    shape->center = {0, 0.9f, 0};
    auto* looks = troop->Add<MetaTroopGunAndDress>();
    for (const char* gun : {"troopRifle", "troopM16"}) looks->gunColleaction.push_back(&Prop(gun, {}, troop));
    for (const char* dress : {"troopFatigues", "troopParadeDress"})
        looks->dressColleaction.push_back(&Prop(dress, {}, troop));
    // The numbers are places in the lists filled above, so the lists come first: 0 is the rifle
    // and the fatigues.
    looks->EnableNpcGun(0);
    looks->EnableNpcDress(0);
    return troop;
}

// A walker of the army's pipeline. It has no body of its own: it walks through the base's areas without
// setting any of them off.
template <class Movement>
Movement& Walker(GameObject& unit, float speed) {
    // Movement can be any component with agent, obstacle and charAnimator fields. The reference
    // returned lets the caller set what differs, as TrainedTroop does with the weapon and Vehicle
    // with the obstacle's size.
    auto* movement = unit.Add<Movement>();
    movement->agent = unit.Add<NavAgent>();
    movement->agent->speed = speed;
    movement->obstacle = unit.Add<NavObstacle>();
    movement->obstacle->size = {0.8f, 2, 0.8f};
    movement->obstacle->SetEnabled(false);
    movement->charAnimator = unit.Add<Animator>();
    return *movement;
}

// A civilian of the recruitment line, in plain clothes; a recruit wears the uniform.
GameObject* Civilian() {
    GameObject* civilian = GameObject::Create("civilian");
    Walker<BattleUnitMovementManager>(*civilian, 3);
    auto* looks = civilian->Add<MetaTroopGunAndDress>();
    for (const char* dress : {"civilianClothes", "recruitUniform"})
        looks->dressColleaction.push_back(&Prop(dress, {}, civilian));
    // Place 0 is the plain clothes and place 1 the uniform, so the order of the names above
    // matters.
    looks->EnableNpcDress(0);
    return civilian;
}

struct TrainedKind {
    WeaponType weapon;
    const char* path;
};

// The order of the rows is the order of the list TrainedTroops returns.
constexpr std::array<TrainedKind, 4> kTrained{{
    {WeaponType::Rifle, "Base/Rifle Troop"},
    {WeaponType::M16, "Base/M16 Troop"},
    {WeaponType::Bazooka, "Base/Bazooka Troop"},
    {WeaponType::M134, "Base/M134 Troop"},
}};

GameObject* TrainedTroop(WeaponType weapon) {
    GameObject* troop = GameObject::Create("trainedTroop");
    Walker<TroopMovementManager>(*troop, 3).troopWeaponType = weapon;
    auto* looks = troop->Add<MetaTroopGunAndDress>();
    for (const char* gun : {"rifle", "m16", "bazooka", "m134"})
        looks->gunColleaction.push_back(&Prop(gun, {}, troop));
    // The weapon's number is used as a place in the gun list, so the names above must stand in the
    // order of WeaponType's values. A new weapon needs its gun at the matching place, or troops
    // will show the wrong one.
    looks->EnableNpcGun(static_cast<int>(weapon));
    return troop;
}

GameObject* Vehicle(const char* name, const char* look, float speed) {
    GameObject* vehicle = &Shown(name, {}, {look}).Owner();
    // Walker gives a person's obstacle of 0.8 by 2 by 0.8; a vehicle replaces it with a larger
    // one.
    Walker<BattleUnitMovementManager>(*vehicle, speed).obstacle->size = {2, 2, 3};
    return vehicle;
}

GameObject* Briefcase() {
    return &Shown("briefcase", {}, {"Briefcase"}).Owner();
}

// Just the look of a bundle, with no value and no collider. LooseCash uses the same look and adds
// both.
GameObject* CashStack() {
    return &Shown("cashStack", {}, {"CashStack"}).Owner();
}

}  // namespace

// Used in two ways: BuildCashArea calls it to place bundles directly, and the template below calls
// it with the origin and a value of 10.
GameObject& LooseCash(Vector3 at, int value) {
    GameObject& cash = Shown("looseCash", at, {"CashStack"}).Owner();
    cash.Add<CashBundleColleact>()->value = value;
    auto* touch = cash.Add<SphereCollider>();
    // A trigger reports the touch without blocking the way. Centred at 0.5 with a radius of 0.6,
    // it reaches from just below the ground to 1.1 metres.
    touch->isTrigger = true;
    touch->radius = 0.6f;
    touch->center = {0, 0.5f, 0};
    return cash;
}

void AddBaseTemplates(BuildList& builds) {
    // The builders keep a reference to their row and can run after this function has returned.
    // That works because the tables are constants at namespace scope; a local table would leave
    // the references dangling.
    for (const CarriedKind& kind : kCarried)
        builds.AddTemplate(kind.path, [&kind] { return CarriedItem(kind); });
    builds.AddTemplate(base_template::kTroop, Troop);
    builds.AddTemplate(base_template::kCivilian, Civilian);
    for (const TrainedKind& kind : kTrained)
        builds.AddTemplate(kind.path, [&kind] { return TrainedTroop(kind.weapon); });
    builds.AddTemplate(base_template::kJeep, [] { return Vehicle("jeep", "Jeep", 5); });
    builds.AddTemplate(base_template::kTank, [] { return Vehicle("tank", "Tank", 3); });
    builds.AddTemplate(base_template::kJet, [] { return Vehicle("jet", "Jet", 6); });
    builds.AddTemplate(base_template::kShip, [] { return Vehicle("ship", "Ship", 4); });
    builds.AddTemplate(base_template::kCashStack, CashStack);
    // Wrapped because LooseCash takes arguments and returns a reference, while the other builders
    // return a pointer.
    builds.AddTemplate(base_template::kLooseCash, [] { return &LooseCash({}, 10); });
    builds.AddTemplate(base_template::kBriefcase, Briefcase);
}

// Looks up the same paths that AddBaseTemplates registers, so that has to happen first. The result
// follows the table: rifle, M16, bazooka, M134.
std::vector<Template> TrainedTroops() {
    std::vector<Template> troops;
    for (const TrainedKind& kind : kTrained) troops.push_back(Templates::Find(kind.path));
    return troops;
}

// The list has one entry for each row of kCarried, in table order, so reordering the rows reorders
// it for every caller.
std::vector<Template> CarriedItems() {
    std::vector<Template> items;
    for (const CarriedKind& kind : kCarried) items.push_back(Templates::Find(kind.path));
    return items;
}

}  // namespace drillmoor
