/*
 * Drives the avatar through steering, buying, picking up and stocking, and checks what each step
 * leaves on the HUD, in the buildings and in the settings. Most tests call the trigger handlers
 * directly with a building's area, as if the avatar had walked in or out, and then step the time;
 * the order of enter and leave matters, because a leave cuts short what the enter began. The
 * fixture supplies a producer, a factory with two inputs and a shop still to buy. Carried items
 * come off the producer's pile, go onto the avatar's stack and end in the factory's stock, and the
 * stack is saved along the way.
 */
#include "base/character_movement_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/ideal_ui_manager.h"
#include "base/raw_material_info_script.h"
#include "core/coin_economy_manager.h"
#include "core/input_manager.h"
#include "scenes/base_buildings.h"
#include "scenes/world_builder.h"
#include "tests/base/base_test.h"
#include "tests/support/expect_near.h"

namespace drillmoor::testing {
namespace {

// The saved stack as raw text, so the tests hold the stored form in place too. {"list":[0,5,5]} is
// a Helmet with two M134 above it, bottom first.
std::string StackKey() {
    return Settings::GetString("Player Stack Info");
}

class CharacterMovementManagerTest : public BaseTest {
  protected:
    // The base's HUD and avatar on open ground, a producer and a factory the scene has unlocked, and a shop
    // of 200 coins still to buy; far enough from the avatar that only the test brings them together.
    void StartAvatar(const std::function<void()>& beforeActivation = {}) {
        StartBase([this, beforeActivation] {
            // A slab 1 thick centred at -0.5 has its top at height 0, where the avatar and
            // buildings stand. It reaches 30 units each way, which covers the buildings at 20 and
            // their piles at 23.
            auto* ground = Prop("ground", {0, -0.5f, 0}).Add<BoxCollider>();
            ground->size = {60, 1, 60};
            ground->walkable = true;
            CameraAt("camera", {0, 20, -20}, {0, 0, 0});
            hud = &BuildBaseHud();
            avatar = &BuildBaseAvatar(*hud);
            producer = &BuildPurchasable<RawMaterialProductionManager>(
                {.prefix = "Metal Producer 1", .at = {20, 0, 0}, .pad = {20, 0, -3}});
            // Set by hand before the base goes live, so the producer works from the start without
            // being bought. It needs no input and makes a helmet every 2 s, up to 4.
            producer->isAlreadyUnlocked = true;
            FitProduction(
                *producer,
                {.product = RawMaterialType::Helmet, .pile = {22, 0, 0}, .interval = 2, .capacity = 4});
            factory = &BuildPurchasable<RawMaterialProductionManager>(
                {.prefix = "Rifle Production Unit 1", .at = {20, 0, 20}, .pad = {20, 0, 17}});
            factory->isAlreadyUnlocked = true;
            // The 30 s interval is longer than the stocking tests run, so no finished rifle
            // disturbs what they count. Input 0 takes helmets and input 1 gunpowder, and the tests
            // refer to them by these numbers.
            FitProduction(*factory, {.product = RawMaterialType::Rifle,
                                     .pile = {23, 0, 20},
                                     .interval = 30,
                                     .capacity = 2,
                                     .inputs = {{RawMaterialType::Helmet, {19, 0, 21}, 1, 5},
                                                {RawMaterialType::GunPowder, {21, 0, 21}, 1, 5}},
                                     .stocking = {20, 0, 20}});
            shop = &BuildPurchasable<UnlockingManager>(
                {.prefix = "Gun Powder Producer", .at = {-20, 0, 0}, .pad = {-20, 0, -3}, .cost = 200});
            // The last chance to change fields or add buildings before they go live.
            if (beforeActivation) beforeActivation();
        });
    }
    // Items of these kinds on the avatar's back, as picked up.
    void Carry(const std::vector<RawMaterialType>& kinds) {
        for (const RawMaterialType kind : kinds) {
            // Each item is put on the producer's pile and picked up in the usual way, so the
            // stack, its heights and its saved form come from the avatar's own code. The kind of
            // the item need not be what the producer makes.
            producer->manufacturedItems.push_back(
                Spawn(CarriedItems()[static_cast<size_t>(kind)], {22, 0, 0}));
            avatar->OnTriggerBegin(AreaOf(producer->collectDetectionCol));
            // The small extra makes sure the fill has completed before the leave, which would
            // otherwise cancel the pick-up.
            StepSeconds(producer->colleactionDelayTime + 0.02);
            avatar->OnTriggerEnd(AreaOf(producer->collectDetectionCol));
        }
    }
    float HeightOnStack(size_t i) const {
        // Measured from the stack's parent, so the avatar's own position does not enter into it.
        return avatar->collectedItems[i]->GetTransform().LocalPosition().y;
    }

