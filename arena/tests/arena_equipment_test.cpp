// The builder's rules: picker pages, the hint's first item, the fighter's
// stats from what it wears, and the nickname the player types.
#include <gtest/gtest.h>

#include <memory>

#include "arena/data/arena_data_object.h"
#include "arena/items/arena_fighter_stats.h"
#include "arena/items/arena_items_collection_object.h"
#include "arena/items/arena_picker_pages.h"
#include "arena/data/arena_nickname.h"

namespace {

using Arena::ArenaPickerPages;
using Kind = ArenaPickerPages::Kind;

TEST(ArenaEquipmentTest, PickerPagesWithAndWithoutAnItemToGive) {
    // 18 items, none to give: 2 pages of 10, the last two coming soon.
    auto pages = ArenaPickerPages::Layout(18, false);
    ASSERT_EQ(pages.size(), 2u);
    ASSERT_EQ(pages[0].size(), 10u);
    ASSERT_EQ(pages[1].size(), 10u);
    EXPECT_EQ(pages[0][9], (ArenaPickerPages::Cell{Kind::Item, 9}));
    EXPECT_EQ(pages[1][7], (ArenaPickerPages::Cell{Kind::Item, 17}));
    EXPECT_EQ(pages[1][8].kind, Kind::ComingSoon);
    EXPECT_EQ(pages[1][9].kind, Kind::ComingSoon);
    // With one to give: 9 items and the get-item button a page.
    pages = ArenaPickerPages::Layout(18, true);
    ASSERT_EQ(pages.size(), 2u);
    for (const auto& page : pages) {
        ASSERT_EQ(page.size(), 10u);
        EXPECT_EQ(page.back().kind, Kind::GetItem);
    }
    EXPECT_EQ(pages[1][8], (ArenaPickerPages::Cell{Kind::Item, 17}));
    EXPECT_EQ(ArenaPickerPages::PageOf(pages, 12, 0), 1);
    EXPECT_EQ(ArenaPickerPages::PageOf(pages, 40, 1), 1);
    EXPECT_TRUE(ArenaPickerPages::Layout(0, true).empty());

    // The hint's item: the strongest owned one of the first page, the first on a tie.
    const std::vector<float> strength{1, 3, 3.00001f, 5, 2};
    EXPECT_EQ(ArenaPickerPages::FirstItem(pages, strength, {true, true, true, false, true}), 1);
    // Nothing owned on the first page: no item (the hint stays where it is).
    EXPECT_EQ(ArenaPickerPages::FirstItem(pages, strength, {false, false, false, false, false}), -1);
}

TEST(ArenaEquipmentTest, StatsAddWhatIsWornAndNeverFallBelowOne) {
    Arena::ArenaDataObject config;
    config.arenaItems = std::make_shared<Arena::ArenaItemsCollectionObject>();
    const auto item = [&](const char* guid, float health, float damage) {
        auto i = std::make_shared<Arena::ArenaItemObject>();
        i->guid = guid;
        i->health = health;
        i->damage = damage;
        config.arenaItems->itemsDataBase.push_back(i);
        return i;
    };
    config.baseBow = item("bow", 0, 5);
    item("axe", 2, 12);
    item("cursed", -500, -500);
    item("mail", 20, 0);
    struct Case {
        const char* hand;
        const char* body;
        float health, damage;
    } cases[] = {
        {"axe", "mail", 122, 22},
        {"", "mail", 120, 15},      // no weapon: the base bow
        {"gone", "", 100, 15},      // an unknown weapon: the base bow
        {"bow", "cursed", 1, 6},    // floored at 1, then the bow adds
        {"cursed", "", 1, 1},
    };
    for (const Case& k : cases) {
        Arena::ArenaFighterStats stats;
        stats.SetStatsBy({k.hand, k.body, ""}, config, 100, 10);
        EXPECT_FLOAT_EQ(stats.maxHealth, k.health) << k.hand << " " << k.body;
        EXPECT_FLOAT_EQ(stats.damage, k.damage) << k.hand << " " << k.body;
    }
}

TEST(ArenaEquipmentTest, NicknamesAreTrimmedAndBounded) {
    using Arena::ArenaNickname;
    struct Case {
        const char* typed;
        const char* saved;  // null: refused
    } cases[] = {
        {"A", nullptr},
        {"Al", "Al"},
        {"   ", nullptr},
        {"  Bo  ", "Bo"},
        {" \t", nullptr},
        {"ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNOP"},
        {"ABCDEFGHIJKLMNOPQ", nullptr},
        {"Ünïcödé Ärcher", "Ünïcödé Ärcher"},  // 14 code points, more bytes
        {"<b>Zed</b>", "<b>Zed</b>"},        // kept as typed, shown as plain text
        {"a\nb", nullptr},
    };
    for (const Case& k : cases) {
        const auto saved = ArenaNickname::Clean(k.typed);
        if (!k.saved)
            EXPECT_FALSE(saved.has_value()) << k.typed;
        else
            EXPECT_EQ(saved.value_or("(refused)"), k.saved) << k.typed;
    }
}

}  // namespace
