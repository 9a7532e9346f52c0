// The command line of robocity: what a run is asked to do, read from argv.
// Reading never touches the disk; a fault names the argument it is about.
#pragma once
#include <functional>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class View;
class World;

struct RunOptions {
    bool headless = false;
    std::string scene;  // a build index or a scene name; empty: the start chain
    std::optional<double> seconds;
    std::optional<int> frames;
    float step = 1.0f / 60.0f;
    bool stepGiven = false;  // the window runs real frames unless a step is given
    uint32_t seed = 1;
    std::string dataDir;  // empty: the services' default directory
    std::string remoteConfig;
    std::string inputFile;
    bool bot = false;
    bool pilot = false;  // plays the city session through the devices (for --record)
    std::string screenshot;
    std::optional<double> screenshotAt;  // empty: the last frame
    std::string state;
    std::string record;  // a window session's devices, written as a replayable script
    bool version = false;
    bool help = false;
    // Not on the command line: called after the screenshot frame is drawn (the benchmark times more draws).
    std::function<void(World&, View&)> afterScreenshot;

    // The number of frames the run is bounded to, if it is.
    std::optional<long long> FrameLimit() const;
};

struct CommandLineResult {
    RunOptions options;
    std::string error;  // empty when the command line is good
    explicit operator bool() const { return error.empty(); }
};

CommandLineResult ParseCommandLine(const std::vector<std::string>& args);
CommandLineResult ParseCommandLine(int argc, char** argv);

// The --help text.
std::string UsageText();
