// A projectile pool: filled at the start, turned like a ring, grown by one
// when its head is still in use; the stay of a landed projectile shortens
// once more are handed out than a pool holds.
#include <gtest/gtest.h>

#include <set>

#include "boss/boss_gameplay_arrow.h"
#include "boss/boss_gameplay_arrows_pool.h"
#include "boss/boss_gameplay_manager.h"
#include "framework/tests/logged_world_test.h"
#include "platform/core/game_object.h"
#include "platform/core/object_template.h"
#include "platform/core/world.h"

namespace {

// Gives each test its own manager and a pool filled from a bare template, so the ring can be
// checked without a fight.
class BossArrowsPoolTest : public Keldrath_Game::testing::LoggedWorldTest {
protected:
    void SetUp() override {
        // The base set-up comes first, as the lines below already use the world.
        LoggedWorldTest::SetUp();
        manager = world().CreateObject("BossManager").AddComponent<BossGameplay_Manager>();
        manager->_arrowTemplate = &world().templates().Register("PoolArrow", [](platform::GameObject& root) {
            root.AddComponent<BossGameplay_Arrow>();
            // Projectiles start inactive, so one that has not been handed out doesn't act in the
            // scene.
            root.SetActive(false);
        });
        pool.Initialize(*manager);
    }
    BossGameplay_Manager* manager = nullptr;
    BossGameplay_ArrowsPool pool;
};

TEST_F(BossArrowsPoolTest, TheRingHandsOutEachProjectileOnceAndGrowsOnlyPastABusyHead) {
    ASSERT_EQ(pool.Size(), static_cast<std::size_t>(BossGameplay_ArrowsPool::_maxOnSceneArrowsCount));
    std::set<BossGameplay_Arrow*> handed;
    for (int i = 0; i < BossGameplay_ArrowsPool::_maxOnSceneArrowsCount; ++i) handed.insert(pool.GetFreeArrow());
    EXPECT_EQ(handed.size(), pool.Size()) << "a full turn of the ring, each once";
    // One request past a full turn comes back to the start of the ring. Being handed out doesn't
    // make a projectile busy; its state does.
    BossGameplay_Arrow* head = pool.GetFreeArrow();
    EXPECT_TRUE(handed.contains(head)) << "a free head is reused";
    EXPECT_EQ(pool.Size(), handed.size());
    head->_CurrentState = BossGameplay_Arrow::State::Flying;
    // Starts at 1 because the head itself was the first request of this turn; the next one meets
    // it again, now flying.
    for (int i = 1; i < BossGameplay_ArrowsPool::_maxOnSceneArrowsCount; ++i) (void)pool.GetFreeArrow();
    BossGameplay_Arrow* extra = pool.GetFreeArrow();
    EXPECT_FALSE(handed.contains(extra)) << "the busy head is passed by a new one";
    EXPECT_EQ(pool.Size(), handed.size() + 1);
}

TEST_F(BossArrowsPoolTest, ALandedProjectileStaysShorterOnceMoreAreOutThanAPoolHolds) {
    BossGameplay_Arrow* arrow = pool.GetFreeArrow();
    EXPECT_FLOAT_EQ(arrow->GetResetDelay(), 10);
    // With the request above, this makes one more than the pool's size, which is what tips the
    // limit and halves the stay from 10 to 5.
    for (int i = 0; i < BossGameplay_ArrowsPool::_maxOnSceneArrowsCount; ++i) (void)pool.GetFreeArrow();
    EXPECT_TRUE(BossGameplay_ArrowsPool::MaxPoolReached());
    EXPECT_FLOAT_EQ(arrow->GetResetDelay(), 5);
}

}  // namespace
