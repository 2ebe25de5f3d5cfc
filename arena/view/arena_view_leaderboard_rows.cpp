/*
 * Builds the list around the player in three runs, rows below, the player, rows above, after
 * putting the player into the league's ladder.
 */
#include "arena/view/arena_view_leaderboard_rows.h"

#include <algorithm>

#include "arena/data/fake_player_object.h"

namespace ArenaView {

using Row = ArenaViewLeaderboardRows::Row;

std::vector<Row> ArenaViewLeaderboardRows::Generate(Template::Scriptable::LegueDataObject& league, std::int32_t place,
                                                    const Row& player,
                                                    const Template::Scriptable::FakePlayerObject& fake,
                                                    platform::Random& rng) {
    Row own = player;
    // InsertPlayer decides the final place, which may differ from the one asked for; the copy in
    // the ladder needs it as well, and the rest works from it.
    own.SetPlace(league.InsertPlayer(own, place));
    league.players[static_cast<std::size_t>(own.place)].SetPlace(own.place);
    place = own.place;
    std::vector<Row> below;
    std::int32_t taken = 0;
    for (std::int32_t k = 1; k <= kBelow; ++k) {
        const std::int32_t p = place + k;
        // Skipped places do not count towards `taken`, so for a player at place 0 the first row
        // listed is place 3 with taken = 1.
        if (p < kTopCount) continue;
        ++taken;
        Row row;
        if (p < league.PlayerCount()) {
            row = league.GetPlayerByPlace(p);
        } else {
            const std::int32_t country = fake.RandomCountry(rng);
            std::string name = fake.GetRandomName(rng);
            // Made-up ratings drop by one per row listed: a player at place 5 with rating 200 in a
            // ladder of 7 gets a real row at 6 and a made-up 198 at 7.
            row = Row(country, std::move(name), player.rating - taken, 0, fake.GetRandomAvatar(rng));
        }
        row.SetPlace(p);
        below.push_back(std::move(row));
    }
    std::vector<Row> out(below.rbegin(), below.rend());
    if (place >= kTopCount) out.push_back(own);
    // A player at place 5 gets rows 4 and 3 here; one in the top three gets none.
    for (std::int32_t p = place - 1; p >= std::max(place - kAbove, kTopCount); --p) {
        Row row = league.GetPlayerByPlace(p);
        row.SetPlace(p);
        out.push_back(std::move(row));
    }
    return out;
}

}  // namespace ArenaView