    IdealUIManager* hud = nullptr;
    CharacterMovementManager* avatar = nullptr;
    RawMaterialProductionManager* producer = nullptr;
    RawMaterialProductionManager* factory = nullptr;
    UnlockingManager* shop = nullptr;
};

TEST_F(CharacterMovementManagerTest, TheJoystickSteersAPointAheadOfTheAvatar) {
    struct Case {
        const char* what;
        Vector2 drag;
        Vector3 ahead;
        bool turns;
    };
    // The reach grows with the drag up to 1.25 at 150 px: 75 px gives 75 / 150 * 1.25 = 0.625, and
    // 300 px is held at 1.25. The drag (9, 12) is 15 px long and still moves the point, by 0.075
    // and 0.1, but does not turn the avatar.
    const Case cases[] = {
        {"75 px right", {75, 0}, {0.625f, 0, 0}, true},
        {"300 px up, held to full tilt", {0, 300}, {0, 0, 1.25f}, true},
        {"under 15 px", {9, 12}, {0.075f, 0, 0.1f}, false},
    };
    StartAvatar();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The tap sets the point from which the drag is measured, so it has to come before the
        // hold.
        avatar->Tap({540, 600});
        avatar->GetTransform().SetRotation(Quaternion::Identity());
        // A previous position one back in both x and z makes the movement diagonal. That gives the
        // 45 degrees expected below, whatever the direction of the drag.
        avatar->prevPlayerPos = avatar->GetTransform().Position() - Vector3{1, 0, 1};  // it came from there
        // The sound is on and the flag set before each case, so the small drag has footsteps to
        // stop and the larger ones have a flag to clear.
        avatar->walkAudio->Play();
        avatar->playItOnce = true;
        avatar->Hold(Vector2{540, 600} + c.drag);
        engine::testing::ExpectNear(avatar->refTrans->Position(),
                                    avatar->GetTransform().Position() + c.ahead);
        EXPECT_FALSE(avatar->agent->IsStopped());
        EXPECT_TRUE(avatar->agent->HasPath());
        const float turned = Quaternion::Angle(avatar->GetTransform().Rotation(), Quaternion::Identity());
        if (c.turns) {
            EXPECT_NEAR(turned, 45, 0.5f) << "it faces the way it moved";
            EXPECT_TRUE(avatar->walkAudio->IsPlaying());
            EXPECT_FALSE(avatar->playItOnce);
        } else {
            EXPECT_NEAR(turned, 0, 1e-3f);
            EXPECT_FALSE(avatar->walkAudio->IsPlaying()) << "the footsteps stop";
        }
        avatar->Release({});
    }
}

TEST_F(CharacterMovementManagerTest, TheHubsFingerWalksTheAvatarAndItsLiftRunsTheSpeedDown) {
    StartAvatar();
    StepSeconds(0.15);  // the handlers join the hub 0.1 s after the avatar became active
    const Vector3 start = avatar->GetTransform().Position();
    // Unlike the test above, this one goes through the input hub, so it also covers the avatar's
    // joining of its handlers.
    runtime->input().PressFinger(0, {540, 600});
    StepFrames(1);
    // A drag of 150 px, which is full tilt.
    runtime->input().MoveFinger(0, {690, 600});
    StepSeconds(1);
    EXPECT_GT(avatar->GetTransform().Position().x - start.x, 2.5f);
    EXPECT_GT(avatar->characterAnimator->GetFloat("Speed"), 0.5f);
    runtime->input().ReleaseFinger(0, {690, 600});
    StepFrames(1);
    EXPECT_TRUE(avatar->agent->IsStopped());
    const float speed = avatar->characterAnimator->GetFloat("Speed");
    StepSeconds(0.375);
    // The speed falls evenly over 0.75 s: half is left after 0.375 s, and after 0.4 s more it is
    // exactly 0. The agent itself stopped in the frame after the lift.
    EXPECT_NEAR(avatar->characterAnimator->GetFloat("Speed"), speed / 2, speed * 0.05f);
    StepSeconds(0.4);
    EXPECT_FLOAT_EQ(avatar->characterAnimator->GetFloat("Speed"), 0);

    // While the battle map is open the finger moves nothing.
    hud->battleMapPanel->SetActive(true);
    const Vector3 before = avatar->GetTransform().Position();
    // The same press and drag as before, so the open map is the one thing that differs.
    runtime->input().PressFinger(0, {540, 600});
    StepFrames(1);
    runtime->input().MoveFinger(0, {690, 600});
    StepSeconds(1);
    engine::testing::ExpectNear(avatar->GetTransform().Position(), before);
}

TEST_F(CharacterMovementManagerTest, StandingOnAPadWithThePriceBuysAfterTheRingFills) {
    // The coins are set before the base starts and match the price exactly, the least that allows
    // the purchase.
    Settings::SetInt("Coin Count", 200);
    StartAvatar();
    avatar->OnTriggerBegin(AreaOf(shop->purchasingTrigger));
    EXPECT_TRUE(shop->playerInteracting);
    EXPECT_TRUE(hud->playerInteractionUiRectTransform->Owner().IsActive());
    EXPECT_FALSE(hud->rewardPanel->IsActive());
    // The ring takes 1.5 s, so it is half full here and complete after the further 0.8 s.
    StepSeconds(0.75);
    EXPECT_NEAR(hud->playerInteractionFillBar->FillAmount(), 0.5f, 0.05f);
    StepSeconds(0.8);
    EXPECT_FALSE(hud->playerInteractionUiRectTransform->Owner().IsActive());
    EXPECT_FALSE(shop->playerInteracting);
    // The ring closing ends the standing on the pad, but the payment and the unlock are looked for
    // only after this extra time.
    StepSeconds(1.1);
    EXPECT_EQ(Settings::GetInt("Coin Count"), 0);
    EXPECT_TRUE(TypedSettings::GetBool("Gun Powder Producer Unlocked", false));
}

TEST_F(CharacterMovementManagerTest, LeavingThePadBeforeTheRingFillsBuysNothing) {
    Settings::SetInt("Coin Count", 200);
    StartAvatar();
    avatar->OnTriggerBegin(AreaOf(shop->purchasingTrigger));
    // Just short of the ring's 1.5 s. The 3 s waited after the leave would be enough for ring and
    // payment, had either gone on.
    StepSeconds(1.4);
    avatar->OnTriggerEnd(AreaOf(shop->purchasingTrigger));
    EXPECT_FALSE(hud->playerInteractionUiRectTransform->Owner().IsActive());
    EXPECT_FALSE(shop->playerInteracting);
    StepSeconds(3);
    EXPECT_EQ(Settings::GetInt("Coin Count"), 200);
    EXPECT_FALSE(TypedSettings::GetBool("Gun Powder Producer Unlocked", false));
}

TEST_F(CharacterMovementManagerTest, OneCoinShortThePadOffersAVideoThatUnlocksTheBuildingStoodAt) {
    // The price is 200, so with 199 the pad shows the video offer and no ring.
    Settings::SetInt("Coin Count", 199);
    StartAvatar();
    avatar->OnTriggerBegin(AreaOf(shop->purchasingTrigger));
    EXPECT_FALSE(hud->playerInteractionUiRectTransform->Owner().IsActive());
    EXPECT_TRUE(hud->rewardPanel->IsActive());
    EXPECT_TRUE(hud->unlockInfo->IsActive());
    EXPECT_FALSE(hud->moneyInfo->IsActive());
    // The offer is the building and no coins, so the money part is hidden and its amount reads 0.
    EXPECT_EQ(hud->rewardMoneyText->text, "0");
    EXPECT_TRUE(hud->isBuildingReward);
    EXPECT_EQ(hud->rewardPosition, "BuildingUnlockWithRv");
    hud->OnClickReawrdAcceptButton();
    StepFrames(2);
    EXPECT_TRUE(TypedSettings::GetBool("Gun Powder Producer Unlocked", false));
    // The video replaces the price entirely; the 199 coins are not taken as a part payment.
    EXPECT_EQ(Settings::GetInt("Coin Count"), 199);

    // Walked away from, the offer goes.
    avatar->OnTriggerEnd(AreaOf(shop->purchasingTrigger));
    EXPECT_FALSE(hud->rewardPanel->IsActive());
    // Leaving also clears the flag and the position name, so a later offer on the shared panel
    // does not start with this building's values.
    EXPECT_FALSE(hud->isBuildingReward);
    EXPECT_TRUE(hud->rewardPosition.empty());
}

TEST_F(CharacterMovementManagerTest, AProductLeavesItsPileWhenItsFillCompletes) {
    StartAvatar();
    StepSeconds(2.05);
    ASSERT_EQ(producer->manufacturedItems.size(), 1u);
    // Held from before the pick-up, to show that the object on the pile is the very one that ends
    // on the avatar's back.
    const Ref<GameObject> product = producer->manufacturedItems[0];
    avatar->OnTriggerBegin(AreaOf(producer->collectDetectionCol));
    EXPECT_TRUE(producer->playerTimerIndicator->IsActive());
    StepSeconds(0.3);
    EXPECT_EQ(producer->manufacturedItems.size(), 1u) << "still on the pile while it fills";
    EXPECT_TRUE(avatar->collectedItems.empty());
    StepSeconds(0.25);
    EXPECT_TRUE(producer->manufacturedItems.empty());
    ASSERT_EQ(avatar->collectedItems.size(), 1u);
    EXPECT_EQ(avatar->collectedItems[0], product);
    EXPECT_EQ(product->GetTransform().Parent(), avatar->stackingStartPos.Get());
    // The stack and the smaller pile are both saved by the time the fill is done, so the product
    // is not counted in two places after a load.
    EXPECT_EQ(StackKey(), R"({"list":[0]})");
    EXPECT_EQ(Settings::GetInt("Metal Producer 1 produced items count"), 0);
    EXPECT_FALSE(producer->playerTimerIndicator->IsActive());
    EXPECT_TRUE(avatar->characterAnimator->GetBool("Is Stacked"));

    // A fill cut short leaves the product on the pile.
    avatar->OnTriggerEnd(AreaOf(producer->collectDetectionCol));
    // Long enough for the producer to make its next helmet.
    StepSeconds(2);
    ASSERT_EQ(producer->manufacturedItems.size(), 1u);
    avatar->OnTriggerBegin(AreaOf(producer->collectDetectionCol));
    StepSeconds(0.2);
    avatar->OnTriggerEnd(AreaOf(producer->collectDetectionCol));
    EXPECT_FALSE(producer->playerTimerIndicator->IsActive());
    // The bar is emptied with the fill cut short, so the next try starts from nothing.
    EXPECT_FLOAT_EQ(producer->playerTimeIndicatorFillBar->FillAmount(), 0);
    // A fill that ran on would have finished in this second. The next helmet is not due before
    // about 6 s, and the test has used about 5.8 s, so the pile's count of 1 is not blurred by new
    // goods.
    StepSeconds(1);
    EXPECT_EQ(producer->manufacturedItems.size(), 1u);
    EXPECT_EQ(avatar->collectedItems.size(), 1u);
}

TEST_F(CharacterMovementManagerTest, AFullStackTakesNothing) {
    StartAvatar();
    avatar->SetMaxCapacity(2);
    Carry({RawMaterialType::Helmet, RawMaterialType::Helmet, RawMaterialType::Helmet});
    EXPECT_EQ(avatar->collectedItems.size(), 2u);
    // Two items fit and the third stays behind. The three tries together last under 2 s, before
    // the producer's own first helmet, so the one item on the pile is the one refused.
    EXPECT_EQ(producer->manufacturedItems.size(), 1u);
}

TEST_F(CharacterMovementManagerTest, TheStackRisesItemByItemAndClosesUpWhenOneGoes) {
    StartAvatar();
    // Count stands for no kind at all, which is the answer for an empty stack.
    EXPECT_EQ(avatar->GetLastCollectionItemType(), RawMaterialType::Count);
    Carry({RawMaterialType::Helmet, RawMaterialType::M134, RawMaterialType::M134});
    StepSeconds(0.3);  // the last item settles
    EXPECT_FLOAT_EQ(HeightOnStack(0), 0);
    // Each item lifts the next by 0.3, so the third one lies at 0.6.
    EXPECT_FLOAT_EQ(HeightOnStack(1), 0.3f);
    EXPECT_FLOAT_EQ(HeightOnStack(2), 0.6f);
    EXPECT_EQ(avatar->GetLastCollectionItemType(), RawMaterialType::M134);
    EXPECT_EQ(StackKey(), R"({"list":[0,5,5]})");
    // The bottom item is dropped into the factory, which takes no M134: the rest close up.
    avatar->OnTriggerBegin(AreaOf(factory->stockingDetectorCol));
    StepSeconds(0.06);
    ASSERT_EQ(avatar->collectedItems.size(), 2u);
    EXPECT_FLOAT_EQ(HeightOnStack(0), 0);
    // With the helmet gone from below, the two M134 come down from 0.3 and 0.6 to 0 and 0.3.
    EXPECT_FLOAT_EQ(HeightOnStack(1), 0.3f);
    StepSeconds(1);
    EXPECT_EQ(avatar->collectedItems.size(), 2u) << "a kind no input takes stays on the stack";
}

TEST_F(CharacterMovementManagerTest, AStockingPassDropsOneItemIntoEachInputSavingStackAndStockTogether) {
    StartAvatar();
    Carry({RawMaterialType::Helmet, RawMaterialType::GunPowder, RawMaterialType::Helmet});
    avatar->OnTriggerBegin(AreaOf(factory->stockingDetectorCol));
    // The first drop, and both saves in its frame.
    EXPECT_EQ(factory->requiredRawMaterials[0].rawMaterialList.size(), 1u);
    EXPECT_EQ(factory->requiredRawMaterials[1].rawMaterialList.size(), 0u);
    // Read with no time stepped since the enter, so the drop, the stack's save and the stock's
    // save happen together. Of the two helmets the lower one goes: 0, 1, 0 becomes 1, 0.
    EXPECT_EQ(StackKey(), R"({"list":[1,0]})");
    EXPECT_EQ(Settings::GetInt("Rifle Production Unit 1 needed mat 0 count"), 1);
    StepSeconds(0.06);
    EXPECT_EQ(factory->requiredRawMaterials[1].rawMaterialList.size(), 1u) << "0.05 s later, the next input";
    EXPECT_EQ(StackKey(), R"({"list":[0]})");
    EXPECT_EQ(Settings::GetInt("Rifle Production Unit 1 needed mat 1 count"), 1);
    // About 0.16 s after the enter the second helmet is still carried. It waits for the next pass,
    // which is over by 0.41 s.
    StepSeconds(0.1);
    EXPECT_EQ(avatar->collectedItems.size(), 1u) << "a pass drops one item into each input";
    StepSeconds(0.25);
    EXPECT_TRUE(avatar->collectedItems.empty());
    EXPECT_EQ(factory->requiredRawMaterials[0].rawMaterialList.size(), 2u);
    // One helmet and one gunpowder are enough for a cycle, so the stocking has started the
    // factory.
    EXPECT_TRUE(factory->productionEnumRef.IsRunning());
}

TEST_F(CharacterMovementManagerTest, ADroppedItemTakesTheNextAnchorOfItsStock) {
    StartAvatar([this] {
        // Two more anchors are added as children of the input's placement point, which makes four
        // in all.
        Transform& base = *factory->requiredRawMaterials[0].rawMaterialPlacementPos;
        Prop("third", {19, 0, 22}, &base.Owner());
        Prop("fourth", {19.5f, 0, 22}, &base.Owner());
        // Raised from 5, because the five items put in below would fill the stock and the sixth
        // would be refused.
        factory->requiredRawMaterials[0].maxMaterialCapacity = 10;
    });
    for (int k = 0; k < 5; ++k)
        factory->requiredRawMaterials[0].rawMaterialList.push_back(Spawn(CarriedItems()[0], {19, 0, 21}));
    Carry({RawMaterialType::Helmet});
    avatar->OnTriggerBegin(AreaOf(factory->stockingDetectorCol));
    StepSeconds(0.3);
    const GameObject& dropped = *factory->requiredRawMaterials[0].rawMaterialList.back();
    // The new item has index 5 among the stock. With four anchors it takes anchor 5 % 4 = 1 in
    // layer 5 / 4 = 1, and one layer up is 0.3.
    const Vector3 anchor = factory->requiredRawMaterials[0].rawMaterialPlacementPos->Child(1)->Position();
    engine::testing::ExpectNear(dropped.GetTransform().Position(), {anchor.x, 0.3f, anchor.z});
}

TEST_F(CharacterMovementManagerTest, OnlyLeavingTheAreaBeingStockedStopsTheStocking) {
    RawMaterialProductionManager* second = nullptr;
    StartAvatar([this, &second] {
        second = &BuildPurchasable<RawMaterialProductionManager>(
            {.prefix = "Jeep Production Unit 1", .at = {-20, 0, 20}, .pad = {-20, 0, 17}});
        second->isAlreadyUnlocked = true;
        FitProduction(*second, {.product = RawMaterialType::Rifle,
                                .pile = {-23, 0, 20},
                                .interval = 30,
                                .capacity = 1,
                                .inputs = {{RawMaterialType::Helmet, {-20, 0, 21}, 1, 5}},
                                .stocking = {-20, 0, 20}});
    });
    Carry({RawMaterialType::Helmet, RawMaterialType::Helmet, RawMaterialType::Helmet});
    // The first drop comes with the enter itself, so this building already has its one helmet
    // before the avatar is sent to the factory.
    avatar->OnTriggerBegin(AreaOf(second->stockingDetectorCol));
    avatar->OnTriggerBegin(AreaOf(factory->stockingDetectorCol));  // the area entered last is stocked
    // A late leave from the earlier area. It must not stop the stocking that now belongs to the
    // factory, so the two helmets left both arrive there: 1 + 2 = 3.
    avatar->OnTriggerEnd(AreaOf(second->stockingDetectorCol));
    StepSeconds(1);
    EXPECT_EQ(second->requiredRawMaterials[0].rawMaterialList.size(), 1u);
    EXPECT_EQ(factory->requiredRawMaterials[0].rawMaterialList.size(), 2u);
    avatar->OnTriggerEnd(AreaOf(factory->stockingDetectorCol));
    EXPECT_FALSE(avatar->rawMatStockingEnumRef.IsRunning());
}

TEST_F(CharacterMovementManagerTest, TheSavedStackIsOnTheAvatarsBackWhenTheBaseOpens) {
    // Written before the start, as the stack is rebuilt while the base opens. The 9 is no known
    // kind: it is logged and skipped, and the item after it moves down, so the top one lies at 0.6
    // and not 0.9.
    TypedSettings::SetList<int>("Player Stack Info", {0, 1, 9, 0});
    StartAvatar();
    ASSERT_EQ(avatar->collectedItems.size(), 3u);
    EXPECT_EQ(avatar->GetLastCollectionItemType(), RawMaterialType::Helmet);
    EXPECT_FLOAT_EQ(HeightOnStack(2), 0.6f);
    EXPECT_EQ(avatar->collectedItems[1]->Get<RawMaterialInfoScript>()->MaterialType,
              RawMaterialType::GunPowder);
    EXPECT_TRUE(avatar->characterAnimator->GetBool("Is Stacked"));
    ASSERT_EQ(LogLines().size(), 1u);
    EXPECT_NE(LogLines()[0].find("kind 9"), std::string::npos) << LogLines()[0];
    // The kinds are sorted again: the factory takes both helmets and the powder.
    avatar->OnTriggerBegin(AreaOf(factory->stockingDetectorCol));
    // Enough for two passes: the first takes a helmet and the powder, the second the other helmet.
    StepSeconds(0.7);
    EXPECT_TRUE(avatar->collectedItems.empty());
}

TEST_F(CharacterMovementManagerTest, ASavedStackLongerThanTheAvatarCarriesIsCut) {
    // Twenty saved items against a stack of six. The surplus is dropped with a single log line and
    // not one for each item.
    TypedSettings::SetList<int>("Player Stack Info", std::vector<int>(20, 1));
    StartAvatar();
    EXPECT_EQ(avatar->collectedItems.size(), 6u);
    EXPECT_EQ(LogLines().size(), 1u);
}

TEST_F(CharacterMovementManagerTest, AHelpersBodyPicksUpAtOnceStocksAndBuysNothing) {
    StartAvatar([this] {
        // Set before the body goes live, because the type decides whether it joins the input hub
        // at all.
        avatar->selectPlayerType = SelectPlayerType::HelperNpc;
        avatar->maxStackCapasity = 3;
    });
    StepSeconds(2.05);
    avatar->OnTriggerBegin(AreaOf(producer->collectDetectionCol));
    // The same call that starts a timed fill for the avatar completes the pick-up here, with no
    // time stepped.
    EXPECT_EQ(avatar->collectedItems.size(), 1u) << "no fill to wait for";
    EXPECT_FALSE(producer->playerTimerIndicator->IsActive());
    // The key must stay absent, or a helper's load would replace what the avatar finds on its back
    // at the next start.
    EXPECT_FALSE(Settings::HasKey("Player Stack Info")) << "only the avatar's stack is saved";
    avatar->OnTriggerEnd(AreaOf(producer->collectDetectionCol));
    avatar->OnTriggerBegin(AreaOf(shop->purchasingTrigger));
    // The pad does not react to a helper at all, so neither the ring nor the video offer can
    // appear on the player's screen.
    EXPECT_FALSE(shop->playerInteracting);
    EXPECT_FALSE(hud->rewardPanel->IsActive());
    avatar->OnTriggerBegin(AreaOf(factory->stockingDetectorCol));
    EXPECT_TRUE(avatar->collectedItems.empty());
    EXPECT_EQ(factory->requiredRawMaterials[0].rawMaterialList.size(), 1u);
    EXPECT_FALSE(Settings::HasKey("Player Stack Info"));
    // The avatar's handlers join the hub 0.1 s after it becomes active, so by now a joining would
    // have happened.
    StepSeconds(0.15);
    EXPECT_TRUE(InputManager::instance->Hold.Empty()) << "a helper takes no input";
}

}  // namespace
}  // namespace drillmoor::testing
