// An arena turn: the player holds its aim and drags every frame (its arc and
// the previous shot's drawn again, the opponent's tint tested), the camera
// moves every physics step, and an arrow flies; one World::Step of one
// physics step. Beside it the same bodies in bare Bullet. Allocations inside
// the measured steps are counted.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "arena/match/arena_arrow.h"
#include "arena/match/arena_game_manager.h"
#include "arena/match/arena_match_launch.h"
#include "bench/allocation_count.h"
#include "bench/raw_bullet_world.h"
#include "bench/scratch_folder.h"
#include "content/game_content.h"
#include "framework/config/game_data_object.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/io/stored_settings.h"
#include "platform/render/line_renderer.h"
#include "services/consent/user_consent_context.h"

namespace {

using State = Arena::ArenaGameManager::State;

// An arrow of the opponent's side nearly straight up: a long flight that meets nothing.
Arena::ArenaArrow* Launch(Arena::ArenaGameManager& match) {
    return match.enemySpawn->SpawnArrow(88, 45, 0);
}

void BM_ArenaMatchFrame(benchmark::State& state) {
    const ScratchFolder folder("arena_bench");
    platform::WorldOptions o;
    o.dataDir = folder.Fresh("aim");
    o.echoLog = false;
    o.seed = 3;
    platform::World world(o);
    // A returning player: no consent window holds the field's input.
    world.settings().SetInt(UCM::UserConsentContext::StoredConsentKey, 1);
    world.settings().SetInt(UCM::UserConsentContext::StoredCmpKey, 1);
    content::RegisterGameContent(world);
    Template::Scriptable::GameDataObject::GetData()->main.startByTap = false;
    world.scenes().LoadScene(Arena::ArenaMatchLaunch::kScene);
    world.StepFrames(3, 1.0f / 60);
    auto* match = Arena::ArenaGameManager::Instance.get();
    const auto until = [&](auto done) {
        for (int i = 0; i < 60 * 60 && !done(); ++i) world.Step(1.0f / 60);
    };
    until([&] { return match->state() == State::PlayerAim; });
    platform::Input& input = world.input();
    platform::Vector2 at{540, 800};
    // One shot far over the opponent first, so the previous shot's arc shows too.
    input.SetPointer(at);
    input.PressPointer();
    world.Step(1.0f / 60);
    for (int i = 0; i < 60 && match->aimAngle() < 70; ++i) {
        at.y += 8;
        input.SetPointer(at);
        world.Step(1.0f / 60);
    }
    input.ReleasePointer();
    world.Step(1.0f / 60);
    until([&] { return match->state() == State::PlayerAim; });
    at = {540, 800};
    input.SetPointer(at);
    input.PressPointer();
    world.Step(1.0f / 60);
    platform::Ref<Arena::ArenaArrow> arrow(Launch(*match));
    const float step = world.time().fixedDeltaTime / world.time().timeScale;
    float dy = -2;
    long stepAllocations = 0;
    long relaunches = 0;
    for (auto _ : state) {
        if (!arrow || arrow->isDead()) {
            // Outside the measure: a new arrow when the last one came down.
            state.PauseTiming();
            if (arrow) world.Destroy(arrow->gameObject());
            arrow = platform::Ref<Arena::ArenaArrow>(Launch(*match));
            ++relaunches;
            world.Step(step);
            state.ResumeTiming();
        }
        // Back and forth over the aim's range, held all along.
        at.y += dy;
        if (at.y < 500 || at.y > 900) dy = -dy;
        input.SetPointer(at);
        const long before = allocations.load(std::memory_order_relaxed);
        world.Step(step);
        stepAllocations += allocations.load(std::memory_order_relaxed) - before;
    }
    state.counters["allocations_per_step"] =
        benchmark::Counter(static_cast<double>(stepAllocations) / static_cast<double>(state.iterations()));
    state.counters["aiming"] = match->state() == State::PlayerAim && match->playerAiming() ? 1 : 0;
    state.counters["arcs"] = static_cast<double>((match->arc->positionCount() > 0) + (match->oldArc->positionCount() > 0));
    state.counters["relaunches"] = static_cast<double>(relaunches);
}
BENCHMARK(BM_ArenaMatchFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0)->Repetitions(3)->ReportAggregatesOnly(true);

// The match's bodies in bare Bullet at its step: the ground and stands, two fighters' body and head,
// one arrow trigger in flight.
void BM_RawBulletArenaFrame(benchmark::State& state) {
    RawBulletWorld raw;
    raw.world.setGravity({0, -9.81f, 0});
    auto& shapes = raw.shapes;
    shapes.push_back(std::make_unique<btBoxShape>(btVector3(45, 0.05f, 35)));
    raw.Add(shapes.back().get(), {0, -0.05f, 0}, 0, false, false);
    shapes.push_back(std::make_unique<btBoxShape>(btVector3(30, 3, 0.5f)));
    raw.Add(shapes.back().get(), {0, 3, 8}, 0, false, false);
    shapes.push_back(std::make_unique<btBoxShape>(btVector3(0.45f, 1, 0.3f)));
    for (float x : {-8.0f, 8.0f}) raw.Add(shapes.back().get(), {x, 1, 0}, 0, false, false);
    shapes.push_back(std::make_unique<btBoxShape>(btVector3(0.3f, 0.3f, 0.3f)));
    for (float x : {-8.0f, 8.0f}) raw.Add(shapes.back().get(), {x, 2.3f, 0}, 0, false, false);
    shapes.push_back(std::make_unique<btBoxShape>(btVector3(0.45f, 0.1f, 0.1f)));
    btRigidBody* arrow = raw.Add(shapes.back().get(), {7, 1.6f, 0}, 0.1f, false, true);
    arrow->setAngularFactor(0);
    arrow->setActivationState(DISABLE_DEACTIVATION);
    const auto launch = [&] {
        btTransform t = btTransform::getIdentity();
        t.setOrigin({7, 1.6f, 0});
        arrow->setWorldTransform(t);
        arrow->setLinearVelocity({-1.6f, 45, 0});
    };
    launch();
    for (auto _ : state) {
        raw.world.stepSimulation(0.03f, 1, 0.03f);
        if (arrow->getWorldTransform().getOrigin().y() < 0) launch();
    }
}
BENCHMARK(BM_RawBulletArenaFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
