// The city headless. Four measures:
//   - the bot playing the whole game as the headless demo plays it (from a fresh
//     data directory: the start chain, the menu, the guided tutorial, the city):
//     game seconds per wall second, of the fastest run;
//   - one city frame drawn offscreen from the robot's camera: milliseconds a
//     draw, draw calls, shapes drawn and culled;
//   - the city scene's frame cost with its one player, at the default size and
//     at a larger one (16 times the blocks by default);
//   - the cost of N capsule bodies walking the sidewalk waypoints of the
//     default city at 50 Hz, against the same city empty.
// Each frame figure is the fastest of several repetitions (the machine is
// shared). The output ends with one line a figure, for scripts to read.
//
//   bench_city_headless [--blocks AxB] [--walkers N] [--repeats R] [--only city|walkers]
//                       [google benchmark flags]
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/gfx/View.h"
#include "app/run/GameRun.h"
#include "platform/engine/Engine.h"
#include "platform/packages/thirdperson/CharacterMotor.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/services/Services.h"
#include "scenes/GameScenes.h"
#include "scenes/city/CityGenerator.h"

namespace {
// The headless demo's run (scripts/play.sh without a display), without its pictures.
constexpr double kBotGameSeconds = 420;
constexpr uint32_t kBotSeed = 3;
constexpr int kTimedDraws = 10;
constexpr float kPhysicsRate = 50;  // one fixed step a frame
constexpr int kWarmUpFrames = 120;
// The city scene's props (trees and the like) are woken by their own placement;
// a settled body falls asleep after two seconds at rest: the scene runs ten first.
constexpr int kCitySettleFrames = 600;
constexpr int kTimedFrames = 300;

// The bot's game seconds per wall second, once its run has been measured.
double botRealtimeFactor = 0;

struct Options {
    int blocksAcross = 16, blocksAlong = 16;
    int walkers = 1000;
    int repeats = 3;
    std::string part;  // "city" or "walkers": only that measure (for profiling)
};

double PeakMemoryMB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// The mean wall milliseconds of `kTimedFrames` frames after a warm-up.
double TimeFrames(World& world, int warmUp = kWarmUpFrames) {
    for (int i = 0; i < warmUp; ++i) world.Frame();
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kTimedFrames; ++i) world.Frame();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() /
           kTimedFrames;
}

template <class Measure>
double Fastest(int repeats, Measure measure) {
    double best = 1e300;
    for (int i = 0; i < repeats; ++i) best = std::min(best, measure());
    return best;
}

// ---- the bot's run --------------------------------------------------------

