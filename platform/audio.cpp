/*
 * Works out what sounds from start times on two nested clocks, so nothing has to be advanced each
 * frame. AudioSystem turns scaled time into the audio clock and each AudioSource turns that into
 * its own clock, both by subtracting the time spent paused. Play, PlayDelayed and PlayOnce stamp a
 * start on the source's clock; IsPlaying and OneShots compare that stamp with the present.
 */
#include "platform/audio.h"

#include <algorithm>
#include <cmath>

#include "platform/game_object.h"
#include "platform/runtime.h"

namespace engine {

namespace {
// Rounds to the nearest microsecond and turns a negative time into 0, so a negative delay starts a
// clip at once.
int64_t ToMicros(float seconds) {
    return std::max<int64_t>(0, std::llround(static_cast<double>(seconds) * 1e6));
}
}  // namespace

// ---------------------------------------------------------------------------------------------- global state

void AudioSystem::SetPaused(bool paused) {
    if (paused == paused_) return;
    const int64_t scaled = runtime_.ScaledMicros();
    if (paused)
        pausedAt_ = scaled;
    else
        pausedMicros_ += scaled - pausedAt_;
    paused_ = paused;
}

void AudioSystem::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.f, 1.f);
}

// With no earlier pause, pausing at scaled 5 s and resuming at 8 s reads 5 s throughout and still
// 5 s on resuming (8 - 3), so the clock does not jump.
int64_t AudioSystem::Now() const {
    return (paused_ ? pausedAt_ : runtime_.ScaledMicros()) - pausedMicros_;
}

namespace Audio {
void SetPaused(bool paused) {
    Runtime::Current().audio().SetPaused(paused);
}
bool IsPaused() {
    return Runtime::Current().audio().IsPaused();
}
void SetVolume(float volume) {
    Runtime::Current().audio().SetVolume(volume);
}
float Volume() {
    return Runtime::Current().audio().Volume();
}
}  // namespace Audio

// ---------------------------------------------------------------------------------------------- sources

int64_t AudioSource::Now() const {
    return (paused_ ? pausedAt_ : Runtime::Current().audio().Now()) - pausedMicros_;
}

// The end is exclusive: a 1.5 s clip started at 2,000,000 sounds up to 3,499,999. The clip's
// length is read at each check, so the AudioClip must outlive the sounds that point to it.
bool AudioSource::Sounding(const Sound& sound, int64_t now) {
    if (now < sound.start) return false;
    return sound.loop || now - sound.start < ToMicros(sound.clip->length);
}

bool AudioSource::CanPlay() const {
    return IsEnabled() && Owner().IsActive();
}

void AudioSource::StartClip(float delaySeconds) {
    if (!clip || !CanPlay()) return;
    Unpause();
    clipOn_ = true;
    clip_ = {.clip = clip, .loop = loop, .start = Now() + ToMicros(delaySeconds)};
}

void AudioSource::Play() {
    StartClip(0);
}

void AudioSource::PlayDelayed(float seconds) {
    StartClip(seconds);
}

void AudioSource::PlayOnce(const AudioClip* once, float volumeScale) {
    if (!once || !CanPlay()) return;
    const int64_t now = Now();
    // Finished one-shots stay in the list until the next PlayOnce or Stop, so readers must filter
    // with Sounding.
    std::erase_if(oneShots_, [&](const Sound& s) { return !Sounding(s, now); });
    oneShots_.push_back({.clip = once, .volumeScale = volumeScale, .start = now});
}

void AudioSource::Pause() {
    if (paused_) return;
    pausedAt_ = Runtime::Current().audio().Now();
    paused_ = true;
}

void AudioSource::Unpause() {
    if (!paused_) return;
    pausedMicros_ += Runtime::Current().audio().Now() - pausedAt_;
    paused_ = false;
}

void AudioSource::Stop() {
    clipOn_ = false;
    oneShots_.clear();
    Unpause();
}

bool AudioSource::IsPlaying() const {
    if (paused_) return false;
    const int64_t now = Now();
    if (clipOn_ && Sounding(clip_, now)) return true;
    return std::any_of(oneShots_.begin(), oneShots_.end(), [&](const Sound& s) { return Sounding(s, now); });
}

std::vector<AudioSource::OneShot> AudioSource::OneShots() const {
    const int64_t now = Now();
    std::vector<OneShot> playing;
    for (const Sound& s : oneShots_)
        if (Sounding(s, now)) playing.push_back({s.clip, s.volumeScale});
    return playing;
}

void AudioSource::OnActivated() {
    if (playOnActivate) Play();
}

void AudioSource::OnDeactivated() {
    Stop();
}

}  // namespace engine
