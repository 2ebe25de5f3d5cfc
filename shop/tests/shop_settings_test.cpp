// The shop settings: the set of the player's progress, the lookups by
// product id, the gold multiplier's rounding, the old price beside a sale,
// and the check that reports broken authored settings.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "framework/config/config_assets.h"
#include "framework/tests/flow_fixture.h"
#include "lobby/config/lobby_lobby_data_so.h"
#include "platform/json/json.h"
#include "shop/config/shop_settings_so.h"
#include "shop/store/in_app_manager.h"
#include "shop/store/in_app_products_list.h"
#include "shop/store/purchase_grants.h"

namespace {

using Set = ShopSettingsSO::ShopSet;

// A set with nothing but its range of completed levels, both ends included; the rest stays at its
// defaults.
Set SetFor(float min, float max) {
    Set s;
    s._levelRange = {min, max};
    return s;
}

class ShopSettingsTest : public flow_testing::FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        // GetCurrentShopSet takes no level count. It finds the saves through the static game data,
        // which must therefore be this fixture's.
        GameManager::GameData = gameData_;
    }
    int IndexOf(const ShopSettingsSO& settings, const Set* set) {
        // The subtraction is valid only for a pointer into this settings object's own vector,
        // which is what the lookups return. Null becomes -1, so a lookup that finds nothing cannot
        // pass for set 0.
        return set ? static_cast<int>(set - settings._shopSets.data()) : -1;
    }
};

TEST_F(ShopSettingsTest, TheCurrentSetIsTheFirstHoldingTheCountElseTheLast) {
    struct Row {
        int completed;
        int inOrder;     // sets 0-10, 11-30
        int reversed;    // sets 11-30, 0-10
    };
    // 10 and 11 test both sides of a border. 31 lies outside both sets and takes the one authored
    // last, index 1 in either order, even though in the reversed list that is the set for 0 to 10.
    const Row rows[] = {{0, 0, 1}, {10, 0, 1}, {11, 1, 0}, {30, 1, 0}, {31, 1, 1}};
    ShopSettingsSO inOrder, reversed;
    inOrder._shopSets = {SetFor(0, 10), SetFor(11, 30)};
    reversed._shopSets = {SetFor(11, 30), SetFor(0, 10)};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.completed);
        (void)saves().SetPref(Prefs::CompletedLevels, row.completed);
        EXPECT_EQ(IndexOf(inOrder, inOrder.GetCurrentShopSet()), row.inOrder);
        EXPECT_EQ(IndexOf(reversed, reversed.GetCurrentShopSet()), row.reversed) << "the set authored last";
    }
}

TEST_F(ShopSettingsTest, ProductLookupsFallBackToTheFirstSetButTheStrictFormsDoNot) {
    ShopSettingsSO settings;
    settings._shopSets = {SetFor(0, 10), SetFor(11, 30)};
    // The ids go into set 1 only, so an answer of 1 cannot come from the fallback, which gives set
    // 0.
    settings._shopSets[1]._specialOfferSettings._inappID_WONoAds = InAppProductsList::specialPack3WONoAds._productID;
    auto& hero = settings._shopSets[1]._heroesSettings._shopHeroesList.emplace_back();
    hero._heroSO = 2;
    hero._heroSaleInappID = InAppProductsList::heroItem2Sale._productID;
    EXPECT_EQ(IndexOf(settings, settings.GetShopSetByProductID(InAppProductsList::specialPack3WONoAds._productID)), 1);
    // An unknown id gets the first set here but null from FindPackSet, so a caller that must know
    // whether a product is sold at all needs the strict form.
    EXPECT_EQ(IndexOf(settings, settings.GetShopSetByProductID("velqorin.none")), 0);
    EXPECT_EQ(settings.FindPackSet("velqorin.none"), nullptr);
    const auto [set, entry] = settings.GetShopSetByHeroProductID(InAppProductsList::heroItem2Sale._productID);
    EXPECT_EQ(IndexOf(settings, set), 1);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->_heroSO, 2);
    EXPECT_EQ(settings.FindHero(InAppProductsList::heroItem1._productID), nullptr);
    EXPECT_EQ(IndexOf(settings, settings.GetSecondPremiumPackShopSet()), 1);
}

