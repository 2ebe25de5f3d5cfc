// The sheep spell: enemy archers become sheep for some player turns, a hit
// kills a sheep, the spell ends at its count, with the enemy gone or at the
// level's end; a second cast starts the count again.
#include <gtest/gtest.h>

#include "battle/cutscene/giga_stone_man.h"
#include "framework/audio/audio_manager.h"
#include "framework/level_end/ui_manager.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/render/renderer.h"
#include "weapons/effects/weapon_sheeps.h"
#include "weapons/tests/army_fixture.h"

namespace {

using namespace army_testing;
using Keldrath_Game::SuperWeapons::WeaponSheeps;
using Effects = Arrowman::Effects;

// Casts the sheep spell on the enemy's archers and follows them into sheep and back. Cast fires
// the effect, sets the number of turns and lets the demo pass; from there the spell can end by
// player turns, by the level's end or by its own destruction, while a hit releases a single
// archer. The running spell is shared through WeaponSheeps::Instance and the static loopContainer,
// so the tests check that these and the event listeners are left as they should be.
class SheepTest : public ArmyTest {
protected:
    // The cast, through its demo second to the spell.
    WeaponSheeps& Cast(int turns = 2) {
        WeaponSheeps& spell = Fire<WeaponSheeps>("SheepEffect");
        // Set before the time passes, so that the count is in place when the archers turn.
        spell.turnsCount = turns;
        world().StepSeconds(1.1f);
        return spell;
    }
    bool Sheep(Arrowman& man) { return man.HaveEffect(Effects::Sheep); }
    bool Shown(Arrowman& man) {
        // A single disabled renderer is enough to call the archer hidden, since the spell must
        // give every part of the look back.
        for (auto* r : man.gameObject().GetComponentsInChildren<platform::Renderer>(true))
            if (!r->enabled()) return false;
        return true;
    }
    std::size_t TurnListeners() { return GameManager::CurrentLevel->OnPlayerTurn.Count(); }
};

TEST_F(SheepTest, TheArchersComeBackAtTheCountsLastTurn) {
    for (const int turns : {1, 2}) {
        SCOPED_TRACE(turns);
        TearDown();
        SetUp();
        const std::size_t listeners = TurnListeners();
        Arrowman& man = *EnemyMans().Arrowmans.front();
        // Kept from before the cast because a sheep has a health of 1 and the archer must get the
        // old value back.
        const float health = man.Health();
        platform::Ref<WeaponSheeps> spell(&Cast(turns));
        EXPECT_TRUE(Sheep(man));
        EXPECT_FALSE(man.CanShoot());
        EXPECT_FLOAT_EQ(man.Health(), 1);
        EXPECT_FALSE(Shown(man));
        EXPECT_EQ(spell->datas.size(), EnemyMans().Arrowmans.size());
        // Stops one turn short of the end. With 2 turns one passes here and the archer is still a
        // sheep; with 1 the loop does not run at all.
        for (int t = 1; t < turns; ++t) PlayerTurnAgain();
        EXPECT_TRUE(Sheep(man));
        PlayerTurnAgain();
        EXPECT_FALSE(Sheep(man));
        EXPECT_TRUE(Shown(man));
        EXPECT_FLOAT_EQ(man.Health(), health);
        // The archers are already back, but the spell's object is expected to be gone only after
        // another frame.
        world().Step(flow_testing::kFrame);
        EXPECT_FALSE(spell);
        EXPECT_EQ(TurnListeners(), listeners);
    }
}

TEST_F(SheepTest, AHitKillsASheepAndGivesItsLookBack) {
    auto& enemies = EnemyMans().Arrowmans;
    // A copy of the list's entry rather than a reference into it, so it still points to this
    // archer if the hit changes the list.
    platform::Ref<Arrowman> man = enemies.front();
    const float health = man->Health();
    const std::size_t deathListeners = man->GetData()->OnDeath.Count();
    WeaponSheeps& spell = Cast();
    // The spell listens for the death of each archer it turns, and the listener has to go again
    // once that archer is hit.
    EXPECT_EQ(man->GetData()->OnDeath.Count(), deathListeners + 1);
    const int hits = Heard(audioManager::FxType::sheepHit);
    // Any hit kills a sheep.
    EXPECT_TRUE(man->GetData()->TakeDamage(1, false));
    ASSERT_TRUE(man);
    EXPECT_FALSE(spell.datas.front()->sheep->activeSelf());
    EXPECT_FALSE(Sheep(*man));
    // Although the sheep was killed, the archer's data holds the health from before the cast
    // again.
    EXPECT_FLOAT_EQ(man->Health(), health);
    EXPECT_EQ(man->GetData()->OnDeath.Count(), deathListeners);
    EXPECT_EQ(Heard(audioManager::FxType::sheepHit), hits + 1);
}

TEST_F(SheepTest, ResistingGiantAndLateArchers) {
    auto& enemies = EnemyMans().Arrowmans;
    // Resistance and the giant's component have to be in place before the cast, which is when the
    // targets are chosen.
    enemies[0]->resist.push_back(Effects::Sheep);
    enemies[1]->gameObject().AddComponent<GigaStoneMan>();
    WeaponSheeps& spell = Cast();
    EXPECT_FALSE(Sheep(*enemies[0]));
    EXPECT_TRUE(enemies[0]->CanShoot());
    ASSERT_TRUE(Sheep(*enemies[1]));
    // The entry is looked up by its archer, because the first archer resisted and the positions in
    // the two lists need not match.
    for (const auto& entry : spell.datas) {
        if (entry->arrowman.get() == enemies[1].get()) {
            EXPECT_FLOAT_EQ(entry->sheep->transform().localScale().x, 40);
        }
    }
    // One who joined later is not turned by a second cast, which only
    // starts the count again.
    spell.turn = 1;
    Arrowman& late = MakeUnit(world(), &EnemyMans());
    platform::Ref<WeaponSheeps> second(&Fire<WeaponSheeps>("SheepEffect"));
    world().StepSeconds(2.1f);
    EXPECT_EQ(WeaponSheeps::Instance.get(), &spell);
    // The turn had been set to 1 by hand, so 0 shows that the second cast restarted the count of
    // the first spell, which remains the shared instance.
    EXPECT_EQ(spell.turn, 0);
    EXPECT_FALSE(Sheep(late));
    EXPECT_TRUE(second);
    // The second spell's object still exists at this point but holds no archers.
    EXPECT_TRUE(second->datas.empty());
}

TEST_F(SheepTest, ManyArchersKeepTheirOwnEntries) {
    while (EnemyMans().Arrowmans.size() < 26) MakeUnit(world(), &EnemyMans(), 5);
    WeaponSheeps& spell = Cast();
    ASSERT_EQ(spell.datas.size(), EnemyMans().Arrowmans.size());
    // Each death reaches the entry of its own archer.
    std::vector<platform::Ref<Arrowman>> list = EnemyMans().Arrowmans;
    // Goes through a copy of the list, as deaths change the original. The archers from index 20 on
    // die; the first 20 must stay sheep, which fails if a death reaches a wrong entry.
    for (std::size_t i = 20; i < list.size(); ++i) list[i]->Death();
    for (std::size_t i = 0; i < list.size(); ++i) EXPECT_EQ(Sheep(*list[i]), i < 20) << i;
}

TEST_F(SheepTest, TheLevelsEndTurnsEverySheepBackSilently) {
    platform::Ref<WeaponSheeps> spell(&Cast());
    // Read after the cast, so it includes the spell's own listener and has to be one lower at the
    // end.
    const std::size_t listeners = TurnListeners();
    ASSERT_NE(Template::Managers::UIManager::Instance.get(), nullptr);
    const int before = Heard(audioManager::FxType::sheepHit);
    Template::Managers::UIManager::Instance->OnEnd.Raise();
    // Unlike a hit, the end of the level must turn the sheep back without their hit sound.
    EXPECT_EQ(Heard(audioManager::FxType::sheepHit), before);
    for (auto& m : EnemyMans().Arrowmans) EXPECT_FALSE(Sheep(*m));
    world().Step(flow_testing::kFrame);
    EXPECT_FALSE(spell);
    EXPECT_EQ(TurnListeners(), listeners - 1);
    EXPECT_FALSE(WeaponSheeps::loopContainer);
}

TEST_F(SheepTest, ASpellDestroyedEarlyLeavesEveryEvent) {
    Arrowman& man = *EnemyMans().Arrowmans.front();
    const std::size_t turnListeners = TurnListeners();
    const std::size_t deathListeners = man.GetData()->OnDeath.Count();
    const std::size_t endListeners = Template::Managers::UIManager::Instance->OnEnd.Count();
    WeaponSheeps& spell = Cast();
    // Makes sure the cast did attach a listener; otherwise the equal counts below would prove
    // nothing.
    ASSERT_GT(TurnListeners(), turnListeners);
    world().Destroy(spell.gameObject());
    world().Step(flow_testing::kFrame);
    EXPECT_EQ(TurnListeners(), turnListeners);
    EXPECT_EQ(man.GetData()->OnDeath.Count(), deathListeners);
    EXPECT_EQ(Template::Managers::UIManager::Instance->OnEnd.Count(), endListeners);
    // Destroying the spell must also release the archers, not just its listeners.
    EXPECT_FALSE(Sheep(man));
    EXPECT_FALSE(WeaponSheeps::loopContainer);
}

TEST_F(SheepTest, TheBleatIsHeardAgainAfterARestartMidSpell) {
    Cast();
    ASSERT_TRUE(WeaponSheeps::loopContainer);
    // The level is played again while the spell runs.
    StartBattle();
    // The container is static and so is not tied to one level; left set, it would still refer to
    // the former battle's sound.
    EXPECT_FALSE(WeaponSheeps::loopContainer);
    const int before = Heard(audioManager::FxType::sheepBeee);
    Cast();
    ASSERT_TRUE(WeaponSheeps::loopContainer);
    // The new cast has to start the bleat once more, and the sound must really be playing, not
    // merely have a container.
    EXPECT_EQ(Heard(audioManager::FxType::sheepBeee), before + 1);
    EXPECT_TRUE(WeaponSheeps::loopContainer.myAudio->isPlaying());
}

}  // namespace
