/*
 * Turns armies into single numbers and compares them. A unit of level n weighs 2^(n - 1) on either
 * side, so two units of one level equal one of the next. The measuring functions keep no state:
 * they read the current level, the scene, the merge board or the save when called, so the moment
 * of the call matters. An object missing on the way counts as nothing and leads to 0, an empty
 * list or false.
 */
#include "battle/difficulty/army_measure.h"

#include <algorithm>
#include <cmath>

#include "battle/bastion/bastion.h"
#include "battle/bastion/bastion_mans.h"
#include "battle/merge/merger.h"
#include "battle/reinforce/reinforce.h"
#include "battle/reinforce/reinforce_kills.h"
#include "battle/units/arrowman.h"
#include "battle/units/arrowman_data.h"
#include "framework/config/game_data_object.h"
#include "framework/flow/level_manager.h"
#include "framework/flow/game_manager.h"
#include "framework/levels/levels_regions_data.h"
#include "framework/save/abstract_saves_data_object.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"

namespace Gameplay::army_measure {

namespace {

Template::Scriptable::GameDataObject* Root() {
    return Template::Managers::GameManager::GameData.get();
}

}  // namespace

float ArmyPower(const std::vector<int>& levels) {
    float sum = 0;
    // Levels 1, 1 and 3 give 1 + 1 + 4 = 6; an empty army gives 0.
    for (const int level : levels) sum += std::exp2(static_cast<float>(level - 1));
    return sum;
}

float FormulaArmy(const DynamicDifficultObject::PerfectArmyModifiers& m, int completedLevels) {
    // With a = 2, b = 5, c = 4 and L = 10 this is 150 / 4 = 37.5, which becomes 38, while 36.5
    // would become 36.
    const float l = static_cast<float>(completedLevels);
    // Halves go to the even neighbour (the default rounding mode), not away from zero.
    return std::nearbyint((std::pow(l, m.a) + m.b * l) / m.c);
}

float EnemyArmy() {
    float sum = 0;
    const auto add = [&sum](Keldrath_Game::Gameplay::Arrowman* man) {
        if (!man) return;
        if (auto* data = man->data.get()) sum += std::exp2(static_cast<float>(data->level - 1));
    };
    // Inactive archers are left out here, so the same call later in a battle can return less.
    if (auto* level = Template::Managers::GameManager::CurrentLevel.get())
        if (auto* enemy = Keldrath_Game::Gameplay::Bastion::Of(level->Enemy()))
            if (auto* mans = enemy->GetMans())
                for (const auto& man : mans->Arrowmans)
                    if (man && man->gameObject().activeInHierarchy()) add(man.get());
    // Every wave of the scene's legacy reinforcements, spawned or not.
    auto& world = platform::World::Current();
    if (auto* waves = world.FindObjectOfType<Reinforce::Legacy::Reinforce>(true))
        for (const auto& man : waves->GetReinforceDatas()) add(man.get());
    if (auto* waves = world.FindObjectOfType<Reinforce::Legacy::ReinforceKills>(true))
        for (const auto& man : waves->GetReinforceDatas()) add(man.get());
    return sum;
}

std::vector<int> PlayerArmyLevels() {
    std::vector<int> levels;
    // Empty slots are skipped, so an index in the result is not a slot number.
    if (auto* board = Keldrath_Game::Merger::Instance.get())
        for (const auto& unit : board->unitPoses)
            if (unit) levels.push_back(unit->level);
    return levels;
}

float BoardHealth() {
    float sum = 0;
    if (auto* board = Keldrath_Game::Merger::Instance.get())
        for (const auto& unit : board->unitPoses)
            if (unit && unit->health > 0) sum += unit->health;
    return sum;
}

float Compare(const DynamicDifficultObject::PerfectArmyModifiers& m, float army, float expected) {
    if (expected == 0 || !std::isfinite(expected) || !std::isfinite(army)) return 0;
    // An army of 12 against 8 gives 0.5; 30 against 8 would give 2.75 and is cut to 1.
    const float r = std::clamp((army - expected) / expected, -1.0f, 1.0f);
    // Both limits are exclusive: a result equal to one of them is kept.
    if (m.leftPercent < r && r < m.rightPercent) return 0;
    return r;
}

int CompletedLevels() {
    auto* root = Root();
    return root && root->main.saves ? root->main.saves->GetInt(Prefs::CompletedLevels) : 0;
}

bool IsRandomLevelMode() {
    auto* root = Root();
    return root && root->main.levelsData && root->main.levelsData->isRandom();
}

}  // namespace Gameplay::army_measure
