#pragma once
// A parade: a grid of soldiers, each a variant picked at random, that can salute together and hand the view
// to the parade's second camera.

#include <string_view>
#include <vector>

#include "core/drillmoor.h"
#include "platform/animator.h"
#include "platform/scenes.h"

namespace drillmoor {

class CameraManager;

class InstantiateRandomObject : public Behaviour {
  public:
    static constexpr std::string_view kSaluteState = "Salute2";

    std::vector<Template> soldierTemplates;  // animated variants
    int rows = 5;
    int columns = 5;
    float distanceX = 2;  // between columns
    float distanceZ = 4;  // between rows
    Ref<CameraManager> cameraManager;
    std::vector<Ref<Animator>> instantiateAnimator;  // the soldiers made, row by row

    void OnFirstFrame() override;

    void PlaySaluteAnimation();
    // Camera 1 of the parade's list becomes the only one on.
    void CameraTransition();

  private:
    void PlaceSoldier(int row, int column);
};

}  // namespace drillmoor
