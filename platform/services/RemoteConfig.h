// The remote-configuration service: key -> text values fetched from a server.
// The server's URL answers a GET with a JSON object whose members are keys with
// text values. A fetch runs on a worker thread; the game polls its task once a
// frame, activates the fetched values and reads them by key.
#pragma once
#include <chrono>
#include <map>
#include <memory>
#include <string>

struct FetchJob;

struct ConfigSettings {
    // 0 means the built-in limit (10 s), so a hung server never holds a fetch open.
    std::chrono::milliseconds fetchTimeout{0};
    // Fetches sooner than this after a successful one are served from its values.
    std::chrono::milliseconds minimumFetchInterval{0};
};

enum class ValueSource { Static, Default, Remote };

struct ConfigValue {
    std::string text;
    ValueSource source = ValueSource::Static;  // Static: neither fetched nor a default ("")
    const std::string& AsString() const { return text; }
};

// What FetchAsync returns; poll it once a frame.
class FetchTask {
public:
    FetchTask() = default;
    // Finished, successfully or not. The first poll that sees a failure logs its reason.
    bool IsCompleted() const;
    bool IsSucceeded() const;
    bool IsFaulted() const;
    std::string Error() const;  // why it failed; empty otherwise
    // Blocks the caller at most `limit` while the fetch runs (a frame that has
    // nothing else to do while it waits for the network).
    void WaitFor(std::chrono::milliseconds limit) const;
    // Wall time since the fetch started (0 when none was).
    std::chrono::steady_clock::duration Running() const;

private:
    friend class RemoteConfig;
    explicit FetchTask(std::shared_ptr<FetchJob> job) : job_(std::move(job)) {}
    std::shared_ptr<FetchJob> job_;
};

class RemoteConfig {
public:
    // The service the game reaches; one without a server URL until the app installs its own.
    static RemoteConfig& DefaultInstance();
    // Makes `config` the default and hands back the one it replaces (empty when none was made yet).
    static std::unique_ptr<RemoteConfig> Install(std::unique_ptr<RemoteConfig> config);

    // `serverUrl`: http:// or https:// (empty: no server, every fetch fails).
    // `caCertificateFile`: the certificates an https server must chain to
    // (empty: the system's).
    explicit RemoteConfig(std::string serverUrl = "", std::string caCertificateFile = "");
    ~RemoteConfig();  // cuts a running fetch short and waits for its thread
    RemoteConfig(const RemoteConfig&) = delete;
    RemoteConfig& operator=(const RemoteConfig&) = delete;

    void SetConfigSettings(const ConfigSettings& settings) { settings_ = settings; }
    const ConfigSettings& Settings() const { return settings_; }
    // Replaces all defaults.
    void SetDefaults(std::map<std::string, std::string> defaults) { defaults_ = std::move(defaults); }

    // Asks the server unless a successful fetch is younger than the cache
    // expiration (or the minimum fetch interval); a fetch asked while one runs
    // joins it.
    FetchTask FetchAsync(std::chrono::milliseconds cacheExpiration);
    // Makes the last successfully fetched values the active ones; true when that
    // changed what is active. Activation is immediate.
    bool Activate();
    // The active fetched value, else the default, else "".
    ConfigValue GetValue(const std::string& key) const;

    const std::string& ServerUrl() const { return serverUrl_; }

private:
    void NoteSuccess();

    std::string serverUrl_;
    std::string caCertificateFile_;
    ConfigSettings settings_;
    std::map<std::string, std::string> defaults_;
    std::map<std::string, std::string> active_;
    std::shared_ptr<FetchJob> job_;        // the newest fetch
    std::shared_ptr<FetchJob> lastGood_;   // the newest fetch that succeeded
    std::shared_ptr<FetchJob> activated_;  // the fetch whose values are active
};
