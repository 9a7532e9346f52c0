// The timeline module: steps every playing director once a frame, after the
// per-frame callbacks.
#pragma once
#include <vector>

#include "platform/engine/Module.h"

class PlayableDirector;

class TimelineSystem : public Module {
public:
    static TimelineSystem& Current();

    void Update(float step) override;
    void Add(PlayableDirector& director);
    void Remove(PlayableDirector& director);

private:
    std::vector<PlayableDirector*> directors_;
};
