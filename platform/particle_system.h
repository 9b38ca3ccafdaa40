#pragma once
// Particle systems: an effect that plays for a while (a muzzle flash, confetti, smoke, a fire). No particle
// is simulated; the system keeps what it was told, and works out whether it is playing from when it started,
// on scaled time, whenever it is asked.
//
// - Play starts the effect afresh, from the moment of the call, whether it was playing or not. A system that
//   does not loop stops playing once `duration` seconds of scaled time have passed since it started; a
//   looping one plays until stopped.
// - With playOnActivate (on by default) the effect starts each time it becomes active and enabled.
//   Deactivation and disabling stop it; Play on an inactive or disabled system does nothing.
// - Emission is what the effect gives off while it plays: switched off, the effect still plays but emits
//   nothing (the dust while no finger is down).
// - Emit(count) is a burst of `count` particles at once, playing or not; every burst is recorded.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/mesh.h"

namespace engine {

struct ParticleBurst {
    int count;
    double time;  // scaled seconds since the runtime started
};

class ParticleSystem : public Behaviour {
  public:
    float duration = 5;
    bool looping = false;
    bool playOnActivate = true;

    bool emissionEnabled = true;
    // Particles a second while emitting.
    float emissionRate = 10;
    int maxParticles = 1000;
    Color startColour = Color::White();
    // The shape each particle is drawn as (a prop bursting into pieces of itself); none for plain sprites.
    std::shared_ptr<Mesh> particleMesh;

    void Play();
    void Stop() { playing_ = false; }
    bool IsPlaying() const;
    // How many times the effect was started (by Play or by its activation).
    int TimesPlayed() const { return timesPlayed_; }

    // A count of 0 or less emits nothing and is not recorded.
    void Emit(int count);
    const std::vector<ParticleBurst>& Bursts() const { return bursts_; }

    void OnActivated() override;
    void OnDeactivated() override { Stop(); }

  private:
    bool playing_ = false;
    int64_t startMicros_ = 0;  // scaled time of the last start
    int timesPlayed_ = 0;
    std::vector<ParticleBurst> bursts_;
};

}  // namespace engine
