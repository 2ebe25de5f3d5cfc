// Ad removal: a player who bought the old ad removal or a pack before the
// flag existed gets the flag at the shop's start; nobody else does.
#include <gtest/gtest.h>

#include "framework/save/abstract_saves_data_object.h"
#include "framework/tests/flow_fixture.h"
#include "shop/window/ui_shop_no_ads_container.h"

namespace {

using UI::Shop::UI_Shop_NoAdsContainer;

class NoAdsContainerTest : public flow_testing::FlowTest {};

TEST_F(NoAdsContainerTest, TheFlagFollowsAnOldPurchaseOnly) {
    const struct {
        const char* what;
        Prefs bought;  // IsBuyedInApp: nothing else bought
        bool upgraded;
    } cases[] = {
        {"nothing bought", Prefs::IsBuyedInApp, false},   {"the old ad removal", Prefs::ShopInApp, true},
        {"the first pack", Prefs::SpecialPack1, true},    {"the third pack", Prefs::SpecialPack3, true},
        {"the fourth pack", Prefs::SpecialPack4, true},
    };
    for (const auto& c : cases) {
        for (Prefs key : {Prefs::IsBuyedInApp, Prefs::ShopInApp, Prefs::SpecialPack1, Prefs::SpecialPack3,
                          Prefs::SpecialPack4})
            (void)saves().SetPref(key, PrefValue(false));
        if (c.bought != Prefs::IsBuyedInApp)
            (void)saves().SetPref(c.bought, PrefValue(true));
        EXPECT_EQ(UI_Shop_NoAdsContainer::UpgradeNoAdsFlag(saves()), c.upgraded) << c.what;
        EXPECT_EQ(saves().GetBool(Prefs::IsBuyedInApp), c.upgraded) << c.what;
    }
    // Already set: nothing to do.
    EXPECT_FALSE(UI_Shop_NoAdsContainer::UpgradeNoAdsFlag(saves()));
}

}  // namespace
