/*
 * Keeps settings in memory and writes them to one SQLite file in batches. Open checks the file,
 * loads its rows into values_ and leaves database_ set only when the file can also be written.
 * Reads are answered from values_; writes update it and note the key in changedKeys_, while a full
 * wipe sets clearedAll_. Save hands all three to Database::Commit, which makes one transaction of
 * them, and drops the marks once that went through. AutoSave limits how often this happens, and
 * Close saves before it lets the connection go.
 */
#include "platform/settings_store.h"

#include <algorithm>
#include <array>
#include <bit>
#include <ctime>
#include <system_error>
#include <utility>

#include <fmt/format.h>
#include <sqlite3.h>

#include "platform/log.h"
#include "platform/script_text.h"
#include "platform/text_format.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

// The kind column holds the index of the value's alternative: 0 int, 1 float (its 32-bit pattern, so every
// float comes back bit for bit), 2 string. SQLite keeps the statement's text, so the shape check compares it.
constexpr std::string_view kTableSql =
    "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL CHECK (kind IN (0, 1, 2)), "
    "value NOT NULL) WITHOUT ROWID";
constexpr int64_t kAutoSaveIntervalMicros = 1'000'000;

// A file is either usable, not a settings database of ours (moved aside), or not usable for another reason
// (a folder we may not write, a lock held by someone else), which we never take for damage.
enum class Verdict { Usable, BadFile, Failed };
// Default-constructed it means success, so `return {}` in the functions below reports Usable with
// no reason.
struct Outcome {
    Verdict verdict = Verdict::Usable;
    std::string reason;
};

Outcome SqliteFailure(sqlite3* db, int rc) {
    // The low byte of a result code is its primary code and the higher bits add detail:
    // SQLITE_CORRUPT_VTAB is 267, and 267 & 0xff gives 11, SQLITE_CORRUPT. Without the mask such a
    // code would come out as Failed.
    const int primary = rc & 0xff;
    const bool badFile = primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
    // The message belongs to the connection and a later call may overwrite it; `reason` takes a
    // copy that outlives both.
    return {badFile ? Verdict::BadFile : Verdict::Failed, sqlite3_errmsg(db)};
}

struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;
struct ConnectionCloser {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
using Connection = std::unique_ptr<sqlite3, ConnectionCloser>;

// A statement that `out` already held is finalized by the reset. On failure `raw` is null, so
// `out` ends up empty.
int Prepare(sqlite3* db, std::string_view sql, Statement& out) {
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                                      &raw, nullptr);
    out.reset(raw);
    return rc;
}

// Steps a statement that returns no rows and readies it for the next run.
int Run(sqlite3_stmt* statement) {
    // The reset has to follow a failed step too: until then SQLite refuses new bindings on the
    // statement. The step's code is kept first, because it is the result to report.
    const int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// The view points into SQLite's memory and ends with the statement's next step, reset or finalize,
// so text that must last is copied. The text is fetched before its byte count, since fetching may
// convert the value and change its length. NULL gives an empty view.
std::string_view ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string_view(text, static_cast<size_t>(sqlite3_column_bytes(statement, column)))
                : std::string_view();
}

// SQLITE_STATIC makes SQLite keep the pointer instead of a copy, so `text` must live until the
// statement has run. Write and Delete run theirs before they return.
void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

// quick_check answers with one row "ok" or with rows that describe damage, and the first row
// decides. A file that is no database at all fails without a row, and SqliteFailure makes BadFile
// of its SQLITE_NOTADB; a locked file becomes Failed.
Outcome CheckHealth(sqlite3* db) {
    Statement check;
    int rc = Prepare(db, "PRAGMA quick_check", check);
    if (rc == SQLITE_OK) rc = sqlite3_step(check.get());
    if (rc != SQLITE_ROW) return SqliteFailure(db, rc);
    if (const std::string_view verdict = ColumnText(check.get(), 0); verdict != "ok") {
        return {Verdict::BadFile, fmt::format("integrity check: {}", verdict)};
    }
    return {};
}

