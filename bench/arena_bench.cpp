// An arena turn while the player aims: the drag moves every frame, the arc is
// drawn again and the opponent's tint checked; one World::Step of one physics
// step. Allocations inside the step are counted.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "arena/match/arena_game_manager.h"
#include "arena/match/arena_match_launch.h"
#include "bench/allocation_count.h"
#include "bench/scratch_folder.h"
#include "content/game_content.h"
#include "framework/config/game_data_object.h"
#include "platform/core/world.h"
#include "platform/input/input.h"

namespace {

void BM_ArenaMatchFrame(benchmark::State& state) {
    const ScratchFolder folder("arena_bench");
    platform::WorldOptions o;
    o.dataDir = folder.Fresh("aim");
    o.echoLog = false;
    o.seed = 3;
    platform::World world(o);
    content::RegisterGameContent(world);
    Template::Scriptable::GameDataObject::GetData()->main.startByTap = false;
    world.scenes().LoadScene(Arena::ArenaMatchLaunch::kScene);
    world.StepFrames(3, 1.0f / 60);
    auto* match = Arena::ArenaGameManager::Instance.get();
    for (int i = 0; i < 600 && match->state() != Arena::ArenaGameManager::State::PlayerAim; ++i)
        world.Step(1.0f / 60);
    platform::Input& input = world.input();
    platform::Vector2 at{540, 800};
    input.SetPointer(at);
    input.PressPointer();
    world.Step(1.0f / 60);
    float dy = -2;
    long stepAllocations = 0;
    for (auto _ : state) {
        // Back and forth over the aim's range, held all along.
        at.y += dy;
        if (at.y < 500 || at.y > 900) dy = -dy;
        input.SetPointer(at);
        const long before = allocations.load(std::memory_order_relaxed);
        world.Step(world.time().fixedDeltaTime / world.time().timeScale);
        stepAllocations += allocations.load(std::memory_order_relaxed) - before;
    }
    state.counters["allocations_per_step"] =
        benchmark::Counter(static_cast<double>(stepAllocations) / static_cast<double>(state.iterations()));
    state.counters["aiming"] = match->state() == Arena::ArenaGameManager::State::PlayerAim ? 1 : 0;
}
BENCHMARK(BM_ArenaMatchFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
