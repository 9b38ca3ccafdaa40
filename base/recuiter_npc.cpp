#include "base/recuiter_npc.h"

#include "base/recruitment_manager.h"
#include "platform/tween.h"

namespace drillmoor {

namespace {
constexpr float kTurnSeconds = 0.1f;
}  // namespace

void RecuiterNpc::OnFirstFrame() {
    if (endPos) SendTroopTo(endPos->Position(), false, true);
}

void RecuiterNpc::OnReached() {
    if (charAnimator) charAnimator->SetTrigger("Sit");
    if (agent) agent->SetEnabled(false);
    if (obstacle) obstacle->SetEnabled(true);
    // The model (the animator's object) turns to face the way the seat does.
    if (charAnimator && endPos)
        Tween::RotateTo(charAnimator->GetTransform(), endPos->Rotation(), kTurnSeconds);
    if (recruitmentManager) recruitmentManager->UnlockAutoRecruit();
}

}  // namespace drillmoor
