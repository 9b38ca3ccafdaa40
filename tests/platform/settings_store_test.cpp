/*
 * Exercises SettingsStore against real SQLite files in a test folder that is wiped before and
 * after each test. Most tests change one store, let it commit through Save, AutoSave or its
 * destructor, and read the result through a second store, so that what is checked came from the
 * file and not from memory. Others prepare the file first, as random bytes, a foreign database or
 * odd rows, and check what Open recovers, moves aside and logs. Log lines are checked by capturing
 * stderr around the call. The last test needs file permissions to hold, so it runs its check in a
 * child process.
 */
#include "platform/settings_store.h"
#include "tests/support/test_folder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <climits>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, so callers that care whether it exists
// must ask separately.
std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
    // The stream is a temporary, so the bytes are flushed and the file closed before the function
    // returns. It does not create folders; the folder must be there already.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

std::string RandomBytes(size_t count, unsigned seed) {
    // A fixed seed gives the same bytes on each run, so a failure can be repeated.
    std::mt19937 generator(seed);
    std::string bytes(count, '\0');
    for (char& byte : bytes) byte = static_cast<char>(generator());
    return bytes;
}

// Runs SQL on a file with SQLite directly, the way another program would have made it. With keepLog, a
// write-ahead log is left beside the file, as after a crash.
void RunSql(const fs::path& file, const char* sql, bool keepLog = false) {
    sqlite3* db = nullptr;
    // An ASSERT in a helper returns from the helper only; the calling test goes on.
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // EXPECT and not ASSERT, so that the connection is still closed after bad SQL.
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    // Closing the last connection normally copies the log into the database and deletes it.
    // Turning that off is what leaves the -wal file behind.
    if (keepLog) sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_close(db);
}

