/*
 * Keeps preferences in an SQLite file and falls back to memory when the file cannot be used. Open
 * runs TryOpen, which checks the file, creates the table if needed and loads the rows into an
 * Attempt. The fault found decides what follows: a damaged file is renamed by SetAside and opening
 * is tried once more, while an unusable one leaves the result without a file. On success the
 * connection passes to a PreferenceFile, whose destructor closes it. Write then sends changes
 * through one prepared statement inside a transaction.
 */
#include "platform/services/PreferenceFile.h"

#include <sqlite3.h>
#include <unistd.h>

#include <ctime>
#include <limits>
#include <system_error>

#include "platform/engine/Log.h"

namespace fs = std::filesystem;

namespace {
// A busy or write-protected file must not be classed as Damaged, or a good file would be moved
// away.
enum class Fault { None, Damaged, Unusable };

// db is a plain handle: it has to end up in Fail or in a PreferenceFile, or the connection stays
// open.
struct Attempt {
    sqlite3* db = nullptr;
    std::map<std::string, PreferenceStore::Value> values;
    Fault fault = Fault::None;
    std::string reason;
};

std::string Message(sqlite3* db, int code) {
    return db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
}

// Codes that mean the bytes on disk are not a readable store, as opposed to a
// file that is busy or cannot be reached.
bool IsDamage(int code) {
    // The low byte holds the primary code and the higher bits the detail: SQLITE_CORRUPT_VTAB is
    // 267, and 267 & 0xff gives 11, which is SQLITE_CORRUPT.
    int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT ||
           primary == SQLITE_ERROR;
}

// Closes the connection but keeps the values already read, which Open can still hand on. The
// reason is a string of its own, because text from sqlite3_errmsg belongs to the connection.
Attempt Fail(Attempt a, Fault fault, std::string reason) {
    if (a.db) sqlite3_close(a.db);
    a.db = nullptr;
    a.fault = fault;
    a.reason = std::move(reason);
    return a;
}

// The one schema the game writes: a single table, exactly these columns, nothing
// else in the file (no view, index or trigger that could change what a save does).
constexpr const char* kTableSql = "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";

// Empty when the file holds the game's schema, else what differs.
std::string SchemaFault(sqlite3* db) {
    // A table made with CREATE TABLE IF NOT EXISTS can equal kTableSql, since SQLite drops IF NOT
    // EXISTS from the text it keeps in sqlite_master. The rest of the statement in TryOpen must
    // match kTableSql character by character, or every fresh file would be judged damaged.
    sqlite3_stmt* objects = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT type, name, sql FROM sqlite_master", -1, &objects, nullptr) != SQLITE_OK)
        return sqlite3_errmsg(db);
    std::string fault;
    int rows = 0;
    int rc = SQLITE_OK;
    while (fault.empty() && (rc = sqlite3_step(objects)) == SQLITE_ROW) {
        ++rows;
        auto column = [objects](int i) {
            const unsigned char* text = sqlite3_column_text(objects, i);
            return text ? std::string(reinterpret_cast<const char*>(text)) : std::string();
        };
        if (column(0) != "table" || column(1) != "prefs" || column(2) != kTableSql)
            fault = "an unexpected " + column(0) + " '" + column(1).substr(0, 40) + "'";
    }
    if (fault.empty() && rc != SQLITE_DONE && rc != SQLITE_ROW) fault = sqlite3_errmsg(db);
    sqlite3_finalize(objects);
    // Each row counted here passed the comparison above, so zero rows means a file without any
    // objects.
    if (fault.empty() && rows != 1) fault = "no prefs table";
    return fault.empty() ? "" : "not the game's schema: " + fault;
}

// Reads every row; unknown value types (blobs, nulls, integers beyond 32 bits)
// and rows without a text key are skipped.
int ReadValues(sqlite3* db, std::map<std::string, PreferenceStore::Value>& values, int& skipped) {
    sqlite3_stmt* select = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &select, nullptr);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
        const unsigned char* keyText = sqlite3_column_text(select, 0);
        if (sqlite3_column_type(select, 0) != SQLITE_TEXT || !keyText) {
            ++skipped;
            continue;
        }
        // Built with its byte count, so a key with a zero byte inside keeps its full length.
        std::string key(reinterpret_cast<const char*>(keyText), static_cast<size_t>(sqlite3_column_bytes(select, 0)));
        // The value column has no declared type, so SQLite keeps the type each value was written
        // with: a float 2.0 comes back as SQLITE_FLOAT and not as the integer 2.
        switch (sqlite3_column_type(select, 1)) {
            case SQLITE_INTEGER: {
                sqlite3_int64 v = sqlite3_column_int64(select, 1);
                if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
                    ++skipped;
                } else {
                    values[key] = static_cast<int>(v);
                }
                break;
            }
            case SQLITE_FLOAT:
                values[key] = static_cast<float>(sqlite3_column_double(select, 1));
                break;
            case SQLITE_TEXT:
                if (const unsigned char* text = sqlite3_column_text(select, 1))
                    values[key] = std::string(reinterpret_cast<const char*>(text),
                                              static_cast<size_t>(sqlite3_column_bytes(select, 1)));
                else
                    ++skipped;
                break;
            default:
                ++skipped;
        }
    }
    sqlite3_finalize(select);
    // SQLITE_DONE is the normal end of the rows; anything else is an error met on the way, and the
    // values read until then stay in the map.
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

