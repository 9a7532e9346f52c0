// One run of the game, in a window or headless: the same frame loop either way.
// It sets the services up on the data directory, starts the scene chain, feeds
// the script and the bot into the named controls before each frame, draws or
// captures the frame, and at the end writes the state snapshot and the summary.
#pragma once
#include <functional>
#include <iosfwd>

#include "app/run/CommandLine.h"

// Exit codes.
inline constexpr int kExitDone = 0;
inline constexpr int kExitCannotStart = 1;  // no scenes, no offscreen renderer, ...
inline constexpr int kExitUsage = 2;        // a wrong command line or script

// Registers the game's scenes in the current world.
using SceneRegistrar = std::function<void()>;

// Runs the game and returns the exit code. Messages go to `err`, the summary to `out`.
// A script fault found during the run ends the process at once (LeaveWithoutSaving).
int RunGame(const RunOptions& options, const SceneRegistrar& registerScenes, std::ostream& out,
            std::ostream& err);

// The whole program: parses argv, answers --help and --version, runs.
int RobocityMain(int argc, char** argv, const SceneRegistrar& registerScenes);
