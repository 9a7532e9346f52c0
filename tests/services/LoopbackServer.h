// An HTTP (or HTTPS) server on 127.0.0.1 at a free port, serving in a thread of
// its own for as long as it lives. Handlers that hold a request open wait for
// Release(), which the end of the server calls, so no wait outlasts the test.
#pragma once
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

class LoopbackServer {
public:
    explicit LoopbackServer(std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>())
        : server_(std::move(server)) {}
    ~LoopbackServer() { Stop(); }

    httplib::Server& Routes() { return *server_; }

    // Binds and starts serving; false when it could not.
    bool Start() {
        port_ = server_->bind_to_any_port("127.0.0.1");
        if (port_ <= 0) return false;
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        for (int i = 0; i < 5000 && !server_->is_running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return server_->is_running();
    }
    void Stop() {
        Release();
        if (thread_.joinable()) {
            server_->stop();
            thread_.join();
        }
    }
    int Port() const { return port_; }
    std::string Url(const std::string& scheme, const std::string& path) const {
        return scheme + "://127.0.0.1:" + std::to_string(port_) + path;
    }

    // Holds the calling handler until Release (or 30 s, so a broken test still ends).
    void HoldUntilReleased() {
        std::unique_lock lock(mutex_);
        held_ = true;
        heldChanged_.notify_all();
        released_.wait_for(lock, std::chrono::seconds(30), [this] { return release_; });
    }
    // Waits (at most 30 s) until some handler is being held.
    bool WaitUntilHeld() {
        std::unique_lock lock(mutex_);
        return heldChanged_.wait_for(lock, std::chrono::seconds(30), [this] { return held_; });
    }
    void Release() {
        std::lock_guard lock(mutex_);
        release_ = true;
        released_.notify_all();
    }

private:
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    std::condition_variable released_, heldChanged_;
    bool release_ = false, held_ = false;
};
