#pragma once

#include <cstdint>
#include <vector>

#include "arena/data/legue_data_object.h"

namespace platform {
class Random;
}

namespace ArenaView {

// The rows the leaderboard lists around the player: the player's row goes
// into the league's ladder at its place (the caller takes it out again), up
// to 49 rows below it (made-up rows past the ladder's end) and up to 50 above,
// never the top three. Lowest place first, best last.
struct ArenaViewLeaderboardRows {
    static constexpr std::int32_t kBelow = 49;
    static constexpr std::int32_t kAbove = 50;
    static constexpr std::int32_t kTopCount = 3;

    using Row = Template::Scriptable::LegueDataObject::LeguePlayer;

    // Made-up rows take country, name and avatar from `fake`, drawn from `rng`.
    [[nodiscard]] static std::vector<Row> Generate(Template::Scriptable::LegueDataObject& league, std::int32_t place,
                                                   const Row& player,
                                                   const Template::Scriptable::FakePlayerObject& fake,
                                                   platform::Random& rng);
};

}  // namespace ArenaView
