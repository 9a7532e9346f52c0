// One fetch of the remote configuration: the worker thread that asks the server
// and the state it shares with the main thread, which polls it.
#pragma once
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

struct FetchJob : std::enable_shared_from_this<FetchJob> {
    using Clock = std::chrono::steady_clock;
    // The largest answer read; a longer body is a failed fetch.
    static constexpr size_t MaxBodyBytes = 1 << 20;
    // Connecting never takes longer than this, whatever the fetch's limit.
    static constexpr std::chrono::milliseconds MaxConnectTime{2000};

    // A job finished from the start: refused, or served from an earlier fetch's values.
    static std::shared_ptr<FetchJob> Refused(std::string error);
    static std::shared_ptr<FetchJob> FromCache(const FetchJob& earlier);
    // Starts a worker thread that GETs `url`; the whole fetch is cut off after `timeout`.
    // The worker holds the job, so it may outlive every other owner.
    static std::shared_ptr<FetchJob> Start(const std::string& url, const std::string& caFile,
                                           std::chrono::milliseconds timeout);
    ~FetchJob();

    // Cuts the fetch short; it ends failed. Never waits on the network: a worker
    // stuck in connect or a handshake is left to end on its own.
    void Abandon();
    // Wall time since the fetch started.
    Clock::duration Running() const { return Clock::now() - startedAt_; }
    // Main thread: true once finished. Cuts off a fetch past its deadline, and
    // logs the outcome the first time it sees it.
    bool Poll();
    void Cancel(const std::string& reason);

    // Blocks at most `limit` until the fetch finishes; true when it has.
    bool WaitFor(std::chrono::milliseconds limit);

    mutable std::mutex mutex;
    std::condition_variable finished;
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
    Clock::time_point startedAt_ = Clock::now();
    Clock::time_point deadline_{};
    std::string cancelReason_;
    std::function<void()> stopRequest_;  // set while the request is on the wire
    bool reported_ = false;              // main thread only
    std::thread worker_;
};
