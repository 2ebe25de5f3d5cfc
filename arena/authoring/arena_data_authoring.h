#pragma once

#include <cstdint>
#include <string>

namespace Arena {

// The offline authoring of the arena's data: from the league file and the
// fake-player file it draws the name list out of the candidate text, then a
// ladder of fake rows for every league, all from one seed. Its output is the
// committed data: run on that data with the same seed it gives it back.
struct ArenaDataAuthoring {
    static constexpr std::uint32_t kSeed = 2024;

    std::string legues;       // "config/arena/Legues.json"
    std::string fakePlayers;  // "config/arena/FakePlayers.json"

    // False (and nothing written to the texts) when either input does not read.
    bool Run(std::uint32_t seed = kSeed);
};

}  // namespace Arena
