/*
 * Copies console lines into a file for as long as the object lives. The constructor moves an
 * existing file aside, opens a new one and registers a console sink only once the open has worked.
 * The destructor takes the sink away before it closes the file that the sink writes to.
 */
#include "app/run/LogFile.h"

#include <cerrno>
#include <cstring>

#include "platform/engine/Log.h"

LogFile::LogFile(const std::filesystem::path& path) {
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) {
        auto previous = path;
        previous.replace_filename(path.stem().string() + ".prev" + path.extension().string());
        // If the rename fails, the open below still starts the file empty, since "w" truncates.
        std::filesystem::rename(path, previous, ec);
    }
    // Something that is not a regular file in its place (a FIFO would block the open) is left alone.
    if (std::filesystem::exists(std::filesystem::symlink_status(path, ec)) &&
        !std::filesystem::is_regular_file(path, ec)) {
        Debug::LogWarning("The log file " + path.string() + " is not a regular file; the run goes on without it");
        return;
    }
    file_ = std::fopen(path.c_str(), "w");
    if (!file_) {
        Debug::LogWarning("Cannot write the log file " + path.string() + "; the run goes on without it");
        return;
    }
    sink_ = Console::AddSink([this, path](LogLevel, const std::string& line) {
        if (failed_) return;
        std::string text = OneLine(line) + "\n";
        if (std::fwrite(text.data(), 1, text.size(), file_) == text.size() && std::fflush(file_) == 0) return;
        failed_ = true;  // set first: the warning below comes back through this sink
        Debug::LogWarning("Cannot write the log file " + path.string() + " any more (" + std::strerror(errno) +
                          "); the run goes on without it");
    });
}

LogFile::~LogFile() {
    // The sink holds `this`, so it must be gone before the members are. A zero `sink_` means the
    // constructor returned early and registered nothing.
    if (sink_) Console::RemoveSink(sink_);
    if (file_) std::fclose(file_);
}

std::string LogFile::OneLine(const std::string& line) {
    std::string out;
    out.reserve(line.size());
    for (char c : line) {
        if (c == '\n')
            out += "\\n";
        else if (c != '\r')
            out += c;
    }
    return out;
}
