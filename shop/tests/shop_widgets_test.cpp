// The buy buttons, sale label, counters and price labels that a screen may
// place on its own: their texts, what a gem price lets through, and that
// none stays registered on the long-lived counters after it is gone.
#include <gtest/gtest.h>

#include <string>

#include "framework/config/game_data_object.h"
#include "framework/flow/game_manager.h"
#include "framework/popups/tickets_rewarded_data.h"
#include "framework/save/abstract_saves_data_object.h"
#include "framework/tests/flow_fixture.h"
#include "level_ui/counters/ui_gems_display.h"
#include "level_ui/counters/ui_money_display.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "services/ads/analytics_manager.h"
#include "shop/store/in_app_manager.h"
#include "shop/store/in_app_products_list.h"
#include "shop/widgets/shop_counters.h"
#include "shop/widgets/shop_price_records.h"
#include "shop/widgets/ui_shop_buy.h"
#include "shop/widgets/ui_shop_sale.h"

namespace {

using namespace UI::Shop;

// Fixture for the tests that need a world and saves. The objects it creates belong to the world,
// so widgets made on the stack or through unique_ptr hold plain pointers to them.
class ShopWidgetsTest : public flow_testing::FlowTest {
protected:
    // GameManager::GameData is a static member, so each test points it at its own game data. The
    // base runs first because gameData_ is a member of the base fixture.
    void SetUp() override {
        FlowTest::SetUp();
        GameManager::GameData = gameData_;
    }
    // Each call makes a new object with its own text, so two widgets in one test never write to
    // the same label.
    platform::Text& Label(const char* name) { return *world().CreateObject(name).AddComponent<platform::Text>(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world().Step(flow_testing::kFrame);
    }
    // Kept out of SetUp because the store test must build its labels first and start the store
    // afterwards.
    void StartStore() {
        world().CreateObject("AnalyticsManager").AddComponent<AnalyticsManager>();
        world().CreateObject("InAppManager").AddComponent<InAppManager>();
    }
};

// These text functions are static or free, so a plain TEST without a world is enough. A sale label
// takes 1.5 times the price, drops the fraction and appends .99; for 0.5 that is 0.75, whole part
// 0, hence "0.99$". The flag adds the dollar sign.
TEST(ShopWidgetTexts, PricesAndSaleLabels) {
    const struct {
        std::string shown, expected;
    } cases[] = {
        {UIShopBuyBase::MoneyCostText(0.99f), "0.99 $"},
        {UIShopSale::SaleText(3.0, true), "4.99$"},     // 4.5 rounded down
        {UIShopSale::SaleText(2.99, false), "4.99"},    // 4.485
        {UIShopSale::SaleText(0.5, true), "0.99$"},
        // The bold tag is closed.
        {DollarPriceText(2.99f), "2.99 <b>$</b>"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.shown, c.expected);
}

TEST_F(ShopWidgetsTest, AGemPriceIsWholeAndDarkensWhileNotAffordable) {
    platform::GameObject& o = world().CreateObject("GemsBuy");
    auto* buy = o.AddComponent<UIShopBuyByGems>();
    buy->darker = &world().CreateObject("Darker");
    buy->costText = &Label("Cost");
    const struct {
        float cost;
        int gems;
        int whole;
        bool dark;
    } cases[] = {{50, 49, 50, true}, {50, 50, 50, false}, {49.2f, 49, 50, true}, {0, 0, 0, false}, {-3, 0, 0, false}};
    for (const auto& c : cases) {
        (void)saves().SetPref(Prefs::Gems, PrefValue(c.gems));
        buy->buyData.cost = c.cost;
        // The same button is started again for every row, so Init must read the cost and the
        // balance afresh and also switch the darker off again after a dark row.
        buy->Init(nullptr);
        EXPECT_EQ(buy->GemsCost(), c.whole) << c.cost;
        EXPECT_EQ(buy->darker->activeSelf(), c.dark) << c.cost << " for " << c.gems;
        // The label carries the rounded price, the same number that GemsCost returns, so the
        // player never sees 49.2 and is charged 50.
        EXPECT_EQ(buy->costText->text(), std::to_string(c.whole) + " <sprite=5>");
    }
}

// The counters outlive the page that places these labels: after it goes,
// a change of balance reaches no label of it.
TEST_F(ShopWidgetsTest, LabelsFollowTheCountersAndLetGoWithTheirHolder) {
    // The two displays come first and get two frames, because the counters find them through
    // Instance. The asserts below stop the test if another display holds that place.
    auto* money = world().CreateObject("Money").AddComponent<UI::UIMoneyDisplay>();
    auto* gemsDisplay = world().CreateObject("Gems").AddComponent<UI::UIGemsDisplay>();
    Frames(2);
    ASSERT_EQ(UI::UIMoneyDisplay::Instance.get(), money);
    ASSERT_EQ(UI::UIGemsDisplay::Instance.get(), gemsDisplay);
    auto* tickets = Template::Scriptable::TicketsRewardedData::Current();
    ASSERT_NE(tickets, nullptr);

    // The counters are plain objects and not components. Holding them by unique_ptr lets the test
    // end their lives at a chosen point, while the displays and the tickets record live on.
    auto coins = std::make_unique<CoinsCounter>();
    auto gems = std::make_unique<GemsCounter>();
    auto skips = std::make_unique<TicketsCounter>();
    coins->text = &Label("CoinsLabel");
    gems->text = &Label("GemsLabel");
    skips->text = &Label("TicketsLabel");
    (void)saves().SetPref(Prefs::Points, PrefValue(1500));
    (void)saves().SetPref(Prefs::Gems, PrefValue(12));
    // The balances are saved before the counters start, so the first texts must come from the
    // start itself and not from a later event.
    coins->CoinsInit();
    gems->CoinsInit();
    skips->TicketsInit();
    EXPECT_EQ(coins->text->text(), "1,500");
    EXPECT_EQ(gems->text->text(), "12");
    EXPECT_EQ(skips->text->text(), std::to_string(tickets->TicketsCount()));

    // The starting number of tickets belongs to the game data and is not fixed here, so the test
    // checks the change of 3 and not a total.
    const int before = tickets->TicketsCount();
    (void)saves().SetPref(Prefs::Points, PrefValue(20000));
    // Saving the balance is followed by UpdateText, which passes the new value on to the
    // listeners. AddTickets has no such call after it, so it has to tell its listeners by itself.
    // 1500 was written out in full, while 20000 is shortened to "20k".
    money->UpdateText();
    tickets->AddTickets(3);
    EXPECT_EQ(coins->text->text(), "20k");
    EXPECT_EQ(skips->text->text(), std::to_string(before + 3));

    // Counted while the counters are still registered. Comparing against this number, and not
    // against zero, allows for other listeners on the same events.
    const std::size_t moneyListeners = money->OnUpdateText.Count();
    const std::size_t ticketListeners = tickets->UpdateTickets.Count();
    // Destroying a counter is all its holder does, so the destructor has to remove the
    // registration; each event must lose exactly one listener.
    coins.reset();
    gems.reset();
    skips.reset();
    EXPECT_EQ(money->OnUpdateText.Count(), moneyListeners - 1);
    EXPECT_EQ(tickets->UpdateTickets.Count(), ticketListeners - 1);
    money->UpdateText();
    tickets->AddTickets(1);  // would reach freed labels

    // A gem button registers with its owner and is dropped with it.
    auto& o = world().CreateObject("GemsBuy");
    auto* buy = o.AddComponent<UIShopBuyByGems>();
    // Taken after AddComponent and before Init, so the difference of one below is the registration
    // that Init makes.
    const std::size_t gemListeners = gemsDisplay->OnUpdateText.Count();
    buy->Init(nullptr);
    buy->Init(nullptr);  // a second start keeps one registration
    EXPECT_EQ(gemsDisplay->OnUpdateText.Count(), gemListeners + 1);
    // The world gets a frame to take the object down before the listeners are counted again.
    world().Destroy(o);
    Frames(1);
    EXPECT_EQ(gemsDisplay->OnUpdateText.Count(), gemListeners);
}

// Labels that wait for the store: a sale label started before the store
// shows its price's sale once the store has, never "0.99"; the ad removal
// and the bundle show the authored cost until then.
TEST_F(ShopWidgetsTest, StoreLabelsShowAuthoredCostsUntilTheStoreHasStarted) {
    auto* sale = world().CreateObject("Sale").AddComponent<UIShopSale>();
    sale->text = &Label("SaleText");
    // The label is hidden beforehand so that the next check proves Init turns it on.
    sale->text->gameObject().SetActive(false);
    sale->Init(InAppProductsList::removeAdsID._productID);
    EXPECT_TRUE(sale->text->gameObject().activeSelf());
    Frames(2);
    // A price of 0 would pass through the sale formula as 0 plus .99, so "0.99" on the label would
    // mean that a missing price had been treated as a real one.
    EXPECT_NE(sale->text->text(), "0.99");

    // Both are plain objects on the stack and stay alive while the store starts, since their
    // labels are expected to change then without another UpdateCostText call.
    NoAds noAds;
    noAds.cost = 2.99f;
    noAds.costText = &Label("NoAdsPrice");
    BundleBuy bundle;
    bundle.cost = 9.99f;
    bundle.costText = &Label("BundlePrice");
    bundle.unlockText = &Label("Unlock");
    bundle.noAdsLogo = &world().CreateObject("NoAdsLogo");
    bundle.offerButton = world().CreateObject("Offer").AddComponent<platform::Image>();
    bundle.offerWOAdsButton = world().CreateObject("OfferWOAds").AddComponent<platform::Image>();
    bundle.main = world().CreateObject("Main").AddComponent<platform::Image>();
    bundle.button = world().CreateObject("BundleButton").AddComponent<platform::Button>();

    // The store object exists from here on but has not finished starting, so the two calls below
    // must fall back to the authored costs.
    StartStore();
    noAds.UpdateCostText();
    bundle.UpdateCostText(noAds);
    EXPECT_EQ(noAds.costText->text(), "2.99 <b>$</b>");
    EXPECT_EQ(bundle.costText->text(), "9.99 <b>$</b>");
    EXPECT_TRUE(bundle.noAdsLogo->activeSelf());
    EXPECT_TRUE(bundle.offerButton->enabled());
    EXPECT_FALSE(bundle.offerWOAdsButton->enabled());

    (void)saves().SetPref(Prefs::IsBuyedInApp, PrefValue(true));
    // With the ads already removed the bundle is sold without that part: 9.99 less 2.99 is 7,
    // printed without decimals. The logo goes and the two offer images change places.
    bundle.UpdateCostText(noAds);
    EXPECT_EQ(bundle.costText->text(), "7 <b>$</b>") << "the difference of the two authored costs";
    EXPECT_FALSE(bundle.noAdsLogo->activeSelf());
    EXPECT_FALSE(bundle.offerButton->enabled());
    EXPECT_TRUE(bundle.offerWOAdsButton->enabled());

    auto* store = InAppManager::Instance.get();
    ASSERT_NE(store, nullptr);
    // The start takes some frames. The wait is bounded, so a store that never starts fails the
    // test here and does not hang it.
    ASSERT_TRUE(StepUntil([store] { return store->_purchasingInitialized; }, 600));
    Frames(2);
    // The expected texts are asked of the store, so the test does not depend on particular prices.
    // The bundle uses the product without ads because IsBuyedInApp is still set.
    EXPECT_EQ(sale->text->text(), UIShopSale::SaleText(store->GetProductLocalPriceDecimal(
                                                           InAppProductsList::removeAdsID._productID),
                                                       false));
    EXPECT_EQ(noAds.costText->text(), store->GetProductLocalPrice(InAppProductsList::removeAdsID._productID));
    EXPECT_EQ(bundle.costText->text(), store->GetProductLocalPrice(InAppProductsList::specialOfferWONoAds._productID));
    // Without this check, two empty texts would also count as equal in the comparison above.
    EXPECT_FALSE(bundle.costText->text().empty());

    // Bought: "purchased", dimmed, not pressable.
    (void)saves().SetPref(Prefs::ShopInApp, PrefValue(true));
    // The purchase is saved directly, without going through the store, so the widget must be
    // refreshed by hand to notice it.
    bundle.UpdateCostText(noAds);
    EXPECT_EQ(bundle.unlockText->text(), "Purchased");
    EXPECT_FALSE(bundle.button->enabled());
    EXPECT_FLOAT_EQ(bundle.main->color.a, 2.0f / 3);
}

}  // namespace
