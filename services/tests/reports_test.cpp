// What each report sends: names, parameters in order with their types, the
// flushes, the attribution events and ad revenue.
#include <clocale>
#include <cmath>
#include <limits>
#include <locale>
#include <string>
#include <vector>

#include "platform/services/ad_info.h"
#include "platform/services/store_product.h"
#include "services/tests/ads_fixture.h"

namespace {

using platform::AdFormat;
using services_testing::AdsTest;

// Parameter name with a type letter: i integer, f float, d double, s text, b boolean.
std::vector<std::string> Shape(const platform::ScriptedAnalytics::Logged& event) {
    // Turns an event into comparable text, one entry per parameter in sending order: an integer
    // level_number becomes "level_number:i". Comparing two such lists checks names, order and
    // types at once, but not values.
    std::vector<std::string> out;
    for (const auto& p : event.params) {
        // The variant's alternatives are tried in turn, and whatever matches none of the first
        // four is labelled a double.
        const char* type = std::holds_alternative<std::string>(p.value)    ? ":s"
                           : std::holds_alternative<std::int64_t>(p.value) ? ":i"
                           : std::holds_alternative<float>(p.value)        ? ":f"
                           : std::holds_alternative<bool>(p.value)         ? ":b"
                                                                           : ":d";
        out.push_back(p.name + type);
    }
    return out;
}

// The common head of the level reports, in the order in which they send it. Changing it changes
// the expected shape of every case built with L.
const std::vector<std::string> kL{"level_number:i", "level_name:s", "level_count:i",
                                  "level_random:b", "level_type:s", "level_coinsCount:i"};

// Appends a report's own parameters to a copy of kL, so the shared list stays as it is.
// L({"offer_type:s"}) gives seven entries with offer_type last.
std::vector<std::string> L(std::vector<std::string> more) {
    std::vector<std::string> out = kL;
    out.insert(out.end(), more.begin(), more.end());
    return out;
}

class ReportsTest : public AdsTest {
protected:
    // A purchase in which only the price varies, so the expected currency and identifiers are the
    // same in each test.
    platform::StoreProduct Product(double price) {
        platform::StoreProduct p;
        p.definition.id = "velqorin.gems1";
        p.definition.price = price;
        p.definition.currency = "EUR";
        p.transactionId = "T-1";
        return p;
    }
};

TEST_F(ReportsTest, EveryReportSendsItsNameAndParametersInOrder) {
    AnalyticsManager& m = *manager;
    const std::string n = "Level 7";
    // One report call with what it must send. `call` captures the manager and the level name by
    // reference; both are declared before the table and outlive it.
    struct Case {
        std::function<void()> call;
        const char* event;
        std::vector<std::string> shape;
        bool flush;
    };
    // The three start reports differ as methods but share one event name and shape. They and the
    // finish report are the ones expected to flush; the rest leave sending to the service.
    const std::vector<Case> cases{
        {[&] { m.OnLevelStart(7, n, 9, false, "normal", 100, "p"); }, "level_start", L({"level_pattern:s"}), true},
        {[&] { m.OnLevelLobbyStartReport(7, n, 9, false, "normal", 100, "p"); }, "level_start",
         L({"level_pattern:s"}), true},
        {[&] { m.OnLevelMergeStartReport(7, n, 9, false, "normal", 100, "p"); }, "level_start",
         L({"level_pattern:s"}), true},
        {[&] { m.OnLevelFinish(7, n, 9, false, true, 40, "normal", 1.5f, 0.5f, 100, true, 1, 6, "p"); },
         "level_finish",
         L({"level_pattern:s", "result:s", "time:i", "difficult:f", "difficult_start_fine:f", "magic_use_count:i",
            "shots_count:i"}),
         true},
        {[&] { m.OnOfferPurchasePressed(7, n, 9, false, "normal", 100, "launch"); }, "offer_purchase_pressed",
         L({"offer_type:s"}), false},
        {[&] { m.OnBonusOfferShow(7, n, 9, false, 100, true, 40, "normal", true); }, "on_bonus_offer_show",
         L({"result:s", "time:i", "bonus_level_offer_enabled:b"}), false},
        {[&] { m.OnBonusReport(7, n, 9, false, 100, true, 40, "normal", false); }, "on_bonus_level_result",
         L({"result:s", "time:i", "bonus_level_skipped:b"}), false},
        {[&] { m.LobbyGloryRoadReport(7, n, 9, false, "normal", 100, "coins", "glory_road_reward", 3, 2, 50); },
         "claim_gloryroad",
         L({"lobby_reward_type:s", "lobby_action_type:s", "buyed_units:i", "reward_number:i", "reward_scores:i"}),
         false},
        {[&] {
             // Sends the same five parameters as the glory road claim, followed by two of its own
             // for the pass and the season.
             m.LobbyBattlePassReport(7, n, 9, false, "normal", 100, "gems", "battlepass_reward", 3, 2, 50, true, 4);
         },
         "claim_battlepass",
         L({"lobby_reward_type:s", "lobby_action_type:s", "buyed_units:i", "reward_number:i", "reward_scores:i",
            "is_pass_reward:b", "season:i"}),
         false},
        {[&] {
             // The call passes one boolean before the pool numbers and the other after them, but
             // both are sent side by side ahead of the two pool ids. Argument order is not
             // parameter order here.
             m.LobbyMissionReport(7, n, 9, false, "normal", 100, "mission", "mission_complete", 3, 2, true, 1, 5,
                                  false);
         },
         "claim_mission",
         L({"lobby_reward_type:s", "lobby_action_type:s", "buyed_units:i", "missions_day:i", "is_special_mission:b",
            "is_random_mission:b", "is_mission_pool_id:i", "is_mission_in_pool_id:i"}),
         false},
        {[&] { m.LobbGetMoneyFromChestReport(7, n, 9, false, "normal", 20, 120, 2, 12); }, "claim_lobby_chest",
         L({"level_gemsCount:i", "lobby_action_type:s", "grabbed_coins:i", "grabbed_gems:i"}), false},
        {[&] { m.OnRateUsPressed(5); }, "rate_us_pressed", {"levels_completed:i", "stars:i"}, false},
        {[&] { m.PlayerShootEvent(7, n, 9, false, "normal", 100, 3); }, "arrows_thrown", L({"throw_count:i"}), false},
        {[&] { m.OnRegionSelected(7, n, 9, false, "normal", 100, "north"); }, "region_selected",
         L({"region_name:s"}), false},
        {[&] { m.OnLocFileError("bad file"); }, "web_loc_file_error", {"exception:s"}, false},
        {[&] { m.ArenaOpenedReport(7, n, 9, false, "normal", 100, 2, 8); }, "arena_opened",
         L({"arena_legue_index:i", "arena_legue_player_place:i"}), false},
        {[&] { m.ArenaEquipChangedReport(7, n, 9, false, "normal", 100, 2, 8, 11, "bow"); }, "arena_equip_changed",
         L({"arena_legue_index:i", "arena_legue_player_place:i", "arena_legue_games_count:i",
            "arena_equip_name:s"}),
         false},
        {[&] { m.ArenaLegueMoveReport(7, n, 9, false, "normal", 100, 2, 8, 1, true); }, "arena_legue_move_up",
         L({"arena_legue_index:i", "arena_old_legue_index:i", "arena_legue_player_place:i"}), false},
        {[&] { m.ArenaLegueMoveReport(7, n, 9, false, "normal", 100, 1, 8, 2, false); }, "arena_legue_move_down",
         L({"arena_legue_index:i", "arena_old_legue_index:i", "arena_legue_player_place:i"}), false},
        {[&] { m.ArenaWinstreakChestOpenedReport(7, n, 9, false, "normal", 100, 2, 8, 5); },
         "arena_streak_chest_opened",
         L({"arena_legue_index:i", "arena_legue_player_place:i", "arena_legue_streak:i"}), false},
        {[&] { m.ArenaChangeNameReport(7, n, 9, false, "normal", 100, "Ula"); }, "arena_player_name_changed",
         L({"arena_player_name:s"}), false},
        {[&] { m.ArenaStartReport(7, n, 9, false, "normal", 100, 2, 8, 11); }, "arena_start",
         L({"arena_legue_index:i", "arena_legue_player_place:i", "arena_legue_games_count:i"}), false},
        {[&] { m.ArenaEndReport(7, n, 9, false, "normal", 100, 2, 8, 11, true); }, "arena_level_end",
         L({"arena_legue_index:i", "arena_legue_player_place:i", "arena_legue_games_count:i", "arena_result:b"}),
         false},
        {[&] { m.OnInAppPurchased(Product(0.99), "gems_item", 7, 10.5); }, "payment_succeed",
         {"inapp_id:s", "currency:s", "price:s", "inapp_type:s", "transactionID:s", "level_number:i",
          "total_money_spent:s"},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        // Empties the event list and the flush count between cases; the exact counts below depend
        // on both starting from zero.
        analytics->Clear();
        // Two in a row: the second carries only its own parameters.
        c.call();
        c.call();
        // Exactly one event per call. It is an ASSERT because back() below needs a non-empty list.
        ASSERT_EQ(analytics->events().size(), 2u);
        EXPECT_EQ(analytics->events().back().name, c.event);
        EXPECT_EQ(Shape(analytics->events().back()), c.shape);
        // A flushing report flushes on each call, so two calls give 2; the others must leave the
        // count at 0.
        EXPECT_EQ(analytics->flushes(), c.flush ? 2 : 0);
    }
    // The action name is not among the arguments, so the method supplies "claim_chest" itself. The
    // call passes two balances, 20 and then 120, and the coins parameter must carry the second;
    // swapped balances would show 20 here.
    m.LobbGetMoneyFromChestReport(7, n, 9, false, "normal", 20, 120, 2, 12);
    EXPECT_EQ(Text("claim_lobby_chest", "lobby_action_type"), "claim_chest");
    EXPECT_EQ(std::get<std::int64_t>(*analytics->Last("claim_lobby_chest")->Find("level_coinsCount")), 120);
}

// Each level is finished as a loss, which shows that the milestones depend on the level number and
// not on winning.
TEST_F(ReportsTest, LevelMilestonesGoToAttributionWhateverTheResult) {
    // The complete list of attribution events expected for a level, in sending order; an empty
    // list means that nothing may be sent.
    struct Case {
        int level;
        std::vector<std::string> events;
    };
    // Levels 5 and 11 send two events, the shared one before the level's own. Level 850 still
    // sends the shared event and 851 does not, which fixes the upper end of its range.
    const Case cases[] = {
        {2, {"af_special_ua_level_finish"}},
        {3, {"level_3_achieved"}},
        {4, {}},
        {5, {"af_special_ua_level_finish", "level_5_achieved"}},
        {11, {"af_special_ua_level_finish", "level_11_achieved"}},
        {293, {"level_293_achieved"}},
        {850, {"af_special_ua_level_finish"}},
        {851, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // The attribution list is not cleared between cases, so this marks where the current one
        // begins. Levels 2, 3 and 4 add two events together, so level 5 reads its own from two
        // places further on than level 2 did.
        const std::size_t before = attribution->events().size();
        manager->OnLevelFinish(c.level, "Level", 9, true, false, 42, "normal", 1, 0, 300, false, 0, 3, "");
        std::vector<std::string> sent;
        for (std::size_t i = before; i < attribution->events().size(); ++i) {
            const auto& e = attribution->events()[i];
            sent.push_back(e.name);
            std::vector<std::string> keys;
            for (const auto& [k, v] : e.params) keys.push_back(k);
            EXPECT_EQ(keys, (std::vector<std::string>{"level_number", "level_name", "level_count", "level_random",
                                                      "level_type", "result", "time"}));
            // Attribution parameters are text: the lost level becomes "lose", and the boolean is
            // written as "True" with a capital letter.
            EXPECT_EQ(*e.Find("result"), "lose");
            EXPECT_EQ(*e.Find("level_random"), "True");
        }
        EXPECT_EQ(sent, c.events);
    }
}

// A locale whose decimal separator is a comma, as on many players' phones.
struct CommaNumbers : std::numpunct<char> {
    // Streams created while this facet is in the global locale would write 0.99 as 0,99.
    char do_decimal_point() const override { return ','; }
};

TEST_F(ReportsTest, PricesAreWrittenWithAPointAsTheShortestText) {
    // The new locale takes ownership of the facet and deletes it with its last copy, so no delete
    // is needed. The previous global locale is kept to be put back.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaNumbers));
    manager->OnInAppPurchased(Product(0.99), "gems_item", 7, 10.5);
    // Put back right after the call, before any check can end the test, so the comma does not leak
    // into later tests.
    std::locale::global(previous);
    EXPECT_EQ(Text("payment_succeed", "price"), "0.99");
    EXPECT_EQ(Text("payment_succeed", "total_money_spent"), "10.5");
    // A normal purchase sends exactly one attribution event besides the analytics event. The
    // ASSERT guards back() on the next line.
    ASSERT_EQ(attribution->EventNames(), (std::vector<std::string>{"af_purchase"}));
    const auto& af = attribution->events().back();
    std::vector<std::string> keys;
    for (const auto& [k, v] : af.params) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"af_currency", "af_content_id", "af_revenue", "af_quantity",
                                              "af_content_type"}));
    EXPECT_EQ(*af.Find("af_revenue"), "0.99");
    EXPECT_EQ(*af.Find("af_currency"), "EUR");
    EXPECT_EQ(*af.Find("af_quantity"), "1");