bool Writable(const fs::path& path) {
    // SQLite can open a write-protected file for reading without an error, so the permissions are
    // asked for separately. The directory counts too, because the rollback journal is created
    // beside the file. A bare name such as prefs.db has an empty parent, which stands for the
    // current directory.
    fs::path dir = path.parent_path().empty() ? fs::path(".") : path.parent_path();
    return access(dir.c_str(), W_OK) == 0 && access(path.c_str(), W_OK) == 0;
}

Attempt TryOpen(const fs::path& path) {
    Attempt a;
    std::error_code ec;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    if (ec)
        return Fail(std::move(a), Fault::Unusable,
                    "cannot create " + path.parent_path().string() + ": " + ec.message());
    // symlink_status looks at a link itself and is_regular_file at its target: a dangling link is
    // refused, a link to a regular file passes, and a missing file goes on to be created.
    if (fs::exists(fs::symlink_status(path, ec)) && !fs::is_regular_file(path, ec))
        return Fail(std::move(a), Fault::Unusable, "it is not a regular file");
    int rc = sqlite3_open_v2(path.c_str(), &a.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return Fail(std::move(a), Fault::Unusable, Message(a.db, rc));
    // A lock held by another connection is waited for up to two seconds; after that the call gives
    // SQLITE_BUSY, which IsDamage does not count.
    sqlite3_busy_timeout(a.db, 2000);

    // The first read runs the recovery of an interrupted save; the check then
    // walks the pages, so a damaged file is found now and not at a later save.
    sqlite3_stmt* check = nullptr;
    rc = sqlite3_prepare_v2(a.db, "PRAGMA quick_check", -1, &check, nullptr);
    std::string verdict;
    if (rc == SQLITE_OK && (rc = sqlite3_step(check)) == SQLITE_ROW) {
        verdict = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
        rc = SQLITE_OK;
    }
    sqlite3_finalize(check);
    if (rc != SQLITE_OK)
        return Fail(std::move(a), IsDamage(rc) ? Fault::Damaged : Fault::Unusable, Message(a.db, rc));
    // A sound file yields the single row "ok"; otherwise the first row describes a problem and
    // becomes the reason.
    if (verdict != "ok") return Fail(std::move(a), Fault::Damaged, "integrity check: " + verdict);

    char* err = nullptr;
    rc = sqlite3_exec(a.db,
                      "PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL;"
                      "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID",
                      nullptr, nullptr, &err);
    std::string execError = err ? err : "";
    sqlite3_free(err);
    if (rc != SQLITE_OK)
        return Fail(std::move(a), IsDamage(rc) ? Fault::Damaged : Fault::Unusable, execError);
    if (std::string fault = SchemaFault(a.db); !fault.empty()) return Fail(std::move(a), Fault::Damaged, fault);

    int skipped = 0;
    rc = ReadValues(a.db, a.values, skipped);
    if (rc != SQLITE_OK)
        return Fail(std::move(a), IsDamage(rc) ? Fault::Damaged : Fault::Unusable, Message(a.db, rc));
    if (skipped > 0)
        Debug::LogWarning("Preference store " + path.string() + ": skipped " + std::to_string(skipped) +
                          " entries of an unknown type");
    // What was read is kept; a store that could not save it would only lose later writes.
    if (!Writable(path)) return Fail(std::move(a), Fault::Unusable, "the file or its directory is read-only");
    return a;
}

std::string TimeStamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// Moves the file and the journal beside it to "<name>.corrupt-<time>"; a journal
// left behind would be played into the fresh file. Returns the new name, or
// empty when the file could not be moved.
fs::path SetAside(const fs::path& path) {
    std::string suffix = ".corrupt-" + TimeStamp();
    fs::path aside = path.string() + suffix;
    // Two files set aside within one second share a time stamp, and rename would replace the
    // earlier one, so a taken name gets -2, then -3 and so on.
    for (int n = 2; fs::exists(aside); ++n) aside = path.string() + suffix + "-" + std::to_string(n);
    std::error_code ec;
    fs::rename(path, aside, ec);
    if (ec) return {};
    // Each sibling keeps its ending after the new name, so SQLite still finds the journal when the
    // old file is opened.
    for (const char* sibling : {"-journal", "-wal", "-shm"}) {
        fs::path from = path.string() + sibling;
        if (fs::exists(from)) fs::rename(from, aside.string() + sibling, ec);
    }
    return aside;
}
}  // namespace

