/*
 * Checks the handling of UTF-8 text: changing case, counting and cutting by code point, and the
 * limit on visible characters that a text label applies. Between them the tables hold characters
 * of one to four bytes and malformed bytes, so code that counted bytes instead of characters would
 * fail.
 */
#include "platform/text_case.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/ui/text.h"

namespace engine {
namespace {

TEST(TextCaseTest, MapsEachCodePointAndPassesInvalidBytesUnchanged) {
    struct Case {
        std::string text, upper, lower;
    };
    const Case cases[] = {
        {"sMITH", "SMITH", "smith"},
        {"éLODIE", "ÉLODIE", "élodie"},
        {"иВАН", "ИВАН", "иван"},
        {"o'BRIEN 1", "O'BRIEN 1", "o'brien 1"},
        {"", "", ""},
        // A lone continuation byte, a cut-off sequence and an overlong slash stay as they are.
        {"a\x80Z", "A\x80Z", "a\x80z"},
        {"Z\xC3", "Z\xC3", "z\xC3"},
        {"\xC0\xAFq", "\xC0\xAFQ", "\xC0\xAFq"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UpperCase(c.text), c.upper) << c.text;
        EXPECT_EQ(LowerCase(c.text), c.lower) << c.text;
    }
}

TEST(TextCaseTest, CountsAndCutsWholeCharacters) {
    struct Case {
        std::string text;
        int count;
        std::string firstTwo, withoutLast;
    };
    // "Élodie" is 7 bytes but 6 characters. A stray byte counts as a character of its own, so
    // "a\x80" counts 2 and loses just that byte when its last character is cut.
    const Case cases[] = {
        {"Smith", 5, "Sm", "Smit"},
        {"Élodie", 6, "Él", "Élodi"},
        {"語x", 2, "語x", "語"},
        {"😀", 1, "😀", ""},
        {"", 0, "", ""},
        {"a\x80", 2, "a\x80", "a"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CodePointCount(c.text), c.count) << c.text;
        EXPECT_EQ(FirstCodePoints(c.text, 2), c.firstTwo) << c.text;
        EXPECT_EQ(WithoutLastCodePoint(c.text), c.withoutLast) << c.text;
    }
    EXPECT_EQ(FirstCodePoints("Élodie", 0), "");
    // A negative count acts as zero; converted to an unsigned length it would let the whole text
    // through.
    EXPECT_EQ(FirstCodePoints("Élodie", -3), "");
}

TEST(TextCaseTest, ATextShowsItsVisibleCharactersOnly) {
    Text label;
    label.text = "Élodie";
    EXPECT_EQ(label.VisibleText(), "Élodie");
    // Zero means that nothing shows, not that there is no limit. A label whose limit was not set
    // shows its whole text, as above.
    label.maxVisibleCharacters = 0;
    EXPECT_EQ(label.VisibleText(), "");
    label.maxVisibleCharacters = 1;
    EXPECT_EQ(label.VisibleText(), "É");
    label.maxVisibleCharacters = 40;
    EXPECT_EQ(label.VisibleText(), "Élodie");
}

}  // namespace
}  // namespace engine
