// The SQLite file under the preference store: one table of key -> value, the
// value's own SQLite type telling integer, float and text apart. Only this file
// and its .cpp know SQLite.
#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/PreferenceStore.h"

struct sqlite3;
struct sqlite3_stmt;

class PreferenceFile {
public:
    struct Opened {
        std::unique_ptr<PreferenceFile> file;  // empty: the store lives in memory
        std::map<std::string, PreferenceStore::Value> values;
    };
    // Opens or creates the file and reads every value. A damaged file is set
    // aside and a fresh one started; a file or directory that cannot be written
    // leaves no file (with what could be read). Each fault is one log line.
    static Opened Open(const std::filesystem::path& path);
    ~PreferenceFile();

    using Entry = std::pair<const std::string*, const PreferenceStore::Value*>;
    // One transaction: everything first when `clearFirst`, then each entry written.
    // On failure nothing changes in the file and `error` says why.
    bool Write(bool clearFirst, const std::vector<Entry>& entries, std::string& error);

private:
    explicit PreferenceFile(sqlite3* db) : db_(db) {}
    bool Exec(const char* sql, std::string& error);

    sqlite3* db_;
    sqlite3_stmt* upsert_ = nullptr;
};
