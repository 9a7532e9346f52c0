// Running the program as a child process, as a player's shell would, with its
// output captured and a bound on how long it may take.
#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <vector>

struct ChildResult {
    int exitCode = -1;  // -1 when it did not exit by itself
    bool timedOut = false;
    std::string out, err;
};

// Runs `exe` with `args`. The child has no display (DISPLAY and WAYLAND_DISPLAY
// unset) and the `env` additions; it is killed after `timeoutSeconds`.
ChildResult RunChild(const std::string& exe, const std::vector<std::string>& args,
                     const std::map<std::string, std::string>& env = {}, int timeoutSeconds = 480);

// A fresh directory under the system's temporary one, removed with everything in it.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::string operator/(const std::string& name) const { return (path_ / name).string(); }
    // Writes a file in the directory and returns its path.
    std::string Write(const std::string& name, const std::string& text) const;

private:
    std::filesystem::path path_;
};

std::string ReadText(const std::string& path);

// A virtual X display (Xvfb) for as long as it lives, so the window run can be
// tested without a screen. Empty Display() when Xvfb cannot be started.
class VirtualDisplay {
public:
    VirtualDisplay(int width, int height);
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;
    const std::string& Display() const { return display_; }

private:
    int pid_ = -1;
    std::string display_;
};
