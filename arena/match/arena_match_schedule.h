#pragma once

#include "arena/match/arena_match_launch.h"

namespace Arena {

// Whether a won level leads straight into an arena match: once the arena is
// open, every `every`-th completed level. 0, the default, is never: players
// enter the match from the lobby's arena page.
struct ArenaMatchSchedule {
    static constexpr const char* kScene = ArenaMatchLaunch::kScene;
    static inline int every = 0;

    [[nodiscard]] static bool Due(int completedLevels, int openedLevel) noexcept {
        return every > 0 && completedLevels > openedLevel && (completedLevels - openedLevel) % every == 0;
    }
};

}  // namespace Arena
