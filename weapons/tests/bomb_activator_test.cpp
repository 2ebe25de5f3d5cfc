// The bomb: arms the units that carry bombs for the player's next volley and
// gives them their own projectiles back when it has ended.
#include <gtest/gtest.h>

#include "battle/bastion/bastion.h"
#include "battle/bastion/bastion_mans.h"
#include "battle/projectiles/bullet_selector.h"
#include "battle/units/arrowman.h"
#include "battle/units/arrowman_data.h"
#include "battle/units/hero_config.h"
#include "framework/tests/flow_fixture.h"
#include "platform/core/game_object.h"
#include "platform/core/object_template.h"
#include "platform/core/world.h"
#include "weapons/bomb/bomb_activator.h"

namespace {

using Keldrath_Game::BulletSelector;
using Keldrath_Game::Gameplay::Arrowman;
using Keldrath_Game::Gameplay::Bastion;
using Keldrath_Game::Gameplay::BastionMans;
using Keldrath_Game::Gameplay::WeaponsType;

class BombActivatorTest : public flow_testing::FlowTest {
protected:
    // The player's units are fetched last, once the level is loaded, its units are initialised and
    // one frame has run in the Game stage. The size check stops a test before its body, which
    // indexes units 0 and 1.
    void SetUp() override {
        FlowTest::SetUp();
        LoadLevelScene("Level 1");
        GameManager::CurrentLevel->InitMans();
        GameManager::Instance->GameStateChange(Stage::Game);
        world().Step(flow_testing::kFrame);
        mans = Bastion::PlayerSide()->GetMans();
        ASSERT_GE(mans->Arrowmans.size(), 2u);
    }
    // This is the template itself, not an instance, so a test can question its component without
    // starting the effect.
    const platform::ObjectTemplate& Effect() { return *world().templates().Find("BombEffect"); }
    // Read afresh from the player's bastion at each call; the test below expects 1 while the bombs
    // are armed and 0 once the volley has ended.
    int Bullet() { return Bastion::PlayerSide()->gameObject().GetComponent<BulletSelector>()->bulletID; }

    BastionMans* mans = nullptr;
};

TEST_F(BombActivatorTest, ArmsTheNextVolleyAndRestoresEveryUnitsOwnProjectile) {
    Arrowman& first = *mans->Arrowmans[0];
    Arrowman& second = *mans->Arrowmans[1];
    // The projectiles are set before the effect is created, because these are the values it has to
    // give back. Spear differs from the Arrow used later, so a second restore would show.
    first.GetData()->standardWeapon = WeaponsType::Spear;
    second.GetData()->bombsCount = -1;  // never throws bombs
    second.GetData()->standardWeapon = WeaponsType::Axe;
    auto& effect = world().Instantiate(Effect());
    // Taken from the created effect, so the test follows whatever bomb type the template carries.
    const WeaponsType bomb = effect.GetComponent<SuperWeapons::BombActivator>()->bombType;
    world().Step(flow_testing::kFrame);
    EXPECT_EQ(first.GetData()->standardWeapon, bomb);
    EXPECT_EQ(second.GetData()->standardWeapon, WeaponsType::Axe);
    EXPECT_EQ(Bullet(), 1);
    // Raised by hand in place of a real volley; the restore is expected within this call, with no
    // frame stepped before the checks.
    mans->OnShootEnd.Raise();
    EXPECT_EQ(first.GetData()->standardWeapon, WeaponsType::Spear);
    EXPECT_EQ(Bullet(), 0);
    // Once only: a later volley's end changes nothing.
    first.GetData()->standardWeapon = WeaponsType::Arrow;
    // A handler still attached would put Spear back over the Arrow just set.
    mans->OnShootEnd.Raise();
    EXPECT_EQ(first.GetData()->standardWeapon, WeaponsType::Arrow);
    EXPECT_TRUE(effect.activeSelf());
}

TEST_F(BombActivatorTest, RefusedWhenThePlayersOnlyUnitIsAHero) {
    auto* skill = Effect().GetComponent<SuperWeapons::BombActivator>();
    ASSERT_NE(skill, nullptr);
    EXPECT_TRUE(skill->CanSpawn());
    mans->Arrowmans.front()->gameObject().AddComponent<Keldrath_Game::HeroConfig>();
    EXPECT_TRUE(skill->CanSpawn());  // a hero among other units
    // Keeps only the front unit, the one just made a hero, so the same check that passed with two
    // or more units now refuses.
    mans->Arrowmans.resize(1);
    EXPECT_FALSE(skill->CanSpawn());
}

}  // namespace
