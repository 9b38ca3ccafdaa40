/*
 * Plays scripted conversations against a HUD and checks what the bubble, voices, animators and
 * reply buttons do and when. Play builds the scene from blocks of lines and lets the test's tweak
 * change the manager; tests then step frames with When or UntilBubble, answer through Reply, and
 * compare the elapsed time with sums of voice lengths and fixed pauses. Timings allow kSlack, as
 * steps land on frame boundaries. An unset IsMale selects the female lines and voices, so tests
 * that leave it out get the 0.75 s reply voice. The parameterised suites run one test body over a
 * table of cases.
 */
#include "core/dialouge_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/training_time.h"
#include "core/ui_manager.h"
#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/event.h"
#include "platform/runtime.h"
#include "platform/settings.h"
#include "platform/time.h"
#include "platform/typed_settings.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_event_system.h"
#include "platform/ui/ui_rect.h"
#include "tests/support/hud_fixture.h"
#include "tests/support/seam_stand_ins.h"

namespace drillmoor {
namespace {

constexpr double kFrame = 1.0 / 60;
constexpr double kSlack = 2.5 * kFrame;  // a step lands on the frame after its due time

// Tests compare clips by address, so each constant is one shared object. The lengths differ so
// that a measured pause also tells which voice set it.
const AudioClip kVoice1{"voice 1 s", 1.f};
const AudioClip kVoice15{"voice 1.5 s", 1.5f};
const AudioClip kVoice32{"voice 3.2 s", 3.2f};
const AudioClip kVoice5{"voice 5 s", 5.f};
const AudioClip kMaleReply{"male reply", 0.5f};
const AudioClip kFemaleReply{"female reply", 0.75f};

GameObject* Widget(const std::string& name, bool shown = true) {
    GameObject* go = GameObject::Create(name);
    go->Add<UiRect>()->sizeDelta = {200, 100};
    go->SetActive(shown);
    return go;
}

// One line, one voice: the smallest block.
Dialouges Block(const std::string& line, const AudioClip* voice = &kVoice1) {
    Dialouges block;
    block.dialouge = {line};
    block.dialogsAudio = {voice};
    block.ButtonText1 = "Yes sir";
    block.ButtonText2 = "No";
    // Both replies share one clip per gender: 0.5 s male, 0.75 s female. With IsMale unset the
    // female one plays.
    block.maleAudio = {&kMaleReply, &kMaleReply};
    block.femaleAudio = {&kFemaleReply, &kFemaleReply};
    return block;
}

// The speaker starts at the origin and walks to z = 4 in 1 s, the bubble still shut.
void WalkIn(DialougeManager& d) {
    // Drops the name so the first line equals the block's text exactly, which is what the waits on
    // the bubble compare.
    d.removeNameFromFirstDialouge = true;
    // The walking object is the animator's own, so position and animation state can be checked on
    // the same speaker.
    d.Colonel = &d.anim->Owner();
    d.targetPos = &GameObject::Create("targetPos")->GetTransform();
    d.targetPos->SetPosition({0, 0, 4});
    // Not metres per second: the tests expect the 4 m to take 1 s at this value.
    d.speed = 1;
    d.chatBubble->GetTransform().SetLocalScale(Vector3::Zero());
}

// A level holding the HUD widgets the dialogue drives and one conversation, the bubble already open so the
// first line shows on the first frame.
class DialogueTest : public HudTest {
  protected:
    // The blocks and the tweak are copied into the scene callback. The tweak runs after the
    // defaults, so it may override them or reach into `dialougesCollection`, which is already
    // filled by then.
    void Play(std::vector<Dialouges> blocks, const std::function<void(DialougeManager&)>& tweak = {}) {
        StartHudScene([this, blocks, tweak](UIManager& hud) {
            // The subtitle up, the pop-ups up but shrunk, the road map the scene holds.
            UIManager* ui = &hud;
            ui->subtitleUi->SetActive(true);
            // Tests read the scale, not the active flag, to tell whether the subtitle is up: 1 is
            // shown, 0 is turned off.
            ui->subtitleUi->GetTransform().SetLocalScale(Vector3::One());
            ui->PopUpPanel->SetActive(true);
            ui->PopUpMedalsPanel->SetActive(true);
            ui->rankRoadMap = ui->rankPanel->Add<StandInRoadMap>();

            auto* talk = GameObject::Create("Dialogue")->Add<DialougeManager>();
            talk->dialougesCollection = blocks;
            talk->chatBubble = Widget("chatBubble");
            talk->dialougeBubble = Widget("dialougeBubble")->Add<Text>();
            talk->audioSource = GameObject::Create("audioSource")->Add<AudioSource>();
            talk->anim = GameObject::Create("Colonel")->Add<Animator>();
            // Goes in front of the saved name on the first line: "Welcome Ava Attention". Tests
            // that wait for the first line's bare text either remove the name or match with
            // ends_with.
            talk->startingText = "Welcome";
            talk->haveDelayInChatBubble = true;
            // The first block's replies therefore come without `delayInChatBubble`; later blocks
            // wait for it.
            talk->skipFirstChatFromDelay = true;
            talk->choiceFillImage = Widget("choiceFillImage")->Add<Image>();
            if (tweak) tweak(*talk);
            talk_ = talk;
        });
    }

    DialougeManager& talk() { return *talk_; }
    std::string Bubble() { return talk().dialougeBubble->text; }
    float BubbleScale() { return talk().chatBubble->GetTransform().LocalScale().x; }
    // The panel grows in by scale; counting it as offered only near full size adds the 0.15 s of
    // growth to the expected times.
    bool ButtonsOffered() { return ui().buttonsPanel->GetTransform().LocalScale().x > 0.99f; }

