#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace Gameplay {

// The difficulty model of the level. For now the record's two values and the
// class-level reads that are safe without a manager; the model itself comes
// with the battle.
class DynamicDifficultyManager : public platform::Component {
public:
    struct DifficultyData {
        float difficultLevel = 1;
        float dynamicDifficultLevel = 0;
    };

    static inline platform::Ref<DynamicDifficultyManager> Instance;

    DifficultyData data;

    // The record's difficulty; 1 without a manager.
    [[nodiscard]] static float GetDiffucultValue();
    // The record's dynamic part at the battle start; 0 without a manager.
    [[nodiscard]] static float GetDynamicDiffucultValue();
    // The level ended; without a manager there is nothing to adapt.
    static void AddPlayerLevelState(bool win);

    void Awake() override { Instance = this; }
};

}  // namespace Gameplay
