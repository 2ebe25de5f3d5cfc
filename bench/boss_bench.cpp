// One frame of a boss volley: "Level Boss 1" built, the fight started, 30
// projectiles in flight in slow motion (each thrown again once it lands), the
// boss walking to its tower, three towers standing and the camera chasing the
// volley; one World::Step of exactly one physics step (0.002 s). Beside it the
// same bodies in bare Bullet, and the scene's creation (1600 projectiles).
// Then a genie tower blown apart in "Level Boss 4", beside bare Bullet.
#include <benchmark/benchmark.h>


#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "battle/merge/merger.h"
#include "boss/boss_gameplay_arrow.h"
#include "boss/boss_gameplay_arrows_pool.h"
#include "boss/boss_gameplay_boss.h"
#include "boss/boss_gameplay_manager.h"
#include "boss/boss_gameplay_particles_pool_system.h"
#include "boss/boss_gameplay_player.h"
#include "boss/boss_gameplay_tower_jenie.h"
#include "framework/config/e_unit_nation.h"
#include "content/game_content.h"
#include "framework/config/game_data_object.h"
#include "framework/flow/game_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/physics/rigidbody.h"
#include "allocation_count.h"
#include "raw_bullet_world.h"
#include "scratch_folder.h"

namespace {

constexpr int kFlying = 30;

std::unique_ptr<platform::World> NewWorld(const ScratchFolder& folder, const char* name) {
    platform::WorldOptions o;
    o.dataDir = folder.Fresh(name);
    o.echoLog = false;
    o.seed = 3;
    auto world = std::make_unique<platform::World>(o);
    content::RegisterGameContent(*world);
    Template::Scriptable::GameDataObject::GetData()->main.startByTap = false;
    return world;
}

struct Volley {
    std::unique_ptr<platform::World> world;
    std::vector<platform::Ref<BossGameplay_Arrow>> arrows;
    BossGameplay_Manager* manager = nullptr;
    long landed = 0;
    long stepAllocations = 0;

    explicit Volley(const ScratchFolder& folder) {
        world = NewWorld(folder, "volley");
        world->scenes().LoadScene("Level Boss 1");
        world->StepFrames(3, 1.0f / 60);
        manager = BossGameplay_Manager::Instance.get();
        if (auto* board = Keldrath_Game::Merger::Instance.get())
            for (int i = 0; i < 6; ++i) board->AddUnit(true, 3, EUnitNation::NoNation);
        world->StepFrames(5, 1.0f / 60);
        manager->StartBattleButtonPressed();
        // The boss outlives the measured volleys: it walks and attacks through them.
        for (auto& boss : manager->_bossGameplayBosses)
            if (boss) boss->_healthPoints = boss->_currentHealthPoints = 1e9f;
        // The boss on its way: past its first wait and walking.
        world->StepSeconds(4, 1.0f / 60);
        manager->SlowMotion(true);
        BossGameplay_Player& main = *manager->_MainPlayer;
        for (int i = 0; i < kFlying; ++i) {
            BossGameplay_Arrow* a = manager->PoolOf(0).GetFreeArrow();
            arrows.emplace_back(a);
            Throw(i, main);
        }
        manager->_lastBossKillArrow = arrows.front();
    }

    // Spread over the field so that some rise, some come down and some land.
    void Throw(int i, BossGameplay_Player& owner) {
        BossGameplay_Arrow* a = arrows[static_cast<std::size_t>(i)].get();
        if (!a) return;
        if (a->_CurrentState != BossGameplay_Arrow::State::Default) a->ResetProjectile();
        platform::Transform& bow = owner.transform();
        a->SpawnInLongbow(owner, bow, bow, false);
        const float spread = static_cast<float>(i % 10 - 5) * 0.01f;
        a->Shoot(platform::Vector3{spread, 0.02f + static_cast<float>(i % 3) * 0.01f, 1}.Normalized(), false);
    }

