#pragma once

#include <memory>
#include <vector>

#include "battle/difficulty/difficulty_data.h"
#include "battle/difficulty/dynamic_difficult_object.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"

namespace Template::Managers {
class LevelManager;
}

namespace Gameplay {

// The difficulty model of a level scene. Past the asset's start level it
// loads the record kept in the save (Prefs::DifficultData), fixes the enemy's
// hit-chance and the player's damage multipliers when the player's army is
// known, counts the enemy turns that could hit, and stores the updated record
// when the level ends. Below the start level it changes nothing in the save.
class DynamicDifficultyManager : public platform::Component {
public:
    using DifficultyData = ::Gameplay::DifficultyData;
    using TargetData = DynamicDifficultObject::TargetData;

    static inline platform::Ref<DynamicDifficultyManager> Instance;

    std::shared_ptr<DynamicDifficultObject> difficultObject;
    DifficultyData data;
    TargetData targetData{1, 1};
    // Unit levels of the player's board at the battle start.
    std::vector<int> startPlayerArmy;
    // The enemy's army at the battle start: the expected army with
    // perfectArmyIsEnemy, at the battle start and at the level end alike
    // (by then its fallen archers have left the side).
    float startEnemyArmy = 0;
    bool isShotAdded = false;
    float startDynamicDifficult = 0;

    // The battle's multipliers; (1, 1) without a manager.
    [[nodiscard]] static TargetData GetParameters();
    // An enemy turn in which a volley could hit; counted once per turn.
    static void AddEnemyShot();
    // The level ended with a win or a loss.
    static void AddPlayerLevelState(bool win);
    // The record's lasting value; 1 without a manager.
    [[nodiscard]] static float GetDiffucultValue();
    // The record's battle-start part; 0 without a manager.
    [[nodiscard]] static float GetDynamicDiffucultValue();
    [[nodiscard]] const TargetData& GetTargetData() const noexcept { return targetData; }
    // Whether the model works in this level (decided at the first frame).
    [[nodiscard]] bool IsActive() const noexcept { return active_; }

    void Awake() override { Instance = this; }
    void Start() override;
    void OnDestroy() override;

private:
    void LoadOrCreate();
    void OnBattleStart();
    // Writes the record into the save; with `levelEnd` the lasting value and
    // the shot history are updated first.
    void Store(bool levelEnd, bool win, const std::vector<int>& oldLevels);

    bool active_ = false;
    platform::Ref<Template::Managers::LevelManager> level_;
    platform::ListenerId turnListener_ = 0;
    platform::ListenerId startBattleListener_ = 0;
};

}  // namespace Gameplay
