#pragma once

#include <functional>
#include <string>

#include "framework/flow/game_manager.h"
#include "platform/core/event.h"

namespace Template::Managers {

// The level start and finish reports. GameManager raises the level's marks
// with its own record; the figures it does not own are registered by the
// subsystems that do, and the reporting service listens here and gathers them.
class LevelReports {
  public:
    enum class StartKind { Battle, Lobby, Merge };

    struct Figures {
        std::function<float()> difficultValue;        // the fight's difficulty model
        std::function<float()> dynamicDifficultFine;  // the fight's difficulty model
        std::function<int()> shotsCount;              // the player's bastion
        std::function<std::string()> levelPattern;    // the merge board's army record
        std::function<int()> magicUseCount;           // the super weapons
        std::function<bool()> bonusLevelShow;         // the bonus offer
    };
    static inline Figures figures;

    // Raised once per level end, after GameManager kept the record.
    static inline platform::Event<const GameManager::LastAnalData&> OnLevelFinished;
    // Raised one second after the battle, lobby or merge phase began.
    static inline platform::Event<StartKind, const GameManager::LevelStartReport&> OnLevelStarted;
    // The bonus offer was answered (`skipped` when refused).
    static inline platform::Event<const GameManager::LastAnalData&, bool> OnBonusAnswered;

    // The figures read now; absent ones keep the report's defaults.
    [[nodiscard]] static GameManager::LevelFinishReport Gather(
        const GameManager::LastAnalData& record);
    [[nodiscard]] static std::string LevelPattern();

    static void Clear();
};

}  // namespace Template::Managers
