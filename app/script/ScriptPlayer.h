// Plays an input script into the world: before each frame, every line due by
// the run's unscaled time presses, releases, sets, clicks, calls or loads.
#pragma once
#include <string>

#include "app/script/InputScript.h"

class World;

class ScriptPlayer {
public:
    explicit ScriptPlayer(InputScript script) : script_(std::move(script)) {}

    // What can be checked before the run: key names, scenes, and controls that
    // the bindings table names (others must be registered by the time they are
    // used). Returns "<file> line N: ..." or "".
    std::string Check(const World& world) const;

    // Runs the lines due by `now`; returns the first fault as "<file> line N: ..."
    // (an unknown control, object or operation), or "".
    std::string RunDue(World& world, double now);

    bool Finished() const { return next_ >= script_.events.size(); }
    const InputScript& Script() const { return script_; }

private:
    std::string Run(World& world, const ScriptEvent& e);

    InputScript script_;
    size_t next_ = 0;
};
