#pragma once
// Texts as their readers count them: UTF-8 code points, each mapped to upper or lower case on its own (the C
// library's C.UTF-8 rules). A byte that does not start a valid sequence counts as one character and passes
// every mapping unchanged, so no text is ever cut inside a sequence or garbled by a mapping.

#include <string>
#include <string_view>

namespace engine {

// How many characters the text shows.
int CodePointCount(std::string_view utf8);
// The first `count` characters (all of them when there are fewer; none for 0 or less).
std::string FirstCodePoints(std::string_view utf8, int count);
// The text without its last character.
std::string WithoutLastCodePoint(std::string_view utf8);

std::string UpperCase(std::string_view utf8);
std::string LowerCase(std::string_view utf8);

}  // namespace engine
