// The store service against a scripted store: what each delivery pays, the
// completion callbacks (one per product, after the save, none on a failure),
// the price labels and the VIP answer.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/config/config_assets.h"
#include "framework/level_end/ui_manager.h"
#include "framework/tests/flow_fixture.h"
#include "lobby/lobby_links.h"
#include "platform/core/game_object.h"
#include "platform/services/services.h"
#include "platform/testing/scripted_store.h"
#include "platform/ui/text.h"
#include "shop/config/shop_settings_so.h"
#include "shop/store/in_app_manager.h"
#include "shop/store/in_app_products_list.h"
#include "shop/store/store_leftovers.h"

namespace {

using platform::PurchaseProcessingResult;
using P = InAppProductsList;

// Runs the manager against a store that acts only when a test tells it to. The store is installed
// before the manager's object is created, so the manager meets this one. Starting the store is
// left to Start, which lets a test act before it.
class InAppManagerTest : public flow_testing::FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        GameManager::GameData = gameData_;
        platform::Services& services = platform::ServicesOf(world());
        store = &services.Install<platform::ScriptedStore>(services.dispatcher());
        manager = world().CreateObject("InAppManager").AddComponent<InAppManager>();
        // After this frame the store already has its environment and catalog; the first test reads
        // both without calling Start.
        world().Step(flow_testing::kFrame);
    }
    void Start() {
        store->DeliverInitialized();
        world().Step(flow_testing::kFrame);
    }
    // A frame follows each delivery, so the grant, the confirmation and the callback are done when
    // the test looks. Only the test that compares confirmations names its transactions.
    void Deliver(const std::string& id, const std::string& transaction = {}) {
        store->DeliverPurchase(id, transaction);
        world().Step(flow_testing::kFrame);
    }
    int Gems() { return saves().GetInt(Prefs::Gems); }

    // Neither pointer is owned here: the store belongs to the services, the manager to its object
    // in the world.
    platform::ScriptedStore* store = nullptr;
    InAppManager* manager = nullptr;
};

TEST_F(InAppManagerTest, StartsInProductionWithTheWholeCatalogAndSellsOnlyOnceStarted) {
    EXPECT_EQ(store->environment(), "production");
    ASSERT_EQ(store->catalog().size(), InAppProductsList::kCount);
    // One fixed position checks the order of the catalog as well as its size.
    EXPECT_EQ(store->catalog()[5].id, P::coins450kID._productID);
    EXPECT_FALSE(manager->IsVIPSubscriptionActive());
    bool called = false;
    manager->InitiatePurchase(P::gemsItem1._productID, [&](bool) { called = true; });
    EXPECT_TRUE(store->purchaseRequests().empty()) << "before the store has started";
    Start();
    EXPECT_TRUE(manager->_purchasingInitialized);
    manager->InitiatePurchase(P::gemsItem1._productID, [&](bool) { called = true; });
    // Exactly one request: the one made before the start was dropped, not queued to be sent later.
    EXPECT_EQ(store->purchaseRequests(), std::vector<std::string>{P::gemsItem1._productID});
    // Asking alone calls nothing; no delivery has come yet.
    EXPECT_FALSE(called);
}

