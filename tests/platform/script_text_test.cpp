/*
 * Checks the helpers that turn script words into numbers and turn text back into something fit for
 * a message. ParseNumber returns an empty optional for a word it refuses, so the number tests
 * compare optionals. Quote and Word are compared with the exact text they should give, including
 * the cut after 80 characters.
 */
#include "platform/script_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace engine {
namespace {

using ScriptText::ParseNumber;

TEST(ScriptTextTest, ANumberIsTheWholeWordInDecimalAndFinite) {
    struct Case {
        const char* word;
        std::optional<int> asInt;
        std::optional<float> asFloat;
    };
    // The same word may suit one type only: 2147483648 overflows an int but is a fine float, and
    // 1e3 is refused as an int though its value is whole. 1e-50 is too small for even a subnormal
    // float and is refused, not rounded to zero.
    const Case cases[] = {
        {"12", 12, 12.f},
        {"-3", -3, -3.f},
        {"0.25", std::nullopt, 0.25f},
        {".5", std::nullopt, 0.5f},
        {"2147483647", 2147483647, 2147483647.f},
        {"2147483648", std::nullopt, 2147483648.f},
        {"1e3", std::nullopt, 1000.f},
        {"+1", std::nullopt, std::nullopt},
        {" 1", std::nullopt, std::nullopt},
        {"1 ", std::nullopt, std::nullopt},
        {"1s", std::nullopt, std::nullopt},
        {"0x10", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"nan", std::nullopt, std::nullopt},
        {"inf", std::nullopt, std::nullopt},
        {"-inf", std::nullopt, std::nullopt},
        {"1e40", std::nullopt, std::nullopt},
        {"1e-50", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseNumber<int>(c.word), c.asInt) << c.word;
        EXPECT_EQ(ParseNumber<float>(c.word), c.asFloat) << c.word;
    }
}

TEST(ScriptTextTest, ASubnormalFloatIsReadAsTheValueItIs) {
    const std::optional<float> tiny = ParseNumber<float>("1e-40");
    ASSERT_TRUE(tiny.has_value());
    // The class is checked too, so a value flushed to zero cannot pass.
    EXPECT_EQ(std::fpclassify(*tiny), FP_SUBNORMAL);
    EXPECT_NEAR(*tiny, 1e-40f, 1e-45f);
}

TEST(ScriptTextTest, WideNumbersKeepEveryDigit) {
    // The largest value, 2^64 - 1, is accepted and one more is refused. A minus sign is refused
    // for an unsigned type, not wrapped around.
    EXPECT_EQ(ParseNumber<uint64_t>("18446744073709551615"), std::numeric_limits<uint64_t>::max());
    EXPECT_EQ(ParseNumber<uint64_t>("18446744073709551616"), std::nullopt);
    EXPECT_EQ(ParseNumber<uint64_t>("-1"), std::nullopt);
    EXPECT_EQ(ParseNumber<int64_t>("-9223372036854775808"), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(ParseNumber<double>("3600"), 3600.0);
    EXPECT_EQ(ParseNumber<double>("1e308"), 1e308);
    EXPECT_EQ(ParseNumber<double>("1e309"), std::nullopt);
}

TEST(ScriptTextTest, QuotedInputIsShortAndPrintable) {
    struct Case {
        std::string text;
        std::string quoted;
    };
    // The bytes of a non-ASCII letter are escaped one by one. The string with a zero byte needs
    // its explicit length of 3, or it would end after the a. Exactly 80 characters are still shown
    // whole.
    const Case cases[] = {
        {"Coin Count", "\"Coin Count\""},
        {"", "\"\""},
        {"say \"hi\" \\ now", "\"say \\\"hi\\\" \\\\ now\""},
        {"line\nnext\ttab\r", "\"line\\nnext\\ttab\\r\""},
        {"\x1b[31mred\x7f", "\"\\x1b[31mred\\x7f\""},
        {std::string("a\0b", 3), "\"a\\x00b\""},
        {"M\xc3\xbcnze", "\"M\\xc3\\xbcnze\""},
        {std::string(80, 'x'), "\"" + std::string(80, 'x') + "\""},
        {std::string(10'000'000, 'y'), "\"" + std::string(80, 'y') + "\"... (10000000 characters)"},
    };
    // A failure prints the expected quote, not the input, which can be 10 million characters long.
    for (const Case& c : cases) EXPECT_EQ(ScriptText::Quote(c.text), c.quoted) << c.quoted;
}

TEST(ScriptTextTest, AWordIsWrittenAgainPlainOrQuoted) {
    // Quotes appear only where the plain word would be misread: a space would split it, a leading
    // hash would start a comment and an empty word would vanish. A word cut at 80 characters is
    // quoted too.
    const std::pair<std::string, std::string> cases[] = {
        {"claimNextButton", "claimNextButton"},
        {"rewardPanel/option0", "rewardPanel/option0"},
        {"-0.5", "-0.5"},
        {"Coin Count", "\"Coin Count\""},
        {"", "\"\""},
        {"#1", "\"#1\""},
        {"tab\there", "\"tab\\there\""},
        {std::string(81, 'z'), "\"" + std::string(80, 'z') + "\"... (81 characters)"},
    };
    for (const auto& [word, written] : cases) EXPECT_EQ(ScriptText::Word(word), written) << word;
}

}  // namespace
}  // namespace engine
