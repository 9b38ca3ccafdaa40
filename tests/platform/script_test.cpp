/*
 * Feeds short scripts to Script::Parse as in-memory text and checks the variant that comes back: a
 * Script with its list of commands, or a ScriptError with a line number and a message. Tests of
 * good input read the fields each kind of command fills in; the table tests pin which line is
 * blamed and what the message says. The commands are not run here, so only the step from text to
 * fields is under test.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "platform/script.h"

namespace engine {
namespace {

TEST(ScriptTest, ParsesEveryCommandWithQuotedWords) {
    auto parsed = Script::Parse(
        "# a comment\n"
        "wait 1.5\n"
        "tap 540 960\n"
        "drag 100 200 300 400 0.5\n"
        "swipe left\n"
        "click claimNextButton\n"
        "type \"o'Brien Jr\"\n"
        "key Backspace\n"
        "video skipped\n"
        "clock 2026-05-01 13:05:09\n"
        "set int \"Coin Count\" 500\n"
        "set string SelectedName \"Private Ryan\"\n"
        "\n"
        "expect scene \"Gun Store\"\n"
        "expect scene 3\n"
        "expect text coinText \"1 200\"\n"
        "expect key LevelNo 2\n"
        "quit\r\n");
    // The variant is checked before std::get, which throws on the wrong alternative. The text
    // after << is evaluated only when the assertion fails, which is when there is a ScriptError to
    // read.
    ASSERT_TRUE(std::holds_alternative<Script>(parsed)) << std::get<ScriptError>(parsed).message;
    const auto& c = std::get<Script>(parsed).commands;
    ASSERT_EQ(c.size(), 16u);
    using K = ScriptCommand::Kind;
    EXPECT_EQ(c[0].kind, K::Wait);
    EXPECT_EQ(c[0].seconds, 1.5f);
    EXPECT_EQ(c[0].line, 2);
    EXPECT_EQ(c[2].to, (Vector2{300, 400}));
    EXPECT_EQ(c[3].word, "left");
    EXPECT_EQ(c[4].key, "claimNextButton");
    EXPECT_EQ(c[5].kind, K::Type);
    EXPECT_EQ(c[5].value, "o'Brien Jr");
    EXPECT_EQ(c[6].kind, K::Key);
    EXPECT_EQ(c[6].key, "Backspace");
    EXPECT_EQ(c[8].clock.Hour(), 13);
    EXPECT_EQ(c[9].key, "Coin Count");
    // The value keeps the text as written, even for a set int.
    EXPECT_EQ(c[9].value, "500");
    EXPECT_EQ(c[10].value, "Private Ryan");
    EXPECT_EQ(c[11].key, "Gun Store");
    // A scene given by name leaves the index at -1; one given as a number, as in the next command,
    // fills it.
    EXPECT_EQ(c[11].sceneIndex, -1);
    EXPECT_EQ(c[12].sceneIndex, 3);
    EXPECT_EQ(c[13].value, "1 200");
    EXPECT_EQ(c[15].kind, K::Quit);
    // The last line ends in \r\n, so the carriage return must not stick to the word quit.
    EXPECT_EQ(c[15].line, 18);
}

TEST(ScriptTest, ParsesWhatIsShownWithOrWithoutItsPlace) {
    auto parsed = Script::Parse(
        "expect shown handIndicator 300 700.5\n"
        "expect shown confirmButton\n"
        "expect hidden handImg1\n");
    ASSERT_TRUE(std::holds_alternative<Script>(parsed)) << std::get<ScriptError>(parsed).message;
    const auto& c = std::get<Script>(parsed).commands;
    ASSERT_EQ(c.size(), 3u);
    using K = ScriptCommand::Kind;
    EXPECT_EQ(c[0].kind, K::ExpectShown);
    EXPECT_EQ(c[0].key, "handIndicator");
    // The place is optional, and atPoint records whether it was written, so a check without a
    // place cannot be mistaken for one at 0, 0.
    EXPECT_TRUE(c[0].atPoint);
    EXPECT_EQ(c[0].point, (Vector2{300, 700.5f}));
    EXPECT_EQ(c[1].kind, K::ExpectShown);
    EXPECT_FALSE(c[1].atPoint);
    EXPECT_EQ(c[2].kind, K::ExpectHidden);
    EXPECT_EQ(c[2].key, "handImg1");
}

TEST(ScriptTest, ReportsTheFirstBadLineByNumber) {
    struct Case {
        const char* text;
        int line;
        // A fragment the message must contain, not the whole message, so the wording around it may
        // change.
        const char* says;
    };
    const Case cases[] = {
        {"wait 1\nfly 3\n", 2, "unknown command \"fly\""},
        {"wait\n", 1, "expected seconds"},
        {"wait -1\n", 1, "expected seconds"},
        {"wait 1s\n", 1, "expected seconds"},
        {"tap 10\n", 1, "expected X Y"},
        {"swipe sideways\n", 1, "left|right|up|down"},
        {"video maybe\n", 1, "watched|skipped|unavailable"},
        {"clock 2026-02-30 10:00:00\n", 1, "YYYY-MM-DD HH:MM:SS"},
        {"set int LevelNo two\n", 1, "is not an int"},
        {"set bool Sound 1\n", 1, "int|float|string"},
        {"set int \"Coin Count 500\n", 1, "unclosed double quote"},
        {"# fine\n\nexpect nothing\n", 3, "expected scene"},
        {"click\n", 1, "expected a name"},
        {"expect shown hand 300\n", 1, "shown NAME [X Y]"},
        {"expect shown hand 300 up\n", 1, "expected shown NAME X Y"},
        {"expect hidden\n", 1, "hidden NAME"},
        {"quit now\n", 1, "wrong arguments for \"quit\""},
        {"wait nan\n", 1, "expected seconds"},
        {"wait inf\n", 1, "expected seconds"},
        {"wait 1e39\n", 1, "expected seconds"},
        {"drag 0 0 10 10 nan\n", 1, "X1 Y1 X2 Y2 S"},
        {"drag 0 0 10 10 -1\n", 1, "X1 Y1 X2 Y2 S"},
        {"tap inf 3\n", 1, "expected X Y"},
        {"set float Volume 1e40\n", 1, "\"1e40\" is not a finite float"},
        {"set float Volume nan\n", 1, "is not a finite float"},
        {"set int LevelNo 2147483648\n", 1, "\"2147483648\" is not an int"},
        {"expect scene -1\n", 1, "a scene number is 0 or more"},
        {"expect position hand 1 2\n", 1, "expected position NAME X Y Z [TOLERANCE"},
        {"expect angles hand 1 2 3 -1\n", 1, "expected angles NAME X Y Z [TOLERANCE"},
        {"expect angles hand 1 2 3 0.1 5\n", 1, "expected angles NAME X Y Z"},
        {"app sleep\n", 1, "pause|resume|focus|unfocus|memory"},
        {"cancel 3\n", 1, "wrong arguments for \"cancel\""},
        {"cancel 2 2\n", 1, "expected [FINGER] (1 or 2)"},
        {"press 10 10 3\n", 1, "expected X Y [FINGER] (FINGER 1 or 2)"},
        {"move 10 10 second\n", 1, "expected X Y [FINGER]"},
        {"release 10 10 2 2\n", 1, "expected X Y [FINGER]"},
        {"type John Smith\n", 1, "expected the text"},
        {"type\n", 1, "expected the text"},
        {"key\n", 1, "expected a name"},
        {"wait 1 # fine\ntap 1 \"# not a comment\"\n", 2, "expected X Y"},
    };
    for (const Case& c : cases) {
        auto parsed = Script::Parse(c.text);
        // A script that parses ends the whole test here, since std::get below needs the error. A
        // wrong line or wording only marks a failure and lets the later rows run.
        ASSERT_TRUE(std::holds_alternative<ScriptError>(parsed)) << c.text;
        const ScriptError& error = std::get<ScriptError>(parsed);
        EXPECT_EQ(error.line, c.line) << c.text;
        EXPECT_NE(error.message.find(c.says), std::string::npos) << c.text << " said: " << error.message;
    }
}

TEST(ScriptTest, ACommentRunsFromAHashOutsideQuotesToTheEndOfTheLine) {
    auto parsed = Script::Parse(
        "wait 1 # the boot scene\n"
        "click tapToStartUi#now\n"
        "expect text coinText \"# 1\" # the count\n"
        "   # an indented comment\n");
    ASSERT_TRUE(std::holds_alternative<Script>(parsed)) << std::get<ScriptError>(parsed).message;
    const auto& c = std::get<Script>(parsed).commands;
    // Four lines make three commands, because the indented comment gives none.
    ASSERT_EQ(c.size(), 3u);
    EXPECT_EQ(c[0].seconds, 1.f);
    // The hash ends the word even with no space before it.
    EXPECT_EQ(c[1].key, "tapToStartUi");
    EXPECT_EQ(c[2].value, "# 1");
    // Both the comment and the space before it are gone from the kept text, while the quotes
    // around the value stay.
    EXPECT_EQ(c[2].text, "expect text coinText \"# 1\"") << "what the journal shows of the line";
}

TEST(ScriptTest, NumbersAreReadOnceIntoTheCommand) {
    auto parsed = Script::Parse(
        "set float Tiny 1e-40\n"
        "set int LevelNo -2147483648\n"
        "set string Name \"Private Ryan\"\n"
        "expect position crate 1 -2.5 3\n"
        "expect angles crate 0 90 0 0.5\n"
        "app unfocus\n"
        "cancel\n"
        "press 10 20 2\n"
        "release 10 20 1\n"
        "cancel 2\n");
    ASSERT_TRUE(std::holds_alternative<Script>(parsed)) << std::get<ScriptError>(parsed).message;
    const auto& c = std::get<Script>(parsed).commands;
    ASSERT_EQ(c.size(), 10u);
    using K = ScriptCommand::Kind;
    // 1e-40 is below the smallest normal float, about 1.2e-38, but can still be held as a
    // subnormal. The tolerance is about one step between such values, so a result of zero would
    // fail.
    EXPECT_NEAR(c[0].floatValue, 1e-40f, 1e-45f);
    // The lowest int must be read with its sign, since 2147483648 alone does not fit.
    EXPECT_EQ(c[1].intValue, INT_MIN);
    EXPECT_EQ(c[2].value, "Private Ryan");
    EXPECT_EQ(c[3].kind, K::ExpectPosition);
    EXPECT_EQ(c[3].key, "crate");
    EXPECT_EQ(c[3].expected, (Vector3{1, -2.5f, 3}));
    EXPECT_EQ(c[3].tolerance, 0.01f) << "the default tolerance";
    EXPECT_EQ(c[4].kind, K::ExpectAngles);
    EXPECT_EQ(c[4].tolerance, 0.5f);
    EXPECT_EQ(c[5].kind, K::App);
    EXPECT_EQ(c[5].word, "unfocus");
    EXPECT_EQ(c[6].kind, K::Cancel);
    EXPECT_EQ(c[6].finger, 0) << "the first finger unless one is named";
    EXPECT_EQ(c[7].point, (Vector2{10, 20}));
    // Scripts name the fingers 1 and 2, but the command counts from 0, so "press 10 20 2" stores
    // 1.
    EXPECT_EQ(c[7].finger, 1);
    EXPECT_EQ(c[8].finger, 0);
    EXPECT_EQ(c[9].finger, 1);
    // IsCheck tells the expect commands from those that act: true for expect angles, false for
    // app.
    EXPECT_TRUE(c[4].IsCheck());
    EXPECT_FALSE(c[5].IsCheck());
}

TEST(ScriptTest, AMessageQuotesAtMost80CharactersOfTheInputEscaped) {
    const std::string huge(10'000'000, 'x');
    // The count in brackets is the length of the whole word, 10000000, though only 80 characters
    // are copied. The escape byte in the second row comes out as the four printable characters
    // \x1b.
    const std::pair<std::string, std::string> cases[] = {
        {huge + "\n", "unknown command \"" + std::string(80, 'x') + "\"... (10000000 characters)"},
        {"\x1b[2J\n", "unknown command \"\\x1b[2J\""},
        {"set int LevelNo " + huge + "\n",
         "\"" + std::string(80, 'x') + "\"... (10000000 characters) is not an int"},
    };
    for (const auto& [text, message] : cases) {
        auto parsed = Script::Parse(text);
        ASSERT_TRUE(std::holds_alternative<ScriptError>(parsed));
        EXPECT_EQ(std::get<ScriptError>(parsed).message, message);
    }
}

}  // namespace
}  // namespace engine