    void Frame() {
        const long before = allocations.load(std::memory_order_relaxed);
        world->Step(world->time().fixedDeltaTime / world->time().timeScale);
        stepAllocations += allocations.load(std::memory_order_relaxed) - before;
        for (int i = 0; i < kFlying; ++i) {
            BossGameplay_Arrow* a = arrows[static_cast<std::size_t>(i)].get();
            if (a && a->_CurrentState == BossGameplay_Arrow::State::Flying) continue;
            ++landed;
            Throw(i, *manager->_MainPlayer);
        }
        // The volley's count never runs out, so the fight stays in slow motion.
        manager->_playersShooted = 1000;
    }
};

void BM_BossVolleyFrame(benchmark::State& state) {
    const ScratchFolder folder("boss_bench");
    Volley volley(folder);
    // Landing 250 times a game second, the bench keeps far more ground effects busy than a
    // volley does (the scene makes room for one volley): the ring is grown to the bench's rate
    // first, then the warm-up outlasts those effects (1.1 s of game time).
    BossGameplay_ParticlesPoolSystem& effects = volley.manager->GetParticlesPoolSystem();
    for (int i = 0; i < 320; ++i) (void)effects.CreateParticles(volley.manager->OnArrowHitGroundFX(), {0, -50, 0});
    for (int i = 0; i < 1500; ++i) volley.Frame();
    volley.landed = 0;
    volley.stepAllocations = 0;
    for (auto _ : state) volley.Frame();
    // Inside World::Step only: throwing the landed ones again is the bench's own doing.
    // What a step still allocates comes from the tower archers' turns toward their next boss
    // (a tween each) and, once the boss breaks a tower, its falling parts' first contacts.
    state.counters["allocations_per_step"] =
        benchmark::Counter(static_cast<double>(volley.stepAllocations) / static_cast<double>(state.iterations()));
    state.counters["landed_per_frame"] =
        benchmark::Counter(static_cast<double>(volley.landed) / static_cast<double>(state.iterations()));
    state.counters["live_objects"] = static_cast<double>(volley.world->objectCount());
    // Not 6 (dead): the boss is on its way or at a tower.
    state.counters["boss_state"] = static_cast<double>(volley.manager->_bossGameplayBosses.front()->_currentState);
}
// A fixed count of frames: the fight moves on while it is measured (the boss reaches and breaks a
// tower), so a count that followed the machine's speed measured a different fight on a busy machine.
BENCHMARK(BM_BossVolleyFrame)->Unit(benchmark::kMillisecond)->Iterations(4000)->Repetitions(3)->ReportAggregatesOnly(true);

// The same bodies in bare Bullet: the boss's six kinematic bones, three
// towers of eight kinematic parts, the field, 30 thin trigger projectiles with
// Bullet's own continuous detection; one step of 0.002 s.
struct RawVolley : RawBulletWorld {
    std::vector<btRigidBody*> arrows;

    RawVolley() {
        world.setGravity({0, 0, 0});
        shapes.push_back(std::make_unique<btBoxShape>(btVector3(200, 0.5f, 110)));
        Add(shapes.back().get(), {0, -0.5f, 120}, 0, false, false);
        shapes.push_back(std::make_unique<btBoxShape>(btVector3(1, 2.5f, 1)));
        for (int i = 0; i < 6; ++i) Add(shapes.back().get(), {static_cast<float>(i - 3), 2.5f + i, 60}, 20, true, false);
        shapes.push_back(std::make_unique<btBoxShape>(btVector3(1, 0.9f, 1)));
        for (float x : {-16.0f, 2.0f, 20.0f})
            for (int i = 0; i < 8; ++i) Add(shapes.back().get(), {x + (i % 2) * 2 - 1, 0.9f + (i / 4) * 1.75f, 30}, 1, true, false);
        shapes.push_back(std::make_unique<btBoxShape>(btVector3(0.04f, 0.04f, 0.5f)));
        for (int i = 0; i < kFlying; ++i) {
            btRigidBody* a = Add(shapes.back().get(), {0, 0, 0}, 0.1f, false, true);
            a->setCcdMotionThreshold(0.04f);
            a->setCcdSweptSphereRadius(0.04f);
            a->setActivationState(DISABLE_DEACTIVATION);
            arrows.push_back(a);
            Launch(i);
        }
    }

    void Launch(int i) {
        btRigidBody* a = arrows[static_cast<std::size_t>(i)];
        btTransform t = btTransform::getIdentity();
        t.setOrigin({static_cast<float>(i % 10 - 5) * 0.3f, 6, 1});
        a->setWorldTransform(t);
        a->setLinearVelocity({static_cast<float>(i % 10 - 5) * 5, 10, 500});
    }

