#pragma once
// Sound as a state model: nothing is heard, but every source knows what it plays, how loud and for how long.
//
// Sources play on the audio clock: scaled time (it stands still while the time scale is 0) less the time the
// whole audio has been paused (Audio::SetPaused). A source's own Pause stops its clock too, so a paused
// sound ends that much later. Whether a sound still plays is worked out from when it started, when asked.
//
// A source plays only while it is active and enabled: Play and PlayOnce on an inactive or disabled source do
// nothing, and a source that stops being active and enabled stops.
//
// Clips are scene data, registered with the build list as resources (builds.AddResource("Audio/Cheer",
// AudioClip{"Cheer", 1.5f})) and held by pointer: `source->clip = Resources::Find<AudioClip>("Audio/Cheer")`.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/component.h"

namespace engine {

class Runtime;

struct AudioClip {
    std::string name{};
    float length = 0;  // seconds
};

// The runtime's global audio state.
class AudioSystem {
  public:
    explicit AudioSystem(const Runtime& runtime) : runtime_(runtime) {}

    void SetPaused(bool paused);
    bool IsPaused() const { return paused_; }
    // Clamped to [0, 1].
    void SetVolume(float volume);
    float Volume() const { return volume_; }
    // Microseconds of the audio clock.
    int64_t Now() const;

  private:
    const Runtime& runtime_;
    bool paused_ = false;
    float volume_ = 1;
    int64_t pausedAt_ = 0;      // scaled time of the pause under way
    int64_t pausedMicros_ = 0;  // scaled time spent paused before it
};

namespace Audio {
// Pauses every source (their clocks stand still) or lets them go on; what plays still counts as playing.
void SetPaused(bool paused);
bool IsPaused();
// The master volume, 0 to 1.
void SetVolume(float volume);
float Volume();
}  // namespace Audio

class AudioSource : public Behaviour {
  public:
    const AudioClip* clip = nullptr;
    // Taken when the clip starts: a looping clip plays until it is stopped.
    bool loop = false;
    // 0 to 1; scenes and tweens read and write it directly.
    float volume = 1;
    // Plays `clip` each time the source becomes active and enabled.
    bool playOnActivate = false;

    // `clip` from its start, now; a sound already playing starts over. Ends a pause. Nothing without a clip.
    void Play();
    // As Play, but the clip starts `seconds` later on the audio clock; it is not playing until then.
    void PlayDelayed(float seconds);
    // Plays `once` beside whatever plays already, at `volumeScale` × `volume`; one-shots overlap, never loop,
    // and are not changed by Play. Nothing for a null clip.
    void PlayOnce(const AudioClip* once, float volumeScale = 1);
    // Holds the clip and the one-shots where they are; Unpause goes on from there.
    void Pause();
    void Unpause();
    bool IsPaused() const { return paused_; }
    // Ends the clip, a pending delayed start, the one-shots and a pause.
    void Stop();
    // A sound (the clip or a one-shot) is under way and the source is not paused.
    bool IsPlaying() const;

    struct OneShot {
        const AudioClip* clip;
        float volumeScale;
    };
    // The one-shots still under way, oldest first.
    std::vector<OneShot> OneShots() const;

    void OnActivated() override;
    void OnDeactivated() override;

  private:
    struct Sound {
        const AudioClip* clip = nullptr;
        float volumeScale = 1;
        bool loop = false;
        int64_t start = 0;  // on the source's clock
    };
    // The audio clock less the time this source spent paused.
    int64_t Now() const;
    static bool Sounding(const Sound& sound, int64_t now);
    bool CanPlay() const;
    void StartClip(float delaySeconds);

    bool clipOn_ = false;
    Sound clip_;
    std::vector<Sound> oneShots_;
    bool paused_ = false;
    int64_t pausedAt_ = 0;      // on the audio clock
    int64_t pausedMicros_ = 0;  // audio-clock time spent paused before it
};

}  // namespace engine
