// drillmoor: runs the game headless on the demo build list, plays an input script (or the built-in tour)
// and prints the journal.
#include <CLI/CLI.hpp>

#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>

#include "platform/runtime.h"
#include "platform/script_player.h"
#include "platform/script_text.h"
#include "scenes/build_list.h"
#include "scenes/tour.h"

namespace {

namespace fs = std::filesystem;

constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;

constexpr int kDefaultFps = 60;
constexpr int kMaxFps = 1000;
constexpr double kDefaultMaxSeconds = 3600;

// Shown as the footer of --help. Its 1 and 2 repeat kExitFailed and kExitUsage by hand, so a
// change to either constant has to be made here too.
constexpr std::string_view kExitStatuses = R"(Exit status:
  0  the script ran to its end or to a quit
  1  an expect or a click failed (it says what it expected and what it saw), or the run reached
     --max-seconds
  2  bad usage or a bad script ("FILE:LINE: ..."), before anything runs; also a --journal naming the
     script or the settings store, and the tour given a --data folder that holds a saved game)";

// The options as given, numbers still as words: each is read once, by the scripts' own number reader.
struct Arguments {
    std::string dataFolder;
    std::string scriptFile;
    std::string journalFile;
    std::string seed;
    std::string fps = std::to_string(kDefaultFps);
    // std::to_string of kDefaultMaxSeconds would read 3600.000000, so the word is written out.
    // ReadOptions parses it when --max-seconds is absent; keep the two in step.
    std::string maxSeconds = "3600";
    bool helpScript = false;
};

// The checked form of Arguments. An empty dataFolder, scriptFile or journalFile means the option
// was not given, and Run decides what that leads to: a folder it picks, the tour, or no journal
// file.
struct Options {
    std::string dataFolder;
    std::string scriptFile;
    std::string journalFile;
    // No value means a seed from the clock. Zero cannot mark that, since --seed 0 is a valid
    // choice.
    std::optional<uint64_t> seed;
    int fps = kDefaultFps;
    double maxSeconds = kDefaultMaxSeconds;
};

struct UsageError {
    std::string message;
};

// Checks seed, fps and max-seconds in that order and stops at the first bad one, so the user gets
// one message at a time. The defaults for the last two pass through the same checks, as they
// arrive as words too.
std::variant<Options, UsageError> ReadOptions(const Arguments& given) {
    using engine::ScriptText::ParseNumber;
    using engine::ScriptText::Quote;
    // The two zeros do not last: fps and maxSeconds are both overwritten before options is
    // returned.
    Options options{given.dataFolder, given.scriptFile, given.journalFile, std::nullopt, 0, 0};
    if (!given.seed.empty()) {
        options.seed = ParseNumber<uint64_t>(given.seed);
        if (!options.seed)
            return UsageError{"--seed: expected a whole number from 0 to 18446744073709551615, got " +
                              Quote(given.seed)};
    }
    const std::optional<int> fps = ParseNumber<int>(given.fps);
    // Both ends are allowed: 1 and 1000 pass, while 0, 1001 and a word that is no int are refused.
    if (!fps || *fps < 1 || *fps > kMaxFps)
        return UsageError{"--fps: expected a whole number of frames per second from 1 to " +
                          std::to_string(kMaxFps) + ", got " + Quote(given.fps)};
    options.fps = *fps;
    const std::optional<double> maxSeconds = ParseNumber<double>(given.maxSeconds);
    if (!maxSeconds || *maxSeconds <= 0)
        return UsageError{"--max-seconds: expected a number of seconds above 0, got " +
                          Quote(given.maxSeconds)};
    options.maxSeconds = *maxSeconds;
    return options;
}

// A variable that is set but empty counts as unset. With XDG_DATA_HOME empty and HOME at /home/u
// the result is /home/u/.local/share/drillmoor; with neither, it is a folder under the current
// directory.
fs::path DefaultDataFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "drillmoor";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local" / "share" / "drillmoor";
    return fs::current_path() / "drillmoor-data";
}

// An empty file gives an empty string, while a file that cannot be opened gives nullopt, which Run
// turns into kExitUsage.
std::optional<std::string> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return text.str();
}