    // Steps frame by frame until `done` holds; the scaled time then, or nothing within `limit` seconds.
    std::optional<double> When(const std::function<bool()>& done, double limit = 20) {
        // The condition is tested before the first step, so one that already holds costs no time.
        // `waited` counts stepped frames and does not read Time::Now.
        for (double waited = 0; waited < limit; waited += kFrame) {
            if (done()) return Time::Now();
            StepFrames(1);
        }
        return std::nullopt;
    }
    // Seconds from now until the bubble first shows `text`.
    double UntilBubble(const std::string& text) {
        const double from = Time::Now();
        const std::optional<double> at = When([&] { return Bubble() == text; });
        EXPECT_TRUE(at) << "the bubble never showed \"" << text << "\"";
        // After a timeout, -1 also fails the caller's timing check, which expects a positive
        // value.
        return at ? *at - from : -1;
    }
    void Reply(int index) {
        ui().OnClickSelectionButton(index);
        // One frame passes here, so a wait started after Reply comes out one kFrame shorter than
        // from the click.
        StepFrames(1);
    }

  private:
    Ref<DialougeManager> talk_;
};

// --- Timings: auto-skip and line pacing

struct AutoSkipCase {
    const char* name;
    // When set, the skip waits for the voice to end; otherwise it comes 1 s after the line,
    // whatever the voice's length.
    bool afterVoice;
    const AudioClip* voice;
    double nextBlockAfter;  // from the last line's start to the next block's line
};

class AutoSkipTimingTest : public DialogueTest, public ::testing::WithParamInterface<AutoSkipCase> {};

TEST_P(AutoSkipTimingTest, NextBlockShowsHalfASecondAfterTheSkip) {
    Dialouges first = Block("Move out", GetParam().voice);
    first.AutoSkip = true;
    first.AutoSkipafterDialougeOver = GetParam().afterVoice;
    Play({first, Block("Next block")}, [](DialougeManager& d) { d.removeNameFromFirstDialouge = true; });
    ASSERT_TRUE(When([&] { return Bubble() == "Move out"; }));
    EXPECT_NEAR(UntilBubble("Next block"), GetParam().nextBlockAfter, kSlack);
}

// Each sum is the skip time plus 0.5 s: 3.2 s for the voice, 1 s fixed even with a 3.2 s voice,
// and 2 s when there is no clip to wait for.
INSTANTIATE_TEST_SUITE_P(Dialogue, AutoSkipTimingTest,
                         ::testing::Values(AutoSkipCase{"AfterTheVoice", true, &kVoice32, 3.2 + 0.5},
                                           AutoSkipCase{"FixedSecond", false, &kVoice32, 1 + 0.5},
                                           AutoSkipCase{"AfterTheVoiceWithoutClip", true, nullptr, 2 + 0.5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DialogueTest, AutoSkipBubbleClosesWhenTheVoiceEndsAndReopensWithTheNextBlock) {
    Dialouges first = Block("Move out", &kVoice32);
    first.AutoSkip = true;
    first.AutoSkipafterDialougeOver = true;
    Dialouges second = Block("Next block");
    Play({first, second}, [](DialougeManager& d) { d.removeNameFromFirstDialouge = true; });
    ASSERT_TRUE(When([&] { return Bubble() == "Move out"; }));
    const double start = Time::Now();
    // The voice ends at 3.2 s, so 3.0 is just before and 3.3 just after. The next line then comes
    // at 3.2 + 0.5 = 3.7.
    StepSeconds(3.0);
    EXPECT_GT(BubbleScale(), 0.99f) << "closed before the voice ended";
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(BubbleScale(), 0) << "still open after the voice ended";
    ASSERT_TRUE(When([&] { return Bubble() == "Next block"; }));
    EXPECT_NEAR(Time::Now() - start, 3.7, kSlack);
    StepSeconds(0.3);
    EXPECT_GT(BubbleScale(), 0.99f);
}

TEST_F(DialogueTest, ReplyExchangeDoesNotAdvanceOnItsOwn) {
    Play({Block("Ready?"), Block("Never shown")});
    // Long past the 1 s voice and the skips and pauses used in the timing cases, so a block
    // without AutoSkip would have moved on by now if it could.
    StepSeconds(10);
    EXPECT_EQ(talk().collectionIndex, 0);
}

struct PacingCase {
    const char* name;
    std::optional<bool> isMale;
    double secondLineAfter;  // the chosen first voice + 0.25
};

class LinePacingTest : public DialogueTest, public ::testing::WithParamInterface<PacingCase> {};

// Line 1 has no male clip: line 2 follows after 2 s whatever the gender, even with a female clip there.
TEST_P(LinePacingTest, MissingMaleClipWaitsTwoSeconds) {
    // With nullopt nothing is written, which tests reading an absent setting; `value_or(false)`
    // below makes that case expect the female lines.
    if (GetParam().isMale) TypedSettings::SetBool("IsMale", *GetParam().isMale);
    Dialouges block;
    block.hasAGenderChoice = true;
    block.dialouge = {"m0", "m1", "m2"};
    block.femaledialougeString = {"f0", "f1", "f2"};
    block.dialogsAudio = {&kVoice1, nullptr, &kVoice1};
    block.femaldialogsAudio = {&kVoice15, &kVoice5, &kVoice15};
    const bool male = GetParam().isMale.value_or(false);
    Play({Block("Opening", nullptr), block},
         [](DialougeManager& d) { d.removeNameFromFirstDialouge = true; });
    StepFrames(1);
    // "Opening" has no AutoSkip and waits for a reply, so the test moves to the gendered block
    // itself.
    talk().NextDialouge();
    ASSERT_TRUE(When([&] { return Bubble() == (male ? "m0" : "f0"); }));
    // Voice plus 0.25 s: 1 + 0.25 for male, 1.5 + 0.25 for female. The missing clip's 2 s below
    // gets no 0.25 on top.
    EXPECT_NEAR(UntilBubble(male ? "m1" : "f1"), GetParam().secondLineAfter, kSlack);
    EXPECT_NEAR(UntilBubble(male ? "m2" : "f2"), 2.0, kSlack);
}

INSTANTIATE_TEST_SUITE_P(Dialogue, LinePacingTest,
                         ::testing::Values(PacingCase{"Male", true, 1.25}, PacingCase{"Female", false, 1.75},
                                           PacingCase{"IsMaleAbsent", std::nullopt, 1.75}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DialogueTest, MissingClipKeepsThePreviousVoiceWithoutReplayingIt) {
    Dialouges block;
    block.dialouge = {"Loud", "Quiet"};
    block.dialogsAudio = {&kVoice1, nullptr};
    Play({block});
    // "Quiet" shows at about 1.25 s, after the 1 s voice has ended, so a playing source here would
    // mean the old clip was started again.
    ASSERT_TRUE(When([&] { return Bubble().ends_with("Quiet"); }));
    EXPECT_EQ(talk().audioSource->clip, &kVoice1);
    EXPECT_FALSE(talk().audioSource->IsPlaying());
}

// --- Walk-in and opening

TEST_F(DialogueTest, SpeakerWalksInBeforeTheFirstLine) {
    Play({Block("At ease")}, WalkIn);
    StepFrames(2);
    EXPECT_EQ(talk().anim->StateName(), "Walk");
    // 1 s of walking plus 0.15 s before the line shows. The wait starts two frames into the scene,
    // which is still inside kSlack.
    EXPECT_NEAR(UntilBubble("At ease"), 1 + 0.15, kSlack);
    EXPECT_EQ(talk().anim->StateName(), "Armature|Idle");
    EXPECT_NEAR(talk().Colonel->GetTransform().Position().z, 4, 1e-3);
}

TEST_F(DialogueTest, StartEventsFireAndTheWalkInWaitsWhenAskedTo) {
    int started = 0;
    int delayed = 0;
    Play({Block("At ease")}, [&](DialougeManager& d) {
        WalkIn(d);
        d.haveStartDelayInCornalMovement = true;
        d.startEvent.Add([&] { ++started; });
        d.startDelayEvents.Add([&] { ++delayed; });
        // Holds `startDelayEvents` back to 1 s; the walk begins about 0.5 s later, and the first
        // line follows at 1.5 + 1 + 0.15 = 2.65 s.
        d.delayTime = 1;
    });
    StepFrames(2);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(delayed, 0);
    EXPECT_NE(talk().anim->StateName(), "Walk");
    StepSeconds(1);
    EXPECT_EQ(delayed, 1);
    EXPECT_NE(talk().anim->StateName(), "Walk");
    StepSeconds(0.5);
    EXPECT_EQ(talk().anim->StateName(), "Walk");
    const std::optional<double> shown = When([&] { return Bubble() == "At ease"; });
    ASSERT_TRUE(shown);
    EXPECT_NEAR(*shown, 1.5 + 1 + 0.15, kSlack);
    EXPECT_EQ(started, 1);
}

TEST_F(DialogueTest, OnArrivalTheSpeakerTurnsAndPlaysHisStateAndTheReactionFollows) {
    Animator* recruit = nullptr;
    Play({Block("At ease")}, [&](DialougeManager& d) {
        WalkIn(d);
        d.targetPos->SetLocalEulerAngles({0, 180, 0});
        d.endRotation = true;
        d.extraAnimation = true;
        d.animationName = "Salute";
        recruit = GameObject::Create("recruit")->Add<Animator>();
        d.reactionAnimatior = recruit;
        d.reactionAnimationName = "SaluteBack";
        d.delayReactionAnimation = 1;
    });
    ASSERT_TRUE(When([&] { return Bubble() == "At ease"; }));
    EXPECT_EQ(talk().anim->StateName(), "Salute");
    // The reaction's 1 s runs from the first line: 0.95 s after it nothing has happened, 1.05 s
    // after it the recruit answers.
    StepSeconds(0.95);
    EXPECT_NE(recruit->StateName(), "SaluteBack");
    StepSeconds(0.1);
    EXPECT_EQ(recruit->StateName(), "SaluteBack");
    // Compared as an angle, because two quaternions can differ in sign and still be the same
    // rotation.
    EXPECT_LT(Quaternion::Angle(talk().Colonel->GetTransform().Rotation(), talk().targetPos->Rotation()),
              0.5f);
}

TEST_F(DialogueTest, WithoutWalkInTheBubblePopsBeforeTheFirstLine) {
    Play({Block("At ease")}, [](DialougeManager& d) {
        d.removeNameFromFirstDialouge = true;
        d.haveDelayInChatBubble = false;
        d.chatBubble->GetTransform().SetLocalScale(Vector3::Zero());
    });
    // With no walk-in and the bubble shut at scale 0, it has to pop open first, and the line waits
    // 0.25 s for that.
    EXPECT_NEAR(UntilBubble("At ease"), 0.25, kSlack);
}

struct FontCase {
    const char* name;
    // Empty means automatic sizing. The test reads `sizes[0]` only in the fixed-size branch, where
    // the list has an entry.
    std::vector<float> sizes;
    bool autoSizeOverride;
    bool autoSize;
};

class FontSizeTest : public DialogueTest, public ::testing::WithParamInterface<FontCase> {};

TEST_P(FontSizeTest, FixedSizeUnlessAutomatic) {
    Dialouges block = Block("Size me");
    block.dialougesTextSize = GetParam().sizes;
    Play({block}, [](DialougeManager& d) { d.isAutoSizeOverride = GetParam().autoSizeOverride; });
    StepFrames(1);
    const Text& bubble = *talk().dialougeBubble;
    EXPECT_EQ(bubble.autoSize, GetParam().autoSize);
    if (GetParam().autoSize) {
        EXPECT_FLOAT_EQ(bubble.minSize, 0.05f);
        EXPECT_FLOAT_EQ(bubble.maxSize, 0.2f);
    } else {
        EXPECT_FLOAT_EQ(bubble.fontSize, GetParam().sizes[0]);
    }
}

INSTANTIATE_TEST_SUITE_P(Dialogue, FontSizeTest,
                         ::testing::Values(FontCase{"NoSizes", {}, false, true},
                                           FontCase{"FixedSize", {0.12f}, false, false},
                                           FontCase{"Overridden", {0.12f}, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Scene helpers

TEST_F(DialogueTest, LaterHelpersWaitTwoAndAHalfSeconds) {
    Play({Block("Opening")});
    StepFrames(1);
    GameObject* hidden = Widget("hidden", false);
    GameObject* raised = GameObject::Create("raised");
    talk().ActivateObjectLater(*hidden);
    talk().MoveObjectUp(*raised);
    // 2.45 s and 2.55 s bracket the 2.5 s wait. The raised object then climbs to y = 46, which the
    // last check expects to be done 0.3 s after the climb starts.
    StepSeconds(2.45);
    EXPECT_FALSE(hidden->IsActiveSelf());
    EXPECT_FLOAT_EQ(raised->GetTransform().LocalPosition().y, 0);
    StepSeconds(0.1);
    EXPECT_TRUE(hidden->IsActiveSelf());
    StepSeconds(0.25);
    EXPECT_NEAR(raised->GetTransform().LocalPosition().y, 46, 1e-3);
}

// --- Gender

struct GenderCase {
    const char* name;
    std::optional<bool> isMale;
    const char* line;
    const AudioClip* voice;
    const AudioClip* replyVoice;
};

class GenderTest : public DialogueTest, public ::testing::WithParamInterface<GenderCase> {};

TEST_P(GenderTest, LinesVoicesAndRepliesFollowIsMale) {
    if (GetParam().isMale) TypedSettings::SetBool("IsMale", *GetParam().isMale);
    Dialouges block = Block("Good lad");
    block.hasAGenderChoice = true;
    block.femaledialougeString = {"Good lass"};
    block.femaldialogsAudio = {&kVoice15};
    Play({Block("Opening", nullptr), block},
         [](DialougeManager& d) { d.removeNameFromFirstDialouge = true; });
    StepFrames(1);
    talk().NextDialouge();
    ASSERT_TRUE(When([&] { return Bubble() == GetParam().line; }));
    EXPECT_EQ(talk().audioSource->clip, GetParam().voice);
    // The reply is taken while the line's own voice still plays, so its clip has to replace that
    // voice on the same source.
    Reply(0);
    EXPECT_EQ(talk().audioSource->clip, GetParam().replyVoice);
    EXPECT_TRUE(talk().audioSource->IsPlaying());
}

INSTANTIATE_TEST_SUITE_P(Dialogue, GenderTest,
                         ::testing::Values(GenderCase{"Male", true, "Good lad", &kVoice1, &kMaleReply},
                                           GenderCase{"Female", false, "Good lass", &kVoice15, &kFemaleReply},
                                           GenderCase{"IsMaleAbsent", std::nullopt, "Good lass", &kVoice15,
                                                      &kFemaleReply}),
                         [](const auto& info) { return std::string(info.param.name); });

struct VoiceSourceCase {
    const char* name;
    std::optional<bool> isMale;
    // True when the source passed to PlayAudio plays, false when its first child does; the test
    // checks that exactly one of them sounds.
    bool parentPlays;
};

class GenderedVoiceTest : public DialogueTest, public ::testing::WithParamInterface<VoiceSourceCase> {};

TEST_P(GenderedVoiceTest, MaleRecruitHearsTheSourceFemaleItsFirstChild) {
    if (GetParam().isMale) TypedSettings::SetBool("IsMale", *GetParam().isMale);
    Play({Block("Opening")});
    StepFrames(1);
    auto* male = GameObject::Create("male voice")->Add<AudioSource>();
    male->clip = &kVoice1;
    auto* female = GameObject::Create("female voice")->Add<AudioSource>();
    female->clip = &kVoice15;
    // PlayAudio receives only the male source, so the female one must hang below it to be found.
    female->GetTransform().SetParent(&male->GetTransform());
    talk().PlayAudio(*male);
    EXPECT_EQ(male->IsPlaying(), GetParam().parentPlays);
    EXPECT_EQ(female->IsPlaying(), !GetParam().parentPlays);
}

INSTANTIATE_TEST_SUITE_P(Dialogue, GenderedVoiceTest,
                         ::testing::Values(VoiceSourceCase{"Male", true, true},
                                           VoiceSourceCase{"Female", false, false},
                                           VoiceSourceCase{"IsMaleAbsent", std::nullopt, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Name prefix

struct NameCase {
    const char* name;
    std::optional<std::string> savedName;
    bool removeNameFromFirst;
    bool characterName;
    bool nameAtEnd;
    const char* firstLine;
    const char* secondLine;
    // Gives the second block a female line, which is then expected to show without any name.
    bool gendered = false;
};

class NamePrefixTest : public DialogueTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(NamePrefixTest, FirstLineAndNamedLines) {
    const NameCase& c = GetParam();
    if (c.savedName) Settings::SetString("SelectedName", *c.savedName);
    Dialouges first = Block("Attention");
    // Lets the second block come up without a reply, so no reply voice or event enters the test.
    first.AutoSkip = true;
    Dialouges second = Block("Well done");
    second.characterName = c.characterName;
    second.characterNameAtEnd = c.nameAtEnd;
    if (c.gendered) {
        second.hasAGenderChoice = true;
        second.femaledialougeString = {"Well done, miss"};
        second.femaldialogsAudio = {&kVoice1};
    }
    Play({first, second}, [&](DialougeManager& d) { d.removeNameFromFirstDialouge = c.removeNameFromFirst; });
    StepFrames(1);
    EXPECT_EQ(Bubble(), c.firstLine);
    // UntilBubble itself fails the test if the line never shows, so its result can be dropped.
    UntilBubble(c.secondLine);
}

// An absent name counts as empty text, but its separators stay: two spaces in "Welcome
// Attention", a trailing one in "Well done ". At the end of a line only the name is added, without
// "Welcome".
INSTANTIATE_TEST_SUITE_P(
    Dialogue, NamePrefixTest,
    ::testing::Values(
        NameCase{"SavedName", "Ava", false, false, false, "Welcome Ava Attention", "Well done"},
        NameCase{"NoSelectedName", std::nullopt, false, false, false, "Welcome  Attention", "Well done"},
        NameCase{"FirstLineWithoutName", "Ava", true, false, false, "Attention", "Well done"},
        NameCase{"NamePrefixed", "Ava", false, true, false, "Welcome Ava Attention", "Welcome Ava Well done"},
        NameCase{"NameAtEnd", "Ava", false, true, true, "Welcome Ava Attention", "Well done Ava"},
        NameCase{"NameAtEndWithoutSelectedName", std::nullopt, false, true, true, "Welcome  Attention",
                 "Well done "},
        NameCase{"GenderedLineCarriesNoName", "Ava", false, true, false, "Welcome Ava Attention",
                 "Well done, miss", true}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Replies

TEST_F(DialogueTest, ReplyFiresItsEventsAndMovesOnAfterItsVoice) {
    int fired[2] = {0, 0};
    Dialouges block = Block("Ready?");
    block.buttonEvents[0].Add([&] { ++fired[0]; });
    block.buttonEvents[1].Add([&] { ++fired[1]; });
    Play({block, Block("Then go")}, [](DialougeManager& d) { d.removeNameFromFirstDialouge = true; });
    StepSeconds(1.5);
    Reply(1);
    EXPECT_EQ(fired[0], 0);
    EXPECT_EQ(fired[1], 1);
    // The female reply voice, 0.75 s, plus 0.5 s makes 1.25 s from the click, less the frame that
    // Reply already stepped.
    EXPECT_NEAR(UntilBubble("Then go"), kFemaleReply.length + 0.5 - kFrame, kSlack);
}

TEST_F(DialogueTest, ReplyWithoutVoiceWaitsForItsEvents) {
    Dialouges block = Block("Ready?");
    // With no voice to time the move, and no event that calls NextDialouge, the conversation stays
    // on block 0 even after 5 s.
    block.maleAudio = {nullptr, nullptr};
    block.femaleAudio = {nullptr, nullptr};
    Play({block, Block("Then go")});
    StepSeconds(1.5);
    Reply(0);
    StepSeconds(5);
    EXPECT_EQ(talk().collectionIndex, 0);
}

// Other listeners of the HUD's selection buttons (a selection stage's options) raise indices 2 and up.
TEST_F(DialogueTest, SelectionIndicesBeyondTheTwoRepliesAreNotReplies) {
    int fired = 0;
    Dialouges block = Block("Ready?");
    for (EventList& events : block.buttonEvents) events.Add([&] { ++fired; });
    Play({block, Block("Then go")});
    StepSeconds(1.5);
    // Neither the events nor `negativeSelection`, which index 1 sets, may react; -1 covers an
    // index below the range.
    for (int index : {2, 3, -1}) Reply(index);
    StepSeconds(2);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(talk().collectionIndex, 0);
    EXPECT_FALSE(talk().negativeSelection);
}

TEST_F(DialogueTest, DeactivatedConversationIgnoresTheHudButtons) {
    int fired = 0;
    Dialouges block = Block("Ready?");
    block.buttonEvents[0].Add([&] { ++fired; });
    Play({block});
    StepSeconds(1.5);
    talk().Owner().SetActive(false);
    Reply(0);
    EXPECT_EQ(fired, 0);
    talk().Owner().SetActive(true);
    Reply(0);
    // A count of one shows two things: the click made while inactive was not kept for later, and
    // reactivating hooked the buttons up once, not twice.
    EXPECT_EQ(fired, 1);
}

TEST_F(DialogueTest, ReplyButtonsGrowInOnceTheLastVoiceEnds) {
    Play({Block("Ready?", &kVoice15)});
    StepFrames(1);
    // The captions are set with the line itself, well before the panel grows in; a narration block
    // with a choice holds them back until its walk-off.
    EXPECT_EQ(ui().chatButton1->text, "Yes sir");
    EXPECT_EQ(ui().chatButton2->text, "No");
    const std::optional<double> offered = When([&] { return ButtonsOffered(); });
    ASSERT_TRUE(offered);
    // Voice 1.5 s plus 0.15 s of growth, taken from scene start, as the first line shows on the
    // first frame.
    EXPECT_NEAR(*offered, kVoice15.length + 0.15, kSlack);
}

TEST_F(DialogueTest, ReplyButtonsWaitForTheChatBubbleDelay) {
    Play({Block("Ready?", &kVoice1)}, [](DialougeManager& d) {
        d.skipFirstChatFromDelay = false;
        // The delay comes on top of the voice: 2 + 1 + 0.15 = 3.15 s.
        d.delayInChatBubble = 2;
    });
    const std::optional<double> offered = When([&] { return ButtonsOffered(); });
    ASSERT_TRUE(offered);
    EXPECT_NEAR(*offered, 2 + 1 + 0.15, kSlack);
}

TEST_F(DialogueTest, OnlyTheFirstRepliesSkipTheChatBubbleDelay) {
    Play({Block("Ready?"), Block("Sure?")}, [](DialougeManager& d) { d.delayInChatBubble = 2; });
    const std::optional<double> first = When([&] { return ButtonsOffered(); });
    ASSERT_TRUE(first);
    EXPECT_NEAR(*first, 1 + 0.15, kSlack);
    Reply(0);
    ASSERT_TRUE(When([&] { return Bubble() == "Sure?"; }));
    const double shown = Time::Now();
    // The panel must have shrunk again by the next line, or the wait below would end at once.
    EXPECT_FALSE(ButtonsOffered());
    const std::optional<double> second = When([&] { return ButtonsOffered(); });
    ASSERT_TRUE(second);
    // Measured from the second line, because the moment it shows depends on the reply voice before
    // it.
    EXPECT_NEAR(*second - shown, 2 + 1 + 0.15, kSlack);
}

// Reply 1 in block 0, reply 0 in block 1: block 2 still talks angrily.
TEST_F(DialogueTest, NegativeReplyIsStickyForAngryBlocks) {
    Dialouges angry = Block("You again");
    angry.playAngryAnimation = true;
    Play({Block("First"), Block("Second"), angry});
    StepSeconds(1.5);
    // Index 1 sets `negativeSelection`, and the later reply 0 does not clear it.
    Reply(1);
    ASSERT_TRUE(When([&] { return talk().collectionIndex == 1 && Bubble() == "Second"; }));
    StepSeconds(1.5);
    Reply(0);
    EXPECT_TRUE(talk().negativeSelection);
    // Clears a Talk trigger left by the earlier lines; otherwise the check that the angry block
    // did not raise it could fail for the wrong reason.
    talk().anim->ResetTrigger("Talk");
    ASSERT_TRUE(When([&] { return Bubble() == "You again"; }));
    EXPECT_TRUE(talk().anim->GetTrigger("AngryTalk"));
    EXPECT_FALSE(talk().anim->GetTrigger("Talk"));
}

TEST_F(DialogueTest, AngryBlockTalksNormallyWithoutANegativeReply) {
    Dialouges angry = Block("You again");
    // The flag alone is not enough: without an earlier reply 1 the block still raises Talk.
    angry.playAngryAnimation = true;
    Play({Block("First"), angry});
    StepSeconds(1.5);
    Reply(0);
    talk().anim->ResetTrigger("Talk");
    ASSERT_TRUE(When([&] { return Bubble() == "You again"; }));
    EXPECT_TRUE(talk().anim->GetTrigger("Talk"));
    EXPECT_FALSE(talk().anim->GetTrigger("AngryTalk"));
}

struct TriggerCase {
    const char* name;
    int reply;  // taken in the block before
    bool angryBlock;
    const char* trigger;
};

class SpecialTriggerTest : public DialogueTest, public ::testing::WithParamInterface<TriggerCase> {};

TEST_P(SpecialTriggerTest, SpecialTalkUnlessAngered) {
    Dialouges special = Block("Eyes front");
    special.specialAnimationToPlay = true;
    special.animationTriggerToBePlayed = "Point";
    special.playAngryAnimation = GetParam().angryBlock;
    Play({Block("First"), special});
    StepSeconds(1.5);
    Reply(GetParam().reply);
    talk().anim->ResetTrigger("Talk");
    ASSERT_TRUE(When([&] { return Bubble() == "Eyes front"; }));
    // All three triggers are checked, so exactly one may be set: AngryTalk needs both a negative
    // reply and an angry block, and either one alone leaves the special "Point".
    for (const char* trigger : {"Talk", "AngryTalk", "Point"})
        EXPECT_EQ(talk().anim->GetTrigger(trigger), std::string(trigger) == GetParam().trigger) << trigger;
}

INSTANTIATE_TEST_SUITE_P(Dialogue, SpecialTriggerTest,
                         ::testing::Values(TriggerCase{"Calm", 0, true, "Point"},
                                           TriggerCase{"AngeredAngryBlock", 1, true, "AngryTalk"},
                                           TriggerCase{"AngeredCalmBlock", 1, false, "Point"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DialogueTest, EachLineNamesItsOwnSpeakerWithMultipleAnimators) {
    std::vector<Animator*> speakers;
    Dialouges block;
    block.dialouge = {"First", "Second"};
    block.dialogsAudio = {&kVoice1, &kVoice1};
    Play({block}, [&](DialougeManager& d) {
        d.multipleAnimators = true;
        for (const char* name : {"speaker 0", "speaker 1"}) {
            speakers.push_back(GameObject::Create(name)->Add<Animator>());
            d.dialougesCollection[0].characterAnimator.push_back(speakers.back());
        }
    });
    ASSERT_TRUE(When([&] { return Bubble().ends_with("First"); }));
    EXPECT_TRUE(speakers[0]->GetTrigger("Talk"));
    EXPECT_FALSE(speakers[1]->GetTrigger("Talk"));
    ASSERT_TRUE(When([&] { return Bubble() == "Second"; }));
    EXPECT_TRUE(speakers[1]->GetTrigger("Talk"));
    // `anim` itself is redirected to the current speaker, so it names a different animator from
    // line to line.
    EXPECT_EQ(talk().anim.Get(), speakers[1]);
}

// --- Countdown reply

TEST_F(DialogueTest, CountdownTakesTheFirstReplyWhenItRunsOut) {
    int fired[2] = {0, 0};
    Dialouges block = Block("Choose", &kVoice1);
    block.choiceOption = true;
    block.buttonEvents[0].Add([&] { ++fired[0]; });
    block.buttonEvents[1].Add([&] { ++fired[1]; });
    Play({block, Block("Chosen")}, [](DialougeManager& d) { d.timeForChoice = 2; });
    Image& fill = *talk().choiceFillImage;
    // The first reply must be taken even though the second button is still the selected one.
    UiPointer::SetSelectedObject(&ui().narrativeButton2->Owner());  // pressed in an earlier exchange

    // The countdown begins when the voice ends at 1 s; until then the bar is hidden and full.
    StepSeconds(0.9);
    EXPECT_FALSE(ui().choiceFilledImage->IsActiveSelf()) << "shown before the voice ended";
    EXPECT_FLOAT_EQ(fill.FillAmount(), 1);

    const std::optional<double> red = When([&] { return fill.color == Color(1, 0, 0, 1); });
    ASSERT_TRUE(red);
    EXPECT_TRUE(ui().choiceFilledImage->IsActiveSelf());
    EXPECT_LT(fill.FillAmount(), 0.35f);
    // Red comes with about 35% of the bar left: 65% of the 2 s countdown is 1.3 s, which added to
    // the 1 s voice gives 2.3 s.
    EXPECT_NEAR(*red, 1 + 2 * 0.65, kSlack);

    fill.color = Color::White();  // the red comes once per countdown
    ASSERT_TRUE(When([&] { return fired[0] == 1; }));
    EXPECT_EQ(fill.color, Color::White());
    EXPECT_EQ(fired[1], 0);
    EXPECT_FALSE(ui().choiceFilledImage->IsActiveSelf());
    EXPECT_EQ(talk().audioSource->clip, &kFemaleReply);
    EXPECT_EQ(ui().subtitleText->text, "Yes sir") << "the subtitle shows another reply than the one taken";
}

TEST_F(DialogueTest, ReplyStopsTheCountdown) {
    int fired[2] = {0, 0};
    Dialouges block = Block("Choose", &kVoice1);
    block.choiceOption = true;
    block.buttonEvents[0].Add([&] { ++fired[0]; });
    block.buttonEvents[1].Add([&] { ++fired[1]; });
    Play({block, Block("Chosen")}, [](DialougeManager& d) { d.timeForChoice = 2; });
    // The countdown runs from 1 s to 3 s, so 1.5 is inside it; the 3 s stepped after the reply go
    // well past the point where it would have taken reply 0.
    StepSeconds(1.5);
    EXPECT_TRUE(ui().choiceFilledImage->IsActiveSelf());
    Reply(1);
    EXPECT_FALSE(ui().choiceFilledImage->IsActiveSelf());
    StepSeconds(3);
    EXPECT_EQ(fired[0], 0);
    EXPECT_EQ(fired[1], 1);
}

// --- Pop-ups and the end

TEST_F(DialogueTest, RankPopUpWinsOverTheMedalPopUp) {
    Dialouges block = Block("Look at this", &kVoice15);
    block.isPopUP = true;
    block.isMedalPopUp = true;
    Play({block, Block("Never shown")});
    // The voice ends at 1.5 s, and the checks at 1.4 and 1.6 bracket it. With both flags set the
    // rank panel opens and the medal button stays disabled.
    StepSeconds(1.4);
    EXPECT_FALSE(ui().rankPanel->IsActiveSelf());
    StepSeconds(0.2);
    EXPECT_TRUE(ui().rankPanel->IsActiveSelf());
    EXPECT_FALSE(ui().medalPanelButton->interactable);
    StepSeconds(5);
    EXPECT_FLOAT_EQ(BubbleScale(), 0);
    // A pop-up block does not move on by itself: the bubble closes and the index stays.
    EXPECT_EQ(talk().collectionIndex, 0);
}

TEST_F(DialogueTest, MedalPopUpOpensWhenTheVoiceEnds) {
    Dialouges block = Block("Take this", &kVoice15);
    block.isMedalPopUp = true;
    Play({block});
    StepSeconds(1.4);
    // Play already made the panel active, so its opening shows only in its scale, which grows to 1
    // after the voice ends.
    EXPECT_LT(ui().PopUpMedalsPanel->GetTransform().LocalScale().x, 1.f);
    StepSeconds(0.4);
    EXPECT_FLOAT_EQ(ui().PopUpMedalsPanel->GetTransform().LocalScale().x, 1);
    EXPECT_TRUE(ui().medalPanelButton->interactable);
}

// Unlike the end events, the punishment list neither turns the subtitle off nor ends anything.
TEST_F(DialogueTest, PunishmentEventsPlayAsATimedListAndNothingElse) {
    std::vector<double> firedAt;
    Dialouges medal = Block("Take this");
    medal.isMedalPopUp = true;
    Play({medal}, [&](DialougeManager& d) {
        // The delays run one after the other: 1 s, then 1 + 0.5 = 1.5 s from the call.
        for (float delay : {1.f, 0.5f}) {
            DelayEvent entry;
            entry.delayTime = delay;
            entry.DelayEvents.Add([&] { firedAt.push_back(Time::Now()); });
            d.PunishmentLevelEvents.push_back(entry);
        }
    });
    StepFrames(1);
    const double from = Time::Now();
    talk().CallPunishmentEvents();
    StepSeconds(2);
    ASSERT_EQ(firedAt.size(), 2u);
    EXPECT_NEAR(firedAt[0] - from, 1, kSlack);
    EXPECT_NEAR(firedAt[1] - from, 1.5, kSlack);
    EXPECT_FLOAT_EQ(ui().subtitleUi->GetTransform().LocalScale().x, 1);
}

class EndEventsTest : public DialogueTest, public ::testing::WithParamInterface<bool> {};

TEST_P(EndEventsTest, EachEndEventTurnsTheSubtitleOffUnlessKept) {
    const bool keep = GetParam();
    int fired = 0;
    Dialouges last = Block("Dismissed");
    last.AutoSkip = true;
    Play({last}, [&](DialougeManager& d) {
        d.dontTurnOffSubtitlePanel = keep;
        for (int i = 0; i < 2; ++i) {
            DelayEvent entry;
            entry.delayTime = 1;
            entry.DelayEvents.Add([&] {
                ++fired;
                // Puts the subtitle back up in each event, so that finding it at 0 after the
                // second event proves that this event turned it off again.
                UIManager::instance->subtitleUi->GetTransform().SetLocalScale(Vector3::One());
            });
            d.EndEvents.push_back(entry);
        }
    });
    const auto subtitle = [&] { return ui().subtitleUi->GetTransform().LocalScale().x; };
    ASSERT_TRUE(When([&] { return fired == 1; }));
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(subtitle(), keep ? 1 : 0);
    ASSERT_TRUE(When([&] { return fired == 2; }));
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(subtitle(), keep ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Dialogue, EndEventsTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Kept" : "TurnedOff"; });

// Four tournaments, all gold or one silver: the tournament end comes 5 s or 1.5 s after the conversation.
struct TournamentCase {
    const char* name;
    // One entry per tournament: 0 is gold, 1 is silver.
    std::vector<int> cups;
    double endAfter;
};

class TournamentEndTest : public DialogueTest, public ::testing::WithParamInterface<TournamentCase> {};

TEST_P(TournamentEndTest, TournamentLevelEndFollowsTheLastBlock) {
    int endEventsAt = 0;
    Dialouges last = Block("Dismissed");
    last.AutoSkip = true;
    Play({last}, [&](DialougeManager& d) {
        d.isTournament = true;
        DelayEvent entry;
        // Serves as a flag that the end events ran. They come at least 1 s in, after the
        // auto-skip, so the value is above 0.
        entry.DelayEvents.Add([&] { endEventsAt = static_cast<int>(Time::Now() * 60); });
        d.EndEvents.push_back(entry);
        auto* clock = GameObject::Create("trainingTime")->Add<TrainingTime>();
        clock->timeReverse = false;
        clock->stopTime = true;
        clock->hascountDownTime = false;
    });
    GameObject* panel = Widget("tournamentSelectionPanel", false);
    Widget("slide")->GetTransform().SetParent(&panel->GetTransform());
    ui().tournamentSelectionPanel = panel;
    StepFrames(1);
    // Set once the first frame has run, through the static pointer, which must by then lead to the
    // clock made in the tweak.
    TrainingTime::trainingTime->tournamentRankData = GetParam().cups;
    const std::optional<double> ended = When([&] { return endEventsAt > 0; });
    ASSERT_TRUE(ended);
    const std::optional<double> shown = When([&] { return ui().tournamentSelectionPanel->IsActiveSelf(); });
    ASSERT_TRUE(shown);
    EXPECT_NEAR(*shown - *ended, GetParam().endAfter, kSlack);
}

INSTANTIATE_TEST_SUITE_P(Dialogue, TournamentEndTest,
                         ::testing::Values(TournamentCase{"AllGold", {0, 0, 0, 0}, 5},
                                           TournamentCase{"OneSilver", {0, 1, 0, 0}, 1.5}),
                         [](const auto& info) { return std::string(info.param.name); });

// Mid-level narration: 2.5 s after the block the characters walk off; the second one's arrival 2 s later
// moves the conversation on.
TEST_F(DialogueTest, NarrationEndsInAWalkOff) {
    Animator* second = nullptr;
    Play({Block("Follow me"), Block("We are here")}, [&](DialougeManager& d) {
        d.removeNameFromFirstDialouge = true;
        d.isItMidLevelNarration = true;
        d.firstCharacterEndPosition = &GameObject::Create("speaker end")->GetTransform();
        d.firstCharacterEndPosition->SetPosition({10, 0, 0});
        second = GameObject::Create("secondCharacter")->Add<Animator>();
        d.secondCharacter = &second->Owner();
        d.secondCharacterEndPosition = &GameObject::Create("second end")->GetTransform();
        d.secondCharacterEndPosition->SetPosition({0, 0, 5});
    });
    ASSERT_TRUE(When([&] { return Bubble() == "Follow me"; }));
    StepSeconds(2.45);
    EXPECT_NE(talk().anim->StateName(), "Walk");
    StepSeconds(0.1);
    EXPECT_EQ(talk().anim->StateName(), "Walk");
    EXPECT_EQ(second->StateName(), "Walk");
    // The walk has already run 0.05 s of its 2 s, which leaves 1.95 s, plus 0.5 s before the next
    // block's line: 2.45 s.
    EXPECT_NEAR(UntilBubble("We are here"), 2 - 0.05 + 0.5, kSlack);
    EXPECT_EQ(second->StateName(), "Talking");
    EXPECT_FALSE(talk().callItOnce);
    EXPECT_NEAR(second->GetTransform().Position().z, 5, 1e-3);
    // The conversation does not wait for the speaker, whose own arrival is checked only a second
    // later.
    StepSeconds(1);
    EXPECT_NEAR(talk().anim->GetTransform().Position().x, 10, 1e-3);
}

// A narration block with a choice offers its replies at the walk-off, against the countdown.
TEST_F(DialogueTest, NarrationWithAChoiceOffersTheRepliesAtTheWalkOff) {
    int taken = 0;
    Dialouges block = Block("Follow me");
    block.choiceOption = true;
    block.buttonEvents[0].Add([&] { ++taken; });
    Play({block, Block("Chosen")}, [](DialougeManager& d) {
        d.isItMidLevelNarration = true;
        d.timeForChoice = 2;
    });
    StepSeconds(2.45);
    EXPECT_FALSE(ButtonsOffered());
    EXPECT_EQ(ui().chatButton1->text, "");
    const std::optional<double> offered = When([&] { return ButtonsOffered(); });
    ASSERT_TRUE(offered);
    // 2.5 s to the walk-off, 1 s more before the buttons come and 0.15 s of growth make 3.65 s.
    EXPECT_NEAR(*offered, 2.5 + 1 + 0.15, kSlack);
    EXPECT_EQ(ui().chatButton1->text, "Yes sir");
    EXPECT_TRUE(ui().choiceFilledImage->IsActiveSelf());
    const std::optional<double> ranOut = When([&] { return taken == 1; });
    ASSERT_TRUE(ranOut);
    // The countdown starts at 3.5 s, when the buttons begin to grow and not when they are full
    // size; its 2 s run out at 5.5 s and take reply 0.
    EXPECT_NEAR(*ranOut, 2.5 + 1 + 2, kSlack);
}

TEST_F(DialogueTest, NarrationWithoutASpeakerAnimatorEndsAtItsLastLine) {
    Dialouges block = Block("Follow me");
    block.choiceOption = true;
    Play({block, Block("Never shown")}, [](DialougeManager& d) {
        d.isItMidLevelNarration = true;
        // Without an animator no walk-off happens, and the replies and the countdown hang on it.
        d.anim = nullptr;
        d.timeForChoice = 2;
    });
    // Longer than the 5.5 s at which the countdown of such a block runs out when there is an
    // animator.
    StepSeconds(8);
    EXPECT_FALSE(ButtonsOffered());
    EXPECT_FALSE(ui().choiceFilledImage->IsActiveSelf());
    EXPECT_EQ(talk().collectionIndex, 0);
}

}  // namespace
}  // namespace drillmoor
