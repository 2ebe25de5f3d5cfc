// The arena's authored data: leagues and places, power, the get-item choice,
// the fake players, the committed files and their authoring.
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "arena/authoring/arena_data_authoring.h"
#include "arena/data/arena_data_controller.h"
#include "arena/data/arena_data_object.h"
#include "arena/data/fake_player_object.h"
#include "arena/data/legues_list_data.h"
#include "arena/items/arena_item_choice.h"
#include "arena/items/arena_items_collection_object.h"
#include "framework/tests/logged_world_test.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/world.h"

namespace {

using Arena::ArenaItemObject;
using Kind = ArenaItemObject::EItemType;
using Template::Scriptable::FakePlayerObject;
using Template::Scriptable::LegueDataObject;

// Health is the square of the wanted strength, so a test can name the strength itself: 2.5 is
// stored as 6.25 and counts as 2.5 in the power sums below. Weapons get theirs through health too.
std::shared_ptr<ArenaItemObject> Item(const std::string& guid, Kind kind, float strength) {
    auto item = std::make_shared<ArenaItemObject>();
    item->guid = item->name = guid;
    item->itemType = kind;
    item->health = strength * strength;
    return item;
}

// Rows keep the order given. The tests list them from the highest rating down, because a place is
// an index into that order, and each row is named after its rating so that it can be recognised
// later.
std::shared_ptr<LegueDataObject> Legue(int index, float lower, float upper, std::vector<int> ratings) {
    auto l = std::make_shared<LegueDataObject>();
    l->legueIndex = index;
    l->ratingsRange = {lower, upper};
    for (int r : ratings) l->players.emplace_back(0, "row" + std::to_string(r), r, 0, "");
    return l;
}

// A file that can't be opened gives empty text and no error, so the caller's own checks have to
// notice it.
std::string ReadAsset(const std::string& name) {
    std::ifstream in(std::string(KELDRATH_ASSETS_DIR) + "/config/arena/" + name);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

using ArenaConfigTest = Keldrath_Game::testing::LoggedWorldTest;

TEST_F(ArenaConfigTest, RatingGivesLeagueAndPlace) {
    LeguesListData list;
    list.legues = {Legue(0, 0, 100, {90, 50, 10}), Legue(1, 100, 250, {240, 200, 150, 100}),
                   Legue(2, 250, 450, {400})};
    // A range includes its lower end but not its upper one, so 100 is already in the second
    // league. The place is the number of rows rated above the player: 101 has 240, 200 and 150
    // above it, which gives 3, and an equal rating takes the place of the row it ties with.
    struct Case {
        int rating;
        int legue;
        int place;
    } cases[] = {
        {0, 0, 3},     {-1, 0, 3},   {-500, 0, 3},  // below the first league: its own, after the last row
        {9, 0, 3},     {10, 0, 2},   {99, 0, 0},
        {100, 1, 3},   {101, 1, 3},  {249, 1, 0},  {250, 2, 1},
        {449, 2, 0},   {450, 2, 0},  {9000, 2, 0},  // at or above the last range: the last league
    };
    for (const Case& k : cases) {
        const LegueDataObject* l = list.CalcualteLegue(k.rating);
        // Stops the test on null, since the next checks read through the pointer.
        ASSERT_NE(l, nullptr) << k.rating;
        EXPECT_EQ(l->legueIndex, k.legue) << k.rating;
        EXPECT_EQ(l->FindPlayerPlace(k.rating), k.place) << k.rating;
    }
    // With no leagues there is no first or last one to fall back on, so callers have to expect
    // null.
    EXPECT_EQ(LeguesListData{}.CalcualteLegue(5), nullptr);

    // Four rows give places 0 to 4: 75 has two rows above it, and 59 comes after the last row.
    LegueDataObject ladder = *Legue(0, 0, 100, {90, 80, 70, 60});
    for (auto [rating, place] : {std::pair{70, 2}, {75, 2}, {95, 0}, {60, 3}, {59, 4}})
        EXPECT_EQ(ladder.FindPlayerPlace(rating), place) << rating;
    // The player's row goes in and comes out again; a fake row of the same
    // name and country stays.
    LegueDataObject::LeguePlayer me(0, "row80", 80, 0, "");
    // The returned index is what takes the row out again. The name would not do, because two rows
    // called row80 are next to each other at that moment.
    const int at = ladder.InsertPlayer(me, ladder.FindPlayerPlace(80));
    EXPECT_EQ(at, 1);
    ladder.DisposePlayer(at);
    ASSERT_EQ(ladder.players.size(), 4u);
    EXPECT_EQ(ladder.players[1].nickname, "row80");
}

TEST_F(ArenaConfigTest, PowerSumsStrengthsOfWhatIsWorn) {
    auto config = std::make_shared<Arena::ArenaDataObject>();
    config->arenaItems = std::make_shared<Arena::ArenaItemsCollectionObject>();
    auto& items = config->arenaItems->itemsDataBase;
    items = {Item("w3", Kind::Weapon, 3.0f), Item("b4", Kind::Body, 4.0f), Item("h25", Kind::Helmet, 2.5f),
             Item("h35", Kind::Helmet, 3.5f), Item("h45", Kind::Helmet, 4.5f)};
    auto* c = world().CreateObject("Arena").AddComponent<Arena::Arena_DataController>();
    // Init is not called: the power sum needs just the config and the base bow.
    c->arenaDataObject = config;
    // This bow is not in the item list, so its strength can reach a sum only through the fallback:
    // 2 + 4 gives 60.
    c->baseBow = Item("base", Kind::Weapon, 2.0f);
    // Power is the sum of strengths rounded to a whole number, times 10. 3 + 4 + 3.5 = 10.5 goes
    // to 10 and gives 100, and 11.5 goes to 12 and gives 120; rounding halves up would make the
    // first of these 110.
    struct Case {
        const char* hand;
        const char* body;
        const char* helmet;
        int power;
    } cases[] = {
        {"w3", "b4", "h25", 100},  // 9.5: halves to even
        {"w3", "b4", "h35", 100},  // 10.5
        {"w3", "b4", "h45", 120},  // 11.5
        {"", "b4", "", 60},        // no weapon: the base bow
        {"gone", "", "", 20},      // an unknown weapon: the base bow
        {"w3", "", "missing", 30}, // an unknown helmet adds nothing
    };
    for (const Case& k : cases)
        EXPECT_EQ(c->CalcualtePower({k.hand, k.body, k.helmet}), k.power) << k.hand << " " << k.helmet;
}

TEST_F(ArenaConfigTest, TheGetItemButtonGivesTheWeakestUnownedFinishedItemOfItsSlot) {
    Arena::ArenaItemsCollectionObject items;
    // The two weakest helmets have "null" in their guid, in mixed and lower case, and count as
    // unfinished. With the owned one gone too, hood and helm remain. Hood is stronger by 0.004,
    // which is within the tolerance, so the order of the list decides between them.
    items.itemsDataBase = {Item("axe", Kind::Weapon, 1.0f),    Item("cap_NuLL", Kind::Helmet, 0.5f),
                           Item("hood", Kind::Helmet, 2.004f), Item("helm", Kind::Helmet, 2.0f),
                           Item("owned", Kind::Helmet, 1.0f),  Item("null", Kind::Helmet, 0.1f)};
    std::vector<std::string> owned{"owned"};
    // Captures the list by reference, so assigning new contents to it below changes the answers
    // without a new lambda.
    const auto has = [&](const std::string& g) { return std::find(owned.begin(), owned.end(), g) != owned.end(); };
    auto available = Arena::ArenaItemChoice::Available(items, Kind::Helmet, has);
    ASSERT_EQ(available.size(), 2u);
    // Within 0.01 of the least: the one listed first.
    EXPECT_EQ(Arena::ArenaItemChoice::Weakest(available)->guid, "hood");
    // Now only unfinished helmets are not owned, and they don't make up for an empty choice.
    // Weakest gives null for an empty list, so its result needs a check before use.
    owned = {"owned", "hood", "helm"};
    EXPECT_TRUE(Arena::ArenaItemChoice::Available(items, Kind::Helmet, has).empty());
    EXPECT_EQ(Arena::ArenaItemChoice::Weakest({}), nullptr);
}

TEST_F(ArenaConfigTest, FakePlayersLaddersAndEmptyLists) {
    FakePlayerObject source;
    source.fakePlayers = {"ann", "bo"};
    LegueDataObject l;
    // Four rows over 0 to 100 are 25 apart, listed from the top: 75, 50, 25, 0. The upper bound
    // itself is not given out, in line with ranges that leave it to the next league.
    l.playerCount = 4;
    l.ratingsRange = {0, 100};
    l.legueStrengthRange = {2, 3};
    // The checks on these rows don't depend on which names the seed draws.
    platform::Random rng(7);
    l.GeneratePlayers(source, rng);
    std::vector<int> ratings;
    for (const auto& row : l.players) {
        ratings.push_back(row.rating);
        EXPECT_EQ(row.power, 50);
        EXPECT_EQ(row.avatar, FakePlayerObject::kDefaultAvatar);  // no avatar groups
    }
    EXPECT_EQ(ratings, (std::vector<int>{75, 50, 25, 0}));

    // A letter is raised at the start or after a space. The spaces stay as they are, even doubled
    // or leading ones, and the l in 9lives stays small because a digit begins that word.
    l.players = {{0, "red fox", 1, 1, ""}, {0, " grey  owl", 1, 1, ""}, {0, "9lives", 1, 1, ""}};
    l.FirstLetterUp();
    EXPECT_EQ(l.players[0].nickname, "Red Fox");
    EXPECT_EQ(l.players[1].nickname, " Grey  Owl");
    EXPECT_EQ(l.players[2].nickname, "9lives");

    // Asking for more names than the text holds takes the distinct lines there are.
    source.textAsset = "ann\n bo \n\nann\ncid";
    // Of the five lines the blank one and the second ann drop out, and bo loses the spaces around
    // it, which leaves three names for the ten asked for.
    source.playersCount = 10;
    source.BuildFakePlayersTable(rng);
    std::vector<std::string> names = source.fakePlayers;
    // The table's order comes from the random draw, so both sides are compared sorted.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"ann", "bo", "cid"}));
    source.fakePlayers.clear();
    EXPECT_EQ(source.GetRandomName(rng), FakePlayerObject::kDefaultName);
    EXPECT_EQ(LegueDataObject{}.FindClosest(3), nullptr);
}

TEST_F(ArenaConfigTest, TheCommittedDataLoadsCleanAndIsWhatTheAuthoringWrites) {
    auto config = Arena::ArenaDataObject::Load();
    ASSERT_NE(config, nullptr);
    // A load can succeed and still drop bad entries, as the faulty data below does, so the log is
    // checked as well as the result.
    EXPECT_FALSE(world().log().Contains("ArenaData:"));
    ASSERT_NE(config->Legues(), nullptr);
    // Lower bounds, so adding leagues or items does not break the test.
    EXPECT_GE(config->Legues()->legues.size(), 6u);
    EXPECT_GE(config->ArenaItems()->ItemsDataBase().size(), 30u);
    ASSERT_NE(config->baseBow, nullptr);
    EXPECT_EQ(config->baseBow->itemType, Kind::Weapon);
    EXPECT_FALSE(config->itemsToOpen.empty());
    // Every league can dress an opponent.
    for (const auto& l : config->Legues()->legues) EXPECT_FALSE(l->availableEquipmentBuilds.empty()) << l->legueName;

    // The committed files are the authoring's input and also its expected output, so running it on
    // its own result must change nothing. An edit by hand that the authoring would write
    // differently fails here.
    Arena::ArenaDataAuthoring authoring{ReadAsset("Legues.json"), ReadAsset("FakePlayers.json")};
    ASSERT_TRUE(authoring.Run());
    EXPECT_EQ(authoring.legues, ReadAsset("Legues.json")) << "run keldrath_arena_data on assets";
    EXPECT_EQ(authoring.fakePlayers, ReadAsset("FakePlayers.json")) << "run keldrath_arena_data on assets";
}

TEST_F(ArenaConfigTest, FaultyDataIsLoggedAndFallsBack) {
    // Each of the four inputs carries at least one fault, and a config still has to come out with
    // whatever was usable.
    auto config = Arena::ArenaDataObject::FromFiles(
        R"({"baseBow":"cap","baseHelmet":"none","ratingScoresForWin":40,"itemsToOpen":[{"item":"gone","count":1}]})",
        R"({"itemsDataBase":[{"guid":"cap","itemType":2},{"guid":"cap","itemType":2},{"guid":"",
            "itemType":1},{"guid":"bow","itemType":1},{"guid":"odd","itemType":9}]})",
        R"({"legues":[{"legueName":"a","ratingsRange":{"x":5,"y":5}},{"legueName":"b","ratingsRange":{"x":0,"y":9}}]})",
        "not json");
    // Five entries shrink to two: the second cap, the one without a guid and the one with type 9
    // are dropped.
    EXPECT_EQ(config->ArenaItems()->ItemsDataBase().size(), 2u);
    ASSERT_NE(config->baseBow, nullptr);
    // The config names cap, which is a helmet, so the one weapon left in the list takes its place.
    // The unknown base helmet is replaced by cap in the same way.
    EXPECT_EQ(config->baseBow->guid, "bow");
    ASSERT_NE(config->baseHelmet, nullptr);
    EXPECT_EQ(config->baseHelmet->guid, "cap");
    EXPECT_TRUE(config->itemsToOpen.empty());
    // 40 lies outside 1 to 15 and comes back as 15.
    EXPECT_EQ(config->ratingScoresForWin, 15);
    // League a spans 5 to 5, which holds no rating, so only b is kept.
    EXPECT_EQ(config->Legues()->legues.size(), 1u);
    // These are fragments of log lines, so the text around them may change. The unreadable last
    // input accounts for two of them: no names, and not readable.
    for (const char* line : {"without a guid", "has no slot", "not a weapon", "not a helmet", "progress item",
                             "outside 1 to 15", "empty rating range", "no ladder", "no fake player names",
                             "fake players is not readable"})
        EXPECT_TRUE(world().log().Contains(line)) << line;
}

}  // namespace