PreferenceFile::Opened PreferenceFile::Open(const fs::path& path) {
    Attempt a = TryOpen(path);
    if (a.fault == Fault::Damaged) {
        fs::path aside = SetAside(path);
        if (aside.empty()) {
            a.fault = Fault::Unusable;
            a.reason += "; it could not be moved aside";
        } else {
            Debug::LogError("Preference store " + path.string() + " is damaged (" + a.reason +
                            "); kept it as " + aside.string() + " and started an empty store");
            // The second and last attempt: any fault it reports, Damaged included, ends in
            // memory-only use below.
            a = TryOpen(path);
        }
    }
    Opened opened;
    opened.values = std::move(a.values);
    if (a.fault != Fault::None) {
        Debug::LogError("Preference store " + path.string() + " cannot be used (" + a.reason +
                        "); progress is kept in memory for this run");
        return opened;
    }
    opened.file.reset(new PreferenceFile(a.db));
    return opened;
}

PreferenceFile::~PreferenceFile() {
    // The statement goes first, since sqlite3_close refuses a connection that still has open
    // statements. Both calls accept null.
    sqlite3_finalize(upsert_);
    sqlite3_close(db_);
}

bool PreferenceFile::Exec(const char* sql, std::string& error) {
    char* err = nullptr;
    int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &err);
    if (rc != SQLITE_OK) error = err ? err : sqlite3_errstr(rc);
    sqlite3_free(err);
    return rc == SQLITE_OK;
}

bool PreferenceFile::Write(bool clearFirst, const std::vector<Entry>& entries, std::string& error) {
    if (!upsert_ && sqlite3_prepare_v2(db_,
                                       "INSERT INTO prefs(key, value) VALUES(?, ?) ON CONFLICT(key) DO "
                                       "UPDATE SET value = excluded.value",
                                       -1, &upsert_, nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(db_);
        return false;
    }
    // IMMEDIATE takes the write lock at the start, so a busy file fails here, before any row is
    // touched.
    if (!Exec("BEGIN IMMEDIATE", error)) return false;
    bool ok = !clearFirst || Exec("DELETE FROM prefs", error);
    for (size_t i = 0; ok && i < entries.size(); ++i) {
        const auto& [key, value] = entries[i];
        // SQLITE_STATIC makes SQLite use the caller's bytes without a copy, so keys and values
        // must stay unchanged until the bindings are cleared below.
        sqlite3_bind_text(upsert_, 1, key->data(), static_cast<int>(key->size()), SQLITE_STATIC);
        if (auto* v = std::get_if<int>(value)) sqlite3_bind_int(upsert_, 2, *v);
        if (auto* v = std::get_if<float>(value)) sqlite3_bind_double(upsert_, 2, *v);
        if (auto* v = std::get_if<std::string>(value))
            sqlite3_bind_text(upsert_, 2, v->data(), static_cast<int>(v->size()), SQLITE_STATIC);
        if (sqlite3_step(upsert_) != SQLITE_DONE) {
            error = sqlite3_errmsg(db_);
            ok = false;
        }
        // A statement must be reset before it can be bound again, after a failed step too.
        sqlite3_reset(upsert_);
        sqlite3_clear_bindings(upsert_);
    }
    if (ok) ok = Exec("COMMIT", error);
    if (!ok) {
        std::string ignored;
        // Ends a transaction that a failed step or COMMIT left open. Its own message goes to
        // ignored, so error keeps the first cause.
        Exec("ROLLBACK", ignored);
    }
    return ok;
}
