#include "engine/store/SaveFile.h"

#include <cerrno>
#include <limits>
#include <memory>
#include <stdexcept>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/base/Log.h"
#include "engine/math/Math.h"

namespace hop {
namespace {

namespace fs = std::filesystem;

constexpr int kBusyMilliseconds = 200;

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

Store::Entries ReadEntries(const fs::path& path) {
    const Database database = Connect(path);
    const Statement verdict = Prepare(database, "PRAGMA integrity_check(1)");
    if (!Advance(verdict) || TextOf(verdict, 0) != "ok") throw DatabaseError(SQLITE_CORRUPT);

    Store::Entries entries;
    if (!Advance(Prepare(database, "SELECT 1 FROM sqlite_master"))) return entries;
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
void WriteEntries(const fs::path& path, const std::vector<SavedChange>& changes) {
    const Database database = Connect(path);
    Execute(database, "BEGIN IMMEDIATE; CREATE TABLE IF NOT EXISTS saved (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
    const Statement insert = Prepare(database, "INSERT OR REPLACE INTO saved (key, value) VALUES (?, ?)");
    for (const SavedChange& change : changes) {
        Check(Bind(insert.get(), 1, change.Key));
        Check(std::visit([&](const auto& value) { return Bind(insert.get(), 2, value); }, change.Value));
        Advance(insert);
        sqlite3_reset(insert.get());
    }
    Execute(database, "COMMIT");
}

}  // namespace

SaveFile::SaveFile(const fs::path& folder) : _path(folder / "save.db") {
    std::error_code ignored;  // A folder that cannot be made shows as a refused write.
    fs::create_directories(folder, ignored);
    _lock = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_lock < 0 || flock(_lock, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return;
    close(_lock);
    throw std::runtime_error(Format("another copy of the game is using the data folder {}", folder.string()));
}

SaveFile::~SaveFile() {
    if (_lock >= 0) close(_lock);
}

Store::Entries SaveFile::Read() const {
    std::error_code ignored;
    if (!fs::exists(_path, ignored)) return {};
    try {
        return ReadEntries(_path);
    } catch (const DatabaseError& error) {
        if (!error.IsDamage()) throw std::runtime_error(Format("cannot read {}: {}", _path.string(), error.what()));
    }
    SetAside();
    return {};
}

void SaveFile::SetAside() const {
    std::error_code error;
    std::string aside;
    for (int number = 1; aside.empty() || fs::exists(aside, error); ++number) {
        aside = Format("{}.damaged-{}", _path.string(), number);
    }
    fs::rename(_path, aside, error);
    if (error) {
        Log::Warning("The saved state {} is damaged and cannot be set aside: {}", _path.string(), error.message());
    } else {
        Log::Warning("The saved state is damaged and was set aside as {}", aside);
    }
}

std::optional<std::string> SaveFile::Write(const std::vector<SavedChange>& changes) const {
    try {
        WriteEntries(_path, changes);
        return std::nullopt;
    } catch (const DatabaseError& error) {
        return Format("{}: {}", _path.string(), error.what());
    }
}

}  // namespace hop
