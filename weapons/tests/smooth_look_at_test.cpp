// The turning aid's listener: it leaves the level driver it joined, not
// whichever driver is current when it goes.
#include <gtest/gtest.h>

#include "framework/flow/game_manager.h"
#include "framework/tests/flow_fixture.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "weapons/smooth_look_at.h"

namespace {

using Keldrath_Game::SmoothLookAt;

class SmoothLookAtTest : public flow_testing::FlowTest {
protected:
    // A driver that only publishes itself and raises OnUpdate.
    GameManager* Driver(const char* name) {
        platform::GameObject& o = world().CreateObject(name);
        o.SetActive(false);
        auto* gm = o.AddComponent<GameManager>();
        gm->instanceOnly = true;
        o.SetActive(true);
        return gm;
    }
};

TEST_F(SmoothLookAtTest, ItsListenerLeavesTheDriverItJoinedNotTheCurrentOne) {
    GameManager* first = Driver("First");
    ASSERT_EQ(GameManager::Instance.get(), first);
    const std::size_t firstBefore = first->OnUpdate.Count();
    platform::GameObject& looker = world().CreateObject("Looker");
    looker.AddComponent<SmoothLookAt>()->StartObject();
    ASSERT_EQ(first->OnUpdate.Count(), firstBefore + 1);

    GameManager* second = Driver("Second");
    ASSERT_EQ(GameManager::Instance.get(), second);
    int heard = 0;
    second->OnUpdate.Add([&] { ++heard; });
    const std::size_t secondBefore = second->OnUpdate.Count();
    world().Destroy(&looker);
    world().Step(flow_testing::kFrame);
    EXPECT_EQ(first->OnUpdate.Count(), firstBefore);
    EXPECT_EQ(second->OnUpdate.Count(), secondBefore);
    EXPECT_EQ(heard, 1);
}

}  // namespace
