// One frame of a fight: a built level scene with 60 archers and 100 arrows in
// flight (ended ones thrown again, healths too large to die), every per-frame
// step of the battle on, one World::Step of exactly one physics step. Beside
// it the same bodies in bare Bullet with its own continuous detection.
#include <benchmark/benchmark.h>


#include <filesystem>
#include <memory>
#include <vector>

#include "battle/bastion/bastion.h"
#include "battle/bastion/bastion_mans.h"
#include "battle/bastion/current_miss_data.h"
#include "battle/projectiles/arrow.h"
#include "battle/projectiles/arrows_pool.h"
#include "battle/units/arrowman.h"
#include "battle/units/arrowman_data.h"
#include "content/game_content.h"
#include "battle/bastion/enemy_bastion.h"
#include "battle/bastion/player_bastion.h"
#include "battle/difficulty/dynamic_difficulty_manager.h"
#include "battle/difficulty/last_life_system_manager.h"
#include "content/scenes/level_scene.h"
#include "framework/camera/camera_follow.h"
#include "platform/input/input.h"
#include "framework/flow/game_manager.h"
#include "framework/flow/level_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/physics/rigidbody.h"
#include "platform/tween/tweens.h"
#include "raw_bullet_world.h"
#include "scratch_folder.h"

namespace {

using Keldrath_Game::Gameplay::Arrow;
using Keldrath_Game::Gameplay::Arrowman;
using Template::Managers::GameManager;

struct Fight {
    // Declared before world, so it is destroyed after it and the data folder outlasts the world
    // that uses it.
    ScratchFolder folder{"battle_bench"};
    std::unique_ptr<platform::World> world;
    std::vector<platform::Ref<Arrowman>> shooters;
    std::vector<platform::Ref<Arrow>> arrows;
    // Indices into arrows whose flight ended during the current step; Frame empties it after every
    // step.
    std::vector<int> ended;
    // Counts OnEnd events, whatever ended the flight.
    long hits = 0;
    int next = 0;

    // Brings a level to its Game stage, collects the archers of both sides and puts the given
    // number of arrows in flight. With 0 the fight stands ready but nothing flies.
    explicit Fight(int flying = 100) {
        platform::WorldOptions o;
        o.dataDir = folder.path();
        o.echoLog = false;
        o.seed = 3;
        world = std::make_unique<platform::World>(o);
        content::RegisterGameContent(*world);
        world->scenes().Register("Bench Level", [](platform::Scene& scene) {
            content::LevelLayout layout;
            layout.playerArchers = 30;
            layout.enemyArchers = 30;
            content::BuildLevelScene(scene, layout);
        });
        world->scenes().LoadScene("Bench Level");
        // The level is dereferenced right after this, so the scene has to be loaded and stepped
        // first.
        world->Step(1.0f / 60);
        auto& level = *GameManager::CurrentLevel.get();
        GameManager::Instance->GameStateChange(Template::Managers::GameStage::StartWait);
        level.InitMans();
        GameManager::Instance->GameStateChange(Template::Managers::GameStage::Game);
        // The same projectiles keep flying: nothing is retired.
        if (auto* removePool = Keldrath_Game::Gameplay::ArrowsRemovePool::Instance.get())
            world->Destroy(removePool);
        world->Step(1.0f / 60);
        // The player's side is collected first, so the low shooter indices are the player's
        // archers.
        for (auto* side : {Keldrath_Game::Gameplay::Bastion::Of(level.Player()), Keldrath_Game::Gameplay::Bastion::Of(level.Enemy())})
            for (auto& m : side->GetMans()->Arrowmans) {
                m->GetData()->health = 1e9f;
                m->GetData()->startHealth = 1e9f;
                shooters.push_back(m);
            }
        ended.reserve(100);
        for (int i = 0; i < flying; ++i) {
            // With 60 shooters, arrows 0 to 59 go one to each and 60 to 99 give the first forty a
            // second one. At thirty archers a side that makes 60 arrows from the player and 40
            // from the enemy.
            Arrowman& shooter = *shooters[static_cast<std::size_t>(i) % shooters.size()];
            // The throw only supplies the arrow; Relaunch sets its real start and velocity at
            // once.
            Arrow* a = shooter.ThrowArrow({0, 0}, nullptr, false, 0);
            // Stored even when null, so that slot i always belongs to arrow i.
            arrows.emplace_back(a);
            Relaunch(i);
        }
    }

