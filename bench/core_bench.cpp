// One frame of a busy scene: 10,000 components with per-frame steps and
// 1,000 routines waiting on time; and one raise of a busy event.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "platform/core/event.h"
#include "platform/core/world.h"
#include "scratch_folder.h"

namespace {

struct Spinner : platform::Component {
    float angle = 0;
    void Update() override { angle += world().time().deltaTime * 90; }
};

platform::Routine Waiter() {
    for (;;) co_await platform::WaitSeconds(1000);
}

void BM_Frame(benchmark::State& state) {
    const ScratchFolder folder("core_bench");
    platform::WorldOptions o;
    o.dataDir = folder.path();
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

struct Hearer : platform::Component {
    int heard = 0;
    void OnValue(int v) { heard += v; }
};

// A per-frame event with 100 listeners, half owned by components (checked
// through their weak handles on every raise): raising allocates nothing.
void BM_EventRaise(benchmark::State& state) {
    const ScratchFolder folder("core_bench");
    platform::WorldOptions o;
    o.dataDir = folder.path();
    o.echoLog = false;
    platform::World world(o);
    platform::Event<int> event;
    std::vector<Hearer*> hearers;
    int plain = 0;
    for (int i = 0; i < 50; ++i) {
        hearers.push_back(world.CreateObject("h").AddComponent<Hearer>());
        event.Add(hearers.back(), &Hearer::OnValue);
        event.Add([&plain](int v) { plain += v; });
    }
    for (auto _ : state) event.Raise(1);
    benchmark::DoNotOptimize(plain);
    benchmark::DoNotOptimize(hearers[0]->heard);
}
BENCHMARK(BM_EventRaise);

}  // namespace

BENCHMARK_MAIN();
