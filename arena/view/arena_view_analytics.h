#pragma once

#include <cstdint>
#include <string>

#include "arena/view/arena_analytics_base.h"

namespace ArenaView {

// The arena page's reports; the league and place are the player's at the moment of the report.
class ArenaViewAnalytics : public ArenaAnalyticsBase {
public:
    void ArenaOpenedReport();
    // `itemName` is "empty" when a slot was emptied.
    void ArenaEquipChangedReport(const std::string& itemName);
    void ArenaLegueMoveReport(std::int32_t oldLegue, std::int32_t legue, std::int32_t place, bool upgrade);
    void ArenaWinstreakChestOpened(std::int32_t streak);
    void ArenaPlayerNameChanged(const std::string& name);
};

}  // namespace ArenaView