TEST_F(InAppManagerTest, EachProductCallsItsOwnCallbackOnceAfterItsSave) {
    Start();
    std::vector<std::string> calls;
    saves().SetPref(Prefs::CompletedLevels, 3);
    manager->InitiatePurchase(P::gemsItem1._productID, [&](bool ok) {
        // Told only once the payment is in the file.
        calls.push_back(std::string("gems:") + (ok ? "true" : "false"));
    });
    manager->InitiatePurchase(P::goldItem1._productID, [&](bool) { calls.push_back("gold"); });
    // Its callback must not replace or join the first one, so "gems again" may not appear in the
    // calls below.
    manager->InitiatePurchase(P::gemsItem1._productID, [&](bool) { calls.push_back("gems again"); });
    EXPECT_EQ(store->purchaseRequests().size(), 2u) << "a second request for a product in flight is ignored";
    // Delivered in the opposite order to the requests. A callback matched by its turn instead of
    // its product id would put the gems first.
    Deliver(P::goldItem1._productID);
    Deliver(P::gemsItem1._productID);
    EXPECT_EQ(calls, (std::vector<std::string>{"gold", "gems:true"}));
    EXPECT_EQ(Gems(), 100);
    EXPECT_EQ(saves().GetInt(Prefs::Points), 1000);
    // The list prices of the two products, added up.
    EXPECT_FLOAT_EQ(saves().GetFloat(Prefs::TotalMoneySpent), 0.99f + 2.99f);
    EXPECT_EQ(store->confirmations().size(), 2u);
    // A granted id is listed only until its delivery is confirmed, so nothing remains after both
    // confirmations.
    EXPECT_TRUE(saves().GetString(Prefs::GrantedPurchases).empty());
    for (const auto& [transaction, result] : store->processResults())
        EXPECT_EQ(result, PurchaseProcessingResult::Pending) << "confirmed after the grant, not before";
    // A later delivery of the same product, not asked for in this run,
    // calls nothing again.
    Deliver(P::gemsItem1._productID);
    EXPECT_EQ(calls.size(), 2u);
    // Gems carry no mark, so the same product pays a second time: 100 + 100.
    EXPECT_EQ(Gems(), 200);
}

TEST_F(InAppManagerTest, AFailedPurchaseDropsItsCallbackAndLetsTheProductBeAskedAgain) {
    Start();
    int called = 0;
    manager->InitiatePurchase(P::gemsItem2._productID, [&](bool) { ++called; });
    store->DeliverPurchaseFailed(P::gemsItem2._productID, platform::PurchaseFailureReason::UserCancelled);
    world().Step(flow_testing::kFrame);
    // The failure ends the flight; otherwise the product could not be requested again.
    EXPECT_FALSE(manager->IsInFlight(P::gemsItem2._productID));
    Deliver(P::gemsItem2._productID);  // delivered anyway later: paid, nobody called
    EXPECT_EQ(called, 0);
    EXPECT_EQ(Gems(), 400);
    manager->InitiatePurchase(P::gemsItem2._productID, [&](bool) { ++called; });
    // One request before the failure and one now. The delivery in between was not asked for and
    // adds none.
    EXPECT_EQ(store->purchaseRequests().size(), 2u);
}

TEST_F(InAppManagerTest, AnIdNoSetSellsIsRefusedAndLeftOpen) {
    struct Row {
        const char* name;
        std::string id;
    };
    // The store's stand-in knows every id it is told of; the catalog's coins
    // products are sold by no lot of the settings.
    const Row rows[] = {{"outside the catalog", "velqorin.unknown"}, {"in no set", P::coins50kID._productID}};
    Start();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        bool called = false;
        manager->InitiatePurchase(row.id, [&](bool) { called = true; });
        // Both rows share one store, so the count is taken afresh before each delivery.
        const auto confirmations = store->confirmations().size();
        Deliver(row.id);
        EXPECT_FALSE(called);
        EXPECT_EQ(store->confirmations().size(), confirmations) << "left open for a build that sells it";
        // The price is not added either: a refused product leaves no trace in the save.
        EXPECT_FLOAT_EQ(saves().GetFloat(Prefs::TotalMoneySpent), 0);
        EXPECT_TRUE(world().log().Contains(row.id));
        // Refused, yet no longer in flight, so the id does not block a later request.
        EXPECT_FALSE(manager->IsInFlight(row.id));
    }
    EXPECT_EQ(saves().GetInt(Prefs::Points), 0);
}

TEST_F(InAppManagerTest, ALotOnlyAnotherSetListsIsPaidFromThatSet) {
    // A copy, because the settings of the game are shared and must not be changed in place.
    auto settings = std::make_shared<ShopSettingsSO>(*ShopSettingsSO::OfGame());
    // The first set loses its gem lots and the second keeps a single one, so a payment of 777
    // shows that FindLot went to the set that lists the id.
    settings->_shopSets[0]._gemsSettings.clear();
    settings->_shopSets[1]._gemsSettings = {{P::gemsItem3._productID, 777}};
    // Put in place before the store starts, so the delivery is resolved against these settings.
    ConfigAssets::Put<ShopSettingsSO>(gameData_->main._shopSettingsSo, settings);
    saves().SetPref(Prefs::CompletedLevels, 2);
    Start();
    Deliver(P::gemsItem3._productID);
    EXPECT_EQ(Gems(), 777);
}

