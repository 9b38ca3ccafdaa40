// The cash: the barracks' pile, loose bundles on the parade ground and the briefcase on its ten-minute timer.

#include "base/money_brief_case_meta.h"
#include "base/money_genrator.h"
#include "scenes/base_scene.h"
#include "scenes/world_builder.h"

namespace drillmoor {

using namespace engine;

namespace {

constexpr Vector3 kPile{4, 0, -5};
constexpr Vector3 kBriefcase{0, 0, -12};

void Touchable(GameObject& object, Vector3 size) {
    auto* box = object.Add<BoxCollider>();
    box->isTrigger = true;
    box->size = size;
    box->center = {0, size.y / 2, 0};
}

void CashPile() {
    GameObject& pile = Prop("Barracks Cash", kPile);
    Touchable(pile, {2, 2, 2});
    auto* cash = pile.Add<MoneyGenrator>();
    cash->moneyPrefeb = Templates::Find(base_template::kCashStack);
    cash->parentTransform = &pile.GetTransform();
    cash->moneySpawnPos = &Prop("moneySpawnPos", kPile + Vector3{0, 0, 2}, &pile).GetTransform();
    GameObject& slots = Prop("childInfoTransform", kPile, &pile);
    for (int anchor = 0; anchor < 3; ++anchor)
        Prop("cashAnchor" + std::to_string(anchor),
             kPile + Vector3{-0.5f + 0.5f * static_cast<float>(anchor), 0, 0}, &slots);
    cash->childInfoTransform = &slots.GetTransform();
    cash->moneyPerSoliderWillGenrate = 10;
    cash->moneySaveInfo = "Barracks Cash Pile";
}

void Briefcase() {
    GameObject& spot = Prop("MoneyBriefCaseMeta", kBriefcase);
    Touchable(spot, {2.5f, 2, 2.5f});
    auto* briefcase = spot.Add<MoneyBriefCaseMeta>();
    briefcase->briefCaseMeta = Templates::Find(base_template::kBriefcase);
    briefcase->placeToSpawn = &Prop("placeToSpawn", kBriefcase, &spot).GetTransform();
    briefcase->timeToSpawnAfterSec = 600;
    briefcase->savingNameLastTimeColleacted = "Briefcase Collected";
}

}  // namespace

void BuildCashArea(BaseScene& /*base*/) {
    CashPile();
    for (int k = 0; k < 3; ++k) LooseCash({-12.f - static_cast<float>(k), 0, -6}, 10);
    Briefcase();
}

}  // namespace drillmoor
