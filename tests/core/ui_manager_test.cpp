/*
 * Calls the HUD's in-level methods and reads the result back from its public widgets. Timed
 * effects are checked shortly before and shortly after they are due, so a changed duration or
 * delay fails. Callbacks are recorded by a small listener component, and error lines are looked up
 * in the captured log. The fixture has already run the HUD's first frame when a test begins.
 */
#include "core/ui_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/runtime.h"
#include "tests/support/hud_fixture.h"
#include "tests/support/ui_widgets.h"

namespace drillmoor {
namespace {

float ScaleOf(const Ref<GameObject>& object) {
    return object->GetTransform().LocalScale().x;
}

// The HUD of a level of four steps.
class UIManagerTest : public HudTest {
  protected:
    void SetUp() override {
        // Four steps make one progress step worth 1/4 = 0.25 of the bar.
        StartHudScene({}, 4);
        StepFrames(1);  // the HUD's first frame
    }
    float Fill() { return ui().progressBarFillImage->fillAmount; }
    // The bar the fill sits in.
    GameObject& ProgressBar() { return ui().progressBarFillImage->GetTransform().Parent()->Owner(); }
};

TEST_F(UIManagerTest, ASecondHudRemovesItsOwnComponentAndLeavesTheFirstRegistered) {
    // The address is taken before the copy exists, so the later comparison shows that the
    // registration was not replaced.
    const UIManager* first = &ui();
    GameObject* copy = GameObject::Create("Second HUD");
    copy->Add<UIManager>();
    StepFrames(1);
    EXPECT_EQ(UIManager::instance, first);
    EXPECT_EQ(copy->Get<UIManager>(), nullptr);
    EXPECT_FALSE(copy->IsDestroyPending()) << "the copy's object stays";
}

TEST_F(UIManagerTest, FourStepsOfAFourStepLevelFillTheBarAndHideItWhenTheLastEnds) {
    for (int step = 1; step <= 4; ++step) {
        SCOPED_TRACE(step);
        ui().FillProgressBar(0.5f);
        // Halfway through the 0.5 s fill the bar must be between two quarters: for step 2, above
        // 0.25 and below 0.5. The next 0.3 s bring the total to 0.55 s, past the end of the fill.
        StepSeconds(0.25);
        EXPECT_GT(Fill(), 0.25f * (step - 1));
        EXPECT_LT(Fill(), 0.25f * step);
        StepSeconds(0.3);
        EXPECT_FLOAT_EQ(Fill(), 0.25f * step);
        EXPECT_EQ(ProgressBar().IsActiveSelf(), step < 4);
    }
}

TEST_F(UIManagerTest, QuickStepsAddUpInsteadOfOvertakingEachOther) {
    for (int step = 0; step < 4; ++step) {
        // A new fill begins every 0.1 s while one lasts 0.5 s, so they overlap. If a step counted
        // from the value on screen instead of the target already set, the sum would end below 1.
        ui().FillProgressBar(0.5f);
        StepSeconds(0.1);
    }
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(Fill(), 1);
    EXPECT_FALSE(ProgressBar().IsActiveSelf());
}

TEST_F(UIManagerTest, SettingTheBarFullAtOnceNeverHidesIt) {
    ui().FillProgressBar(0.5f);
    // The fill still has about 0.4 s to run when the bar is set to 1. Stepping a full second
    // passes its end, where it could otherwise have put back 0.25.
    StepSeconds(0.1);
    ui().SetProgressBarValue(1);
    StepSeconds(1);
    EXPECT_FLOAT_EQ(Fill(), 1) << "the step under way does not take the bar back";
    EXPECT_TRUE(ProgressBar().IsActiveSelf());

    ui().SetSmoothProgressBarValue(1);
    StepSeconds(0.15);
    EXPECT_TRUE(ProgressBar().IsActiveSelf());
    StepSeconds(0.1);
    EXPECT_FALSE(ProgressBar().IsActiveSelf()) << "the smooth form hides a full bar after its 0.2 s";
}

TEST_F(UIManagerTest, TheTutorialHandShowsWithOrWithoutItsPromptAndGoes15sAfterItIsDismissed) {
    ui().ShowTutorial(false, "ignored");
    EXPECT_TRUE(ui().tutorialHand->IsActiveSelf());
    EXPECT_FALSE(ui().tutorialTextObject->IsActiveSelf());
    // Without the prompt the text argument is not written to the label at all.
    EXPECT_EQ(ui().tutorialText->text, "");

    ui().ShowTutorial(true, "Drag the brush");
    EXPECT_TRUE(ui().tutorialTextObject->IsActiveSelf());
    EXPECT_TRUE(ui().tutorialText->Owner().IsActive());
    EXPECT_EQ(ui().tutorialText->text, "Drag the brush");

    ui().DisableTutorialDealy();
    // 1.45 s and then 1.55 s bracket the delay of 1.5 s.
    StepSeconds(1.45);
    EXPECT_TRUE(ui().tutorialHand->IsActiveSelf());
    StepSeconds(0.1);
    EXPECT_FALSE(ui().tutorialHand->IsActiveSelf());
    EXPECT_FALSE(ui().tutorialTextObject->IsActiveSelf());
    EXPECT_FALSE(ui().tutorialText->Owner().IsActiveSelf());
}

// Records what the HUD's callbacks raise, as a level component subscribed to them would.
class CallbackListener : public Behaviour {
  public:
    int confirms = 0;
    std::vector<int> selections;
    void OnConfirm() { ++confirms; }
    // Keeps the numbers in the order raised, so one comparison checks the sequence and that
    // nothing else arrived.
    void OnSelection(int num) { selections.push_back(num); }
};

TEST_F(UIManagerTest, TheConfirmButtonRaisesItsCallbackAndSlidesAwayUnlessAlreadyAway) {
    auto* listener = GameObject::Create("listener")->Add<CallbackListener>();
    ui().ConfirmClickAction += Bind(listener, &CallbackListener::OnConfirm);

    ui().confirmButton->anchoredPosition.x = 10;
    ui().OnClickConfirmButton();
    // No time has been stepped since the click, so the callback was raised inside the call itself.
    EXPECT_EQ(listener->confirms, 1) << "raised before the button moves";
    // After 0.05 s the button is between its start at 10 and its resting place at 400; after 0.15
    // s it has arrived.
    StepSeconds(0.05);
    EXPECT_GT(ui().confirmButton->anchoredPosition.x, 10);
    EXPECT_LT(ui().confirmButton->anchoredPosition.x, 400);
    StepSeconds(0.1);
    EXPECT_FLOAT_EQ(ui().confirmButton->anchoredPosition.x, 400);

    // The button is already at 400: the click still raises the callback, but the position stays as
    // it is.
    ui().OnClickConfirmButton();
    EXPECT_EQ(listener->confirms, 2);
    StepSeconds(0.2);
    EXPECT_FLOAT_EQ(ui().confirmButton->anchoredPosition.x, 400);
}

TEST_F(UIManagerTest, SelectionButtonsRaiseTheirIndexOnlyToWhoeverListens) {
    ui().OnClickSelectionButton(3);  // nobody listens yet: nothing happens
    auto* listener = GameObject::Create("listener")->Add<CallbackListener>();
    ui().SelectionButtonClickAction += Bind(listener, &CallbackListener::OnSelection);
    ui().OnClickSelectionButton(1);
    ui().OnClickSelectionButton(0);
    // This is a new binding, not the one added above, so removal has to match on listener and
    // method. The later 2 is then missing from the record, as is the 3 raised before anyone
    // listened.
    ui().SelectionButtonClickAction -= Bind(listener, &CallbackListener::OnSelection);
    ui().OnClickSelectionButton(2);
    EXPECT_EQ(listener->selections, (std::vector<int>{1, 0}));
}

TEST_F(UIManagerTest, TheLevelHudCoinLabelFitsItsPanelToTheText) {
    struct Case {
        int coins;
        float width;
    };
    // The width depends on the number of digits: 170 for three, 210 for four, 250 for five, and
    // still 250 for six.
    for (const Case& c : {Case{200, 170}, Case{9999, 210}, Case{12345, 250}, Case{123456, 250}}) {
        ui().SetCoinCount(c.coins);
        EXPECT_EQ(ui().coinCount->text, std::to_string(c.coins));
        EXPECT_FLOAT_EQ(ui().coinPanel->LocalSize().x, c.width) << c.coins;
    }
}

TEST_F(UIManagerTest, TheTurretLabelShowsTheShotsLeftWhenTheSceneHasOne) {
    ui().SetBulletCount(30, 4);  // no turret label: ignored
    ui().bulletCountTurret = Widget("bulletCountTurret")->Add<Text>();
    ui().SetBulletCount(30, 4);
    // The label shows the difference of the two arguments, 30 - 4 = 26.
    EXPECT_EQ(ui().bulletCountTurret->text, "26");
}

TEST_F(UIManagerTest, ThePopSoundPlaysTheSoftPop) {
    ui().PlayPopSound();
    EXPECT_TRUE(ui().SoftPop->IsPlaying());
}

TEST_F(UIManagerTest, HitsCloserThanTheRearmTimeFlashOnce) {
    ui().EnableBloodSplash();
    EXPECT_TRUE(ui().bloodSplash->Owner().IsActiveSelf());
    StepSeconds(0.15);
    // The flash has reached its peak opacity of 0.4 by this time.
    EXPECT_FLOAT_EQ(ui().bloodSplash->color.a, 0.4f);
    StepSeconds(0.35);
    ui().EnableBloodSplash();  // 0.5 s after the first hit: still disarmed
    // This makes 0.8 s since the first hit. Had the hit at 0.5 s started a flash of its own, the
    // splash would still be showing.
    StepSeconds(0.3);
    EXPECT_FALSE(ui().bloodSplash->Owner().IsActiveSelf()) << "faded out 0.7 s after the hit and hidden";
    EXPECT_FLOAT_EQ(ui().bloodSplash->color.a, 0);

    // 0.8 s + 2.3 s = 3.1 s after the first hit, so the next one may flash again.
    StepSeconds(2.3);  // past the latest re-arm, 3 s after the first hit
    ui().EnableBloodSplash();
    EXPECT_TRUE(ui().bloodSplash->Owner().IsActiveSelf());
}

TEST_F(UIManagerTest, APlayerHiddenInCoverIsNotHit) {
    ui().isPeekAndShootLevel = true;
    ui().EnableBloodSplash();
    EXPECT_FALSE(ui().bloodSplash->Owner().IsActiveSelf());
    // No time passes between the two calls, so the hit ignored in cover cannot have started the
    // re-arm wait; otherwise this one would be ignored too.
    ui().isPeeking = true;
    ui().EnableBloodSplash();
    EXPECT_TRUE(ui().bloodSplash->Owner().IsActiveSelf());
}

TEST_F(UIManagerTest, TheBombPanelsSwapOneAfterTheOther) {
    ui().TurnOffWirePanelAndOnCodePanel();
    // Each panel takes 0.2 s and the second waits for the first. At 0.1 s the wire panel is half
    // gone, at 0.3 s the code panel is half open, and at 0.45 s it is full size. The halfway
    // checks allow 0.05 because frames need not land exactly on the middle.
    StepSeconds(0.1);
    EXPECT_NEAR(ScaleOf(ui().wireCutingPanel), 0.5f, 0.05f);
    EXPECT_FLOAT_EQ(ScaleOf(ui().bombCodePanel), 0);
    StepSeconds(0.2);
    EXPECT_FLOAT_EQ(ScaleOf(ui().wireCutingPanel), 0);
    EXPECT_NEAR(ScaleOf(ui().bombCodePanel), 0.5f, 0.05f);
    StepSeconds(0.15);
    EXPECT_FLOAT_EQ(ScaleOf(ui().bombCodePanel), 1);
}

TEST_F(UIManagerTest, TheWeaponPanelScalesInShownAndOutStillShown) {
    ui().TurnOnWeaponPanel();
    StepSeconds(0.2);
    EXPECT_TRUE(ui().weaponPanel->IsActiveSelf());
    EXPECT_FLOAT_EQ(ScaleOf(ui().weaponPanel), 1);
    ui().TurnOffWeaponPanel();
    StepSeconds(0.2);
    EXPECT_FLOAT_EQ(ScaleOf(ui().weaponPanel), 0);
    // At scale 0 the panel is out of sight but still active, so its active flag does not tell
    // whether it is open.
    EXPECT_TRUE(ui().weaponPanel->IsActiveSelf());
}

// Gives fixed answers to the panel's two questions. The test passes it as a temporary that is gone
// once the call returns, so the panel must ask during the call and keep no reference.
struct ChoiceOffer : WeaponChoiceOffer {
    bool video;
    int option;
    ChoiceOffer(bool v, int o) : video(v), option(o) {}
    bool HaveRvVideos() const override { return video; }
    int ChooseOption() const override { return option; }
};

TEST_F(UIManagerTest, TheWeaponPanelOfAChoiceBadgesTheOptionBehindTheVideo) {
    struct Case {
        bool video;
        int option;
        bool badge1, badge2;  // both start shown
    };
    // With a video, option 1 or 2 keeps its own badge and hides the other. Option 0 leaves both as
    // they were, and so does an offer without a video.
    for (const Case& c : {Case{true, 1, true, false}, Case{true, 2, false, true}, Case{true, 0, true, true},
                          Case{false, 2, true, true}}) {
        // Puts both inputs into one number for the failure message: a video with option 2 gives
        // 12.
        SCOPED_TRACE(c.video * 10 + c.option);
        // The case before may have hidden a badge, so both are shown again before the panel opens.
        ui().weaponPanelRvImageOption1->Owner().SetActive(true);
        ui().weaponPanelRvImageOption2->Owner().SetActive(true);
        ui().TurnOnWeaponPanel(ChoiceOffer(c.video, c.option));
        StepSeconds(0.2);
        EXPECT_FLOAT_EQ(ScaleOf(ui().weaponPanel), 1);
        EXPECT_EQ(ui().weaponPanelRvImageOption1->Owner().IsActiveSelf(), c.badge1);
        EXPECT_EQ(ui().weaponPanelRvImageOption2->Owner().IsActiveSelf(), c.badge2);
    }
}

TEST_F(UIManagerTest, TheIntroScreenAndTheFilePopUpComeAfterTheirDelays) {
    ui().EnableIntroScreenDelay(0.2f);
    ui().TurnOnFilePopUp(1);
    // The checks bracket both delays: 0.15 s and 0.25 s around the intro screen's 0.2 s, then 0.95
    // s and 1.05 s around the pop-up's 1 s. By 1.4 s the pop-up has grown to full size.
    StepSeconds(0.15);
    EXPECT_FALSE(ui().introScreen->IsActiveSelf());
    StepSeconds(0.1);
    EXPECT_TRUE(ui().introScreen->IsActiveSelf());
    StepSeconds(0.7);
    EXPECT_FALSE(ui().filePopUp->IsActiveSelf());
    StepSeconds(0.1);
    EXPECT_TRUE(ui().filePopUp->IsActiveSelf());
    StepSeconds(0.35);
    EXPECT_FLOAT_EQ(ScaleOf(ui().filePopUp), 1);
}

TEST_F(UIManagerTest, SwitchWeaponSwapsChildrenOneAndTwo) {
    GameObject* weapons = GameObject::Create("weapons");
    std::vector<GameObject*> children;
    for (const char* name : {"holster", "rifle", "pistol"})
        children.push_back(GameObject::Create(name, weapons));
    // The rifle starts in hand and the pistol hidden, so a swap has to change both. The holster at
    // child 0 must keep its state.
    children[2]->SetActive(false);

    ui().SwitchWeapon(*weapons);
    EXPECT_FALSE(children[1]->IsActiveSelf());
    EXPECT_TRUE(children[2]->IsActiveSelf());
    ui().SwitchWeapon(*weapons);
    EXPECT_TRUE(children[1]->IsActiveSelf());
    EXPECT_FALSE(children[2]->IsActiveSelf());
    EXPECT_TRUE(children[0]->IsActiveSelf());

    GameObject* single = GameObject::Create("single");
    // With one child, indices 1 and 2 do not exist; the call then logs an error that names the
    // parent object.
    GameObject::Create("only", single);
    ui().SwitchWeapon(*single);
    const std::vector<std::string> log = LogLines();
    EXPECT_NE(std::find(log.begin(), log.end(),
                        "Error: UIManager: SwitchWeapon needs the children 1 and 2 of single"),
              log.end());
}

TEST_F(UIManagerTest, HidingTheBannerFromTheSceneLeavesAnErrorLineForTheBreadcrumbs) {
    // The banner is put up first, so that its absence afterwards is the work of the call under
    // test.
    Sdk::ShowBanner();
    ui().HideBannerFrom();
    EXPECT_FALSE(runtime->sdk().BannerVisible());
    const std::vector<std::string> log = LogLines();
    EXPECT_NE(std::find(log.begin(), log.end(), "Error: BannerHide"), log.end());
}

}  // namespace
}  // namespace drillmoor