// A settings file holds our one table and nothing else; a new file holds nothing yet.
Outcome CheckSchema(sqlite3* db, bool& isNew) {
    Statement schema;
    int rc = Prepare(db, "SELECT name, sql FROM sqlite_schema", schema);
    if (rc != SQLITE_OK) return SqliteFailure(db, rc);
    // Stays true when the schema has no rows, as in a file that SQLITE_OPEN_CREATE has just made.
    isNew = true;
    while ((rc = sqlite3_step(schema.get())) == SQLITE_ROW) {
        isNew = false;
        const std::string_view name = ColumnText(schema.get(), 0);
        if (name != "settings")
            return {Verdict::BadFile, fmt::format("it holds '{}', which is not ours", name)};
        // The texts are compared character by character: after any edit to kTableSql, even of a
        // blank, files made with the former text count as BadFile and are moved aside.
        if (ColumnText(schema.get(), 1) != kTableSql)
            return {Verdict::BadFile, "its settings table has another shape"};
    }
    // An error ends the loop as well; SQLITE_DONE alone means that the whole schema was seen.
    return rc == SQLITE_DONE ? Outcome{} : SqliteFailure(db, rc);
}

// The path as a URI's path: the characters that mean something in a URI are escaped.
std::string UriPath(const fs::path& file) {
    std::string path;
    for (const char c : file.string()) {
        // '%' is escaped along with the other two, or a file name that holds "%3F" would be read
        // back as "?". "a#1.db" becomes "a%231.db".
        if (c == '?' || c == '#' || c == '%') {
            path += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        } else {
            path += c;
        }
    }
    return path;
}

fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
    fs::path named = file;
    named += suffix;
    return named;
}

// The database travels with its write-ahead log and its index, so that the set can still be opened.
constexpr std::array<std::string_view, 3> kCompanionSuffixes = {"", "-wal", "-shm"};

// One taken name of the three is enough to refuse a candidate: a log left beside the moved
// database under its new name would be taken for the database's own.
bool AnyCompanionExists(const fs::path& file) {
    std::error_code error;
    for (const std::string_view suffix : kCompanionSuffixes) {
        if (fs::exists(WithSuffix(file, suffix), error)) return true;
    }
    return false;
}

// "settings.db.corrupt-20240131-235959", then "...-2", "...-3" when that name is taken by an earlier one.
fs::path AsideName(const fs::path& file) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::string base = fmt::format("{}.corrupt-{}", file.filename().string(), stamp);
    for (int copy = 1;; ++copy) {
        const fs::path candidate = file.parent_path() / (copy == 1 ? base : fmt::format("{}-{}", base, copy));
        if (!AnyCompanionExists(candidate)) return candidate;
    }
}

// Missing companions are passed over, so a file without a log moves alone. The first rename that
// fails ends the loop, and SettingsStore::Open then makes no new database at that path.
Outcome MoveAside(const fs::path& file, const fs::path& aside) {
    for (const std::string_view suffix : kCompanionSuffixes) {
        const fs::path from = WithSuffix(file, suffix);
        std::error_code error;
        if (!fs::exists(from, error)) continue;
        fs::rename(from, WithSuffix(aside, suffix), error);
        if (error)
            return {Verdict::Failed,
                    fmt::format("could not move {} aside: {}", from.string(), error.message())};
    }
    return {};
}

}  // namespace

// One open settings file: its connection and the statements that every save reuses. OpenAndLoad
// hands an instance on after the checks and the load have passed; ReadOnly uses short-lived ones
// for reading.
struct SettingsStore::Database {
    fs::path file;
    // Declared first so that it is closed after the statements are finalized.
    Connection connection;
    // Prepared once in Open and reset by Run after each use. They stay null in an instance that
    // went through Check alone.
    Statement begin, commit, rollback, upsert, remove, removeAll;

    // Opens the file and loads its values, or says why it cannot be used.
    static Outcome OpenAndLoad(const fs::path& file, Values& values, std::unique_ptr<Database>& out) {
        auto database = std::make_unique<Database>();
        database->file = file;
        Outcome outcome = database->Open();
        if (outcome.verdict == Verdict::Usable) outcome = database->Load(values);
        if (outcome.verdict == Verdict::Usable) {
            out = std::move(database);
        } else {
            // Load can fail halfway, and the rows it had read by then must not pass for the file's
            // contents.
            values.clear();
        }
        return outcome;
    }

