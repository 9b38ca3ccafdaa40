// No saved value, whatever it holds, crashes, hangs or corrupts the game. Every scenario and the tour are
// played once more for each extreme int, with every key the scenario's own run saved set to that value, in
// the kind it was saved as; a scenario that sets keys at its start is played a second time with those kept,
// so that it still reaches the part of the game it is about. The run may well take another road (its expect
// lines are left out, and a click that finds nothing is passed over); what must hold is that it plays to its
// end within its time, leaves the boot scene as the plain run did, and raises nothing: no exception, no
// crash, and, in the sanitize build, no report from AddressSanitizer or UndefinedBehaviorSanitizer, which
// stop the test at once.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "tests/scenes/campaign_run.h"
#include "tests/scenes/scenario_scripts.h"

namespace drillmoor::testing {
namespace {

using engine::ScriptCommand;
using engine::ScriptOutcome;
using engine::SettingKind;

constexpr int kExtremes[] = {0, -1, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};

std::vector<ScriptCommand> CommandsOf(const std::string& text) {
    auto parsed = engine::Script::Parse(text);
    if (auto* error = std::get_if<engine::ScriptError>(&parsed)) {
        ADD_FAILURE() << error->line << ": " << error->message;
        return {};
    }
    return std::get<engine::Script>(parsed).commands;
}

std::string TextOf(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

std::string SetLine(const std::string& key, SettingKind kind, int value) {
    const std::string quotedKey = "\"" + key + "\"";
    switch (kind) {
        case SettingKind::Int:
            return "set int " + quotedKey + " " + std::to_string(value);
        case SettingKind::Float:
            return "set float " + quotedKey + " " + std::to_string(value);
        case SettingKind::String:
            break;
    }
    return "set string " + quotedKey + " \"" + std::to_string(value) + "\"";
}

std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = std::min(text.find('\n', start), text.size());
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// Where the extremes go among the scenario's own set-up lines: after them, so every key is at the extreme
// (mostly sending the game back to the start), or before them, so the scenario still plays where it is set
// and every other key is at the extreme.
enum class Premise { GivesWay, Kept };

// The scenario's lines as written, with every saved key set to `value`, and without its checks.
std::vector<std::string> WithEveryKeyAt(const Scenario& scenario, const std::vector<ScriptCommand>& commands,
                                        const std::vector<std::pair<std::string, SettingKind>>& keys,
                                        int value, Premise premise) {
    const std::vector<std::string> source = LinesOf(scenario.script);
    std::vector<std::string> setUp, extremes, lines;
    size_t next = 0;
    for (; next < commands.size() && commands[next].IsSetUp(); ++next)
        setUp.push_back(source.at(commands[next].line - 1));
    for (const auto& [key, kind] : keys) extremes.push_back(SetLine(key, kind, value));
    for (const auto* part :
         premise == Premise::Kept ? std::array{&extremes, &setUp} : std::array{&setUp, &extremes})
        lines.insert(lines.end(), part->begin(), part->end());
    for (; next < commands.size(); ++next)
        if (!commands[next].IsCheck()) lines.push_back(source.at(commands[next].line - 1));
    return lines;
}

bool SetsKeysAtStart(const std::vector<ScriptCommand>& commands) {
    for (const ScriptCommand& command : commands) {
        if (!command.IsSetUp()) return false;
        if (command.kind == ScriptCommand::Kind::Set) return true;
    }
    return false;
}

bool LeftTheBootScene(const CampaignRun& run) {
    const std::vector<std::string> loads = run.Journal("scene");
    return std::any_of(loads.begin(), loads.end(), [](const std::string& line) {
        return line.starts_with("load ") && !line.starts_with("load 0 ");
    });
}

double GameSeconds(const CampaignRun& run) {
    return static_cast<double>(run.Runtime().UnscaledMicros()) * 1e-6;
}

// Plays the lines to their end, going on past a click that finds nothing; the last outcome.
ScriptOutcome PlayThrough(CampaignRun& run, std::vector<std::string> lines, double maxSeconds) {
    ScriptOutcome outcome = run.Open(TextOf(lines), maxSeconds);
    while (outcome.status == ScriptOutcome::Status::Failed && outcome.line > 0 &&
           static_cast<size_t>(outcome.line) < lines.size()) {
        lines.erase(lines.begin(), lines.begin() + outcome.line);
        outcome = run.Continue(TextOf(lines), std::max(0.0, maxSeconds - GameSeconds(run)));
    }
    return outcome;
}

class SavedExtremesTest : public ::testing::TestWithParam<Scenario> {};

TEST_P(SavedExtremesTest, EveryKeyItSavesAtAnExtremeNeitherCrashesNorHangsTheGame) {
    const std::vector<ScriptCommand> commands = CommandsOf(GetParam().script);
    ASSERT_FALSE(commands.empty());

    // The plain run says which keys the scenario touches: what its store holds at the end.
    std::vector<std::pair<std::string, SettingKind>> keys;
    double plainSeconds = 0;
    bool plainLeftBoot = false;
    {
        TempDataFolder folder;
        CampaignRun plain(folder.Path());
        plain.Play(GetParam().script);
        keys = plain.Runtime().settings().Entries();
        plainSeconds = GameSeconds(plain);
        plainLeftBoot = LeftTheBootScene(plain);
    }
    ASSERT_FALSE(keys.empty());

    // A scenario that sets nothing at its start plays the same either way.
    std::vector<Premise> premises = {Premise::GivesWay};
    if (SetsKeysAtStart(commands)) premises.push_back(Premise::Kept);
    for (const Premise premise : premises) {
        for (const int value : kExtremes) {
            SCOPED_TRACE(::testing::Message() << "every key at " << value
                                              << (premise == Premise::Kept ? ", its own set-up kept" : ""));
            TempDataFolder folder;
            CampaignRun run(folder.Path());
            const std::vector<std::string> lines = WithEveryKeyAt(GetParam(), commands, keys, value, premise);
            ASSERT_EQ(CommandsOf(TextOf(lines)).size(), lines.size());
            const ScriptOutcome outcome = PlayThrough(run, lines, 2 * plainSeconds + 10);
            EXPECT_NE(outcome.status, ScriptOutcome::Status::TimedOut) << outcome.message;
            if (plainLeftBoot) {
                EXPECT_TRUE(LeftTheBootScene(run)) << "kept on the boot scene";
            }
            for (const std::string& line : run.Journal("log"))
                EXPECT_FALSE(line.starts_with("Exception")) << line;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Scripts, SavedExtremesTest, ::testing::ValuesIn(AllScenarios()),
                         [](const ::testing::TestParamInfo<Scenario>& info) { return info.param.name; });

}  // namespace
}  // namespace drillmoor::testing
