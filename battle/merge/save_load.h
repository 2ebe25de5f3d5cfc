#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/config/e_unit_nation.h"
#include "framework/flow/init_object.h"
#include "platform/core/ref.h"

namespace Keldrath_Game {

// Keeps the merge board between runs. For now only the record's army and
// storage and the army text the level reports carry; loading and writing
// the board come with the merge board.
class SaveLoad : public InitObject {
public:
    struct Unit {
        int level = 1;
        EUnitNation nation = EUnitNation::NoNation;
    };
    struct SaveData {
        std::vector<Unit> units;
        std::vector<Unit> storage;
    };

    static inline platform::Ref<SaveLoad> Instance;

    std::optional<SaveData> currentSaveData;

    // "<board>:<storage>", each part the entries by nation then level, as
    // short nation name and level joined by "_". Without a record the board
    // is one level-1 archer of no nation.
    [[nodiscard]] std::string GenerateAnalyticsUnitsString();
    [[nodiscard]] static std::string UnitsText(const std::vector<Unit>& list);
    [[nodiscard]] static std::string NationShortName(EUnitNation nation);

    void StartObject() override;
    void Awake() override;
};

}  // namespace Keldrath_Game
