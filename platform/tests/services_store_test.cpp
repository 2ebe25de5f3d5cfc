/*
 * Checks the life of a purchase, from request through delivery and confirmation to the next run of
 * the game. Shop plays the game: its listener logs each callback as a short text, and its answer
 * decides whether a delivered purchase is complete or stays pending. NextRun starts new services
 * over the same data folder, so what one run saved is what the next one finds. Requests are
 * answered on a later frame, so a test steps the world before it reads the log. The scripted store
 * answers only when told to, and the last test feeds damaged receipt files to the local one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/io/files.h"
#include "platform/services/local_store.h"
#include "platform/testing/scripted_store.h"
#include "platform/services/services.h"
#include "platform/tests/world_fixture.h"

namespace platform {
namespace {

using testing::WorldTest;

const std::string kNoAds = "velqorin.removeads";
const std::string kGems = "velqorin.gemsitem1";
const std::string kVip = "velqorin.vipsub";

// There is one product of each kind, since ownership rules differ by kind. The euro entry has a
// decimal comma in its shown price, which keeps that text apart from the numeric price.
const std::vector<ProductDefinition> kCatalog = {
    {kNoAds, ProductKind::NonConsumable, "$2.99", 2.99, "USD"},
    {kGems, ProductKind::Consumable, "2,99 €", 2.99, "EUR"},
    {kVip, ProductKind::Subscription, "$4.99", 4.99, "USD"},
};

// The game's side of the store: logs every callback and answers purchases
// with `answer`.
struct Shop {
    std::vector<std::string> log;
    std::vector<StoreProduct> delivered;
    PurchaseProcessingResult answer = PurchaseProcessingResult::Complete;

    // The callbacks capture this, so the Shop must stay alive and in place for as long as a store
    // may still call it.
    StoreListener Listener() {
        StoreListener l;
        l.onInitialized = [this] { log.push_back("initialized"); };
        l.onInitializeFailed = [this](StoreInitFailure r, const std::string&) {
            log.push_back("initFailed:" + std::string(ToString(r)));
        };
        // The answer is read when a purchase is delivered, not when the listener is made, so a
        // test can change it in between. The product is kept so that it can be confirmed later.
        l.onPurchase = [this](const StoreProduct& p) {
            log.push_back("purchase:" + p.id());
            delivered.push_back(p);
            return answer;
        };
        l.onPurchaseFailed = [this](const StoreProduct& p, PurchaseFailureReason r, const std::string&) {
            log.push_back("failed:" + p.id() + ":" + std::string(ToString(r)));
        };
        l.onDeferred = [this](const StoreProduct& p) { log.push_back("deferred:" + p.id()); };
        return l;
    }
};

class ServicesStoreTest : public WorldTest {
protected:
    // One run of the game: a fresh set of services over the same data folder.
    std::unique_ptr<Services> NextRun(Shop& shop) {
        auto services = std::make_unique<Services>(world());
        // Initialisation is answered on the frame stepped below. Purchases left unconfirmed by an
        // earlier run arrive in that same step, after "initialized". The run lasts as long as the
        // returned object.
        services->store().Initialize("production", kCatalog, shop.Listener());
        world().StepFrames(1);
        return services;
    }
    // Steps a frame after the request, so the outcome is in the log on return. Call Purchase
    // directly to have two requests open at once.
    void Buy(IStore& store, const std::string& id) {
        store.Purchase(id);
        world().StepFrames(1);
    }
};

TEST_F(ServicesStoreTest, OwnedProductsSurviveARestartButConsumablesDoNot) {
    {
        // The inner scope ends the first run before the second one opens the same folder.
        Shop shop;
        auto run = NextRun(shop);
        EXPECT_FALSE(run->store().HasReceipt(kNoAds));
        for (const auto& id : {kNoAds, kGems, kVip}) Buy(run->store(), id);
        EXPECT_EQ(shop.log, (std::vector<std::string>{"initialized", "purchase:" + kNoAds, "purchase:" + kGems,
                                                      "purchase:" + kVip}));
        EXPECT_TRUE(shop.delivered[0].hasReceipt);
        EXPECT_FALSE(shop.delivered[0].transactionId.empty());
    }
    Shop shop;
    auto run = NextRun(shop);
    IStore& store = run->store();
    EXPECT_EQ(shop.log, std::vector<std::string>{"initialized"});  // confirmed purchases are not delivered again
    EXPECT_TRUE(store.HasReceipt(kNoAds));
    EXPECT_TRUE(store.HasReceipt(kVip));
    EXPECT_TRUE(store.IsSubscribed(kVip));
    // Owning a product is not enough to be subscribed: this one has a receipt but is not of the
    // subscription kind.
    EXPECT_FALSE(store.IsSubscribed(kNoAds));
    EXPECT_FALSE(store.HasReceipt(kGems));

    // A product that is already owned is refused with DuplicateTransaction and is not delivered a
    // second time.
    Buy(store, kNoAds);
    Buy(store, kGems);  // a consumable can be bought again
    EXPECT_EQ(shop.log, (std::vector<std::string>{"initialized", "failed:" + kNoAds + ":DuplicateTransaction",
                                                  "purchase:" + kGems}));
}

TEST_F(ServicesStoreTest, UnconfirmedPurchaseIsDeliveredAgainAtTheNextStart) {
    std::string gemsTransaction;
    {
        Shop shop;
        shop.answer = PurchaseProcessingResult::Pending;  // the app dies before granting
        auto run = NextRun(shop);
        Buy(run->store(), kGems);
        // An open purchase blocks only its own product, so this one goes through while the gems
        // are still pending.
        Buy(run->store(), kNoAds);
        Buy(run->store(), kGems);  // the first one is still open
        // Three requests give two deliveries, because the third is refused while the first gems
        // purchase is open.
        ASSERT_EQ(shop.delivered.size(), 2u);
        gemsTransaction = shop.delivered[0].transactionId;
        EXPECT_EQ(shop.log.back(), "failed:" + kGems + ":ExistingPurchasePending");
    }
    {
        Shop shop;
        // Answering Pending again keeps the redelivered purchases open, so it is the explicit
        // confirmation below that closes them.
        shop.answer = PurchaseProcessingResult::Pending;
        auto run = NextRun(shop);
        EXPECT_EQ(shop.log, (std::vector<std::string>{"initialized", "purchase:" + kGems, "purchase:" + kNoAds}));
        // Redelivery keeps the transaction id, which lets a game recognise a purchase it has
        // already seen.
        EXPECT_EQ(shop.delivered[0].transactionId, gemsTransaction);
        // The game grants, then confirms.
        for (const StoreProduct& p : shop.delivered) run->store().ConfirmPendingPurchase(p);
    }
    Shop shop;
    auto run = NextRun(shop);
    EXPECT_EQ(shop.log, std::vector<std::string>{"initialized"});
    EXPECT_TRUE(run->store().HasReceipt(kNoAds));
    // Confirming uses up a consumable: it leaves no receipt, while the non-consumable stays owned.
    EXPECT_FALSE(run->store().HasReceipt(kGems));
}

TEST_F(ServicesStoreTest, RestoreRedeliversOwnedProductsOnly) {
    Shop shop;
    auto run = NextRun(shop);
    for (const auto& id : {kGems, kNoAds, kVip}) Buy(run->store(), id);
    shop.log.clear();

    std::vector<bool> done;
    run->store().RestoreTransactions([&](bool ok, const std::string&) { done.push_back(ok); });
    world().StepFrames(1);
    // The gems were bought first but do not come back, since a completed consumable is not owned.
    EXPECT_EQ(shop.log, (std::vector<std::string>{"purchase:" + kNoAds, "purchase:" + kVip}));
    EXPECT_EQ(done, std::vector<bool>{true});
}

TEST_F(ServicesStoreTest, FailedPurchasesNameTheirReason) {
    Shop shop;
    auto services = std::make_unique<Services>(world());
    IStore& store = services->store();
    // No listener exists yet, so the failure is held back and delivered once there is one. That is
    // why it stands ahead of "initialized" in the log.
    store.Purchase(kGems);  // before initialisation
    store.Initialize("production", kCatalog, shop.Listener());
    world().StepFrames(1);
    Buy(store, "velqorin.unknown");
    // Both requests are made before a frame is stepped. The first is delivered as a purchase and
    // the second fails with ExistingPurchasePending.
    store.Purchase(kNoAds);
    store.Purchase(kNoAds);  // asked twice before the store answered
    world().StepFrames(1);
    // The settings belong to the local store and not to the interface. A cast to a reference
    // throws if the store is of another type, so a wrong setup cannot go unnoticed.
    dynamic_cast<LocalStore&>(store).settings().failPurchases = PurchaseFailureReason::UserCancelled;
    Buy(store, kVip);

    EXPECT_EQ(shop.log, (std::vector<std::string>{
                            "failed:" + kGems + ":PurchasingUnavailable", "initialized",
                            "failed:velqorin.unknown:ProductUnavailable", "purchase:" + kNoAds,
                            "failed:" + kNoAds + ":ExistingPurchasePending", "failed:" + kVip + ":UserCancelled"}));
    EXPECT_FALSE(store.HasReceipt(kVip));
}

TEST_F(ServicesStoreTest, CatalogPricesAndTransactionIds) {
    Shop shop;
    auto services = std::make_unique<Services>(world());
    IStore& store = services->store();
    store.Initialize("production", kCatalog, shop.Listener());
    // The catalog is given to Initialize but can be looked up only after the frame that completes
    // it.
    EXPECT_FALSE(store.FindProduct(kGems));  // not yet started
    world().StepFrames(1);

    const auto gems = store.FindProduct(kGems);
    ASSERT_TRUE(gems);
    EXPECT_EQ(gems->definition.localizedPrice, "2,99 €");
    EXPECT_DOUBLE_EQ(gems->definition.price, 2.99);
    EXPECT_EQ(gems->definition.currency, "EUR");
    EXPECT_FALSE(store.FindProduct("velqorin.unknown"));
    EXPECT_EQ(store.Products().size(), kCatalog.size());
    EXPECT_EQ(dynamic_cast<LocalStore&>(store).environment(), "production");

    Buy(store, kGems);
    // Ends the first run, so that the next one starts from what was saved.
    services.reset();
    Shop next;
    auto run = NextRun(next);
    Buy(run->store(), kGems);
    ASSERT_EQ(shop.delivered.size(), 1u);
    ASSERT_EQ(next.delivered.size(), 1u);
    // Transaction ids must not start over with each run, or two separate purchases of the same
    // consumable would look like one.
    EXPECT_NE(shop.delivered[0].transactionId, next.delivered[0].transactionId);
}

TEST_F(ServicesStoreTest, ScriptedStoreWaitsForEachAnswer) {
    auto& store = platform::ServicesOf(world()).Install<ScriptedStore>(world().dispatcher());
    Shop shop;
    store.Initialize("production", kCatalog, shop.Listener());
    world().StepFrames(2);
    EXPECT_TRUE(shop.log.empty());
    store.DeliverInitialized();
    world().StepFrames(1);

    store.Purchase(kNoAds);
    // Changing the answer after the request still works, because it is read only at delivery.
    shop.answer = PurchaseProcessingResult::Pending;
    store.DeliverDeferred(kNoAds);
    store.DeliverPurchase(kNoAds, "tx-9");
    // The scripted store delivers this without a matching request, so the list of requests below
    // holds only the other product.
    store.DeliverPurchaseFailed(kGems, PurchaseFailureReason::PaymentDeclined);
    world().StepFrames(1);

    EXPECT_EQ(shop.log, (std::vector<std::string>{"initialized", "deferred:" + kNoAds, "purchase:" + kNoAds,
                                                  "failed:" + kGems + ":PaymentDeclined"}));
    EXPECT_EQ(store.purchaseRequests(), std::vector<std::string>{kNoAds});
    EXPECT_EQ(store.environment(), "production");
    EXPECT_EQ(store.PendingTransactions(), std::vector<std::string>{"tx-9"});
    // Confirming removes the transaction from the pending list but leaves the receipt of a
    // non-consumable in place.
    store.ConfirmPendingPurchase(shop.delivered.at(0));
    EXPECT_TRUE(store.PendingTransactions().empty());
    EXPECT_EQ(store.confirmations(), std::vector<std::string>{"tx-9"});
    EXPECT_TRUE(store.HasReceipt(kNoAds));

    // Ownership can be set without a purchase. The kind still decides about subscriptions, so the
    // owned non-consumable stays unsubscribed.
    store.SetOwned(kVip, true);
    EXPECT_TRUE(store.IsSubscribed(kVip));
    EXPECT_FALSE(store.IsSubscribed(kNoAds));
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

TEST_F(ServicesStoreTest, MalformedReceiptsAreSkippedAndTheRestKept) {
    // One well-formed receipt that already uses the id "local-4". Placed next to a damaged part,
    // it must survive.
    const std::string good = R"({"productId":")" + kNoAds + R"(","transactionId":"local-4","kind":1,"confirmed":true})";
    // Each text damages one thing. The case with "confirmed" as text is the one without the good
    // receipt, so nothing is owned there.
    const struct {
        const char* name;
        std::string text;
        bool ownsNoAds;
    } cases[] = {
        {"next transaction as text", R"({"nextTransaction":"3","purchases":[)" + good + "]}", true},
        {"next transaction as a huge real", R"({"nextTransaction":1e300,"purchases":[)" + good + "]}", true},
        {"product id as a number", R"({"purchases":[{"productId":5,"transactionId":"local-1"},)" + good + "]}", true},
        {"kind as a real out of range", R"({"purchases":[)" + good + R"(,{"productId":"x","transactionId":"t","kind":1e20}]})", true},
        {"confirmed as text", R"({"purchases":[{"productId":")" + kVip + R"(","transactionId":"t","confirmed":"yes"}]})", false},
        {"a receipt that is a list", R"({"purchases":[[1,2],)" + good + "]}", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Overwrites what the previous case left in the file, including its purchase, so the cases
        // do not depend on each other.
        ASSERT_TRUE(world().files().WriteText(LocalStore::kFileName, c.text));
        // The log carries over from case to case, so the file name alone could come from an
        // earlier one. The rise in the count proves that this case warned too.
        const int warnings = world().log().Count(LogLevel::Warning);
        Shop shop;
        auto run = NextRun(shop);
        // A skipped receipt must not come back as an unconfirmed purchase either, so the log holds
        // nothing but the start.
        EXPECT_EQ(shop.log, std::vector<std::string>{"initialized"});
        EXPECT_EQ(run->store().HasReceipt(kNoAds), c.ownsNoAds);
        EXPECT_FALSE(run->store().HasReceipt(kVip));
        EXPECT_GT(world().log().Count(LogLevel::Warning), warnings);
        EXPECT_TRUE(world().log().Contains("receipts.json"));
        // A new purchase gets a transaction of its own.
        Buy(run->store(), kGems);
        ASSERT_EQ(shop.delivered.size(), 1u);
        // Where the saved counter is absent or unusable, the new id must still avoid the one held
        // by the kept receipt.
        EXPECT_NE(shop.delivered[0].transactionId, "local-4");
    }
}

}  // namespace
}  // namespace platform
