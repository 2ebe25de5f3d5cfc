/*
 * Gives the archer to the live board when there is one and edits the saved record only when there
 * is none. The branches exclude each other, so one grant is not entered twice.
 */
#include "battle/merge/archer_grant.h"

#include <memory>

#include "battle/merge/merger.h"
#include "battle/merge/save_load.h"
#include "framework/save/abstract_saves_data_object.h"

namespace Keldrath_Game {

void GrantArcher(Template::Scriptable::AbstractSavesDataObject* store, int level, EUnitNation nation) {
    auto unit = std::make_shared<SaveLoad::Unit>();
    unit->level = level;
    unit->nation = nation;
    if (Merger* board = Merger::Instance.get()) {
        if (board->IsCanPlaceUnit())
            board->AddUnit(true, level, nation);
        else
            board->UnitStorage().AddUnit(unit);
        return;
    }
    if (!store) return;
    auto record = SaveLoad::Parse(store->GetString(Prefs::Saves));
    // With no record to parse, a new one is made so the archer has a storage to enter.
    if (!record) record = std::make_shared<SaveLoad::SaveData>();
    record->storage->push_back(unit);
    (void)store->SetPref(Prefs::Saves, PrefValue(SaveLoad::ToJson(*record)));
    (void)store->Save();
}

}  // namespace Keldrath_Game
