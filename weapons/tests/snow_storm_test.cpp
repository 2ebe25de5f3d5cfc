// The snow storm and its ice blocks: who freezes, what a frozen archer can
// do, the thaw by turns or by a hit, and the storm's loop.
#include <gtest/gtest.h>

#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/render/particle_system.h"
#include "platform/render/renderer.h"
#include "weapons/effects/weapon_snow_storm.h"
#include "battle/units/colors_data.h"
#include "weapons/tests/army_fixture.h"

namespace {

using namespace army_testing;
using Keldrath_Game::SuperWeapons::WeaponSnowStorm;
using ::SuperWeapons::FreezeUnit;
using Effects = Arrowman::Effects;

// Takes two ways to the ice. Storm fires the whole effect and Blow steps past its choice of
// archers; FreezeNow leaves that choice out and puts ice on one given archer through ConfigureIce.
// The ice is a FreezeUnit among the archer's children, which ends by player's turns, by a hit or
// by being destroyed. After each of these ends the tests look at what it must give back, such as
// health, animator and material, and at the listeners it must take off.
class SnowStormTest : public ArmyTest {
protected:
    // The settings are written after firing and before a frame runs, which works because the storm
    // chooses its archers later. The first certain archers able to freeze are taken; chance is for
    // the others.
    WeaponSnowStorm& Storm(int certain, float chance, int turns = 2) {
        WeaponSnowStorm& storm = Fire<WeaponSnowStorm>("SnowStormEffect");
        storm.minMansCount = certain;
        storm.chance = chance;
        storm.turns = turns;
        return storm;
    }
    // Through the storm's freezing.
    void Blow() { world().StepSeconds(3); }
    bool Frozen(Arrowman& man) { return man.HaveEffect(Effects::Freezed); }
    // Null when the archer carries no ice. FreezeNow dereferences the result, so it needs an
    // archer that can freeze.
    FreezeUnit* Ice(Arrowman& man) { return man.gameObject().GetComponentInChildren<FreezeUnit>(); }
    // Freezes one archer straight away.
    FreezeUnit& FreezeNow(Arrowman& man, int turns = 2) {
        // With nothing certain and no chance the storm picks nobody itself, so the ice comes from
        // the direct call alone. It is still needed for the turn count.
        WeaponSnowStorm& storm = Storm(0, 0, turns);
        storm.ConfigureIce(man);
        return *Ice(man);
    }
};

TEST_F(SnowStormTest, TheCertainFreezesTakeTheFirstArchersThatCanFreeze) {
    struct Case {
        const char* name;
        int certain;
        float chance;
        bool firstResists;
        std::vector<bool> frozen;
    };
    // Chances of 0 and 1 keep the result free of random draws. A resisting archer does not use up
    // a certain freeze: with 2 certain and the first resisting, the second and third archers
    // freeze.
    for (const Case& c : {Case{"three certain of five", 3, 0, false, {true, true, true, false, false}},
                          Case{"a resisting archer is passed over", 2, 0, true, {false, true, true, false, false}},
                          Case{"a sure chance freezes every other", 0, 1, true, {false, true, true, true, true}}}) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        KeepEnemies(5);
        if (c.firstResists) EnemyMans().Arrowmans[0]->resist.push_back(Effects::Freezed);
        Storm(c.certain, c.chance);
        Blow();
        for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(Frozen(*EnemyMans().Arrowmans[i]), c.frozen[i]) << i;
    }
}

TEST_F(SnowStormTest, AFrozenArcherCannotShootAndThawsAtItsLastTurn) {
    // With 2 turns the first player's turn leaves the ice and the second thaws it. For 1 and 0 the
    // loop below does not run, and the first turn thaws: 0 works like 1.
    for (const int turns : {2, 1, 0}) {
        SCOPED_TRACE(turns);
        TearDown();
        SetUp();
        Arrowman& man = *EnemyMans().Arrowmans.front();
        const float health = man.Health();
        const std::size_t turnListeners = GameManager::CurrentLevel->OnPlayerTurn.Count();
        const std::size_t damageListeners = man.GetData()->OnDamage.Count();
        FreezeUnit& ice = FreezeNow(man, turns);
        EXPECT_TRUE(Frozen(man));
        EXPECT_FALSE(man.CanShoot());
        // Ice brings the health down to 1 whatever it was, and the thaw gives the former value
        // back, so the test keeps that value from before the freeze.
        EXPECT_FLOAT_EQ(man.Health(), 1);
        EXPECT_FALSE(man.GetAnimator()->enabled());
        EXPECT_EQ(man.colorsData->rendererData.front().renderer->sharedMaterial(), ice.iceMaterial);
        for (int t = 1; t < turns; ++t) PlayerTurnAgain();
        EXPECT_TRUE(Frozen(man));
        PlayerTurnAgain();
        EXPECT_FALSE(Frozen(man));
        EXPECT_FLOAT_EQ(man.Health(), health);
        EXPECT_TRUE(man.GetAnimator()->enabled());
        EXPECT_EQ(man.colorsData->rendererData.front().renderer->sharedMaterial(),
                  man.colorsData->rendererData.front().materials.front());
        // Both listeners are off at the thaw, while the block is still in sight, so a turn or a
        // hit in that time finds no ice to end a second time.
        EXPECT_EQ(GameManager::CurrentLevel->OnPlayerTurn.Count(), turnListeners + 0);
        EXPECT_EQ(man.GetData()->OnDamage.Count(), damageListeners);
        // The thawed block hides a little later.
        world().StepSeconds(3.1f);
        // The block is switched off and not destroyed, which is why ice can still be read here.
        EXPECT_FALSE(ice.gameObject().activeSelf());
    }
}