    // Loads the values of a file that cannot be written, leaving it as it is. A folder we may not write
    // holds no index for the write-ahead log, so the last try reads the file as it stands.
    static Outcome ReadOnly(const fs::path& file, Values& values) {
        Outcome outcome{Verdict::Failed, "there is no such file"};
        std::error_code error;
        if (!fs::is_regular_file(file, error)) return outcome;
        // The plain path comes first because it also sees changes that are still in the
        // write-ahead log; with immutable=1 SQLite reads the main file alone.
        for (const std::string& name : {file.string(), "file:" + UriPath(file) + "?immutable=1"}) {
            Database database;
            database.file = file;
            outcome = database.Check(name, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
            if (outcome.verdict == Verdict::Usable) outcome = database.Load(values);
            if (outcome.verdict == Verdict::Usable) return outcome;
            values.clear();
        }
        return outcome;
    }

    // Opens the connection and checks that the file is a healthy settings database of ours.
    Outcome Check(const std::string& name, int flags, bool* isNew = nullptr) {
        sqlite3* raw = nullptr;
        const int rc = sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
        // SQLite can hand out a connection even when opening fails. Owning it before the test gets
        // it closed, and keeps it alive for the error message.
        connection.reset(raw);
        if (rc != SQLITE_OK) return SqliteFailure(raw, rc);
        // SQLite may open a write-protected file for reading and still return SQLITE_OK. The
        // verdict Failed leads to ReadOnly, where BadFile would get the file moved aside.
        if ((flags & SQLITE_OPEN_READWRITE) && sqlite3_db_readonly(raw, "main") == 1)
            return {Verdict::Failed, "the file is read-only"};
        // Until the file has passed its checks, closing must not fold a write-ahead log into it: a file that
        // is moved aside keeps its bytes.
        sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        if (Outcome health = CheckHealth(raw); health.verdict != Verdict::Usable) return health;
        bool fresh = false;
        if (Outcome schema = CheckSchema(raw, fresh); schema.verdict != Verdict::Usable) return schema;
        if (isNew) *isNew = fresh;
        return {};
    }

    Outcome Open() {
        bool isNew = false;
        if (Outcome checked = Check(file.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, &isNew);
            checked.verdict != Verdict::Usable)
            return checked;
        sqlite3* raw = connection.get();
        // The file has passed its checks, so closing may fold the log into it again.
        sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
        // Comes after the checks because switching the journal mode writes to the file. With a
        // write-ahead log, NORMAL does not sync at every commit: a power cut can lose the latest
        // saves but does not damage the database.
        int rc = sqlite3_exec(raw, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL", nullptr, nullptr,
                              nullptr);
        // sqlite3_exec reads up to a zero byte, which is there because kTableSql views a string
        // literal. The table has to exist before the loop below, since preparing a statement that
        // names a missing table fails.
        if (rc == SQLITE_OK && isNew) rc = sqlite3_exec(raw, kTableSql.data(), nullptr, nullptr, nullptr);
        const std::pair<Statement*, std::string_view> statements[] = {
            {&begin, "BEGIN"},
            {&commit, "COMMIT"},
            {&rollback, "ROLLBACK"},
            {&upsert, "INSERT OR REPLACE INTO settings (key, kind, value) VALUES (?1, ?2, ?3)"},
            {&remove, "DELETE FROM settings WHERE key = ?1"},
            {&removeAll, "DELETE FROM settings"},
        };
        for (const auto& [statement, sql] : statements) {
            // The first failure stays in `rc` and skips the rest, so the message returned belongs
            // to the call that failed.
            if (rc == SQLITE_OK) rc = Prepare(raw, sql, *statement);
        }
        return rc == SQLITE_OK ? Outcome{} : Outcome{Verdict::Failed, sqlite3_errmsg(raw)};
    }

    // A row whose value does not fit its kind is left out (so the key reads as its default) and logged.
    Outcome Load(Values& values) {
        Statement select;
        int rc = Prepare(connection.get(), "SELECT key, kind, value FROM settings", select);
        if (rc != SQLITE_OK) return SqliteFailure(connection.get(), rc);
        sqlite3_stmt* row = select.get();
        while ((rc = sqlite3_step(row)) == SQLITE_ROW) {
            const std::string_view key = ColumnText(row, 0);
            if (std::optional<Value> value = RowValue(row)) {
                values.emplace(key, std::move(*value));
            } else {
                Log::Error(
                    fmt::format("Settings: key {} in {} holds a value that is not its kind's; reading the "
                                "default",
                                ScriptText::Quote(key), file.string()));
            }
        }
        return rc == SQLITE_DONE ? Outcome{} : SqliteFailure(connection.get(), rc);
    }

    // Takes a value when both its storage type and its range fit the kind. 3000000000 is refused
    // for kind 0, being too large for an int, but accepted for kind 1 as a bit pattern. The type
    // is asked before the value is read, because reading can convert it.
    static std::optional<Value> RowValue(sqlite3_stmt* row) {
        const int kind = sqlite3_column_int(row, 1);
        const int type = sqlite3_column_type(row, 2);
        if (kind == 2) {
            if (type != SQLITE_TEXT) return std::nullopt;
            return Value(std::string(ColumnText(row, 2)));
        }
        if (type != SQLITE_INTEGER) return std::nullopt;
        const int64_t number = sqlite3_column_int64(row, 2);
        if (kind == 0 && std::in_range<int>(number)) return Value(static_cast<int>(number));
        if (kind == 1 && std::in_range<uint32_t>(number))
            return Value(std::bit_cast<float>(static_cast<uint32_t>(number)));
        return std::nullopt;
    }

    int Write(const std::string& key, const Value& value) {
        sqlite3_stmt* statement = upsert.get();
        BindText(statement, 1, key);
        // The variant's index is what the file stores, so reordering the alternatives of Value
        // would change the meaning of files already saved.
        sqlite3_bind_int(statement, 2, static_cast<int>(value.index()));
        if (const int* number = std::get_if<int>(&value)) {
            sqlite3_bind_int(statement, 3, *number);
        } else if (const float* real = std::get_if<float>(&value)) {
            // Bound as 64 bits because the pattern of a negative float does not fit an int: -2.0f
            // is 0xC0000000, or 3221225472. RowValue expects this unsigned form and refuses
            // negative numbers.
            sqlite3_bind_int64(statement, 3, std::bit_cast<uint32_t>(*real));
        } else {
            BindText(statement, 3, std::get<std::string>(value));
        }
        return Run(statement);
    }

    int Delete(const std::string& key) {
        BindText(remove.get(), 1, key);
        return Run(remove.get());
    }

    // Empty when the transaction went through; otherwise it is rolled back and the reason given.
    std::optional<std::string> Commit(const Values& values, const KeySet& changedKeys, bool clearedAll) {
        int rc = Run(begin.get());
        // The wipe goes before the single keys, or it would take away values set after DeleteAll.
        if (rc == SQLITE_OK && clearedAll) rc = Run(removeAll.get());
        for (auto key = changedKeys.begin(); rc == SQLITE_OK && key != changedKeys.end(); ++key) {
            // `values` holds the final state, so a changed key that is missing from it was
            // deleted. A key set and then deleted between two saves comes down to one DELETE,
            // which succeeds even when the file has no such row.
            const auto found = values.find(*key);
            rc = found == values.end() ? Delete(*key) : Write(*key, found->second);
        }
        if (rc == SQLITE_OK) rc = Run(commit.get());
        if (rc == SQLITE_OK) return std::nullopt;
        // Taken before the rollback, which would replace the message.
        std::string reason = sqlite3_errmsg(connection.get());
        // Autocommit is on again when BEGIN failed or when SQLite rolled back by itself, as it can
        // on a full disk; a ROLLBACK would then be an error of its own.
        if (!sqlite3_get_autocommit(connection.get())) Run(rollback.get());
        return reason;
    }
};

SettingsStore::SettingsStore() = default;

// Pending changes are saved on the way out, unless Abandon has already dropped the database.
SettingsStore::~SettingsStore() {
    Close();
}

void SettingsStore::Open(const fs::path& file) {
    // Has to precede the clearing below: it saves the pending changes to the file that was open
    // until now.
    Close();
    values_.clear();
    changedKeys_.clear();
    reportedKeys_.clear();
    openProblems_.clear();
    clearedAll_ = false;
    // With no earlier time to compare, the first AutoSave that finds changes saves at once.
    lastAutoSaveMicros_.reset();

    std::error_code folderError;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), folderError);
    Outcome outcome = folderError ? Outcome{Verdict::Failed, folderError.message()}
                                  : Database::OpenAndLoad(file, values_, database_);
    if (outcome.verdict == Verdict::BadFile) {
        const fs::path aside = AsideName(file);
        // Kept for the report, because MoveAside's result overwrites `outcome`.
        const std::string damage = outcome.reason;
        outcome = MoveAside(file, aside);
        if (outcome.verdict == Verdict::Usable) {
            Report(
                fmt::format("Settings: {} is not a usable settings database ({}); moved it aside to {} and "
                            "starting from defaults",
                            file.string(), damage, aside.string()));
            // The old file is out of the way, so this try creates a new, empty database under the
            // same name.
            outcome = Database::OpenAndLoad(file, values_, database_);
        }
    }
    // A folder that could not be made, a failed open and a failed move all lead here. database_
    // stays null, which is how Save later knows to answer InMemoryOnly.
    if (outcome.verdict == Verdict::Failed && Database::ReadOnly(file, values_).verdict == Verdict::Usable) {
        Report(
            fmt::format("Settings: cannot write {} ({}); its settings are read, changes are kept in memory "
                        "only",
                        file.string(), outcome.reason));
        return;
    }
    if (outcome.verdict != Verdict::Usable) {
        Report(fmt::format("Settings: cannot use {} ({}); settings are kept in memory only", file.string(),
                           outcome.reason));
    }
}

