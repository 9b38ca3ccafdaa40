#pragma once
// Name printing: the recruit types his name into a text field; the prop (a helmet, a tag) shows it as typed,
// first letter up and the rest down; the HUD's confirm button stamps it with smoke, sound and a short camera
// shake and may save it as "SelectedName", which the dialogue, the leaderboard and the letters read.

#include <string>

#include "core/drillmoor.h"
#include "platform/audio.h"
#include "platform/clip_player.h"
#include "platform/event.h"
#include "platform/particle_system.h"
#include "platform/ui/text.h"
#include "platform/ui/text_field.h"

namespace drillmoor {

inline constexpr const char* kSelectedName = "SelectedName";

// The first character in upper case and every other one in lower case, character by character.
std::string PrintedName(const std::string& typed);

class NamePrinting : public Behaviour {
  public:
    Ref<TextField> inputField;  // its change event is bound to SetStringInputField
    Ref<Text> selectedText;
    Ref<Text> extraSelectedText;
    std::string selectedString;
    Ref<GameObject> helmet;  // turned to face the camera before typing starts
    Ref<Animation> stampAnimation;
    Ref<ParticleSystem> smokeParticle;
    Ref<AudioSource> machineAudio;
    Ref<AudioSource> smokeAudio;
    bool saveName = false;
    EventList StartEvent;
    EventList EndEvent;
    EventList EndEventDelay;
    // The HUD's confirm button is out of view.
    bool playAnimationOnce = true;
    Ref<GameObject> cam1;  // off at the level end
    Ref<GameObject> cam2;  // on at the level end
    float endEventDelayTime = 0;
    float endPanelDelay = 2;
    float endAudioDelay = 0.5f;
    Ref<AudioSource> endAudioSource;
    const AudioClip* maleAudioClip = nullptr;
    const AudioClip* femaleAudioClip = nullptr;

    void OnActivated() override;
    void OnDeactivated() override;

    void SetStringInputField(const std::string& typed);
    void OnClickConfirmButton();

  private:
    void FocusField();
    void OnClickConfirm();
    void SmokeParticleDelay();
    void LevelEnd();
    void PlayEndAudio();
    void InvokeEndEventDelay();
};

}  // namespace drillmoor
