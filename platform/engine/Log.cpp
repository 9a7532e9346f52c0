/*
 * Writes each line to stderr while echo is on, then to the registered sinks in order of id. One
 * shared state holds the sinks and the echo flag; the Debug functions and LogCapture reach it
 * through Console.
 */
#include "platform/engine/Log.h"

#include <algorithm>
#include <cstdio>
#include <map>

namespace {
struct ConsoleState {
    std::map<int, Console::Sink> sinks;
    int nextId = 1;
    bool echo = true;
};
// Built on first use, so logging from another file's static initialisation finds it ready.
ConsoleState& State() {
    static ConsoleState state;
    return state;
}
}  // namespace

int Console::AddSink(Sink sink) {
    auto& s = State();
    s.sinks.emplace(s.nextId, std::move(sink));
    return s.nextId++;
}

void Console::RemoveSink(int id) { State().sinks.erase(id); }

void Console::SetEcho(bool echo) { State().echo = echo; }

void Console::Write(LogLevel level, std::string_view line) {
    auto& s = State();
    std::string text(line);
    if (s.echo) std::fprintf(stderr, "%s\n", text.c_str());
    // A sink may add or remove sinks; walk a copy of the ids.
    std::vector<int> ids;
    for (auto& [id, sink] : s.sinks) ids.push_back(id);
    // Looking each id up again passes over a sink that an earlier one removed; a sink added
    // meanwhile is not called for this line.
    for (int id : ids) {
        auto it = s.sinks.find(id);
        if (it != s.sinks.end()) it->second(level, text);
    }
}

void Debug::Log(std::string_view line) { Console::Write(LogLevel::Info, line); }
void Debug::LogWarning(std::string_view line) { Console::Write(LogLevel::Warning, line); }
void Debug::LogError(std::string_view line) { Console::Write(LogLevel::Error, line); }

LogCapture::LogCapture() {
    id_ = Console::AddSink([this](LogLevel, const std::string& line) { lines_.push_back(line); });
}

// The sink points at this object, so it must go before lines_ does.
LogCapture::~LogCapture() { Console::RemoveSink(id_); }

int LogCapture::Count(std::string_view line) const {
    return static_cast<int>(std::count(lines_.begin(), lines_.end(), line));
}

bool LogCapture::ContainsFragment(std::string_view fragment) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const std::string& l) { return l.find(fragment) != std::string::npos; });
}