// Whether two paths name one file, also through links or when one of them does not exist yet.
bool SameFile(const fs::path& a, const fs::path& b) {
    std::error_code error;
    // equivalent compares the files themselves, so it sees through symbolic and hard links, but it
    // needs files that exist.
    if (fs::exists(a, error) && fs::exists(b, error)) return fs::equivalent(a, b, error);
    // With a side missing, the names are compared instead. weakly_canonical resolves the part that
    // exists and normalizes the rest, so out/../run.txt and run.txt match even when there is no
    // folder out.
    return fs::weakly_canonical(fs::absolute(a, error), error) ==
           fs::weakly_canonical(fs::absolute(b, error), error);
}

// The files a journal must not overwrite: the script and the store with its companions.
std::optional<std::string> JournalClash(const Options& options, const fs::path& dataFolder) {
    const fs::path journal = options.journalFile;
    if (!options.scriptFile.empty() && SameFile(journal, options.scriptFile)) return "the script";
    // On a first run the store may not exist yet; SameFile then compares names, so the clash is
    // still found.
    for (const char* store : {"settings.db", "settings.db-wal", "settings.db-shm"})
        if (SameFile(journal, dataFolder / store)) return "the settings store";
    return std::nullopt;
}

// A fresh folder for a tour that was given none, removed with the object.
class TemporaryFolder {
  public:
    // mkdtemp creates the folder and replaces the six X's in pattern, so path_ is set only on
    // success. An empty path_ marks failure: Run tests for it, and the destructor then removes
    // nothing.
    TemporaryFolder() {
        std::string pattern = (fs::temp_directory_path() / "drillmoor-tour-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~TemporaryFolder() {
        std::error_code error;
        // The error_code form reports a filesystem failure without throwing, which a destructor
        // must not do.
        if (!path_.empty()) fs::remove_all(path_, error);
    }
    // A copy would remove the folder while the other object still uses it.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const fs::path& Path() const { return path_; }

  private:
    fs::path path_;
};

uint64_t ClockSeed() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::microseconds>(now).count());
}

