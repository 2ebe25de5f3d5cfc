// Breaking a building: one layer of N parts thrown by one Demolish, then 500
// physics steps while the parts fall and settle. The call's cost and the
// steps' mean and peak are counters; the whole iteration is the timed figure.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>

#include "battle/objects/destroyable.h"
#include "content/templates/battlefield_templates.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "scratch_folder.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

void BM_BuildingBreak(benchmark::State& state) {
    const int parts = static_cast<int>(state.range(0));
    double callTotal = 0, stepTotal = 0, stepPeak = 0;
    long steps = 0;
    const ScratchFolder folder("battlefield_bench");
    for (auto _ : state) {
        state.PauseTiming();
        platform::WorldOptions o;
        o.dataDir = folder.path();
        o.echoLog = false;
        o.seed = 5;
        auto world = std::make_unique<platform::World>(o);
        platform::GameObject& ground = world->CreateObject("Ground");
        ground.transform().SetPosition({0, -0.5f, 0});
        ground.AddComponent<platform::BoxCollider>()->SetSize({400, 1, 400});
        platform::GameObject& root = world->CreateObject("Building");
        // One layer ten parts deep; as wide as the count asks.
        Keldrath_Game::Destroyable& building =
            content::BuildBuilding(root, {1, parts / 10, 10, {1, 1, 1}, true});
        const float dt = world->time().fixedDeltaTime;
        world->Step(dt);
        state.ResumeTiming();

        const auto t0 = Clock::now();
        building.Demolish({0, 0.5f, 0}, 1);
        callTotal += Ms(Clock::now() - t0);
        for (int i = 0; i < 500; ++i) {
            const auto s0 = Clock::now();
            world->Step(dt);
            const double ms = Ms(Clock::now() - s0);
            stepTotal += ms;
            stepPeak = std::max(stepPeak, ms);
            ++steps;
        }

        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["call_ms"] = callTotal / n;
    state.counters["mean_step_ms"] = steps ? stepTotal / static_cast<double>(steps) : 0;
    state.counters["peak_step_ms"] = stepPeak;
}
BENCHMARK(BM_BuildingBreak)->Arg(100)->Arg(300)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
BENCHMARK_MAIN();
