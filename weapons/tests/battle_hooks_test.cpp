// The super weapons fill the fight's hooks: a demo pauses the enemy's aim,
// the bomb stock is spent through them.
#include <gtest/gtest.h>

#include "battle/bastion/battle_hooks.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/tests/world_fixture.h"
#include "weapons/bomb/bomb_adder.h"
#include "weapons/super_weapon_manager.h"

namespace {

using Keldrath_Game::Gameplay::BattleHooks;

class BattleHooksTest : public platform::testing::WorldTest {};

TEST_F(BattleHooksTest, DemoCheckFollowsTheManagerAndLeavesWithIt) {
    EXPECT_FALSE(BattleHooks::IsDemoShowing());
    auto* weapons = world().CreateObject("Weapons").AddComponent<Keldrath_Game::SuperWeapons::SuperWeaponManager>();
    EXPECT_FALSE(BattleHooks::IsDemoShowing());
    weapons->SetDemo(true);
    EXPECT_TRUE(BattleHooks::IsDemoShowing());
    const auto other = BattleHooks::AddDemoCheck([] { return false; });
    world().DestroyImmediate(&weapons->gameObject());
    EXPECT_FALSE(BattleHooks::IsDemoShowing());
    BattleHooks::RemoveDemoCheck(other);
}

TEST_F(BattleHooksTest, BombStockThroughTheHooks) {
    ASSERT_FALSE(BattleHooks::removeBomb);
    world().CreateObject("Driver").AddComponent<Keldrath_Game::Bomb::BombAdder>();
    Keldrath_Game::Bomb::BombAdder::BombsCount = 2;
    ASSERT_TRUE(BattleHooks::removeBomb && BattleHooks::bombsCount);
    BattleHooks::removeBomb();
    EXPECT_EQ(BattleHooks::bombsCount(), 1);
    EXPECT_EQ(Keldrath_Game::Bomb::BombAdder::BombsCount, 1);
}

}  // namespace
