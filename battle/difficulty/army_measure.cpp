#include "battle/difficulty/army_measure.h"

#include <algorithm>
#include <cmath>

#include "framework/config/game_data_object.h"
#include "framework/flow/game_manager.h"
#include "framework/levels/levels_regions_data.h"
#include "framework/save/abstract_saves_data_object.h"

namespace Gameplay::army_measure {

namespace {

Template::Scriptable::GameDataObject* Root() {
    return Template::Managers::GameManager::GameData.get();
}

}  // namespace

float ArmyPower(const std::vector<int>& levels) {
    float sum = 0;
    for (const int level : levels) sum += std::exp2(static_cast<float>(level - 1));
    return sum;
}

float FormulaArmy(const DynamicDifficultObject::PerfectArmyModifiers& m, int completedLevels) {
    const float l = static_cast<float>(completedLevels);
    // Halves go to the even neighbour (the default rounding mode), not away from zero.
    return std::nearbyint((std::pow(l, m.a) + m.b * l) / m.c);
}

float EnemyArmy() { return 0; }

std::vector<int> PlayerArmyLevels() { return {}; }

float BoardHealth() { return 0; }

float Compare(const DynamicDifficultObject::PerfectArmyModifiers& m, float army, float expected) {
    if (expected == 0 || !std::isfinite(expected) || !std::isfinite(army)) return 0;
    const float r = std::clamp((army - expected) / expected, -1.0f, 1.0f);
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
