// Whole levels as the demo player plays them (merge phase, fight, level end),
// headless at the default frame time, beside the same stretch of game time
// with nobody playing. Reported as game seconds per wall second.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "content/game_content.h"
#include "demo/demo_run.h"

namespace {

demo::RunOptions Options(const std::string& tag) {
    demo::RunOptions o;
    o.dataDir = std::filesystem::temp_directory_path() / ("keldrath_demo_bench_" + tag);
    std::filesystem::remove_all(o.dataDir);
    o.quiet = true;
    o.out = nullptr;
    o.clockStart = 639'000'000'000'000'000;
    o.bootScene = content::kBootScene;
    o.registerContent = [](platform::World& world) {
        content::RegisterGameContent(world);
        return content::PlayableLevelCount(world);
    };
    return o;
}

double PeakResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmHWM:") {
            double kb = 0;
            status >> kb;
            return kb / 1024;
        }
        status.ignore(1 << 16, '\n');
    }
    return 0;
}

void Report(benchmark::State& state, double game, double wall) {
    state.counters["game_s_per_wall_s"] = wall > 0 ? game / (wall / 1000) : 0;
    state.counters["game_s"] = game;
    state.counters["peak_rss_MB"] = PeakResidentMegabytes();
}

// Runs the demo as `setup` shapes it, once per iteration, from a new save each time.
template <typename Setup>
void RunEach(benchmark::State& state, const std::string& tag, Setup setup) {
    double game = 0, wall = 0;
    for (auto _ : state) {
        demo::RunOptions o = Options(tag);
        setup(o);
        const demo::RunResult r = demo::Run(o);
        game += r.gameSeconds;
        wall += r.wallMilliseconds;
        std::filesystem::remove_all(o.dataDir);
    }
    Report(state, game, wall);
}

// One level from a new save: the boot, the merge phase, the fight and the level end.
void BM_DemoLevel(benchmark::State& state) {
    RunEach(state, "level", [](demo::RunOptions& o) { o.levels = 1; });
}
BENCHMARK(BM_DemoLevel)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same game time with nobody playing: the level waits in its merge phase.
void BM_IdleLevel(benchmark::State& state) {
    RunEach(state, "idle", [](demo::RunOptions& o) {
        o.mode = demo::RunOptions::Mode::Idle;
        o.seconds = 120;
    });
}
BENCHMARK(BM_IdleLevel)->Unit(benchmark::kMillisecond)->Iterations(3);

// Ten levels in one run: the peak resident memory of the process.
void BM_TenLevels(benchmark::State& state) {
    RunEach(state, "ten", [](demo::RunOptions& o) { o.levels = 10; });
}
BENCHMARK(BM_TenLevels)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
