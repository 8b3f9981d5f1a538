/*
 * Keeps the preferences in one SQLite table of names and values. load reads the whole table and
 * closes the file; save opens it when needed, writes the named values in one transaction and keeps
 * the connection for the next time. Failing SQLite codes become a DatabaseError in check, which
 * load and save catch. If load could neither read the file nor move it aside, unread_ makes save
 * move it away before anything is written.
 */
#include "engine/store/preference_file.h"

#include "engine/base/log.h"

#include <sqlite3.h>
#include <utility>

namespace engine {
namespace {

struct DatabaseError : std::runtime_error {
    // The low byte of an extended code is its primary one: 266 (SQLITE_IOERR_READ) becomes 10
    // (SQLITE_IOERR).
    explicit DatabaseError(int code) : std::runtime_error(sqlite3_errstr(code)), code(code & 0xFF) {}

    /// The file's content is at fault, rather than the disk or another program.
    bool damage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }

    int code;
};

int check(int code) {
    if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE) throw DatabaseError(code);
    return code;
}

void execute(sqlite3* database, const char* sql) {
    check(sqlite3_exec(database, sql, nullptr, nullptr, nullptr));
}

class Statement {
public:
    Statement(sqlite3* database, const char* sql) {
        // If this throws, the destructor does not run, but SQLite leaves row_ null on an error, so
        // nothing leaks.
        check(sqlite3_prepare_v2(database, sql, -1, &row_, nullptr));
    }
    Statement(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(row_); }

    /// Whether there is a row to read.
    bool step() { return check(sqlite3_step(row_)) == SQLITE_ROW; }

    void bind(int index, int value) { check(sqlite3_bind_int(row_, index, value)); }
    void bind(int index, float value) { check(sqlite3_bind_double(row_, index, value)); }
    void bind(int index, const std::string& value) {
        // SQLITE_STATIC means that SQLite does not copy the letters: the string must stay alive
        // and unchanged until the statement has run.
        check(sqlite3_bind_text(row_, index, value.data(), static_cast<int>(value.size()), SQLITE_STATIC));
    }

    std::string text(int column) {
        const auto* letters = reinterpret_cast<const char*>(sqlite3_column_text(row_, column));
        return letters ? std::string(letters, sqlite3_column_bytes(row_, column)) : std::string();
    }

    /// Nothing for a value that the game could not have written.
    std::optional<Preferences::Value> value(int column) {
        const int type = sqlite3_column_type(row_, column);
        if (type == SQLITE_TEXT) return text(column);
        if (type == SQLITE_FLOAT) return static_cast<float>(sqlite3_column_double(row_, column));
        const sqlite3_int64 whole = sqlite3_column_int64(row_, column);
        // SQLite's integers have 64 bits. One such as 3000000000 does not fit an int and is left
        // out by readAll.
        if (type == SQLITE_INTEGER && std::in_range<int>(whole)) return static_cast<int>(whole);
        return std::nullopt;
    }

private:
    sqlite3_stmt* row_ = nullptr;
};

} // namespace

void Preferences::File::open() {
    if (database_) return;
    std::error_code ignored; // Opening the file reports it.
    std::filesystem::create_directories(path_.parent_path(), ignored);
    // Even a failed opening usually leaves a handle, which has to be closed; the handlers in load
    // and save do that.
    check(sqlite3_open(path_.c_str(), &database_));
    sqlite3_busy_timeout(database_, 100);
}

void Preferences::File::close() {
    // sqlite3_close refuses while a statement is unfinalized, so each Statement must be gone by
    // now. Closing null does nothing, so a second call is harmless.
    sqlite3_close(std::exchange(database_, nullptr));
}

Preferences::File::Values Preferences::File::readAll() {
    open();
    if (Statement verdict(database_, "PRAGMA integrity_check"); !verdict.step() || verdict.text(0) != "ok")
        throw DatabaseError(SQLITE_CORRUPT);
    Values values;
    // A file without any table, such as an empty one, is a valid store with nothing in it.
    // Selecting from the missing table would give SQLITE_ERROR, which counts as damage.
    if (!Statement(database_, "SELECT 1 FROM sqlite_schema").step()) return values;
    for (Statement rows(database_, "SELECT name, value FROM preferences"); rows.step();)
        if (auto value = rows.value(1)) values.emplace(rows.text(0), std::move(*value));
    return values;
}

Preferences::File::Values Preferences::File::load() {
    Values values;
    std::error_code ignored;
    if (!std::filesystem::exists(path_, ignored)) return values;
    try {
        values = readAll();
    } catch (const DatabaseError& error) {
        close();
        log::warning("The saved progress in {} cannot be read ({}).", path_.string(), error.what());
        // Only a damaged file is moved at once. One that is merely locked or unreadable stays
        // where it is, and unread_ remembers it.
        unread_ = !(error.damage() && moveAside());
    }
    close(); // The first save opens it anew, in case it is only readable now.
    return values;
}

bool Preferences::File::moveAside() {
    std::error_code fault;
    std::string aside;
    // Takes the first free number, so that earlier damaged files are kept.
    for (int number = 1; aside.empty() || std::filesystem::exists(aside, fault); ++number)
        aside = fmt::format("{}.damaged-{}", path_.string(), number);
    std::filesystem::rename(path_, aside, fault);
    if (fault) return false;
    // A journal left behind would be taken for that of the new file and rolled back into it. There
    // is often none, so a failure here is not looked at.
    std::filesystem::rename(path_.string() + "-journal", aside + "-journal", fault);
    log::warning("It was moved to {}, and the game starts afresh.", aside);
    return true;
}

std::optional<std::string> Preferences::File::save(const Values& values, const std::set<std::string>& names) {
    if (unread_ && !moveAside()) return "the old file cannot be moved aside";
    unread_ = false;
    try {
        open();
        // The journal makes a commit whole even if the game is killed. Waiting for the disk as well would
        // cost several frames each time.
        execute(database_, "PRAGMA synchronous = OFF; BEGIN IMMEDIATE;"
                           "CREATE TABLE IF NOT EXISTS preferences (name TEXT PRIMARY KEY, value)");
        // Each name must have an entry in values, as Preferences::set sees to; at throws
        // otherwise, and not a DatabaseError.
        for (const std::string& name : names) {
            Statement write(database_, "INSERT OR REPLACE INTO preferences VALUES (?, ?)");
            write.bind(1, name);
            // The type held by the variant picks the bind, so a number is stored as a number and
            // value can tell the types apart again.
            std::visit([&](const auto& value) { write.bind(2, value); }, values.at(name));
            write.step();
        }
        execute(database_, "COMMIT");
        return std::nullopt;
    } catch (const DatabaseError& error) {
        close(); // Rolls back, and lets the next attempt find the disk as it is then.
        return error.what();
    }
}

} // namespace engine
