/*
 * Checks the base HUD: counters, buttons, visits, timed adverts, watched-video rewards, purchase
 * effects and the tutorial pointer. The fixture builds the HUD in a scene, puts a listener on its
 * three reward lists and reads analytics, adverts and breadcrumbs back from the runtime's journal.
 * Interstitials and rewarded videos share a saved stamp: showing either one sets it, and the
 * advert loop counts its minute from there. Tests that depend on the time of day set the clock
 * before StartHud, since the loop reads it on entry. A scene load replaces the HUD, so a test that
 * reloads must fetch it again.
 */
#include "base/ideal_ui_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/character_movement_manager.h"
#include "base/ideal_tutorial_manager_v2.h"
#include "core/breadcrumbs_handler.h"
#include "core/coin_economy_manager.h"
#include "core/non_distructable_script.h"
#include "core/time_manager.h"
#include "scenes/world_builder.h"
#include "tests/base/base_test.h"
#include "tests/support/breadcrumb_text.h"
#include "tests/support/coin_widgets.h"
#include "tests/support/expect_near.h"

namespace drillmoor::testing {
namespace {

constexpr const char* kMidMetaShown = "interstitial \"MidMeta\" shown";

// Counts the watched-video lists it is on.
class RewardListener : public Behaviour {
  public:
    std::vector<std::string> heard;
    void Plain() { heard.push_back("plain"); }
    void Briefcase() { heard.push_back("briefcase"); }
    void Building() { heard.push_back("building"); }
};

class IdealUIManagerTest : public BaseTest {
  protected:
    // The base HUD of the scene, a camera, and what lives across scenes from the boot scene.
    void StartHud() {
        StartBase([this] {
            // The scene function runs again on each reload of the base, while the persistent
            // object outlives the scene. Without this check a reload would create a second one.
            if (!NonDistructableScript::Instance) {
                GameObject* kept = GameObject::Create("persistent");
                kept->Add<NonDistructableScript>();
                kept->Add<BreadcrumbsHandler>();
            }
            CameraAt("camera", {0, 20, -20}, {0, 0, 0});
            BuildBaseHud();
            listener = GameObject::Create("listener")->Add<RewardListener>();
        });
        hud = IdealUIManager::instance.Get();
        // The listener is added to this HUD alone. After a scene load the new HUD has none of
        // these entries, so a test that reloads can't count rewards unless it adds them again.
        hud->rewardColleactAction.Add(listener, &RewardListener::Plain);
        hud->briefCaseRewardColleactAction.Add(listener, &RewardListener::Briefcase);
        hud->buildingRewardColleactAction.Add(listener, &RewardListener::Building);
    }
    std::vector<std::string> Breadcrumbs() const {
        std::vector<std::string> texts;
        for (const std::string& line : Journal("breadcrumb")) texts.push_back(BreadcrumbText(line));
        return texts;
    }
    // Counts whole journal lines that equal the text, so a line with one more word is not counted.
    int Count(std::string_view channel, const std::string& text) const {
        const std::vector<std::string> lines = Journal(channel);
        return static_cast<int>(std::count(lines.begin(), lines.end(), text));
    }
    // World points become screen pixels with z set to 0, the form in which the HUD places its
    // elements. The camera must stay where it was when the HUD placed them, or the two will
    // differ.
    Vector3 OnScreen(Vector3 world) const {
        const Vector3 screen = Camera::Main()->WorldToScreen(world);
        return {screen.x, screen.y, 0};
    }

