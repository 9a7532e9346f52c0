// 10,000 components with a trivial per-frame callback, driven by the engine's
// frame loop, against a plain loop calling the same callback on the same number
// of heap objects. Prints both per-frame times and the ratio engine / plain.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <vector>

#include "platform/engine/Engine.h"

namespace {
constexpr int kCount = 10000;

class Spinner : public Component {
public:
    float angle = 0;
    void Update() override { angle += 1.5f; }
};

// The same work without the engine: one heap object an entity, its callback
// called virtually. The callback is kept out of line, as the engine's callbacks
// are (they live in other files), so the loop cannot fold it away.
struct PlainBase {
    virtual ~PlainBase() = default;
    virtual void Update() = 0;
};
struct PlainSpinner : PlainBase {
    float angle = 0;
    [[gnu::noinline]] void Update() override { angle += 1.5f; }
};

void BM_EngineFrame(benchmark::State& state) {
    Console::SetEcho(false);
    World world;
    std::vector<Spinner*> spinners;
    for (int i = 0; i < kCount; ++i)
        spinners.push_back(&world.CreateObject("s" + std::to_string(i)).AddComponent<Spinner>());
    world.Frame();
    for (auto _ : state) {
        world.Frame();
        benchmark::DoNotOptimize(spinners.back()->angle);
    }
}
BENCHMARK(BM_EngineFrame)->Repetitions(5);

void BM_PlainLoop(benchmark::State& state) {
    std::vector<std::unique_ptr<PlainBase>> spinners;
    for (int i = 0; i < kCount; ++i) {
        spinners.push_back(std::make_unique<PlainSpinner>());
        // Interleave allocations as the engine's objects are, so memory layout is alike.
        auto filler = std::make_unique<std::string>("s" + std::to_string(i));
        benchmark::DoNotOptimize(filler.get());
    }
    for (auto _ : state) {
        for (auto& s : spinners) s->Update();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PlainLoop)->Repetitions(5);

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        // The fastest repetition of each: the least disturbed by other work on the machine.
        for (auto& r : runs) {
            if (r.run_type != Run::RT_Iteration) continue;
            std::string name = r.run_name.function_name;
            double t = r.GetAdjustedRealTime();
            if (!times.count(name) || t < times[name]) times[name] = t;
        }
    }
    std::map<std::string, double> times;
};
}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    double engine = reporter.times["BM_EngineFrame"], plain = reporter.times["BM_PlainLoop"];
    if (engine > 0 && plain > 0)
        std::printf("engine frame %.1f us, plain loop %.1f us, ratio engine/plain %.2f (target <= 1.2)\n",
                    engine / 1000.0, plain / 1000.0, engine / plain);
    benchmark::Shutdown();
    return 0;
}