void SettingsStore::Report(std::string problem) {
    // Logged first, since the next line moves the text away. Open empties openProblems_, so the
    // list covers the latest Open.
    Log::Error(problem);
    openProblems_.push_back(std::move(problem));
}

// Does nothing without a database, so a second call is harmless. The connection goes even when the
// save fails, and values_ stays readable afterwards.
void SettingsStore::Close() {
    if (!database_) return;
    Save();
    database_.reset();
}

// Skips Save, so changes since the last commit do not reach the file; values_ and the marks stay
// in memory.
void SettingsStore::Abandon() {
    database_.reset();
}

// A missing key gives `def` silently. A value of another type gives `def` and a log line, and is
// neither converted nor replaced: GetFloat on a key written by SetInt reads its default.
template <class T>
T SettingsStore::Get(std::string_view key, T def) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return def;
    if (const T* value = std::get_if<T>(&found->second)) return *value;
    // Once per key until it is written again: the game may read it every frame.
    if (!reportedKeys_.contains(key)) {
        reportedKeys_.emplace(key);
        static constexpr std::string_view kKinds[] = {"an int", "a float", "a string"};
        // kKinds is indexed by the variant's index, so its order must follow the alternatives of
        // Value. Value(T{}).index() finds the entry for the type that was asked for.
        Log::Error(fmt::format("Settings: key {} holds {}, not {}; reading the default",
                               ScriptText::Quote(key), kKinds[found->second.index()],
                               kKinds[Value(T{}).index()]));
    }
    return def;
}

