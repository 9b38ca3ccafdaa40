/*
 * Checks the letter-finding level by tapping capitals in a scene built to order. Open lays out the
 * letters, their green twins and slots, sets how many finds complete the code and hooks a delayed
 * event that counts completions in Settings. The tests tap by object name or raw screen point,
 * then compare the found count, the tutorial hand and that stored count. After a tap they step
 * time, because the letter's move and the completion event both take a while.
 */
#include "minigames/code_decode.h"

#include <gtest/gtest.h>

#include <string>

#include "core/input_manager.h"
#include "platform/settings.h"
#include "scenes/world_builder.h"
#include "tests/support/hud_fixture.h"

namespace drillmoor {
namespace {

class CodeTest : public HudTest {
  protected:
    // `letters` capitals in a row, `total` finds to complete.
    void Open(int letters, int total) {
        StartHudScene([=](UIManager&) {
            GameObject::Create("InputManager")->Add<InputManager>();
            CameraAt("mainCamera", {0, 1, -2}, {0, 1, 0});
            auto* code = Prop("CodeDecode", {}).Add<CodeDecode>();
            for (int i = 0; i < letters; ++i) {
                const std::string n = std::to_string(i);
                // Letters stand 0.3 apart from x -0.3, so three of them reach 0.3 and their
                // 0.1-wide colliders do not overlap.
                GameObject& letter = Prop("letter" + n, {-0.3f + 0.3f * static_cast<float>(i), 1.2f, 0});
                letter.Add<BoxCollider>()->size = {0.1f, 0.1f, 0.02f};
                letter.Add<Text>();
                GameObject& green = Prop("green" + n, {});
                green.SetActive(false);
                code->codeInformation.push_back(
                    {.codeText = &letter,
                     .codeTextGreen = &green,
                     .EndPosition = &Prop("slot" + n, {0, 0.5f, 0}).GetTransform()});
            }
            // The stray has a collider but no entry in codeInformation, so a tap on it hits
            // something that is not a letter.
            GameObject& stray = Prop("stray", {0, 0.8f, 0});
            stray.Add<BoxCollider>()->size = {0.1f, 0.1f, 0.02f};
            code->totalLetters = total;
            code->DelayEvents.resize(1);
            code->DelayEvents[0].delayTime = 0.5f;
            // A completion adds one to the stored count half a second later, so tests wait 0.6 s
            // before reading it, and a second completion would show as 2.
            code->DelayEvents[0].DelayEvents.Add(
                [] { Settings::SetInt("Decoded", Settings::GetInt("Decoded", 0) + 1); });
        });
        code = runtime->FindObject("CodeDecode")->Get<CodeDecode>();
        StepFrames(1);
    }
    void TapOn(const std::string& name) {
        const Vector3 screen =
            Camera::Main()->WorldToScreen(runtime->FindObject(name)->GetTransform().Position());
        Tap({screen.x, screen.y});
    }
    Vector2 HandAt() { return ui().tutorialHand->Get<UiRect>()->ScreenCenter(); }
    Vector2 ScreenOf(const std::string& name) {
        const Vector3 s = Camera::Main()->WorldToScreen(runtime->FindObject(name)->GetTransform().Position());
        return {s.x, s.y};
    }

    CodeDecode* code = nullptr;
};

TEST_F(CodeTest, TheHandPointsAtTheSecondLetterTheOnlyOneOrNowhere) {
    Open(3, 3);
    EXPECT_TRUE(ui().tutorialHand->IsActive());
    EXPECT_NEAR(HandAt().x, ScreenOf("letter1").x, 1);
    EXPECT_EQ(ui().tutorialText->text, "SELECT CAPITAL LETTER");
    Open(1, 1);
    EXPECT_NEAR(HandAt().x, ScreenOf("letter0").x, 1);
    Open(0, 0);
    EXPECT_FALSE(ui().tutorialHand->IsActive());
}

TEST_F(CodeTest, ALetterCountsOnceAndOtherTapsChangeNothing) {
    Open(2, 2);
    TapOn("stray");
    Tap({20, 20});
    EXPECT_EQ(code->foundLetters, 0);
    EXPECT_TRUE(ui().tutorialHand->IsActive()) << "the hand stays until a letter is found";
    TapOn("letter0");
    EXPECT_EQ(code->foundLetters, 1);
    EXPECT_FALSE(ui().tutorialHand->IsActive());
    EXPECT_TRUE(runtime->FindObject("green0"));
    TapOn("letter0");
    EXPECT_EQ(code->foundLetters, 1);
    StepSeconds(0.6);
    // The letter comes to rest 0.015 below its slot at 0.5, hence 0.485 and not the slot's own
    // height.
    EXPECT_NEAR(runtime->FindObject("letter0")->GetTransform().Position().y, 0.485f, 0.001f);
    TapOn("letter1");
    StepSeconds(0.6);
    EXPECT_EQ(Settings::GetInt("Decoded", 0), 1);
    TapOn("stray");
    StepSeconds(0.6);
    EXPECT_EQ(Settings::GetInt("Decoded", 0), 1) << "the taps stop with the code found";
}

TEST_F(CodeTest, WithNoLettersToFindTheFirstTapCompletes) {
    Open(2, 0);
    // Zero finds already meet a total of 0, but completion comes with a tap: this one lands near a
    // corner of the screen, away from the letters, and still completes.
    Tap({20, 20});
    StepSeconds(0.6);
    EXPECT_EQ(Settings::GetInt("Decoded", 0), 1);
}

TEST_F(CodeTest, TheDecodedWordGoesToTheCentreUnderItsNewParent) {
    Open(1, 1);
    GameObject* word = GameObject::Create("word");
    word->GetTransform().SetPosition({1, 0, 0});
    GameObject* board = GameObject::Create("board");
    GameObject* centre = GameObject::Create("centre");
    centre->GetTransform().SetPosition({0, 2, 0});
    code->endText = &word->GetTransform();
    code->centerPoint = &centre->GetTransform();
    code->MoveEndTextToCenter(board->GetTransform());
    EXPECT_EQ(word->GetTransform().Parent(), &board->GetTransform());
    // Right after the change of parent the word is still at x 1 in the world, so its move starts
    // from where it stood; 0.6 s later it has reached the centre's height of 2.
    EXPECT_NEAR(word->GetTransform().Position().x, 1, 1e-4f);
    StepSeconds(0.6);
    EXPECT_NEAR(word->GetTransform().Position().y, 2, 1e-4f);
}

}  // namespace
}  // namespace drillmoor
