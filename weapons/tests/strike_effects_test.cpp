// Lightning, earthquake and heal: strikes that kill whatever the armour, a
// blast at the enemy army's centre, the player's archers healed.
#include <gtest/gtest.h>

#include "battle/effects/camera_shake.h"
#include "framework/camera/camera_follow.h"
#include "weapons/bomb/bomb_explosion.h"
#include "platform/render/particle_system.h"
#include "weapons/effects/weapon_bolt.h"
#include "weapons/effects/weapon_eathquake.h"
#include "weapons/effects/weapon_heal.h"
#include "weapons/tests/army_fixture.h"

namespace {

using namespace army_testing;
using Keldrath_Game::SuperWeapons::WeaponBolt;
using Keldrath_Game::SuperWeapons::WeaponEathquake;
using Keldrath_Game::SuperWeapons::WeaponHeal;

// Fires one effect at a prepared army and checks who is hurt, when and where; the fixture is used
// as it is. Bolts fall one after another, the quake sets off a single blast during its shaking,
// and the heal does its work in the first frame. Bolts and quake run as a demo and destroy
// themselves at the end, so those tests follow them through a Ref, while the heal opens no demo at
// all.
class StrikeEffectsTest : public ArmyTest {};

TEST_F(StrikeEffectsTest, BoltsKillTheCertainNumberThenByChance) {
    struct Case {
        const char* name;
        std::size_t standing;
        int certain;
        float chance;
        int bolts;  // authored strikes
        bool god;   // the first archer cannot be hurt
        int killed;
    };
    // Certain kills are limited by the archers standing and by the bolts authored: 3 certain
    // against 2 archers kill 2, and 2 certain with one bolt kill 1. The chance strikes are not
    // held to that number: in the last case one bolt is authored and both archers die. Chances are
    // 0 or 1, so no count depends on a draw.
    for (const Case c : {Case{"more certain kills than archers", 2, 3, 0, 3, false, 2},
                         Case{"no chance: only the certain kills", 3, 1, 0, 2, false, 1},
                         Case{"a god-mode archer still dies", 2, 1, 0, 1, true, 1},
                         Case{"a missing bolt strikes nobody", 3, 2, 0, 1, false, 1},
                         // Each chance strike picks anew among the standing: with one
                         // left it cannot miss.
                         Case{"a sure chance takes the one left", 2, 1, 1, 1, false, 2}}) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        KeepEnemies(c.standing);
        EnemyMans().Arrowmans.front()->GetData()->godMode = c.god;
        WeaponBolt& bolt = Fire<WeaponBolt>("LightningEffect");
        // Written before the first frame, so the strikes are planned with the case's numbers and
        // not with the authored ones.
        bolt.minMansCount = c.certain;
        bolt.chance = c.chance;
        bolt.boltsCoodown = 0.5f;
        bolt.bolts.resize(static_cast<std::size_t>(c.bolts));
        platform::Ref<WeaponBolt> effect(&bolt);
        world().Step(flow_testing::kFrame);
        EXPECT_TRUE(Demo());
        // The first strike falls about 1.5 seconds in. With 0.5 between strikes the next is due
        // near 2.0, so the reading after 1.6 finds exactly one archer fewer.
        world().StepSeconds(1.4f);
        EXPECT_EQ(Living(EnemyMans()), static_cast<int>(c.standing));
        world().StepSeconds(0.2f);
        if (c.bolts > 0 && c.certain > 0) { EXPECT_EQ(Living(EnemyMans()), static_cast<int>(c.standing) - 1); }
        ASSERT_TRUE(Run([&] { return !effect; }, 6));
        // Counted after the effect is gone, when no strike can follow. The demo must be over by
        // then too.
        EXPECT_EQ(static_cast<int>(c.standing) - Living(EnemyMans()), c.killed);
        EXPECT_FALSE(Demo());
    }
}

