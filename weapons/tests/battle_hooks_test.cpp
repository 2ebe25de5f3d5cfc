// The super weapons fill the fight's hooks: a weapon's or a chest's demo
// pauses the enemy's aim, the bomb stock is spent through them.
#include <gtest/gtest.h>

#include "battle/bastion/battle_hooks.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/tests/world_fixture.h"
#include "weapons/bomb/bomb_adder.h"
#include "weapons/magic/magic_chest.h"
#include "weapons/super_weapon_manager.h"

namespace {

using Keldrath_Game::Gameplay::BattleHooks;

class BattleHooksTest : public platform::testing::WorldTest {};

// Both cases run in one world, one after the other, so each must leave no check behind: the first
// line of the loop expects no demo before the next manager is made.
TEST_F(BattleHooksTest, DemoCheckFollowsTheManagerAndLeavesWithIt) {
    // A weapon's demo and a chest's card fly-in both hold the enemy's aim.
    struct Case {
        const char* name;
        platform::GameObject& (*demo)(platform::World&);
    };
    const Case cases[] = {
        {"super weapons",
         [](platform::World& w) -> platform::GameObject& {
             auto* m = w.CreateObject("Weapons").AddComponent<Keldrath_Game::SuperWeapons::SuperWeaponManager>();
             // Adding the manager alone must not report a demo; only the SetDemo(true) that
             // follows may turn the answer to true.
             EXPECT_FALSE(BattleHooks::IsDemoShowing());
             m->SetDemo(true);
             return m->gameObject();
         }},
        {"magic chests",
         [](platform::World& w) -> platform::GameObject& {
             auto* m = w.CreateObject("Chests").AddComponent<Keldrath_Game::MagicChestManager>();
             EXPECT_FALSE(BattleHooks::IsDemoShowing());
             m->SetDemo(true);
             return m->gameObject();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(BattleHooks::IsDemoShowing());
        platform::GameObject& manager = c.demo(world());
        EXPECT_TRUE(BattleHooks::IsDemoShowing());
        // A second check that answers false stands beside the manager's own, so the manager's
        // going must take out its own entry and leave the list usable. It is removed by its handle
        // at the end of the pass, or it would still be registered in the next case.
        const auto other = BattleHooks::AddDemoCheck([] { return false; });
        // The demo is still on here, so the false expected next has to come from the manager's
        // destruction and not from a SetDemo(false).
        world().DestroyImmediate(&manager);
        EXPECT_FALSE(BattleHooks::IsDemoShowing());
        BattleHooks::RemoveDemoCheck(other);
    }
}

TEST_F(BattleHooksTest, BombStockThroughTheHooks) {
    // The hook has to be empty before a BombAdder exists, which shows that the component is what
    // fills it.
    ASSERT_FALSE(BattleHooks::removeBomb);
    world().CreateObject("Driver").AddComponent<Keldrath_Game::Bomb::BombAdder>();
    // Set after the component is added, so the count starts from a known 2: one removal through
    // the hook leaves 1, read both through the hook and from the static field.
    Keldrath_Game::Bomb::BombAdder::BombsCount = 2;
    ASSERT_TRUE(BattleHooks::removeBomb && BattleHooks::bombsCount);
    BattleHooks::removeBomb();
    EXPECT_EQ(BattleHooks::bombsCount(), 1);
    EXPECT_EQ(Keldrath_Game::Bomb::BombAdder::BombsCount, 1);
}

}  // namespace
