#pragma once
// Bunker tidying: each tap on an untidy object plays its tidy-up on the bunker's animator and fills the HUD's
// bar a step; at set counts a voice line plays under its subtitle; with every object tidy the level ends.

#include <cstdint>
#include <string>
#include <vector>

#include "core/drillmoor.h"
#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/math.h"

namespace drillmoor {

// A voice line that plays when `index` objects have been tidied.
struct MidDialouges {
    int index = 0;
    std::string dialougeText;  // its subtitle
    const AudioClip* maleDialouge = nullptr;
    const AudioClip* femaleDialouge = nullptr;
};

class BunkerArrangmentManager : public Behaviour {
  public:
    std::vector<MidDialouges> midDialouges;  // by rising index
    uint32_t layerMask = 0;                  // the objects' layers
    int totalObjects = 0;
    Ref<AudioSource> audioSource;
    // One trigger per object, named as the object is.
    Ref<engine::Animator> animator;
    int objectsArranged = 0;
    int currentDialougeIndex = 0;  // the next voice line

    void OnFirstFrame() override;
    void OnDeactivated() override;

  private:
    void OnTap(Vector2 position);
    void PlayDueVoiceLine();
};

}  // namespace drillmoor
