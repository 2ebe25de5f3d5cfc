// The rows the leaderboard lists around the player.
#include <gtest/gtest.h>

#include "arena/data/fake_player_object.h"
#include "arena/view/arena_view_leaderboard_rows.h"
#include "platform/core/random.h"

namespace {

using ArenaView::ArenaViewLeaderboardRows;
using Template::Scriptable::LegueDataObject;
using Row = LegueDataObject::LeguePlayer;

LegueDataObject Ladder(int rows) {
    LegueDataObject l;
    for (int i = 0; i < rows; ++i) l.players.emplace_back(0, "fake" + std::to_string(i), 1000 - i * 10, 40, "");
    return l;
}

TEST(ArenaLeaderboardRowsTest, RowsAroundThePlayerNeverHoldTheTopThree) {
    Template::Scriptable::FakePlayerObject fake;
    fake.fakePlayers = {"made"};
    platform::Random rng(3);
    struct Case {
        int place;
        std::size_t count;  // rows listed, the player's included
        int lowest, best;   // places of the first and the last row
    } cases[] = {
        {10, 49 + 1 + 7, 59, 3},  // 49 below (31 on are made up), the player, 9 down to 3 above
        {1, 48, 50, 3},           // second: not listed, the list starts at place 3
        {0, 47, 49, 3},
        {3, 49 + 1, 52, 3},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.place);
        LegueDataObject ladder = Ladder(30);
        const Row player(0, "Player", 905, 70, "");
        const auto rows = ArenaViewLeaderboardRows::Generate(ladder, k.place, player, fake, rng);
        ASSERT_EQ(rows.size(), k.count);
        EXPECT_EQ(rows.front().place, k.lowest);
        EXPECT_EQ(rows.back().place, k.best);
        for (std::size_t i = 1; i < rows.size(); ++i) EXPECT_EQ(rows[i].place, rows[i - 1].place - 1);
        // The player's row went into the ladder at its place: the caller takes it out.
        EXPECT_EQ(ladder.players.at(static_cast<std::size_t>(k.place)).nickname, "Player");
        ladder.DisposePlayer(k.place);
        EXPECT_EQ(ladder.players.size(), 30u);
        if (k.place == 10) {
            // Made-up rows below the ladder's end: the player's rating less their distance.
            EXPECT_EQ(rows[0].rating, 905 - 49);
            const Row& firstMade = rows[59 - 31];
            EXPECT_EQ(firstMade.place, 31);
            EXPECT_EQ(firstMade.rating, 905 - 21);
            EXPECT_EQ(firstMade.nickname, "made");
            EXPECT_EQ(firstMade.power, 0);
            const Row& lastLadder = rows[59 - 30];
            EXPECT_EQ(lastLadder.place, 30);
            EXPECT_EQ(lastLadder.nickname, "fake29");
        }
    }
}

}  // namespace
