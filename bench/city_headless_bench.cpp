// The city headless at its default population, as the bot plays it: game
// seconds per wall second, and the process's peak memory.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <sstream>

#include "app/run/GameRun.h"
#include "scenes/GameScenes.h"

namespace {
constexpr double kGameSeconds = 60;

void CityHeadless(benchmark::State& state) {
    double wall = 0, frames = 0;
    auto dir = std::filesystem::temp_directory_path() / ("robocity-bench-" + std::to_string(getpid()));
    for (auto _ : state) {
        std::filesystem::remove_all(dir);
        RunOptions o;
        o.headless = true;
        o.scene = "5";
        o.seconds = kGameSeconds;
        o.bot = true;
        o.seed = 1;
        o.dataDir = dir.string();
        std::ostringstream out, err;
        auto start = std::chrono::steady_clock::now();
        int code = RunGame(o, RegisterGameScenes, out, err);
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        frames += static_cast<double>(*o.FrameLimit());
        if (code != 0) state.SkipWithError(("the run failed: " + err.str()).c_str());
    }
    std::filesystem::remove_all(dir);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    double runs = static_cast<double>(state.iterations());
    state.counters["game_s_per_wall_s"] = kGameSeconds * runs / wall;
    state.counters["frames_per_wall_s"] = frames / wall;
    state.counters["peak_memory_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(CityHeadless)->Unit(benchmark::kSecond)->Iterations(3)->UseRealTime();
}  // namespace

BENCHMARK_MAIN();
