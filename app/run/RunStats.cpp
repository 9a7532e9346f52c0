/*
 * Logs the live objects and the process's resident memory at fixed steps of run time.
 */
#include "app/run/RunStats.h"

#include <cstdio>
#include <fstream>
#include <unistd.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"

namespace {
constexpr double kReportEvery = 60;  // game seconds
}

double RunStats::ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long long pages = 0, resident = 0;
    if (!(statm >> pages >> resident)) return 0;
    // The second number in statm counts pages, not bytes: 25600 pages of 4096 bytes give 100 MB.
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void RunStats::AfterFrame(const World& world, double now) {
    // A long jump gives one line, not several: at 185 with a report due at 60, the next moves to
    // 240.
    if (now < nextReport_) return;
    while (nextReport_ <= now) nextReport_ += kReportEvery;
    long long objects = 0;
    for (const auto& o : world.Objects())
        if (o->IsAlive()) ++objects;
    char line[128];
    std::snprintf(line, sizeof line, "Run: %.0f game s, %lld objects, %.0f MB resident", now, objects,
                  ResidentMegabytes());
    Debug::Log(line);
}
