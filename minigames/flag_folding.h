#pragma once
// Flag folding: each tap on the flag plays the next part of its folding animation, whose position is the
// animator's float "AnimationTimeValue" (0 flat, 1 folded); a fold under way takes no tap. After the set
// number of folds the end list runs.

#include <cstdint>

#include "core/drillmoor.h"
#include "platform/animator.h"
#include "platform/event.h"
#include "platform/math.h"

namespace drillmoor {

class FlagFolding : public Behaviour {
  public:
    int noOfFoldsNeedToBeDone = 3;
    float foldingSpeed = 0.5f;  // seconds per fold
    Ref<Animator> animator;
    uint32_t targetLayer = 0;  // the flag's collider
    int noOfFoldsDone = 0;
    float incrementPerFoldInBlendShape = 0;  // 1 / noOfFoldsNeedToBeDone
    EventList EndEvenets;

    void OnFirstFrame() override;
    void OnDeactivated() override;

    void SubscribeTap();
    void UnsubscribeTap();

  private:
    void OnTap(Vector2 position);
    void Fold();
    void InvokeEndEvents();
};

}  // namespace drillmoor
