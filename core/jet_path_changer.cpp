/*
 * AssignNextPath schedules ChangePath, which points the follower at the entry at pathIndex and
 * then removes it. The index itself stays put: the following path slides into its place for the
 * next change.
 */
#include "core/jet_path_changer.h"

#include "core/custom_path_follower.h"
#include "platform/bezier_path.h"
#include "platform/log.h"
#include "platform/text_format.h"

namespace drillmoor {

namespace {

template <class T>
bool HasEntry(const std::vector<T>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size());
}

}  // namespace

void JetPathChanger::OnFirstFrame() {
    PlayAnimationIdle();
}

void JetPathChanger::PlayAnimationIdle() {
    if (jetAnimation) jetAnimation->Play(movement);
}

void JetPathChanger::AssignNextPath() {
    if (!playerPath.empty()) Schedule("ChangePath", 0, &JetPathChanger::ChangePath);
}

void JetPathChanger::ChangePath() {
    if (!playerJetPathFollower || !HasEntry(playerPath, pathIndex) || !playerPath[pathIndex]) {
        Log::Error("JetPathChanger: " + Owner().name + " has no follower or no path " +
                   Format::Int(pathIndex));
        return;
    }
    BezierPath& path = *playerPath[pathIndex];
    playerJetPathFollower->activePath = &path;
    // The follower's position belongs to the old curve, so the new one starts from 0.
    playerJetPathFollower->posOnCurve = 0;
    // The path stays put in the world instead of moving on with its old parent.
    path.GetTransform().SetParent(nullptr);
    playerPath.erase(playerPath.begin() + pathIndex);
    // Without a matching clip the new path still stands and the jet keeps its current animation.
    // Otherwise the clip is removed like the path, which keeps both lists paired.
    if (!HasEntry(animationClip, pathIndex)) return;
    if (jetAnimation) jetAnimation->Play(animationClip[pathIndex]);
    animationClip.erase(animationClip.begin() + pathIndex);
}

}  // namespace drillmoor
