// A purchase is paid exactly once across runs of the game on one data folder
// with the local store: a kill anywhere in a delivery loses nothing and pays
// nothing twice, an owned product comes back after its mark was lost, and a
// product delivered again while owned pays nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/game_content.h"
#include "framework/config/game_data_object.h"
#include "framework/flow/game_manager.h"
#include "framework/reset/reset_check.h"
#include "framework/save/abstract_saves_data_object.h"
#include "lobby/heroes/hero_data.h"
#include "lobby/heroes/heroes_list_object.h"
#include "lobby/heroes/heroes_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/io/files.h"
#include "platform/services/local_store.h"
#include "platform/services/services.h"
#include "platform/tests/world_fixture.h"
#include "services/ads/analytics_manager.h"
#include "services/tests/consent_answers.h"
#include "shop/store/in_app_manager.h"
#include "shop/store/in_app_products_list.h"
#include "shop/store/store_leftovers.h"
#include "shop/config/shop_settings_so.h"

namespace {

using P = InAppProductsList;
using Template::Managers::GameManager;

constexpr float kFrame = 1.0f / 60;

// Plays several runs of the game in one test by replacing the world while the data folder stays.
// What a run leaves for the next is in the files; called and snapshot belong to the fixture and so
// outlive the worlds.
class PurchaseRunsTest : public platform::testing::WorldTest {
public:
    using WorldTest::dataDir_;
    using WorldTest::world;

    // One run of the game: a new world over the same data folder, the store
    // service started; `roster` false leaves the hero roster out of the level.
    void NextRun(bool roster = true) {
        // The old world goes before the new one opens the folder, so two runs do not hold the same
        // files or managers at once.
        world_.reset();
        platform::WorldOptions options;
        options.dataDir = dataDir_;
        options.echoLog = false;
        world_ = std::make_unique<platform::World>(options);
        content::RegisterGameContent(world());
        services_testing::StoreConsentAnswers(world());
        // GameData is static and would otherwise still be the last run's; saves() reads through
        // it, so it is fetched anew for each world.
        GameManager::GameData = Template::Scriptable::GameDataObject::GetData();
        world().CreateObject("AnalyticsManager").AddComponent<AnalyticsManager>();
        if (roster) {
            platform::GameObject& o = world().CreateObject("Heroes");
            // Inactive until the list is filled, so the manager does not wake up without its
            // heroes.
            o.SetActive(false);
            auto* heroes = o.AddComponent<Heroes::HeroesManager>();
            heroes->allHeroes = std::make_shared<HeroesListObject>();
            for (int id : {1, 2}) {
                auto hero = std::make_shared<Heroes::HeroData>();
                hero->id = id;
                heroes->allHeroes->heroDatas.push_back(hero);
            }
            o.SetActive(true);
        }
        // Comes last because it starts the store, which may deliver a purchase left from the run
        // before; the grant needs the roster, and its report needs the analytics manager.
        world().CreateObject("InAppManager").AddComponent<InAppManager>();
        Frames(3);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world().Step(kFrame);
    }
    Template::Scriptable::AbstractSavesDataObject& saves() { return *GameManager::GameData->main.saves; }
    InAppManager& shop() { return *InAppManager::Instance; }
    // Records the id when the purchase is confirmed and id:false when it is refused. A purchase
    // still waiting after the three frames records nothing, which the tables show as an empty
    // called list.
    void Buy(const std::string& id) {
        shop().InitiatePurchase(id, [this, id](bool ok) { called.push_back(id + (ok ? "" : ":false")); });
        Frames(3);
    }
    // A run without the roster has no manager, and then no hero is owned.
    bool Owns(int hero) { return Heroes::HeroesManager::Instance && Heroes::HeroesManager::Instance->HasHero(hero); }

    // The receipts on file: product id -> confirmed, in order.
    std::vector<std::pair<std::string, bool>> Receipts() {
        std::vector<std::pair<std::string, bool>> out;
        const auto text = world().files().ReadText(platform::LocalStore::kFileName);
        // Before the first purchase there may be no store file, which counts as no receipts.
        if (!text) return out;
        const nlohmann::json file = nlohmann::json::parse(*text);
        for (const auto& p : file["purchases"])
            out.emplace_back(p["productId"].get<std::string>(), p["confirmed"].get<bool>());
        return out;
    }
    // Payment reports written so far over every run.
    int Payments() {
        // The file lies in the shared data folder, so the count covers the earlier runs too. It is
        // complete only after the world that wrote it has gone, since that is when the file is
        // flushed.
        const auto text = world().files().ReadText("analytics.jsonl").value_or("");
        int n = 0;
        for (std::size_t at = text.find("payment_succeed"); at != std::string::npos;
             at = text.find("payment_succeed", at + 1))
            ++n;
        return n;
    }

