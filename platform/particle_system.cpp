/*
 * Tracks an effect as a flag and a start time on the runtime's scaled clock, so expiry needs no
 * per-frame update.
 */
#include "platform/particle_system.h"

#include "platform/game_object.h"
#include "platform/runtime.h"

namespace engine {

void ParticleSystem::Play() {
    if (!Owner().IsActive() || !IsEnabled()) return;
    playing_ = true;
    startMicros_ = Runtime::Current().ScaledMicros();
    ++timesPlayed_;
}

bool ParticleSystem::IsPlaying() const {
    if (!playing_) return false;
    if (looping) return true;
    const int64_t elapsed = Runtime::Current().ScaledMicros() - startMicros_;
    // The flag stays set after expiry; with duration 5, an elapsed 4,999,999 microseconds still
    // plays and 5,000,000 does not.
    return static_cast<double>(elapsed) < static_cast<double>(duration) * 1e6;
}

void ParticleSystem::Emit(int count) {
    if (count <= 0) return;
    bursts_.push_back({count, static_cast<double>(Runtime::Current().ScaledMicros()) * 1e-6});
}

void ParticleSystem::OnActivated() {
    if (playOnActivate) Play();
}

}  // namespace engine
