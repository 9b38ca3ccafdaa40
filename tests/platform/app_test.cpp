/*
 * Runs a whole runtime in each test and reads back what a game would see of it: application
 * events, random numbers, layer names, frame rate, screen size and saved settings. App, Settings,
 * Random and the like are called statically and name no runtime, so a Runtime has to exist before
 * those calls are made. The settings tests work in a folder that the fixture clears before and
 * after. Two of them start a second runtime on that folder, which separates what reached the disk
 * from what was merely in memory.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/engine.h"
#include "platform/runtime.h"
#include "tests/support/runtime_fixture.h"
#include "tests/support/test_folder.h"

namespace engine {
namespace {

using testing::RuntimeTest;

// Turns each callback into a word in one list, so a single comparison checks order, number and
// content together. The pause, focus and quit hooks are overrides; the low-memory and log handlers
// are plain methods and hear nothing until a test attaches them to their events.
class AppWatcher : public Behaviour {
  public:
    std::vector<std::string> seen;
    void OnAppPause(bool paused) override { seen.push_back(paused ? "pause" : "resume"); }
    void OnAppFocus(bool focused) override { seen.push_back(focused ? "focus" : "blur"); }
    void OnAppQuit() override { seen.push_back("quit"); }
    void OnLowMemory() { seen.push_back("low memory"); }
    void OnLog(const std::string& message, const std::string&, LogType type) {
        seen.push_back(std::string(LogTypeName(type)) + " " + message);
    }
};

TEST(AppLifeTest, PauseFocusQuitLowMemoryAndLogReachTheGame) {
    Runtime runtime;
    AppWatcher* watcher = nullptr;
    BuildList builds;
    builds.AddScene("s", [&] { watcher = GameObject::Create("w")->Add<AppWatcher>(); });
    runtime.SetBuildList(std::move(builds));
    runtime.Start(0);
    // Start has to come first: the scene's lambda runs during it and fills in watcher, which is
    // null until then.
    App::LowMemory().Add(watcher, &AppWatcher::OnLowMemory);
    App::LogMessage().Add(watcher, &AppWatcher::OnLog);
    runtime.SetFocus(false);
    runtime.SetPaused(true);
    runtime.SetPaused(false);
    runtime.RaiseLowMemory();
    Log::Warning("careful");
    Log::Exception("bad", "at Drill()");
    runtime.Quit();
    EXPECT_EQ(watcher->seen, (std::vector<std::string>{"blur", "pause", "resume", "low memory",
                                                       "Warning careful", "Exception bad", "quit"}));
    // The journal puts a colon between type and message where the watcher puts a space. The stack
    // text "at Drill()" appears in neither.
    EXPECT_EQ(runtime.journal().Texts("log"),
              (std::vector<std::string>{"Warning: careful", "Exception: bad"}));
}

TEST(AppLifeTest, RandomIsSeededPerRuntimeAndStaysInItsRanges) {
    // Each call builds and destroys a runtime of its own, so two calls with one seed match only if
    // the sequence restarts with the runtime.
    auto draw = [](uint64_t seed) {
        RuntimeOptions options;
        options.seed = seed;
        Runtime runtime(options);
        std::vector<float> values;
        for (int i = 0; i < 50; ++i) {
            // Two int arguments leave out the upper bound, giving 3, 4 or 5; two floats allow both
            // bounds.
            const int pick = Random::Range(3, 6);
            const float f = Random::Range(-1.f, 1.f);
            EXPECT_TRUE(pick >= 3 && pick < 6);
            EXPECT_TRUE(f >= -1.f && f <= 1.f);
            // One number carries both draws, so a change in either shows up: a pick of 4 with f at
            // -0.25 is stored as 3.75.
            values.push_back(static_cast<float>(pick) + f);
        }
        EXPECT_EQ(Random::Range(4, 4), 4) << "an empty range gives its minimum";
        return values;
    };
    EXPECT_EQ(draw(5), draw(5));
    EXPECT_NE(draw(5), draw(6));
}

TEST(AppLifeTest, LayersAreNamedByTheScenesAndMasksCombineThem) {
    Runtime runtime;
    Layers::SetName(7, "Target");
    Layers::SetName(11, "Vehicle");
    EXPECT_EQ(Layers::NameToLayer("Target"), 7);
    EXPECT_EQ(Layers::NameToLayer("Nothing"), -1);
    EXPECT_EQ(Layers::LayerToName(0), "Default");
    // Bit 7 is 0x80 and bit 11 is 0x800, together 0x880. The unknown name adds no bit, although
    // its layer number is -1.
    EXPECT_EQ(Layers::Mask({"Target", "Vehicle", "Nothing"}), 0x880u);
}

TEST(AppLifeTest, TargetFrameRateAndScreenAreRecorded) {
    Runtime runtime;
    App::SetTargetFrameRate(60);
    EXPECT_EQ(App::TargetFrameRate(), 60);
    EXPECT_EQ(Screen::Width(), 1080);
    EXPECT_EQ(Screen::Height(), 1920);
}

class SavedGameTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = drillmoor::testing::TestFolderPath("drillmoor-saved");
        // Clears what an interrupted run may have left. A folder that does not exist is no error
        // here.
        std::filesystem::remove_all(folder);
    }
    // The runtimes are locals of the test bodies, so they are gone before their folder is removed.
    void TearDown() override { std::filesystem::remove_all(folder); }
    RuntimeOptions Options() const {
        RuntimeOptions options;
        options.dataFolder = folder;
        return options;
    }
    std::filesystem::path folder;
};

TEST_F(SavedGameTest, SettingsLiveOnAcrossTwoRuntimes) {
    {
        // The inner block destroys this runtime before the second one starts, so the values can
        // travel only through the folder.
        Runtime first(Options());
        Settings::SetInt("Coin Count", 350);
        Settings::SetFloat("RifleSensitivity", 1.75f);
        TypedSettings::SetBool("IsMale", true);
        TypedSettings::SetList<int>("TournamentData", {1, 3});
        first.StepFrames(1);  // the end of a frame commits
        // No frame follows this change, so it depends on the shutdown to be saved.
        Settings::SetString("SelectedName", "Rex");
        first.Quit();
    }
    Runtime second(Options());
    EXPECT_EQ(Settings::GetInt("Coin Count"), 350);
    EXPECT_EQ(Settings::GetFloat("RifleSensitivity"), 1.75f);
    // The default is the opposite of the stored value, so true can only come from the store.
    EXPECT_TRUE(TypedSettings::GetBool("IsMale", false));
    EXPECT_EQ(TypedSettings::GetList<int>("TournamentData", {}), (std::vector<int>{1, 3}));
    EXPECT_EQ(Settings::GetString("SelectedName"), "Rex");
    EXPECT_EQ(App::DataFolder(), folder / "files");
}

// A killed app runs no quit hook and loses what the store had not committed; what it had committed is there
// at the next start, and its teardown commits nothing either.
TEST_F(SavedGameTest, AKilledAppKeepsOnlyWhatItHadCommitted) {
    {
        Runtime first(Options());
        AppWatcher* watcher = nullptr;
        BuildList builds;
        builds.AddScene("s", [&] { watcher = GameObject::Create("w")->Add<AppWatcher>(); });
        first.SetBuildList(std::move(builds));
        first.Start(0);
        Settings::SetInt("Coin Count", 350);
        first.StepFrames(1);  // the first frame with changes commits at once
        // Overwrites a committed value, so the next runtime shows which one lasted: 350 from the
        // commit, not 900 from memory.
        Settings::SetInt("Coin Count", 900);
        Settings::SetString("SelectedName", "Rex");
        first.StepFrames(1);  // within the second: nothing committed
        first.Kill();
        Settings::SetInt("LevelNo", 4);  // after the kill: nowhere to go
        EXPECT_TRUE(watcher->seen.empty()) << "a killed app hears of no quit";
        EXPECT_EQ(first.journal().Texts("settings").back(), "killed: uncommitted changes lost");
    }
    Runtime second(Options());
    EXPECT_EQ(Settings::GetInt("Coin Count"), 350);
    EXPECT_FALSE(Settings::HasKey("SelectedName"));
    EXPECT_FALSE(Settings::HasKey("LevelNo"));
}

TEST_F(SavedGameTest, ACorruptDatabaseIsReportedInTheJournalAndTheGameStartsFresh) {
    std::filesystem::create_directories(folder);
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // runtime opens the file.
    std::ofstream(folder / "settings.db") << "this is not a database, but it is the player's file";
    Runtime runtime(Options());
    const auto log = runtime.journal().Texts("log");
    // An assertion that ends the test, because log[0] below needs at least one line.
    ASSERT_FALSE(log.empty());
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    EXPECT_EQ(log[0].rfind("Error: ", 0), 0u);
    EXPECT_EQ(Settings::GetInt("Coin Count", 200), 200);
    int movedAside = 0;
    // The moved file's name goes on after the prefix, so only the beginning is compared.
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().rfind("settings.db.corrupt-", 0) == 0) ++movedAside;
    EXPECT_EQ(movedAside, 1);
}

}  // namespace
}  // namespace engine
