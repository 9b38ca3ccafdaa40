/*
 * Playback here is bookkeeping: Play records the clip's name, loop flag, length and start time,
 * and IsPlaying compares them with the scaled clock when asked. Nothing runs when a clip reaches
 * its end, so playing_ keeps its name until Stop or another Play.
 */
#include "platform/clip_player.h"

#include <cmath>

#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/runtime.h"

namespace engine {

void Animation::Play() {
    if (const AnimationClip* clip = DefaultClip()) Play(clip->name);
}

void Animation::Play(std::string_view name) {
    const AnimationClip* clip = FindClip(name);
    if (!clip) {
        Log::Error("Animation: \"" + Owner().name + "\" has no clip \"" + std::string(name) + "\"");
        return;
    }
    // Checked after the lookup, so an unknown name is logged even on an inactive player.
    if (!IsEnabled() || !Owner().IsActive()) return;
    playing_ = clip->name;
    loop_ = clip->loop;
    lengthMicros_ = std::llround(static_cast<double>(clip->length) * 1e6);
    startMicros_ = Runtime::Current().ScaledMicros();
}

void Animation::Stop() {
    playing_.clear();
}

bool Animation::IsPlaying() const {
    if (playing_.empty()) return false;
    // The end is exclusive: a non-looping clip of 100000 microseconds has stopped once exactly
    // that much scaled time has passed.
    return loop_ || Runtime::Current().ScaledMicros() - startMicros_ < lengthMicros_;
}

bool Animation::IsPlaying(std::string_view clip) const {
    return playing_ == clip && IsPlaying();
}

const AnimationClip* Animation::FindClip(std::string_view name) const {
    for (const AnimationClip& clip : clips)
        if (clip.name == name) return &clip;
    return nullptr;
}

const AnimationClip* Animation::DefaultClip() const {
    if (defaultClip.empty()) return clips.empty() ? nullptr : &clips.front();
    return FindClip(defaultClip);
}

void Animation::OnActivated() {
    if (playOnActivate) Play();
}

void Animation::OnDeactivated() {
    Stop();
}

}  // namespace engine
