/*
 * Parses both texts, rebuilds the player table, fills each league from it, and replaces the texts
 * only at the end.
 */
#include "arena/authoring/arena_data_authoring.h"

#include <vector>

#include "arena/data/fake_player_object.h"
#include "arena/data/legue_data_object.h"
#include "platform/core/random.h"
#include "platform/json/json.h"

namespace Arena {

namespace {
struct LeguesFile {
    std::vector<Template::Scriptable::LegueDataObject> legues;
    template <class V>
    void Visit(V& v) {
        v("legues", legues);
    }
};
}  // namespace

bool ArenaDataAuthoring::Run(std::uint32_t seed) {
    LeguesFile leagues;
    Template::Scriptable::FakePlayerObject players;
    if (!platform::FromJson(legues, leagues) || !platform::FromJson(fakePlayers, players)) return false;
    // One generator serves the table first and then the leagues in file order, so an added draw or
    // a reordered league changes the rows that follow.
    platform::Random rng(seed);
    players.BuildFakePlayersTable(rng);
    for (auto& league : leagues.legues) {
        league.GeneratePlayers(players, rng);
        league.FirstLetterUp();
    }
    legues = platform::ToJson(leagues, 1) + "\n";
    fakePlayers = platform::ToJson(players, 1) + "\n";
    return true;
}

}  // namespace Arena