TEST_F(InAppManagerTest, AnOwnedNonConsumableIsConfirmedWithoutPayingAgain) {
    Start();
    Deliver(P::removeAdsID._productID, "t-1");
    EXPECT_TRUE(saves().GetBool(Prefs::IsBuyedInApp));
    EXPECT_FLOAT_EQ(saves().GetFloat(Prefs::TotalMoneySpent), 2.99f);
    // The store reports it again (a restore, another device): confirmed, no
    // spending added.
    Deliver(P::removeAdsID._productID, "t-2");
    EXPECT_FLOAT_EQ(saves().GetFloat(Prefs::TotalMoneySpent), 2.99f);
    // The second delivery pays nothing but is confirmed all the same, so it does not stay open.
    EXPECT_EQ(store->confirmations(), (std::vector<std::string>{"t-1", "t-2"}));
}

// What the soak run checks after each level in the store's receipts and key 67.
TEST_F(InAppManagerTest, LeftoversAreConfirmedConsumablesUnownedReceiptsAndGrantedIdsBeyondTheOpenOnes) {
    const auto settings = ShopSettingsSO::OfGame();
    ASSERT_TRUE(settings);
    const std::string noAds = P::removeAdsID._productID, gems = P::gemsItem1._productID;
    // Find skips a receipt without productId, confirmed or kind, and a row built from such a
    // receipt would test nothing. It does not read transactionId.
    const auto receipt = [](const std::string& id, int kind, bool confirmed) {
        return std::string(R"({"productId":")") + id + R"(","transactionId":"local-1","kind":)" +
               std::to_string(kind) + R"(,"confirmed":)" + (confirmed ? "true" : "false") + "}";
    };
    const auto file = [](const std::string& purchases) {
        return R"({"nextTransaction":3,"purchases":[)" + purchases + "]}";
    };
    struct Row {
        const char* name;
        std::string receipts;
        const char* granted;
        bool noAdsMark;
        const char* expected;  // a part of what is found; empty: nothing
    };
    // Kind 0 is a consumable; for kind 1 the catalog and the mark decide. The first row is in
    // balance, with one granted id for one open delivery and the mark set; the fourth lists two
    // ids for one.
    const Row rows[] = {
        {"an owned product and a delivery in flight", file(receipt(noAds, 1, true) + "," + receipt(gems, 0, false)),
         R"(["local-2"])", true, ""},
        {"a consumable kept after its confirmation", file(receipt(gems, 0, true)), "", false,
         "a confirmed consumable"},
        {"a receipt whose mark is missing", file(receipt(noAds, 1, true)), "", false, "is not owned"},
        {"more granted ids than open deliveries", file(receipt(gems, 0, false)), R"(["local-1","local-2"])", false,
         "2 granted transactions listed for 1"},
        {"unreadable receipts and nothing granted", "{", "", false, ""},
    };
    // The rows share one save store, so each sets both keys again, the empty and false values
    // included.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        (void)saves().SetPref(Prefs::GrantedPurchases, std::string(row.granted));
        (void)saves().SetPref(Prefs::IsBuyedInApp, row.noAdsMark);
        const std::string found = StoreLeftovers::Find(row.receipts, saves(), settings.get());
        // Kept apart because searching for an empty string succeeds in any text, so these rows
        // would pass whatever was found.
        if (std::string(row.expected).empty())
            EXPECT_EQ(found, "");
        else
            EXPECT_NE(found.find(row.expected), std::string::npos) << found;
    }
}

