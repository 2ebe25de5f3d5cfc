/*
 * Shows the fighter's health and damage, rounded to whole numbers, taken from the dressed figure
 * when there is one and otherwise worked out from the record's equipment over the base values.
 */
#include "arena/view/arena_view_stats.h"

#include <cmath>
#include <string>

#include "arena/data/arena_data_object.h"
#include "arena/items/arena_arrowman_builder.h"
#include "platform/ui/text.h"

namespace ArenaView {

Arena::ArenaFighterStats ArenaViewStats::GetStartStats() {
    if (figure_) return figure_->stats;
    Arena::ArenaFighterStats stats;
    stats.ResetStats(baseHealth, baseDamage);
    // Without a record or its config the stats stay as reset from the base values, 100 and 25 by
    // default.
    if (record_ && record_->arenaDataObject)
        stats.SetStatsBy(record_->PlayerData(), *record_->arenaDataObject, baseHealth, baseDamage);
    return stats;
}

void ArenaViewStats::Redraw() {
    const Arena::ArenaFighterStats stats = GetStartStats();
    if (health) health->SetText(std::to_string(std::lround(stats.maxHealth)));
    if (damage) damage->SetText(std::to_string(std::lround(stats.damage)));
}

}  // namespace ArenaView