    // Staggered so that at any time arrows are rising, falling and landing.
    void Relaunch(int i) {
        Arrow* a = arrows[static_cast<std::size_t>(i)].get();
        // An arrow that no longer exists drops out of the fight for good; the "flying" counter
        // then shows fewer.
        if (!a) return;
        Arrowman& shooter = *shooters[static_cast<std::size_t>(i) % shooters.size()];
        a->Rearm();
        // Only notes the index. The relaunch waits until the step is over, so an arrow is not
        // rearmed inside its own end event.
        a->OnEnd.Add([this, i](Arrow*) { ended.push_back(i); });
        a->transform().SetPosition(shooter.transform().position() + platform::Vector3{0, 1, 0});
        // The side is read from the shooter's place: positive x is the enemy, who shoots toward
        // negative x.
        const bool enemy = shooter.transform().position().x > 0;
        // The remainders by 5, 7 and 4 repeat together only after 140 arrows, so no two of the 100
        // share a whole trajectory setting. Arrow 8 gets a speed of 17 along x, a target z of -1
        // and 8 upward.
        const float vx = (enemy ? -1.0f : 1.0f) * (14.0f + static_cast<float>(i % 5));
        a->SetTargetZ(static_cast<float>(i % 7) * 0.5f - 1.5f);
        a->Init({vx, 8.0f + static_cast<float>(i % 4)}, &shooter, enemy);
    }

