// One physics step with 1,000 dynamic bodies tumbling on a floor and 100
// trigger volumes among them, contacts delivered to listening components.
#include <benchmark/benchmark.h>

#include "platform/engine/Engine.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace {
// The listener that contacts are delivered to. Bodies and triggers both carry one, so a step's
// cost includes calling these for touching and overlapping pairs.
class Counter : public Component {
public:
    int contacts = 0;

protected:
    void OnTriggerStay(Collider&) override { ++contacts; }
    void OnCollisionStay(const Collision&) override { ++contacts; }
};

void BM_PhysicsStep1000Bodies100Triggers(benchmark::State& state) {
    Console::SetEcho(false);
    World world(0.02f, 3);
    world.Build([&] {
        GameObject& floor = world.CreateObject("Floor");
        // Half the floor's thickness down, which puts its top at height 0. It has no Rigidbody, so
        // it is not one of the 1,000 moving bodies.
        floor.transform.SetPosition({0, -0.5f, 0});
        floor.AddComponent<BoxCollider>().size = {200, 1, 200};
        for (int i = 0; i < 1000; ++i) {
            GameObject& o = world.CreateObject("Body");
            // Braces evaluate their values left to right, so the draws come in a fixed x, y, z
            // order.
            o.transform.SetPosition({Random::Range(-40.0f, 40.0f), Random::Range(0.5f, 6.0f), Random::Range(-40.0f, 40.0f)});
            o.transform.SetEulerAngles({Random::Range(0.0f, 90.0f), Random::Range(0.0f, 90.0f), 0});
            // Odd bodies are boxes and even ones spheres, 500 of each.
            if (i % 2)
                o.AddComponent<BoxCollider>();
            else
                o.AddComponent<SphereCollider>();
            o.AddComponent<Rigidbody>();
            o.AddComponent<Counter>();
        }
        for (int i = 0; i < 100; ++i) {
            GameObject& t = world.CreateObject("Trigger");
            // Centred at 1 and 2 high, each volume reaches from the floor up to 2, where the
            // landed bodies lie.
            t.transform.SetPosition({Random::Range(-40.0f, 40.0f), 1, Random::Range(-40.0f, 40.0f)});
            auto& c = t.AddComponent<BoxCollider>();
            c.size = {4, 2, 4};
            c.isTrigger = true;
            t.AddComponent<Counter>();
        }
    });
    auto& physics = world.GetModule<PhysicsWorld>();
    // Half a second of simulated time, kept out of the measurement.
    for (int i = 0; i < 25; ++i) physics.Simulate(0.02f);  // falling and landing
    for (auto _ : state) {
        // Keep them moving, so nothing falls asleep across the run.
        state.PauseTiming();
        // Finding and waking the bodies happens while the clock is paused, so it does not count
        // towards the step.
        for (auto* rb : world.FindObjectsOfType<Rigidbody>()) rb->WakeUp();
        state.ResumeTiming();
        // Steps the physics directly instead of through a world frame, which leaves other
        // per-frame work out of the figure. Each iteration carries on from the state the last one
        // left.
        physics.Simulate(0.02f);
    }
}
BENCHMARK(BM_PhysicsStep1000Bodies100Triggers)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
