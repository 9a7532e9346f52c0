#include "app/run/SessionLog.h"

#include "app/bot/GameReader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"

namespace {
constexpr double kLookEvery = 0.25;  // game seconds: every form held, every quest step is seen

std::string Count(int n, const char* one) { return std::to_string(n) + " " + one + (n == 1 ? "" : "s"); }
}  // namespace

void SessionLog::AfterFrame(const World& world, double now) {
    if (now < nextLook_) return;
    nextLook_ = now + kLookEvery;
    CityView v = eyes_.Look(world);
    if (!v.playing) {
        inCity_ = false;
        return;
    }
    Compare(world, v);
}

void SessionLog::Compare(const World& world, const CityView& v) {
    if (!hub_) hub_ = botread::Find(world, "GameManager");
    const Component* hub = hub_.get();
    const int police = hub ? botread::Int(*hub, "ActivePoliceCars") : 0;
    const std::string pathEnd = v.pathEnd ? v.pathEnd->name : "";
    if (!inCity_) {
        // A new visit: what it starts with is the baseline, said once.
        inCity_ = true;
        form_ = v.form;
        stars_ = v.stars;
        police_ = police;
        onQuest_ = v.onQuest;
        quest_ = v.quest;
        pathEnd_ = pathEnd;
        dead_ = v.dead;
        Debug::Log(std::string("Session: in the city as the ") + FormName(v.form) + ", quest " +
                   std::to_string(v.quest + 1) + " next");
        return;
    }
    if (v.form != form_) Debug::Log(std::string("Session: the player is the ") + FormName(v.form));
    if (v.stars != stars_)
        Debug::Log(v.stars > 0 ? "Session: wanted, " + Count(v.stars, "star") : "Session: no longer wanted");
    if (police != police_) Debug::Log("Session: " + Count(police, "police car") + " out");
    if (v.onQuest && !onQuest_) Debug::Log("Session: quest " + std::to_string(v.quest + 1) + " taken");
    if (pathEnd != pathEnd_ && !pathEnd.empty()) Debug::Log("Session: the path line leads to " + pathEnd);
    if (v.quest != quest_)
        Debug::Log("Session: quest " + std::to_string(quest_ + 1) + " completed; quest " + std::to_string(v.quest + 1) +
                   " next");
    if (v.dead && !dead_) Debug::Log("Session: the player is down");
    form_ = v.form;
    stars_ = v.stars;
    police_ = police;
    onQuest_ = v.onQuest;
    quest_ = v.quest;
    pathEnd_ = pathEnd;
    dead_ = v.dead;
}
