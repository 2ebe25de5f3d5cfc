/*
 * Gathers the figures for the level reports from callbacks that other subsystems register, and
 * holds the events that announce level starts, ends and bonus answers. Clear drops callbacks and
 * listeners together.
 */
#include "framework/flow/level_reports.h"

#include "platform/core/static_reset.h"

namespace Template::Managers {

KELDRATH_STATIC_RESET(LevelReports) {
    LevelReports::Clear();
}

void LevelReports::Clear() {
    figures = {};
    OnLevelFinished.Clear();
    OnLevelStarted.Clear();
    OnBonusAnswered.Clear();
}

std::string LevelReports::LevelPattern() {
    return figures.levelPattern ? figures.levelPattern() : std::string();
}

// Each callback is tested first, as calling an empty std::function throws. With none registered,
// difficultValue stays 1, the counts stay 0 and the pattern is empty.
GameManager::LevelFinishReport LevelReports::Gather(const GameManager::LastAnalData& record) {
    GameManager::LevelFinishReport report;
    report.record = record;
    if (figures.bonusLevelShow) report.bonusLevelShow = figures.bonusLevelShow();
    if (figures.difficultValue) report.difficultValue = figures.difficultValue();
    if (figures.dynamicDifficultFine) report.dynamicDifficultFine = figures.dynamicDifficultFine();
    if (figures.magicUseCount) report.magicUseCount = figures.magicUseCount();
    if (figures.shotsCount) report.shotsCount = figures.shotsCount();
    report.levelPattern = LevelPattern();
    return report;
}

}  // namespace Template::Managers
