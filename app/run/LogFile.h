// log.txt in the data directory: every line the console receives during a run,
// one a line, written through at once so a crash keeps what came before it.
#pragma once
#include <cstdio>
#include <filesystem>
#include <string>

class LogFile {
public:
    // Starts a fresh file (the run before's goes to log.prev.txt). A file that
    // cannot be opened, or is not a regular file, is reported on the console and
    // the run goes on without it; so is the first write that fails.
    explicit LogFile(const std::filesystem::path& path);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    bool IsOpen() const { return file_ != nullptr; }

    // A line as the file holds it: line breaks inside it become "\n", so each
    // console line stays one line of the file.
    static std::string OneLine(const std::string& line);

private:
    std::FILE* file_ = nullptr;
    int sink_ = 0;
    bool failed_ = false;  // a write failed (a full disk): reported once, then the file is left
};
