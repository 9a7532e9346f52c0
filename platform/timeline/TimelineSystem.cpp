#include "platform/timeline/TimelineSystem.h"

#include <algorithm>

#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/timeline/PlayableDirector.h"

TimelineSystem& TimelineSystem::Current() { return World::Current()->GetModule<TimelineSystem>(); }

void TimelineSystem::Update(float step) {
    // A copy: markers may start or stop directors. Destruction waits for the
    // end of the frame, so every pointer stays good through this pass.
    std::vector<PlayableDirector*> batch = directors_;
    for (PlayableDirector* d : batch) {
        if (!d->IsActiveAndEnabled() || !d->isPlaying()) continue;
        switch (d->timeUpdateMode) {
            case DirectorUpdateMode::GameTime: d->Step(step); break;
            case DirectorUpdateMode::UnscaledGameTime: d->Step(Time::unscaledDeltaTime()); break;
            case DirectorUpdateMode::Manual: break;
        }
    }
}

void TimelineSystem::Add(PlayableDirector& director) {
    if (std::find(directors_.begin(), directors_.end(), &director) == directors_.end()) directors_.push_back(&director);
}

void TimelineSystem::Remove(PlayableDirector& director) { std::erase(directors_, &director); }
