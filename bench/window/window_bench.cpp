// The desktop back end's cost per frame over the first level's fight, with
// the crowd a full battle has: 60 archers, 100 arrows in flight and the
// level's UI. Run it under a display (xvfb-run) or off-screen; with Mesa's
// software renderer on one core: LP_NUM_THREADS=0 taskset -c 0 window_bench.
#include <benchmark/benchmark.h>

#include <GL/gl.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "content/game_content.h"
#include "content/templates/level_canvas.h"
#include "framework/flow/game_manager.h"
#include "platform/core/scene.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/render/line_renderer.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_builder.h"
#include "platform/window/desktop_window.h"
#include "platform/window/world_drawer.h"
#include "../scratch_folder.h"

namespace {

using Template::Managers::GameManager;
using Template::Managers::GameStage;

// Each call makes a new material, so callers share the returned pointer among objects of one
// colour: the 160 objects of the fight use three.
std::shared_ptr<platform::Material> Colour(platform::Color c) {
    auto m = std::make_shared<platform::Material>();
    m->SetColor(c);
    return m;
}

// Boots into the first level, presses start and fills the field.
bool BuildFight(platform::World& world) {
    content::RegisterGameContent(world);
    world.scenes().LoadScene(content::kBootScene);
    // Waits at most 900 frames, 15 seconds of game time. The loop also ends when the stage was
    // never reached, hence the second test below.
    for (int i = 0; i < 900 && GameManager::GameStage != GameStage::StartWait; ++i) world.Step(1.0f / 60);
    if (GameManager::GameStage != GameStage::StartWait || !GameManager::Canvas) return false;
    world.StepSeconds(2);
    platform::Transform* start = GameManager::Canvas->transform().Find(content::kStartButtonName);
    if (!start) return false;
    // The start goes through the input as a player's tap at the button's centre. The frames after
    // it let the tap take effect, and the stage test tells whether it did.
    world.input().Tap(platform::ui::ScreenCenter(*start->gameObject().GetComponent<platform::RectTransform>()));
    world.StepFrames(3);
    if (GameManager::GameStage != GameStage::Game) return false;

    auto blue = Colour({0.2f, 0.45f, 0.9f, 1}), red = Colour({0.85f, 0.25f, 0.2f, 1}), wood = Colour({0.6f, 0.4f, 0.2f, 1});
    for (int i = 0; i < 60; ++i) {
        platform::GameObject& archer = world.CreateObject("Bench Archer " + std::to_string(i));
        // Two groups of 30 in rows 0.2 apart: the first runs from x = -12 to -6.2, the second from
        // 6 to 11.8. Archer 45 stands at 6 + 0.2 * 15 = 9.
        archer.transform().SetPosition({(i < 30 ? -12.0f : 6.0f) + 0.2f * static_cast<float>(i % 30), 4, 0});
        auto* r = archer.AddComponent<platform::MeshRenderer>();
        r->localBounds = platform::Bounds({0, 0.9f, 0}, {0.6f, 1.8f, 0.6f});
        r->SetSharedMaterial(i < 30 ? blue : red);
    }
    for (int i = 0; i < 100; ++i) {
        platform::GameObject& arrow = world.CreateObject("Bench Arrow " + std::to_string(i));
        const float t = static_cast<float>(i) / 100;
        // The arrows are spread along an arc and get no body or script, so they hang where they
        // are placed and the drawing load stays even. Arrow 50 has t = 0.5: x = 0, y about 12 and
        // a level angle, between 30 degrees at the start and almost -30 at the end.
        arrow.transform().SetPosition({-10 + 20 * t, 6 + 6 * std::sin(3.14159f * t), 0.1f * static_cast<float>(i % 7)});
        arrow.transform().SetEulerAngles({0, 0, 30 - 60 * t});
        auto* r = arrow.AddComponent<platform::MeshRenderer>();
        r->localBounds = platform::Bounds({}, {0.8f, 0.06f, 0.06f});
        r->SetSharedMaterial(wood);
        auto* trail = arrow.AddComponent<platform::LineRenderer>();
        trail->startWidth = 0.05f;
        trail->endWidth = 0.0f;
        // Two points make the trail, from the arrow to a spot 0.8 behind and 0.2 below it.
        trail->SetPositions({arrow.transform().position(), arrow.transform().position() - platform::Vector3{0.8f, 0.2f, 0}});
    }
    return true;
}

// Reports the window's share of a frame as the benchmark's time and the world's step as a separate
// counter. A window that cannot open, or a fight that is not reached, ends the run with an error
// before the loop.
void BM_WindowFirstLevelFight(benchmark::State& state) {
    const ScratchFolder folder("window_bench");
    const auto data = folder.path();
    platform::WorldOptions wo;
    wo.dataDir = data;
    wo.echoLog = false;
    platform::World world(wo);
    // Declared after the world it is built on, so it is destroyed before it.
    platform::DesktopWindow window(world);
    platform::WindowOptions options;
    options.allowOffscreen = true;
    if (!window.Open(options)) {
        state.SkipWithError(("no window: " + window.error()).c_str());
        return;
    }
    if (!BuildFight(world)) {
        state.SkipWithError("the first level did not reach its fight");
        return;
    }
    using Clock = std::chrono::steady_clock;
    double step = 0;
    for (auto _ : state) {
        const auto a = Clock::now();
        world.Step(1.0f / 60);
        // The split point: a to b is the game's step, b to c the events, drawing and presenting.
        const auto b = Clock::now();
        window.PollEvents();
        window.Draw();
        glFinish();  // the software renderer rasterizes late; count it here
        window.Present();
        const auto c = Clock::now();
        step += std::chrono::duration<double>(b - a).count();
        // Only b to c is handed over, in seconds. With manual time every iteration has to set it.
        state.SetIterationTime(std::chrono::duration<double>(c - b).count());
    }
    const auto& counts = window.drawer().counts();
    state.counters["boxes"] = counts.boxes;
    state.counters["lines"] = counts.lines;
    state.counters["ui"] = counts.graphics;
    // A sum of 0.6 s over 300 iterations shows as 2 ms.
    state.counters["step_ms"] = benchmark::Counter(1000 * step / static_cast<double>(state.iterations()));
    // Quit comes before the folder is removed, so anything written on quitting goes with it.
    world.Quit();
    std::filesystem::remove_all(data);
}
// The minimum of 3 seconds counts the manual time, so a run lasts longer than that on the clock.
BENCHMARK(BM_WindowFirstLevelFight)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3);

}  // namespace

BENCHMARK_MAIN();
