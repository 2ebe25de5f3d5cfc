/*
 * Turns level results and army strengths into one difficulty value from -1 to 1, made of a lasting
 * part and a part for the current battle. SetDifficultByData rebuilds the battle part at the
 * start, and AddFinishPartsToMainDifficult moves the lasting part at the end. The new result must
 * enter lastPlayedLevels before that second call, while oldLevels carries the history from before
 * it, since AnalyticsSolution looks at both.
 */
#include "battle/difficulty/difficulty_data.h"

#include <algorithm>
#include <cmath>

#include "battle/difficulty/army_measure.h"
#include "battle/difficulty/dynamic_difficult_object.h"

namespace Gameplay {

namespace {

// Keeps the length fixed by dropping the oldest entry; an empty list stays empty, because the
// inserted value is removed again.
void PushFront(std::vector<int>& list, int value) {
    list.insert(list.begin(), value);
    list.pop_back();
}

}  // namespace

float DifficultyData::DifficultLevel() const noexcept {
    // Parts of -0.8 and -0.5 sum to -1.3 and give -1; the stored parts themselves are not changed.
    return std::clamp(difficultLevel + dynamicDifficultLevel, -1.0f, 1.0f);
}

int DifficultyData::GetLastEnemyShootCount() const noexcept {
    return lastEnemyShots.empty() ? 0 : lastEnemyShots.front();
}

void DifficultyData::AddPlayerWinLose(bool win) { PushFront(lastPlayedLevels, win ? 1 : 0); }

void DifficultyData::AddLevelShots() { PushFront(lastEnemyShots, shotsCount); }

void DifficultyData::AddShotsAndLevelsToLength(int count) {
    const auto pad = [count](std::vector<int>& list, int value) {
        // The padding goes to the back, the oldest end, so the newest entries keep their places.
        if (static_cast<int>(list.size()) < count) list.resize(static_cast<std::size_t>(count), value);
    };
    pad(lastPlayedLevels, 1);
    pad(lastEnemyShots, 0);
}

void DifficultyData::SetDifficultByData(const DynamicDifficultObject& asset, const std::vector<int>& playerArmyLevels,
                                        float enemyArmy) {
    difficultLevel = std::clamp(difficultLevel, -1.0f, 1.0f);
    dynamicDifficultLevel = 0;
    // The newest result comes first, so the loop ends at the latest win: {0, 0, 1, ...} with
    // looseFine 0.1 gives -0.2.
    for (const int result : lastPlayedLevels) {
        if (result == 1) break;
        dynamicDifficultLevel -= asset.looseFine;
    }
    dynamicDifficultLevel += StaticFine(asset, playerArmyLevels, enemyArmy) * asset.staticDifficultPartStart;
}

void DifficultyData::AddFinishPartsToMainDifficult(const DynamicDifficultObject& asset,
                                                   const std::vector<int>& playerArmy, float enemyArmy, bool win,
                                                   const std::vector<int>& oldLevels) {
    difficultLevel += StaticFine(asset, playerArmy, enemyArmy) * asset.staticDifficultPart +
                      AnalyticsSolution(asset, win, oldLevels) * asset.analyticsSolutionPart;
    AnalyticsFine(asset);
    AddLevelShots();
}

void DifficultyData::AnalyticsFine(const DynamicDifficultObject& /*asset*/) {
    // A non-finite step must not reach the save, where it would read back as null.
    if (!std::isfinite(difficultLevel)) difficultLevel = 0;
    difficultLevel = std::clamp(difficultLevel, -1.0f, 1.0f);
}

float DifficultyData::StaticFine(const DynamicDifficultObject& asset, const std::vector<int>& playerArmyLevels,
                                 float enemyArmy) const {
    if (army_measure::IsRandomLevelMode()) return 0;
    const float expected = asset.perfectArmyIsEnemy ? enemyArmy
                                                    : army_measure::FormulaArmy(asset.perfectArmyModifiers,
                                                                                army_measure::CompletedLevels());
    return army_measure::Compare(asset.perfectArmyModifiers, army_measure::ArmyPower(playerArmyLevels), expected);
}

float DifficultyData::AnalyticsSolution(const DynamicDifficultObject& asset, bool win,
                                        const std::vector<int>& oldLevels) const {
    const auto losses = std::count(lastPlayedLevels.begin(), lastPlayedLevels.end(), 0);
    const bool oldHadLoss = std::find(oldLevels.begin(), oldLevels.end(), 0) != oldLevels.end();
    // A first loss is judged before the counts, so six wins and then a loss return this value.
    // With old results {0, 1, 1, 1, 1, 1} a new loss makes two zeros and the next line applies.
    // With {1, 1, 1, 1, 1, 0} the old loss drops out of the history, one zero remains and the step
    // is 0.
    if (!win && !oldHadLoss) return asset.difficultSolutionLoseAfterWins;
    if (losses >= 2) return -asset.difficultSolutionSub;
    if (losses == 0) return asset.difficultSolutionAdd;
    return 0;
}

}  // namespace Gameplay
