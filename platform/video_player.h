#pragma once
// The video player as a state model: no frame is decoded, but it knows which clip plays, whether it still
// plays and when it reaches the end, on scaled time (it stands still while the time scale is 0).
//
// Clips are scene data, registered with the build list as resources like sound clips and held by pointer.
// A player plays only while it is active and enabled: Play on an inactive or disabled player does nothing,
// and one that stops being active and enabled stops. With playOnActivate, enabling it plays the clip.

#include <cstdint>
#include <string>

#include "platform/component.h"
#include "platform/event.h"

namespace engine {

struct VideoClip {
    std::string name{};
    float length = 0;  // seconds
};

class VideoPlayer : public Behaviour {
  public:
    const VideoClip* clip = nullptr;
    // Taken when the clip starts: a looping clip (of some length) plays until it is stopped.
    bool loop = false;
    // Plays `clip` each time the player becomes active and enabled.
    bool playOnActivate = false;
    // Raised in the timer pass of the first frame at or past the clip's end: once for a clip that does not
    // loop (it has stopped by then), at the end of every pass of one that does.
    Event<VideoPlayer&> endReached;

    // `clip` from its start; a clip already playing starts over. Nothing without a clip.
    void Play();
    void Stop();
    bool IsPlaying() const;

    void OnActivated() override;
    void OnDeactivated() override;

  private:
    void ReachEnd();

    // What plays is taken at Play: changing `clip` or `loop` afterwards does not change it.
    const VideoClip* playing_ = nullptr;
    bool loop_ = false;
    int64_t lengthMicros_ = 0;
    int64_t startMicros_ = 0;  // scaled time of the Play
};

}  // namespace engine
