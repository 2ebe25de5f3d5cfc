// One physics step of a battle: 60 archers (capsules standing on the ground)
// and 100 arrows in flight (thin boxes with continuous detection) that hit the
// archers and the ground, with their contact callbacks. Landed arrows are
// thrown again so the flight never dies down.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/layer_mask.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "scratch_folder.h"

namespace {

using namespace platform;

// Counts contacts as they begin: an enter event adds 1 only when it carries contact points. The
// empty stay override keeps a resting body from adding to the total on later steps. Archers and
// arrows carry one, the ground does not.
struct HitCounter : Component {
    int hits = 0;
    void OnCollisionEnter(const Collision& c) override { hits += c.contactCount() > 0 ? 1 : 0; }
    void OnCollisionStay(const Collision&) override {}
};

// The world owns the objects; this struct keeps bare pointers to the arrows' bodies, so the world
// must outlive it and no arrow may be destroyed during a run.
struct Battle {
    explicit Battle(World& w) : world(w) {
        GameObject& ground = w.CreateObject("Ground");
        ground.layer = LayerMask::NameToLayer("Ground");
        // The box is 1 thick and centred at -0.5, so its top lies at y = 0, where the archers'
        // capsules end (centre 0.9, height 1.8).
        ground.transform().SetPosition({0, -0.5f, 0});
        ground.AddComponent<BoxCollider>()->SetSize({200, 1, 40});

        for (int i = 0; i < 60; ++i) {
            GameObject& a = w.CreateObject("Archer");
            a.layer = LayerMask::NameToLayer("Enemie");
            // Six rows of ten: archer 37 has i % 10 = 7 and i / 10 = 3, so he stands at x = 30.5,
            // z = 0.5.
            a.transform().SetPosition({20.0f + (i % 10) * 1.5f, 0, (i / 10) * 1.5f - 4});
            auto* capsule = a.AddComponent<CapsuleCollider>();
            capsule->SetRadius(0.3f);
            capsule->SetHeight(1.8f);
            capsule->SetCenter({0, 0.9f, 0});
            auto* rb = a.AddComponent<Rigidbody>();
            rb->SetMass(70);
            rb->SetFreezeRotation(true);
            a.AddComponent<HitCounter>();
        }
        for (int i = 0; i < 100; ++i) {
            GameObject& o = w.CreateObject("Arrow");
            o.layer = LayerMask::NameToLayer("ArrowsPlayer");
            o.AddComponent<BoxCollider>()->SetSize({0.6f, 0.05f, 0.05f});
            auto* rb = o.AddComponent<Rigidbody>();
            rb->SetMass(0.1f);
            rb->SetCollisionDetectionMode(CollisionDetectionMode::ContinuousDynamic);
            o.AddComponent<HitCounter>();
            // Must come before Launch(i), which looks the body up in this list by its index.
            arrows.push_back(rb);
            Launch(i);
        }
    }

    // Staggered so that at any time arrows are rising, falling and landing.
    void Launch(int i) {
        Rigidbody& rb = *arrows[static_cast<std::size_t>(i)];
        // The remainders give neighbours different flights. Arrow 37 starts at x = 2, y = 2.1, z =
        // 1.8 and leaves with velocity (17, 7, 0).
        rb.SetPosition({static_cast<float>(i % 7), 1.5f + (i % 5) * 0.3f, (i % 10) * 0.9f - 4.5f});
        rb.SetRotation(Quaternion::Identity());
        rb.SetVelocity({16.0f + (i % 4), 6.0f + (i % 3), 0});
        // The body is reused, so spin left from its last landing has to be cleared.
        rb.SetAngularVelocity(Vector3::Zero());
        rb.WakeUp();
    }

    void Step() {
        world.Module<Physics>().Step(world.time().fixedDeltaTime);
        ++steps;
        // Relaunch a tenth of the arrows every 10 steps, oldest first.
        if (steps % 10 == 0)
            for (int k = 0; k < 10; ++k) Launch((next++) % 100);
    }

    World& world;
    std::vector<Rigidbody*> arrows;
    int steps = 0;
    int next = 0;
};

void BM_PhysicsStep(benchmark::State& state) {
    const ScratchFolder folder("physics_bench");
    WorldOptions o;
    o.dataDir = folder.path();
    o.echoLog = false;
    World world(o);
    Battle battle(world);
    for (int i = 0; i < 200; ++i) battle.Step();  // archers settle, arrows spread out
    for (auto _ : state) battle.Step();
    int hits = 0;
    world.ForEachObject([&](GameObject& g) {
        if (auto* h = g.GetComponent<HitCounter>()) hits += h->hits;
    });
    // Both the hits and battle.steps include the 200 warm-up steps, so the ratio covers the same
    // span.
    state.counters["hits/step"] = benchmark::Counter(static_cast<double>(hits) / battle.steps);
    int sleeping = 0;
    world.ForEachObject([&](GameObject& g) {
        if (auto* rb = g.GetComponent<Rigidbody>(); rb && rb->IsSleeping()) ++sleeping;
    });
    state.counters["sleeping"] = sleeping;
}
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
