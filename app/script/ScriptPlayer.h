// Plays an input script into the world: before each frame, every line due by
// the run's unscaled time presses, releases, sets, clicks, calls or loads. It
// drives the game as the devices do: keys go through the device bindings (the
// window's, when there is one), a press of an on-screen control's name touches
// that control, and an axis an on-screen stick reports is pushed on the stick.
#pragma once
#include <map>
#include <string>

#include "app/devices/ControlMapper.h"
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

    // The bindings the keys go through: the window's, so its overlays hear them.
    void UseMapper(ControlMapper& mapper) { mapper_ = &mapper; }
    ControlMapper& Mapper() { return *mapper_; }

    bool Finished() const { return next_ >= script_.events.size(); }
    const InputScript& Script() const { return script_; }

private:
    std::string Run(World& world, const ScriptEvent& e);
    void SetAxis(World& world, const std::string& name, float value);

    InputScript script_;
    size_t next_ = 0;
    ControlMapper ownMapper_;
    ControlMapper* mapper_ = &ownMapper_;
    std::map<std::string, float> axes_;  // the script's axis values, for the sticks that report two
};