// Returns the exit status of the process. The script is read and parsed before a folder is made or
// the journal file is emptied, so a bad script changes nothing on disk.
int Run(const Options& options) {
    const bool tour = options.scriptFile.empty();
    const std::string scriptName = tour ? "tour" : options.scriptFile;
    std::string scriptText = drillmoor::TourScript();
    if (!tour) {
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

    // The tour plays a new recruit: in a folder of its own unless it is given one.
    std::optional<TemporaryFolder> tourFolder;
    fs::path dataFolder = options.dataFolder;
    if (dataFolder.empty() && tour) {
        // tourFolder is declared before runtime and so destroyed after it: the folder is removed
        // once the runtime that works in it is gone.
        tourFolder.emplace();
        if (tourFolder->Path().empty()) {
            std::cerr << "drillmoor: cannot make a temporary folder for the tour\n";
            return kExitUsage;
        }
        dataFolder = tourFolder->Path();
    }
    // Still empty here only for a script played without --data; the tour has its folder by now.
    if (dataFolder.empty()) dataFolder = DefaultDataFolder();

    std::ofstream journalFile;
    if (!options.journalFile.empty()) {
        // Has to come before the open, because trunc empties the file at once. It also needs the
        // final dataFolder, to know where the store lies.
        if (const auto clash = JournalClash(options, dataFolder)) {
            std::cerr << "--journal " << options.journalFile << " is " << *clash
                      << "; it would be overwritten\n";
            return kExitUsage;
        }
        journalFile.open(options.journalFile, std::ios::trunc);
        if (!journalFile) {
            std::cerr << options.journalFile << ": cannot write the journal\n";
            return kExitUsage;
        }
    }

    engine::RuntimeOptions runtimeOptions;
    runtimeOptions.framesPerSecond = options.fps;
    runtimeOptions.seed = options.seed ? *options.seed : ClockSeed();
    runtimeOptions.dataFolder = dataFolder;
    engine::Runtime runtime(runtimeOptions);
    // The check needs the runtime, which opens the store. A script is not held to it and may carry
    // on a saved game.
    if (tour && !runtime.settings().IsEmpty()) {
        std::cerr << "drillmoor: the tour plays a new recruit, but " << dataFolder.string()
                  << " holds a saved game; give the tour a new folder with --data, or none\n";
        return kExitUsage;
    }
    // Holds journalFile by reference, so that stream must outlive the runtime that keeps using the
    // sink; being declared earlier, it does.
    const auto sink = [&journalFile](const engine::JournalLine& line) {
        const std::string text = line.Format();
        std::cout << text << '\n';
        if (journalFile) journalFile << text << '\n';
    };
    // What the runtime journaled while it opened the store comes first.
    for (const engine::JournalLine& line : runtime.journal().Lines()) sink(line);
    // Set after the replay above, so the lines of the opening are out before a new one can reach
    // the sink.
    runtime.journal().SetSink(sink);
    for (const std::string& problem : runtime.settings().OpenProblems())
        std::cerr << "drillmoor: " << problem << "\n";
    // This line makes a run with a clock seed repeatable: pass the number to --seed.
    runtime.journal().Write("input", "seed " + std::to_string(runtimeOptions.seed));
    runtime.SetBuildList(drillmoor::MakeBuildList());

    engine::ScriptPlayer player(runtime, std::get<engine::Script>(std::move(parsed)), scriptName);
    // The order matters: the build list is set first, then the script's set-up is applied, and
    // only then does the game start and the script play.
    player.ApplySetUp();
    runtime.Start(0);
    const engine::ScriptOutcome outcome = player.Play(options.maxSeconds);
    // Comes before the outcome is looked at, so a failed run ends this way as well.
    runtime.Quit();  // a run ends like a user leaving the app: the settings are saved
    // Pushes the journal out before the failure message goes to standard error, so the two keep
    // their order on a terminal.
    std::cout.flush();
    if (!outcome.Passed()) {
        std::cerr << scriptName << ":" << outcome.line << ": " << outcome.message << "\n";
        return kExitFailed;
    }
    return 0;
}

// The forms come from engine::Script itself, so a line added to its table shows up here without a
// change.
std::string ScriptLinesHelp() {
    std::string help =
        "Script lines (one a line; a '#' outside quotes starts a comment; a word with blanks is "
        "written in double quotes):\n";
    for (const engine::ScriptLineHelp& line : engine::Script::Lines()) {
        help += "  " + std::string(line.form) + "\n      " + std::string(line.does) + "\n";
    }
    return help;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"drillmoor: plays the game headless and prints its journal, one line per thing the game did",
                 "drillmoor"};
    Arguments given;
    app.add_option("--data", given.dataFolder,
                   "the app's folder: the settings database DIR/settings.db, persistent data in DIR/files "
                   "(default: $XDG_DATA_HOME/drillmoor, else ~/.local/share/drillmoor; the tour without "
                   "--data plays in a fresh temporary folder, removed at the end)")
        ->type_name("DIR");
    app.add_option("--script", given.scriptFile,
                   "the input script to play (default: the built-in tour; --help-script lists the lines)")
        ->type_name("FILE");
    app.add_option("--journal", given.journalFile,
                   "also write the journal to FILE (never the script or the settings store)")
        ->type_name("FILE");
    app.add_option("--seed", given.seed,
                   "the game's random seed (default: from the clock; the journal says which)")
        ->type_name("N");
    app.add_option("--fps", given.fps, "frames per second of the fixed frame step, 1 to 1000 (default: 60)")
        ->type_name("N");
    app.add_option(
           "--max-seconds", given.maxSeconds,
           "stop a run that has not ended after S seconds of game time, with status 1 (default: 3600)")
        ->type_name("S");
    app.add_flag("--help-script", given.helpScript, "list the script lines and what each does, then exit");
    app.set_version_flag("--version", std::string("drillmoor ") + DRILLMOOR_VERSION);
    app.footer(std::string(kExitStatuses));
    // CLI11 reports --help and --version by throwing Success, which derives from ParseError. Its
    // handler must stay first, or asking for help would end with status 2.
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& success) {
        return app.exit(success);
    } catch (const CLI::ParseError& error) {
        // Prints the message; the library's own code for the error is dropped in favour of the
        // documented 2.
        app.exit(error);
        return kExitUsage;
    }
    // Comes before ReadOptions, so --help-script works even next to a bad --fps.
    if (given.helpScript) {
        std::cout << ScriptLinesHelp();
        return 0;
    }
    auto options = ReadOptions(given);
    if (auto* error = std::get_if<UsageError>(&options)) {
        std::cerr << "drillmoor: " << error->message << "\n";
        return kExitUsage;
    }
    return Run(std::get<Options>(options));
}
