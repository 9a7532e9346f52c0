/*
 * Records named events, stamping each with the run time and scene, then passing it to the live
 * captures and to a file of JSON lines. One process-wide state holds the open file and the list of
 * captures, so SetOutputFile affects every later LogEvent. Captures work even when no file is
 * open.
 */
#include "platform/services/Analytics.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"

namespace {
// The captures are not owned: each one adds itself when constructed and removes itself when
// destroyed.
struct AnalyticsState {
    std::filesystem::path path;
    std::FILE* file = nullptr;
    bool failureReported = false;
    std::vector<AnalyticsCapture*> captures;
};

AnalyticsState& State() {
    static AnalyticsState state;
    return state;
}

// Stays quiet after the first failure until SetOutputFile resets the flag, so a full disk does not
// log once per event.
void ReportFailure(AnalyticsState& s, const std::string& what) {
    if (s.failureReported) return;
    s.failureReported = true;
    Debug::LogError("Analytics: cannot write " + s.path.string() + " (" + what +
                    "); events are not recorded");
}
}  // namespace

void Analytics::SetOutputFile(const std::filesystem::path& file) {
    auto& s = State();
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
    // The path is kept even if opening fails, so OutputFile() tells what was asked for, not that
    // it is being written.
    s.path = file;
    s.failureReported = false;
    if (file.empty()) return;
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    // Opened without blocking and checked: a FIFO or a device in its place
    // would hang the start (an append open of a FIFO waits for a reader).
    if (std::filesystem::exists(std::filesystem::symlink_status(file, ec)) &&
        !std::filesystem::is_regular_file(file, ec))
        return ReportFailure(s, "it is not a regular file");
    int fd = open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) return ReportFailure(s, std::strerror(errno));
    // Checks the descriptor itself, as the path may have come to name something else since the
    // test above.
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(fd);
        return ReportFailure(s, "it is not a regular file");
    }
    // Sets the status flags to append alone, which drops the non-blocking mode needed only for the
    // open.
    fcntl(fd, F_SETFL, O_APPEND);
    s.file = fdopen(fd, "a");
    if (!s.file) {
        ReportFailure(s, std::strerror(errno));
        // On success the stream owns the descriptor and fclose closes it; after a failed fdopen it
        // must be closed by hand.
        close(fd);
    }
}

const std::filesystem::path& Analytics::OutputFile() {
    return State().path;
}

void Analytics::LogEvent(std::string_view name) {
    auto& s = State();
    AnalyticsEvent event;
    event.time = Time::unscaledTimeAsDouble();
    if (World::Current()) event.scene = World::Current()->activeSceneName;
    event.name = std::string(name);
    for (AnalyticsCapture* capture : s.captures) capture->events_.push_back(event);
    if (!s.file) return;

    nlohmann::ordered_json line = {{"time", event.time}, {"scene", event.scene}, {"name", event.name}};
    // Without an indent the object stays on one line, and line breaks inside names are escaped.
    // Invalid UTF-8 is replaced, where the default handler would throw.
    std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    // Cleared first so that an older error is not reported as the cause of this write's failure.
    errno = 0;
    // Flushing after each event hands the line to the system at once, so events already logged
    // survive a crash of the program.
    if (std::fwrite(text.data(), 1, text.size(), s.file) != text.size() || std::fflush(s.file) != 0)
        ReportFailure(s, errno ? std::strerror(errno) : "short write");
}

AnalyticsCapture::AnalyticsCapture() {
    State().captures.push_back(this);
}

// Without this, LogEvent would write through a pointer to a destroyed capture.
AnalyticsCapture::~AnalyticsCapture() {
    auto& captures = State().captures;
    captures.erase(std::remove(captures.begin(), captures.end(), this), captures.end());
}

std::vector<std::string> AnalyticsCapture::Names() const {
    std::vector<std::string> names;
    for (const auto& e : events_) names.push_back(e.name);
    return names;
}

int AnalyticsCapture::Count(std::string_view name) const {
    return static_cast<int>(std::count_if(events_.begin(), events_.end(),
                                          [&](const AnalyticsEvent& e) { return e.name == name; }));
}
