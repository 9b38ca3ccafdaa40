#pragma once
// A tween that a routine owns: it is killed (without completing) when the routine ends or is stopped.

#include "platform/tween.h"

namespace drillmoor {

class ScopedTween {
  public:
    ScopedTween() = default;
    ScopedTween(const ScopedTween&) = delete;
    ScopedTween& operator=(const ScopedTween&) = delete;
    ~ScopedTween() { tween_.Kill(); }

    ScopedTween& operator=(engine::Tween tween) {
        tween_.Kill();
        tween_ = tween;
        return *this;
    }

  private:
    engine::Tween tween_;
};

}  // namespace drillmoor