    // The text must read back as exactly the same double, hence == without a tolerance. The sum
    // 0.1 + 0.2 is not the double 0.3 and needs 17 significant digits, so rounding to a fixed
    // number of decimals would fail.
    for (double v : {0.99, 4.99, 19.99, 0.1 + 0.2, 1e-7, 123456.789})
        EXPECT_EQ(std::stod(AnalyticsManager::DecimalText(v)), v);
    // Shortest text also means no trailing ".0" on whole numbers.
    EXPECT_EQ(AnalyticsManager::DecimalText(2.0), "2");

    // A VIP subscription: the event only, no attribution purchase.
    manager->OnVIPSubPurchased(Product(4.99), "vip_subscription", 7, 15.49);
    // Both counts run over the two purchases: two analytics events, but still the single
    // attribution event that the gems purchase sent.
    EXPECT_EQ(analytics->Count("payment_succeed"), 2);
    EXPECT_EQ(attribution->events().size(), 1u);
    EXPECT_EQ(Text("payment_succeed", "inapp_type"), "vip_subscription");
}

TEST_F(ReportsTest, LocalisationErrorsCarryAShortMessageOnly) {
    // The method accepts an exception as well as plain text; for an exception, its what() message
    // is what gets sent.
    manager->OnLocFileError(std::runtime_error("no such file"));
    EXPECT_EQ(Text("web_loc_file_error", "exception"), "no such file");
    manager->OnLocFileError(std::string(5000, 'x'));
    // The limit is counted in bytes, as size() does, and a long message fills it completely.
    EXPECT_EQ(Text("web_loc_file_error", "exception").size(), AnalyticsManager::kLocErrorLength);
    // The cut falls before a character that would be split, never through it.
    const std::string accent = "\xC3\xA9";
    // The accented letter takes two bytes in UTF-8. Only one byte is left after the filler, so the
    // whole letter is dropped and the result is one byte below the limit.
    manager->OnLocFileError(std::string(AnalyticsManager::kLocErrorLength - 1, 'x') + accent + "tail");
    EXPECT_EQ(Text("web_loc_file_error", "exception"), std::string(AnalyticsManager::kLocErrorLength - 1, 'x'));
    // With two bytes left the letter fits exactly. It is kept, and only "tail" is cut.
    manager->OnLocFileError(std::string(AnalyticsManager::kLocErrorLength - 2, 'x') + accent + "tail");
    EXPECT_EQ(Text("web_loc_file_error", "exception"), std::string(AnalyticsManager::kLocErrorLength - 2, 'x') + accent);
}

