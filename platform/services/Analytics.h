// The analytics service: each event name is written, with the run time and the
// active scene, as one JSON line to a file (analytics.jsonl in the data
// directory) and handed to every live capture.
#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

struct AnalyticsEvent {
    double time = 0;  // unscaled seconds of the run
    std::string scene;
    std::string name;
};

class Analytics {
public:
    static void LogEvent(std::string_view name);
    // Appends every later event to `file` (created when missing); an empty path
    // writes no file. A file that cannot be written is reported once.
    static void SetOutputFile(const std::filesystem::path& file);
    static const std::filesystem::path& OutputFile();
};

// Collects the events logged while it lives; tests read them.
class AnalyticsCapture {
public:
    AnalyticsCapture();
    ~AnalyticsCapture();
    AnalyticsCapture(const AnalyticsCapture&) = delete;
    AnalyticsCapture& operator=(const AnalyticsCapture&) = delete;

    const std::vector<AnalyticsEvent>& Events() const { return events_; }
    std::vector<std::string> Names() const;
    int Count(std::string_view name) const;
    bool Contains(std::string_view name) const { return Count(name) > 0; }
    void Clear() { events_.clear(); }

private:
    friend class Analytics;
    std::vector<AnalyticsEvent> events_;
};
