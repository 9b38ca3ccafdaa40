#include "minigames/boxing_click.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/dialouge_manager.h"
#include "core/input_manager.h"
#include "platform/ui/text.h"
#include "scenes/world_builder.h"
#include "tests/support/hud_fixture.h"

namespace drillmoor {
namespace {

constexpr Vector2 kTapPoint{540, 800};
constexpr float kCooldown = 0.3f;

class BoxingTest : public HudTest {
  protected:
    BoxingClick& Start(const std::function<void(BoxingClick&)>& configure = {}) {
        StartHudScene([this, configure](UIManager&) {
            GameObject::Create("InputManager")->Add<InputManager>();
            bout_ = Prop("ring", {}).Add<BoxingClick>();
            bout_->playerAnimator = Prop("player", {}).Add<Animator>();
            bout_->enemyAnimator = Prop("partner", {}).Add<Animator>();
            bout_->delayInClick = kCooldown;
            bout_->delayInNpcHit = 1;
            bout_->delayInRepeatingHit = 1;
            if (configure) configure(*bout_);
        });
        StepFrames(1);
        return *bout_;
    }
    // A punch, then the cooldown.
    void Punch() {
        Tap(kTapPoint);
        StepSeconds(kCooldown + 0.02);
    }

    BoxingClick* bout_ = nullptr;
};

TEST_F(BoxingTest, TheTenthLandedBlowKnocksOutAndTheNinthDoesNot) {
    BoxingClick& bout = Start([](BoxingClick& b) { b.npcNeedToit = false; });
    for (int i = 0; i < 9; ++i) Punch();
    EXPECT_NEAR(bout.enemyHealth, 0.1f, 1e-6);
    EXPECT_FALSE(bout.isLevelOver);
    Punch();
    EXPECT_TRUE(bout.isLevelOver);
    EXPECT_LE(bout.enemyHealth, BoxingClick::kKnockOutHealth);
    EXPECT_NEAR(bout.enemyHealth, -7.45e-08f, 1e-9);
    // The partner who never hits back plays no knock-out either; the level ends with confetti.
    EXPECT_NE(bout.enemyAnimator->StateName(), "KnockOut");
    StepSeconds(1);
    EXPECT_TRUE(ui().playConfitty);
    EXPECT_FALSE(ui().endPanel->IsActiveSelf());
    StepSeconds(1.05);
    EXPECT_TRUE(ui().endPanel->IsActiveSelf());
}

TEST_F(BoxingTest, APunchPostponesThePartnersBlowAndATapInTheCooldownDoesNothing) {
    BoxingClick& bout = Start();
    StepSeconds(0.5);
    Tap(kTapPoint);
    StepSeconds(0.1);
    Tap(kTapPoint);  // in the cooldown: neither a punch nor a later counter
    StepSeconds(0.5);
    EXPECT_NEAR(bout.enemyHealth, 0.9f, 1e-6);
    // The counter comes a second after the first punch, and lands a quarter second later.
    StepSeconds(0.4);
    EXPECT_EQ(bout.playerHelath, 1);
    StepSeconds(0.25);
    EXPECT_NEAR(bout.playerHelath, 0.9f, 1e-6);
}

TEST_F(BoxingTest, APlayerKnockedOutEndsTheLevelWithoutConfettiAndABlowInFlightKnocksNoOneOutAgain) {
    BoxingClick& bout = Start([](BoxingClick& b) {
        b.playerHelath = 0.1f;
        b.enemyHealth = 0.1f;
    });
    StepSeconds(1.0);  // the partner's blow is in the air
    Tap(kTapPoint);    // and so is the player's, a frame later
    StepSeconds(0.3);
    EXPECT_TRUE(bout.isLevelOver);
    EXPECT_EQ(bout.playerAnimator->StateName(), "KnockOut");
    EXPECT_LE(bout.enemyHealth, BoxingClick::kKnockOutHealth);  // the punch still landed
    EXPECT_NE(bout.enemyAnimator->StateName(), "KnockOut");
    StepSeconds(1);
    EXPECT_FALSE(ui().playConfitty);
    StepSeconds(1.1);
    EXPECT_TRUE(ui().endPanel->IsActiveSelf());
    // No further counter once it is over.
    const float health = bout.playerHelath;
    StepSeconds(2);
    EXPECT_EQ(bout.playerHelath, health);
}

TEST_F(BoxingTest, ATalkAtItsMarkTakesTheTapsAwayUntilTheSceneGivesThemBack) {
    DialougeManager* talk = nullptr;
    BoxingClick& bout = Start([&talk](BoxingClick& b) {
        b.npcNeedToit = false;
        b.hasAChat = true;
        talk = Prop("talk", {}).Add<DialougeManager>();
        talk->chatBubble = &Prop("bubble", {});
        talk->dialougeBubble = Prop("line", {}).Add<Text>();
        talk->audioSource = Prop("voice", {}).Add<AudioSource>();
        Dialouges line;
        line.dialouge = {"Guard up!"};
        line.dialogsAudio = {nullptr};
        talk->dialougesCollection = {line};
        talk->Owner().SetActive(false);
        b.chatInformationps.resize(2);
        b.chatInformationps[0].progressAfterItHasToStop = 0.85f;
        b.chatInformationps[1].progressAfterItHasToStop = 0.75f;
        b.chatInformationps[1].dialougeManager = talk;
    });
    Punch();
    Punch();
    // At 0.8 the first talk is due; it has no dialogue and is passed over.
    Punch();
    EXPECT_EQ(bout.currentChatNumber, 1);
    EXPECT_NEAR(bout.enemyHealth, 0.7f, 1e-6);
    Punch();  // at 0.7: the second talk starts and the taps go
    EXPECT_TRUE(talk->Owner().IsActiveSelf());
    EXPECT_NEAR(bout.enemyHealth, 0.6f, 1e-6);
    Punch();
    EXPECT_NEAR(bout.enemyHealth, 0.6f, 1e-6);
    bout.AssignInput();
    Punch();
    EXPECT_NEAR(bout.enemyHealth, 0.5f, 1e-6);
    EXPECT_EQ(bout.currentChatNumber, 2);
}

}  // namespace
}  // namespace drillmoor
