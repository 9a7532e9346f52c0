// The city's population: the city scene with its districts filled and shown
// round the player at the start, at the default number of civilians a
// district and at 4 and 16 times as many (without traffic); the traffic alone
// at its default number of cars a district and 4 times as many; and the
// whole city frame with both at their defaults. Simulation only (a headless world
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
#include "population/TrafficCarHealth.h"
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
    int driving = 0;  // traffic cars active round the player
    int cars = 0;     // traffic cars in the city
};

double PeakMemoryMB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

Figures Measure(int civiliansPerDistrict, int carsPerDistrict, int frames) {
    auto services = ServiceScope::InTemporaryDirectory();
    PlayerPrefs::SetInt(PrefKeys::GamePlayFirstRun, 1);  // no fly-through
    World world(kFrameStep, 1);
    RegisterGameScenes();
    CitySceneOptions options;
    options.civiliansPerDistrict = civiliansPerDistrict;
    options.carsPerDistrict = carsPerDistrict;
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
    for (TrafficCarHealth* c : world.FindObjectsOfType<TrafficCarHealth>(true)) {
        if (c->DummyCar) continue;
        ++f.cars;
        if (c->gameObject->ActiveInHierarchy()) ++f.driving;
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
    const int cars = CitySceneOptions{}.carsPerDistrict;
    auto best = [&](int civilians, int carsPerDistrict) {
        Figures fastest;
        fastest.frameMs = 1e300;
        for (int r = 0; r < repeats; ++r)
            if (Figures f = Measure(civilians, carsPerDistrict, frames); f.frameMs < fastest.frameMs) fastest = f;
        return fastest;
    };
    double frameMs[3] = {};
    const int scales[3] = {1, 4, 16};
    for (int s = 0; s < 3; ++s) {
        if (only && scales[s] != only) continue;
        const Figures f = best(base * scales[s], 0);
        frameMs[s] = f.frameMs;
        std::printf("population %2dx (%3d a district): %5d civilians, %4d walking near the player: %.3f ms a frame, "
                    "%.1f ms a game second, peak memory %.1f MB\n",
                    scales[s], base * scales[s], f.members, f.walking, f.frameMs, f.frameMs * 60, PeakMemoryMB());
    }

    // The traffic alone, and the city with everyone at the defaults.
    double trafficMs[2] = {};
    const int trafficScales[2] = {1, 4};
    for (int s = 0; s < 2 && !only; ++s) {
        const Figures f = best(0, cars * trafficScales[s]);
        trafficMs[s] = f.frameMs;
        std::printf("traffic %2dx (%3d a district): %5d cars, %4d driving near the player: %.3f ms a frame, "
                    "%.1f ms a game second, peak memory %.1f MB\n",
                    trafficScales[s], cars * trafficScales[s], f.cars, f.driving, f.frameMs, f.frameMs * 60,
                    PeakMemoryMB());
    }
    if (!only || only == 1) std::printf("population-1x-frame-ms %.3f\n", frameMs[0]);
    if (only) return 0;
    const Figures city = best(base, cars);
    std::printf("city (%d civilians and %d cars a district): %d walking and %d driving near the player: %.3f ms a "
                "frame\n",
                base, cars, city.walking, city.driving, city.frameMs);
    std::printf("population-16x-frame-ratio %.3f\n", frameMs[2] / frameMs[0]);
    std::printf("traffic-1x-frame-ms %.3f\n", trafficMs[0]);
    std::printf("traffic-4x-frame-ratio %.3f\n", trafficMs[1] / trafficMs[0]);
    std::printf("city-frame-ms %.3f\n", city.frameMs);
    return 0;
}