class SettingsStoreTest : public ::testing::Test {
  protected:
    // Clears what an interrupted run may have left. The folder is not created here: Open does that
    // for a new store, while a test that writes the file itself must create it first.
    void SetUp() override {
        folder_ = drillmoor::testing::TestFolderPath("drillmoor-settings");
        fs::remove_all(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    fs::path File() const { return folder_ / "settings.db"; }

    // The files moved aside, without their -wal/-shm companions, oldest name first.
    std::vector<fs::path> AsideFiles() const {
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(folder_)) {
            const std::string name = entry.path().filename().string();
            const bool companion = name.ends_with("-wal") || name.ends_with("-shm");
            if (name.starts_with("settings.db.corrupt-") && !companion) files.push_back(entry.path());
        }
        // A directory is listed in no particular order, so the names are sorted to make the result
        // stable.
        std::sort(files.begin(), files.end());
        return files;
    }

    // Opens a store on the file, sets one key, commits, and reads it back through a second store.
    void ExpectWritable() const {
        {
            // The inner block destroys this store before the file is opened again, so the second
            // one starts from the file alone.
            SettingsStore store;
            store.Open(File());
            store.SetInt("Coin Count", 500);
            store.Save();
            EXPECT_FALSE(store.HasUnsavedChanges());
        }
        SettingsStore reopened;
        reopened.Open(File());
        EXPECT_EQ(reopened.GetInt("Coin Count"), 500);
    }

    // Holds the database, its companions and any files moved aside. TearDown deletes it with all
    // its contents.
    fs::path folder_;
};

// Builds the float from its exact bits, which allows a NaN payload that no arithmetic or literal
// would reliably give.
float FloatFromBits(uint32_t bits) {
    return std::bit_cast<float>(bits);
}

TEST_F(SettingsStoreTest, EveryTypeRoundTripsThroughTheFileIntoASecondStore) {
    // Values that a detour through decimal text or a plain comparison could lose: the sign of
    // zero, the smallest subnormal, the largest float, an infinity and a NaN with its payload.
    const std::vector<float> floats = {0.1f,
                                       -0.0f,
                                       std::numeric_limits<float>::denorm_min(),
                                       std::numeric_limits<float>::max(),
                                       -std::numeric_limits<float>::infinity(),
                                       FloatFromBits(0x7fc12345u)};  // a NaN with a payload
    // The single quote would end an SQL string literal if the value were pasted into a statement,
    // so this fails unless values are bound or escaped.
    const std::string awkward = "it's \"quoted\"; DROP TABLE settings; --";
    {
        SettingsStore store;
        store.Open(File());
        store.SetInt("Coin Count", 500);
        store.SetInt("LevelNo", INT_MIN);
        for (size_t i = 0; i < floats.size(); ++i) store.SetFloat("float " + std::to_string(i), floats[i]);
        store.SetString("Last Rv WatchTime", awkward);
        store.SetString("Name", "Münze ✓");
        store.SetString("Empty", "");
        store.SetInt("Retyped", 3);
        // Writing a key with another type replaces both its kind and its value; the old int must
        // not survive beside it.
        store.SetString("Retyped", "now a string");
        store.SetInt("Deleted Later", 1);
        store.Save();
        // Two kinds of deletion: this key is already in the file and its row must be removed,
        // while the next one is set and deleted between two commits and must not reach the file at
        // all.
        store.DeleteKey("Deleted Later");
        store.SetInt("Deleted Before Commit", 2);
        store.DeleteKey("Deleted Before Commit");
    }  // the destructor commits

    SettingsStore reopened;
    reopened.Open(File());
    EXPECT_EQ(reopened.GetInt("Coin Count"), 500);
    EXPECT_EQ(reopened.GetInt("LevelNo"), INT_MIN);
    for (size_t i = 0; i < floats.size(); ++i) {
        // Bits are compared because == would mislead both ways: a NaN differs from itself, and
        // -0.0 equals 0.0.
        EXPECT_EQ(std::bit_cast<uint32_t>(reopened.GetFloat("float " + std::to_string(i))),
                  std::bit_cast<uint32_t>(floats[i]))
            << "float " << i;
    }
    EXPECT_EQ(reopened.GetString("Last Rv WatchTime"), awkward);
    EXPECT_EQ(reopened.GetString("Name"), "Münze ✓");
    EXPECT_TRUE(reopened.HasKey("Empty"));
    // An empty string is a stored value, so the default must not replace it.
    EXPECT_EQ(reopened.GetString("Empty", "default"), "");
    EXPECT_EQ(reopened.GetString("Retyped"), "now a string");
    EXPECT_FALSE(reopened.HasKey("Deleted Later"));
    EXPECT_FALSE(reopened.HasKey("Deleted Before Commit"));
    EXPECT_FALSE(reopened.HasUnsavedChanges());

    // Every key the file held, in key order, each with the kind it was last written as.
    std::vector<std::pair<std::string, SettingKind>> expected = {{"Coin Count", SettingKind::Int},
                                                                 {"Empty", SettingKind::String},
                                                                 {"Last Rv WatchTime", SettingKind::String},
                                                                 {"LevelNo", SettingKind::Int},
                                                                 {"Name", SettingKind::String},
                                                                 {"Retyped", SettingKind::String}};
    for (size_t i = 0; i < floats.size(); ++i)
        expected.emplace_back("float " + std::to_string(i), SettingKind::Float);
    // Sorting pairs compares the keys byte by byte, which puts capitals before small letters:
    // "Retyped" comes before "float 0". Entries must use the same order.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(reopened.Entries(), expected);
}

TEST_F(SettingsStoreTest, ChangesAreReadableAtOnceAndReachTheFileOnlyOnSave) {
    SettingsStore store;
    store.Open(File());
    store.SetInt("Coin Count", 120);
    store.SetFloat("Sensitivity", 0.5f);
    EXPECT_EQ(store.GetInt("Coin Count"), 120);
    EXPECT_EQ(store.GetFloat("Sensitivity"), 0.5f);
    EXPECT_TRUE(store.HasUnsavedChanges());
    {
        // A second store sees only what is committed. It is closed again before the Save below.
        SettingsStore before;
        before.Open(File());
        EXPECT_FALSE(before.HasKey("Coin Count"));
    }
    store.Save();
    EXPECT_FALSE(store.HasUnsavedChanges());
    SettingsStore after;
    after.Open(File());
    EXPECT_EQ(after.GetInt("Coin Count"), 120);
}

TEST_F(SettingsStoreTest, DeleteAllRemovesCommittedKeysAndKeepsLaterOnes) {
    {
        SettingsStore store;
        store.Open(File());
        store.SetInt("Coin Count", 1);
        store.SetString("Player", "Ana");
        store.Save();
        store.DeleteAll();
        EXPECT_FALSE(store.HasKey("Coin Count"));
        // The clearing and this new key go out in the same Save. The clearing has to be applied
        // first, or it would take LevelNo with it.
        store.SetInt("LevelNo", 4);
        store.Save();
    }
    SettingsStore reopened;
    reopened.Open(File());
    EXPECT_FALSE(reopened.HasKey("Coin Count"));
    EXPECT_FALSE(reopened.HasKey("Player"));
    EXPECT_EQ(reopened.GetInt("LevelNo"), 4);
}

TEST_F(SettingsStoreTest, AKeyOfAnotherTypeReadsAsTheDefault) {
    // This store is not opened on a file; typed reads work in memory as well.
    SettingsStore store;
    store.SetInt("int", 5);
    store.SetFloat("float", 2.5f);
    store.SetString("string", "5");
    struct Expected {
        const char* key;
        int asInt;
        float asFloat;
        const char* asString;
    };
    // The defaults -7, -7.5 and "none" differ from the stored values, so a conversion would show.
    // The int 5 must not read as 5.0, nor the string "5" as 5.
    for (const Expected& row : {Expected{"int", 5, -7.5f, "none"}, Expected{"float", -7, 2.5f, "none"},
                                Expected{"string", -7, -7.5f, "5"}}) {
        EXPECT_EQ(store.GetInt(row.key, -7), row.asInt) << row.key;
        EXPECT_EQ(store.GetFloat(row.key, -7.5f), row.asFloat) << row.key;
        EXPECT_EQ(store.GetString(row.key, "none"), row.asString) << row.key;
    }
}

TEST_F(SettingsStoreTest, AutoSaveCommitsAtOnceThenAtMostOnceASecond) {
    SettingsStore store;
    store.Open(File());
    // Times are in microseconds and passed in by the caller, so the test needs no waiting. With
    // nothing changed, there is nothing to commit.
    store.AutoSave(4'000'000);
    EXPECT_FALSE(store.HasUnsavedChanges());

    store.SetInt("Coin Count", 1);
    store.AutoSave(5'000'000);
    EXPECT_FALSE(store.HasUnsavedChanges()) << "the first commit with changes is immediate";
    {
        SettingsStore reader;
        reader.Open(File());
        EXPECT_EQ(reader.GetInt("Coin Count"), 1);
    }

    store.SetInt("Coin Count", 2);
    // This is 999,999 microseconds after the commit at 5,000,000, one short of a second, so the
    // change waits. The next call, at exactly one second, commits it.
    store.AutoSave(5'999'999);
    EXPECT_TRUE(store.HasUnsavedChanges());
    store.AutoSave(6'000'000);
    EXPECT_FALSE(store.HasUnsavedChanges());

    // Idle frames do not count as commits: a change after a quiet second goes out at once.
    store.AutoSave(6'500'000);
    store.SetInt("Coin Count", 3);
    // The last real commit was at 6,000,000, a full second ago. Had the idle call at 6,500,000
    // counted, only half a second would have passed and the change would still be waiting.
    store.AutoSave(7'000'000);
    EXPECT_FALSE(store.HasUnsavedChanges());
}

TEST_F(SettingsStoreTest, AFailedCommitIsLoggedAndRetriedLater) {
    SettingsStore store;
    store.Open(File());
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(File().c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once, without waiting for a first write, so the
    // store's commit below has to fail.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    store.SetInt("Coin Count", 9);
    ::testing::internal::CaptureStderr();
    store.Save();
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("Error"), std::string::npos) << log;
    EXPECT_NE(log.find(File().string()), std::string::npos) << log;
    // A failed commit must keep its changes pending; otherwise the second Save would have nothing
    // to write and the 9 would be lost.
    EXPECT_TRUE(store.HasUnsavedChanges());

    // Ending the other transaction frees the lock, so the same change can now be written.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    store.Save();
    EXPECT_FALSE(store.HasUnsavedChanges());
    SettingsStore reopened;
    reopened.Open(File());
    EXPECT_EQ(reopened.GetInt("Coin Count"), 9);
}

// A file that is not a healthy settings database of ours.
struct DamagedFile {
    // Also becomes the last part of the test's name, where GoogleTest allows only letters, digits
    // and underscores and wants no duplicates.
    const char* name;
    // Writes the damaged database at the given path. The folder exists by the time it is called.
    std::function<void(const fs::path&)> make;
};
// GoogleTest finds this function by the argument's namespace and uses it to print the parameter;
// without it, a failure would show raw bytes.
void PrintTo(const DamagedFile& file, std::ostream* out) {
    *out << file.name;
}

// Combines the folder handling of the fixture with a parameter, so each kind of damage runs as a
// test of its own.
class DamagedFileTest : public SettingsStoreTest, public ::testing::WithParamInterface<DamagedFile> {};

TEST_P(DamagedFileTest, IsMovedAsideIntactAndTheStoreStartsFromDefaults) {
    fs::create_directories(folder_);
    GetParam().make(File());
    // The database and its write-ahead log, where there is one; the -shm index is rebuilt by any reader.
    std::vector<std::pair<std::string, std::string>> originals;
    // The bytes are recorded before Open touches anything, so the comparison below is with the
    // file as it was found.
    for (const char* suffix : {"", "-wal"}) {
        if (fs::exists(File().string() + suffix))
            originals.emplace_back(suffix, ReadBytes(File().string() + suffix));
    }

    ::testing::internal::CaptureStderr();
    SettingsStore store;
    store.Open(File());
    const std::string log = ::testing::internal::GetCapturedStderr();

    const std::vector<fs::path> aside = AsideFiles();
    // Must stop the test on failure, since aside[0] is used from here on.
    ASSERT_EQ(aside.size(), 1u);
    for (const auto& [suffix, bytes] : originals)
        EXPECT_EQ(ReadBytes(aside[0].string() + suffix), bytes) << suffix;
    EXPECT_NE(log.find("Error"), std::string::npos) << log;
    // The space matters: the name of the moved file begins with the same path and goes on with
    // ".corrupt-", so without it the new name alone would satisfy the search.
    EXPECT_NE(log.find(File().string() + " "), std::string::npos) << log;
    EXPECT_NE(log.find(aside[0].string()), std::string::npos) << log;
    // Two of the damaged files were made with a "key 0", so the default shows that no row was
    // carried over.
    EXPECT_EQ(store.GetInt("key 0", -1), -1);
    EXPECT_FALSE(store.HasUnsavedChanges());
    // Closed first, so that ExpectWritable works on the new file without this store still holding
    // it.
    store.Close();
    ExpectWritable();
}

INSTANTIATE_TEST_SUITE_P(
    Settings, DamagedFileTest,
    ::testing::Values(DamagedFile{"RandomBytes",
                                  [](const fs::path& file) { WriteBytes(file, RandomBytes(8192, 7)); }},
                      DamagedFile{"TruncatedDatabase",
                                  [](const fs::path& file) {
                                      {
                                          // The extra block ends the store, whose destructor
                                          // commits, before the file is read back and cut.
                                          SettingsStore store;
                                          store.Open(file);
                                          // 400 values of 200 characters make at least 80,000
                                          // bytes, spread over many database pages, so that
                                          // cutting the file in half loses pages that its header
                                          // still counts.
                                          for (int i = 0; i < 400; ++i) {
                                              store.SetString("key " + std::to_string(i),
                                                              std::string(200, 'x'));
                                          }
                                      }
                                      const std::string whole = ReadBytes(file);
                                      WriteBytes(file, whole.substr(0, whole.size() / 2));
                                  }},
                      DamagedFile{"ForeignDatabase",
                                  [](const fs::path& file) {
                                      // A healthy SQLite database that holds someone else's table:
                                      // it opens without an error, so it has to be recognised by
                                      // its contents.
                                      RunSql(file,
                                             "CREATE TABLE scores (name TEXT, points INTEGER);"
                                             "INSERT INTO scores VALUES ('Ana', 3)");
                                  }},
                      DamagedFile{"ForeignDatabaseWithItsLog",
                                  [](const fs::path& file) {
                                      RunSql(file,
                                             "PRAGMA journal_mode=WAL; CREATE TABLE scores (name TEXT);"
                                             "INSERT INTO scores VALUES ('Ana')",
                                             /*keepLog=*/true);
                                      // Makes sure the log was really left behind; without it this
                                      // case would only repeat the one before.
                                      ASSERT_TRUE(fs::exists(file.string() + "-wal"));
                                  }},
                      DamagedFile{"SettingsTableOfAnotherShape",
                                  [](const fs::path& file) {
                                      // The table has the right name but lacks the kind column, so
                                      // the name alone must not be taken as proof that the file is
                                      // ours.
                                      RunSql(file,
                                             "CREATE TABLE settings (key TEXT PRIMARY KEY, value);"
                                             "INSERT INTO settings VALUES ('key 0', 5)");
                                  }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsStoreTest, AMovedAsideFileTakesItsCompanionsAndNeverReplacesAnEarlierOne) {
    fs::create_directories(folder_);
    const std::string first = RandomBytes(4096, 1);
    const std::string firstLog = RandomBytes(512, 2);
    WriteBytes(File(), first);
    WriteBytes(folder_ / "settings.db-wal", firstLog);
    ::testing::internal::CaptureStderr();
    // The temporary store is destroyed at the end of the statement, which closes the new database
    // before the test overwrites it below.
    SettingsStore().Open(File());

    const std::string second = RandomBytes(4096, 3);
    WriteBytes(File(), second);
    SettingsStore().Open(File());
    ::testing::internal::GetCapturedStderr();

    const std::vector<fs::path> aside = AsideFiles();
    // Both moves come in quick succession, so the name chosen for the second must differ from the
    // first even when hardly any time has passed.
    ASSERT_EQ(aside.size(), 2u);
    // Finds a moved file by its contents, as the test makes no assumption about which name belongs
    // to which.
    const auto holding = [&](const std::string& bytes) {
        return std::find_if(aside.begin(), aside.end(),
                            [&](const fs::path& file) { return ReadBytes(file) == bytes; });
    };
    // ASSERT here because this iterator is dereferenced below; the second one is only compared.
    ASSERT_NE(holding(first), aside.end());
    EXPECT_NE(holding(second), aside.end());
    // The log must carry the name of its own database, or the pair could not be opened together
    // later.
    EXPECT_EQ(ReadBytes(holding(first)->string() + "-wal"), firstLog);
}

TEST_F(SettingsStoreTest, AnEmptyFileIsSimplyANewStore) {
    fs::create_directories(folder_);
    // SQLite treats a file of zero bytes as an empty database, so this is no damage: nothing is
    // logged and nothing is moved aside.
    WriteBytes(File(), "");
    ::testing::internal::CaptureStderr();
    SettingsStore store;
    store.Open(File());
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_FALSE(store.HasKey("Coin Count"));
    store.Close();
    EXPECT_TRUE(AsideFiles().empty());
    ExpectWritable();
}

TEST_F(SettingsStoreTest, AnUnusableFolderKeepsTheStoreInMemory) {
    fs::create_directories(folder_);
    // An ordinary file stands where a folder is needed. Unlike a permission, this stops root too,
    // so the test works for whoever runs it.
    WriteBytes(folder_ / "not a folder", "");
    const fs::path file = folder_ / "not a folder" / "settings.db";
    ::testing::internal::CaptureStderr();
    SettingsStore store;
    store.Open(file);
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("memory only"), std::string::npos) << log;
    EXPECT_NE(log.find(file.string()), std::string::npos) << log;

    store.SetInt("Coin Count", 7);
    store.Save();
    store.AutoSave(0);
    EXPECT_EQ(store.GetInt("Coin Count"), 7);
    // Neither Save nor AutoSave may drop the change or mark it as saved when there is no file to
    // write to.
    EXPECT_TRUE(store.HasUnsavedChanges());
    EXPECT_FALSE(store.SavesToFile());
    // The size is asserted first because the next line reads element 0.
    ASSERT_EQ(store.OpenProblems().size(), 1u) << "kept for the program to tell the person at start";
    EXPECT_NE(store.OpenProblems()[0].find("memory only"), std::string::npos);
}

TEST_F(SettingsStoreTest, ARowOfTheWrongKindReadsAsTheDefaultWithAnErrorLine) {
    {
        SettingsStore store;
        store.Open(File());
        // Creates the table in its real shape and leaves one good row, which must still be
        // readable beside the bad ones.
        store.SetInt("good int", 5);
    }
    // As another program, or a hand with an editor, could leave the rows: kind 0 int, 1 float bits, 2 text.
    RunSql(File(),
           "INSERT INTO settings VALUES ('text in an int', 0, 'twelve');"
           "INSERT INTO settings VALUES ('int past 32 bits', 0, 1099511627776);"
           "INSERT INTO settings VALUES ('int below 32 bits', 0, -2147483649);"
           "INSERT INTO settings VALUES ('real in an int', 0, 1.5);"
           "INSERT INTO settings VALUES ('negative float bits', 1, -1);"
           "INSERT INTO settings VALUES ('float bits past 32', 1, 4294967296);"
           "INSERT INTO settings VALUES ('text in a float', 1, '0.5');"
           "INSERT INTO settings VALUES ('int in a string', 2, 7);"
           "INSERT INTO settings VALUES ('blob in a string', 2, x'00ff');"
           "INSERT INTO settings VALUES ('good float', 1, 1065353216);"
           "INSERT INTO settings VALUES ('good string', 2, 'Ana')");
    ::testing::internal::CaptureStderr();
    // The out-of-range rows are 2^40 and INT_MIN - 1 for an int, and -1 and 2^32 for float bits,
    // which must fit in 32 unsigned bits. Cutting such a number to 32 bits would give a wrong but
    // believable value; 2^40 would become 0.
    SettingsStore store;
    store.Open(File());
    const std::string log = ::testing::internal::GetCapturedStderr();
    for (const char* key :
         {"text in an int", "int past 32 bits", "int below 32 bits", "real in an int", "negative float bits",
          "float bits past 32", "text in a float", "int in a string", "blob in a string"}) {
        // A bad row counts as absent, not as a key holding a default.
        EXPECT_FALSE(store.HasKey(key)) << key;
        EXPECT_EQ(store.GetInt(key, -1), -1) << key;
        // Each bad key needs its own line naming the key and the file, so one general error would
        // not do.
        EXPECT_NE(log.find(std::string("key \"") + key + "\" in " + File().string()), std::string::npos)
            << key << "\n"
            << log;
    }
    EXPECT_EQ(store.GetInt("good int"), 5);
    // 1065353216 is 0x3f800000, the bit pattern of 1.0f.
    EXPECT_EQ(store.GetFloat("good float"), 1.f);
    EXPECT_EQ(store.GetString("good string"), "Ana");
}

TEST_F(SettingsStoreTest, ReadingAKeyAsAnotherTypeIsLoggedOnceUntilItIsWritten) {
    SettingsStore store;
    store.SetString("LevelNo", "three");
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(store.GetInt("LevelNo", 1), 1);
    // The second read gives the same default but must add no second line; a game may read a
    // setting on each frame.
    EXPECT_EQ(store.GetInt("LevelNo", 1), 1);
    const std::string once = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(once.find("Error: Settings: key \"LevelNo\" holds a string, not an int; reading the default"),
              std::string::npos)
        << once;
    // Searches again from just after the first "Error" and must find no other.
    EXPECT_EQ(once.find("Error", once.find("Error") + 1), std::string::npos) << "logged once:\n" << once;

    // Writing the key again allows one new line, even though its type is still a string.
    store.SetString("LevelNo", "four");
    ::testing::internal::CaptureStderr();
    store.GetFloat("LevelNo");
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("holds a string, not a float"), std::string::npos)
        << "a new value is a new mistake";
}

TEST_F(SettingsStoreTest, SaveSaysWhatItDid) {
    // Without an Open there is no file, so the change is kept but Save has to say that it went
    // nowhere.
    SettingsStore memory;
    memory.SetInt("Coin Count", 1);
    EXPECT_EQ(memory.Save(), SaveResult::InMemoryOnly);
    EXPECT_EQ(SaveReport(SaveResult::InMemoryOnly, "at quit"),
              "not saved at quit: settings are kept in memory only");

    SettingsStore store;
    store.Open(File());
    // Opening a new store makes no change of its own that would need saving.
    EXPECT_EQ(store.Save(), SaveResult::NothingToSave);
    store.SetInt("Coin Count", 2);
    EXPECT_EQ(store.Save(), SaveResult::Saved);
    EXPECT_EQ(SaveReport(SaveResult::Saved, "at quit"), "saved at quit");

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(File().c_str(), &other), SQLITE_OK);
    // Holds the write lock from another connection to force the Failed result.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    store.SetInt("Coin Count", 3);
    ::testing::internal::CaptureStderr();
    // The error line this causes is captured and thrown away; only the result matters here.
    EXPECT_EQ(store.Save(), SaveResult::Failed);
    ::testing::internal::GetCapturedStderr();
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
}

