/*
 * Connects the level flow to the fight by registering callbacks with the level report and the UI
 * manager. The bastions, the merge board and the reinforcement sources are looked up when a
 * callback runs, not at install, so they may come and go between levels. Where such an object is
 * missing, the callback falls back to zero or an empty record, or does nothing.
 */
#include "battle/battle_links.h"

#include <string>

#include "battle/bastion/bastion.h"
#include "battle/bastion/bastion_mans.h"
#include "battle/bastion/player_bastion.h"
#include "battle/difficulty/dynamic_difficulty_manager.h"
#include "battle/merge/merger.h"
#include "battle/merge/save_load.h"
#include "battle/reinforce/i_reinforce.h"
#include "framework/flow/level_reports.h"
#include "framework/level_end/ui_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"

namespace Keldrath_Game::Gameplay {

namespace {

std::string ArmyPattern() {
    if (auto* saveLoad = Keldrath_Game::SaveLoad::Instance.get())
        return saveLoad->GenerateAnalyticsUnitsString();
    // No board in this scene: the text of an empty record.
    Keldrath_Game::SaveLoad::SaveData none{{Keldrath_Game::SaveLoad::Unit{}}, {}};
    // The text is the units, a colon, then the storage; here it describes one default Unit and an
    // empty storage.
    return Keldrath_Game::SaveLoad::UnitsText(none.units) + ":" +
           Keldrath_Game::SaveLoad::UnitsText(none.storage);
}

// Counts list entries, not what they hold: 3 in Arrowmans plus two sources with 2 and 4 datas give
// 9.
int EnemiesLeft() {
    int left = 0;
    if (Bastion* enemy = Bastion::EnemySide())
        if (auto* mans = enemy->GetMans()) left += static_cast<int>(mans->Arrowmans.size());
    // Sources are recognised by interface, so a new component class that implements it is counted
    // without a change here.
    platform::World::Current().ForEachObject([&](platform::GameObject& o) {
        for (const auto& c : o.components())
            if (auto* source = dynamic_cast<Reinforce::Legacy::IReinforce*>(c.get()))
                left += static_cast<int>(source->GetReinforceDatas().size());
    });
    return left;
}

}  // namespace

void InstallBattleLinks() {
    using Template::Managers::LevelReports;
    auto& figures = LevelReports::figures;
    figures.difficultValue = [] {
        return ::Gameplay::DynamicDifficultyManager::GetDiffucultValue();
    };
    figures.dynamicDifficultFine = [] {
        return ::Gameplay::DynamicDifficultyManager::GetDynamicDiffucultValue();
    };
    figures.shotsCount = [] {
        // The cast yields null both without a player side and for a side of another class; either
        // way the report gets 0.
        auto* player = dynamic_cast<Player_Bastion*>(Bastion::PlayerSide());
        return player ? player->throwsCounter : 0;
    };
    figures.levelPattern = ArmyPattern;
    // Added rather than assigned, unlike the other registrations, so each further install adds one
    // more listener.
    Template::Managers::UIManager::OnLevelResult.Add(
        [](bool win) { ::Gameplay::DynamicDifficultyManager::AddPlayerLevelState(win); });
    Template::Managers::UIManager::Links.enemiesLeft = EnemiesLeft;
    Template::Managers::UIManager::Links.dropUnit = [] {
        if (Keldrath_Game::Merger* board = Keldrath_Game::Merger::Instance.get()) board->DropUnit();
    };
}

}  // namespace Keldrath_Game::Gameplay