int SettingsStore::GetInt(std::string_view key, int def) const {
    return Get(key, def);
}
float SettingsStore::GetFloat(std::string_view key, float def) const {
    return Get(key, def);
}
std::string SettingsStore::GetString(std::string_view key, std::string_view def) const {
    // Get takes its type from the default, so the view is made a std::string, the type that Value
    // stores.
    return Get(key, std::string(def));
}

// Replaces the value whatever type it had, so a key can change its kind. Writing an equal value
// still marks the key as changed.
void SettingsStore::Set(std::string_view key, Value value) {
    if (const auto found = values_.find(key); found != values_.end()) {
        found->second = std::move(value);
    } else {
        values_.emplace(key, std::move(value));
    }
    MarkChanged(key);
}

// Set and DeleteKey call this after values_ has changed; Commit looks the value up later, so the
// key is enough. Forgetting the report lets a new type mismatch on this key be logged again.
void SettingsStore::MarkChanged(std::string_view key) {
    if (!changedKeys_.contains(key)) changedKeys_.emplace(key);
    if (const auto reported = reportedKeys_.find(key); reported != reportedKeys_.end())
        reportedKeys_.erase(reported);
}

void SettingsStore::SetInt(std::string_view key, int value) {
    Set(key, value);
}
void SettingsStore::SetFloat(std::string_view key, float value) {
    Set(key, value);
}
void SettingsStore::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