// Runs `check` in a child process that file permissions hold for (as nobody when the tests run as root, who
// may write anything); the child's answer, empty when all went well, comes back through a pipe.
std::string AsAnUnprivilegedUser(const std::function<std::string()>& check) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return "no pipe";
    // The child gets a copy of the test's memory, so an assertion that fails there would not reach
    // the parent's result. That is why the check returns its finding as text.
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        std::string answer;
        // The group is changed first: once the user is no longer root, setgid would be refused.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) answer = "could not drop to nobody";
        if (answer.empty()) answer = check();
        const ssize_t written = write(pipeEnds[1], answer.data(), answer.size());
        // _exit leaves at once, without the exit handlers and without flushing output buffers
        // copied from the parent, which would otherwise be written twice.
        _exit(written == static_cast<ssize_t>(answer.size()) ? 0 : 1);
    }
    // The parent must close its own copy of the write end, or the read loop would wait forever for
    // an end of data.
    close(pipeEnds[1]);
    std::string answer;
    char buffer[512];
    // Reads until the child closes its end, and before waitpid, since an answer larger than the
    // pipe's buffer would block the child until someone reads it.
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) answer.append(buffer, n);
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // A child that crashed may have written nothing, which would look like success; the added text
    // prevents that.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) answer += " (the child did not finish)";
    return answer;
}

