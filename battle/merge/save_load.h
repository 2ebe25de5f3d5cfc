#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/config/e_unit_nation.h"
#include "framework/flow/init_object.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/math/vector2_int.h"

namespace Keldrath_Game {

namespace Gameplay {
class ArrowmanData;
}
class Merger;

// Keeps the merge board between runs as one compact JSON record in the saved
// key Saves: the archers on the board with their cells, the storage, the
// opened nations, the introduced nations and the storage tutorial's flag.
// Rebuilds the board when the scene starts and writes it one frame after
// every change.
class SaveLoad : public InitObject {
public:
    struct Unit {
        // The board cell (cell x, cell z); storage entries keep (0, 0).
        platform::Vector2Int pos{};
        int level = 1;
        EUnitNation nation = EUnitNation::NoNation;
    };
    // Storage entries are shared: the storage window's items, its dragged
    // unit and the storage merge all point at the same unit.
    using UnitRef = std::shared_ptr<Unit>;
    using UnitList = std::vector<UnitRef>;
    using NationList = std::vector<EUnitNation>;

    struct SaveData {
        std::vector<Unit> units;
        // The board's storage list itself once a record is loaded or written.
        std::shared_ptr<UnitList> storage = std::make_shared<UnitList>();
        std::shared_ptr<NationList> openedNationUnits = std::make_shared<NationList>(NationList{EUnitNation::NoNation});
        std::shared_ptr<NationList> openNationTutor = std::make_shared<NationList>(NationList{EUnitNation::NoNation});
        bool isStorageTutorialComplete = false;
    };

    static inline platform::Ref<SaveLoad> Instance;

    // Authored: the board (on this object or a parent when unset).
    platform::Ref<Merger> merger;

    std::shared_ptr<SaveData> currentSaveData;

    [[nodiscard]] const std::shared_ptr<SaveData>& CurrentSaveData() const noexcept { return currentSaveData; }
    [[nodiscard]] bool IsLoaded() const noexcept { return isLoaded_; }

    // The compact record text; the golden form every save relies on.
    [[nodiscard]] static std::string ToJson(const SaveData& data);
    // Nothing (and a log line) for a text that is not a whole record; an
    // empty text or "NULL" is no record without a log line.
    [[nodiscard]] static std::shared_ptr<SaveData> Parse(const std::string& text);

    // Writes the record one frame later. Saves asked for before it runs join
    // it, so a burst of changes writes the save file once.
    void Save();
    [[nodiscard]] bool SavePending() const noexcept { return savePending_; }
    platform::Routine SaveProcess();
    // Writes the record from the archers the board made in this scene.
    void SaveDisabled();
    void SaveNewData(const std::vector<Gameplay::ArrowmanData*>& placed);
    // writeEmpty: a board without archers is written too.
    void SaveNewData(const std::vector<Gameplay::ArrowmanData*>& placed, bool writeEmpty);
    void LoadFromFile(const std::string& json);
    std::shared_ptr<SaveData> LoadData(const std::string& json);
    // Removes every archer under this component.
    void Clear();
    // The board this record belongs to (authored, else found among the parents).
    [[nodiscard]] Merger* Board();

    // "<board>:<storage>", each part the entries by nation then level, as
    // short nation name and level joined by "_". Without a record the board
    // is one level-1 archer of no nation.
    [[nodiscard]] std::string GenerateAnalyticsUnitsString();
    [[nodiscard]] static std::string UnitsText(const std::vector<Unit>& list);
    [[nodiscard]] static std::string UnitsText(const std::shared_ptr<UnitList>& list);
    // "Viking"; empty for a number outside the enumeration.
    [[nodiscard]] static const char* NationName(EUnitNation nation);
    [[nodiscard]] static std::string NationShortName(EUnitNation nation);

    void Awake() override;
    void StartObject() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;

private:
    platform::Routine Load();
    void WriteNow();
    void WriteRecord(std::vector<Unit> units, bool writeEmpty);

    bool isLoaded_ = false;
    bool started_ = false;
    bool savePending_ = false;
};

}  // namespace Keldrath_Game