TEST_F(ReportsTest, AdRevenueNeedsAdInformationTheDependencyCheckAndAKnownValue) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Each accepted ad revenue sends both events, so a sum of zero shows that neither was sent.
    auto impressions = [&] { return app->Count("purchase") + app->Count("ad_impression"); };
    // Before the check: nothing, whatever the value.
    ads->DeliverRevenue(AdFormat::Rewarded, rewarded, 0.0123, "AppLovin");
    Frame();
    EXPECT_EQ(impressions(), 0);
    app->CompleteDependencyCheck(platform::DependencyStatus::Available);
    Frame();
    // The rest of the test depends on the passed check. If it had not gone through, the refused
    // values below would prove nothing.
    ASSERT_TRUE(manager->_appAnalyticsReady->load());
    EXPECT_EQ(app->collectionSwitches().back(), true);

    // The check has passed, so only the value can be the reason for refusal. NaN needs care:
    // comparisons such as revenue < 0 are false for it, so a sign test alone would let it through.
    for (double revenue : {-1.0, -0.5, nan, inf}) {
        ads->DeliverRevenue(AdFormat::Rewarded, rewarded, revenue, "AppLovin");
        Frame();
    }
    // Revenue may be announced without any ad information; the null pointer must be ignored and
    // not dereferenced.
    manager->ImpressionDataReadyEvent(rewarded, nullptr);
    EXPECT_EQ(impressions(), 0);
    EXPECT_TRUE(attribution->revenues().empty());

    // The country code arrives with the ad service's initialisation and comes back below as the
    // location, so this has to precede the delivery.
    ads->DeliverInitialized("DE");
    Frame();
    ads->DeliverRevenue(AdFormat::Interstitial, inter, 0.0123, "AppLovin Bidding");
    Frame();
    const auto* purchase = app->Last("purchase");
    ASSERT_NE(purchase, nullptr);
    EXPECT_EQ(Shape(*purchase), (std::vector<std::string>{"adUnitIdentifier:s", "currency:s", "networkName:s",
                                                           "value:f", "location:s"}));
    // The same amount is a float in this event and a double in ad_impression. std::get throws on
    // the wrong one, and 0.0123f is not equal to 0.0123 once widened, so the two types cannot be
    // exchanged.
    EXPECT_EQ(std::get<float>(*purchase->Find("value")), 0.0123f);
    EXPECT_EQ(std::get<std::string>(*purchase->Find("location")), "DE");
    const auto* impression = app->Last("ad_impression");
    ASSERT_NE(impression, nullptr);
    EXPECT_EQ(Shape(*impression), (std::vector<std::string>{"ad_platform:s", "ad_source:s", "ad_unit_name:s",
                                                             "ad_format:s", "value:d", "currency:s"}));
    EXPECT_EQ(std::get<double>(*impression->Find("value")), 0.0123);
    // The ad format is sent as the ad service's short text, not as the enum's name.
    EXPECT_EQ(std::get<std::string>(*impression->Find("ad_format")), "INTER");
    // One record only: the earlier delivery before the check, the refused values and the null call
    // left nothing behind to be sent later.
    ASSERT_EQ(attribution->revenues().size(), 1u);
    const auto& r = attribution->revenues().back();
    EXPECT_EQ(r.network, "AppLovin Bidding");
    // The network name is passed on in full, while the number is the one that plain "AppLovin" has
    // in the mapping test below.
    EXPECT_EQ(r.mediationNetwork, 2);
    EXPECT_EQ(r.revenue, 0.0123);
    EXPECT_EQ(r.currency, "USD");
    EXPECT_EQ(r.extra, (std::vector<std::pair<std::string, std::string>>{{"adUnitIdentifier", inter},
                                                                          {"location", "DE"}}));
    // Nothing went to the event analytics service.
    EXPECT_EQ(analytics->Count("purchase") + analytics->Count("ad_impression"), 0);
}

