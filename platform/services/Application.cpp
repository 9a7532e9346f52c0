/*
 * Answers questions about the running program and acts on the desktop for it. Quitting is only a
 * flag: a request sets it and saves the preferences at once, and it stays set until it is cleared.
 * Links and the reachability test share one gate, ParseHttpUrl, so text that it rejects starts
 * neither a process nor a name lookup.
 */
#include "platform/services/Application.h"

#include <netdb.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <cstring>
#include <thread>

#include "platform/engine/Log.h"
#include "platform/services/PlayerPrefs.h"
#include "platform/services/RemoteConfig.h"
#include "platform/services/Url.h"

extern char** environ;

namespace {
bool quitRequested = false;
}

const std::string& Application::version() {
    static const std::string text = ROBOCITY_VERSION;
    return text;
}

std::filesystem::path Application::dataPath() {
    // An empty variable counts as unset.
    if (const char* set = std::getenv("ROBOCITY_GAME_DATA"); set && *set) return set;
    std::error_code error;
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        // Two parents up drop the program's name and its folder: /usr/bin/robocity gives
        // /usr/share/robocity/data.
        std::filesystem::path installed = program.parent_path().parent_path() / "share" / "robocity" / "data";
        if (std::filesystem::is_directory(installed, error)) return installed;
    }
    return ROBOCITY_SOURCE_DATA;
}

void Application::Quit() {
    quitRequested = true;
    PlayerPrefs::Save();
}

bool Application::QuitRequested() {
    return quitRequested;
}
void Application::ClearQuitRequest() {
    quitRequested = false;
}

bool Application::OpenURL(std::string_view url) {
    if (!ParseHttpUrl(url)) {
        Debug::LogWarning("Application.OpenURL refused \"" + std::string(url) +
                          "\": only http and https links open");
        return false;
    }
    // The link is one argument of xdg-open, never a shell's command line.
    std::string link(url);
    char program[] = "xdg-open";
    char* argv[] = {program, link.data(), nullptr};
    pid_t pid = 0;
    // posix_spawnp returns the error number itself instead of setting errno, so rc goes to
    // strerror.
    int rc = posix_spawnp(&pid, program, nullptr, nullptr, argv, environ);
    if (rc != 0) {
        Debug::LogError("Application.OpenURL could not start xdg-open: " + std::string(std::strerror(rc)));
        return false;
    }
    // Reaped in the background, so no finished opener stays behind as a zombie.
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
    return true;
}

NetworkReachability Application::internetReachability() {
    std::optional<Url> url = ParseHttpUrl(RemoteConfig::DefaultInstance().ServerUrl());
    if (!url) return NetworkReachability::NotReachable;
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    // Only the outcome of the lookup counts: no connection is made, and the call blocks until the
    // resolver answers.
    int rc = getaddrinfo(url->host.c_str(), nullptr, &hints, &found);
    if (found) freeaddrinfo(found);
    return rc == 0 ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}
