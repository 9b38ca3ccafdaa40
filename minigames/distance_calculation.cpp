/*
 * Adds up the runner's travel between measurements, axis by axis, and passes its share of the
 * course length to the progress bar's animator. Activation measures the segments and takes the
 * runner's position as the reference point. A frame with a press can add the travel since that
 * point, while the ratio is renewed in every frame, pressed or not.
 */
#include "minigames/distance_calculation.h"

#include <cmath>

#include "core/ui_manager.h"
#include "platform/animator.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/text_format.h"

namespace drillmoor {

float DistanceCalculation::SegmentLength(int segment) const {
    const size_t i = static_cast<size_t>(segment);
    // A negative index turns into a huge size_t and fails the same bound check; a segment without
    // both points counts 0.
    if (i >= quickTap.size() || !quickTap[i] || !quickTap[i]->startPoint || !quickTap[i]->endPoint) return 0;
    return Vector3::Distance(quickTap[i]->startPoint->Position(), quickTap[i]->endPoint->Position());
}

void DistanceCalculation::OnActivated() {
    if (quickTap.size() < static_cast<size_t>(kSegments))
        Log::Error("DistanceCalculation: the course has " +
                   Format::Int(static_cast<long long>(quickTap.size())) + " of its " +
                   Format::Int(kSegments) + " segments; the missing ones count 0");
    distance1 = SegmentLength(0);
    distance2 = SegmentLength(1);
    distance3 = SegmentLength(2);
    totalDistance = distance1 + distance2 + distance3;
    if (player) {
        playerStartPosition = player->GetTransform().Position();
        if (auto* mover = player->Get<AnimationEvent>()) animationEvent = mover;
    }
}

void DistanceCalculation::Measure() {
    if (!player || !animationEvent) return;
    const Vector3 now = player->GetTransform().Position();
    const Vector3 moved = playerStartPosition - now;
    // The axis of the current direction counts, as an absolute value: a move from x 5 to x 3 under
    // NegativeX adds 2, and sideways drift adds nothing.
    switch (animationEvent->diraction) {
        case AnimationEvent::Diraction::NegativeX:
            playerCurrentNegativePosX += std::abs(moved.x);
            break;
        case AnimationEvent::Diraction::x:
            playerCurrentPosX += std::abs(moved.x);
            break;
        case AnimationEvent::Diraction::y:
            playerCurrentPosY += std::abs(moved.y);
            break;
        case AnimationEvent::Diraction::z:
            playerCurrentPosZ += std::abs(moved.z);
            break;
        case AnimationEvent::Diraction::NegativeZ:
            return;
    }
    playerStartPosition = now;
    playerDistanceCoverd =
        playerCurrentNegativePosX + playerCurrentPosX + playerCurrentPosY + playerCurrentPosZ;
}

void DistanceCalculation::OnFrame() {
    if (Input::MousePressed(0) && calculateDistance1) Measure();
    // Segments of 10, 20 and 10 make 40, so 10 covered gives 0.25; a course without length gives 0
    // instead of a division by zero.
    fillAmount = totalDistance == 0 ? 0 : playerDistanceCoverd / totalDistance;
    UIManager* hud = UIManager::instance.Get();
    if (!hud || !hud->progressBarFillImage) return;
    if (Transform* bar = hud->progressBarFillImage->GetTransform().Parent())
        if (auto* animator = bar->Owner().Get<Animator>()) animator->SetFloat("ImageMoving", fillAmount);
}

void DistanceCalculation::SetCalculatDistance(bool on) {
    calculateDistance1 = on;
    // Without a new reference point, the way travelled while measuring was off would be added at
    // the next press.
    if (on && player) playerStartPosition = player->GetTransform().Position();
}

}  // namespace drillmoor
