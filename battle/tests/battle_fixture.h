/*
 * Gives battle tests two ways to get fighters: bare sides and units put together by hand in any
 * world, or a real level scene taken into its Game stage. MakeSide builds a side with the group
 * object under which MakeUnit then places its units, and MakeUnit also enters them on the side's
 * list. BattleTest goes the other way: StartBattle loads the scene and walks the stages in order,
 * after which PlayerMans and EnemyMans find the sides through the current level. They check
 * nothing on the way, so StartBattle has to come first.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "battle/bastion/arrowmans_group.h"
#include "battle/bastion/bastion_mans.h"
#include "battle/bastion/current_miss_data.h"
#include "battle/bastion/enemy_bastion.h"
#include "battle/bastion/player_bastion.h"
#include "battle/merge/save_load.h"
#include "battle/projectiles/arrow.h"
#include "battle/projectiles/arrows_pool.h"
#include "battle/projectiles/bullet_selector.h"
#include "battle/projectiles/selected_bullet.h"
#include "battle/units/arrowman.h"
#include "battle/units/arrowman_data.h"
#include "framework/flow/game_manager.h"
#include "framework/flow/level_manager.h"
#include "framework/tests/flow_fixture.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"

namespace battle_testing {

using Keldrath_Game::Gameplay::Arrow;
using Keldrath_Game::Gameplay::Arrowman;
using Keldrath_Game::Gameplay::ArrowmanData;
using Keldrath_Game::Gameplay::ArrowsPool;
using Keldrath_Game::Gameplay::Bastion;
using Keldrath_Game::Gameplay::BastionMans;
using Keldrath_Game::Gameplay::CurrentMissData;
using Keldrath_Game::Gameplay::Enemy_Bastion;
using Keldrath_Game::Gameplay::Player_Bastion;

// A bare side outside any level: bastion, archer list and root group.
template <class TBastion>
BastionMans& MakeSide(platform::World& w, const std::string& name, float x = 0) {
    platform::GameObject& root = w.CreateObject(name);
    root.transform().SetPosition({x, 0, 0});
    auto* bastion = root.AddComponent<TBastion>();
    auto* mans = root.AddComponent<BastionMans>();
    root.AddComponent<Keldrath_Game::BulletSelector>();
    // No scene data fills these links, so they are set by hand: the bastion needs its archer list,
    // and the list needs the group that units are parented to.
    bastion->mans = mans;
    platform::GameObject& persons = w.CreateObject("Persons", &root.transform());
    mans->baseGroup = persons.AddComponent<::Gameplay::ArrowmansGroup>();
    bastion->persons = &persons.transform();
    return *mans;
}

// A bare unit on a side (or on none).
inline Arrowman& MakeUnit(platform::World& w, BastionMans* side, float health = 10, const std::string& name = "Unit") {
    // Without a side the unit has no parent and is entered on no list.
    platform::GameObject& o =
        w.CreateObject(name, side ? &side->BaseGroup()->transform() : nullptr);
    auto* data = o.AddComponent<ArrowmanData>();
    data->health = health;
    // Both values are equal, so the unit starts at full health.
    data->startHealth = health;
    auto* man = o.AddComponent<Arrowman>();
    // Unit and data point at each other, and both links are set before Init runs.
    man->data = data;
    data->man = man;
    man->floorRadius = 0;
    man->Init();
    if (side) side->AddMan(man);
    return *man;
}

// The game's real level scene, in battle.
class BattleTest : public flow_testing::FlowTest {
protected:
    Template::Managers::LevelManager& StartBattle(const std::string& scene = "Level 1") {
        LoadLevelScene(scene);
        // The player's archers are the merge board's: wait for a saved board to be rebuilt.
        for (int i = 0; i < 10 && !(Keldrath_Game::SaveLoad::Instance && Keldrath_Game::SaveLoad::Instance->IsLoaded()); ++i)
            world().Step(flow_testing::kFrame);
        auto& level = *GameManager::CurrentLevel.get();
        // The archers are initialised between the two stage changes, so they are ready when the
        // Game stage begins.
        GameManager::Instance->GameStateChange(Stage::StartWait);
        level.InitMans();
        GameManager::Instance->GameStateChange(Stage::Game);
        world().Step(flow_testing::kFrame);
        return level;
    }
    BastionMans& PlayerMans() { return *Keldrath_Game::Gameplay::Bastion::Of(GameManager::CurrentLevel->Player())->GetMans(); }
    BastionMans& EnemyMans() { return *Keldrath_Game::Gameplay::Bastion::Of(GameManager::CurrentLevel->Enemy())->GetMans(); }
    // Steps until the predicate holds; false when the budget runs out.
    template <class Pred>
    bool Run(Pred pred, float seconds = 20) {
        // The budget is cut down to whole frames. The predicate is asked before each step and once
        // more at the end, so one that already holds costs no frame, and one that never holds is
        // asked frames + 1 times; it should have no side effects.
        const int frames = static_cast<int>(seconds / flow_testing::kFrame);
        for (int i = 0; i < frames && !pred(); ++i) world().Step(flow_testing::kFrame);
        return pred();
    }
};

}  // namespace battle_testing
