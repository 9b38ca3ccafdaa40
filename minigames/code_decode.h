#pragma once
// Code decode: a written message lies on screen and the recruit taps its capital letters, the hidden code.
// Each capital found takes its colour, lights its green twin and slides to its place in the decoded word;
// with all of them found the scene's timed list carries the level on.

#include <vector>

#include "core/delay_event.h"
#include "core/drillmoor.h"
#include "platform/audio.h"
#include "platform/math.h"

namespace drillmoor {

class CodeDecode : public Behaviour {
  public:
    // One letter to find: its object carries the letter's text and collider and is known by its name.
    struct CodeInformation {
        Ref<GameObject> codeText;
        Ref<GameObject> codeTextGreen;  // shown when the letter is found
        Ref<Transform> EndPosition;     // its place in the decoded word
    };

    std::vector<CodeInformation> codeInformation;
    int totalLetters = 0;  // finds that complete the drill
    int foundLetters = 0;
    std::vector<DelayEvent> DelayEvents;
    Color selectedColor{1, 0.8f, 0};
    Ref<Transform> endText;  // the decoded word
    Ref<Transform> centerPoint;

    void OnFirstFrame() override;
    void OnDeactivated() override;

    void Tap(Vector2 position);
    // The decoded word goes under `parent`, keeping where it is, and moves to the centre.
    void MoveEndTextToCenter(Transform& parent);
    // The source for a male recruit, the one on its first child for a female one.
    void PlayAudio(AudioSource& source);

  private:
    void Found(const CodeInformation& letter);
    void StopListening();
};

}  // namespace drillmoor
