#pragma once
// The UI particle burst (the coin fly-out): Play() emits `count` particles at once and the burst plays for
// `duration` seconds of scaled time. No particles exist headless; each play is recorded with its count.

#include <vector>

#include "platform/component.h"

namespace engine {

class UiParticleBurst : public Behaviour {
  public:
    int count = 10;      // particles per play; callers set it before they play
    float duration = 1;  // seconds a burst plays

    struct Burst {
        int count;
        double time;  // scaled seconds since the runtime started
    };

    // Starts a burst of `count` (again from the start if one is playing). On an object inactive in the
    // hierarchy, or while disabled, nothing plays and nothing is recorded.
    void Play();
    // From a play until `duration` has passed; deactivation ends it.
    bool IsPlaying() const;
    // Every burst played, oldest first.
    const std::vector<Burst>& Bursts() const { return bursts_; }

    void OnDeactivated() override;

  private:
    double endTime_ = 0;
    bool playing_ = false;
    std::vector<Burst> bursts_;
};

}  // namespace engine
