#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

struct ProgramRun {
    int status;
    std::string output;  // stdout and stderr together
};

ProgramRun Drillmoor(const std::string& arguments) {
    const std::string command = std::string(DRILLMOOR_BINARY) + " " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {-1, "popen failed"};
    std::string output;
    std::array<char, 4096> buffer;
    while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) output.append(buffer.data(), n);
    const int raw = pclose(pipe);
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, output};
}

class DrillmoorProgramTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = fs::temp_directory_path() /
                 ("drillmoor-app-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    std::string WriteScript(const std::string& name, const std::string& text) {
        const fs::path file = folder / name;
        std::ofstream(file) << text;
        return file.string();
    }
    std::string Data() const { return "--data " + (folder / "data").string(); }

    fs::path folder;
};

TEST_F(DrillmoorProgramTest, TourRunsAndItsSavedStateCarriesIntoTheNextRun) {
    ProgramRun first = Drillmoor(Data() + " --seed 3");
    EXPECT_EQ(first.status, 0) << first.output;
    EXPECT_NE(first.output.find("0.000 scene load 0 \"Boot\""), std::string::npos) << first.output;
    EXPECT_NE(first.output.find("ad interstitial \"postLevel\" shown"), std::string::npos) << first.output;
    EXPECT_NE(first.output.find("scene load 5 \"Level 5\""), std::string::npos) << first.output;

    const std::string again =
        WriteScript("again.script", "wait 3.5\nexpect scene 11\nexpect key SESSION_NUMBER 2\n");
    ProgramRun second = Drillmoor(Data() + " --seed 3 --script " + again);
    EXPECT_EQ(second.status, 0) << second.output;
    EXPECT_NE(second.output.find("[S=2]"), std::string::npos) << second.output;
    EXPECT_TRUE(fs::exists(folder / "data" / "settings.db"));
}

TEST_F(DrillmoorProgramTest, SameScriptAndSeedGiveTheSameJournal) {
    const std::string journal1 = (folder / "j1.txt").string(), journal2 = (folder / "j2.txt").string();
    const std::string script = WriteScript(
        "run.script",
        "clock 2026-01-01 09:00:00\nwait 3.5\nclick tapToStartUi\nwait 1\nclick confirmButton\nwait 5\n");
    EXPECT_EQ(Drillmoor("--data " + (folder / "a").string() + " --seed 9 --script " + script + " --journal " +
                        journal1)
                  .status,
              0);
    EXPECT_EQ(Drillmoor("--data " + (folder / "b").string() + " --seed 9 --script " + script + " --journal " +
                        journal2)
                  .status,
              0);
    std::ifstream a(journal1), b(journal2);
    const std::string textA((std::istreambuf_iterator<char>(a)), {}),
        textB((std::istreambuf_iterator<char>(b)), {});
    EXPECT_NE(textA.find("analytics mission_started 1"), std::string::npos) << textA;
    EXPECT_EQ(textA, textB);
}

TEST_F(DrillmoorProgramTest, ExitStatusTellsAFailedExpectFromABadScriptAndBadUsage) {
    struct Case {
        std::string arguments;
        int status;
        std::string says;
    };
    const std::string failing = WriteScript("expects.script", "wait 0.1\nexpect scene 1\n");
    const Case cases[] = {
        {Data() + " --script " + failing, 1, "expects.script:2: expected scene 1, saw scene 0 \"Boot\""},
        {Data() + " --script " + WriteScript("bad.script", "wait 1\njump 2\n"), 2,
         "bad.script:2: unknown command \"jump\""},
        {"--frobnicate", 2, "frobnicate"},
        {"--fps 0", 2, "fps"},
        {"--script " + (folder / "missing.script").string(), 2, "missing.script"},
        {"--version", 0, "drillmoor 0.1.0"},
        {"--help", 0, "--max-seconds"},
    };
    for (const Case& c : cases) {
        ProgramRun run = Drillmoor(c.arguments);
        EXPECT_EQ(run.status, c.status) << c.arguments << "\n" << run.output;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << c.arguments << "\n" << run.output;
    }
}

}  // namespace