    IdealUIManager* hud = nullptr;
    RewardListener* listener = nullptr;
};

// This fixture stays apart from BaseTest because its scene holds just the HUD component, a coin
// label and a panel.
class IdealUIManagerCounterTest : public engine::testing::RuntimeTest {};

TEST_F(IdealUIManagerCounterTest, TheCounterFollowsTheBalanceOnAPanelOf40ACharacterAnd75) {
    StartScene([] {
        auto* base = GameObject::Create("IdealUIManager")->Add<IdealUIManager>();
        const CoinWidgets coins = MakeCoinWidgets("base ");
        base->coinCount = coins.label;
        base->coinPanel = coins.panel;
    });
    IdealUIManager& base = *IdealUIManager::instance;
    EXPECT_EQ(base.coinCount->text, "200") << "the balance shows as the base opens";
    // Three characters give 3 * 40 + 75 = 195, and the four of "9999" below give 4 * 40 + 75 =
    // 235.
    EXPECT_FLOAT_EQ(base.coinPanel->LocalSize().x, 195);
    CoinEconomyManager::EarnedCoins(9999);
    EXPECT_EQ(base.coinCount->text, "9999");
    EXPECT_FLOAT_EQ(base.coinPanel->LocalSize().x, 235);
}

TEST_F(IdealUIManagerTest, AVisitStartsOnceAcrossReloadsAndEndsAtBack) {
    Settings::SetInt("Coin Count", 350);
    // The mission reported to analytics is the day less one, so day 6 gives lastMissionID=5.
    Settings::SetInt("CurrentDay", 6);
    // Scene 0 is the base. Back loads the scene named here, which is why leaving the base leads
    // straight into a new visit below.
    Settings::SetInt("LevelNo", 0);
    TypedSettings::SetBool("Map Tut Showed", true);
    StartHud();
    EXPECT_EQ(hud->coinCount->text, "350");
    EXPECT_FLOAT_EQ(hud->coinPanel->LocalSize().x, 195);
    EXPECT_TRUE(hud->mapButton->IsActive());
    EXPECT_EQ(hud->currentDay, 6);
    EXPECT_TRUE(NonDistructableScript::Instance->storeEnabled);
    EXPECT_EQ(Breadcrumbs().back(), "QZ_DEBUG:: IdealUIManager: LoadedIdleScene");

    // The base reloads itself inside the visit (as the battle map does): no second entry.
    Scenes::Load(0);
    StepFrames(2);
    // The reload destroyed the first HUD, so the pointer kept by the fixture must be fetched again
    // before Back is called on it.
    hud = IdealUIManager::instance.Get();
    EXPECT_EQ(Count("analytics", "event enterIdleGame lastMissionID=5"), 1);

    // Back ends the visit: it closes the store, logs the exit and stamps the advert time. The
    // checks before the next step show that this happens within the call, ahead of the scene
    // change.
    hud->Back();
    EXPECT_FALSE(NonDistructableScript::Instance->storeEnabled);
    EXPECT_EQ(Count("analytics", "event exitIdleGame lastMissionID=5"), 1);
    EXPECT_EQ(Settings::GetString("Last Meta inter WatchTime"), TimeManager::GetDeviceTime());
    StepFrames(2);
    // Back loads "LevelNo", which here is the base again: a new visit.
    EXPECT_EQ(Count("analytics", "event enterIdleGame lastMissionID=5"), 2);
}

TEST_F(IdealUIManagerTest, ASecondHudGoesAndStartsNoVisit) {
    StartHud();
    // The second HUD removes itself within a frame, and the Ref then turns false. The breadcrumb
    // count below proves that it left before it logged an entry.
    const Ref<IdealUIManager> second(GameObject::Create("second")->Add<IdealUIManager>());
    StepFrames(1);
    EXPECT_EQ(IdealUIManager::instance.Get(), hud);
    EXPECT_FALSE(second);
    const std::vector<std::string> breadcrumbs = Breadcrumbs();
    EXPECT_EQ(
        std::count(breadcrumbs.begin(), breadcrumbs.end(), "QZ_DEBUG:: IdealUIManager: LoadedIdleScene"), 1);
}

TEST_F(IdealUIManagerTest, TheBattleAndMapButtonsNeverShowTogether) {
    struct Case {
        bool mapTutorialDone;
        bool inBattleArea;
        bool battleShown;
        bool mapShown;
    };
    // The battle button follows the battle area alone. The map button needs the finished map
    // tutorial and a place outside that area, so the last row shows neither.
    const Case cases[] = {{true, true, true, false},
                          {true, false, false, true},
                          {false, true, true, false},
                          {false, false, false, false}};
    StartHud();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mapTutorialDone ? "map tutorial done" : "no map tutorial") +
                     (c.inBattleArea ? ", in the battle area" : ""));
        TypedSettings::SetBool("Map Tut Showed", c.mapTutorialDone);
        hud->SetBattleButtonVisibility(c.inBattleArea);
        EXPECT_EQ(hud->battleButton->IsActive(), c.battleShown);
        EXPECT_EQ(hud->mapButton->IsActive(), c.mapShown);
    }
}

