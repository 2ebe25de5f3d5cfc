// The level's brick counter reads the bastion skins' build record, which
// outlives the level's scene: the counter follows it and leaves it when it goes.
#include <gtest/gtest.h>

#include "framework/tests/flow_fixture.h"
#include "level_ui/counters/ui_gems_display.h"
#include "lobby/skins/bastion_skins_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"

namespace {

class LevelCountersTest : public flow_testing::FlowTest {};

TEST_F(LevelCountersTest, BricksFollowTheSkinsRecordAndTheCounterLeavesItWhenDestroyed) {
    auto* skins = world().CreateObject("Skins").AddComponent<Keldrath_Game::BastionSkinsManager>();
    auto& changed = skins->buildData.OnBrickChange;
    const std::size_t before = changed.Count();
    auto* bricks = world().CreateObject("Bricks").AddComponent<::UI::UIBricksDisplay>();
    world().StepFrames(3);
    EXPECT_EQ(changed.Count(), before + 1);
    skins->buildData.bricksCount = 7;
    EXPECT_EQ(bricks->GetCoins(), 7);

    world().Destroy(&bricks->gameObject());
    world().StepFrames(1);
    EXPECT_EQ(changed.Count(), before);
}

}  // namespace
