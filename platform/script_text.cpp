/*
 * Turns words into numbers and text into quotes for messages, keeping no state between calls.
 * ParseNumber takes a word when the whole of it is one number. Word hands back a plain word and
 * passes anything else to Quote, which escapes it byte by byte.
 */
#include "platform/script_text.h"

#include <charconv>
#include <cmath>
#include <type_traits>

namespace engine::ScriptText {

namespace {

bool IsPlain(char c) {
    // A blank fails here although AppendEscaped prints it as it is, so a word that holds one gets
    // quotes around it.
    return c > ' ' && c < 0x7f && c != '"' && c != '\\' && c != '#';
}

void AppendEscaped(std::string& out, char c) {
    switch (c) {
        case '"':
            out += "\\\"";
            return;
        case '\\':
            out += "\\\\";
            return;
        case '\n':
            out += "\\n";
            return;
        case '\r':
            out += "\\r";
            return;
        case '\t':
            out += "\\t";
            return;
        default:
            break;
    }
    if (c >= ' ' && c < 0x7f) {
        out += c;
        return;
    }
    static constexpr char kHex[] = "0123456789abcdef";
    // The table index needs the unsigned value, since a negative char would reach before kHex.
    // Byte 0xe9 gives \xe9.
    const auto byte = static_cast<unsigned char>(c);
    out += "\\x";
    out += kHex[byte >> 4];
    out += kHex[byte & 0xf];
}

}  // namespace

template <class Number>
std::optional<Number> ParseNumber(std::string_view word) {
    Number value{};
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, value);
    // from_chars stops at the first character that does not fit: "12ab" yields 12 with `stop` at
    // the 'a', which the comparison with `end` refuses.
    if (word.empty() || error != std::errc() || stop != end) return std::nullopt;
    if constexpr (std::is_floating_point_v<Number>) {
        if (!std::isfinite(value)) return std::nullopt;
    }
    return value;
}

// The template's body is in this file alone, so other files link against these instantiations.
template std::optional<int> ParseNumber<int>(std::string_view);
template std::optional<int64_t> ParseNumber<int64_t>(std::string_view);
template std::optional<uint64_t> ParseNumber<uint64_t>(std::string_view);
template std::optional<float> ParseNumber<float>(std::string_view);
template std::optional<double> ParseNumber<double>(std::string_view);

std::string Quote(std::string_view text) {
    std::string out = "\"";
    for (const char c : text.substr(0, kQuotedLength)) AppendEscaped(out, c);
    out += '"';
    if (text.size() > kQuotedLength) out += "... (" + std::to_string(text.size()) + " characters)";
    return out;
}

std::string Word(std::string_view word) {
    bool plain = !word.empty() && word.size() <= kQuotedLength;
    for (const char c : word) plain = plain && IsPlain(c);
    return plain ? std::string(word) : Quote(word);
}

}  // namespace engine::ScriptText
