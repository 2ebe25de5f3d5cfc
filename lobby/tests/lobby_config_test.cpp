// The lobby configuration's look-ups and the scaling of rewards, with the
// authored asset's own shape.
#include <memory>
#include <string>

#include "framework/config/config_assets.h"
#include "framework/config/game_data_object.h"
#include "framework/flow/game_manager.h"
#include "lobby/config/lobby_lobby_data_so.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/log/log.h"
#include "platform/tests/world_fixture.h"

namespace {

using Lobby::Lobby_ChestSO;
using Lobby::Lobby_LobbyDataSO;
using Lobby::ProgressionReward;
using Kind = ProgressionReward::ERewardType;
using Chest = ProgressionReward::EChestType;
using Template::Scriptable::MultipliersDataObject;

// Checks the lobby configuration's look-ups on small hand-made tables, then the loaded asset
// itself. Faults in a look-up are expected to come back as a harmless value with an error in the
// world's log, so the tests compare both the result and the count from Errors. Row builds one line
// of the multiplier table.
class LobbyConfigTest : public platform::testing::WorldTest {
protected:
    // Counts the errors logged in the test's world so far. It never goes back to 0 within a test,
    // so a test that has already caused some compares with an earlier count.
    int Errors() {
        int n = 0;
        for (const auto& e : world().log().Entries()) n += e.level == platform::LogLevel::Error;
        return n;
    }
    static MultipliersDataObject::Multiplier Row(float min, float max, float mult = 1, int add = 0) {
        MultipliersDataObject::Multiplier row;
        row.levelRange = {min, max};
        row.battlePassMult = mult;
        row.unitLevelAdd = add;
        return row;
    }
};

TEST_F(LobbyConfigTest, RowsByLevelAndByIndexWithTheirEdges) {
    MultipliersDataObject table;
    // An empty table has no row to point to, yet the look-up by level still gives a row with a
    // multiplier of 1.
    EXPECT_EQ(table.GetMultiplyRowIDByLevel(5), -1);
    EXPECT_FLOAT_EQ(table.GetMultiplyByLevel(5).battlePassMult, 1);
    table.battlePassMultipliers = {Row(1, 10, 1.5f), Row(11, 20, 2)};
    struct Case {
        int level;
        int row;
    };
    // Both ends of a range belong to it: 10 is still in the first row and 11 opens the second. A
    // level outside all ranges gets the last row, and that holds for 0 below them as well as for
    // 25 above.
    for (const Case& c : {Case{1, 0}, Case{10, 0}, Case{11, 1}, Case{20, 1}, Case{25, 1}, Case{0, 1}}) {
        EXPECT_EQ(table.GetMultiplyRowIDByLevel(c.level), c.row) << c.level;
        EXPECT_FLOAT_EQ(table.GetMultiplyByLevel(c.level).battlePassMult,
                        table.battlePassMultipliers[static_cast<std::size_t>(c.row)].battlePassMult);
    }
    EXPECT_FLOAT_EQ(table.GetMultiplyByRowID(1).battlePassMult, 2);
    // A saved row of a longer table: the default row, logged.
    EXPECT_FLOAT_EQ(table.GetMultiplyByRowID(7).battlePassMult, 1);
    EXPECT_FLOAT_EQ(table.GetMultiplyByRowID(-1).battlePassMult, 1);
    // Just the two bad row numbers, 7 and -1, are logged; the empty table and the levels outside
    // the ranges add no error.
    EXPECT_EQ(Errors(), 2);
}

TEST_F(LobbyConfigTest, SeasonsNamesTimingsAndChestsAreLookedUpWithinTheirLists) {
    Lobby_LobbyDataSO data;
    platform::Random& random = world().random();
    EXPECT_EQ(data.GetSeason(), nullptr);
    EXPECT_EQ(data.GetRandomSeason(random), nullptr);
    EXPECT_EQ(data.GetSeasonNameByID(2), "");
    EXPECT_EQ(data.GetTimingChestTime(3).timeSpan.TotalSeconds(), 0);
    EXPECT_EQ(data.GetChestByIDOrRandom(4, Chest::Gold, random), nullptr);

    // The newest season, 7, stands in the middle and 4 appears twice, so taking the last entry or
    // the last match would give a wrong answer below.
    for (int number : {4, 7, 4}) {
        Lobby_LobbyDataSO::Season s;
        s.season = number;
        s.normal.resize(static_cast<std::size_t>(number));
        data.seasons.push_back(s);
    }
    // The highest number wins, not the last position. The same season also answers for the unknown
    // number 5, while the doubled 4 gives its first entry.
    EXPECT_EQ(data.GetSeason(), &data.seasons[1]);
    EXPECT_EQ(data.GetSeasonByID(4), &data.seasons[0]);
    EXPECT_EQ(data.GetSeasonByID(5), &data.seasons[1]);
    data.seasonsNames = {"a", "b"};
    // Indexes outside the list are held to its ends: -3 reads the first name and 9 the last.
    EXPECT_EQ(data.GetSeasonNameByID(-3), "a");
    EXPECT_EQ(data.GetSeasonNameByID(9), "b");
    Lobby_LobbyDataSO::ChestOpeningData first, last;
    first.timeSpan.hours = 1;
    last.timeSpan.day = 1;
    data.timeChestsTimings = {first, last};
    EXPECT_EQ(data.GetTimingChestTime(-1).timeSpan.hours, 1);
    EXPECT_EQ(data.GetTimingChestTime(5).timeSpan.day, 1);

    data.allChests = {std::make_shared<Lobby_ChestSO>(Lobby_ChestSO{3, Chest::Silver, "S"}),
                      std::make_shared<Lobby_ChestSO>(Lobby_ChestSO{8, Chest::Gold, "G"})};
    // A known uid decides alone: chest 3 is silver and is returned though gold was asked for. For
    // an unknown uid the kind counts, and with a single gold chest the random draw can only give
    // 8. A kind without chests gives null.
    EXPECT_EQ(data.GetChestByIDOrRandom(3, Chest::Gold, random)->uid, 3);
    EXPECT_EQ(data.GetChestByIDOrRandom(99, Chest::Gold, random)->uid, 8);
    EXPECT_EQ(data.GetChestByIDOrRandom(99, Chest::Wood, random), nullptr);
}

TEST_F(LobbyConfigTest, IconsByAmountAndByKindWithUnknownKindsGivingNone) {
    Lobby_LobbyDataSO data;
    data.moneyIcons = {{100, "few"}, {500, "pile"}, {1000, "sack"}};
    data.skipItsIcons = {{1, "one"}, {3, "three"}, {5, "five"}};
    struct Case {
        int coins;
        const char* icon;
    };
    // An amount below the smallest entry takes the first icon, one equal to an entry takes that
    // entry's, and one past the largest takes the last.
    for (const Case& c : {Case{50, "few"}, Case{500, "pile"}, Case{5000, "sack"}}) {
        ProgressionReward r;
        r.coinsCount = c.coins;
        EXPECT_EQ(data.GetCoinsIcons(r), c.icon) << c.coins;
        EXPECT_EQ(data.GetRewardIcon(r).second, std::to_string(c.coins));
    }
    ProgressionReward tickets;
    tickets.rewardType = Kind::Skipits;
    tickets.skipitsCount = 3;
    EXPECT_EQ(data.GetRewardIcon(tickets).first, "three");
    // No gem icons authored: an empty icon, logged, never a read past the list.
    ProgressionReward gems;
    gems.rewardType = Kind::Gems;
    EXPECT_EQ(data.GetRewardIcon(gems).first, "");
    ProgressionReward chest(std::make_shared<Lobby_ChestSO>(Lobby_ChestSO{1, Chest::Bronze, "B"}));
    data.chestsIcons = {{Chest::Bronze, {"Model", "BronzeIcon"}}};
    const auto [icon, caption] = data.GetRewardIcon(chest);
    EXPECT_EQ(icon, "BronzeIcon");
    // The chest's caption is made of more than one word; only the space is checked, not the
    // wording.
    EXPECT_NE(caption.find(' '), std::string::npos);
    ProgressionReward strange;
    // A value outside the enum, such as a damaged or newer configuration could hold, has to be
    // answered with an empty icon and a single error.
    strange.rewardType = static_cast<Kind>(42);
    const int before = Errors();
    EXPECT_EQ(data.GetRewardIcon(strange).first, "");
    EXPECT_EQ(Errors(), before + 1);
}

TEST_F(LobbyConfigTest, ScalingCopiesCoinsChestsAndArchers) {
    ProgressionReward coins;
    coins.coinsCount = 25;
    const auto row = Row(0, 0, 1.5f, 2);
    // 25 * 1.5 is 37.5, and the fraction is dropped, not rounded.
    EXPECT_EQ(coins.RecursiveCloning(&row).coinsCount, 37);
    EXPECT_EQ(coins.RecursiveCloning(nullptr).coinsCount, 25);
    const ProgressionReward archer(3, EUnitNation::Viking);
    // Archers take the row's addition to their level, 3 + 2 = 5, and not its multiplier; a null
    // row leaves both kinds of reward as they are.
    EXPECT_EQ(archer.RecursiveCloning(&row).archerLevel, 5);
    EXPECT_EQ(archer.RecursiveCloning(nullptr).archerLevel, 3);
    ProgressionReward gems;
    gems.rewardType = Kind::Gems;
    gems.gemsCount = 10;
    // Gems are copied without scaling, even with a multiplier of 1.5.
    EXPECT_EQ(gems.RecursiveCloning(&row).gemsCount, 10);

    // A chest in a chest: both copied, the inner chest's coins scaled, the asset untouched.
    auto inner = std::make_shared<Lobby_ChestSO>(Lobby_ChestSO{2, Chest::Wood, "inner"});
    inner->cards = {coins};
    auto outer = std::make_shared<Lobby_ChestSO>(Lobby_ChestSO{1, Chest::Gold, "outer"});
    outer->cards = {coins, ProgressionReward(inner)};
    const ProgressionReward scaled = ProgressionReward(outer).RecursiveCloning(&row);
    // The chest is held by a shared pointer, so copying the reward alone would leave both rewards
    // on one chest, and scaling the copy would change the asset.
    ASSERT_NE(scaled.chestObject, outer);
    EXPECT_TRUE(scaled.chestObject->isCloned);
    EXPECT_EQ(scaled.ChestRewards()[0].coinsCount, 37);
    const auto& innerCopy = scaled.ChestRewards()[1].chestObject;
    ASSERT_NE(innerCopy, inner);
    EXPECT_EQ(innerCopy->cards[0].coinsCount, 37);
    // Had the inner chest been shared, its 25 coins would now read 37 and each further cloning
    // would multiply them again.
    EXPECT_EQ(inner->cards[0].coinsCount, 25);
    EXPECT_FALSE(outer->isCloned);
}

TEST_F(LobbyConfigTest, TheAuthoredAssetResolvesEveryReferenceWithoutFaults) {
    // The game data is put in place before the lobby asset is asked for, so it is there for
    // whatever the loading looks up.
    Template::Managers::GameManager::GameData = Template::Scriptable::GameDataObject::GetData();
    auto data = Lobby_LobbyDataSO::Get("LobbyData");
    EXPECT_EQ(Errors(), 0);
    // An empty list would let the loops below pass without checking anything, so the test stops
    // here instead.
    ASSERT_FALSE(data->seasons.empty());
    ASSERT_FALSE(data->allChests.empty());
    EXPECT_FALSE(data->multipliers.battlePassMultipliers.empty());
    for (const auto& season : data->seasons) {
        // The normal and the pass lane have the same number of steps, so one step index is valid
        // in both.
        EXPECT_EQ(season.normal.size(), season.pass.size());
        // Scores must rise strictly from step to step; two equal scores fail as well. Starting at
        // 1 keeps the look back inside the list.
        for (std::size_t i = 1; i < season.normal.size(); ++i)
            EXPECT_LT(season.normal[i - 1].scores, season.normal[i].scores);
    }
    for (const auto& chest : data->allChests)
        for (const auto& card : chest->cards) {
            // A card's kind says which of its references must be set: a chest card needs its chest
            // and a hero card its hero data.
            if (card.rewardType == Kind::Chest) {
                EXPECT_NE(card.chestObject, nullptr);
            }
            if (card.rewardType == Kind::Hero) {
                EXPECT_NE(card.heroData, nullptr);
            }
        }
    for (const auto& step : data->gloryRoadRewards)
        if (step.rewardType == Kind::Magic) {
            EXPECT_NE(step.superWeaponManager, nullptr);
        }
}

}  // namespace
