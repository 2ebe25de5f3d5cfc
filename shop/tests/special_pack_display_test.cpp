// A pack's display as each caller asks for it: the slots by reward kind, the
// coins by the pack's own set, the no-ads slot while ads show, "Unlock" for
// the laser tower's pack in the shop only, and the rightmost separator put away.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/save/abstract_saves_data_object.h"
#include "framework/tests/flow_fixture.h"
#include "level_ui/counters/ui_money_display.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"
#include "shop/config/shop_settings_so.h"
#include "shop/window/ui_shop_premium_pack_container.h"
#include "shop/window/ui_shop_special_pack_item.h"

namespace {

using UI::Shop::UI_Shop_PremiumPackContainer;
using UI::Shop::UI_Shop_RewardsGridContainer;
using UI::Shop::UI_Shop_SpecialPackItem;
using RewardType = UI_Shop_RewardsGridContainer::RewardType;
using Pack = UI_Shop_PremiumPackContainer::Pack;

// Builds a small rewards grid by hand and fills it from the packs of the game's own shop settings.
class SpecialPackDisplayTest : public flow_testing::FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        GameManager::GameData = gameData_;
        settings_ = ShopSettingsSO::OfGame();
        // Both tests index the sets directly, 0 and 1. A fatal failure in SetUp keeps the test
        // body from running, so too few sets are reported here and not read out of range.
        ASSERT_TRUE(settings_ && settings_->_shopSets.size() >= 2);
        platform::RectTransform& root = platform::ui::CreateRect("Grid", platform::ui::CreateCanvas("C").rectTransform(),
                                                                  {}, {1000, 200});
        grid_ = root.gameObject().AddComponent<UI_Shop_RewardsGridContainer>();
        // Slots stand 100 apart, from NoAds at 100 to Chest at 600. The order of the list
        // therefore decides which shown slot is the rightmost.
        float x = 0;
        // A grid without a tickets slot.
        for (RewardType type : {RewardType::NoAds, RewardType::Gold, RewardType::Gems, RewardType::Unit,
                                RewardType::LaserTower, RewardType::Chest}) {
            platform::RectTransform& rect = platform::ui::CreateRect("Slot", root, {x += 100, 0}, {90, 90});
            auto* slot = rect.gameObject().AddComponent<UI_Shop_SpecialPackItem>();
            // "authored" works as a marker: a slot that still shows it was made visible without
            // having its text replaced, which is what the no-ads slot is expected to do.
            slot->_rewardText = rect.gameObject().AddComponent<platform::Text>("authored");
            slot->_separateLine = &platform::ui::CreateRect("Line", rect, {}, {2, 80}).gameObject();
            grid_->_rewardsItems.push_back({slot, type});
        }
        cost_ = platform::ui::CreateRect("Cost", root, {}, {200, 60}).gameObject().AddComponent<platform::Text>("");
    }
    // Throws when the kind has no slot, so a mistake in a test ends it with a clear message and
    // not with a null access.
    UI_Shop_SpecialPackItem& Slot(RewardType type) {
        for (const auto& e : grid_->_rewardsItems)
            if (e._rewardType == type) return *e.GetItem();
        throw std::logic_error("no slot");
    }
    // Joins visibility and text in one string, because a hidden slot may still hold the text of an
    // earlier fill.
    std::string Shown(RewardType type) {
        UI_Shop_SpecialPackItem& slot = Slot(type);
        return slot.IsActive() ? slot._rewardText->text() : "(hidden)";
    }
    // Holding the settings here keeps the Pack references taken by the tests valid. The grid and
    // the cost text belong to the world.
    std::shared_ptr<const ShopSettingsSO> settings_;
    UI_Shop_RewardsGridContainer* grid_ = nullptr;
    platform::Text* cost_ = nullptr;
};