TEST_F(StrikeEffectsTest, TheRainFollowsTheCameraAndIsLeftToFade) {
    KeepEnemies(1);
    WeaponBolt& bolt = Fire<WeaponBolt>("LightningEffect");
    bolt.chance = 0;
    // Taken from the effect while it lives, because the rain is expected to outlive it.
    platform::Ref<platform::ParticleSystem> rain = bolt.rains.front();
    platform::Ref<WeaponBolt> effect(&bolt);
    world().StepSeconds(0.5f);
    EXPECT_EQ(rain->transform().position(), Template::CameraFollow::Instance->transform().position());
    ASSERT_TRUE(Run([&] { return !effect; }, 6));
    ASSERT_TRUE(rain);
    // Emission is stopped instead of the rain being destroyed: no new drops start, and those in
    // the air can finish falling.
    EXPECT_EQ(rain->emission.rateOverTime, 0);
}

TEST_F(StrikeEffectsTest, TheQuakeBlastsAtTheArmysMeanPosition) {
    KeepEnemies(2);
    // An army on two heights.
    EnemyMans().Arrowmans[1]->transform().SetPosition(EnemyMans().Arrowmans[0]->transform().position() +
                                                      platform::Vector3{2, 3, 0});
    // Enough health that the blast hurts without killing; a dead archer would leave the list and
    // shift the indexes used below.
    for (auto& m : EnemyMans().Arrowmans) m->GetData()->health = 100;
    // With the second archer 2 across and 3 up from the first, the mean lies at the first plus (1,
    // 1.5, 0), a point where neither stands.
    const platform::Vector3 mean =
        (EnemyMans().Arrowmans[0]->transform().position() + EnemyMans().Arrowmans[1]->transform().position()) / 2;
    WeaponEathquake& quake = Fire<WeaponEathquake>("EarthquakeEffect");
    platform::Ref<WeaponEathquake> effect(&quake);
    world().Step(flow_testing::kFrame);
    EXPECT_TRUE(Demo());
    // The blast comes 1.5 seconds plus half the shaking after the start. For a shaking of 2
    // seconds that is 2.5, and the health is read at about 2.4 and again at 2.6.
    world().StepSeconds(1.5f + quake.shaker.duration * 0.5f - 0.1f);
    EXPECT_FLOAT_EQ(EnemyMans().Arrowmans[0]->Health(), 100);
    world().StepSeconds(0.2f);
    EXPECT_LT(EnemyMans().Arrowmans[0]->Health(), 100);
    EXPECT_LT(platform::Vector3::Distance(quake.bomb->transform().position(), mean), 1e-3f);
    ASSERT_TRUE(Run([&] { return !effect; }, 3));
    EXPECT_FALSE(Demo());
    EXPECT_FALSE(Bastion::PlayerSide()->Locker());
}

TEST_F(StrikeEffectsTest, HealRestoresAsManyLivingArchersAsItHasEffects) {
    while (PlayerMans().Arrowmans.size() < 8) MakeUnit(world(), &PlayerMans(), 4);
    // A reference to the army's own list, so it gets shorter when the second archer dies below.
    auto& army = PlayerMans().Arrowmans;
    for (auto& m : army) m->GetData()->health = 0.5f;
    army[1]->Death();
    WeaponHeal& heal = Fire<WeaponHeal>("HealEffect");
    // Fewer effects than living archers, so the limit shows: of eight archers seven are left after
    // the death, indexes 0 to 5 are healed and index 6 keeps its 0.5.
    heal.particles.resize(6);
    world().Step(flow_testing::kFrame);
    EXPECT_FALSE(Demo());
    // The dead one left the list; the first six living are healed.
    for (std::size_t i = 0; i < army.size(); ++i)
        EXPECT_EQ(army[i]->Health(), i < 6 ? army[i]->GetData()->StartHealth() : 0.5f) << i;
    EXPECT_TRUE(heal.particles[5]->gameObject().activeSelf());
    // Effects and archers are paired by index in the shortened list, so the last effect stands at
    // the sixth living archer.
    EXPECT_EQ(heal.particles[5]->position(), army[5]->transform().position());
}

}  // namespace
