/*
 * Stamps each event with the time, keeps it, then passes the kept line to the sink; reading back
 * by channel scans the whole list in written order.
 */
#include "platform/journal.h"

#include <cstdio>

namespace engine {

std::string JournalLine::Format() const {
    char stamp[32];
    // Milliseconds are cut, not rounded: 12350999 microseconds gives 12.350.
    std::snprintf(stamp, sizeof stamp, "%lld.%03lld", static_cast<long long>(timeMicros / 1000000),
                  static_cast<long long>(timeMicros % 1000000 / 1000));
    std::string line = stamp;
    line += ' ';
    line += channel;
    line += ' ';
    line += text;
    return line;
}

void Journal::Write(std::string_view channel, std::string_view text) {
    // Without a clock the time is 0.
    JournalLine line{clock_ ? clock_() : 0, std::string(channel), std::string(text)};
    lines_.push_back(line);
    // Stored first, so a sink that reads Lines() already finds this line.
    if (sink_) sink_(lines_.back());
}

std::vector<std::string> Journal::Texts(std::string_view channel) const {
    std::vector<std::string> texts;
    for (const auto& line : lines_)
        if (line.channel == channel) texts.push_back(line.text);
    return texts;
}

}  // namespace engine
