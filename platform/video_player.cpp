/*
 * Models playback with one named timer on the scaled clock: Play captures the clip and schedules
 * ReachEnd, and Stop cancels the timer.
 */
#include "platform/video_player.h"

#include <algorithm>
#include <cmath>

#include "platform/game_object.h"
#include "platform/runtime.h"

namespace engine {

namespace {
constexpr const char* kEndCall = "VideoPlayer.EndReached";
}

void VideoPlayer::Play() {
    if (!clip || !IsEnabled() || !Owner().IsActive()) return;
    // The timer of an earlier play must not end this one.
    Cancel(kEndCall);
    playing_ = clip;
    lengthMicros_ = std::max<int64_t>(0, std::llround(static_cast<double>(clip->length) * 1e6));
    loop_ = loop && lengthMicros_ > 0;  // a clip of no length has no passes to repeat
    startMicros_ = Runtime::Current().ScaledMicros();
    if (loop_)
        ScheduleRepeating(kEndCall, clip->length, clip->length, [this] { ReachEnd(); });
    else
        Schedule(kEndCall, clip->length, [this] { ReachEnd(); });
}

void VideoPlayer::Stop() {
    playing_ = nullptr;
    Cancel(kEndCall);
}

bool VideoPlayer::IsPlaying() const {
    if (!playing_) return false;
    return loop_ || Runtime::Current().ScaledMicros() - startMicros_ < lengthMicros_;
}

void VideoPlayer::ReachEnd() {
    // Cleared before the event is raised, so a listener finds the player stopped and can call Play
    // from its handler without that play being wiped afterwards.
    if (!loop_) playing_ = nullptr;
    endReached.Raise(*this);
}

void VideoPlayer::OnActivated() {
    if (playOnActivate) Play();
}

void VideoPlayer::OnDeactivated() {
    Stop();
}

}  // namespace engine
