/*
 * Checks the functions behind the shop window that need no world and no saves: number texts, the
 * daily chest's claim, the filling of a row of lots and the reward count-up. Each test runs a
 * table of inputs or a few direct calls, and nothing is shared between them. The claim is handled
 * as text, written by Write, read back by Read and judged by IsFree against a time the caller
 * passes in, so no test depends on the real clock.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "platform/text/date_time.h"
#include "shop/window/daily_chest_claim.h"
#include "shop/window/ui_shop_get_reward_window.h"
#include "shop/window/ui_shop_purchase_item.h"
#include "shop/window/ui_shop_window.h"

namespace {

using platform::DateTime;
using UI::Shop::UI_Shop_GetRewardWindow;
using UI::Shop::UIShopWindow;
namespace Claim = UI::Shop::DailyChestClaim;

// The sign stays in front of the first group and takes no part in the grouping. INT_MIN is in the
// table because its positive counterpart does not fit in an int, so simply negating the value
// would overflow.
TEST(ShopFormatInt, GroupsOfThreeSplitBySpaces) {
    const struct {
        int count;
        const char* text;
    } cases[] = {{0, "0"},          {999, "999"},           {1000, "1 000"},
                 {-1234, "-1 234"}, {1234567, "1 234 567"}, {INT_MIN, "-2 147 483 648"}};
    for (const auto& c : cases) EXPECT_EQ(UIShopWindow::FormatInt(c.count), c.text) << c.count;
}

std::string Packed(const DateTime& at) { return Claim::Write(at); }

// The calendar date decides, not the time elapsed: one minute from 23:59 to 00:00 frees the chest.
// The sole row that stays locked has a readable claim with today's full date; a damaged or future
// claim frees the chest, so it cannot lock the player out.
TEST(DailyChestClaim, FreeAgainOnAnotherUtcDateAndWhenTheClaimDoesNotRead) {
    const DateTime lastMinute = DateTime::FromParts(2026, 3, 14, 23, 59, 0);
    const DateTime newYearsEve = DateTime::FromParts(2025, 12, 31, 12, 0, 0);
    const struct {
        const char* what;
        std::string claim;
        DateTime now;
        bool free;
    } cases[] = {
        {"never claimed", "", lastMinute, true},
        {"claimed this minute", Packed(lastMinute), lastMinute, false},
        {"23:59, then 00:00 the next day", Packed(lastMinute), DateTime::FromParts(2026, 3, 15, 0, 0, 0), true},
        {"31 December, then 1 January", Packed(newYearsEve), DateTime::FromParts(2026, 1, 1, 0, 1, 0), true},
        {"same day of another year", Packed(DateTime::FromParts(2025, 3, 14)), lastMinute, true},
        {"dated after today", Packed(DateTime::FromParts(2027, 1, 1)), lastMinute, true},
        {"not a number", "yesterday", lastMinute, true},
        {"a number with a tail", Packed(lastMinute) + "x", lastMinute, true},
        {"ticks past year 9999", std::to_string(DateTime::kMaxTicks + 1), lastMinute, true},
    };
    for (const auto& c : cases) EXPECT_EQ(Claim::IsFree(c.claim, c.now), c.free) << c.what;
}

// A claim keeps the time as well as the date. Read tells an empty claim from a damaged one, and
// "-5" counts as damaged although it is a number.
TEST(DailyChestClaim, AClaimReadsBackAsWritten) {
    const DateTime at = DateTime::FromParts(2026, 7, 1, 8, 30, 15);
    DateTime back;
    ASSERT_EQ(Claim::Read(Claim::Write(at), back), Claim::Reading::Claimed);
    EXPECT_EQ(back.ToBinary(), at.ToBinary());
    EXPECT_EQ(Claim::Read("", back), Claim::Reading::Never);
    EXPECT_EQ(Claim::Read("-5", back), Claim::Reading::Unreadable);
}

// Stands in for a shop item in FillLotRow, which needs nothing but Disable from it here. It starts
// as shown, so a hidden item proves that Disable was called.
struct FakeItem {
    bool shown = true;
    int lot = -1;
    void Disable() { shown = false; }
};

// The number filled is the smaller of lots and items: 5 lots with 4 items fill 4, and 3 lots leave
// the fourth item hidden.
TEST(ShopLotRow, FillsWhileBothLotsAndItemsLastAndHidesTheRest) {
    const struct {
        std::size_t lots, items, filled;
    } cases[] = {{5, 4, 4}, {3, 4, 3}, {0, 2, 0}};
    for (const auto& c : cases) {
        std::vector<FakeItem> storage(c.items);
        // The row works on pointers into storage, which has its full size already and must not
        // grow while they are in use.
        std::vector<FakeItem*> items;
        for (auto& item : storage) items.push_back(&item);
        UI::Shop::FillLotRow(items, c.lots, [](std::size_t i, FakeItem& item) {
            item.shown = true;
            item.lot = static_cast<int>(i);
        });
        for (std::size_t i = 0; i < c.items; ++i) {
            EXPECT_EQ(storage[i].shown, i < c.filled) << c.lots << " lots, item " << i;
            if (i < c.filled) EXPECT_EQ(storage[i].lot, static_cast<int>(i));
        }
    }
}

// The time grows more slowly than the amount: 2000000 is 20 times 100000 but takes 4 s, 8 times as
// long. CountUpText takes the share already counted, so 0.5 of 1000 is "+500". 16777217 is 2^24 +
// 1, which a float cannot hold; a float product would end on 16 777 216.
TEST(ShopRewardPopup, CountsUpInTimeByAmountAndEndsOnTheWholeAmount) {
    const struct {
        int amount;
        float seconds;
    } cases[] = {{500, 0.5f}, {100000, 0.5f}, {150000, 1.0f}, {2000000, 4.0f}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(UI_Shop_GetRewardWindow::CountUpDuration(c.amount), c.seconds) << c.amount;
    EXPECT_EQ(UI_Shop_GetRewardWindow::CountUpText(1000, 0), "+0");
    EXPECT_EQ(UI_Shop_GetRewardWindow::CountUpText(1000, 0.5f), "+500");
    // The last text comes from the integer, not from a float product.
    EXPECT_EQ(UI_Shop_GetRewardWindow::CountUpText(16777217, 1.0f), "+16 777 217");
    EXPECT_EQ(UI::Shop::UI_Shop_PurchaseItem::GemsPrice(50), "50 <sprite=5>");
}

}  // namespace
