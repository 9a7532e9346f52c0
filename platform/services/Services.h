// Setting the services up for a run: the data directory that holds the
// preference store (prefs.sqlite) and the analytics file (analytics.jsonl), and
// the remote-configuration server.
#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "platform/services/PreferenceStore.h"
#include "platform/services/RemoteConfig.h"

struct ServiceOptions {
    std::filesystem::path dataDirectory;  // empty: nothing on disk, everything in memory
    std::string remoteConfigUrl;          // empty: no server
    std::string remoteConfigCaFile;       // empty: the system's certificates
};

namespace Services {
constexpr const char* PreferenceFileName = "prefs.sqlite";
constexpr const char* AnalyticsFileName = "analytics.jsonl";
constexpr const char* RemoteConfigUrlVariable = "ROBOCITY_REMOTE_CONFIG_URL";

// $XDG_DATA_HOME/robocity, or ~/.local/share/robocity (empty when there is no home).
std::filesystem::path DefaultDataDirectory();
// The URL given on the command line, else the one in ROBOCITY_REMOTE_CONFIG_URL, else "".
// An environment URL that is not http or https with a host is logged as an error and gives "".
std::string RemoteConfigUrl(const std::string& commandLineUrl);
// The data directory of the innermost live scope (empty before any).
const std::filesystem::path& DataDirectory();
}  // namespace Services

// Starts the services on a data directory for as long as it lives: installs the
// preference store, the analytics file and a remote configuration; at its end it
// saves and closes the store and puts back what was there before.
class ServiceScope {
public:
    explicit ServiceScope(ServiceOptions options);
    ~ServiceScope();
    ServiceScope(const ServiceScope&) = delete;
    ServiceScope& operator=(const ServiceScope&) = delete;

    // A scope on a fresh temporary directory, removed when the scope ends (tests).
    static std::unique_ptr<ServiceScope> InTemporaryDirectory(std::string remoteConfigUrl = "");

    const std::filesystem::path& DataDirectory() const { return options_.dataDirectory; }
    PreferenceStore& Store();

private:
    ServiceOptions options_;
    bool removeDirectory_ = false;
    std::filesystem::path previousDirectory_;
    std::filesystem::path previousAnalyticsFile_;
    std::unique_ptr<PreferenceStore> previousStore_;
    std::unique_ptr<RemoteConfig> previousRemoteConfig_;
};
