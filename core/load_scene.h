#pragma once
// The boot scene: fills the loading bar and opens the campaign level the player is on.

#include "core/drillmoor.h"
#include "platform/ui/image.h"

namespace drillmoor {

class LoadScene : public Behaviour {
  public:
    Ref<Image> laodImage;  // the loading bar; fills from its scene value to full

    void OnActivated() override;

    // Opens the scene stored under "LevelNo", scene 1 for a new player and for a stored level the build list
    // cannot open.
    void LoadCurrentScene();
};

}  // namespace drillmoor
