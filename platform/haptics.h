#pragma once
// Haptics: short vibration pulses. Headless, the device only records what it was asked to play, so tests and
// the player can read it back. While switched off nothing plays and nothing is recorded.

#include <vector>

namespace engine {

enum class HapticPulse { Selection, Success, Light, Medium, Heavy };

struct HapticPlay {
    HapticPulse pulse;
    double time;  // unscaled seconds since the runtime started
};

// The runtime's haptics device: the switch and the pulses played, oldest first.
class HapticsDevice {
  public:
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    bool IsEnabled() const { return enabled_; }
    void Play(HapticPulse pulse, double time);
    const std::vector<HapticPlay>& Played() const { return played_; }

  private:
    bool enabled_ = true;
    std::vector<HapticPlay> played_;
};

namespace Haptics {
// On by default.
void SetEnabled(bool enabled);
bool IsEnabled();
void Play(HapticPulse pulse);
}  // namespace Haptics

}  // namespace engine
