/*
 * Chooses where a run keeps its data and which server it asks, and swaps the process-wide services
 * for the life of a ServiceScope. The constructor keeps what it replaces and the destructor puts
 * it back, so scopes can nest but must end in reverse order of creation. An empty data directory
 * is the sign to stay in memory, from DefaultDataDirectory through to the scope.
 */
#include "platform/services/Services.h"

#include <cstdlib>
#include <system_error>

#include "platform/services/Analytics.h"
#include "platform/engine/Log.h"
#include "platform/services/PlayerPrefs.h"
#include "platform/services/Url.h"

namespace fs = std::filesystem;

namespace {
fs::path& CurrentDirectory() {
    static fs::path dir;
    return dir;
}
}  // namespace

fs::path Services::DefaultDataDirectory() {
    // A relative XDG_DATA_HOME is ignored, as the XDG rules say.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && fs::path(xdg).is_absolute())
        return fs::path(xdg) / "robocity";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local/share/robocity";
    return {};
}

std::string Services::RemoteConfigUrl(const std::string& commandLineUrl) {
    if (!commandLineUrl.empty()) return commandLineUrl;
    const char* env = std::getenv(RemoteConfigUrlVariable);
    // Unset and empty both mean no server, without an error in the log.
    if (!env || !*env) return "";
    if (!ParseHttpUrl(env)) {
        std::string shown = std::string(env).substr(0, 60);
        Debug::LogError(std::string(RemoteConfigUrlVariable) + " is not an http or https URL with a host ('" + shown +
                        "'); the run has no remote configuration");
        return "";
    }
    return env;
}

const fs::path& Services::DataDirectory() {
    return CurrentDirectory();
}

ServiceScope::ServiceScope(ServiceOptions options) : options_(std::move(options)) {
    previousDirectory_ = CurrentDirectory();
    previousAnalyticsFile_ = Analytics::OutputFile();
    CurrentDirectory() = options_.dataDirectory;
    const fs::path& dir = options_.dataDirectory;
    previousStore_ =
        PlayerPrefs::Install(dir.empty() ? PreferenceStore::InMemory()
                                         : PreferenceStore::Open(dir / Services::PreferenceFileName));
    Analytics::SetOutputFile(dir.empty() ? fs::path() : dir / Services::AnalyticsFileName);
    previousRemoteConfig_ = RemoteConfig::Install(
        std::make_unique<RemoteConfig>(options_.remoteConfigUrl, options_.remoteConfigCaFile));
}

ServiceScope::~ServiceScope() {
    // The configuration handed back is destroyed at once, which abandons a fetch still running.
    RemoteConfig::Install(std::move(previousRemoteConfig_));
    Analytics::SetOutputFile(previousAnalyticsFile_);
    PlayerPrefs::Install(std::move(previousStore_));  // the store goes, saving on its way
    CurrentDirectory() = previousDirectory_;
    // Comes last, since the departing store still writes into this directory.
    if (removeDirectory_) {
        // The error_code overload is needed: an exception leaving a destructor would end the
        // process.
        std::error_code ec;
        fs::remove_all(options_.dataDirectory, ec);
    }
}

PreferenceStore& ServiceScope::Store() {
    return PlayerPrefs::Store();
}

std::unique_ptr<ServiceScope> ServiceScope::InTemporaryDirectory(std::string remoteConfigUrl) {
    std::string pattern = (fs::temp_directory_path() / "robocity-XXXXXX").string();
    ServiceOptions options;
    // mkdtemp fills in the X's in place. On failure it returns null, the directory stays empty,
    // and the scope runs in memory with nothing to remove.
    if (char* made = mkdtemp(pattern.data())) options.dataDirectory = made;
    options.remoteConfigUrl = std::move(remoteConfigUrl);
    auto scope = std::make_unique<ServiceScope>(std::move(options));
    scope->removeDirectory_ = !scope->DataDirectory().empty();
    return scope;
}
