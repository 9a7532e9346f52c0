// What a player would tell of a city session, as lines in the log: the form
// the player is in, the wanted level and the police out, the quest taken,
// where its path line leads and the quest finished, the player down. Read by
// the names the hub publishes (as the state snapshot reads them), a few times
// a game second, so a replayed or recorded session's log shows its moments.
#pragma once
#include <string>

#include "app/bot/CityView.h"
#include "platform/engine/Object.h"

class Component;
class World;

class SessionLog {
public:
    // After each frame, at the run's unscaled time.
    void AfterFrame(const World& world, double now);

private:
    void Compare(const World& world, const CityView& v);

    // What the last look saw.
    struct Seen {
        Form form = Form::Robot;
        int stars = 0;
        int police = 0;
        bool onQuest = false;
        int quest = 0;
        std::string pathEnd;
        bool dead = false;
    };

    CityEyes eyes_;
    Ref<const Component> hub_;
    double nextLook_ = 0;
    bool inCity_ = false;
    Seen seen_;
};
