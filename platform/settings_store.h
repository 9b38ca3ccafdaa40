#pragma once
// The game's saved settings: int, float and string values by key, held in memory (a set is readable at once)
// and committed to one SQLite database file.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

// The kind of value a key holds.
enum class SettingKind { Int, Float, String };

// What a commit did.
enum class SaveResult { Saved, NothingToSave, InMemoryOnly, Failed };
// "saved at quit", "nothing to save at quit", "not saved at quit: ..." for the journal.
std::string SaveReport(SaveResult result, std::string_view when);

class SettingsStore {
  public:
    SettingsStore();
    // Commits what is pending and closes the file.
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // Replaces the values in memory with the file's (created, with its folder, when missing). A file that is
    // not a healthy settings database is moved aside next to it and the store starts empty on a fresh one; a
    // file that can be read but not written is read, and changes stay in memory; when no file can be used at
    // all the store keeps its values in memory only. Each is logged as an error and kept in OpenProblems().
    void Open(const std::filesystem::path& file);
    // What the last Open logged, for the program to tell the person at start; empty when all went well.
    const std::vector<std::string>& OpenProblems() const { return openProblems_; }
    // Whether changes reach a file: false when no file was opened or it cannot be written.
    bool SavesToFile() const { return database_ != nullptr; }
    // Commits, then closes the file; the values stay readable, later changes stay in memory.
    void Close();
    // Closes the file without committing, as when the process dies: what is pending never reaches it. The
    // values stay readable in memory.
    void Abandon();

    // A key that holds another type reads as the default, with an error logged once until it is written.
    int GetInt(std::string_view key, int def = 0) const;
    float GetFloat(std::string_view key, float def = 0.f) const;
    std::string GetString(std::string_view key, std::string_view def = "") const;
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    bool IsEmpty() const { return values_.empty(); }
    // The value as a person writes it (an int in decimal, a float in its shortest form, a string as it is),
    // whatever its type; nullopt for an absent key. For scripts and tests that check what was saved.
    std::optional<std::string> ValueText(std::string_view key) const;
    // Every key held, in key order, with the kind of its value: what a run has saved, for tests that go
    // through it.
    std::vector<std::pair<std::string, SettingKind>> Entries() const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Commits every set and delete since the last commit in one transaction. A failed commit is logged and
    // its changes stay pending for the next one.
    SaveResult Save();
    bool HasUnsavedChanges() const;
    // Called at the end of every frame with the unscaled clock: commits pending changes at once the first
    // time, then at most once a second.
    void AutoSave(int64_t unscaledMicros);

  private:
    struct Database;
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    using Value = std::variant<int, float, std::string>;
    using Values = std::unordered_map<std::string, Value, KeyHash, std::equal_to<>>;
    using KeySet = std::unordered_set<std::string, KeyHash, std::equal_to<>>;

    template <class T>
    T Get(std::string_view key, T def) const;
    void Set(std::string_view key, Value value);
    void MarkChanged(std::string_view key);
    void Report(std::string problem);

    Values values_;
    // Keys set or deleted since the last commit; a key in here that is not in values_ was deleted.
    KeySet changedKeys_;
    // Keys read as another type and logged, until they are written again.
    mutable KeySet reportedKeys_;
    std::vector<std::string> openProblems_;
    bool clearedAll_ = false;
    std::optional<int64_t> lastAutoSaveMicros_;
    std::unique_ptr<Database> database_;
};

// The running game's store; the runtime owns it.
namespace Settings {
SettingsStore& Store();
}  // namespace Settings

}  // namespace engine