TEST(ShopGold, MultipliedInSinglePrecisionHalvesToEvenAndClamped) {
    struct Row {
        std::int32_t amount;
        float multiplier;
        std::int32_t paid;
    };
    // 3 x 1.5 is 4.5 and goes to the even 4, while 7.5 goes to 8. In single precision 55 x 1.1 is
    // exactly 60.5 and gives 60, where double precision would lie just above and give 61. 95 x 1.3
    // falls just below 123.5 and gives 123. Two billion x 2.5 does not fit 32 bits and is held at
    // the largest value.
    const Row rows[] = {
        {3, 1.5f, 4},   {5, 1.5f, 8},    {55, 1.1f, 60},  {95, 1.3f, 123}, {25, 2.3f, 58},
        {7, 1.0f, 7},   {0, 2.5f, 0},    {2'000'000'000, 2.5f, std::numeric_limits<std::int32_t>::max()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.amount) + " x " + std::to_string(row.multiplier));
        EXPECT_EQ(PurchaseGrants::MultipliedGold(row.amount, row.multiplier), row.paid);
    }
}

TEST(ShopPrices, TheOldPriceIsOneAndAHalfTimesTheFloatPriceInTheNumberFormat) {
    struct Row {
        double price;
        const char* enUS;
        const char* deDE;
    };
    // 1.5 x 0.99 is 1.485 and shows as 1.49; 1.5 x 4.99 is 7.485 and shows as 7.49. The cultures
    // differ in the decimal mark alone.
    const Row rows[] = {{4.00, "6.00", "6,00"}, {0.99, "1.49", "1,49"}, {4.99, "7.49", "7,49"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.price);
        EXPECT_EQ(InAppManager::OldPriceText(row.price, platform::Culture::EnUS()), row.enUS);
        EXPECT_EQ(InAppManager::OldPriceText(row.price, platform::Culture::DeDE()), row.deDE);
    }
}

TEST(ShopCatalog, ThirtyEightProductsInTheirOrderPricedFromTheListPrice) {
    const auto& all = InAppProductsList::All();
    // The size is asserted first because the fixed positions below depend on it. A product added
    // in the middle shifts them, and this test then has to change with the list.
    ASSERT_EQ(all.size(), 38u);
    EXPECT_EQ(all.front()->_productID, "velqorin.battlepass");
    EXPECT_EQ(all[14]->_productID, "velqorin.heroitem1");
    EXPECT_EQ(all.back()->_productID, "velqorin.vipsub.year");
    const auto definitions = InAppProductsList::Definitions();
    EXPECT_EQ(definitions[1].id, "velqorin.gemsitem1");
    EXPECT_EQ(definitions[1].localizedPrice, "$2.99");
    EXPECT_DOUBLE_EQ(definitions[1].price, 2.99);
    EXPECT_EQ(definitions[1].currency, "USD");
    EXPECT_EQ(definitions[14].localizedPrice, "$8.99");
    EXPECT_EQ(definitions[14].kind, platform::ProductKind::NonConsumable);
    EXPECT_EQ(definitions[35].kind, platform::ProductKind::Subscription);
}

TEST_F(ShopSettingsTest, TheAuthoredSettingsCoverEveryCountAndPassTheirCheck) {
    const auto settings = ShopSettingsSO::OfGame();
    ASSERT_TRUE(settings && settings->IsUsable());
    // The message calls front() on the list of complaints, which is fine because it is evaluated
    // only when the check fails, and then the list is not empty.
    EXPECT_TRUE(settings->Check().empty()) << settings->Check().front();
    EXPECT_TRUE(settings->GetGoldMultipliersEnabled());
    ASSERT_GE(settings->_shopSets.size(), 2u);
    float next = 0;
    for (const Set& set : settings->_shopSets) {
        // The first set must start at 0 and each later one right after the end of the one before:
        // after 0 to 10 comes 11.
        EXPECT_EQ(set._levelRange.min, next) << "no gap, no overlap";
        next = set._levelRange.max + 1;
        // The mark records that the pack was bought, so it has to be a bool key. These four are
        // also the keys from which UpgradeNoAdsFlag recognises an old purchase.
        const Prefs mark = set._specialOfferSettings._savePrefs;
        EXPECT_TRUE(mark == Prefs::ShopInApp || mark == Prefs::SpecialPack1 || mark == Prefs::SpecialPack3 ||
                    mark == Prefs::SpecialPack4);
    }
    // The last set also serves every count beyond its range, so a missing chest here would affect
    // all players past the end.
    EXPECT_FALSE(settings->_shopSets.back()._vipSubscriptionChest.empty());
    for (int hero : {1, 2}) {
        bool sold = false;
        for (const Set& set : settings->_shopSets)
            for (const auto& entry : set._heroesSettings._shopHeroesList) sold |= entry._heroSO == hero;
        EXPECT_TRUE(sold) << hero;
    }
}

// The chest lots, the packs' chests and the subscription's chest name chests
// of the lobby data: a name it does not hold leaves the lot or pack unpaid.
TEST_F(ShopSettingsTest, EveryChestTheSetsNameIsOneOfTheLobbyData) {
    const auto settings = ShopSettingsSO::OfGame();
    const auto lobby = Lobby::Lobby_LobbyDataSO::Get("LobbyData");
    ASSERT_TRUE(settings && lobby);
    for (const Set& set : settings->_shopSets) {
        // Gathers the names from all three places first, so one check covers them. Rewards of
        // another type are left out, as is a set without a subscription chest.
        std::vector<std::string> named;
        for (const auto& lot : set._chestsItemsSettings) named.push_back(lot._chestReward);
        for (const auto& reward : set._specialOfferSettings._rewards)
            if (reward._rewardType == Set::SpecialOfferSettings::Reward::RewardType::Chest) named.push_back(reward._chest);
        if (!set._vipSubscriptionChest.empty()) named.push_back(set._vipSubscriptionChest);
        for (const std::string& name : named) EXPECT_NE(lobby->GetChest(name), nullptr) << name;
    }
}

TEST_F(ShopSettingsTest, BrokenSettingsAreReportedAndUnreadableOnesWait) {
    struct Row {
        const char* name;
        const char* text;
        const char* logged;
        bool usable;
    };
    // A broken rule is only reported and the settings stay usable; text that cannot be parsed is
    // the one case here that makes them unusable.
    const Row rows[] = {
        {"OneSet", R"({"_shopSets":[{"_levelRange":{"min":0,"max":99}}]})", "fewer than two shop sets", true},
        {"BadMark",
         R"({"_shopSets":[{"_specialOfferSettings":{"_savePrefs":2}},{}]})", "is not a bool key", true},
        {"UnknownId", R"({"_shopSets":[{"_gemsSettings":[{"_inappID":"velqorin.golditem1"}]},{}]})",
         "unknown gems id velqorin.golditem1", true},
        {"PackTwice",
         R"({"_shopSets":[{"_specialOfferSettings":{"_inappID_WNoAds":"velqorin.specialoffer"}},
                          {"_specialOfferSettings":{"_inappID_WNoAds":"velqorin.specialoffer"}}]})",
         "velqorin.specialoffer is sold in two sets", true},
        {"HeroTwice",
         R"({"_shopSets":[{"_heroesSettings":{"_shopHeroesList":[{"_heroSO":1,"_heroInappID":"velqorin.heroitem1"}]}},
                          {"_heroesSettings":{"_shopHeroesList":[{"_heroSO":1,"_heroInappID":"velqorin.heroitem1"}]}}]})",
         "velqorin.heroitem1 is sold in two sets", true},
        {"NotJson", "{\"_shopSets\": [", "unreadable", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto settings = ShopSettingsSO::Parse(row.name, platform::ParseJson(row.text));
        // The log is shared by all rows, so each expected text must differ from those of the rows
        // before; the two rows about a double sale differ by their product id.
        EXPECT_TRUE(world().log().Contains(row.logged));
        EXPECT_EQ(settings->IsUsable(), row.usable);
    }
}

}  // namespace