void CityHeadless(benchmark::State& state) {
    double fastest = 1e300, frames = 0;
    auto dir = std::filesystem::temp_directory_path() / ("robocity-bench-" + std::to_string(getpid()));
    for (auto _ : state) {
        std::filesystem::remove_all(dir);
        RunOptions o;
        o.headless = true;
        o.seconds = kBotGameSeconds;
        o.bot = true;
        o.seed = kBotSeed;
        o.dataDir = dir.string();
        std::ostringstream out, err;
        auto start = std::chrono::steady_clock::now();
        int code = RunGame(o, RegisterGameScenes, out, err);
        fastest = std::min(fastest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        frames = static_cast<double>(*o.FrameLimit());
        if (code != 0) state.SkipWithError(("the run failed: " + err.str()).c_str());
    }
    std::filesystem::remove_all(dir);
    botRealtimeFactor = kBotGameSeconds / fastest;
    state.counters["game_s_per_wall_s"] = botRealtimeFactor;
    state.counters["frames_per_wall_s"] = frames / fastest;
    state.counters["peak_memory_MB"] = PeakMemoryMB();
}
BENCHMARK(CityHeadless)->Unit(benchmark::kSecond)->Iterations(3)->UseRealTime();

// A city frame drawn offscreen from the robot's camera a few seconds in:
// wall milliseconds a draw, and the draw calls and shapes it took.
void CityFrameDraw(benchmark::State& state) {
    auto dir = std::filesystem::temp_directory_path() / ("robocity-bench-draw-" + std::to_string(getpid()));
    DrawStats stats;
    double total = 0;
    int draws = 0;
    for (auto _ : state) {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        RunOptions o;
        o.headless = true;
        o.scene = "5";
        o.seconds = 6;
        o.bot = true;
        o.seed = 1;
        o.dataDir = dir.string();
        o.screenshot = (dir / "frame.png").string();
        o.screenshotAt = 5;
        o.afterScreenshot = [&](World& world, View& view) {
            std::string error;
            for (int i = 0; i < kTimedDraws; ++i) {
                if (!view.Draw(world, nullptr, error)) return;
                stats = view.LastDrawStats();
                total += stats.milliseconds;
                ++draws;
            }
        };
        std::ostringstream out, err;
        if (RunGame(o, RegisterGameScenes, out, err) != 0) state.SkipWithError(("the run failed: " + err.str()).c_str());
    }
    std::filesystem::remove_all(dir);
    if (draws == 0) return;
    state.counters["draw_ms"] = total / draws;
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["shapes_drawn"] = stats.shapesDrawn;
    state.counters["shapes_culled"] = stats.shapesCulled;
}
BENCHMARK(CityFrameDraw)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

// ---- the city scene at a size ---------------------------------------------

double CitySceneFrameMs(int across, int along) {
    auto services = ServiceScope::InTemporaryDirectory();
    World world(1.0f / 60.0f, 1);
    RegisterGameScenes();
    CitySceneSettings() = {across, along};
    SceneManager::LoadScene(GameScenes::City);
    double ms = TimeFrames(world, kCitySettleFrames);
    CitySceneSettings() = {};
    return ms;
}

// ---- walkers --------------------------------------------------------------

// Steers a capsule's motor along a closed chain of sidewalk waypoints.
class BenchWalker : public Component {
public:
    const WaypointChain* chain = nullptr;
    size_t next = 0;
    static void Publish(Publisher<BenchWalker>&) {}

private:
    void Awake() override { motor_ = GetComponent<CharacterMotor>(); }
    void FixedUpdate() override {
        if (!chain || chain->points.empty() || !motor_) return;
        Vector3 to = chain->points[next] - transform().Position();
        to.y = 0;
        if (Vec3::SqrMagnitude(to) < 1.0f) {
            next = (next + 1) % chain->points.size();
            to = chain->points[next] - transform().Position();
            to.y = 0;
        }
        motor_->moveInput = Vec3::Normalized(to);
    }
    Ref<CharacterMotor> motor_;
};

void AddWalker(const CityLayout& city, int index, int count) {
    // Spread evenly over the chains, and along each chain.
    const auto& chains = city.sidewalkChains;
    const WaypointChain& chain = chains[index % chains.size()];
    int onChain = (count + static_cast<int>(chains.size()) - 1) / static_cast<int>(chains.size());
    float along = static_cast<float>(index / chains.size()) / static_cast<float>(onChain);
    float exact = along * static_cast<float>(chain.points.size());
    size_t at = static_cast<size_t>(exact) % chain.points.size();
    Vector3 a = chain.points[at], b = chain.points[(at + 1) % chain.points.size()];
    Vector3 start = Vec3::Lerp(a, b, exact - static_cast<float>(static_cast<size_t>(exact)));

    GameObject& o = GameObject::Create("Walker" + std::to_string(index));
    o.transform.SetPosition(start + Vector3(0, 0.05f, 0));
    auto& body = o.AddComponent<Rigidbody>();
    body.mass = 70;
    body.constraints = RigidbodyConstraints::FreezeRotation;
    auto& capsule = o.AddComponent<CapsuleCollider>();
    capsule.radius = 0.3f;
    capsule.height = 1.8f;
    capsule.center = {0, 0.9f, 0};
    capsule.friction = 0;
    o.AddComponent<CharacterMotor>().walkSpeed = 1.5f;
    auto& walker = o.AddComponent<BenchWalker>();
    walker.chain = &chain;
    walker.next = (at + 1) % chain.points.size();
}

double WalkersFrameMs(int walkers) {
    World world(1.0f / kPhysicsRate, 1);
    CityLayout city;
    world.Build([&] {
        CityOptions o;
        o.buildNavMesh = false;  // the walkers steer by waypoints
        city = BuildCity(o);
        for (int i = 0; i < walkers; ++i) AddWalker(city, i, walkers);
    });
    return TimeFrames(world);
}

Options Parse(int& argc, char** argv) {
    Options o;
    std::vector<char*> rest{argv[0]};
    for (int i = 1; i < argc; ++i) {
        bool hasValue = i + 1 < argc;
        if (!std::strcmp(argv[i], "--blocks") && hasValue &&
            std::sscanf(argv[i + 1], "%dx%d", &o.blocksAcross, &o.blocksAlong) == 2) {
            ++i;
        } else if (!std::strcmp(argv[i], "--walkers") && hasValue) {
            o.walkers = std::atoi(argv[++i]);
        } else if (!std::strcmp(argv[i], "--repeats") && hasValue) {
            o.repeats = std::atoi(argv[++i]);
        } else if (!std::strcmp(argv[i], "--only") && hasValue) {
            o.part = argv[++i];
        } else {
            rest.push_back(argv[i]);
        }
    }
    if (o.blocksAcross < 1 || o.blocksAlong < 1 || o.walkers < 1 || o.repeats < 1 ||
        !(o.part.empty() || o.part == "city" || o.part == "walkers")) {
        std::fprintf(stderr,
                     "bench_city_headless: --blocks AxB, --walkers N and --repeats R take positive numbers, "
                     "--only takes city or walkers\n");
        std::exit(2);
    }
    argc = static_cast<int>(rest.size());
    for (int i = 0; i < argc; ++i) argv[i] = rest[i];
    return o;
}
}  // namespace