TEST_F(IdealUIManagerTest, TheBattleButtonOpensTheMapAndHidesThePlayersAvatar) {
    StartHud();
    auto* avatar = Prop("avatar", {}).Add<CharacterMovementManager>();
    hud->playerAvatar = avatar;
    // The event fires and the button hides inside the click itself, while the panel waits for its
    // delay.
    int fired = 0;
    hud->battleEvent.Add([&fired] { ++fired; });
    hud->SetBattleButtonVisibility(true);
    hud->BattleButtonClick();
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(hud->battleButton->IsActive());
    // The checks fall 0.05 s before the delay ends, 0.05 s after it and 0.55 s after it. The
    // avatar is still active at the second and gone at the third, so it is hidden behind the
    // faded-in panel and not at the click.
    StepSeconds(hud->battlePanelOpenDelay - 0.05);
    EXPECT_FALSE(hud->battleMapPanel->IsActive()) << "the panel shows as its fade starts";
    StepSeconds(0.1);
    EXPECT_TRUE(hud->battleMapPanel->IsActive());
    EXPECT_TRUE(avatar->Owner().IsActive());
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(hud->battleCanvasGroup->alpha, 1);
    EXPECT_FALSE(avatar->Owner().IsActive());
}

TEST_F(IdealUIManagerTest, CountersAndTheMapButtonsTint) {
    StartHud();
    hud->SetBattleUnitCount(12);
    hud->SetBattleUnitJeepCount(3);
    hud->SetBattleUnitTankCount(0);
    hud->SetBattleUnitJetCount(1);
    hud->SetBattleUnitShipCount(25);
    EXPECT_EQ(hud->battleUnitText->text, "12");
    EXPECT_EQ(hud->battleUnitJeepText->text, "3");
    EXPECT_EQ(hud->battleUnitTankText->text, "0");
    EXPECT_EQ(hud->battleUnitJetText->text, "1");
    EXPECT_EQ(hud->battleUnitShipText->text, "25");
    hud->SetMapButtonBattleStatus(true);
    EXPECT_FLOAT_EQ(hud->mapButtonImg->color.g, 0.7215686f);
    hud->SetMapButtonBattleStatus(false);
    EXPECT_FLOAT_EQ(hud->mapButtonImg->color.b, 0.6226415f);
}

// --- The interstitial loop

TEST_F(IdealUIManagerTest, TheFirstMidVisitAdvertComesAMinuteAfterEntryThenAMinuteAfterTheLast) {
    SetClock(2026, 3, 2, 10, 0, 0);
    StartHud();
    // The two checks stand at 59.9 s and 60.1 s, on either side of the minute.
    StepSeconds(59.9);
    EXPECT_EQ(Count("ad", kMidMetaShown), 0);
    StepSeconds(0.2);
    EXPECT_EQ(Count("ad", kMidMetaShown), 1);
    EXPECT_NE(std::find(Breadcrumbs().begin(), Breadcrumbs().end(),
                        "QZ_DEBUG:: MetaInterstitials: isInterShown = True"),
              Breadcrumbs().end());
    StepFrames(2);  // the advert's continue call comes in a later frame and stamps its end
    EXPECT_EQ(Settings::GetString("Last Meta inter WatchTime"), "10:01:00");
    EXPECT_EQ(Settings::GetString("Last Meta inter WatchTime Date"), "02-03-2026");
    // The second minute runs from the stamp at 10:01:00, not from the entry. After 59 s it is not
    // over yet, and 1.5 s more takes it past the mark.
    StepSeconds(59);
    EXPECT_EQ(Count("ad", kMidMetaShown), 1);
    StepSeconds(1.5);
    EXPECT_EQ(Count("ad", kMidMetaShown), 2);
}

