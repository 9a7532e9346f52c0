// The city's population: the city scene with its districts filled and shown
// round the player at the start, at the default population and at 4 and 16
// times as much: every district's civilians, every lane's cars and the police
// cap scaled together. Then the traffic alone at its default number of cars a
// district and 4 times as many. Simulation only (a headless world draws
// nothing), one thread. For each: wall milliseconds a frame (mean, 50th and
// 99th percentile) and a game second, the members out near the player, and the
// process's peak memory so far. The default city runs first, so the peak
// memory printed after it is the default city's. Each figure is the least of
// several repetitions (the machine is shared). The output ends with one line a
// figure, for scripts to read.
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
#include <vector>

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

struct Population {
    int civiliansPerDistrict = 0;
    int carsPerDistrict = 0;
    int policeScale = 1;  // times the scene's cap on police units out at once
};

struct Figures {
    double frameMs = 0;  // mean
    double p50Ms = 0, p99Ms = 0;
    int walking = 0;  // civilians active round the player
    int members = 0;  // civilians in the city
    int driving = 0;  // traffic cars active round the player
    int cars = 0;     // traffic cars in the city
    int policeCap = 0;
    int policeOut = 0;  // units dispatched (none while the player is not wanted)

    // The least of each figure over two runs.
    void KeepLeast(const Figures& other) {
        frameMs = std::min(frameMs, other.frameMs);
        p50Ms = std::min(p50Ms, other.p50Ms);
        p99Ms = std::min(p99Ms, other.p99Ms);
    }
};

double PeakMemoryMB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// The frame time below which a share of the frames fall.
double Percentile(std::vector<double> ms, double share) {
    const size_t at = std::min(ms.size() - 1, static_cast<size_t>(share * static_cast<double>(ms.size())));
    std::nth_element(ms.begin(), ms.begin() + static_cast<std::ptrdiff_t>(at), ms.end());
    return ms[at];
}

Figures Measure(const Population& population, int frames) {
    auto services = ServiceScope::InTemporaryDirectory();
    PlayerPrefs::SetInt(PrefKeys::GamePlayFirstRun, 1);  // no fly-through
    World world(kFrameStep, 1);
    RegisterGameScenes();
    CitySceneOptions options;
    options.civiliansPerDistrict = population.civiliansPerDistrict;
    options.carsPerDistrict = population.carsPerDistrict;
    CitySceneSettings() = options;
    SceneManager::LoadScene(GameScenes::City);
    world.Frame();
    Figures f;
    if (GameManager* hub = GameManager::Instance.get()) {
        hub->MaximumNumberOfPoliceCars *= population.policeScale;
        f.policeCap = hub->MaximumNumberOfPoliceCars;
        hub->ActivateMasterUI();
    }
    for (int i = 0; i < kFillFrames; ++i) world.Frame();

    for (CivilianHealth* c : world.FindObjectsOfType<CivilianHealth>(true)) {
        ++f.members;
        if (c->gameObject->ActiveInHierarchy()) ++f.walking;
    }
    for (TrafficCarHealth* c : world.FindObjectsOfType<TrafficCarHealth>(true)) {
        if (c->DummyCar) continue;
        ++f.cars;
        if (c->gameObject->ActiveInHierarchy()) ++f.driving;
    }
    std::vector<double> frameMs(static_cast<size_t>(frames));
    auto start = std::chrono::steady_clock::now();
    for (double& ms : frameMs) {
        auto before = std::chrono::steady_clock::now();
        world.Frame();
        ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - before).count();
    }
    f.frameMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / frames;
    f.p50Ms = Percentile(frameMs, 0.50);
    f.p99Ms = Percentile(frameMs, 0.99);
    if (GameManager* hub = GameManager::Instance.get()) f.policeOut = hub->ActivePoliceCars;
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
    const int civilians = CitySceneOptions{}.civiliansPerDistrict;
    const int cars = CitySceneOptions{}.carsPerDistrict;
    auto least = [&](const Population& population) {
        Figures best = Measure(population, frames);
        for (int r = 1; r < repeats; ++r) best.KeepLeast(Measure(population, frames));
        return best;
    };

    Figures scaled[3];
    double defaultCityMemoryMB = 0;
    const int scales[3] = {1, 4, 16};
    for (int s = 0; s < 3; ++s) {
        if (only && scales[s] != only) continue;
        const int k = scales[s];
        const Figures f = least({civilians * k, cars * k, k});
        scaled[s] = f;
        if (k == 1) defaultCityMemoryMB = PeakMemoryMB();
        std::printf("population %2dx (%3d civilians and %3d cars a district, police cap %2d): %5d civilians, %4d "
                    "walking near the player, %4d cars, %3d driving, %d police out: %.3f ms a frame (p50 %.3f, p99 "
                    "%.3f), %.1f ms a game second, peak memory %.1f MB\n",
                    k, civilians * k, cars * k, f.policeCap, f.members, f.walking, f.cars, f.driving, f.policeOut,
                    f.frameMs, f.p50Ms, f.p99Ms, f.frameMs * 60, PeakMemoryMB());
    }

    // The traffic alone.
    double trafficMs[2] = {};
    const int trafficScales[2] = {1, 4};
    for (int s = 0; s < 2 && !only; ++s) {
        const Figures f = least({0, cars * trafficScales[s], 1});
        trafficMs[s] = f.frameMs;
        std::printf("traffic %2dx (%3d a district): %5d cars, %4d driving near the player: %.3f ms a frame, "
                    "%.1f ms a game second, peak memory %.1f MB\n",
                    trafficScales[s], cars * trafficScales[s], f.cars, f.driving, f.frameMs, f.frameMs * 60,
                    PeakMemoryMB());
    }
    if (!only) {
        std::printf("population-4x-frame-ratio %.3f\n", scaled[1].frameMs / scaled[0].frameMs);
        std::printf("traffic-1x-frame-ms %.3f\n", trafficMs[0]);
        std::printf("traffic-4x-frame-ratio %.3f\n", trafficMs[1] / trafficMs[0]);
        std::printf("city-frame-ms %.3f\n", scaled[0].frameMs);  // the default city: everyone at the defaults
    }
    if (!only || only == 1) {
        std::printf("population-1x-frame-ms %.3f\n", scaled[0].frameMs);
        std::printf("population-1x-frame-ms-p99 %.3f\n", scaled[0].p99Ms);
    }
    if (!only) std::printf("population-16x-frame-ratio %.3f\n", scaled[2].frameMs / scaled[0].frameMs);
    if (!only || only == 1) std::printf("peak-memory-mb %.1f\n", defaultCityMemoryMB);
    return 0;
}