// The revenue of 0.5 is a valid amount, so the failed check is the only thing that can hold it
// back. The status name must reach the log, as nothing else tells why revenue is off.
TEST_F(ReportsTest, AFailedDependencyCheckKeepsAdRevenueOffAndNamesTheStatus) {
    app->CompleteDependencyCheck(platform::DependencyStatus::UnavailableMissing);
    Frame();
    EXPECT_FALSE(manager->_appAnalyticsReady->load());
    EXPECT_TRUE(world().log().Contains("UnavailableMissing"));
    ads->DeliverRevenue(AdFormat::Rewarded, rewarded, 0.5, "Local");
    Frame();
    EXPECT_EQ(app->events().size(), 0u);
}

TEST_F(ReportsTest, NetworkNamesMapToTheAttributionNumbers) {
    // The numbers are fixed by the attribution service's list, so they must not be renumbered. A
    // name outside the first eleven, such as "Scripted", falls back to 12.
    const std::pair<const char*, int> cases[] = {
        {"ironSource", 1}, {"AppLovin", 2},   {"Google AdMob", 3}, {"Fyber", 4},   {"Appodeal", 5},
        {"AdMost", 6},     {"TopOn", 7},      {"TradPlus", 8},     {"Yandex", 9},  {"Chartboost", 10},
        {"Unity Ads", 11}, {"Scripted", 12},  {"", 12},
    };
    for (const auto& [name, number] : cases) EXPECT_EQ(AnalyticsManager::MediationNetworkNumber(name), number) << name;
}

}  // namespace
