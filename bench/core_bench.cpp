// One frame of a busy scene: 10,000 components with per-frame steps and
// 1,000 routines waiting on time.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "platform/core/world.h"

namespace {

struct Spinner : platform::Component {
    float angle = 0;
    void Update() override { angle += world().time().deltaTime * 90; }
};

platform::Routine Waiter() {
    for (;;) co_await platform::WaitSeconds(1000);
}

void BM_Frame(benchmark::State& state) {
    platform::WorldOptions o;
    o.dataDir = std::filesystem::temp_directory_path() / "keldrath_bench";
    o.echoLog = false;
    platform::World world(o);
    std::vector<Spinner*> spinners;
    for (int i = 0; i < 10000; ++i) spinners.push_back(world.CreateObject("s").AddComponent<Spinner>());
    for (int i = 0; i < 1000; ++i) spinners[i]->StartCoroutine(Waiter());
    world.Step(1.0f / 60);
    for (auto _ : state) world.Step(1.0f / 60);
    benchmark::DoNotOptimize(spinners[0]->angle);
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