    std::vector<std::string> called;
    // The text of the save file and then of the store's file, kept by a row so that it can put
    // them back later.
    std::pair<std::string, std::string> snapshot;
};

// A row names only the fields it expects to differ from zero, false or empty; the others are
// checked at these defaults.
struct Expected {
    int gems = 0;
    float spent = 0;
    bool noAds = false;
    bool battlePass = false;
    bool hero = false;
    std::vector<std::pair<std::string, bool>> receipts;
    std::vector<std::string> called;  // in the first run
    int payments = 0;
};

// The steps of one case. between and secondRun may be null, firstRun may not. A failed ASSERT
// inside a step leaves that step only, and Run carries on with its checks.
struct Row {
    const char* name;
    std::function<void(PurchaseRunsTest&)> firstRun;
    std::function<void(PurchaseRunsTest&)> between;
    std::function<void(PurchaseRunsTest&)> secondRun;
    bool rosterFirst = true;
    Expected expected;
};

class PurchaseRunsTable : public PurchaseRunsTest {
public:
    // Plays the first run, lets between change the files, starts the second run and compares what
    // it ends with. The second run gets the roster in every row, so a hero grant that had to wait
    // can be paid there.
    void Run(const Row& row) {
        NextRun(row.rosterFirst);
        row.firstRun(*this);
        // Copied now because callbacks in the second run would add to the same list.
        const auto firstCalls = called;
        // The first world is still alive here, so between can use its file access.
        if (row.between) row.between(*this);
        NextRun();
        Frames(5);
        if (row.secondRun) row.secondRun(*this);
        const Expected& e = row.expected;
        EXPECT_EQ(saves().GetInt(Prefs::Gems), e.gems);
        EXPECT_FLOAT_EQ(saves().GetFloat(Prefs::TotalMoneySpent), e.spent);
        EXPECT_EQ(saves().GetBool(Prefs::IsBuyedInApp), e.noAds);
        EXPECT_EQ(saves().GetBool(Prefs::PremiumBattlePass), e.battlePass);
        EXPECT_EQ(Owns(1), e.hero);
        EXPECT_EQ(saves().GetString(Prefs::GrantedPurchases), "") << "nothing left in flight";
        EXPECT_EQ(Receipts(), e.receipts);
        EXPECT_EQ(StoreLeftovers::Find(world().files().ReadText(platform::LocalStore::kFileName).value_or(""), saves(),
                                       ShopSettingsSO::OfGame().get()),
                  "");
        EXPECT_EQ(firstCalls, e.called);
        world_.reset();  // flushes the analytics file
        // A bare world without the game's content or shop: it serves only to read the analytics
        // file and can add no report of its own.
        platform::WorldOptions options;
        options.dataDir = dataDir_;
        options.echoLog = false;
        world_ = std::make_unique<platform::World>(options);
        EXPECT_EQ(Payments(), e.payments);
    }
};

TEST_F(PurchaseRunsTable, APurchaseIsPaidExactlyOnceWhereverTheRunEnds) {
    const std::string gems = P::gemsItem1._productID;
    const std::string hero = P::heroItem1._productID;
    const std::string noAds = P::removeAdsID._productID;
    const std::string pass = P::battlePassID._productID;
    // Where the payment lands in the second run, the row expects the money spent but no call and
    // no report, as in the first: spent 8.99, payments 0. Gems are used up by their confirmation
    // and leave no receipt, while the hero, the ad removal and the pass keep a confirmed one.
    const Row rows[] = {
        {"killed after the delivery, before the save (the grant waits for the roster)",
         [&](PurchaseRunsTest& t) { t.Buy(hero); }, nullptr, nullptr, false,
         {.spent = 8.99f, .hero = true, .receipts = {{hero, true}}, .called = {}, .payments = 0}},
        {"killed after the save, before the confirmation",
         [&](PurchaseRunsTest& t) {
             // The files as they stand when the grant's save lands, before
             // the store hears of it.
             t.saves().WhenWritten([&t](bool) {
                 // Both files are read inside the save's own callback, the moment when the grant
                 // is on disk and the receipt is not yet confirmed.
                 t.snapshot = {t.world().files().ReadText("Save.json").value_or(""),
                               t.world().files().ReadText(platform::LocalStore::kFileName).value_or("")};
             });
             t.Buy(gems);
         },
         [](PurchaseRunsTest& t) {
             // The saved transaction id is what lets the second run recognise the delivery as
             // paid. Without it the store's unconfirmed receipt would pay again and the row would
             // end at 200 gems, not 100.
             ASSERT_NE(t.snapshot.first.find("local-1"), std::string::npos) << "the listed transaction";
             ASSERT_TRUE(t.world().files().WriteText("Save.json", t.snapshot.first));
             ASSERT_TRUE(t.world().files().WriteText(platform::LocalStore::kFileName, t.snapshot.second));
         },
         nullptr, true, {.gems = 100, .spent = 2.99f, .receipts = {}, .called = {gems}, .payments = 1}},
        {"a failing save",
         [&](PurchaseRunsTest& t) {
             auto& store = platform::ServicesOf(t.world()).store();
             (void)store.OnTransaction().Add([&t](const platform::StoreProduct&) {
                 // Writes fail from the delivery on, so the grant's save cannot land during Buy,
                 // and the first run neither confirms nor reports. The 100 gems at the end show
                 // that the purchase was still paid once.
                 t.world().files().SetFailWrites(true);
             });
             t.Buy(gems);
             t.world().files().SetFailWrites(false);
         },
         nullptr, nullptr, true, {.gems = 100, .spent = 2.99f, .receipts = {}, .called = {}, .payments = 0}},
        {"an owned product delivered again",
         [&](PurchaseRunsTest& t) { t.Buy(noAds); }, nullptr,
         [](PurchaseRunsTest& t) {
             // The store hands out the owned product again. The total must stay at 2.99, not 5.98,
             // and the single payment report must stay single.
             platform::ServicesOf(t.world()).store().RestoreTransactions(nullptr);
             t.Frames(3);
         },
         true,
         {.spent = 2.99f, .noAds = true, .receipts = {{noAds, true}}, .called = {noAds}, .payments = 1}},
        {"restored after a save reset",
         [&](PurchaseRunsTest& t) {
             t.Buy(hero);
             t.Buy(pass);
             (void)t.saves().SetPref(Prefs::Level, 7);
             (void)t.saves().SetPref(Prefs::MapData, "");
             (void)t.saves().SetPref(Prefs::CompletedLevels, 3);
             // The total spent survives the reset: 8.99 and 3.99 make 12.98. Bringing the hero and
             // the pass back adds no report to the first run's two.
             Keldrath_Game::UI::Reset::ResetCheck::ClearKeepingPurchases();
         },
         nullptr, nullptr, true,
         {.spent = 8.99f + 3.99f, .battlePass = true, .hero = true, .receipts = {{hero, true}, {pass, true}},
          .called = {hero, pass}, .payments = 2}},
        {"restored after a deleted save file",
         [&](PurchaseRunsTest& t) {
             t.Buy(hero);
             t.Buy(noAds);
         },
         [](PurchaseRunsTest& t) {
             // The backup has to go as well, or the game would load that instead. The total spent
             // is lost with the files and stays 0, because bringing back an owned product does not
             // count as spending.
             for (const char* name : {"/Save.json", "/Save.json.bak"})
                 std::filesystem::remove(t.dataDir_.string() + name);
         },
         nullptr, true,
         {.spent = 0, .noAds = true, .hero = true, .receipts = {{hero, true}, {noAds, true}},
          .called = {hero, noAds}, .payments = 2}},
        {"a damaged save file falls back to its backup",
         [&](PurchaseRunsTest& t) {
             t.Buy(gems);
             // Taken after the first gems only, so as a backup it knows 100 gems and 2.99 spent,
             // and nothing of the hero or the second gems.
             t.snapshot.first = t.world().files().ReadText("Save.json").value_or("");
             t.Buy(hero);
             t.Buy(gems);
         },
         [](PurchaseRunsTest& t) {
             ASSERT_FALSE(t.snapshot.first.empty());
             ASSERT_TRUE(t.world().files().WriteText("Save.json.bak", t.snapshot.first));
             // JSON cut off in the middle, so reading the main file fails and the backup is used.
             // Of the 14.97 paid in the first run the total keeps the backup's 2.99, while the
             // analytics file still holds all three reports.
             ASSERT_TRUE(t.world().files().WriteText("Save.json", "{\"prefsValue\": [1,"));
         },
         // The hero comes back from its receipt; the second gems, confirmed
         // after the backup, are lost with the newer file, and said so.
         [](PurchaseRunsTest& t) { EXPECT_TRUE(t.world().log().Contains("consumables bought after the backup")); },
         true,
         {.gems = 100, .spent = 2.99f, .hero = true, .receipts = {{hero, true}}, .called = {gems, hero, gems},
          .payments = 3}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The world has to go before its folder is removed. Each row starts with an empty folder,
        // so receipts and reports do not leak from one row into the next.
        world_.reset();
        std::filesystem::remove_all(dataDir_);
        std::filesystem::create_directories(dataDir_);
        called.clear();
        Run(row);
    }
}

}  // namespace
