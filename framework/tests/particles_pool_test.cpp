// The shared pool of hit effects: fixed copies handed out and taken back.
#include <vector>

#include "framework/particles/global_particles_pool.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/render/particle_system.h"
#include "platform/tests/world_fixture.h"

namespace {

using platform::ParticleSystem;

class ParticlesPoolTest : public platform::testing::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        world().templates().Register("Splash", [](platform::GameObject& root) {
            // Keeps a copy from starting to play by itself when its object becomes active.
            root.AddComponent<ParticleSystem>()->main.playOnAwake = false;
        });
    }
    GlobalParticlesPool& MakePool(int count, float timeToHide = 1) {
        platform::GameObject& o = world().CreateObject("Pool");
        // Inactive until poolList is filled, so the pool does not wake with an empty list.
        o.SetActive(false);
        auto* pool = o.AddComponent<GlobalParticlesPool>();
        GlobalParticlesPool::Pool water;
        water.poolType = PoolType::Water;
        water.particleSystem = "Splash";
        water.count = count;
        water.timeToHide = timeToHide;
        pool->poolList.push_back(water);
        o.SetActive(true);
        return *pool;
    }
    // A copy counts as returned when it is switched off, sits under the pool again and has lost
    // any scale its user gave it.
    static bool Idle(GlobalParticlesPool& pool, ParticleSystem* ps) {
        return !ps->gameObject().activeSelf() && ps->transform().parent() == &pool.transform() &&
               ps->transform().localScale() == platform::Vector3::One();
    }
};

TEST_F(ParticlesPoolTest, NothingBeforeThePoolExists) { EXPECT_EQ(GlobalParticlesPool::GetParticle(PoolType::Water), nullptr); }

TEST_F(ParticlesPoolTest, PoolNeverGrowsAndHandsOutTheLastReturnedFirst) {
    MakePool(3);
    std::vector<ParticleSystem*> out;
    // One request more than there are copies: the fourth gets null, so callers must expect a null
    // particle even when the pool exists.
    for (int i = 0; i < 4; ++i) out.push_back(GlobalParticlesPool::GetParticle(PoolType::Water));
    EXPECT_NE(out[0], nullptr);
    EXPECT_NE(out[2], nullptr);
    EXPECT_EQ(out[3], nullptr);
    EXPECT_TRUE(out[1]->gameObject().activeSelf());

    // The other two copies are still out, so this one is all the pool has to hand out.
    GlobalParticlesPool::Instance->pools[PoolType::Water]->BackParticle(out[1]);
    EXPECT_EQ(GlobalParticlesPool::GetParticle(PoolType::Water), out[1]);
}

TEST_F(ParticlesPoolTest, CopiesComeBackAfterTheirTimeAtUnitScaleUnderThePool) {
    GlobalParticlesPool& pool = MakePool(2, 0.5f);
    platform::GameObject& elsewhere = world().CreateObject("Target");
    ParticleSystem* ps = GlobalParticlesPool::GetParticle(PoolType::Water);
    ps->transform().SetParent(&elsewhere.transform());
    ps->transform().SetLocalScale({2, 2, 2});
    // The loan lasts 0.5 s: at 0.4 s the copy is still out, at 0.6 s it is back, although it was
    // moved under another parent and scaled meanwhile.
    world().StepSeconds(0.4f);
    EXPECT_TRUE(ps->gameObject().activeSelf());
    world().StepSeconds(0.2f);
    EXPECT_TRUE(Idle(pool, ps));
}

TEST_F(ParticlesPoolTest, BackAllTakesEveryCopyBackOnceAndEarlierReturnsLeaveNewLoansAlone) {
    GlobalParticlesPool& pool = MakePool(5, 1);
    std::vector<ParticleSystem*> out;
    for (int i = 0; i < 5; ++i) out.push_back(GlobalParticlesPool::GetParticle(PoolType::Water));
    GlobalParticlesPool::BackAll();
    auto& water = *pool.pools[PoolType::Water];
    EXPECT_TRUE(water.actived.empty());
    EXPECT_EQ(water.list.size(), 5u);
    for (ParticleSystem* ps : out) EXPECT_TRUE(Idle(pool, ps));

    // Out again at once: the first loan's return routine must not take it back early.
    world().StepSeconds(0.5f);
    // The first loans began at 0 s and would have ended at 1.0 s; this one begins at 0.5 s. At 1.1
    // s it must still be out, and at 1.6 s, past its own end at 1.5 s, it must be back.
    ParticleSystem* again = GlobalParticlesPool::GetParticle(PoolType::Water);
    world().StepSeconds(0.6f);
    EXPECT_TRUE(again->gameObject().activeSelf());
    world().StepSeconds(0.5f);
    EXPECT_TRUE(Idle(pool, again));
    // Still five: a copy returned by BackAll is not put into the list again when its old time runs
    // out.
    EXPECT_EQ(water.list.size(), 5u);
}

TEST_F(ParticlesPoolTest, SecondPoolRemovesItself) {
    MakePool(1);
    GlobalParticlesPool& second = MakePool(1);
    // The check waits a frame for the second pool to go. After that, second is used for its
    // address alone, not for its contents.
    world().Step(1.0f / 60);
    EXPECT_NE(GlobalParticlesPool::Instance.get(), &second);
}

}  // namespace
