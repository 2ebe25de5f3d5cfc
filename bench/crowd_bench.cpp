// One physics step of the crowd archery bonus under load: 40 runners of ten
// bodies each heading for the archer and the ring's 50 arrows in flight over
// them; one World::Step of exactly one physics step. A runner near the archer
// goes back to the far end and an arrow about to come down is thrown again,
// between steps, so the load stays the same; allocations inside the step are
// counted (the "holders" counter: arrows that met something, which a hit
// allocates for; it stays 0).
#include <benchmark/benchmark.h>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "bench/allocation_count.h"
#include "bench/scratch_folder.h"
#include "bonus/crowd/bonus_level3_arrow.h"
#include "bonus/crowd/bonus_level3_arrow_pool.h"
#include "bonus/crowd/bonus_level3_crowd_manager.h"
#include "bonus/crowd/bonus_level3_enemy.h"
#include "bonus/crowd/bonus_level3_manager.h"
#include "bonus/crowd/bonus_level3_shoot_controller.h"
#include "content/bonus/bonus_level3_scene.h"
#include "content/game_content.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/material.h"

namespace {

using namespace Bonus_Level_3;

constexpr int kRunners = 40;
constexpr int kBodies = 10;
constexpr float kFarZ = 60;
constexpr float kNearZ = 6;
// An arrow thrown up over the crowd is still rising or high above it this long after.
constexpr float kArrowLife = 1.5f;
// Physics steps past the start's camera flight (1 s) before anything is measured.
constexpr int kStartSteps = 75;

struct Crowd {
    ScratchFolder folder{"crowd_bench"};
    std::unique_ptr<platform::World> world;
    BonusLevel3_CrowdManager* crowd = nullptr;
    BonusLevel3_ArrowPool* pool = nullptr;
    std::vector<platform::Ref<BonusLevel3_Arrow>> arrows;
    std::vector<float> thrownAt;

    Crowd() {
        platform::WorldOptions o;
        o.dataDir = folder.path();
        o.echoLog = false;
        o.seed = 3;
        world = std::make_unique<platform::World>(o);
        content::RegisterGameContent(*world);
        world->scenes().Register("Bench Crowd", [](platform::Scene& scene) {
            content::BuildBonusLevel3(scene);
            auto* crowd = scene.world().FindObjectOfType<BonusLevel3_CrowdManager>();
            auto gray = std::make_shared<platform::Material>("Standard", "Dead");
            for (int i = static_cast<int>(crowd->units.size()); i < kRunners; ++i) {
                const platform::Vector3 at{static_cast<float>(i % 8) * 1.5f - 5.25f, 0,
                                           20 + static_cast<float>(i / 8) * 8};
                crowd->units.emplace_back(&content::AddCrowdRunner(crowd->gameObject(), i, at, gray));
            }
            // Ten bodies a runner: the game's eight, and two carried pieces.
            for (auto& unit : crowd->units) {
                unit->health = 1 << 30;
                for (int extra = static_cast<int>(unit->gameObject().GetComponentsInChildren<platform::Rigidbody>(true).size());
                     extra < kBodies; ++extra) {
                    platform::GameObject& piece = scene.world().CreateObject("Carried", &unit->transform());
                    piece.transform().SetLocalPosition({-0.3f, 1.2f + 0.2f * static_cast<float>(extra), -0.2f});
                    piece.AddComponent<platform::Rigidbody>()->SetIsKinematic(true);
                    piece.AddComponent<platform::BoxCollider>()->SetSize({0.15f, 0.15f, 0.15f});
                }
            }
        });
        world->scenes().LoadScene("Bench Crowd");
        world->Step(1.0f / 60);
        auto* manager = world->FindObjectOfType<BonusLevel3_Manager>();
        crowd = manager->crowdManager.get();
        pool = world->FindObjectOfType<BonusLevel3_ArrowPool>();
        manager->ChangeState(BonusLevel3_Manager::EBonusLevelState::Game);
        // The camera's flight to the archer and the start of the look control: the level's start, not its step.
        for (int i = 0; i < kStartSteps; ++i) {
            Keep();
            world->Step(world->time().fixedDeltaTime / world->time().timeScale);
        }
        for (int i = 0; i < BonusLevel3_ArrowPool::kArrows; ++i) {
            arrows.emplace_back(pool->GetArrow());
            thrownAt.push_back(0);
            Throw(i);
        }
        // The arrows taken from the ring enter the simulation at the next step: once, as in a shot's step.
        world->Step(world->time().fixedDeltaTime / world->time().timeScale);
    }
    [[nodiscard]] float Now() const { return world->time().time; }
    // Up over the crowd, fanned out across the field, from rest.
    void Throw(int i) {
        BonusLevel3_Arrow& arrow = *arrows[static_cast<std::size_t>(i)];
        arrow.ResetArrow(*pool);
        platform::Transform& t = arrow.transform();
        // Apart from one another: an arrow meeting another sticks in it.
        t.SetPosition({static_cast<float>(i % 10) * 0.4f - 2, 1.6f + static_cast<float>(i / 10) * 0.4f, 0.5f});
        t.SetEulerAngles({-40, static_cast<float>(i % 10) * 4 - 18, 0});
        // The shot's push without its grow-in tween: a shot's own cost, not the step's.
        if (platform::Rigidbody* body = arrow.rb.get())
            body->AddForce(t.forward() * arrow.arrowSpeed, platform::ForceMode::Force);
        thrownAt[static_cast<std::size_t>(i)] = Now();
    }
    // Between steps: the load kept as it was.
    void Keep() {
        for (auto& unit : crowd->units) {
            platform::Transform& t = unit->transform();
            if (const platform::Vector3 p = t.position(); p.z < kNearZ) t.SetPosition({p.x, p.y, kFarZ});
        }
        for (std::size_t i = 0; i < arrows.size(); ++i)
            if (Now() - thrownAt[i] > kArrowLife) Throw(static_cast<int>(i));
    }
    [[nodiscard]] int Running() const {
        int n = 0;
        for (const auto& unit : crowd->units) n += unit && !unit->IsDead();
        return n;
    }
};

void BM_CrowdPhysicsStep(benchmark::State& state) {
    Crowd c;
    long stepAllocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        c.Keep();
        state.ResumeTiming();
        const long before = allocations.load(std::memory_order_relaxed);
        c.world->Step(c.world->time().fixedDeltaTime / c.world->time().timeScale);
        stepAllocations += allocations.load(std::memory_order_relaxed) - before;
    }
    state.counters["allocations_per_step"] =
        benchmark::Counter(static_cast<double>(stepAllocations) / static_cast<double>(state.iterations()));
    state.counters["running"] = c.Running();
    int stuck = 0;
    for (auto& a : c.arrows) stuck += a && !a->enabled();
    state.counters["stuck"] = stuck;
    int holders = 0;
    c.world->ForEachObject([&](platform::GameObject& o) { holders += o.name == "EmptyParent"; }, false);
    state.counters["holders"] = holders;
}
BENCHMARK(BM_CrowdPhysicsStep)->Unit(benchmark::kMillisecond)->MinTime(2.0)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
