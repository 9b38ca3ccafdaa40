#pragma once
// Letter writing: the letter home has blanks, one LetterWords panel each; for each blank in turn the recruit
// picks one of two words and the pen writes it. The letter is signed with the saved name; after the last word
// the level ends, or the scene's timed list runs.

#include <string>
#include <vector>

#include "core/delay_event.h"
#include "core/drillmoor.h"
#include "platform/audio.h"
#include "platform/ui/text.h"

namespace drillmoor {

class LetterWords;

// The two words offered for one blank.
struct letters {
    std::string firstButtonText;
    std::string secondButtonText;
};

class LetterWritingManager : public Behaviour {
  public:
    std::vector<letters> wordsList;                        // one per panel, in order
    std::vector<Ref<LetterWords>> wordPanelsForSelection;  // the blanks in order
    Ref<Text> senderNameBox;                               // the signature
    int noOfWords = 0;                                     // words written
    Ref<AudioSource> audioSource;
    // The writing sound; its length is the time the pen takes for a word.
    const AudioClip* writtingSFX = nullptr;
    std::vector<DelayEvent> EndEvents;

    void OnFirstFrame() override;

    // A word has been written: the next blank's buttons grow in, or after the last the letter is done.
    void isAllWordsSelected();
    float WritingSeconds() const { return writtingSFX ? writtingSFX->length : 0; }
};

}  // namespace drillmoor
