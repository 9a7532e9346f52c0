// The city's population: the city scene with its districts filled and shown
// round the player at the start, at the default number of civilians a
// district and at 4 and 16 times as many. Simulation only (a headless world
// draws nothing). For each: wall milliseconds a frame and a game second, the
// members walking, and the process's peak memory so far. Each frame figure is
// the fastest of several repetitions (the machine is shared). The output ends
// with one line a figure, for scripts to read.
//
//   bench_population [--repeats R] [--frames N] [--only S]
//
// --only S measures one scale (1, 4 or 16) and prints its lines, for profiling.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/engine/Engine.h"
#include "platform/services/PlayerPrefs.h"
#include "platform/services/Services.h"
#include "population/CivilianHealth.h"
#include "scenes/GameScenes.h"
#include "session/GameManager.h"
#include "session/PrefKeys.h"

namespace {
constexpr float kFrameStep = 1.0f / 60.0f;
constexpr int kFillFrames = 600;  // ten seconds: every district filled, the start popup gone

struct Figures {
    double frameMs = 0;
    int walking = 0;  // civilians active round the player
    int members = 0;  // civilians in the city
};

double PeakMemoryMB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

Figures Measure(int civiliansPerDistrict, int frames) {
    auto services = ServiceScope::InTemporaryDirectory();
    PlayerPrefs::SetInt(PrefKeys::GamePlayFirstRun, 1);  // no fly-through
    World world(kFrameStep, 1);
    RegisterGameScenes();
    CitySceneOptions options;
    options.civiliansPerDistrict = civiliansPerDistrict;
    CitySceneSettings() = options;
    SceneManager::LoadScene(GameScenes::City);
    world.Frame();
    if (GameManager* hub = GameManager::Instance.get()) hub->ActivateMasterUI();
    for (int i = 0; i < kFillFrames; ++i) world.Frame();

    Figures f;
    for (CivilianHealth* c : world.FindObjectsOfType<CivilianHealth>(true)) {
        ++f.members;
        if (c->gameObject->ActiveInHierarchy()) ++f.walking;
    }
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) world.Frame();
    f.frameMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / frames;
    CitySceneSettings() = {};
    return f;
}
}  // namespace

int main(int argc, char** argv) {
    int repeats = 3, frames = 600, only = 0;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--repeats") && i + 1 < argc) repeats = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--frames") && i + 1 < argc) frames = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--only") && i + 1 < argc) only = std::atoi(argv[++i]);
        else repeats = 0;
    }
    if (repeats < 1 || frames < 1 || (only != 0 && only != 1 && only != 4 && only != 16)) {
        std::fprintf(stderr,
                     "bench_population: --repeats R and --frames N take positive numbers, --only takes 1, 4 or 16\n");
        return 2;
    }
    Console::SetEcho(false);
    const int base = CitySceneOptions{}.civiliansPerDistrict;
    double frameMs[3] = {};
    const int scales[3] = {1, 4, 16};
    for (int s = 0; s < 3; ++s) {
        if (only && scales[s] != only) continue;
        Figures best;
        best.frameMs = 1e300;
        for (int r = 0; r < repeats; ++r) {
            Figures f = Measure(base * scales[s], frames);
            if (f.frameMs < best.frameMs) best = f;
        }
        frameMs[s] = best.frameMs;
        std::printf("population %2dx (%3d a district): %5d civilians, %4d walking near the player: %.3f ms a frame, "
                    "%.1f ms a game second, peak memory %.1f MB\n",
                    scales[s], base * scales[s], best.members, best.walking, best.frameMs, best.frameMs * 60,
                    PeakMemoryMB());
    }
    if (!only || only == 1) std::printf("population-1x-frame-ms %.3f\n", frameMs[0]);
    if (!only) std::printf("population-16x-frame-ratio %.3f\n", frameMs[2] / frameMs[0]);
    return 0;
}
