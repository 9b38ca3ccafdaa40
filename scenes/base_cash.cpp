// The cash: the barracks' pile, loose bundles on the parade ground and the briefcase on its ten-minute timer.

#include "base/money_brief_case_meta.h"
#include "base/money_genrator.h"
#include "scenes/base_buildings.h"
#include "scenes/base_scene.h"
#include "scenes/world_builder.h"

namespace drillmoor {

using namespace engine;

namespace {

constexpr Vector3 kPile{4, 0, -5};
constexpr Vector3 kBriefcase{0, 0, -12};

// The trigger box and the spawn point share the coordinates of kBriefcase, so whoever walks up to
// the briefcase stands in the 2.5 metre box around it. Move the constant and both follow.
void Briefcase() {
    GameObject& spot = Prop("MoneyBriefCaseMeta", kBriefcase);
    TriggerBox(spot, {2.5f, 2, 2.5f});
    auto* briefcase = spot.Add<MoneyBriefCaseMeta>();
    briefcase->briefCaseMeta = Templates::Find(base_template::kBriefcase);
    briefcase->placeToSpawn = &Prop("placeToSpawn", kBriefcase, &spot).GetTransform();
    briefcase->timeToSpawnAfterSec = 600;
    briefcase->savingNameLastTimeColleacted = "Briefcase Collected";
}

}  // namespace

void BuildCashArea(BaseScene& /*base*/) {
    // New bundles start at {4, 0, -3}, two metres along z from the pile.
    BuildCashPile({.name = "Barracks Cash",
                   .at = kPile,
                   .from = kPile + Vector3{0, 0, 2},
                   .perBundle = 10,
                   .key = "Barracks Cash Pile",
                   .anchors = 3});
    // The bundles lie at x = -12, -13 and -14. Their touch spheres have a radius of 0.6, so
    // neighbours overlap by 0.2 and one step can meet two.
    for (int k = 0; k < 3; ++k) LooseCash({-12.f - static_cast<float>(k), 0, -6}, 10);
    Briefcase();
}

}  // namespace drillmoor