TEST_F(SettingsStoreTest, AStoreThatCannotBeWrittenIsStillReadAndSaysSo) {
    struct Case {
        const char* name;
        mode_t folderMode;
        mode_t fileMode;
    };
    const Case cases[] = {
        {"a read-only file in a writable folder", 0777, 0444},
        {"a file in a read-only folder", 0555, 0444},
    };
    for (const Case& c : cases) {
        // Each case starts from a new folder, so no modes or files carry over from the one before.
        fs::remove_all(folder_);
        {
            SettingsStore store;
            store.Open(File());
            store.SetInt("LevelNo", 12);
        }
        // Read after the block above has ended, when the destructor has committed the 12.
        const std::string before = ReadBytes(File());
        chmod(File().c_str(), c.fileMode);
        chmod(folder_.c_str(), c.folderMode);
        // Runs in the child. An empty answer means success, and the log is added where it helps to
        // explain a failure.
        const std::string answer = AsAnUnprivilegedUser([&] {
            ::testing::internal::CaptureStderr();
            SettingsStore store;
            store.Open(File());
            const std::string log = ::testing::internal::GetCapturedStderr();
            if (store.GetInt("LevelNo") != 12) return "the saved level was not read:\n" + log;
            // Literals are wrapped in std::string because the returns of a lambda without a
            // declared type must all have the same type.
            if (store.SavesToFile()) return std::string("it claims to save to the file");
            if (log.find("cannot write " + File().string()) == std::string::npos ||
                store.OpenProblems().empty())
                return "nothing said:\n" + log;
            // The change must be visible in memory though it cannot be written, and the parent
            // then checks that the file still holds the old bytes.
            store.SetInt("LevelNo", 13);
            if (store.Save() != SaveResult::InMemoryOnly)
                return std::string("a save did not say it stays in memory");
            return store.GetInt("LevelNo") == 13 ? std::string() : std::string("a change was lost in memory");
        });
        // The folder has to be writable again, or a run without root could not delete the file in
        // the next case or in TearDown.
        chmod(folder_.c_str(), 0755);
        chmod(File().c_str(), 0644);
        EXPECT_EQ(answer, "") << c.name;
        EXPECT_EQ(ReadBytes(File()), before) << c.name << ": the file is left as it was";
    }
}

}  // namespace
}  // namespace engine
