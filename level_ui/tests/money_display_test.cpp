// The game-wide compact text of an amount.
#include <gtest/gtest.h>

#include <string>

#include "level_ui/counters/ui_money_display.h"

namespace {

TEST(MoneyDisplayFormat, EachRangeUsesItsPattern) {
    // The unit is picked before rounding, so 999999 is still in the thousands and reads 1000k, not
    // 1M. Scaled values under a hundred keep up to two decimals and larger ones one: 12340 gives
    // 12.34k, 123456 gives 123.5k. Negative amounts are grouped but not shortened.
    const std::pair<int, std::string> cases[] = {
        {0, "0"},           {-1500, "-1,500"},      {9999, "9,999"},          {10000, "10k"},
        {12340, "12.34k"},  {99999, "100k"},        {123456, "123.5k"},       {999999, "1000k"},
        {1234567, "1.23M"}, {99999999, "100M"},     {123456789, "123.5M"},    {1000000, "1M"},
        {-5, "-5"},         {-20000, "-20,000"},    {2147483647, "2147.5M"},
    };
    for (const auto& [amount, text] : cases) EXPECT_EQ(UI::UIMoneyDisplay::FormatNumber(amount), text) << amount;
}

// Shortening starts at 1000 here, not at 10000, and millions stay in thousands.
TEST(MoneyDisplayFormat, ThousandsForm) {
    EXPECT_EQ(UI::UIMoneyDisplay::FormatNumberToK(999), "999");
    EXPECT_EQ(UI::UIMoneyDisplay::FormatNumberToK(1000), "1k");
    EXPECT_EQ(UI::UIMoneyDisplay::FormatNumberToK(1500), "1.5k");
    EXPECT_EQ(UI::UIMoneyDisplay::FormatNumberToK(1050), "1.05k");
    EXPECT_EQ(UI::UIMoneyDisplay::FormatNumberToK(2000000), "2000k");
}

}  // namespace
