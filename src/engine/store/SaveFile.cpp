#include "engine/store/SaveFile.h"

#include <cerrno>
#include <cstring>
#include <limits>
#include <memory>
#include <stdexcept>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/base/Log.h"
#include "engine/math/Math.h"

namespace hop {
namespace {

namespace fs = std::filesystem;

constexpr int kBusyMilliseconds = 200;
constexpr std::string_view kTaken = "another copy of the game is using it";
/// A folder, a pipe or a device: reading one could wait for ever, and writing one would not keep a game.
constexpr std::string_view kNotAFile = "it is not a file";

struct DatabaseError : std::runtime_error {
    explicit DatabaseError(int code) : std::runtime_error(sqlite3_errstr(code)), Code(code) {}

    /// A plain error from our fixed statements means a database of some other shape.
    bool IsDamage() const { return Code == SQLITE_NOTADB || Code == SQLITE_CORRUPT || Code == SQLITE_ERROR; }

    int Code;
};

void Check(int code) {
    if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE) throw DatabaseError(code);
}

using Database = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;
using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

Database Connect(const fs::path& path) {
    sqlite3* handle = nullptr;
    const int code = sqlite3_open(path.c_str(), &handle);
    Database database(handle, sqlite3_close);
    Check(code);
    sqlite3_busy_timeout(handle, kBusyMilliseconds);
    return database;
}

Statement Prepare(const Database& database, const char* sql) {
    sqlite3_stmt* handle = nullptr;
    Check(sqlite3_prepare_v2(database.get(), sql, -1, &handle, nullptr));
    return {handle, sqlite3_finalize};
}

/// True when it gave a row.
bool Advance(const Statement& statement) {
    const int code = sqlite3_step(statement.get());
    Check(code);
    return code == SQLITE_ROW;
}

void Execute(const Database& database, const char* sql) {
    Check(sqlite3_exec(database.get(), sql, nullptr, nullptr, nullptr));
}

std::string TextOf(const Statement& row, int column) {
    const auto* text = static_cast<const char*>(sqlite3_column_blob(row.get(), column));
    return text ? std::string(text, sqlite3_column_bytes(row.get(), column)) : std::string();
}

/// Nothing for a value that the game cannot have written.
std::optional<Store::Entry> EntryOf(const Statement& row, int column) {
    const int kind = sqlite3_column_type(row.get(), column);
    if (kind == SQLITE_TEXT) return TextOf(row, column);
    const double number = sqlite3_column_double(row.get(), column);
    if (kind == SQLITE_INTEGER && ToInt(number) == number) return ToInt(number);
    if (kind == SQLITE_FLOAT && std::abs(number) <= std::numeric_limits<float>::max())
        return static_cast<float>(number);
    return std::nullopt;
}

int Bind(sqlite3_stmt* statement, int index, int value) {
    return sqlite3_bind_int(statement, index, value);
}

int Bind(sqlite3_stmt* statement, int index, float value) {
    return sqlite3_bind_double(statement, index, value);
}

int Bind(sqlite3_stmt* statement, int index, const std::string& value) {
    return sqlite3_bind_text64(statement, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
}

/// The table as the game makes it, now and before it left out the row ids.
constexpr std::string_view kTheGamesTable = "CREATE TABLE saved (key TEXT PRIMARY KEY, value)";
constexpr std::string_view kWithoutRowIds = " WITHOUT ROWID";

/// The game's own shape, and nothing else: any other would take a write as something else than a change of a key, or
/// refuse it. A rule, collation, default or column of its own shows in the text that made the table.
bool HasTheGamesShape(const Database& database) {
    const Statement objects = Prepare(database, "SELECT type || ' ' || name, sql FROM sqlite_master");
    while (Advance(objects)) {
        const std::string object = TextOf(objects, 0);
        if (object == "index sqlite_autoindex_saved_1") continue;
        const std::string made = TextOf(objects, 1);
        if (object != "table saved" || !made.starts_with(kTheGamesTable)) return false;
        const std::string_view rest = std::string_view(made).substr(kTheGamesTable.size());
        if (!rest.empty() && rest != kWithoutRowIds) return false;
    }
    return true;
}

Store::Entries ReadEntries(const fs::path& path) {
    const Database database = Connect(path);
    const Statement verdict = Prepare(database, "PRAGMA integrity_check(1)");
    if (!Advance(verdict) || TextOf(verdict, 0) != "ok") throw DatabaseError(SQLITE_CORRUPT);

    Store::Entries entries;
    if (!Advance(Prepare(database, "SELECT 1 FROM sqlite_master"))) return entries;
    if (!HasTheGamesShape(database)) throw DatabaseError(SQLITE_CORRUPT);
    const Statement row = Prepare(database, "SELECT key, value FROM saved");
    while (Advance(row)) {
        if (auto entry = EntryOf(row, 1)) {
            entries.emplace(TextOf(row, 0), std::move(*entry));
        } else {
            Log::Warning("Saved \"{}\" holds what the game cannot have written, and is ignored", TextOf(row, 0));
        }
    }
    return entries;
}

// Each write connects anew, so that it finds a disk that has room again. Closing undoes an unfinished transaction.
void WriteEntries(const fs::path& path, const std::vector<SavedChange>& changes, bool isWhole) {
    const Database database = Connect(path);
    Execute(database, "BEGIN IMMEDIATE; CREATE TABLE IF NOT EXISTS saved (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
    if (isWhole) Execute(database, "DELETE FROM saved");
    const Statement insert = Prepare(database, "INSERT OR REPLACE INTO saved (key, value) VALUES (?, ?)");
    for (const SavedChange& change : changes) {
        Check(Bind(insert.get(), 1, change.Key));
        Check(std::visit([&](const auto& value) { return Bind(insert.get(), 2, value); }, change.Value));
        Advance(insert);
        sqlite3_reset(insert.get());
    }
    Execute(database, "COMMIT");
}

std::vector<SavedChange> AsChanges(const Store::Entries& entries) {
    std::vector<SavedChange> changes;
    changes.reserve(entries.size());
    for (const auto& [key, value] : entries) changes.push_back({key, value});
    return changes;
}

}  // namespace

SaveFile::SaveFile(const fs::path& folder) : _path(folder / "save.db") {
    std::error_code ignored;  // A folder that cannot be made shows as a refused write.
    fs::create_directories(folder, ignored);
    if (Claim() == kTaken) throw std::runtime_error(Format("{}: {}", _path.string(), kTaken));
}

SaveFile::~SaveFile() {
    if (_lock >= 0) close(_lock);
}

// The lock is on the file itself, so that two folders that share it by a link share the lock too.
std::optional<std::string> SaveFile::Claim() {
    if (_lock >= 0) close(_lock);
    // Opening a pipe waits for a writer, unless it need not.
    _lock = open(_path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0644);
    if (_lock < 0) return errno == EISDIR ? std::string(kNotAFile) : std::strerror(errno);
    struct stat opened {};
    if (fstat(_lock, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        close(_lock);
        _lock = -1;
        return std::string(kNotAFile);
    }
    if (flock(_lock, LOCK_EX | LOCK_NB) == 0) return std::nullopt;
    std::string why = errno == EWOULDBLOCK ? std::string(kTaken) : std::strerror(errno);
    close(_lock);
    _lock = -1;
    return why;
}

bool SaveFile::IsClaimed() const {
    struct stat locked {};
    struct stat named {};
    return _lock >= 0 && fstat(_lock, &locked) == 0 && stat(_path.c_str(), &named) == 0 &&
           locked.st_dev == named.st_dev && locked.st_ino == named.st_ino;
}

std::optional<std::string> SaveFile::ClaimAnew(std::vector<std::string>& warnings) {
    if (auto why = Claim()) return why;
    try {
        ReadEntries(_path);
        return std::nullopt;
    } catch (const DatabaseError& error) {
        if (!error.IsDamage()) return std::nullopt;  // The write tells why.
    }
    warnings.push_back(SetAside());
    return Claim();
}

Store::Entries SaveFile::Read() {
    std::error_code ignored;
    const fs::file_status status = fs::status(_path, ignored);
    if (!fs::exists(status)) return {};
    if (!fs::is_regular_file(status)) throw std::runtime_error(Format("cannot read {}: {}", _path.string(), kNotAFile));
    try {
        return ReadEntries(_path);
    } catch (const DatabaseError& error) {
        if (!error.IsDamage()) throw std::runtime_error(Format("cannot read {}: {}", _path.string(), error.what()));
    }
    Log::Warning("{}", SetAside());
    Claim();  // A file that cannot be made shows as a refused write.
    return {};
}

std::string SaveFile::SetAside() {
    std::error_code error;
    std::string aside;
    for (int number = 1; aside.empty() || fs::exists(aside, error); ++number) {
        aside = Format("{}.damaged-{}", _path.string(), number);
    }
    fs::rename(_path, aside, error);
    if (error)
        return Format("The saved state {} is damaged and cannot be set aside: {}", _path.string(), error.message());
    return Format("The saved state is damaged and was set aside as {}", aside);
}

std::optional<std::string> SaveFile::Write(const std::vector<SavedChange>& changes, const Store::Entries& whole,
                                           std::vector<std::string>& warnings) {
    if (!IsClaimed()) {
        if (_lock >= 0 && !_isWholeDue) {
            warnings.push_back(
                Format("The saved state {} was removed or replaced while the game ran, and is written whole again",
                       _path.string()));
        }
        _isWholeDue = true;
        if (auto why = ClaimAnew(warnings)) return Format("{}: {}", _path.string(), *why);
    }
    try {
        WriteEntries(_path, _isWholeDue ? AsChanges(whole) : changes, _isWholeDue);
        _isWholeDue = false;
        return std::nullopt;
    } catch (const DatabaseError& error) {
        return Format("{}: {}", _path.string(), error.what());
    }
}

}  // namespace hop