TEST_F(InAppManagerTest, PriceLabelsFillOnceTheStoreHasStarted) {
    store->SetPrice(P::heroItem1._productID, "8,99 €", 8.99, "EUR");
    auto label = [&](const char* name) {
        auto* text = world().CreateObject(name).AddComponent<platform::Text>();
        // A text no price could produce, so a label that was not filled can be told from one that
        // was.
        text->SetText("authored");
        return text;
    };
    platform::Text* before = label("Before");
    platform::Text* gone = label("Gone");
    platform::Text* old = label("Old");
    manager->SetProductLocalPrice(before, P::heroItem1._productID);
    manager->SetProductLocalPrice(gone, P::heroItem1._productID);
    manager->SetProductLocalSalePrice(old, P::heroItem1Sale._productID);
    EXPECT_EQ(manager->GetProductLocalPrice(P::heroItem1._productID), "");
    // A frame passes without the store, and the labels must still be waiting after it.
    world().Step(flow_testing::kFrame);
    EXPECT_EQ(before->text(), "authored");
    // Destroyed while its request is waiting: filling the labels later has to pass over it and
    // still reach the others.
    world().Destroy(gone->gameObject());
    Start();
    world().Step(flow_testing::kFrame);
    EXPECT_EQ(before->text(), "8,99 €");
    // The sale label shows the bare number, without the currency sign the other labels have.
    EXPECT_EQ(old->text(), "7.49");
    platform::Text* after = label("After");
    manager->SetProductLocalPrice(after, P::heroItem2._productID);
    // Checked with no frame in between. No price was set for this product, so the text is the
    // scripted store's own.
    EXPECT_EQ(after->text(), "$8.99") << "at once when started";
}

TEST_F(InAppManagerTest, NoInterstitialWhileSubscribed) {
    // The UI manager asked below comes with a level scene.
    LoadLevelScene("Level 2");
    auto* ui = Template::Managers::UIManager::Instance.get();
    ASSERT_NE(ui, nullptr);
    Start();
    // True first, so that the false at the end can only come from the subscription.
    EXPECT_TRUE(ui->IsCanShowInter());
    // Set in the store alone, with no delivery and no saved key; the manager's answer follows it
    // at once.
    store->SetOwned(P::vipSubscriptionMonth._productID, true);
    EXPECT_TRUE(manager->IsVIPSubscriptionActive());
    EXPECT_FALSE(ui->IsCanShowInter());
}

TEST_F(InAppManagerTest, AVipSubscriptionOnlyAddsToTheSpending) {
    Start();
    bool called = false;
    // Stores `ok`, so the check below fails both when the callback is missing and when it reports
    // a failure.
    manager->InitiatePurchase(P::vipSubscription._productID, [&](bool ok) { called = ok; });
    Deliver(P::vipSubscription._productID);
    EXPECT_TRUE(called);
    EXPECT_FLOAT_EQ(saves().GetFloat(Prefs::TotalMoneySpent), 4.99f);
    // Pay writes nothing for a VIP product, so the list price is the only change.
    EXPECT_EQ(Gems(), 0);
    EXPECT_EQ(saves().GetInt(Prefs::Points), 0);
}

}  // namespace

// The lobby asks through its slots (the battle pass's buy window does): they
// reach this store, one callback after the grant, and its prices.
TEST_F(InAppManagerTest, TheLobbysPurchaseAndPriceSlotsGoThroughTheStore) {
    const auto& lobby = Lobby::LobbyLinks::Get();
    // An assertion, because the test goes on to call two of these slots.
    ASSERT_TRUE(lobby.purchase && lobby.localPrice && lobby.showHeroOffer && lobby.launchOfferClosed);
    Start();
    saves().SetPref(Prefs::CompletedLevels, 3);
    int calls = 0;
    bool paid = false;
    lobby.purchase(P::gemsItem1._productID, [&](bool ok) {
        ++calls;
        paid = ok;
    });
    // The request made through the slot arrives at the same scripted store, under the same id.
    EXPECT_EQ(store->purchaseRequests(), std::vector<std::string>{P::gemsItem1._productID});
    Deliver(P::gemsItem1._productID);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(paid);
    EXPECT_EQ(Gems(), 100);
    auto& price = *world().CreateObject("Price").AddComponent<platform::Text>();
    // The store has started, so the slot fills the label without a frame.
    lobby.localPrice(price, P::heroItem2._productID);
    EXPECT_EQ(price.text(), "$8.99");
}