    // Collecting and relaunching the ended arrows belong to the timed frame, not just the world's
    // step.
    void Frame() {
        world->Step(world->time().fixedDeltaTime);
        hits += static_cast<long>(ended.size());
        for (int i : ended) Relaunch(i);
        ended.clear();
    }
};

// Game seconds played per CPU second of the loop.
void ReportGameRate(benchmark::State& state, float frameTime) {
    // A rate counter is divided by the elapsed CPU time: 1000 iterations of 0.02 s are 20 game
    // seconds, and if they took 4 CPU seconds the counter shows 5.
    state.counters["game_s_per_cpu_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * frameTime, benchmark::Counter::kIsRate);
}

void BM_BattleFrame(benchmark::State& state) {
    Fight fight;
    for (int i = 0; i < 120; ++i) fight.Frame();  // into the steady state
    // Drops the warm-up's count, so that hits_per_frame divides only measured hits by measured
    // frames.
    fight.hits = 0;
    for (auto _ : state) fight.Frame();
    state.counters["hits_per_frame"] =
        benchmark::Counter(static_cast<double>(fight.hits) / static_cast<double>(state.iterations()));
    state.counters["live_objects"] = static_cast<double>(fight.world->objectCount());
    state.counters["tweens"] = static_cast<double>(platform::Tweens::Current().ActiveCount());
    int flying = 0;
    // A check on the load, taken once after the last frame: ended arrows have been relaunched by
    // then, so a value well under 100 means the fight was lighter than intended.
    for (auto& a : fight.arrows) flying += a && a->actived && a->gameObject().activeInHierarchy() ? 1 : 0;
    state.counters["flying"] = flying;
    ReportGameRate(state, fight.world->time().fixedDeltaTime);
}
BENCHMARK(BM_BattleFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0)->Repetitions(3)->ReportAggregatesOnly(true);

// The same fight with both sides aiming every frame: the player holds a drag
// (arc and last-shot arc drawn each frame, bow sound, easing) and the enemy
// eases its aim on every physics step without reaching its shot; the
// difficulty and last-life models are on.
void BM_BattleFrameAiming(benchmark::State& state) {
    Fight fight;
    auto& level = *GameManager::CurrentLevel.get();
    // The level keeps a stage of its own besides the GameManager's, which the Fight constructor
    // already set.
    level.gameStage = Template::Managers::LevelManager::GameStage::Game;
    auto* player = dynamic_cast<Keldrath_Game::Gameplay::Player_Bastion*>(level.Player());
    auto* enemy = dynamic_cast<Keldrath_Game::Gameplay::Enemy_Bastion*>(level.Enemy());
    if (auto* camera = Template::CameraFollow::Instance.get())
        camera->SetMode(Template::CameraFollow::CameraMode::Player, true);
    player->isTapped = true;  // the last-shot arc shows and follows the archers
    player->Init();
    enemy->Init();
    enemy->SetEnabled(true);
    platform::Input& input = fight.world->input();
    input.SetPointer({540, 1000});
    input.PressPointer();
    // The press gets a frame of its own before the pointer moves, so the drag starts at (540,
    // 1000). The move then takes it 160 back on both axes, and since it is never released the aim
    // is held.
    fight.Frame();
    input.SetPointer({380, 840});
    for (int i = 0; i < 120; ++i) {
        // Needed before every frame, in the warm-up as in the measured loop, to hold back the
        // enemy's shot.
        enemy->time = 0;
        fight.Frame();
    }
    fight.hits = 0;
    for (auto _ : state) {
        enemy->time = 0;
        fight.Frame();
    }
    state.counters["hits_per_frame"] =
        benchmark::Counter(static_cast<double>(fight.hits) / static_cast<double>(state.iterations()));
    // This and the next three counters are 1 when their part of the load was present at the end. A
    // mean below 1 tells that some repetition measured a different fight.
    state.counters["player_aiming"] = player->IsCliked() && !player->IsThrowed ? 1 : 0;
    state.counters["enemy_aiming"] = enemy->AimStarts && !enemy->IsThrowed ? 1 : 0;
    state.counters["difficulty_model"] = Gameplay::DynamicDifficultyManager::Instance ? 1 : 0;
    state.counters["last_life_model"] = Gameplay::LastLifeSystemManager::Instance ? 1 : 0;
    ReportGameRate(state, fight.world->time().fixedDeltaTime);
}
BENCHMARK(BM_BattleFrameAiming)->Unit(benchmark::kMillisecond)->MinTime(2.0)->Repetitions(3)->ReportAggregatesOnly(true);

// The same fight between volleys: nothing flies and nobody aims; the archers
// stand, the level's UI and camera run. Most frames of a played level look so.
void BM_IdleFightFrame(benchmark::State& state) {
    // No arrows means that ended stays empty, and Frame comes down to the world's step.
    Fight fight(0);
    for (int i = 0; i < 120; ++i) fight.Frame();
    for (auto _ : state) fight.Frame();
    state.counters["live_objects"] = static_cast<double>(fight.world->objectCount());
    ReportGameRate(state, fight.world->time().fixedDeltaTime);
}
BENCHMARK(BM_IdleFightFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0)->Repetitions(3)->ReportAggregatesOnly(true);

// The same bodies in bare Bullet: 60 archers (body and head, kinematic), two
// floors and the ground, 100 thin trigger arrows with Bullet's own
// continuous detection; one step of the same length.
struct RawBattle : RawBulletWorld {
    std::vector<btRigidBody*> arrows;
    long contacts = 0;
    long steps = 0;

    RawBattle() {
        world.setGravity({0, -9.81f, 0});
        // Bullet boxes take half extents: this one is 1 thick and its top lies at height 0. Bodies
        // keep plain pointers to their shapes, which stay valid as the vector grows because only
        // the unique_ptrs move.
        shapes.push_back(std::make_unique<btBoxShape>(btVector3(200, 0.5f, 30)));
        Add(shapes.back().get(), {0, -0.5f, 0}, 0, false, false);
        shapes.push_back(std::make_unique<btBoxShape>(btVector3(24, 0.5f, 3)));
        Add(shapes.back().get(), {-10, 3.5f, 0}, 0, true, false);
        Add(shapes.back().get(), {10, 3.5f, 0}, 0, true, false);
        // The capsule is 1.1 plus two radii of 0.35, 1.8 in all. Centred at 4.9 it stands exactly
        // on the floor's top at 4.0.
        shapes.push_back(std::make_unique<btCapsuleShape>(0.35f, 1.1f));
        btCollisionShape* capsule = shapes.back().get();
        shapes.push_back(std::make_unique<btSphereShape>(0.25f));
        btCollisionShape* head = shapes.back().get();
        for (int i = 0; i < 60; ++i) {
            const float x = (i < 30 ? -10.0f : 10.0f) + static_cast<float>(i % 30 - 15) * 1.5f;
            Add(capsule, {x, 4.9f, 0}, 5, true, false);
            Add(head, {x, 5.95f, 0}, 5, true, false);
        }
        shapes.push_back(std::make_unique<btBoxShape>(btVector3(0.45f, 0.04f, 0.04f)));
        btCollisionShape* arrow = shapes.back().get();
        for (int i = 0; i < 100; ++i) {
            btRigidBody* a = Add(arrow, {0, 0, 0}, 0.1f, false, true);
            // At 14 or more along x an arrow covers at least 0.28 a step, well over this
            // threshold, so the sweep applies on each step.
            a->setCcdMotionThreshold(0.04f);
            a->setCcdSweptSphereRadius(0.04f);
            // Keeps Bullet from putting an arrow to sleep.
            a->setActivationState(DISABLE_DEACTIVATION);
            arrows.push_back(a);
            Launch(i);
        }
    }

    // Sides alternate here, 50 arrows each. Arrow 31 is the enemy's: it starts at x = 10 - 14 *
    // 1.5 = -11 with velocity (-15, 11, 0).
    void Launch(int i) {
        btRigidBody* a = arrows[static_cast<std::size_t>(i)];
        const bool enemy = i % 2 == 1;
        btTransform t = btTransform::getIdentity();
        t.setOrigin({(enemy ? 10.0f : -10.0f) + static_cast<float>(i % 30 - 15) * 1.5f, 6.0f,
                     static_cast<float>(i % 7) * 0.5f - 1.5f});
        a->setWorldTransform(t);
        a->setLinearVelocity({(enemy ? -1.0f : 1.0f) * (14.0f + static_cast<float>(i % 5)), 8.0f + i % 4, 0});
        // Spin gathered in the last flight would otherwise carry over into the new one.
        a->setAngularVelocity({0, 0, 0});
    }

    void Step() {
        // With 0 substeps Bullet advances by exactly the time passed in, without splitting it or
        // carrying a remainder over.
        world.stepSimulation(1.0f / 50, 0, 1.0f / 50);
        ++steps;
        // Manifolds stand for pairs of bodies, not for single contact points.
        contacts += dispatcher.getNumManifolds();
        // Triggers are not stopped by the ground, so the height decides when a flight is over.
        for (int i = 0; i < 100; ++i)
            if (arrows[static_cast<std::size_t>(i)]->getWorldTransform().getOrigin().y() < 0.2f) Launch(i);
    }
};

void BM_RawBulletBattle(benchmark::State& state) {
    RawBattle battle;
    for (int i = 0; i < 120; ++i) battle.Step();
    for (auto _ : state) battle.Step();
    // Both sums start with the first step, so this mean includes the warm-up.
    state.counters["manifolds_per_step"] = static_cast<double>(battle.contacts) / static_cast<double>(battle.steps);
    ReportGameRate(state, 1.0f / 50);
}
BENCHMARK(BM_RawBulletBattle)->Unit(benchmark::kMillisecond)->MinTime(2.0)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
