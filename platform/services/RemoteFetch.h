// One fetch of the remote configuration: the worker thread that asks the server
// and the state it shares with the main thread, which polls it.
#pragma once
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

struct FetchJob {
    using Clock = std::chrono::steady_clock;

    // A job finished from the start: refused, or served from an earlier fetch's values.
    static std::shared_ptr<FetchJob> Refused(std::string error);
    static std::shared_ptr<FetchJob> FromCache(const FetchJob& earlier);
    // Starts a worker thread that GETs `url`; the whole fetch is cut off after `timeout`.
    static std::shared_ptr<FetchJob> Start(const std::string& url, const std::string& caFile,
                                           std::chrono::milliseconds timeout);
    ~FetchJob() { Abandon(); }

    // Cuts the fetch short and waits for the worker; it ends failed.
    void Abandon();
    // Main thread: true once finished. Cuts off a fetch past its deadline, and
    // logs the outcome the first time it sees it.
    bool Poll();
    void Cancel(const std::string& reason);

    mutable std::mutex mutex;
    bool done = false;
    bool succeeded = false;
    std::string error;
    std::map<std::string, std::string> values;
    Clock::time_point finishedAt{};
    bool fromCache = false;

private:
    void Run(std::string url, std::string caFile);
    std::string TimeoutMessage() const;
    void Finish(bool ok, std::string why, std::map<std::string, std::string> fetched = {});

    std::chrono::milliseconds timeout_{0};
    Clock::time_point deadline_{};
    std::string cancelReason_;
    std::function<void()> stopRequest_;  // set while the request is on the wire
    bool reported_ = false;              // main thread only
    std::thread worker_;
};