TEST_F(IdealUIManagerTest, TheLoopCountsFromItsStampByDate) {
    struct Case {
        const char* what;
        int day, hour, minute, second;  // March 2026, at entry
        const char* time;
        const char* date;  // nullptr: a time saved before dates were kept
        double dueAfter;   // seconds after entry
    };
    // The wait is 60 s less the age of the stamp. From 23:59:40 to 00:00:20 is 40 s, which leaves
    // 20, and the date is what lets the count cross midnight. A dated stamp that lies ahead of the
    // clock, as in the last row, gives no usable age and the full 60 s apply.
    const Case cases[] = {
        {"stamped 30 s ago", 2, 23, 59, 50, "23:59:20", "02-03-2026", 30},
        {"stamped 40 s ago, before midnight", 3, 0, 0, 20, "23:59:40", "02-03-2026", 20},
        {"a time only, earlier today", 2, 10, 0, 0, "09:59:30", nullptr, 30},
        {"the clock set back", 2, 10, 0, 0, "08:00:00", "04-03-2026", 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The old runtime is destroyed before the next is built. With the assignment alone,
        // make_unique would run first and two runtimes would exist at once.
        runtime.reset();
        runtime = std::make_unique<Runtime>();
        SetClock(2026, 3, c.day, c.hour, c.minute, c.second);
        Settings::SetString("Last Meta inter WatchTime", c.time);
        if (c.date) Settings::SetString("Last Meta inter WatchTime Date", c.date);
        StartHud();
        // Half a second before the due time there must be no advert, and half a second after it
        // exactly one. This catches a wait that is too short as well as one that is too long.
        StepSeconds(c.dueAfter - 0.5);
        EXPECT_EQ(Count("ad", kMidMetaShown), 0);
        StepSeconds(1);
        EXPECT_EQ(Count("ad", kMidMetaShown), 1);
    }
}

TEST_F(IdealUIManagerTest, ATimeOnlyStampFromBeforeMidnightIsDueAtOnceAfterIt) {
    SetClock(2026, 3, 3, 0, 0, 30);
    // Only 40 s have passed, but without a date the time reads as later than the clock's 00:00:30.
    // The loop then takes the advert as due and does not wait out the remaining 20 s. A dated
    // stamp ahead of the clock is handled the other way, with a full minute.
    Settings::SetString("Last Meta inter WatchTime", "23:59:50");
    StartHud();
    StepFrames(2);
    EXPECT_EQ(Count("ad", kMidMetaShown), 1);
}

// --- The reward panel

TEST_F(IdealUIManagerTest, AWatchedVideoRunsTheListOfItsOffer) {
    struct Case {
        bool briefcase;
        bool building;
        const char* heard;
        bool briefcaseAfter;
        bool buildingAfter;
    };
    // The briefcase list goes first when both flags are set, and a run clears just the flag it
    // served. In the last row the building offer therefore stays pending.
    const Case cases[] = {
        {false, false, "plain", false, false},
        {true, false, "briefcase", false, false},
        {false, true, "building", false, false},
        {true, true, "briefcase", false, true},
    };
    SetClock(2026, 3, 2, 10, 0, 0);
    StartHud();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("briefcase ") + (c.briefcase ? "set" : "clear") + ", building " +
                     (c.building ? "set" : "clear"));
        listener->heard.clear();
        hud->isBriefcaseReward = c.briefcase;
        hud->isBuildingReward = c.building;
        hud->rewardPosition = "SomeOffer";
        hud->EnableRewardPanel(hud->GetTransform(), 5);
        hud->OnClickReawrdAcceptButton();
        // The video's answer arrives in a later frame, so the reward can't be checked right after
        // the click.
        StepFrames(2);
        EXPECT_EQ(listener->heard, std::vector<std::string>{c.heard});
        EXPECT_EQ(hud->isBriefcaseReward, c.briefcaseAfter);
        EXPECT_EQ(hud->isBuildingReward, c.buildingAfter);
        EXPECT_FALSE(hud->rewardPanel->IsActive());
    }
    EXPECT_EQ(Count("ad", "rewarded \"SomeOffer\" watched"), 4);
    // The whole table takes a few frames, so the clock still reads 10:00:00. A watched video
    // stamps its own time and the interstitial's, which puts off the next advert too.
    EXPECT_EQ(Settings::GetString("Last Rv WatchTime"), "10:00:00");
    EXPECT_EQ(Settings::GetString("Last Meta inter WatchTime"), "10:00:00");
}

