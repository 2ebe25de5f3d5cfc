// The world map's cost. A level frame in the merge phase with "MAP" loaded
// and hidden against the same frame without it (goal: at most 10 us more, no
// allocation per frame); a frame of the map shown through its tab under a
// one-finger drag and under a pinch (goal: under 100 us, no allocation);
// building the "MAP" scene, paid at every level load (goal: under 5 ms). The
// frames' allocations are counted.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/allocation_count.h"
#include "content/game_content.h"
#include "content/scenes/map_scene.h"
#include "content/testing/scripted_player.h"
#include "framework/config/game_data_object.h"
#include "framework/constants/constants.h"
#include "framework/save/abstract_saves_data_object.h"
#include "lobby/ui/ui_bottom_panel.h"
#include "platform/core/scene.h"
#include "platform/core/scene_manager.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/io/stored_settings.h"
#include "services/consent/user_consent_context.h"
#include "world_map/manager/map_manager.h"

namespace {

std::unique_ptr<platform::World> Level(const char* dir, bool withMap) {
    platform::WorldOptions o;
    o.dataDir = std::filesystem::temp_directory_path() / dir;
    std::filesystem::remove_all(o.dataDir);
    o.echoLog = false;
    auto world = std::make_unique<platform::World>(o);
    world->settings().SetInt(UCM::UserConsentContext::StoredConsentKey, 1);
    world->settings().SetInt(UCM::UserConsentContext::StoredCmpKey, 1);
    content::RegisterGameContent(*world);
    // Without the map: the same level, its tab bar loading an empty "MAP".
    if (!withMap) world->scenes().Register(std::string(Constants::MapSceneName), [](platform::Scene&) {});
    auto data = Template::Scriptable::GameDataObject::GetData();
    data->main.startByTap = false;
    data->main.saves->SetPref(Prefs::TutorEnd, true);
    world->scenes().LoadScene("Level 3");
    content::testing::ScriptedPlayer player(*world);
    player.Step(180);
    return world;
}

void LevelFrame(benchmark::State& state, bool withMap) {
    auto world = Level(withMap ? "keldrath_bench_map_hidden" : "keldrath_bench_map_none", withMap);
    long frameAllocations = 0;
    for (auto _ : state) {
        const long before = allocations.load(std::memory_order_relaxed);
        world->Step(1.0f / 60);
        frameAllocations += allocations.load(std::memory_order_relaxed) - before;
    }
    state.counters["allocations_per_frame"] =
        benchmark::Counter(static_cast<double>(frameAllocations) / static_cast<double>(state.iterations()));
}
void BM_LevelFrameWithoutMap(benchmark::State& state) { LevelFrame(state, false); }
void BM_LevelFrameWithMapHidden(benchmark::State& state) { LevelFrame(state, true); }
BENCHMARK(BM_LevelFrameWithoutMap)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LevelFrameWithMapHidden)->Unit(benchmark::kMicrosecond);

void ShownMapFrame(benchmark::State& state, bool pinch) {
    auto world = Level(pinch ? "keldrath_bench_map_pinch" : "keldrath_bench_map_drag", true);
    mapManager* map = mapManager::MapManager.get();
    if (!map) {
        state.SkipWithError("no map");
        return;
    }
    // Through the tab bar, as a player opens it: the battle tab closes, so the board below takes no drag.
    auto* bar = Keldrath_Game::UI::UIBottomPanel::Instance.get();
    if (!bar) {
        state.SkipWithError("no tab bar");
        return;
    }
    bar->LockPanel(false);
    bar->TabPressed(Keldrath_Game::UI::UIBottomPanel::MAP_INDEX);
    for (int i = 0; i < 60; ++i) world->Step(1.0f / 60);
    if (!map->Shown() || !bar->MapIsOpened()) {
        state.SkipWithError("the map tab did not open");
        return;
    }
    auto& input = world->input();
    input.BeginTouch(0, {400, 900});
    if (pinch) input.BeginTouch(1, {600, 1100});
    world->Step(1.0f / 60);
    float t = 0;
    long frameAllocations = 0;
    for (auto _ : state) {
        t += 1;
        const float d = 60 * std::sin(t * 0.05f);
        input.MoveTouch(0, {400 - d, 900 - d});
        if (pinch) input.MoveTouch(1, {600 + d, 1100 + d});
        const long before = allocations.load(std::memory_order_relaxed);
        world->Step(1.0f / 60);
        frameAllocations += allocations.load(std::memory_order_relaxed) - before;
    }
    state.counters["allocations_per_frame"] =
        benchmark::Counter(static_cast<double>(frameAllocations) / static_cast<double>(state.iterations()));
}
void BM_ShownMapDrag(benchmark::State& state) { ShownMapFrame(state, false); }
void BM_ShownMapPinch(benchmark::State& state) { ShownMapFrame(state, true); }
BENCHMARK(BM_ShownMapDrag)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShownMapPinch)->Unit(benchmark::kMicrosecond);

void BM_BuildMapScene(benchmark::State& state) {
    auto world = Level("keldrath_bench_map_build", true);
    for (auto _ : state) {
        world->scenes().LoadScene(std::string(Constants::MapSceneName), platform::LoadSceneMode::Additive);
        world->Step(1.0f / 60);
        state.PauseTiming();
        world->scenes().UnloadSceneAsync(std::string(Constants::MapSceneName));
        world->Step(1.0f / 60);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildMapScene)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
