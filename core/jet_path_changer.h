#pragma once
// Hands the jet's path follower the next of its paths, each with the jet's matching clip.

#include <string>
#include <vector>

#include "core/drillmoor.h"
#include "platform/bezier_path.h"
#include "platform/clip_player.h"

namespace drillmoor {

class CustomPathFollower;

class JetPathChanger : public Behaviour {
  public:
    Ref<CustomPathFollower> playerJetPathFollower;
    // Taken in order: each change removes the entry at pathIndex from both lists.
    std::vector<Ref<BezierPath>> playerPath;
    int pathIndex = 0;
    // Clip names of jetAnimation, one per path.
    std::vector<std::string> animationClip;
    Ref<Animation> jetAnimation;
    std::string movement;  // the idle clip

    void OnFirstFrame() override;

    // ChangePath on the next frame, while paths are left.
    void AssignNextPath();
    void ChangePath();
    void PlayAnimationIdle();
};

}  // namespace drillmoor
