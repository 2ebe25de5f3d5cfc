#pragma once

#include <vector>

#include "battle/difficulty/dynamic_difficult_object.h"

namespace Gameplay::army_measure {

// The strength of an army: the sum of 2^(level - 1) over its unit levels.
[[nodiscard]] float ArmyPower(const std::vector<int>& levels);
// The expected army of completed level L: (L^a + b·L) / c, rounded with halves to even.
[[nodiscard]] float FormulaArmy(const DynamicDifficultObject::PerfectArmyModifiers& m, int completedLevels);
// The enemy's strength: its bastion's active units and every wave of the
// scene's legacy reinforcements.
[[nodiscard]] float EnemyArmy();
// clamp((army - expected) / expected, -1, 1), 0 inside the dead zone; 0 when
// the expected army is 0 or not finite, so the record stays a finite number.
[[nodiscard]] float Compare(const DynamicDifficultObject::PerfectArmyModifiers& m, float army, float expected);

// Unit levels of the player's merge board, in board order.
[[nodiscard]] std::vector<int> PlayerArmyLevels();

// The sum of the positive healths of the board's units.
[[nodiscard]] float BoardHealth();

[[nodiscard]] int CompletedLevels();
[[nodiscard]] bool IsRandomLevelMode();

}  // namespace Gameplay::army_measure
