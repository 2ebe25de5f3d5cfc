// Whole levels as the demo player plays them (merge phase, fight, level end),
// headless at the default frame time, beside the same stretch of game time
// with nobody playing. Reported as game seconds per CPU second of the loop
// and per wall second of the runs (the wall time holds the saves' disk syncs).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "content/game_content.h"
#include "demo/demo_run.h"
#include "scratch_folder.h"

namespace {

ScratchFolder& Folder() {
    static ScratchFolder folder("demo_bench");
    return folder;
}

demo::RunOptions Options(const std::string& tag) {
    demo::RunOptions o;
    o.dataDir = Folder().Fresh(tag);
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
    state.counters["game_s_per_cpu_s"] = benchmark::Counter(game, benchmark::Counter::kIsRate);
    state.counters["game_s_per_wall_s"] = wall > 0 ? game / (wall / 1000) : 0;
    state.counters["game_s"] = game;
    state.counters["peak_rss_MB"] = PeakResidentMegabytes();
}

// Runs the demo as `setup` shapes it, once per iteration, each time from a
// copy of `save` (a new save when empty).
template <typename Setup>
void RunEach(benchmark::State& state, const std::string& tag, Setup setup,
             const std::filesystem::path& save = {}) {
    double game = 0, wall = 0;
    int level = 0;
    for (auto _ : state) {
        demo::RunOptions o = Options(tag);
        if (!save.empty()) std::filesystem::copy(save, o.dataDir, std::filesystem::copy_options::recursive);
        setup(o);
        const demo::RunResult r = demo::Run(o);
        game += r.gameSeconds;
        wall += r.wallMilliseconds;
        if (!r.levels.empty()) level = static_cast<int>(r.levels.front().level);
        std::filesystem::remove_all(o.dataDir);
    }
    Report(state, game, wall);
    if (level > 0) state.counters["level"] = level;
}

// A save that has won the levels before the one labelled `level` (the same
// seed plays them): the run stops as that level's first screen shows.
std::filesystem::path SaveBefore(int level) {
    const std::string tag = "before_" + std::to_string(level);
    demo::RunOptions o = Options(tag);
    o.stopWhen = [level](const demo::DemoPlayer& player) {
        return player.level().level >= level && player.level().startTime > 0;
    };
    (void)demo::Run(o);
    return o.dataDir;
}

// One level as the demo player meets it in a run: the boot, the merge phase,
// the fight and the level end; level 1 from a new save, the later ones from
// a save that has won those before.
void BM_DemoLevel(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    const std::filesystem::path save = level > 1 ? SaveBefore(level) : std::filesystem::path();
    RunEach(state, "level", [](demo::RunOptions& o) { o.levels = 1; }, save);
}
BENCHMARK(BM_DemoLevel)->Arg(1)->Arg(5)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same game time with nobody playing: the level waits in its merge phase.
void BM_IdleLevel(benchmark::State& state) {
    RunEach(state, "idle", [](demo::RunOptions& o) {
        o.mode = demo::RunOptions::Mode::Idle;
        o.seconds = 120;
    });
}
BENCHMARK(BM_IdleLevel)->Unit(benchmark::kMillisecond)->Iterations(3);

// Ten levels in one run from a new save, as `keldrath --levels 10` plays them;
// also the peak resident memory of the process.
void BM_TenLevels(benchmark::State& state) {
    RunEach(state, "ten", [](demo::RunOptions& o) { o.levels = 10; });
}
BENCHMARK(BM_TenLevels)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
