// drillmoor: runs the game headless on the demo build list, plays an input script (or the built-in tour)
// and prints the journal.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <random>
#include <sstream>

#include "platform/runtime.h"
#include "platform/script_player.h"
#include "scenes/build_list.h"
#include "scenes/tour.h"

namespace {

constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;

struct Options {
    std::string dataFolder;
    std::string scriptFile;
    std::string journalFile;
    std::optional<uint64_t> seed;
    int fps = 60;
    double maxSeconds = 3600;
};

std::filesystem::path DefaultDataFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "drillmoor";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "drillmoor";
    return std::filesystem::current_path() / "drillmoor-data";
}

std::optional<std::string> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

int Run(const Options& options) {
    const std::string scriptName = options.scriptFile.empty() ? "tour" : options.scriptFile;
    std::string scriptText = drillmoor::TourScript();
    if (!options.scriptFile.empty()) {
        std::optional<std::string> text = ReadFile(options.scriptFile);
        if (!text) {
            std::cerr << options.scriptFile << ": cannot read the script\n";
            return kExitUsage;
        }
        scriptText = std::move(*text);
    }
    auto parsed = engine::Script::Parse(scriptText);
    if (auto* error = std::get_if<engine::ScriptError>(&parsed)) {
        std::cerr << scriptName << ":" << error->line << ": " << error->message << "\n";
        return kExitUsage;
    }

    std::ofstream journalFile;
    if (!options.journalFile.empty()) {
        journalFile.open(options.journalFile, std::ios::trunc);
        if (!journalFile) {
            std::cerr << options.journalFile << ": cannot write the journal\n";
            return kExitUsage;
        }
    }

    engine::RuntimeOptions runtimeOptions;
    runtimeOptions.framesPerSecond = options.fps;
    runtimeOptions.seed = options.seed ? *options.seed : std::random_device{}();
    runtimeOptions.dataFolder =
        options.dataFolder.empty() ? DefaultDataFolder() : std::filesystem::path(options.dataFolder);
    engine::Runtime runtime(runtimeOptions);
    runtime.journal().SetSink([&journalFile](const engine::JournalLine& line) {
        const std::string text = line.Format();
        std::cout << text << '\n';
        if (journalFile) journalFile << text << '\n';
    });
    runtime.SetBuildList(drillmoor::MakeBuildList());

    engine::ScriptPlayer player(runtime, std::get<engine::Script>(std::move(parsed)));
    player.ApplySetUp();
    runtime.Start(0);
    const engine::ScriptOutcome outcome = player.Play(options.maxSeconds);
    runtime.Quit();  // a run ends like a user leaving the app: the settings are saved
    std::cout.flush();
    if (!outcome.Passed()) {
        std::cerr << scriptName << ":" << outcome.line << ": " << outcome.message << "\n";
        return kExitFailed;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"drillmoor: plays the game headless and prints its journal", "drillmoor"};
    Options options;
    app.add_option("--data", options.dataFolder,
                   "the app's folder (settings database, persistent data in DIR/files)");
    app.add_option("--script", options.scriptFile,
                   "an input script to play; without it the built-in tour plays")
        ->check(CLI::ExistingFile);
    app.add_option("--journal", options.journalFile, "also write the journal to this file");
    app.add_option("--seed", options.seed, "the game's random seed (default: from the clock)");
    app.add_option("--fps", options.fps, "frames per second of the fixed frame step")
        ->check(CLI::Range(1, 1000));
    app.add_option("--max-seconds", options.maxSeconds, "stop a run after this much game time")
        ->check(CLI::PositiveNumber);
    app.set_version_flag("--version", std::string("drillmoor ") + DRILLMOOR_VERSION);
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& success) {
        return app.exit(success);
    } catch (const CLI::ParseError& error) {
        app.exit(error);
        return kExitUsage;
    }
    return Run(options);
}
