/*
 * Sends the arena page's events to the analytics manager. Each report takes the level and coin
 * values from Context and adds its own figures, and without a manager it returns before working
 * anything out. Three of the reports also look up the player's league and place at the moment of
 * sending.
 */
#include "arena/view/arena_view_analytics.h"

#include "arena/data/arena_data_controller.h"
#include "services/ads/analytics_manager.h"

namespace ArenaView {

void ArenaViewAnalytics::ArenaOpenedReport() {
    auto* analytics = AnalyticsManager::Instance.get();
    if (!analytics) return;
    const auto c = Context();
    const PlayerPlace p = CalculatePlayerAndLegue();
    analytics->ArenaOpenedReport(c.levelNumber, c.levelName, c.levelCount, c.levelRandom, c.levelType, c.coins,
                                 p.legue, p.place);
}

void ArenaViewAnalytics::ArenaEquipChangedReport(const std::string& itemName) {
    auto* analytics = AnalyticsManager::Instance.get();
    if (!analytics) return;
    const auto c = Context();
    const PlayerPlace p = CalculatePlayerAndLegue();
    // Without a data controller the report still goes out, with 0 matches.
    const std::int32_t matches = arenaDataController ? arenaDataController->Data().roundsPlayed : 0;
    analytics->ArenaEquipChangedReport(c.levelNumber, c.levelName, c.levelCount, c.levelRandom, c.levelType, c.coins,
                                       p.legue, p.place, matches, itemName);
}

// League and place come from the caller here instead of being looked up, since the event describes
// a move between two leagues.
void ArenaViewAnalytics::ArenaLegueMoveReport(std::int32_t oldLegue, std::int32_t legue, std::int32_t place,
                                              bool upgrade) {
    auto* analytics = AnalyticsManager::Instance.get();
    if (!analytics) return;
    const auto c = Context();
    // The order differs from this method's own parameters: the new league and place go first, the
    // old league after them. These are all integers, so the compiler would not notice a swap.
    analytics->ArenaLegueMoveReport(c.levelNumber, c.levelName, c.levelCount, c.levelRandom, c.levelType, c.coins,
                                    legue, place, oldLegue, upgrade);
}

void ArenaViewAnalytics::ArenaWinstreakChestOpened(std::int32_t streak) {
    auto* analytics = AnalyticsManager::Instance.get();
    if (!analytics) return;
    const auto c = Context();
    const PlayerPlace p = CalculatePlayerAndLegue();
    analytics->ArenaWinstreakChestOpenedReport(c.levelNumber, c.levelName, c.levelCount, c.levelRandom, c.levelType,
                                               c.coins, p.legue, p.place, streak);
}

// This event carries no league or place, only the shared context and the new name.
void ArenaViewAnalytics::ArenaPlayerNameChanged(const std::string& name) {
    auto* analytics = AnalyticsManager::Instance.get();
    if (!analytics) return;
    const auto c = Context();
    analytics->ArenaChangeNameReport(c.levelNumber, c.levelName, c.levelCount, c.levelRandom, c.levelType, c.coins,
                                     name);
}

}  // namespace ArenaView
