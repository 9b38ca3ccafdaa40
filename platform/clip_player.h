#pragma once
// The clip player (Animation): plays one of its named clips as a whole, on scaled time. Nothing is drawn;
// what plays and for how long is what the game can read back.
//
// A clip plays for its length from the moment Play is called (a looping clip until it is stopped), and time
// stands still while the time scale is 0. Play restarts a clip that is already playing. On an inactive or
// disabled player Play does nothing; a player that stops being active and enabled stops its clip.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/component.h"

namespace engine {

struct AnimationClip {
    std::string name{};
    float length = 1;  // seconds
    bool loop = false;
};

class Animation : public Behaviour {
  public:
    std::vector<AnimationClip> clips;
    // The clip Play() plays; empty means the first of `clips`.
    std::string defaultClip;
    // Plays the default clip each time the player becomes active and enabled.
    bool playOnActivate = false;

    // Plays the default clip (nothing when there are no clips).
    void Play();
    // A name that is not among `clips` logs an error and changes nothing.
    void Play(std::string_view clip);
    void Stop();
    bool IsPlaying() const;
    bool IsPlaying(std::string_view clip) const;
    // The clip of that name among `clips`, or nullptr.
    const AnimationClip* FindClip(std::string_view name) const;
    // The clip Play() plays, or nullptr.
    const AnimationClip* DefaultClip() const;

    void OnActivated() override;
    void OnDeactivated() override;

  private:
    // What plays is taken at Play: changing `clips` afterwards does not change it.
    std::string playing_;  // empty when stopped
    bool loop_ = false;
    int64_t lengthMicros_ = 0;
    int64_t startMicros_ = 0;  // scaled time of the Play
};

}  // namespace engine