    void Step() {
        world.stepSimulation(0.002f, 0, 0.002f);
        for (int i = 0; i < kFlying; ++i)
            if (arrows[static_cast<std::size_t>(i)]->getWorldTransform().getOrigin().z() > 90) Launch(i);
    }
};

void BM_RawBulletBossVolley(benchmark::State& state) {
    RawVolley volley;
    for (int i = 0; i < 200; ++i) volley.Step();
    for (auto _ : state) volley.Step();
}
BENCHMARK(BM_RawBulletBossVolley)->Unit(benchmark::kMillisecond)->MinTime(2.0)->Repetitions(3)->ReportAggregatesOnly(true);

// "Level Boss 4" with its fight running: the genie's first tower blown part by
// part (120 parts turn dynamic, about one a frame) while the towers' archers
// shoot; 150 frames of 1/60 s from the blow, the scene made with timing paused.
void BM_BossGenieTowerBlow(benchmark::State& state) {
    const ScratchFolder folder("boss_bench_genie");
    long allocated = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto world = NewWorld(folder, "genie");
        world->scenes().LoadScene("Level Boss 4");
        world->StepFrames(3, 1.0f / 60);
        BossGameplay_Manager* manager = BossGameplay_Manager::Instance.get();
        if (auto* board = Keldrath_Game::Merger::Instance.get())
            for (int i = 0; i < 6; ++i) board->AddUnit(true, 3, EUnitNation::NoNation);
        world->StepFrames(5, 1.0f / 60);
        manager->StartBattleButtonPressed();
        for (auto& boss : manager->_bossGameplayBosses)
            if (boss) boss->_healthPoints = boss->_currentHealthPoints = 1e9f;
        world->StepSeconds(2, 1.0f / 60);
        BossGameplay_Tower_Jenie* tower = nullptr;
        for (auto& t : manager->_bossGameplayTowers)
            if (auto* genie = dynamic_cast<BossGameplay_Tower_Jenie*>(t.get()); genie && !tower) tower = genie;
        if (!tower) {
            state.SkipWithError("no genie tower");
            break;
        }
        tower->AttackedByBoss();
        state.ResumeTiming();
        const long before = allocations.load(std::memory_order_relaxed);
        for (int f = 0; f < 150; ++f) world->Step(1.0f / 60);
        allocated += allocations.load(std::memory_order_relaxed) - before;
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
    state.counters["allocations_per_frame"] =
        benchmark::Counter(static_cast<double>(allocated) / 150.0 / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_BossGenieTowerBlow)->Unit(benchmark::kMillisecond)->Iterations(8);

// The same in bare Bullet with the scene's bodies: the field, the genie's six
// bones, and the three genie towers' 120 kinematic parts each, of which the
// first tower's turn dynamic one a frame with the blow's speed; 150 frames of
// 1/60 s at the engine's 0.02 s step.
void BM_RawBulletGenieTowerBlow(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto raw = std::make_unique<RawBulletWorld>();
        raw->world.setGravity({0, -9.81f, 0});
        auto& shapes = raw->shapes;
        shapes.push_back(std::make_unique<btBoxShape>(btVector3(200, 0.5f, 110)));
        raw->Add(shapes.back().get(), {0, -0.5f, 120}, 0, false, false);
        shapes.push_back(std::make_unique<btBoxShape>(btVector3(1, 2.5f, 1)));
        for (int i = 0; i < 6; ++i) raw->Add(shapes.back().get(), {static_cast<float>(i - 3), 2.5f + i, 60}, 20, true, false);
        shapes.push_back(std::make_unique<btBoxShape>(btVector3(0.5f, 0.29f, 0.4f)));
        std::vector<btRigidBody*> parts;
        for (float x : {-16.0f, 2.0f, 20.0f})
            for (int i = 0; i < 120; ++i)
                parts.push_back(raw->Add(shapes.back().get(),
                                         {x - 1.5f + static_cast<float>(i % 4), 0.3f + 0.58f * static_cast<float>(i / 20),
                                          28.4f + 0.8f * static_cast<float>((i / 4) % 5)},
                                         1, true, false));
        state.ResumeTiming();
        for (int f = 0; f < 150; ++f) {
            if (f < 120) {
                btRigidBody* b = parts[static_cast<std::size_t>(119 - f)];
                raw->world.removeRigidBody(b);
                btVector3 inertia;
                b->getCollisionShape()->calculateLocalInertia(1, inertia);
                b->setMassProps(1, inertia);
                b->setCollisionFlags(b->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
                b->setActivationState(ACTIVE_TAG);
                raw->world.addRigidBody(b);
                const btVector3 p = b->getWorldTransform().getOrigin();
                b->setLinearVelocity(btVector3(p.x() + 16, 0, p.z() - 40) * 7);
            }
            raw->world.stepSimulation(1.0f / 60, 1, 0.02f);
        }
        state.PauseTiming();
        raw.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RawBulletGenieTowerBlow)->Unit(benchmark::kMillisecond)->Iterations(8);

// The boss scene's creation: its pools make 8 × 200 projectiles.
void BM_BossSceneCreation(benchmark::State& state) {
    const ScratchFolder folder("boss_bench_creation");
    for (auto _ : state) {
        auto world = NewWorld(folder, "creation");
        world->scenes().LoadScene("Level Boss 1");
        world->Step(1.0f / 60);
    }
}
BENCHMARK(BM_BossSceneCreation)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
