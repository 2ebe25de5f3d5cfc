/*
 * Sends the match's start and end reports to the analytics manager. Both read the level context,
 * the player's league and place and the rounds played at the moment of the call, so when they are
 * called decides which figures they carry.
 */
#include "arena/match/arena_analytics.h"

#include "arena/data/arena_data_controller.h"
#include "services/ads/analytics_manager.h"

namespace Arena {

void ArenaAnalytics::OnArenaStartReport() {
    auto* analytics = AnalyticsManager::Instance.get();
    if (!analytics) return;
    const auto c = Context();
    const PlayerPlace p = CalculatePlayerAndLegue();
    // Without a data controller the count goes out as 0 and the report is still sent.
    const std::int32_t matches = arenaDataController ? arenaDataController->Data().roundsPlayed : 0;
    analytics->ArenaStartReport(c.levelNumber, c.levelName, c.levelCount, c.levelRandom, c.levelType, c.coins, p.legue,
                                p.place, matches);
}

void ArenaAnalytics::OnArenaEndReport(bool win) {
    auto* analytics = AnalyticsManager::Instance.get();
    if (!analytics) return;
    const auto c = Context();
    const PlayerPlace p = CalculatePlayerAndLegue();
    const std::int32_t matches = arenaDataController ? arenaDataController->Data().roundsPlayed : 0;
    analytics->ArenaEndReport(c.levelNumber, c.levelName, c.levelCount, c.levelRandom, c.levelType, c.coins, p.legue,
                              p.place, matches, win);
}

}  // namespace Arena
