#pragma once
// The journal: one line per event that a person or a test would want to see in a run of the game.
// Each line carries the game time in seconds, a channel word and the event's text as the game produced it.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct JournalLine {
    int64_t timeMicros = 0;  // unscaled game time of the frame that wrote it
    std::string channel;     // scene, breadcrumb, analytics, ad, notification, settings, log
    std::string text;

    // "12.350 breadcrumb text"
    std::string Format() const;
};

class Journal {
  public:
    using Sink = std::function<void(const JournalLine&)>;

    // The clock gives the time stamped on each line; the runtime points it at its unscaled time.
    void SetClock(std::function<int64_t()> clock) { clock_ = std::move(clock); }
    // Every written line is also handed to the sink (the program prints them as they come).
    void SetSink(Sink sink) { sink_ = std::move(sink); }

    void Write(std::string_view channel, std::string_view text);

    const std::vector<JournalLine>& Lines() const { return lines_; }
    // Lines of one channel, texts only: what most tests look at.
    std::vector<std::string> Texts(std::string_view channel) const;
    void Clear() { lines_.clear(); }

  private:
    std::vector<JournalLine> lines_;
    std::function<int64_t()> clock_;
    Sink sink_;
};

}  // namespace engine
