#include "app/run/LogFile.h"

#include "platform/engine/Log.h"

LogFile::LogFile(const std::filesystem::path& path) {
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) {
        auto previous = path;
        previous.replace_filename(path.stem().string() + ".prev" + path.extension().string());
        std::filesystem::rename(path, previous, ec);
    }
    file_ = std::fopen(path.c_str(), "w");
    if (!file_) {
        Debug::LogWarning("Cannot write the log file " + path.string() + "; the run goes on without it");
        return;
    }
    sink_ = Console::AddSink([this](LogLevel, const std::string& line) {
        std::string text = OneLine(line);
        std::fputs(text.c_str(), file_);
        std::fputc('\n', file_);
        std::fflush(file_);
    });
}

LogFile::~LogFile() {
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