TEST_F(IdealUIManagerTest, AVideoNotWatchedGrantsNothingAndHoldsTheAdvertsBack) {
    StartHud();
    // The answer has to be set before the click, since that is when the HUD asks for the video.
    runtime->sdk().SetRewardedAnswer(RewardedAnswer::Skipped);
    hud->isBuildingReward = true;
    hud->rewardPosition = "BuildingUnlockWithRv";
    hud->EnableRewardPanel(hud->GetTransform(), 0);
    hud->OnClickReawrdAcceptButton();
    StepFrames(2);
    EXPECT_TRUE(listener->heard.empty());
    // The flag and the panel outlive a skipped video, so the same offer can be accepted again, as
    // the second click below does.
    EXPECT_TRUE(hud->isBuildingReward);
    EXPECT_TRUE(hud->rewardPanel->IsActive());
    // The loop stays stopped until the next entry.
    StepSeconds(70);
    // 70 s is past the minute after which an entry would otherwise bring its first advert.
    EXPECT_EQ(Count("ad", kMidMetaShown), 0);

    runtime->sdk().SetRewardedAnswer(RewardedAnswer::Unavailable);
    // The journal already holds lines from the skipped video, so the size is taken here and
    // compared, rather than expected to be 0.
    const size_t adverts = Journal("ad").size();
    hud->OnClickReawrdAcceptButton();
    StepFrames(2);
    EXPECT_EQ(Journal("ad").size(), adverts) << "no video ready: nothing is shown";
    EXPECT_TRUE(listener->heard.empty());
}

TEST_F(IdealUIManagerTest, TheAcceptButtonIsGreenOnlyWhileAVideoIsReady) {
    StartHud();
    hud->ChangedButtonColor(*hud->rewardAcceptButton);
    // The resting sprite sits on the Image of the button's object and the pressed one on the
    // button itself. Both must change together, or a press would flash the wrong colour.
    EXPECT_EQ(hud->rewardAcceptButton->Owner().Get<Image>()->sprite, "rewardGreenUnpressed");
    EXPECT_EQ(hud->rewardAcceptButton->pressedSprite, "rewardGreenPressed");
    runtime->sdk().SetRewardedAnswer(RewardedAnswer::Unavailable);
    // The colour is worked out when this is called, so it is called again after the answer
    // changes.
    hud->ChangedButtonColor(*hud->rewardAcceptButton);
    EXPECT_EQ(hud->rewardAcceptButton->Owner().Get<Image>()->sprite, "rewardGreyUnpressed");
    EXPECT_EQ(hud->rewardAcceptButton->pressedSprite, "rewardGreyPressed");
}

TEST_F(IdealUIManagerTest, OffersShowOverTheirAnchorAndGoWithTheirCaptions) {
    StartHud();
    Transform& anchor = Prop("briefcase", {2, 0, -3}).GetTransform();
    // The caption passed in is the one shown, and the other two stay hidden. The string becomes
    // rewardPosition, the name under which the video is journalled.
    hud->OfferReward(RewardRoute::Briefcase, "MetaBriefcaseMoneyColleacted", hud->moneyInfo, anchor, 1500);
    EXPECT_TRUE(hud->isBriefcaseReward);
    EXPECT_EQ(hud->rewardPosition, "MetaBriefcaseMoneyColleacted");
    EXPECT_TRUE(hud->moneyInfo->IsActive());
    EXPECT_FALSE(hud->unlockInfo->IsActive());
    EXPECT_FALSE(hud->analyzerRequestText->IsActive());
    EXPECT_EQ(hud->rewardMoneyText->text, "1500");
    // The panel sits 500 pixels above the anchor's point on the screen, whatever the distance to
    // the camera, because the offset is added after the projection.
    engine::testing::ExpectNear(hud->rewardPanel->GetTransform().Position(),
                                OnScreen(anchor.Position()) + Vector3{0, 500, 0});

    // Withdrawing clears what the offer set: the flag of its route, the position, the panel and
    // the caption. A flag left behind would send the next watched video to the briefcase list.
    hud->WithdrawReward(RewardRoute::Briefcase);
    EXPECT_FALSE(hud->isBriefcaseReward);
    EXPECT_TRUE(hud->rewardPosition.empty());
    EXPECT_FALSE(hud->rewardPanel->IsActive());
    EXPECT_FALSE(hud->moneyInfo->IsActive());
}

