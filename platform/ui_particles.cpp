/*
 * Records each burst and judges from the clock whether the latest still plays, so nothing has to
 * be updated per frame.
 */
#include "platform/ui_particles.h"

#include "platform/time.h"

namespace engine {

void UiParticleBurst::Play() {
    if (!IsActiveAndEnabled()) return;
    const double now = Time::Now();
    bursts_.push_back({count, now});
    endTime_ = now + duration;
    playing_ = true;
}

bool UiParticleBurst::IsPlaying() const {
    return playing_ && Time::Now() < endTime_;
}

void UiParticleBurst::OnDeactivated() {
    playing_ = false;
}

}  // namespace engine
