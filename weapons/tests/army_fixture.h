#pragma once

// A real level in battle with the weapons' effects fired straight from their
// registered templates.
#include <gtest/gtest.h>

#include <string>

#include "framework/tests/sound_plays.h"
#include "battle/tests/battle_fixture.h"
#include "framework/audio/audio_manager.h"
#include "framework/audio/sound_so.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_system.h"
#include "platform/core/object_template.h"
#include "weapons/super_weapon_manager.h"

namespace army_testing {

using namespace battle_testing;
using Keldrath_Game::SuperWeapons::SuperWeaponManager;

class ArmyTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        StartBattle();
    }
    // The effect as the ability creates it, at the player's bastion; runs
    // from the next frame.
    template <class T>
    T& Fire(const std::string& effect) {
        const platform::ObjectTemplate* tmpl = world().templates().Find(effect);
        EXPECT_NE(tmpl, nullptr) << effect;
        SuperWeaponManager::Instance->CalculateNearedMan();
        platform::GameObject& obj =
            world().Instantiate(*tmpl, Bastion::PlayerSide()->transform().position(), platform::Quaternion::Identity());
        return *obj.GetComponent<T>();
    }
    // Leaves `n` enemy archers standing: the first ones of the list, and
    // bare ones added when the level has fewer.
    void KeepEnemies(std::size_t n) {
        auto& list = EnemyMans().Arrowmans;
        while (list.size() < n) MakeUnit(world(), &EnemyMans(), 5);
        while (list.size() > n) list.back()->Death();
    }
    int Living(BastionMans& mans) {
        int k = 0;
        for (auto& m : mans.Arrowmans)
            if (m && !m->IsDead()) ++k;
        return k;
    }
    bool Demo() { return SuperWeaponManager::Instance->IsDemo(); }
    // Plays of a sound so far.
    int Heard(audioManager::FxType type) { return sound_testing::Heard(world(), type); }
    // One full round: the enemy's turn and back to the player's.
    void PlayerTurnAgain() {
        GameManager::CurrentLevel->ManualNextTurn();
        GameManager::CurrentLevel->ManualNextTurn();
    }
};

}  // namespace army_testing