// --- Purchases: the ring and the coin fly-out

TEST_F(IdealUIManagerTest, ThePurchaseRingFollowsItsPointAndFills) {
    StartHud();
    hud->EnablePlayerInteractionIndicator({1, 2, 3});
    EXPECT_TRUE(hud->playerInteractionUiRectTransform->Owner().IsActive());
    // The ring starts empty at each new purchase point. Later calls pass the fill and the point
    // together, so it can move while it fills.
    EXPECT_FLOAT_EQ(hud->playerInteractionFillBar->FillAmount(), 0);
    engine::testing::ExpectNear(hud->playerInteractionUiRectTransform->GetTransform().Position(),
                                OnScreen({1, 2, 3}));
    hud->SetPlayerInteractionIndicatorValAndPosition(0.4f, {-2, 0, 1});
    EXPECT_FLOAT_EQ(hud->playerInteractionFillBar->FillAmount(), 0.4f);
    engine::testing::ExpectNear(hud->playerInteractionUiRectTransform->GetTransform().Position(),
                                OnScreen({-2, 0, 1}));
    hud->DisablePlayerInteractionIndicator();
    EXPECT_FALSE(hud->playerInteractionUiRectTransform->Owner().IsActive());
}

TEST_F(IdealUIManagerTest, TheCoinsFlyOneAfterAnotherToThePurchaseAndVanish) {
    StartHud();
    // The target is a point in the world, while the coins move in screen pixels, hence the
    // projection in the check below.
    const Vector3 target{-6, 0, 0};
    hud->PlaySubtractCoinsSecquence(target, 0.5f, 0.5f);
    const Transform& coins = hud->animCoinP->GetTransform();
    ASSERT_EQ(coins.ChildCount(), 5);
    EXPECT_EQ(hud->coinCollectSource->OneShots().size(), 1u);
    StepSeconds(0.55);
    EXPECT_FALSE(coins.Child(0)->Owner().IsActive()) << "the first coin is there";
    EXPECT_TRUE(coins.Child(1)->Owner().IsActive());
    // The second coin is still under way and close to its goal, so the tolerance is 40 pixels and
    // not a tight one.
    engine::testing::ExpectNear(coins.Child(1)->Position(), OnScreen(target), 40);
    // 0.55 + 0.45 makes 1 s, by which time the last of the five coins has arrived and been
    // switched off.
    StepSeconds(0.45);
    for (int i = 0; i < coins.ChildCount(); ++i) EXPECT_FALSE(coins.Child(i)->Owner().IsActive()) << i;
}

// --- The tutorial panel and pointer

TEST_F(IdealUIManagerTest, TheTutorialPanelComesWithItsClipAndGoesWhenTheOtherHasPlayed) {
    StartHud();
    hud->EnableTutorial("Buy the metal producer");
    EXPECT_TRUE(hud->tutorialPanel->IsActive());
    EXPECT_EQ(hud->tutorialText->text, "Buy the metal producer");
    EXPECT_TRUE(hud->tutorialAnimation->IsPlaying("tutorial enable"));
    hud->DisableTutorial();
    EXPECT_TRUE(hud->tutorialAnimation->IsPlaying("tutorial disable"));
    // The panel must stay active while the closing clip plays, or the clip would not be seen. It
    // is still there at 0.2 s and gone at 0.4 s.
    StepSeconds(0.2);
    EXPECT_TRUE(hud->tutorialPanel->IsActive());
    StepSeconds(0.2);
    EXPECT_FALSE(hud->tutorialPanel->IsActive());
}

