#pragma once
// Radio tuning: three dials, each turned a notch by a tap; a light beside a dial turns green while it stands
// on its hidden right notch, and the frequency needle jitters at every tap. With all three on their notches
// the static stops, the voice comes and the level ends (or the scene's sequence takes over). The dials lie
// on physics layer 7, tagged "10", "9" and "8".

#include <unordered_map>
#include <vector>

#include "core/delay_event.h"
#include "core/drillmoor.h"
#include "platform/audio.h"
#include "platform/event.h"
#include "platform/math.h"
#include "platform/renderer.h"

namespace drillmoor {

class RadioSignal : public Behaviour {
  public:
    // Its timed steps are the game's own.
    using DelayEvent = drillmoor::DelayEvent;

    // Each dial's right notch, in taps from where it starts (0 to total - 1).
    int correactString1 = 0;
    int correactString2 = 0;
    int correactString3 = 0;
    Ref<Renderer> firstLight;
    Ref<Renderer> secondLight;
    Ref<Renderer> thirdLight;
    Color greenColor{0, 1, 0};
    Color normalColor = Color::White();
    bool numberMatched1 = false;
    bool numberMatched2 = false;
    bool numberMatched3 = false;
    int currentClick1 = 0;
    int currentClick2 = 0;
    int currentClick3 = 0;
    int totalClick1 = 10;
    int totalClick2 = 10;
    int totalClick3 = 4;
    float rataionSpeed = 0.5f;  // seconds of one turn
    bool levelCompelte = false;
    Ref<Transform> needle;
    Ref<Transform> rollerTutoInfo;  // where the tutorial hand points
    float minX = 0;                 // the needle's local x range
    float maxX = 0;
    float movementSpeed = 0.2f;  // seconds of a needle move
    float tempMinX = 0;
    float tempMaxX = 0;
    Ref<AudioSource> radioAudio;  // the static
    Ref<AudioSource> clickAudio;
    Ref<AudioSource> correactAudio;
    Ref<AudioSource> finalAudio;
    const AudioClip* malefinalAudioClip = nullptr;
    const AudioClip* femaleFinealAudioClip = nullptr;
    bool hasDialogueManager = false;
    std::vector<DelayEvent> dialogueManagerSequence;

    void OnActivated() override;
    void OnDeactivated() override;

    void MouseDown(Vector2 position);

  private:
    struct Dial {
        int& notch;
        int total;
        int right;
        bool& matched;
        Renderer* light;
        float degrees;  // of one notch
    };
    void TurnDial(Transform& dial, Dial state);
    void JitterNeedle();
    void Tuned();

    // Where each dial stood at its first turn: a dial turns to its notch's angle from there, so quick taps
    // never leave it short of the notch it counts.
    std::unordered_map<const Transform*, Vector3> dialStart_;
};

}  // namespace drillmoor
