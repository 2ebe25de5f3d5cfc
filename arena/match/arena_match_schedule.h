#pragma once

namespace Arena {

// When a won level leads into an arena match: once the arena is open, every
// `every`-th completed level (0: never). The app sets `every` from its options.
struct ArenaMatchSchedule {
    static constexpr const char* kScene = "ArenaMode";
    static inline int every = 3;

    [[nodiscard]] static bool Due(int completedLevels, int openedLevel) noexcept {
        return every > 0 && completedLevels > openedLevel && (completedLevels - openedLevel) % every == 0;
    }
};

}  // namespace Arena
