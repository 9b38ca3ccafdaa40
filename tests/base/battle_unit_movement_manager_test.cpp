/*
 * Moves single units in a small scene and checks where they stand, which components are on and
 * what an arrival calls. Most tests place a CountingUnit on flat ground, give one order and step
 * the game time past the expected end. The scene is built inside a callback, so pointers to its
 * objects are filled in there and used only after the start call returns. The last test uses a
 * real troop and a production building instead.
 */
#include "base/battle_unit_movement_manager.h"

#include <gtest/gtest.h>

#include <string>

#include "base/raw_material_production_manager.h"
#include "base/troop_movement_manager.h"
#include "scenes/base_buildings.h"
#include "scenes/world_builder.h"
#include "tests/base/base_test.h"
#include "tests/support/expect_near.h"

namespace drillmoor::testing {
namespace {

// Replaces the arrival hook with a counter, so a test can tell a missing call from a repeated one.
class CountingUnit : public BattleUnitMovementManager {
  public:
    int reached = 0;
    void OnReached() override { ++reached; }
};

// A unit that walks and stands: an agent, an obstacle switched off, and an animator when asked.
CountingUnit& Unit(Vector3 at, bool animated = true, GameObject* parent = nullptr) {
    GameObject& body = Prop("unit", at, parent);
    auto* unit = body.Add<CountingUnit>();
    unit->agent = body.Add<NavAgent>();
    unit->obstacle = body.Add<NavObstacle>();
    unit->obstacle->SetEnabled(false);
    if (animated) unit->charAnimator = body.Add<Animator>();
    return *unit;
}

class BattleUnitMovementManagerTest : public BaseTest {
  protected:
    void StartOnGround(const std::function<void()>& build = {}) {
        StartBase([build] {
            // A box 1 high with its centre at -0.5 has its top at height 0, where the units are
            // placed.
            auto* ground = Prop("ground", {0, -0.5f, 0}).Add<BoxCollider>();
            ground->size = {40, 1, 40};
            ground->walkable = true;
            if (build) build();
        });
    }
};

TEST_F(BattleUnitMovementManagerTest, APathMoveEndsAtNineTenthsOfThePathAndStandsStill) {
    CountingUnit* unit = nullptr;
    BezierPath* path = nullptr;
    StartOnGround([&] {
        unit = &Unit({0, 0, 0});
        path = Prop("path", {0, 0, 0}).Add<BezierPath>();
        // The inner control points lie at thirds of a straight line, which makes progress along
        // the curve even: half the parameter is half the distance.
        path->SetPoints({{0, 0, 0}, {10.f / 3, 0, 0}, {20.f / 3, 0, 0}, {10, 0, 0}});
    });
    int actions = 0;
    // The move covers nine tenths of the 10 units in 2 seconds, so x is 4.5 after one second and 9
    // at the end.
    unit->MakeTroopFollowThePath(*path, 2, false, true, [&actions] { ++actions; });
    // The agent is off while the path drives the unit, and it has to be on again after the
    // arrival.
    EXPECT_FALSE(unit->agent->IsEnabled());
    StepSeconds(1);
    EXPECT_NEAR(unit->GetTransform().Position().x, 4.5f, 0.1f);
    EXPECT_FLOAT_EQ(unit->charAnimator->GetFloat("Speed"), 1);
    EXPECT_EQ(unit->reached, 0);
    // The extra 0.05 s takes the clock past the end of the 2 seconds, so the arrival has been
    // handled.
    StepSeconds(1.05);
    EXPECT_NEAR(unit->GetTransform().Position().x, 9, 1e-3f);
    EXPECT_FLOAT_EQ(unit->charAnimator->GetFloat("Speed"), 0);
    EXPECT_EQ(unit->reached, 1);
    EXPECT_EQ(actions, 1);
    EXPECT_TRUE(unit->agent->IsEnabled());
}

TEST_F(BattleUnitMovementManagerTest, AnArrivalRunsTheHookAndTheActionAndVanishesAsAsked) {
    struct Case {
        bool destroyWhenReach;
        bool callOnReachEvent;
    };
    const Case cases[] = {{false, false}, {false, true}, {true, false}, {true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.destroyWhenReach ? "destroy" : "stay") +
                     (c.callOnReachEvent ? ", hook" : ""));
        // Each case needs a fresh runtime. The old one is destroyed first, because a plain
        // assignment would create the new one while the old still exists.
        runtime.reset();
        runtime = std::make_unique<Runtime>();
        CountingUnit* unit = nullptr;
        GameObject* parent = nullptr;
        StartOnGround([&] {
            parent = &Prop("formation", {0, 0, 0});
            parent->GetTransform().SetEulerAngles({0, 90, 0});
            unit = &Unit({0, 0, 0}, true, parent);
        });
        // The Ref turns false once the unit is destroyed, which the raw pointer could not show.
        const Ref<CountingUnit> watched(unit);
        int actions = 0;
        unit->SendTroopTo({4, 0, 0}, c.destroyWhenReach, c.callOnReachEvent, [&actions] { ++actions; });
        EXPECT_TRUE(unit->agent->IsEnabled());
        EXPECT_FALSE(unit->obstacle->IsEnabled());
        StepSeconds(0.5);
        EXPECT_GT(unit->charAnimator->GetFloat("Speed"), 0) << "walking";
        StepSeconds(3);
        // The action depends on callOnReachEvent alone, so it also runs for a unit that vanishes
        // on arrival.
        EXPECT_EQ(actions, c.callOnReachEvent ? 1 : 0);
        EXPECT_EQ(static_cast<bool>(watched), !c.destroyWhenReach);
        // The remaining checks read the unit, so they apply only to the cases where it stays.
        if (!watched) continue;
        EXPECT_EQ(watched->reached, c.callOnReachEvent ? 1 : 0);
        EXPECT_NEAR(Vector3::Distance(watched->GetTransform().Position(), {4, 0, 0}), 0, 0.2f);
        EXPECT_LT(Quaternion::Angle(watched->GetTransform().Rotation(), parent->GetTransform().Rotation()),
                  0.5f)
            << "it takes its parent's facing";
        EXPECT_FLOAT_EQ(watched->charAnimator->GetFloat("Speed"), 0);
    }
}

TEST_F(BattleUnitMovementManagerTest, AUnitWithoutAnAnimatorWalksStandsAndArrives) {
    CountingUnit* unit = nullptr;
    StartOnGround([&] { unit = &Unit({0, 0, 0}, false); });
    unit->PlaceTroopAt({2, 0, 2});
    engine::testing::ExpectNear(unit->GetTransform().Position(), {2, 0, 2});
    // A placed unit stands as an obstacle with its agent off, and the order to walk that follows
    // has to work from that state.
    EXPECT_FALSE(unit->agent->IsEnabled());
    EXPECT_TRUE(unit->obstacle->IsEnabled());
    unit->SendTroopTo({-3, 0, 2}, false, true);
    StepSeconds(3);
    EXPECT_EQ(unit->reached, 1);
    EXPECT_NEAR(unit->GetTransform().Position().x, -3, 0.2f);
    // The text after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(LogLines().empty()) << LogLines().front();
}

TEST_F(BattleUnitMovementManagerTest, PlacedAtARotationAndMovedInAStraightLine) {
    CountingUnit* unit = nullptr;
    StartOnGround([&] { unit = &Unit({0, 0, 0}); });
    unit->PlaceTroopAt({1, 0, 1}, Quaternion::Euler(0, 180, 0));
    EXPECT_LT(Quaternion::Angle(unit->GetTransform().Rotation(), Quaternion::Euler(0, 180, 0)), 0.1f);
    EXPECT_FLOAT_EQ(unit->charAnimator->GetFloat("Speed"), 0);
    // The way from z = 1 to z = 5 takes 4 seconds at an even pace: z is 3 after two, and the
    // further 2.2 s go just past the end.
    unit->SendTroopTransformTo({1, 0, 5});
    StepSeconds(2);
    EXPECT_NEAR(unit->GetTransform().Position().z, 3, 0.1f);
    StepSeconds(2.2);
    EXPECT_NEAR(unit->GetTransform().Position().z, 5, 1e-3f);
    // This call passes no flags, so the arrival hook runs by default for a straight move.
    EXPECT_EQ(unit->reached, 1);
}

TEST_F(BattleUnitMovementManagerTest, AnimatorsComeByNameAndAnUnknownNameLeavesNone) {
    BuildList builds;
    CountingUnit* unit = nullptr;
    // The resource is registered under "Animator/", while ChangeAnimator is given the bare name.
    builds.AddResource("Animator/Troop Run",
                       AnimatorController{.name = "Troop Run", .states = {{.name = "Run"}}});
    builds.AddScene("s", [&unit] { unit = &Unit({0, 0, 0}); });
    StartBuilds(std::move(builds));
    unit->ChangeAnimator("Troop Run");
    EXPECT_EQ(unit->charAnimator->ControllerName(), "Troop Run");
    unit->ChangeAnimator("Troop Swim");
    // The unknown name clears the earlier controller instead of leaving "Troop Run" in place.
    EXPECT_EQ(unit->charAnimator->Controller(), nullptr);
}

TEST_F(BattleUnitMovementManagerTest, ADeathTriggerTakesTheUnit) {
    CountingUnit* unit = nullptr;
    GameObject* death = nullptr;
    GameObject* other = nullptr;
    StartOnGround([&] {
        unit = &Unit({0, 0, 0});
        death = &Prop("death", {0, 0, 0});
        death->tag = "DeathTrigger";
        death->Add<BoxCollider>()->isTrigger = true;
        other = &Prop("pad", {0, 0, 0});
        other->tag = "UnlockableBuilding";
        other->Add<BoxCollider>()->isTrigger = true;
    });
    const Ref<CountingUnit> watched(unit);
    // The trigger that must do no harm comes first, since after the death trigger there is no unit
    // left to test.
    unit->OnTriggerBegin(*other->Get<Collider>());
    StepFrames(1);
    EXPECT_TRUE(watched);
    unit->OnTriggerBegin(*death->Get<Collider>());
    // A frame passes before the check, which gives the removal time to take effect.
    StepFrames(1);
    EXPECT_FALSE(watched);
}

TEST_F(BattleUnitMovementManagerTest, ATroopStocksItselfIntoEachInputWithRoomAndProductionStarts) {
    RawMaterialProductionManager* building = nullptr;
    TroopMovementManager* troop = nullptr;
    StartOnGround([&] {
        building = &BuildPurchasable<RawMaterialProductionManager>(
            {.prefix = "Troop Tent 1", .at = {0, 0, 5}, .pad = {0, 0, 2}});
        building->isAlreadyUnlocked = true;
        FitProduction(*building, {.product = RawMaterialType::Rifle,
                                  .pile = {3, 0, 5},
                                  .interval = 5,
                                  .capacity = 2,
                                  .inputs = {{RawMaterialType::Rifle, {-1, 0, 6}, 1, 3}},
                                  .stocking = {0, 0, 5}});
    });
    // The troop spawns away from the building, and the trigger is then called by hand, so the test
    // does not depend on its walking there.
    troop = Spawn(Templates::Find(base_template::kTroop), {10, 0, 10})->Get<TroopMovementManager>();
    troop->OnTriggerBegin(*building->stockingDetectorCol->Get<Collider>());
    const RawMaterialInfo& input = building->requiredRawMaterials[0];
    // An ASSERT, because the next line reads element 0.
    ASSERT_EQ(input.rawMaterialList.size(), 1u);
    // The troop is itself the material: its own object joins the list and becomes a child of the
    // input's pile.
    EXPECT_EQ(input.rawMaterialList[0].Get(), &troop->Owner());
    EXPECT_EQ(troop->GetTransform().Parent(), &input.rawMaterialP->GetTransform());
    EXPECT_EQ(troop->currentInteractingItem.Get(), building);
    EXPECT_EQ(Settings::GetInt("Troop Tent 1 needed mat 0 count"), 1) << "saved as it joins";
    // Joining the input does not start production in the same call; it is running after a further
    // 0.06 s.
    EXPECT_FALSE(building->productionEnumRef.IsRunning());
    StepSeconds(0.06);
    EXPECT_TRUE(building->productionEnumRef.IsRunning());
    StepSeconds(0.2);
    EXPECT_FALSE(troop->rawMatStockingEnumRef.IsRunning()) << "one pass, then it ends";
    // About a quarter of a second has passed, far less than the interval of 5, so the one troop is
    // still in the list, and it has not been added twice.
    EXPECT_EQ(input.rawMaterialList.size(), 1u);
}

}  // namespace
}  // namespace drillmoor::testing
