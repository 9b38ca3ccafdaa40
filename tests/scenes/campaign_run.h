#pragma once
// Runs of the real game as the drillmoor program runs it: a fresh runtime on the program's build list, a data
// folder of the test's own (kept across runs, so a second run finds what the first one saved), a script
// played from the boot scene, and a quit (or a kill) at the end.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/runtime.h"
#include "platform/script_player.h"
#include "scenes/build_list.h"
#include "tests/support/test_folder.h"

namespace drillmoor::testing {

// A data folder under the system's temporary folder, removed with the object.
class TempDataFolder {
  public:
    TempDataFolder() {
        path_ = TestFolderPath("drillmoor-scenes");
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDataFolder() { std::filesystem::remove_all(path_); }
    TempDataFolder(const TempDataFolder&) = delete;
    TempDataFolder& operator=(const TempDataFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

  private:
    std::filesystem::path path_;
};

class CampaignRun {
  public:
    explicit CampaignRun(std::filesystem::path dataFolder) : dataFolder_(std::move(dataFolder)) {}

    // A new run of the app, from the boot scene to the end of the script, then a quit. The last run's runtime
    // goes first, as a process ends before the next one starts.
    engine::ScriptOutcome Play(const std::string& scriptText, double maxSeconds = 1200) {
        const engine::ScriptOutcome outcome = Open(scriptText, maxSeconds);
        runtime_->Quit();
        return outcome;
    }

    // As Play, but the app goes on running after the script.
    engine::ScriptOutcome Open(const std::string& scriptText, double maxSeconds = 1200) {
        runtime_.reset();
        engine::RuntimeOptions options;
        options.dataFolder = dataFolder_;
        options.seed = 7;
        runtime_ = std::make_unique<engine::Runtime>(options);
        runtime_->SetBuildList(MakeBuildList());
        return PlayScript(scriptText, maxSeconds, /*startTheApp=*/true);
    }

    // As Open, then the app is killed: no quit hooks, and what the store had not committed is lost.
    engine::ScriptOutcome Kill(const std::string& scriptText, double maxSeconds = 1200) {
        const engine::ScriptOutcome outcome = Open(scriptText, maxSeconds);
        runtime_->Kill();
        return outcome;
    }

    // More of a script on the running app, which goes on running.
    engine::ScriptOutcome Continue(const std::string& scriptText, double maxSeconds = 600) {
        return PlayScript(scriptText, Seconds() + maxSeconds, /*startTheApp=*/false);
    }

    // The last run, still there to be looked at.
    engine::Runtime& Runtime() const { return *runtime_; }
    std::vector<std::string> Journal(std::string_view channel) const {
        return runtime_->journal().Texts(channel);
    }

  private:
    double Seconds() const { return static_cast<double>(runtime_->UnscaledMicros()) * 1e-6; }

    engine::ScriptOutcome PlayScript(const std::string& scriptText, double untilSeconds, bool startTheApp) {
        auto parsed = engine::Script::Parse(scriptText);
        if (auto* error = std::get_if<engine::ScriptError>(&parsed))
            return {engine::ScriptOutcome::Status::Failed, error->line, error->message};
        engine::ScriptPlayer player(*runtime_, std::get<engine::Script>(std::move(parsed)));
        player.ApplySetUp();
        if (startTheApp) runtime_->Start(0);
        return player.Play(untilSeconds);
    }

    std::filesystem::path dataFolder_;
    std::unique_ptr<engine::Runtime> runtime_;
};

// A scenario script up to its claim: the level is still there to be looked at.
inline std::string UpToTheClaim(const std::string& scenario) {
    std::ifstream in(std::string(DRILLMOOR_SCENARIO_DIR) + "/" + scenario + ".script");
    std::ostringstream text;
    text << in.rdbuf();
    const std::string script = text.str();
    return script.substr(0, script.find("click claimPlainButton"));
}

}  // namespace drillmoor::testing
