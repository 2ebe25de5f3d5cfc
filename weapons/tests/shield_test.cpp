// The shield: its dome for some returns of the player's turn, enemy
// projectiles thrown back off it, one shield at a time, and the camera's
// depth texture while the dome is seen.
#include <gtest/gtest.h>

#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "weapons/effects/weapon_shield.h"
#include "weapons/shield/weapon_shield_arrows.h"
#include "weapons/tests/army_fixture.h"

namespace {

using namespace army_testing;
using Keldrath_Game::SuperWeapons::WeaponShield;
using Keldrath_Game::SuperWeapons::WeaponShieldArrows;
using ::SuperWeapons::WeaponShieldDepthEnabler;

// Casts the shield through Cast and reads the dome found among the effect's children, then steps
// time by hand so that sizes, sounds and removals are checked at chosen moments. Turns pass
// through the level's manual turn change, EnemyTurn first and PlayerTurn after it. The shield
// joins the level's OnChangeTurn event, so several tests count that event's listeners to see that
// it leaves. A shield that may be gone before the test ends is held in a platform::Ref, which then
// tests false.
class ShieldTest : public ArmyTest {
protected:
    // enemyTurns is written before the first frame runs, so that frame already works with the
    // wanted count. The plain reference returned is good only while the shield lives.
    WeaponShield& Cast(int turns = 2) {
        WeaponShield& shield = Fire<WeaponShield>("ShieldEffect");
        shield.enemyTurns = turns;
        world().Step(flow_testing::kFrame);
        return shield;
    }
    WeaponShieldArrows& Dome(WeaponShield& shield) {
        return *shield.gameObject().GetComponentInChildren<WeaponShieldArrows>();
    }
    // The same call as PlayerTurn, since ManualNextTurn passes the turn to the other side. The two
    // names tell whose turn begins, and hold only while the calls alternate, starting from the
    // player's turn.
    void EnemyTurn() { GameManager::CurrentLevel->ManualNextTurn(); }
    void PlayerTurn() { GameManager::CurrentLevel->ManualNextTurn(); }
};

TEST_F(ShieldTest, TheDomeLastsItsTurnsThenShrinksAway) {
    const std::size_t listeners = GameManager::CurrentLevel->OnChangeTurn.Count();
    platform::Ref<WeaponShield> shield(&Cast(1));
    WeaponShieldArrows& dome = Dome(*shield);
    EXPECT_FLOAT_EQ(dome.transform().localScale().x, 0);
    world().StepSeconds(1.6f);
    EXPECT_NEAR(dome.transform().localScale().x, 1, 1e-3f);
    EnemyTurn();
    // The enemy's turn alone uses nothing up. The count goes on when the turn comes back to the
    // player: 1 of 1 here, so the removal starts there.
    EXPECT_FALSE(shield->Removing());
    const int offs = Heard(audioManager::FxType::shieldOff);
    PlayerTurn();
    EXPECT_TRUE(shield->Removing());
    // The listener leaves when the removal starts, not when the object goes, so a turn that
    // changes during the shrinking cannot count again.
    EXPECT_EQ(GameManager::CurrentLevel->OnChangeTurn.Count(), listeners);
    // The sound comes late in the removal, between 1.4 and 1.6 seconds after its start, and the
    // object outlives it for a while.
    world().StepSeconds(1.4f);
    EXPECT_EQ(Heard(audioManager::FxType::shieldOff), offs);
    world().StepSeconds(0.2f);
    EXPECT_EQ(Heard(audioManager::FxType::shieldOff), offs + 1);
    ASSERT_TRUE(Run([&] { return !shield; }, 2.5f));
}

TEST_F(ShieldTest, ASecondShieldReplacesTheFirstWhoseRemovalRunsOnce) {
    platform::Ref<WeaponShield> first(&Cast(2));
    const int offs = Heard(audioManager::FxType::shieldOff);
    platform::Ref<WeaponShield> second(&Cast(2));
    EXPECT_TRUE(first->Removing());
    EXPECT_EQ(WeaponShield::Instance.get(), second.get());
    // A third cast while the first still shrinks.
    world().StepSeconds(2);
    platform::Ref<WeaponShield> third(&Cast(2));
    EXPECT_TRUE(second->Removing());
    ASSERT_TRUE(Run([&] { return !first && !second; }, 5));
    // One sound for each replaced shield. A removal started again on the first by the third cast
    // would make it three.
    EXPECT_EQ(Heard(audioManager::FxType::shieldOff), offs + 2);
    // The standing one counts from 0.
    EnemyTurn();
    PlayerTurn();
    // One full round is 1 of the 2 turns, so the third shield stands; turns heard by the earlier
    // shields do not carry over.
    EXPECT_EQ(third->count, 1);
    EXPECT_FALSE(third->Removing());
}

TEST_F(ShieldTest, AnArrowStuckInTheDomeIsThrownBackAtHalfItsSpeed) {
    WeaponShield& shield = Cast();
    world().StepSeconds(1.6f);
    WeaponShieldArrows& dome = Dome(shield);
    ASSERT_NE(dome.GetComponent<platform::Collider>(), nullptr);
    Arrow& arrow = *EnemyMans().Arrowmans.front()->ThrowArrow({-5, 5}, nullptr, true, 0);
    world().StepFrames(3);
    // Read in flight, before the touch, because the throw back is measured against it: an arrow
    // coming in at (-4, 2, 0) leaves at (2, -1, 0).
    const platform::Vector3 incoming = arrow.rb->velocity();
    ASSERT_GT(incoming.Magnitude(), 0);
    arrow.OnTouch(*dome.GetComponent<platform::Collider>());
    // The stuck arrow hangs two levels down, under a holder that is itself the dome's child. In
    // its next frame the dome frees its holders, which is why childCount falls to 0.
    ASSERT_EQ(arrow.transform().parent()->parent(), &dome.transform());
    world().Step(flow_testing::kFrame);
    EXPECT_EQ(dome.transform().childCount(), 0);
    EXPECT_LT(platform::Vector3::Distance(arrow.rb->velocity(), incoming * -0.5f), 1e-3f);
    // A holder with nothing in it is only let go.
    platform::GameObject& empty = world().CreateObject("Holder", &dome.transform());
    world().Step(flow_testing::kFrame);
    EXPECT_EQ(empty.transform().parent(), nullptr);
}

TEST_F(ShieldTest, TheCameraRendersDepthWhileTheDomeIsSeen) {
    platform::Camera* camera = GameManager::Camera.get();
    ASSERT_NE(camera, nullptr);
    for (const bool water : {false, true}) {
        SCOPED_TRACE(water);
        GameManager::CurrentLevel->water = water;
        camera->depthTextureMode = 0;
        WeaponShield& shield = Cast();
        auto* enabler = shield.gameObject().GetComponentInChildren<WeaponShieldDepthEnabler>();
        ASSERT_NE(enabler, nullptr);
        world().StepSeconds(1.6f);
        ASSERT_TRUE(enabler->seen());
        // On a water level the shield leaves the camera's mode at the 0 set above; on a dry one it
        // asks for Depth once the dome is seen.
        EXPECT_EQ(camera->depthTextureMode, water ? 0 : static_cast<int>(platform::DepthTextureMode::Depth));
        // A further flag is put on while the dome is seen, yet None is expected at the end: the
        // mode is reset as a whole, not by taking off the Depth bit.
        if (!water) camera->depthTextureMode |= static_cast<int>(platform::DepthTextureMode::DepthNormals);
        // Destroyed while seen, and early: it leaves the turn events.
        const std::size_t listeners = GameManager::CurrentLevel->OnChangeTurn.Count();
        world().Destroy(shield.gameObject());
        world().Step(flow_testing::kFrame);
        EXPECT_EQ(GameManager::CurrentLevel->OnChangeTurn.Count(), listeners - 1);
        EXPECT_EQ(camera->depthTextureMode, water ? 0 : static_cast<int>(platform::DepthTextureMode::None));
    }
}

}  // namespace
