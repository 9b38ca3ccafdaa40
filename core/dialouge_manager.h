#pragma once
// A level's scripted conversation: the speaker walks in, the bubble shows his lines with their voices, and
// each block ends in replies (maybe against a countdown), a pop-up, an automatic skip or a walk-off. Every
// wait is a named delayed call or a tween; nothing cancels a step once it is scheduled.

#include <array>
#include <string>
#include <vector>

#include "core/delay_event.h"
#include "core/drillmoor.h"
#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/event.h"
#include "platform/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace drillmoor {

// Every block offers two replies: the HUD's first and second choice button.
inline constexpr int kDialogueReplies = 2;

// One exchange of a conversation: its lines, their voices, and the two replies.
struct Dialouges {
    bool isPopUP = false;
    bool isMedalPopUp = false;
    bool AutoSkip = false;
    bool AutoSkipafterDialougeOver = false;
    bool choiceOption = false;
    bool hasAGenderChoice = false;
    bool characterName = false;
    bool characterNameAtEnd = false;
    bool enableButtonText = false;
    bool playAngryAnimation = false;
    bool specialAnimationToPlay = false;
    std::string animationTriggerToBePlayed;
    std::string negativeResponceAnimationTrigger = "AngryTalk";
    std::vector<Ref<Animator>> characterAnimator;
    std::vector<std::string> dialouge;  // male version when hasAGenderChoice
    std::vector<std::string> femaledialougeString;
    std::vector<const AudioClip*> dialogsAudio;  // null: a silent line
    std::vector<const AudioClip*> femaldialogsAudio;
    std::vector<float> dialougesTextSize;  // empty: automatic sizing
    std::string ButtonText1;
    std::string ButtonText2;
    std::array<const AudioClip*, kDialogueReplies> maleAudio{};
    std::array<const AudioClip*, kDialogueReplies> femaleAudio{};
    std::array<EventList, kDialogueReplies> buttonEvents;
    int dialougesIndex = 0;  // the current line; only grows
    Ref<Text> buttonText;
};

class DialougeManager : public Behaviour {
  public:
    std::vector<Dialouges> dialougesCollection;
    int collectionIndex = 0;

    // --- Speaker and walk-in
    Ref<GameObject> Colonel;
    Ref<Transform> targetPos;  // none: no walk-in
    float speed = 0;           // walk-in seconds
    Ref<Animator> anim;
    bool haveStartDelayInCornalMovement = false;
    bool endRotation = false;
    bool extraAnimation = false;
    std::string animationName;
    Ref<Animator> reactionAnimatior;
    std::string reactionAnimationName;
    float delayReactionAnimation = 0;
    bool multipleAnimators = false;

    // --- Bubble and text
    Ref<GameObject> chatBubble;
    Ref<Text> dialougeBubble;
    std::string startingText;
    Ref<AudioSource> audioSource;
    float delaybetweenDialouges = 0.25f;
    bool isAutoSizeOverride = false;
    float minAutoSize = 0.05f;
    float maxAutoSize = 0.2f;
    bool haveDelayInChatBubble = false;
    float delayInChatBubble = 0;
    bool skipFirstChatFromDelay = false;
    bool removeNameFromFirstDialouge = false;

    // --- Events
    EventList startEvent;
    EventList startDelayEvents;
    float delayTime = 0;
    bool dontTurnOffSubtitlePanel = false;
    std::vector<DelayEvent> EndEvents;
    std::vector<DelayEvent> PunishmentLevelEvents;

    // --- Walk-off of mid-level narration
    bool isItMidLevelNarration = false;
    Ref<Transform> firstCharacterEndPosition;
    Ref<GameObject> secondCharacter;
    Ref<Transform> secondCharacterEndPosition;
    bool callItOnce = true;  // the walk animations are still to play

    // --- Tournament level end
    bool isTournament = false;
    float endTournamentPanelDelay = 1.5f;
    float endTournamentPanelDelayAfterGettingAllTheTournament = 5;

    // --- Countdown reply
    float timeForChoice = 0;
    Ref<Image> choiceFillImage;
    Tween choiceTween;
    bool negativeSelection = false;

    void OnActivated() override;
    void OnDeactivated() override;
    void OnFirstFrame() override;

    void NextDialouge();
    void NextDialogueDelay(float delay);
    void ContinueDialouges();
    void AssignButtonsEvents(int value);
    void StartChoiceTimer();
    void MoveToTargetPlace();
    void CallPunishmentEvents();
    // Plays `clip` on `source` if given; in an auto-skip block the bubble closes when the voice ends.
    void PlayAudio(AudioSource& source, const AudioClip* clip);
    // The gendered voice: `audio` for a male recruit, the source on its object's first child for a female
    // one.
    void PlayAudio(AudioSource& audio);
    void ActivateObjectLater(GameObject& object);
    void MoveObjectUp(GameObject& object);
    void NegativeSelection(bool value);

    Dialouges& CurrentBlock() { return dialougesCollection[collectionIndex]; }

  private:
    void ArrivedAtTarget();
    void AfterArrivalPop();
    void OpeningPop();
    void ShowLine();
    void EndOfBlock();
    void ShowReplyButtons();
    void EndConversation();
    void WalkOff();
    void SecondCharacterArrived();
    Tween ScaleBubble(float to, float seconds, float delay = 0);
    // Length of the clip the voice source holds; 0 without one.
    float VoiceLength() const;
    std::string LineText(const Dialouges& block, int line, bool female) const;
};

}  // namespace drillmoor
