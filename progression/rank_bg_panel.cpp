/*
 * Turns the road map's orders for one cell into tweens on its pictures, name and portrait. A
 * missing part is skipped, and filling and emptying share one helper that takes the two pictures
 * in opposite orders.
 */
#include "progression/rank_bg_panel.h"

#include "platform/ease.h"
#include "platform/tween.h"
#include "platform/ui/image.h"

namespace drillmoor {

namespace {

constexpr float kLockAwaySeconds = 0.25f;
constexpr float kNpcAsideX = -450;

void ScaleTo(Component* part, float value, float time) {
    if (part) Tween::Scale(part->GetTransform(), value, time);
}

// One picture fills (or empties) to `to`, then the other.
void FillInTurn(const Ref<Image>& first, const Ref<Image>& second, float to, float time, float delay) {
    // Without a first picture the second takes over the start delay. Otherwise it starts when the
    // first completes and needs no delay of its own.
    if (!first) {
        if (second) Tween::Fill(*second, to, time).SetEase(Ease::Linear).SetDelay(delay);
        return;
    }
    Tween::Fill(*first, to, time).SetEase(Ease::Linear).SetDelay(delay).OnComplete([second, to, time] {
        if (second) Tween::Fill(*second, to, time).SetEase(Ease::Linear);
    });
}

}  // namespace

void RankBgPanel::ScaleBgImage(float value, float time) {
    ScaleTo(rankImage.Get(), value, time);
    // The lock goes in its own fixed time whatever `time` is, so a caller that must keep the lock
    // scales the insignia itself, as the road map's Demotion does.
    ScaleTo(lockImage.Get(), 0, kLockAwaySeconds);
}

void RankBgPanel::ScaleRankText(float value, float time) {
    ScaleTo(rankText.Get(), value, time);
}

void RankBgPanel::FillImage(float time, float startDelay) {
    FillInTurn(LineFillImage, circleFillImage, 1, time, startDelay);
}

void RankBgPanel::ReversedFillImage(float time, float startDelay) {
    FillInTurn(circleFillImage, LineFillImage, 0, time, startDelay);
}

void RankBgPanel::MoveNpcImage(float npcImageScale, float time, float movementSpeed) {
    if (!hasNpcImage || !npcImagePanel) return;
    Transform& npc = npcImagePanel->GetTransform();
    Tween::Scale(npc, npcImageScale, time).SetEase(Ease::Linear);
    Tween::MoveLocalAxis(npc, Axis::X, kNpcAsideX, movementSpeed);
}

}  // namespace drillmoor
