// The scripted conversation: lines, voices, replies and the block endings.

#include "core/dialouge_manager.h"

#include <memory>

#include "core/recruit_voice.h"
#include "core/training_time.h"
#include "core/ui_manager.h"
#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/ease.h"
#include "platform/settings.h"
#include "platform/tween.h"
#include "platform/ui/ui_event_system.h"

namespace drillmoor {

namespace {
constexpr float kWalkInStartDelay = 1.5f;
constexpr float kBubblePop = 0.15f;
constexpr float kOpeningPop = 0.25f;
// Also the auto-skip wait of a block that should wait for its voice but has none.
constexpr float kSilentLineWait = 2;
constexpr float kAutoSkipWait = 1;
constexpr float kNextBlockDelay = 0.5f;
constexpr float kChoiceGrow = 0.15f;
constexpr float kChoiceShrink = 0.25f;
constexpr float kCountdownRedBelow = 0.35f;
constexpr float kLaterDelay = 2.5f;
constexpr float kWalkOffDelay = 2.5f;
constexpr float kTurn = 0.1f;
constexpr float kSpeakerWalkOff = 3;
constexpr float kSecondCharacterWalkOff = 2;

std::string SavedName() {
    return Settings::GetString("SelectedName", "");
}
}  // namespace

void DialougeManager::OnActivated() {
    UIManager::instance->SelectionButtonClickAction.Add(this, &DialougeManager::AssignButtonsEvents);
}

void DialougeManager::OnDeactivated() {
    // The HUD is tested here but not in OnActivated: activation needs it to exist, while
    // deactivation may come after it is gone.
    if (UIManager::instance)
        UIManager::instance->SelectionButtonClickAction.Remove(this, &DialougeManager::AssignButtonsEvents);
}

void DialougeManager::OnFirstFrame() {
    if (haveStartDelayInCornalMovement)
        Schedule("MoveToTargetPlace", kWalkInStartDelay, &DialougeManager::MoveToTargetPlace);
    else
        MoveToTargetPlace();
    // Does not wait for the walk-in, which may still be in its 1.5 s delay or under way.
    startEvent.Fire();
    Schedule("StartDelayEvents", delayTime, [this] { startDelayEvents.Fire(); });
}

Tween DialougeManager::ScaleBubble(float to, float seconds, float delay) {
    return Tween::Scale(chatBubble->GetTransform(), to, seconds).SetEase(Ease::Linear).SetDelay(delay);
}

// Reads the clip the source holds at the moment of the call. Without a source or clip it gives 0,
// so a delay built on it is no delay.
float DialougeManager::VoiceLength() const {
    return audioSource && audioSource->clip ? audioSource->clip->length : 0;
}

// Start of the chain that leads to the first line. With a target it runs through ArrivedAtTarget
// and AfterArrivalPop to ShowLine, each step started by the end of the tween before; without one,
// OpeningPop leads there directly.
void DialougeManager::MoveToTargetPlace() {
    if (!targetPos) {
        OpeningPop();
        return;
    }
    if (anim) anim->Play("Walk");
    Tween::Move(Colonel->GetTransform(), targetPos->Position(), speed)
        .SetEase(Ease::Linear)
        .LinkTo(*this)
        .OnComplete([this] { ArrivedAtTarget(); });
}

// The turn and the first line start together once the bubble is at full size; the line does not
// wait out the 0.1 s turn.
void DialougeManager::ArrivedAtTarget() {
    ScaleBubble(1, kBubblePop).LinkTo(*this).OnComplete([this] {
        if (endRotation)
            Tween::RotateTo(Colonel->GetTransform(), targetPos->Rotation(), kTurn).SetEase(Ease::Linear);
        AfterArrivalPop();
    });
}

void DialougeManager::AfterArrivalPop() {
    if (extraAnimation) {
        if (anim) anim->Play(animationName);
        if (reactionAnimatior)
            Schedule("ReactionAnimation", delayReactionAnimation, [this] {
                // Tested again because the animator may be gone by the time the delay ends.
                if (reactionAnimatior) reactionAnimatior->Play(reactionAnimationName);
            });
    } else if (anim) {
        anim->Play("Armature|Idle");
    }
    ShowLine();
}

// With haveDelayInChatBubble set there is no bounce; ShowLine scales the bubble up itself.
void DialougeManager::OpeningPop() {
    if (haveDelayInChatBubble) {
        ShowLine();
        return;
    }
    Tween::Scale(chatBubble->GetTransform(), 1, kOpeningPop)
        .SetEase(Ease::OutBounce)
        .LinkTo(*this)
        .OnComplete([this] { ShowLine(); });
}

// The very first line takes the greeting and name whatever its block says, unless
// removeNameFromFirstDialouge is set. After that a gender-choice block is shown as written, and
// other blocks go by their name flags. With startingText "Hi" and the saved name "Ace", the line
// "stand up" becomes "Hi Ace stand up", or "stand up Ace" with characterNameAtEnd.
std::string DialougeManager::LineText(const Dialouges& block, int line, bool female) const {
    const std::string& said =
        block.hasAGenderChoice && female ? block.femaledialougeString[line] : block.dialouge[line];
    const std::string prefix = startingText + " " + SavedName() + " ";
    if (collectionIndex == 0 && line == 0 && !removeNameFromFirstDialouge) return prefix + said;
    if (block.hasAGenderChoice) return said;
    if (!block.characterName) return block.dialouge[line];
    if (block.characterNameAtEnd) return block.dialouge[line] + " " + SavedName();
    return prefix + block.dialouge[line];
}

// Shows one line of the current block, then schedules the next line or ends the block. The
// per-line lists are read at the same index without a bounds check, so each list in use needs an
// entry for every line of dialouge.
void DialougeManager::ShowLine() {
    Dialouges& block = CurrentBlock();
    const int line = block.dialougesIndex;
    const bool female = IsFemaleRecruit();

    if (multipleAnimators) {
        // Replaces the member, so a later WalkOff moves whoever spoke last. An empty entry leaves
        // no speaker, and then EndOfBlock schedules no walk-off.
        anim = block.characterAnimator[line];
        if (anim) anim->SetTrigger("Talk");
    } else if (anim) {
        if (negativeSelection && block.playAngryAnimation)
            anim->SetTrigger(block.negativeResponceAnimationTrigger);
        else
            anim->SetTrigger(block.specialAnimationToPlay ? block.animationTriggerToBePlayed : "Talk");
    }

    // The empty test also guards the index into the size list below.
    const bool autoSize = block.dialougesTextSize.empty() || isAutoSizeOverride;
    dialougeBubble->autoSize = autoSize;
    if (autoSize) {
        dialougeBubble->minSize = minAutoSize;
        dialougeBubble->maxSize = maxAutoSize;
    } else {
        dialougeBubble->fontSize = block.dialougesTextSize[line];
    }
    dialougeBubble->text = LineText(block, line, female);

    // The bubble may have been shrunk to 0 by a reply or by an auto-skipped line, so it is grown
    // again for each line.
    ScaleBubble(1, kBubblePop);
    const AudioClip* voice =
        block.hasAGenderChoice && female ? block.femaldialogsAudio[line] : block.dialogsAudio[line];
    PlayAudio(*audioSource, voice);

    if (line < static_cast<int>(block.dialouge.size()) - 1) {
        // With a 3 s voice and 0.5 s between lines, the next line comes after 3.5 s; a line
        // without a dialogsAudio clip holds for 2 s.
        const float wait =
            block.dialogsAudio[line] ? (voice ? voice->length : 0) + delaybetweenDialouges : kSilentLineWait;
        Schedule("ContinueDialouges", wait, &DialougeManager::ContinueDialouges);
    } else {
        EndOfBlock();
    }
}

// The line index is kept in the block itself, apart from collectionIndex, which picks the block.
void DialougeManager::ContinueDialouges() {
    ++CurrentBlock().dialougesIndex;
    ShowLine();
}

// The first matching ending wins: auto-skip, then a panel, then the mid-level walk-off, then the
// replies. A block with AutoSkip therefore shows neither its panel nor its reply buttons.
void DialougeManager::EndOfBlock() {
    const Dialouges& block = CurrentBlock();
    const float voice = VoiceLength();
    if (block.AutoSkip) {
        // Without AutoSkipafterDialougeOver the wait is 1 s however long the voice is; with it, a
        // 4 s voice waits 4 s.
        const float wait =
            !block.AutoSkipafterDialougeOver ? kAutoSkipWait : (voice > 0 ? voice : kSilentLineWait);
        NextDialogueDelay(wait);
    } else if (block.isPopUP || block.isMedalPopUp) {
        // The voice length is the delay here, so the bubble stays up until the line has been
        // spoken. The panel calls get the same number.
        ScaleBubble(0, kBubblePop, voice);
        if (block.isPopUP)
            UIManager::instance->DelayTurnOnRankPanel(voice);
        else
            UIManager::instance->TurnOnMedalPanel(voice);
    } else if (isItMidLevelNarration) {
        if (anim) Schedule("WalkOff", kWalkOffDelay, &DialougeManager::WalkOff);
    } else {
        if (block.choiceOption) StartChoiceTimer();
        ShowReplyButtons();
    }
}

void DialougeManager::ShowReplyButtons() {
    // Looks the block up when it runs, not when it is scheduled, and captures only this, so it can
    // outlive the method.
    const auto show = [this] {
        const Dialouges& block = CurrentBlock();
        UIManager::instance->TurnOnChatButtons(block.ButtonText1, block.ButtonText2, kChoiceGrow,
                                               VoiceLength());
    };
    if (!haveDelayInChatBubble) {
        show();
    } else if (skipFirstChatFromDelay) {
        // Spent on first use: later blocks wait delayInChatBubble seconds.
        skipFirstChatFromDelay = false;
        show();
    } else {
        Schedule("ShowReplyButtons", delayInChatBubble, show);
    }
}

// Reached from a press on the HUD and from the choice countdown when it runs out. It fires the
// reply's events, plays its voice and closes the bubble and buttons; the next block follows when
// the voice ends.
void DialougeManager::AssignButtonsEvents(int value) {
    // The HUD's selection buttons are shared: other listeners' buttons raise indices beyond the two replies.
    if (value < 0 || value >= kDialogueReplies) return;
    Dialouges& block = CurrentBlock();
    block.buttonEvents[value].Fire();
    // Assigned even when the reply has no clip, which empties the source; the test below then
    // schedules no next block.
    audioSource->clip = IsFemaleRecruit() ? block.femaleAudio[value] : block.maleAudio[value];
    audioSource->Play();
    ScaleBubble(0, kBubblePop);
    UIManager::instance->TurnOffChatButtons(kChoiceShrink);
    if (audioSource->clip) NextDialogueDelay(audioSource->clip->length);
    if (block.choiceOption) {
        UIManager::instance->choiceFilledImage->SetActive(false);
        // Stops the countdown after a press, or it would run out later and choose the first reply
        // as well.
        choiceTween.Kill();
    }
    // The second reply counts as the negative one. The flag stays on for the following blocks,
    // where ShowLine picks the negative trigger if playAngryAnimation is set.
    if (value == 1) negativeSelection = true;
}

// The bar starts draining once the voice is over. Being linear, a 10 s choice turns red after
// about 6.5 s, when less than 0.35 is left.
void DialougeManager::StartChoiceTimer() {
    choiceFillImage->SetFillAmount(1);
    // Shared because the update callback runs after this method has returned; it makes the colour
    // change happen once per countdown.
    auto turnedRed = std::make_shared<bool>(false);
    choiceTween = Tween::Fill(*choiceFillImage, 0, timeForChoice)
                      .SetEase(Ease::Linear)
                      .SetDelay(VoiceLength())
                      .LinkTo(*this)
                      .OnStart([] { UIManager::instance->choiceFilledImage->SetActive(true); })
                      .OnUpdate([this, turnedRed] {
                          if (*turnedRed || choiceFillImage->FillAmount() >= kCountdownRedBelow) return;
                          *turnedRed = true;
                          choiceFillImage->color = Color(1, 0, 0, 1);
                      })
                      .OnComplete([this] {
                          // Only an emptied bar chooses a reply.
                          if (choiceFillImage->FillAmount() > 0) return;
                          UIManager& hud = *UIManager::instance;
                          hud.choiceFilledImage->SetActive(false);
                          // Taken as a press of the first reply button, so the HUD shows that reply's label
                          // and not the label of whatever button was pressed last.
                          UiPointer::SetSelectedObject(&hud.narrativeButton1->Owner());
                          AssignButtonsEvents(0);
                      });
}

void DialougeManager::NextDialouge() {
    // The cast comes before the subtraction, so an empty collection gives -1 and ends the
    // conversation instead of wrapping to a huge unsigned value.
    if (collectionIndex < static_cast<int>(dialougesCollection.size()) - 1) {
        // Moves on before the 0.5 s delay, so code that reads the index meanwhile already gets the
        // next block.
        ++collectionIndex;
        Schedule("ShowLine", kNextBlockDelay, &DialougeManager::ShowLine);
        return;
    }
    EndConversation();
}

void DialougeManager::EndConversation() {
    // A copy, so the subtitle call added to each entry does not pile up in EndEvents. With no
    // entries there is nothing to carry that call.
    std::vector<DelayEvent> walk = EndEvents;
    if (!dontTurnOffSubtitlePanel)
        for (DelayEvent& entry : walk) entry.DelayEvents.Add([] { UIManager::instance->TurnOffSubtitle(); });
    StartRoutine(PlayDelayEvents(std::move(walk)));
    if (!isTournament || !TrainingTime::trainingTime) return;
    const TrainingTime& clock = *TrainingTime::trainingTime;
    UIManager::instance->ShowTournamentLevelEnd(
        clock.success, clock.GotAllGoldInTournaments() ? endTournamentPanelDelayAfterGettingAllTheTournament
                                                       : endTournamentPanelDelay);
}

// Needs anim, which EndOfBlock checks before scheduling this. Both characters leave at the same
// time, and the second one's arrival is what may lead on to the next block.
void DialougeManager::WalkOff() {
    if (firstCharacterEndPosition) {
        Transform& speaker = anim->GetTransform();
        Tween::RotateTo(speaker, firstCharacterEndPosition->Rotation(), kTurn);
        Tween::Move(speaker, firstCharacterEndPosition->Position(), kSpeakerWalkOff);
    }
    if (secondCharacterEndPosition && secondCharacter)
        Tween::Move(secondCharacter->GetTransform(), secondCharacterEndPosition->Position(),
                    kSecondCharacterWalkOff)
            .SetEase(Ease::Linear)
            .LinkTo(*this)
            .OnComplete([this] { SecondCharacterArrived(); });
    // The flag is cleared only in SecondCharacterArrived, so without a second walker it stays set.
    if (callItOnce) {
        anim->Play("Walk");
        if (secondCharacter)
            if (Animator* walker = secondCharacter->GetInChildren<Animator>()) walker->Play("Walk");
        ScaleBubble(0, kBubblePop);
    }
    // EndOfBlock takes the walk-off branch instead of the reply branch, so a mid-level choice gets
    // its buttons and countdown here.
    const Dialouges& block = CurrentBlock();
    if (block.choiceOption) {
        UIManager::instance->TurnOnChatButtons(block.ButtonText1, block.ButtonText2, kChoiceGrow,
                                               VoiceLength());
        StartChoiceTimer();
    }
}

void DialougeManager::SecondCharacterArrived() {
    Tween::RotateTo(secondCharacter->GetTransform(), secondCharacterEndPosition->Rotation(), kTurn);
    if (callItOnce)
        if (Animator* talker = secondCharacter->GetInChildren<Animator>()) talker->Play("Talking");
    callItOnce = false;
    // Goes on only while the source holds a clip; otherwise the arrival schedules no further
    // block.
    if (audioSource && audioSource->clip) NextDialouge();
}

void DialougeManager::NextDialogueDelay(float delay) {
    Schedule("NextDialouge", delay, &DialougeManager::NextDialouge);
}

void DialougeManager::CallPunishmentEvents() {
    StartRoutine(PlayDelayEvents(PunishmentLevelEvents));
}

// A null clip leaves the source as it was, with its earlier clip still set. The hiding below
// measures the conversation's own audioSource, whichever source was passed in, and takes 0 s, so
// the bubble vanishes in one step when the wait is over.
void DialougeManager::PlayAudio(AudioSource& source, const AudioClip* clip) {
    if (clip) {
        source.clip = clip;
        source.Play();
    }
    if (audioSource && audioSource->clip && CurrentBlock().AutoSkip)
        ScaleBubble(0, 0, audioSource->clip->length);
}

void DialougeManager::PlayAudio(AudioSource& audio) {
    PlayRecruitVoice(audio);
}

void DialougeManager::ActivateObjectLater(GameObject& object) {
    // Kept as a Ref and tested after the 2.5 s, since the object may be gone by then.
    Ref<GameObject> later(&object);
    Schedule("ActivateObjectLater", kLaterDelay, [later] {
        if (later) later->SetActive(true);
    });
}

void DialougeManager::MoveObjectUp(GameObject& object) {
    Ref<GameObject> later(&object);
    Schedule("MoveObjectUp", kLaterDelay, [later] {
        if (later) Tween::MoveLocalAxis(later->GetTransform(), Axis::Y, 46, 0.2f);
    });
}

// Passing false ends the negative mood that a press of the second reply leaves on.
void DialougeManager::NegativeSelection(bool value) {
    negativeSelection = value;
}

}  // namespace drillmoor
