// A bought pack's archer is paid by the grant in the level, whatever the board holds: on a free cell, else in
// the board's storage at (0, 0), never lost for want of a cell.
#include <gtest/gtest.h>

#include <string>

#include "battle/merge/merger.h"
#include "content/tests/fight_fixture.h"
#include "framework/save/abstract_saves_data_object.h"
#include "shop/store/in_app_manager.h"
#include "shop/store/in_app_products_list.h"

namespace {

using fight_testing::kFrame;
using Keldrath_Game::Merger;
using fight_testing::GameManager;
using fight_testing::GameStage;

// Runs the real level with the real shop, once with a free cell on the board and once with none;
// the parameter is true for the full board. SetUp steps until the level waits for its start, so
// board and shop both exist before a test buys anything.
class PackGrantTest : public fight_testing::FightTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        FightTest::SetUp();
        world().scenes().LoadScene("Level 1");
        ASSERT_TRUE(StepUntil([] { return GameManager::GameStage == GameStage::StartWait; }, 300));
        ASSERT_NE(InAppManager::Instance.get(), nullptr);
        ASSERT_NE(Merger::Instance.get(), nullptr);
    }
    Merger& Board() { return *Merger::Instance.get(); }
    // Returns only once the store has confirmed, so the counts a test reads afterwards include the
    // grant.
    void BuyStarterPack() {
        bool confirmed = false;
        InAppManager::Instance->InitiatePurchase(InAppProductsList::specialPack1WONoAds._productID,
                                                 [&](bool ok) { confirmed = ok; });
        ASSERT_TRUE(StepUntil([&] { return confirmed; }, 60)) << "the store confirms once the grant is saved";
    }
};

TEST_P(PackGrantTest, TheArcherTakesAFreeCellElseWaitsInTheStorage) {
    const bool full = GetParam();
    if (full)
        while (Board().IsCanPlaceUnit()) Board().AddUnit(true, 1, EUnitNation::NoNation);
    const int before = Board().GetUnitsCount();
    const std::size_t stored = Board().UnitStorage().Units().size();
    BuyStarterPack();
    world().StepFrames(3, kFrame);
    if (!full) {
        EXPECT_EQ(Board().GetUnitsCount(), before + 1);
        EXPECT_EQ(Board().UnitStorage().Units().size(), stored);
        return;
    }
    EXPECT_EQ(Board().GetUnitsCount(), before);
    // This has to stop the test on a mismatch, because back() on an empty storage is undefined.
    ASSERT_EQ(Board().UnitStorage().Units().size(), stored + 1);
    const auto& unit = *Board().UnitStorage().Units().back();
    EXPECT_EQ(unit.level, 3);
    EXPECT_EQ(unit.nation, EUnitNation::Barbarian);
    EXPECT_EQ(unit.pos, (platform::Vector2Int{0, 0}));
}

INSTANTIATE_TEST_SUITE_P(Board, PackGrantTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Full" : "WithAFreeCell"; });

}  // namespace
