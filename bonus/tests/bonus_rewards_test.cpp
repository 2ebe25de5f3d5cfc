// The bonus levels' shared arithmetic: rounding, scaling lists, the wheel's
// value under the pointer, the crossbow's per-level arrays.
#include <gtest/gtest.h>

#include <vector>

#include "bonus/crossbow/crossbow.h"
#include "bonus/frame/bonus_rewards.h"
#include "bonus/frame/multiplier_wheel.h"

namespace {

using namespace BonusLevel;

// Ties are tested in both directions and on both signs: 2.5 goes down to 2 and 3.5 up to 4.
// Rounding halves up would give 3 for 2.5 and fail.
TEST(BonusRounding, HalvesGoToTheEvenNeighbour) {
    const std::pair<double, int> cases[] = {{2.5, 2},  {3.5, 4},  {2.6, 3},   {10.5, 10}, {31.5, 32},
                                            {0.5, 0},  {1.5, 2},  {12.5, 12}, {13.5, 14}, {294, 294},
                                            {2.4, 2},  {-0.5, 0}, {-1.5, -2}};
    for (const auto& [value, whole] : cases) EXPECT_EQ(RoundHalfToEven(value), whole) << value;
}

// Both edges of the band belong to it, and angles wrap by whole turns: -250 + 360 = 110 and 430 -
// 360 = 70, so both expect 3.
TEST(BonusWheel, ThreeFromSeventyToOneEightyInclusive) {
    const std::pair<float, int> cases[] = {{69.9f, 2}, {70, 3}, {180, 3}, {180.1f, 2}, {0, 2},
                                           {125, 3},   {-250, 3}, {430, 3}, {359.9f, 2}};
    for (const auto& [angle, value] : cases) EXPECT_EQ(MultiplierWheel::MultiplierAt(angle), value) << angle;
}

// Index 5 is past the end of two items and reads the last, 0.25; an empty list gives 0.
TEST(CrossbowArrays, ItemOrLastPastTheEnd) {
    const std::vector<float> list{0.5f, 0.25f};
    EXPECT_FLOAT_EQ(Crossbow::ItemOrLast(list, 0), 0.5f);
    EXPECT_FLOAT_EQ(Crossbow::ItemOrLast(list, 5), 0.25f);
    EXPECT_FLOAT_EQ(Crossbow::ItemOrLast({}, 1), 0);
}

// The count is limited at both ends: with three entries, 7 reads the last one and -3 the first.
TEST(BonusScaling, PlayedCountCappedAtTheLastEntry) {
    struct Case {
        std::vector<float> list;
        int played;
        float entry;
    };
    const Case cases[] = {{{1.5f, 2, 3}, 0, 1.5f}, {{1.5f, 2, 3}, 2, 3}, {{1.5f, 2, 3}, 7, 3},
                          {{1.5f, 2, 3}, -3, 1.5f}, {{1.2f}, 0, 1.2f},  {{1.2f}, 40, 1.2f},
                          // An empty list is never indexed: the neutral value stands in.
                          {{}, 3, 1}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(ScaledEntry(c.list, c.played, 1, "test"), c.entry) << c.played;
}

}  // namespace
