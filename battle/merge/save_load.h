#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/config/e_unit_nation.h"
#include "framework/flow/init_object.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace Keldrath_Game {

// Keeps the merge board between runs as one JSON record under the saved key
// Saves. For now the record, its text, the one-frame board save and the army
// text the level reports carry; rebuilding the board comes with the board.
class SaveLoad : public InitObject {
public:
    struct Cell {
        int x = 0;
        int y = 0;
        friend bool operator==(const Cell&, const Cell&) = default;
    };
    struct Unit {
        int level = 1;
        EUnitNation nation = EUnitNation::NoNation;
        // The board cell; not read for storage entries.
        Cell pos{};
        friend bool operator==(const Unit&, const Unit&) = default;
    };
    struct SaveData {
        std::vector<Unit> units;
        std::vector<Unit> storage;
        std::vector<EUnitNation> openedNationUnits{EUnitNation::NoNation};
        std::vector<EUnitNation> openNationTutor{EUnitNation::NoNation};
        bool isStorageTutorialComplete = false;

        // The stored text: compact, members in the order above, a unit as
        // {"pos":{"x":..,"y":..},"level":..,"nation":..}. Saved boards rely on it.
        [[nodiscard]] std::string ToJson() const;
        // Nothing for an empty text, "NULL" or a text that is not a record.
        [[nodiscard]] static std::optional<SaveData> FromJson(const std::string& text);
    };

    static inline platform::Ref<SaveLoad> Instance;

    std::optional<SaveData> currentSaveData;

    // Starts the board save, written one frame later. Saves asked for before
    // it runs join it, so a burst of changes writes the save file once.
    void Save();
    // Builds the record from the placed archers and the current record's
    // storage and nation lists; writes it under Saves (a record without board
    // archers is never written) and flushes the store.
    void SaveNewData(const std::vector<Unit>& placed);
    [[nodiscard]] bool SavePending() const noexcept { return savePending_; }

    // "<board>:<storage>", each part the entries by nation then level, as
    // short nation name and level joined by "_". Without a record the board
    // is one level-1 archer of no nation.
    [[nodiscard]] std::string GenerateAnalyticsUnitsString();
    [[nodiscard]] static std::string UnitsText(const std::vector<Unit>& list);
    [[nodiscard]] static std::string NationShortName(EUnitNation nation);

    void StartObject() override;
    void Awake() override;

private:
    platform::Routine SaveProcess();
    bool savePending_ = false;
};

}  // namespace Keldrath_Game
