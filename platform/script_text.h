#pragma once
// Reading words that come from outside (script lines, the program's options) and quoting them back in
// messages. Every number a script or an option holds goes through ParseNumber once, when it is read, so what
// is accepted there is what the game later uses.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine::ScriptText {

// The whole word as a decimal number of that type: no blanks, no leading '+', no hex. Floating-point
// numbers must be finite (no "inf" or "nan"); a value beyond the type's range, or too small to tell from
// zero, is refused. Defined for int, int64_t, uint64_t, float and double.
template <class Number>
std::optional<Number> ParseNumber(std::string_view word);

// The text in double quotes for a message: at most kQuotedLength characters of it (the rest is cut and its
// length said), with quotes, backslashes and every byte that is not printable ASCII escaped (\n, \t, \xNN).
inline constexpr size_t kQuotedLength = 80;
std::string Quote(std::string_view text);

// A word of a script line as a person writes it again: as it is when it is plain (printable, no blanks,
// quotes or '#', at most kQuotedLength characters), else quoted as above.
std::string Word(std::string_view word);

}  // namespace engine::ScriptText
