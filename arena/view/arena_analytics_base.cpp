/*
 * Turns the player's rating into a league index and a ladder place for the arena reports. If the
 * record, its arena data, the league list or a matching league is absent, both stay 0, so a report
 * can still be sent.
 */
#include "arena/view/arena_analytics_base.h"

#include "arena/data/arena_data_controller.h"
#include "arena/data/arena_data_object.h"
#include "arena/data/legue_data_object.h"
#include "arena/data/legues_list_data.h"

namespace ArenaView {

ArenaAnalyticsBase::PlayerPlace ArenaAnalyticsBase::CalculatePlayerAndLegue() {
    PlayerPlace out;
    Arena::Arena_DataController* record = arenaDataController.get();
    if (!record || !record->arenaDataObject) return out;
    const LeguesListData* legues = record->arenaDataObject->Legues();
    const std::int32_t rating = record->Data().ratingScores;
    const Template::Scriptable::LegueDataObject* legue = legues ? legues->CalcualteLegue(rating) : nullptr;
    if (!legue) return out;
    out.legue = legue->LegueIndex();
    out.place = legue->FindPlayerPlace(rating);
    return out;
}

}  // namespace ArenaView
