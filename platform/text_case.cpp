/*
 * Splits UTF-8 text into pieces, one for a valid sequence or for a single byte outside one, and
 * rests counting, cutting and case mapping on that split. Cuts fall on the start offset of a piece
 * and return the input's bytes as they are. Case mapping takes the code point of a valid piece,
 * maps it and encodes it again. The locale is the one thing kept between calls.
 */
#include "platform/text_case.h"

#include <locale.h>
#include <wctype.h>

#include <cstdint>
#include <vector>

namespace engine {

namespace {

// One character of a text: the bytes it takes and, for a valid sequence, its code point.
struct Piece {
    size_t start = 0;
    size_t length = 1;
    bool valid = false;
    char32_t codePoint = 0;
};

bool Continuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Needs `at` inside the text. The piece starts out as one invalid byte and is returned like that
// by any check that fails, so reading resumes at the very next byte: E2 82 41 gives two invalid
// bytes and then 'A'.
Piece PieceAt(std::string_view text, size_t at) {
    Piece piece{.start = at};
    const auto lead = static_cast<unsigned char>(text[at]);
    size_t length = 0;
    char32_t value = 0;
    char32_t lowest = 0;
    if (lead < 0x80) {
        piece.valid = true;
        piece.codePoint = lead;
        return piece;
    }
    if ((lead & 0xE0) == 0xC0) {
        length = 2, value = lead & 0x1F, lowest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, value = lead & 0x0F, lowest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, value = lead & 0x07, lowest = 0x10000;
    } else {
        return piece;
    }
    // Must come before the loop, which would otherwise read past the end when the text stops
    // inside a sequence.
    if (at + length > text.size()) return piece;
    for (size_t k = 1; k < length; ++k) {
        const auto byte = static_cast<unsigned char>(text[at + k]);
        if (!Continuation(byte)) return piece;
        value = (value << 6) | (byte & 0x3F);
    }
    const bool surrogate = value >= 0xD800 && value <= 0xDFFF;
    // Also turns down a value written in more bytes than it needs: C0 AF decodes to 0x2F, below
    // the 0x80 where two-byte sequences begin.
    if (value < lowest || value > 0x10FFFF || surrogate) return piece;
    piece.length = length;
    piece.valid = true;
    piece.codePoint = value;
    return piece;
}

std::vector<Piece> Pieces(std::string_view text) {
    std::vector<Piece> pieces;
    // A piece is at least one byte long, so the step always moves forward and the pieces cover the
    // text without gaps.
    for (size_t at = 0; at < text.size(); at += pieces.back().length) pieces.push_back(PieceAt(text, at));
    return pieces;
}

void Append(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The C library's UTF-8 rules, made once for the process (nullptr where the system has no such locale: then
// only the ASCII letters map).
locale_t Utf8Rules() {
    static const locale_t rules = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    return rules;
}

char32_t Mapped(char32_t c, bool upper) {
    if (locale_t rules = Utf8Rules()) {
        const wint_t wide = static_cast<wint_t>(c);
        return static_cast<char32_t>(upper ? towupper_l(wide, rules) : towlower_l(wide, rules));
    }
    if (upper && c >= 'a' && c <= 'z') return c - 'a' + 'A';
    if (!upper && c >= 'A' && c <= 'Z') return c - 'A' + 'a';
    return c;
}

std::string MapCase(std::string_view text, bool upper) {
    std::string out;
    // A first guess only: a mapped letter can take more or fewer bytes than the original.
    out.reserve(text.size());
    for (const Piece& piece : Pieces(text)) {
        if (piece.valid)
            Append(out, Mapped(piece.codePoint, upper));
        else
            out += text.substr(piece.start, piece.length);
    }
    return out;
}

}  // namespace

int CodePointCount(std::string_view utf8) {
    return static_cast<int>(Pieces(utf8).size());
}

std::string FirstCodePoints(std::string_view utf8, int count) {
    const std::vector<Piece> pieces = Pieces(utf8);
    if (count <= 0) return {};
    if (static_cast<size_t>(count) >= pieces.size()) return std::string(utf8);
    return std::string(utf8.substr(0, pieces[static_cast<size_t>(count)].start));
}

std::string WithoutLastCodePoint(std::string_view utf8) {
    const std::vector<Piece> pieces = Pieces(utf8);
    if (pieces.empty()) return {};
    return std::string(utf8.substr(0, pieces.back().start));
}

std::string UpperCase(std::string_view utf8) {
    return MapCase(utf8, true);
}

std::string LowerCase(std::string_view utf8) {
    return MapCase(utf8, false);
}

}  // namespace engine
