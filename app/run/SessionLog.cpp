/*
 * Turns the difference between two looks at the city into log lines. AfterFrame takes a look when
 * one is due and passes it to Compare, which sets it against the previous one in `seen_`. Leaving
 * the city clears `inCity_`, so the next visit starts from a new baseline instead of being
 * compared with the old one.
 */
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
    // Counted from now, not from the due time, so a slow frame brings no burst of looks to catch
    // up.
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
    const Seen now{v.form,    v.stars, hub ? botread::Int(*hub, "ActivePoliceCars") : 0, v.onQuest,
                   v.quest,   v.pathEnd ? v.pathEnd->name : "", v.dead};
    const Seen was = seen_;
    // Stored before the early return below, so the first look of a visit becomes the baseline for
    // the second.
    seen_ = now;
    if (!inCity_) {
        // A new visit: what it starts with is the baseline, said once.
        inCity_ = true;
        Debug::Log(std::string("Session: in the city as the ") + FormName(now.form) + ", quest " +
                   std::to_string(now.quest + 1) + " next");
        return;
    }
    if (now.form != was.form) Debug::Log(std::string("Session: the player is the ") + FormName(now.form));
    if (now.stars != was.stars)
        Debug::Log(now.stars > 0 ? "Session: wanted, " + Count(now.stars, "star") : "Session: no longer wanted");
    if (now.police != was.police) Debug::Log("Session: " + Count(now.police, "police car") + " out");
    if (now.onQuest && !was.onQuest) Debug::Log("Session: quest " + std::to_string(now.quest + 1) + " taken");
    // A path that ends is stored but not logged, so a later path to the same place is announced
    // again.
    if (now.pathEnd != was.pathEnd && !now.pathEnd.empty())
        Debug::Log("Session: the path line leads to " + now.pathEnd);
    if (now.quest != was.quest)
        Debug::Log("Session: quest " + std::to_string(was.quest + 1) + " completed; quest " +
                   std::to_string(now.quest + 1) + " next");
    if (now.dead && !was.dead) Debug::Log("Session: the player is down");
}
