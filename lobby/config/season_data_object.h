#pragma once

#include <cstdint>
#include <vector>

#include "lobby/data/progression_reward.h"

namespace Template::Scriptable {

// One battle-pass season: its number (the greatest is the newest) and the
// two lanes of steps, paired by position; each step's `scores` is its
// points threshold.
class SeasonDataObject {
public:
    // A duration; each field counts at face value (hours above 23 add up).
    struct TimeSpanDate {
        std::int32_t day = 0;
        std::int32_t hours = 0;
        std::int32_t minutes = 0;
        std::int32_t seconds = 0;

        [[nodiscard]] double TotalSeconds() const noexcept {
            return day * 86400.0 + hours * 3600.0 + minutes * 60.0 + seconds;
        }
        template <class V>
        void Visit(V& v) {
            v("day", day);
            v("hours", hours);
            v("minutes", minutes);
            v("seconds", seconds);
        }
    };

    std::int32_t season = 0;
    std::vector<Lobby::ProgressionReward> normal;
    std::vector<Lobby::ProgressionReward> pass;

    [[nodiscard]] std::int32_t Season() const noexcept { return season; }
    [[nodiscard]] const std::vector<Lobby::ProgressionReward>& Normal() const noexcept { return normal; }
    [[nodiscard]] const std::vector<Lobby::ProgressionReward>& Pass() const noexcept { return pass; }

    template <class V>
    void Visit(V& v) {
        v("season", season);
        v("normal", normal);
        v("pass", pass);
    }
};

}  // namespace Template::Scriptable