// Unlike Get, this gives a value of whichever kind as text. nullopt tells a missing key from an
// empty string.
std::optional<std::string> SettingsStore::ValueText(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    struct Text {
        std::string operator()(int v) const { return Format::Int(v); }
        std::string operator()(float v) const { return Format::Float(v); }
        std::string operator()(const std::string& v) const { return v; }
    };
    return std::visit(Text{}, it->second);
}

std::vector<std::pair<std::string, SettingKind>> SettingsStore::Entries() const {
    struct Kind {
        SettingKind operator()(int) const { return SettingKind::Int; }
        SettingKind operator()(float) const { return SettingKind::Float; }
        SettingKind operator()(const std::string&) const { return SettingKind::String; }
    };
    std::vector<std::pair<std::string, SettingKind>> entries;
    for (const auto& [key, value] : values_) entries.emplace_back(key, std::visit(Kind{}, value));
    // The result comes in key order, however values_ is ordered; keys are unique, so the kind does
    // not decide.
    std::sort(entries.begin(), entries.end());
    return entries;
}

bool SettingsStore::HasKey(std::string_view key) const {
    return values_.contains(key);
}

void SettingsStore::DeleteKey(std::string_view key) {
    // A key that is not in memory is not in the file either.
    const auto found = values_.find(key);
    if (found == values_.end()) return;
    values_.erase(found);
    MarkChanged(key);
}

// Marks of single keys can go because clearedAll_ makes the next commit empty the table first;
// keys set after this call are marked anew. The flag is set on an empty store too, so
// HasUnsavedChanges is then true.
void SettingsStore::DeleteAll() {
    values_.clear();
    changedKeys_.clear();
    reportedKeys_.clear();
    clearedAll_ = true;
}

// Changes are tested first, so a store without a database still answers NothingToSave when there
// are none. The marks are kept in memory-only mode and after a failure, so the next commit covers
// those changes again.
SaveResult SettingsStore::Save() {
    if (!HasUnsavedChanges()) return SaveResult::NothingToSave;
    if (!database_) return SaveResult::InMemoryOnly;
    if (const auto failure = database_->Commit(values_, changedKeys_, clearedAll_)) {
        Log::Error(fmt::format("Settings: could not save to {} ({}); the changes stay pending",
                               database_->file.string(), *failure));
        return SaveResult::Failed;
    }
    changedKeys_.clear();
    clearedAll_ = false;
    return SaveResult::Saved;
}

std::string SaveReport(SaveResult result, std::string_view when) {
    switch (result) {
        case SaveResult::Saved:
            return fmt::format("saved {}", when);
        case SaveResult::NothingToSave:
            return fmt::format("nothing to save {}", when);
        case SaveResult::InMemoryOnly:
            return fmt::format("not saved {}: settings are kept in memory only", when);
        case SaveResult::Failed:
            break;
    }
    // Failed leaves the switch to end here, as would a value outside the enumerators.
    return fmt::format("not saved {}: the commit failed (logged), the changes stay pending", when);
}

bool SettingsStore::HasUnsavedChanges() const {
    return clearedAll_ || !changedKeys_.empty();
}

void SettingsStore::AutoSave(int64_t unscaledMicros) {
    if (!HasUnsavedChanges()) return;
    // After a save at 5,000,000 a call at 5,999,999 returns here and one at 6,000,000 goes on.
    // Calls without changes return above and do not move the time.
    if (lastAutoSaveMicros_ && unscaledMicros - *lastAutoSaveMicros_ < kAutoSaveIntervalMicros) return;
    // A failed commit also waits its second, so a broken disk is not retried (and logged) every frame.
    lastAutoSaveMicros_ = unscaledMicros;
    Save();
}

}  // namespace engine
