// The fire storm's load: a level scene whose storm carries 20 ragdolled
// archers and 200 building parts on joints to its spinning core, one
// World::Step(fixedDeltaTime) per iteration. Beside it the same bodies lying
// free in the same scene without a storm; the counter gives the step's extra cost per joint.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "battle/bastion/bastion.h"
#include "battle/bastion/bastion_mans.h"
#include "battle/objects/destroyable.h"
#include "battle/units/arrowman.h"
#include "content/game_content.h"
#include "content/scenes/level_scene.h"
#include "content/templates/battlefield_templates.h"
#include "content/templates/battlefield_weapon_templates.h"
#include "framework/flow/game_manager.h"
#include "framework/flow/level_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/object_template.h"
#include "platform/core/scene.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/fixed_joint.h"
#include "platform/physics/rigidbody.h"
#include "platform/tween/tween.h"
#include "weapons/effects/weapon_storm.h"
#include "scratch_folder.h"

namespace {

using Clock = std::chrono::steady_clock;
using Keldrath_Game::SuperWeapons::WeaponStorm;
using Template::Managers::GameManager;

// The storm takes hold of at most 20 archers and 200 parts. Keep kParts a multiple of 10: the
// house is built from kParts / 10 and 10, and the integer division would drop a remainder, so 205
// would still build from 20 and 10.
constexpr int kArchers = 20;
constexpr int kParts = 200;

// One settled scene, either carried by a storm or lying free. The folder is declared before the
// world, so the world is destroyed first and its data folder goes after it.
struct Field {
    ScratchFolder folder{"weapons_bench"};
    std::unique_ptr<platform::World> world;
    platform::Ref<WeaponStorm> storm;
    int joints = 0;

    explicit Field(bool carried) {
        platform::WorldOptions o;
        o.dataDir = folder.path();
        o.echoLog = false;
        // Both fields start from the same seed, which keeps their random draws comparable.
        o.seed = 7;
        world = std::make_unique<platform::World>(o);
        content::RegisterGameContent(*world);
        world->scenes().Register("Bench Level", [](platform::Scene& scene) {
            content::LevelLayout layout;
            layout.enemyArchers = kArchers;
            content::BuildLevelScene(scene, layout);
            platform::GameObject& house = scene.CreateObject("House");
            house.transform().SetPosition({40, 0, 20});
            content::BuildBuilding(house, {1, kParts / 10, 10, {1, 1, 1}, false});
        });
        world->scenes().LoadScene("Bench Level");
        world->Step(1.0f / 60);
        GameManager::CurrentLevel->InitMans();
        GameManager::Instance->GameStateChange(Template::Managers::GameStage::Game);
        world->Step(1.0f / 60);
        auto* enemy = Keldrath_Game::Gameplay::Bastion::EnemySide()->GetMans();
        auto* house = world->Find("House")->GetComponent<Keldrath_Game::Destroyable>();
        if (carried) {
            platform::GameObject& root = world->Instantiate(*world->templates().Find(content::kFireStormEffectTemplate),
                                                            {0, 0, -40}, platform::Quaternion::Identity());
            // Stays null in the free field; the loops below choose their branch by it.
            storm = root.GetComponent<WeaponStorm>();
            // It spins in place: the travel would end the run.
            platform::Tween::Kill(&root.transform());
        }
        // A copy of the list: catching or killing a man may change the bastion's own list while
        // the loop runs.
        const auto men = enemy->Arrowmans;
        for (const auto& ref : men) {
            Keldrath_Game::Gameplay::Arrowman* man = ref.get();
            if (!man) continue;
            // The trigger handler is called directly, so the catch does not wait for the storm to
            // reach the man. front() needs at least one collider on him. In the free field he dies
            // instead, so he is no longer a standing archer there either.
            if (storm) storm->OnTriggerEnter(*man->gameObject().GetComponentsInChildren<platform::Collider>().front());
            else man->Death();
        }
        for (int i = 0; i < kParts; ++i) {
            // Called before the storm test so that the house is treated alike in both fields. It
            // can give null, and then that turn adds no part.
            platform::Rigidbody* part = house->GetRandomPart();
            if (!part || !storm) continue;
            storm->parts.emplace_back(part);
            // The part is entered in the storm's list and tied to its rotator by hand, one joint
            // for each part.
            storm->rotator->gameObject().AddComponent<platform::FixedJoint>()->SetConnectedBody(part);
        }
        // Counts what was really attached, at most 20 + 200 = 220, because this number divides the
        // extra cost later.
        if (storm) joints = static_cast<int>(storm->pelvises.size() + storm->parts.size());
        // Into the steady state: the free bodies come to rest.
        for (int i = 0; i < 300; ++i) Step();
    }
    // The frame is exactly one fixed step long, so a call stands for one physics step plus the
    // rest of the world's work.
    void Step() { world->Step(world->time().fixedDeltaTime); }
};

void BM_StormCarry(benchmark::State& state) {
    // One world at a time: a new world starts the game's statics afresh.
    double freeUs = 0;
    constexpr int kFreeSteps = 500;
    {
        Field lying(false);
        // The free field is timed by hand, outside the benchmark loop, and averaged over 500
        // steps; its time is no part of the benchmark's own result.
        const auto t0 = Clock::now();
        for (int i = 0; i < kFreeSteps; ++i) lying.Step();
        freeUs = std::chrono::duration<double, std::micro>(Clock::now() - t0).count() / kFreeSteps;
    }
    Field carried(true);
    double carriedUs = 0;
    for (auto _ : state) {
        // The loop keeps its own sum because the counter below needs the mean step time inside
        // this function.
        const auto t0 = Clock::now();
        carried.Step();
        carriedUs += std::chrono::duration<double, std::micro>(Clock::now() - t0).count();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["joints"] = carried.joints;
    state.counters["free_step_us"] = freeUs;
    // With a free step of 400 us, a carried step of 840 us and 220 joints this gives 440 / 220 = 2
    // us a joint. Without joints it reports 0 and avoids the division. Noise can make it negative
    // when the two steps cost nearly the same.
    state.counters["us_per_joint_above_free"] =
        carried.joints ? (carriedUs / n - freeUs) / static_cast<double>(carried.joints) : 0;
}
BENCHMARK(BM_StormCarry)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace
BENCHMARK_MAIN();