int main(int argc, char** argv) {
    Options o = Parse(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Console::SetEcho(false);

    CitySceneOptions defaults;
    double scale = static_cast<double>(o.blocksAcross * o.blocksAlong) /
                   static_cast<double>(defaults.blocksAcross * defaults.blocksAlong);
    double small = 0, large = 0;
    if (o.part != "walkers") {
        small = Fastest(o.repeats, [&] { return CitySceneFrameMs(defaults.blocksAcross, defaults.blocksAlong); });
        large = Fastest(o.repeats, [&] { return CitySceneFrameMs(o.blocksAcross, o.blocksAlong); });
        std::printf("city scene %dx%d blocks: %.3f ms a frame\n", defaults.blocksAcross, defaults.blocksAlong, small);
        std::printf("city scene %dx%d blocks (%.0f times): %.3f ms a frame\n", o.blocksAcross, o.blocksAlong, scale,
                    large);
    }
    int few = std::max(1, o.walkers / 10);
    double empty = 0, atFew = 0, atMany = 0;
    if (o.part != "city") {
        empty = Fastest(o.repeats, [] { return WalkersFrameMs(0); });
        atFew = Fastest(o.repeats, [&] { return WalkersFrameMs(few); });
        atMany = Fastest(o.repeats, [&] { return WalkersFrameMs(o.walkers); });
        std::printf("walkers at %.0f Hz, default city: none %.3f ms, %d %.3f ms, %d %.3f ms a frame\n", kPhysicsRate,
                    empty, few, atFew, o.walkers, atMany);
    }
    std::printf("peak memory %.1f MB\n", PeakMemoryMB());
    if (botRealtimeFactor > 0) std::printf("bot-realtime-factor %.1f\n", botRealtimeFactor);
    if (o.part.empty() || o.part == "city") std::printf("city-size-%.0fx-frame-ratio %.3f\n", scale, large / small);
    if (o.part.empty() || o.part == "walkers") {
        std::printf("walkers-%d-frame-ms %.3f\n", o.walkers, atMany);
        std::printf("walker-us-at-%d %.3f\n", few, (atFew - empty) * 1000.0 / few);
        std::printf("walker-us-at-%d %.3f\n", o.walkers, (atMany - empty) * 1000.0 / o.walkers);
    }
    return 0;
}