TEST_F(SnowStormTest, AHitShattersTheIce) {
    struct Case {
        float damage;
        bool dies;
    };
    // Frozen health is 1, so damage of 1 kills and 0.5 does not. The survivor gets its whole
    // former health back, without the 0.5 taken from it.
    for (const Case c : {Case{1, true}, Case{0.5f, false}}) {
        SCOPED_TRACE(c.damage);
        TearDown();
        SetUp();
        Arrowman& man = *EnemyMans().Arrowmans.front();
        const float health = man.Health();
        FreezeUnit& ice = FreezeNow(man);
        EXPECT_EQ(man.GetData()->TakeDamage(c.damage, false), c.dies);
        EXPECT_FALSE(Frozen(man));
        EXPECT_TRUE(ice.particlesParts->isPlaying());
        if (!c.dies) { EXPECT_FLOAT_EQ(man.Health(), health); }
    }
}

TEST_F(SnowStormTest, AnArcherThatDiesDuringTheWaitIsNotFrozen) {
    KeepEnemies(2);
    Storm(1, 0);
    // Past the demo's second, into the short wait of the first freeze.
    world().StepSeconds(1.05f);
    // Kept in a Ref because a dead archer leaves the list; the front read at the end is the other
    // archer.
    platform::Ref<Arrowman> first = EnemyMans().Arrowmans.front();
    first->Death();
    Blow();
    ASSERT_TRUE(first);
    EXPECT_EQ(Ice(*first), nullptr);
    // The one certain freeze is lost with the archer chosen for it and does not pass to the next.
    EXPECT_FALSE(Frozen(*EnemyMans().Arrowmans.front()));
}

TEST_F(SnowStormTest, ABlockDestroyedEarlyLeavesItsEventsAndAUnitWithoutColoursFreezes) {
    Arrowman& bare = MakeUnit(world(), &EnemyMans(), 4);
    const std::size_t turnListeners = GameManager::CurrentLevel->OnPlayerTurn.Count();
    FreezeUnit& ice = FreezeNow(bare);
    EXPECT_TRUE(Frozen(bare));
    world().Destroy(ice.gameObject());
    world().Step(flow_testing::kFrame);
    EXPECT_EQ(GameManager::CurrentLevel->OnPlayerTurn.Count(), turnListeners);
    // This unit was made for the test and has no other listeners, so the counts must come back to
    // exactly 0, not to an earlier reading.
    EXPECT_EQ(bare.GetData()->OnDamage.Count(), 0u);
    EXPECT_EQ(bare.GetData()->OnDeath.Count(), 0u);
}

TEST_F(SnowStormTest, TheStormEndsItsLoopAndLeavesTheFreedSourceAlone) {
    KeepEnemies(1);
    platform::Ref<WeaponSnowStorm> storm(&Storm(1, 0));
    world().StepFrames(3);
    ASSERT_TRUE(storm->loop);
    // Taken while the loop still holds its source, since the handle is empty once the storm lets
    // it go.
    platform::Ref<platform::AudioSource> source = storm->loop.myAudio;
    EXPECT_TRUE(Demo());
    ASSERT_TRUE(Run([&] { return !Demo(); }, 8));
    // The loop is let go a little after the demo ends, and before the storm itself is destroyed;
    // the rest of the test happens in that gap.
    ASSERT_TRUE(Run([&] { return !storm->loop; }, 3));
    EXPECT_FALSE(source->isPlaying());
    // Another sound takes the freed source before the storm goes.
    source->gameObject().SetActive(true);
    // From here the source plays a sound that is not the storm's. If the storm stopped it again
    // when destroyed, the last check would find it silent.
    source->loop = false;
    source->Play();
    ASSERT_TRUE(Run([&] { return !storm; }, 6));
    EXPECT_TRUE(source->isPlaying());
}

}  // namespace
