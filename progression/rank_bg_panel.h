#pragma once
// One cell of the promotion road map: a rank's insignia on a circle, the line up to the next cell, the rank's
// name, a lock while the rank is ahead, and maybe an officer's portrait beside it. The road map drives it;
// a tween of 0 s takes effect at once.

#include "core/drillmoor.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"

namespace drillmoor {

class RankBgPanel : public Behaviour {
  public:
    bool hasNpcImage = false;
    Ref<Image> rankImage;  // the insignia
    Ref<Image> circleFillImage;
    Ref<Image> LineFillImage;
    Ref<Image> lockImage;
    Ref<UiRect> npcImagePanel;
    Ref<Text> rankText;

    // The insignia scales to `value` in `time`; the lock goes (scales to 0 in 0.25 s).
    void ScaleBgImage(float value, float time);
    void ScaleRankText(float value, float time);
    // After `startDelay` the line fills in `time`, then the circle in `time`.
    void FillImage(float time, float startDelay);
    // After `startDelay` the circle empties in `time`, then the line in `time`.
    void ReversedFillImage(float time, float startDelay);
    // The officer steps aside for the player: scales to `npcImageScale` in `time` and moves out to x -450 in
    // `movementSpeed` seconds.
    void MoveNpcImage(float npcImageScale, float time, float movementSpeed);
};

}  // namespace drillmoor