TEST_F(IdealUIManagerTest, ThePointerShowsTheWayToItsTarget) {
    StartHud();
    Transform& avatar = Prop("avatar", {0, 0, 0}).GetTransform();
    auto* tutorial = GameObject::Create("IdealTutorialManagerV2")->Add<IdealTutorialManagerV2>();
    // The pointer measures its 10-unit lead from this avatar, so the tutorial manager needs one
    // before the first far target.
    tutorial->characterMovementManager = avatar.Owner().Add<CharacterMovementManager>();
    Transform& target = Prop("target", {}).GetTransform();
    const Vector2 centre{540, 1060};
    const Transform& arrow = hud->pointerTrans->GetTransform();
    hud->EnablePointerAndStartFollowing(target);
    EXPECT_TRUE(hud->pointerObj->IsActive());

    // A screen point near the centre point: the arrow sits on it, turned flat.
    Camera& camera = *Camera::Main();
    // Finds the point on the ground, y = 0, that shows at a given pixel. With the origin at height
    // 20 and a direction whose y is -0.5, the ray is followed for 20 / 0.5 = 40 units. The ray
    // must point downwards, as it does from this camera; a level one would divide by zero.
    const auto worldAt = [&camera](Vector2 pixels) {
        const Ray ray = camera.RayThroughScreenPoint(pixels);
        return ray.origin + ray.direction * (-ray.origin.y / ray.direction.y);
    };
    target.SetPosition(worldAt(centre + Vector2{200, 0}));
    StepFrames(1);
    // The offset of 200 pixels is inside the circle of 300, so the arrow keeps the target's own
    // pixel, 540 + 200 = 740.
    engine::testing::ExpectNear(arrow.Position(), {740, 1060, 0}, 1);
    EXPECT_LT(Quaternion::Angle(arrow.Rotation(), Quaternion::Euler(90, 90, 0)), 0.1f);
    // Far off: on the circle 300 pixels round the centre point, pointing out at it.
    target.SetPosition(worldAt(centre + Vector2{400, -300}));
    StepFrames(1);
    // The offset (400, -300) is 500 long, so its direction is (0.8, -0.6). Times 300 that is (240,
    // -180), which added to the centre gives (780, 880).
    engine::testing::ExpectNear(arrow.Position(), {780, 880, 0}, 1);
    engine::testing::ExpectNear(arrow.Forward(), {0.8f, -0.6f, 0}, 1e-3f);

    // A target 40 units from the avatar is pointed at through the point 10 units towards it.
    target.SetPosition({0, 0, 40});
    StepFrames(1);
    const Vector3 lead = OnScreen({0, 0, 10});
    const Vector2 d{lead.x - centre.x, lead.y - centre.y};
    // The same rule as above, written out because the projected point depends on the camera:
    // within 300 pixels the point itself, beyond that its place on the circle.
    const Vector2 expected = d.Length() > 300 ? centre + d.Normalized() * 300 : Vector2{lead.x, lead.y};
    engine::testing::ExpectNear(arrow.Position(), {expected.x, expected.y, 0}, 1);
    // Without the tutorial's avatar the pointer aims at the target itself.
    tutorial->characterMovementManager = nullptr;
    // The arrow is placed anew each frame, so one step is enough for it to take up the missing
    // avatar.
    StepFrames(1);
    const Vector3 far = OnScreen({0, 0, 40});
    const Vector2 dFar{far.x - centre.x, far.y - centre.y};
    const Vector2 onCircle = dFar.Length() > 300 ? centre + dFar.Normalized() * 300 : Vector2{far.x, far.y};
    engine::testing::ExpectNear(arrow.Position(), {onCircle.x, onCircle.y, 0}, 1);

    hud->DisablePointerAndStopFollowing();
    EXPECT_FALSE(hud->pointerObj->IsActive());
    // Hiding the arrow is not enough: the coroutine that follows the target must end too, or it
    // would go on using a target that may be destroyed.
    EXPECT_FALSE(hud->pointerEnumRef.IsRunning());
}

}  // namespace
}  // namespace drillmoor::testing
