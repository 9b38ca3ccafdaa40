#include <gtest/gtest.h>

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
    ASSERT_TRUE(std::holds_alternative<Script>(parsed)) << std::get<ScriptError>(parsed).message;
    const auto& c = std::get<Script>(parsed).commands;
    ASSERT_EQ(c.size(), 14u);
    using K = ScriptCommand::Kind;
    EXPECT_EQ(c[0].kind, K::Wait);
    EXPECT_EQ(c[0].seconds, 1.5f);
    EXPECT_EQ(c[0].line, 2);
    EXPECT_EQ(c[2].to, (Vector2{300, 400}));
    EXPECT_EQ(c[3].word, "left");
    EXPECT_EQ(c[4].key, "claimNextButton");
    EXPECT_EQ(c[6].clock.Hour(), 13);
    EXPECT_EQ(c[7].key, "Coin Count");
    EXPECT_EQ(c[7].value, "500");
    EXPECT_EQ(c[8].value, "Private Ryan");
    EXPECT_EQ(c[9].key, "Gun Store");
    EXPECT_EQ(c[9].sceneIndex, -1);
    EXPECT_EQ(c[10].sceneIndex, 3);
    EXPECT_EQ(c[11].value, "1 200");
    EXPECT_EQ(c[13].kind, K::Quit);
    EXPECT_EQ(c[13].line, 16);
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
    };
    for (const Case& c : cases) {
        auto parsed = Script::Parse(c.text);
        ASSERT_TRUE(std::holds_alternative<ScriptError>(parsed)) << c.text;
        const ScriptError& error = std::get<ScriptError>(parsed);
        EXPECT_EQ(error.line, c.line) << c.text;
        EXPECT_NE(error.message.find(c.says), std::string::npos) << c.text << " said: " << error.message;
    }
}

}  // namespace
}  // namespace engine