TEST_F(SpecialPackDisplayTest, SlotsByKindCoinsByThePacksOwnSetAndTheNoAdsSlotWhileAdsShow) {
    // The player is in the first set (multiplier 1); the second set's pack
    // pays its coins by its own set's 1.5.
    (void)saves().SetPref(Prefs::CompletedLevels, PrefValue(2));
    const Pack& second = settings_->_shopSets[1]._specialOfferSettings;
    const float multiplier = settings_->_shopSets[1]._goldMultiplier;
    // These checks guard the meaning of the test. If the second set were the current one, or its
    // multiplier were 1, coins paid by the wrong set could not be told from the right ones.
    ASSERT_NE(settings_->GetCurrentShopSet(), &settings_->_shopSets[1]);
    int coins = 0;
    for (const auto& r : second._rewards)
        if (r._rewardType == RewardType::Gold) coins = r._goldAmount;
    ASSERT_GT(coins, 0);
    ASSERT_NE(multiplier, 1.0f);
    // "Unlock" follows switchToUnlock alone. The no-ads slot is hidden when the ads are removed,
    // unless the caller forces it.
    const struct {
        const char* caller;
        bool switchToUnlock, adsRemoved, forced;
        const char* noAds;
        bool unlockShown;
    } cases[] = {
        {"shop container", true, false, false, "authored", true},
        {"launch offer", false, false, false, "authored", false},
        {"shop container, ads removed", true, true, false, "(hidden)", true},
        {"ads removed, no-ads forced", false, true, true, "authored", false},
    };
    // One grid serves all rows, so a fill must undo the one before it: the third row hides the
    // no-ads slot and the fourth must bring it back.
    for (const auto& c : cases) {
        (void)saves().SetPref(Prefs::IsBuyedInApp, PrefValue(c.adsRemoved));
        // Cleared so that an "Unlock" left by an earlier row cannot pass for this row's text.
        cost_->SetText("");
        // The other three texts are null, so the fill has to cope with a caller that has nothing
        // but a cost label.
        UI_Shop_PremiumPackContainer::FillSpecialPackInfo(second, nullptr, {nullptr, nullptr, nullptr, cost_},
                                                          *grid_, c.switchToUnlock, true, c.forced);
        // The product is rounded to the nearest whole number, and a half goes to the even
        // neighbour in the default rounding mode: 333 coins times 1.5 is 499.5 and gives 500,
        // while 335 times 1.5 is 502.5 and gives 502.
        EXPECT_EQ(Shown(RewardType::Gold), UI::UIMoneyDisplay::FormatNumber(
                                               static_cast<int>(std::nearbyint(static_cast<float>(coins) * multiplier))))
            << c.caller;
        EXPECT_EQ(Shown(RewardType::NoAds), c.noAds) << c.caller;
        EXPECT_EQ(cost_->text() == "Unlock", c.unlockShown) << c.caller;
        EXPECT_EQ(Shown(RewardType::Unit), "(hidden)") << c.caller << ": the pack holds no archer";
    }
}

TEST_F(SpecialPackDisplayTest, ARewardWithoutASlotIsLeftOutAndTheRightmostSlotLosesItsLine) {
    (void)saves().SetPref(Prefs::IsBuyedInApp, PrefValue(false));
    const Pack& first = settings_->_shopSets[0]._specialOfferSettings;  // tickets among its rewards
    // The caller passes no texts at all, and the pack holds tickets for which the grid has no
    // slot. The fill must skip both and still serve the remaining rewards.
    UI_Shop_PremiumPackContainer::FillSpecialPackInfo(first, nullptr, {}, *grid_, false, true, false);
    EXPECT_EQ(Shown(RewardType::Unit), "Lvl 3");
    EXPECT_EQ(Shown(RewardType::Chest), "(hidden)");
    // The lines are checked two frames after the fill, which leaves room for work put off to a
    // later frame.
    world().Step(1.0f / 60);
    world().Step(1.0f / 60);
    // Position among the shown slots decides, not position in the grid. Unit at 400 is the last
    // one shown and loses its line, although the slots at 500 and 600 lie further right; NoAds at
    // 100 has shown slots after it and keeps its own.
    EXPECT_TRUE(Slot(RewardType::NoAds)._separateLine->activeSelf());
    EXPECT_FALSE(Slot(RewardType::Unit)._separateLine->activeSelf()) << "the rightmost shown slot";
}

}  // namespace
