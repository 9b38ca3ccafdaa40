/*
 * Runs the built program as a child process and judges it from outside, by its exit status, its
 * output and the files it leaves. Each test gets an emptied folder, writes its scripts there and
 * passes the command line to Drillmoor(), which returns the status with the text. Runs in one test
 * that use Data() share a settings store, so an earlier run can prepare the saved state a later
 * one starts from. Tests that need unrelated runs give each its own data folder.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "scenes/campaign_levels.h"
#include "tests/support/test_folder.h"

namespace {

namespace fs = std::filesystem;

// A status of -1 means that the command could not be started or did not exit normally, which no
// expected status equals.
struct ProgramRun {
    int status;
    std::string output;  // stdout and stderr together
};

// `prefix` goes before the command: an environment variable, or the command that runs it as another user.
ProgramRun Drillmoor(const std::string& arguments, const std::string& prefix = {}) {
    // The shell splits this string, so paths with spaces would break apart, and a prefix has to
    // bring its own trailing space.
    const std::string command = prefix + std::string(DRILLMOOR_BINARY) + " " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {-1, "popen failed"};
    std::string output;
    std::array<char, 4096> buffer;
    while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) output.append(buffer.data(), n);
    // The pipe has been read to its end by now. Closing it earlier could stop a program that is
    // still writing, and pclose also waits for the child and yields its status.
    const int raw = pclose(pipe);
    // The raw value packs more than the exit code, so it has to be unpacked before it can be
    // compared with 0, 1 or 2.
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, output};
}

class DrillmoorProgramTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = drillmoor::testing::TestFolderPath("drillmoor-app");
        // Clears what an interrupted earlier run may have left, since a saved game found there
        // would change the result.
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    std::string WriteScript(const std::string& name, const std::string& text) {
        const fs::path file = folder / name;
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the program opens it.
        std::ofstream(file) << text;
        return file.string();
    }
    // The folder is only named here, not created; the first run that uses it makes it.
    std::string Data() const { return "--data " + (folder / "data").string(); }

    fs::path folder;
};

TEST_F(DrillmoorProgramTest, TourRunsAndItsSavedStateCarriesIntoTheNextRun) {
    ProgramRun first = Drillmoor(Data() + " --seed 3");
    EXPECT_EQ(first.status, 0) << first.output;
    EXPECT_NE(first.output.find("0.000 scene load 0 \"Boot\""), std::string::npos) << first.output;
    EXPECT_NE(first.output.find("ad interstitial \"postLevel\" shown"), std::string::npos) << first.output;
    EXPECT_NE(first.output.find("scene load 5 \"Level 5\""), std::string::npos) << first.output;

    // The tour ends by claiming its last leg's level: the next run opens the level after it.
    int last = 0;
    // Takes the highest scene number of the legs. If that were 5, the second run would have to
    // open scene 6.
    for (const drillmoor::TourLeg& leg : drillmoor::TourLegs()) last = std::max(last, leg.scene);
    // The wait lets the boot scene pass: after 0.1 s a run is still in scene 0, and after 3.5 s
    // the saved level is open. Session number 2 shows that the first run's store was read.
    const std::string again =
        WriteScript("again.script",
                    "wait 3.5\nexpect scene " + std::to_string(last + 1) + "\nexpect key SESSION_NUMBER 2\n");
    ProgramRun second = Drillmoor(Data() + " --seed 3 --script " + again);
    EXPECT_EQ(second.status, 0) << second.output;
    EXPECT_NE(second.output.find("[S=2]"), std::string::npos) << second.output;
    EXPECT_TRUE(fs::exists(folder / "data" / "settings.db"));
}

TEST_F(DrillmoorProgramTest, SameScriptAndSeedGiveTheSameJournal) {
    // The clock line and the seed fix the date and the random choices, and the separate folders a
    // and b keep the second run from starting with the first one's saved state.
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
    // The extra parentheses keep this from being parsed as a function declaration.
    const std::string textA((std::istreambuf_iterator<char>(a)), {}),
        textB((std::istreambuf_iterator<char>(b)), {});
    // Two empty journals would also be equal, so one is first shown to hold a real event.
    EXPECT_NE(textA.find("analytics mission_started 1"), std::string::npos) << textA;
    EXPECT_EQ(textA, textB);
}

// Status 1 means the script was understood but an expectation failed or the time limit came first;
// 2 means the script or the command line was rejected; 0 is success, which includes --version and
// --help.
TEST_F(DrillmoorProgramTest, ExitStatusTellsAFailedExpectFromABadScriptAndBadUsage) {
    struct Case {
        std::string arguments;
        int status;
        std::string says;
    };
    // The failing line is the second, so the message has to begin with the script's name and ":2".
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
        {"--fps abc", 2, "--fps: expected a whole number of frames per second from 1 to 1000, got \"abc\""},
        {"--fps 1e3", 2, "got \"1e3\""},
        {"--max-seconds -1", 2, "--max-seconds: expected a number of seconds above 0, got \"-1\""},
        {"--max-seconds nan", 2, "--max-seconds: expected a number of seconds above 0, got \"nan\""},
        {"--seed x7", 2, "--seed: expected a whole number from 0 to 18446744073709551615, got \"x7\""},
        {Data() + " --script " + WriteScript("nan.script", "wait nan\n"), 2, "nan.script:1: wrong arguments"},
        {Data() + " --max-seconds 1 --script " + WriteScript("long.script", "wait 10\n"), 1,
         "long.script:1: the run reached its limit of 1 s of game time"},
        {Data() + " --max-seconds 1 --script " + WriteScript("drag.script", "drag 1 1 9 9 5\n"), 1,
         "drag.script:1: the run reached its limit"},
    };
    for (const Case& c : cases) {
        // The checks do not stop the loop, and each message carries the arguments, so one run
        // shows every case that fails.
        ProgramRun run = Drillmoor(c.arguments);
        EXPECT_EQ(run.status, c.status) << c.arguments << "\n" << run.output;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << c.arguments << "\n" << run.output;
    }
    // The largest double written out in full has 309 digits, which alone would pass the 200
    // characters allowed here.
    EXPECT_LT(Drillmoor("--max-seconds -1").output.size(), 200u) << "no 309-digit number";
}

TEST_F(DrillmoorProgramTest, HelpGivesDefaultsExitStatusesAndTheScriptLines) {
    const ProgramRun help = Drillmoor("--help");
    // Only fragments are matched, so the wording around them can change freely, but a new default
    // value has to be changed here too.
    for (const char* says : {"--data DIR", "(default: 60)", "(default: 3600)", "default: from the clock",
                             "fresh temporary folder", "Exit status:", "--help-script"})
        EXPECT_NE(help.output.find(says), std::string::npos) << says << "\n" << help.output;
    const ProgramRun lines = Drillmoor("--help-script");
    EXPECT_EQ(lines.status, 0);
    for (const char* says :
         {"wait S", "expect position NAME X Y Z [TOLERANCE]", "app pause|resume", "cancel"})
        EXPECT_NE(lines.output.find(says), std::string::npos) << says << "\n" << lines.output;
}

TEST_F(DrillmoorProgramTest, TheTourWithoutDataPlaysInAFolderOfItsOwnAndCanRunAgain) {
    // The tour's temporary folder goes under TMPDIR, here the test's own folder, so what it leaves shows.
    for (int run = 1; run <= 2; ++run) {
        // Without --data the program picks its own folder. The second round shows that the first
        // left nothing that makes the tour refuse to start.
        const ProgramRun tour = Drillmoor("", "TMPDIR=" + folder.string() + " ");
        EXPECT_EQ(tour.status, 0) << "run " << run << "\n" << tour.output;
        EXPECT_NE(tour.output.find("lines, ended at its last line"), std::string::npos);
    }
    EXPECT_TRUE(fs::is_empty(folder)) << "the temporary folder is removed at the end";
}

TEST_F(DrillmoorProgramTest, TheTourRefusesAFolderWithASavedGame) {
    const std::string save = WriteScript("save.script", "set int LevelNo 4\nwait 0.1\n");
    // An ASSERT, because without this saved game the next run would simply play the tour and the
    // checks below would mean nothing.
    ASSERT_EQ(Drillmoor(Data() + " --script " + save).status, 0);
    const ProgramRun tour = Drillmoor(Data());
    EXPECT_EQ(tour.status, 2) << tour.output;
    EXPECT_NE(tour.output.find("holds a saved game"), std::string::npos) << tour.output;
    // Looks for the absence of the text: the refusal has to come before the first scene loads.
    EXPECT_EQ(tour.output.find("scene load"), std::string::npos) << "nothing played";
}

TEST_F(DrillmoorProgramTest, TheJournalNeverOverwritesTheScriptOrTheStore) {
    const std::string save =
        WriteScript("save.script", "set int \"Coin Count\" 999\nwait 0.1\nexpect key \"Coin Count\" 999\n");
    ASSERT_EQ(Drillmoor(Data() + " --script " + save).status, 0);
    const std::string store = (folder / "data" / "settings.db").string();
    // The third path names the store through an extra "." folder, so comparing the paths as plain
    // text would miss it. The fourth is a name beside the store that counts as part of it.
    const std::pair<std::string, std::string> clashes[] = {
        {save, "is the script"},
        {store, "is the settings store"},
        {(folder / "data" / "." / "settings.db").string(), "is the settings store"},
        {store + "-wal", "is the settings store"},
    };
    for (const auto& [journal, says] : clashes) {
        const ProgramRun run = Drillmoor(Data() + " --script " + save + " --journal " + journal);
        EXPECT_EQ(run.status, 2) << journal << "\n" << run.output;
        EXPECT_NE(run.output.find(says), std::string::npos) << run.output;
    }
    // The same script runs once more, which it could not do if a journal had been written over it.
    const ProgramRun again = Drillmoor(Data() + " --script " + save);
    EXPECT_EQ(again.status, 0) << "the script and the store are whole:\n" << again.output;
}

TEST_F(DrillmoorProgramTest, TheJournalStartsWithTheSeedAndShowsEachScriptLine) {
    const std::string script = WriteScript("lines.script", "wait 0.5 # boot\nexpect scene Boot\nquit\n");
    const ProgramRun given = Drillmoor(Data() + " --seed 1234 --script " + script);
    EXPECT_EQ(given.status, 0) << given.output;
    // Without --journal the lines are read from the program's output. The wait begins at 0.000 and
    // lasts 0.5 s, so the two lines after it are stamped 0.500; the "# boot" remark is left out of
    // the journal.
    for (const char* line :
         {"0.000 input seed 1234\n", "0.000 input wait 0.5\n", "0.500 input expect scene Boot held\n",
          "0.500 input quit\n", "0.500 input script: 3 lines, ended at quit\n"})
        EXPECT_NE(given.output.find(line), std::string::npos) << line << given.output;

    const ProgramRun fromTheClock = Drillmoor(Data() + " --script " + script);
    const size_t seed = fromTheClock.output.find("0.000 input seed ");
    ASSERT_NE(seed, std::string::npos) << fromTheClock.output;
    // The text searched for is 17 characters long, so this is the first character of the seed. The
    // cast is needed because isdigit is undefined for negative values.
    EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(fromTheClock.output[seed + 17])))
        << fromTheClock.output;
}

// Nothing as the user the tests run as, unless that is root, whom file permissions do not hold: then the
// command that runs the program as nobody.
std::string AsAnUnprivilegedUser() {
    // Clearing the groups matters too, since root's supplementary groups would otherwise stay with
    // the process.
    return geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "";
}

TEST_F(DrillmoorProgramTest, AStoreThatCannotBeWrittenIsReadAndSaidAtStart) {
    const std::string script = WriteScript("play.script", "set int LevelNo 3\nwait 0.1\n");
    ASSERT_EQ(Drillmoor(Data() + " --script " + script).status, 0);
    const fs::path store = folder / "data" / "settings.db";
    // This comes after the first run, which had to create the store and save level 3 in it.
    fs::permissions(store, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // The other user has to pass through this folder to reach both the script and the store.
    fs::permissions(folder, fs::perms::all);
    // Scene 3 proves that the store is still read. Setting level 5 then gives the run a change
    // that it cannot save.
    const std::string check =
        WriteScript("check.script", "wait 3.5\nexpect scene 3\nset int LevelNo 5\nwait 0.1\n");
    const ProgramRun run = Drillmoor(Data() + " --script " + check, AsAnUnprivilegedUser());
    // A store that cannot be written is reported but does not fail the run.
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("drillmoor: Settings: cannot write " + store.string()), std::string::npos)
        << "on standard error:\n"
        << run.output;
    EXPECT_NE(run.output.find("0.000 log Error: Settings: cannot write"), std::string::npos)
        << "in the journal";
    EXPECT_NE(run.output.find("not saved at quit: settings are kept in memory only"), std::string::npos)
        << run.output;
}

TEST_F(DrillmoorProgramTest, ADataFolderThatIsAFileIsSaidAtStartAndTheRunGoesOn) {
    // A plain file takes the place of the data folder, so no store can be created under that path.
    std::ofstream(folder / "afile") << "not a folder";
    const std::string script = WriteScript("play.script", "wait 0.1\n");
    const ProgramRun run = Drillmoor("--data " + (folder / "afile").string() + " --script " + script);
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("drillmoor: Settings: cannot use"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("log Error: Settings: cannot use"), std::string::npos) << run.output;
}

}  // namespace
