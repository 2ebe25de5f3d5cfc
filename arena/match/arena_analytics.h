#pragma once

#include "arena/view/arena_analytics_base.h"

namespace Arena {

// The match's two reports. The start goes with the record as the match found
// it; the end after the death's save, so it counts the match.
class ArenaAnalytics : public ArenaView::ArenaAnalyticsBase {
public:
    void OnArenaStartReport();
    void OnArenaEndReport(bool win);
};

}  // namespace Arena
