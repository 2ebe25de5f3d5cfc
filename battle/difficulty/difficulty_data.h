#pragma once

#include <vector>

class DynamicDifficultObject;

namespace Gameplay {

// The difficulty record kept across levels in the save (Prefs::DifficultData).
// The stored text holds exactly the four members of Visit, in that order; the
// shot count of the running level is kept in memory only.
struct DifficultyData {
    static constexpr int kHistoryLength = 6;

    float difficultLevel = 0;
    float dynamicDifficultLevel = 0;
    // Newest first: 1 a win, 0 a loss. A new record counts five wins and one loss.
    std::vector<int> lastPlayedLevels{1, 1, 1, 1, 1, 0};
    // Newest first: enemy turns per level in which a volley could hit.
    std::vector<int> lastEnemyShots{0, 0, 0, 0, 0, 0};
    int shotsCount = 0;

    DifficultyData() = default;
    explicit DifficultyData(float difficult) : difficultLevel(difficult) {}

    // The value that selects the multipliers: both parts, clamped to [-1, 1].
    [[nodiscard]] float DifficultLevel() const noexcept;
    [[nodiscard]] float DifficultLevelOnly() const noexcept { return difficultLevel; }
    [[nodiscard]] float DynamicDifficultLevelOnly() const noexcept { return dynamicDifficultLevel; }
    // The last finished level's count; 0 for an empty history.
    [[nodiscard]] int GetLastEnemyShootCount() const noexcept;
    [[nodiscard]] const std::vector<int>& LastPlayedLevels() const noexcept { return lastPlayedLevels; }
    [[nodiscard]] const std::vector<int>& LastEnemyShots() const noexcept { return lastEnemyShots; }

    void AddPlayerWinLose(bool win);
    void AddLevelShots();
    // Pads each history on its own to `count` (wins, zero shots); a longer one is kept.
    void AddShotsAndLevelsToLength(int count);
    // The battle-start part: the losing streak and the army comparison.
    void SetDifficultByData(const DynamicDifficultObject& asset, const std::vector<int>& playerArmyLevels,
                            float enemyArmy = 0);
    // The level-end update of the lasting value and the shot history.
    void AddFinishPartsToMainDifficult(const DynamicDifficultObject& asset, const std::vector<int>& playerArmy,
                                       float enemyArmy, bool win, const std::vector<int>& oldLevels);
    // Clamps the lasting value into [-1, 1].
    void AnalyticsFine(const DynamicDifficultObject& asset);
    // The army comparison in [-1, 1]; 0 in random-level mode and in the dead zone.
    // `enemyArmy` (the enemy's strength at the battle start) is the expected
    // army with perfectArmyIsEnemy.
    [[nodiscard]] float StaticFine(const DynamicDifficultObject& asset, const std::vector<int>& playerArmyLevels,
                                   float enemyArmy = 0) const;
    // The level-end step from the results of the last six levels.
    [[nodiscard]] float AnalyticsSolution(const DynamicDifficultObject& asset, bool win,
                                          const std::vector<int>& oldLevels) const;
    void AddShot() noexcept { ++shotsCount; }
    void SetDynamicDifficult(float value) noexcept { dynamicDifficultLevel = value; }

    template <class V>
    void Visit(V& v) {
        v("difficultLevel", difficultLevel);
        v("dynamicDifficultLevel", dynamicDifficultLevel);
        v("lastPlayedLevels", lastPlayedLevels);
        v("lastEnemyShots", lastEnemyShots);
    }
};

}  // namespace Gameplay
