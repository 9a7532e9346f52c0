// The application: its version, quitting, opening links, network reachability
// and the screen sleep setting.
#pragma once
#include <filesystem>
#include <string>
#include <string_view>

enum class NetworkReachability { NotReachable, ReachableViaLocalAreaNetwork };

namespace SleepTimeout {
constexpr int NeverSleep = -1;     // the screen stays on
constexpr int SystemSetting = -2;  // the desktop's own setting
}  // namespace SleepTimeout

class Application {
public:
    // Set by the build from the project's version.
    static const std::string& version();

    // The folder of the game's own data files: $ROBOCITY_GAME_DATA when set,
    // else share/robocity/data beside the installed program's bin folder, else
    // the data folder of the source tree the build came from.
    static std::filesystem::path dataPath();

    // Asks the app to end after this frame; the preference store is saved now.
    static void Quit();
    static bool QuitRequested();
    static void ClearQuitRequest();  // the app (or a test) has handled it

    // Opens an http or https link in the desktop's browser (xdg-open, started
    // without a shell). Anything else is refused with a log line. True when started.
    static bool OpenURL(std::string_view url);

    // Reachable when a remote-configuration URL is set and its host resolves.
    static NetworkReachability internetReachability();

    // Seconds without input before the screen may sleep, or a SleepTimeout value.
    static inline int sleepTimeout = SleepTimeout::SystemSetting;
};
