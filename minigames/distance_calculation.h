#pragma once
// The progress bar of a course of three segments: the distance the player's runner has covered, measured at
// each press, over the course's length.

#include <vector>

#include "core/animation_event.h"
#include "core/drillmoor.h"
#include "minigames/quick_tap.h"

namespace drillmoor {

class DistanceCalculation : public Behaviour {
  public:
    static constexpr int kSegments = 3;

    bool calculateDistance1 = true;       // measuring on
    std::vector<Ref<QuickTap>> quickTap;  // the segments in order, read for their start and end points
    float distance1 = 0;
    float distance2 = 0;
    float distance3 = 0;
    float totalDistance = 0;
    Ref<GameObject> player;
    Vector3 playerStartPosition;
    float playerCurrentPosX = 0;
    float playerCurrentNegativePosX = 0;
    float playerCurrentPosY = 0;
    float playerCurrentPosZ = 0;
    float playerDistanceCoverd = 0;
    float fillAmount = 0;
    Ref<AnimationEvent> animationEvent;

    void OnActivated() override;
    void OnFrame() override;

    // On again, measuring starts from where the player is now.
    void SetCalculatDistance(bool on);

  private:
    float SegmentLength(int segment) const;
    void Measure();
};

}  // namespace drillmoor
