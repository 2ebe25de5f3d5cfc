// The VIP chest's contents as the VIP screens list them: the grid slot of
// each card by kind, the coins at the set's multiplier, the no-ads slot while
// ads show, and the terms text with the month's price once the store has it.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/save/abstract_saves_data_object.h"
#include "framework/tests/flow_fixture.h"
#include "lobby/config/lobby_chest_so.h"
#include "lobby/config/lobby_lobby_data_so.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"
#include "services/ads/analytics_manager.h"
#include "shop/config/shop_settings_so.h"
#include "shop/store/in_app_manager.h"
#include "shop/store/in_app_products_list.h"
#include "shop/window/ui_shop_special_pack_item.h"
#include "shop/window/ui_shop_vip_subscription_detail_window.h"

namespace {

using UI::Shop::UI_Shop_RewardsGridContainer;
using UI::Shop::UI_Shop_SpecialPackItem;
using RewardType = UI_Shop_RewardsGridContainer::RewardType;
using Card = Lobby::ProgressionReward;
using ECard = Card::ERewardType;
using Window = UI_Shop_VIPSubsriptionDetailWindow;

// Coins, Gems and Skips each set the card's type and the one count that goes with it; the other
// fields keep their defaults.
Card Coins(int n) {
    Card c;
    c.rewardType = ECard::Coins;
    c.coinsCount = n;
    return c;
}
Card Gems(int n) {
    Card c;
    c.rewardType = ECard::Gems;
    c.gemsCount = n;
    return c;
}
Card Skips(int n) {
    Card c;
    c.rewardType = ECard::Skipits;
    c.skipitsCount = n;
    return c;
}
// Goes through the two-argument constructor, which takes a level and a nation, since an archer has
// no count to set.
Card Archer(int level) { return Card(level, EUnitNation::NoNation); }

// Each test gets one VIP chest built in memory and one grid without slots; the test itself adds
// the slots and cards it needs.
class VipScreensTest : public flow_testing::FlowTest {
protected:
    // The first shop set names its VIP chest "VipTest" and the lobby data holds a chest of that
    // name, so a fill finds the cards a test puts there. Both names must change together.
    void SetUp() override {
        FlowTest::SetUp();
        GameManager::GameData = gameData_;
        settings_ = ShopSettingsSO::OfGame();
        // A fatal failure here ends SetUp and skips the test body; without it, front() below would
        // be called on an empty list.
        ASSERT_TRUE(settings_ && !settings_->_shopSets.empty());
        (void)saves().SetPref(Prefs::CompletedLevels, PrefValue(0));
        settings_->_shopSets.front()._vipSubscriptionChest = "VipTest";
        lobbyData_ = std::make_shared<Lobby::Lobby_LobbyDataSO>();
        auto chest = std::make_shared<Lobby::Lobby_ChestSO>(900, Card::EChestType::Gold, "VipTest");
        lobbyData_->allChests.push_back(chest);
        NewGrid();
    }
    // Points root_ and grid_ at a new grid with no slots. The earlier grid is not destroyed here,
    // only no longer referred to, so slots must be added after this call.
    void NewGrid() {
        root_ = &platform::ui::CreateRect("Grid", platform::ui::CreateCanvas("C").rectTransform(), {}, {1000, 200});
        grid_ = root_->gameObject().AddComponent<UI_Shop_RewardsGridContainer>();
    }
    // Adds the slots in the order given, which is also their order in _rewardsItems. The order
    // matters to the fill, as the two no-ads layouts below show.
    void Slots(std::vector<RewardType> types) {
        float x = 0;
        for (RewardType type : types) {
            platform::RectTransform& rect = platform::ui::CreateRect("Slot", *root_, {x += 100, 0}, {90, 90});
            auto* slot = rect.gameObject().AddComponent<UI_Shop_SpecialPackItem>();
            // The starting text "authored" tells a slot that was only shown from one whose text
            // was written.
            slot->_rewardText = rect.gameObject().AddComponent<platform::Text>("authored");
            slot->_separateLine = &platform::ui::CreateRect("Line", rect, {}, {2, 80}).gameObject();
            grid_->_rewardsItems.push_back({slot, type});
        }
    }
    // Replaces the whole card list of the chest made in SetUp, so nothing is left from an earlier
    // case.
    void Cards(std::vector<Card> cards) { lobbyData_->allChests.front()->cards = std::move(cards); }
    // "-" for a hidden slot.
    std::string Shown(RewardType type) {
        // The first slot of the type answers. A type the grid lacks throws instead of returning a
        // text, so a wrong row in a test fails with its own message.
        for (const auto& e : grid_->_rewardsItems)
            if (e._rewardType == type) return e.GetItem()->IsActive() ? e.GetItem()->_rewardText->text() : "-";
        throw std::logic_error("no slot");
    }
    std::shared_ptr<ShopSettingsSO> settings_;
    std::shared_ptr<Lobby::Lobby_LobbyDataSO> lobbyData_;
    platform::RectTransform* root_ = nullptr;
    UI_Shop_RewardsGridContainer* grid_ = nullptr;
};

// Each row gives the slots, the cards and two switches, then the expected text and slots. The text
// has plain numbers while the slots group thousands: 1000 coins at 2.5 read "2500 gold" in the
// text and "2,500" in the slot.
TEST_F(VipScreensTest, TheChestsCardsFillTheirSlotsAndTheRewardsText) {
    // The two layouts hold the same four kinds and differ only in where the no-ads slot stands.
    // With ads showing, gems and tickets leave it visible when it comes first and hidden when it
    // comes last.
    const std::vector<RewardType> noAdsFirst{RewardType::NoAds, RewardType::Gold, RewardType::Gems, RewardType::Skipits};
    const std::vector<RewardType> noAdsLast{RewardType::Gold, RewardType::Gems, RewardType::Skipits, RewardType::NoAds};
    const struct {
        const char* what;
        std::vector<RewardType> slots;
        std::vector<Card> cards;
        bool multipliers, adsRemoved;
        std::string rewards;
        // Only the slots listed here are checked; a row may leave out those it has no interest in.
        std::vector<std::pair<RewardType, std::string>> shown;
    } cases[] = {
        {"coins at the set's 2.5", noAdsFirst, {Coins(1000)}, true, true, "2500 gold",
         {{RewardType::Gold, "2,500"}, {RewardType::NoAds, "-"}}},
        {"coins as authored", noAdsFirst, {Coins(1000)}, false, true, "1000 gold", {{RewardType::Gold, "1,000"}}},
        {"halves to even", noAdsFirst, {Coins(5)}, true, true, "12 gold", {{RewardType::Gold, "12"}}},
        {"no ads first, then gems and tickets; the archer has no slot", noAdsFirst,
         {Gems(50), Archer(3), Skips(10)}, false, false, "No ads, 50 gems, 10 skip tickets",
         {{RewardType::NoAds, "authored"}, {RewardType::Gems, "50"}, {RewardType::Skipits, "10"}, {RewardType::Gold, "-"}}},
        {"ads removed: no no-ads slot", noAdsFirst, {Gems(50), Skips(10)}, false, true, "50 gems, 10 skip tickets",
         {{RewardType::NoAds, "-"}}},
        {"a no-ads slot after every matched slot is never reached", noAdsLast, {Gems(50), Skips(10)}, false, false,
         "50 gems, 10 skip tickets", {{RewardType::NoAds, "-"}}},
        {"two coin cards: the second overwrites the slot", noAdsLast, {Coins(1000), Coins(300)}, false, true,
         "1000 gold, 300 gold", {{RewardType::Gold, "300"}}},
    };
    for (const auto& c : cases) {
        // A new grid for each row, because filling changes which slots are active and what they
        // say.
        NewGrid();
        Slots(c.slots);
        Cards(c.cards);
        settings_->_goldMultipliersEnabled = c.multipliers;
        // 2.5 is exact in binary, so five coins give exactly 12.5, a true tie. Rounding to even
        // gives the expected 12, where rounding half up would give 13.
        settings_->_shopSets.front()._goldMultiplier = 2.5f;
        (void)saves().SetPref(Prefs::IsBuyedInApp, PrefValue(c.adsRemoved));
        // The returned text and the slots come from the same call, so the slots are read only
        // after it. The row's description is added to a failure to name the case.
        EXPECT_EQ(Window::FillGrid(*grid_, lobbyData_.get()), c.rewards) << c.what;
        for (const auto& [type, text] : c.shown) EXPECT_EQ(Shown(type), text) << c.what << ", slot " << static_cast<int>(type);
    }
}

// The chest and its coins stay in the lobby data, and a gold slot is ready for them; only the
// chest's name is taken out of the shop set. The hidden slot therefore comes from the missing
// name, not from missing cards.
TEST_F(VipScreensTest, WithoutAVipChestTheGridIsEmptyAndTheTermsKeepTheirText) {
    Slots({RewardType::Gold});
    Cards({Coins(1000)});
    settings_->_shopSets.front()._vipSubscriptionChest.clear();
    auto* terms = world().CreateObject("Terms").AddComponent<platform::Text>("authored terms");
    Window::FillVIPSubInfo(*grid_, lobbyData_.get(), terms);
    EXPECT_EQ(Shown(RewardType::Gold), "-");
    EXPECT_EQ(terms->text(), "authored terms");
}

// Checks the terms twice: right after the fill, with the rewards in place and a gap for the price,
// and again once the store has started.
TEST_F(VipScreensTest, TheTermsTakeTheMonthsPriceOnceTheStoreHasStarted) {
    Slots({RewardType::Gold});
    Cards({Coins(1000)});
    world().CreateObject("AnalyticsManager").AddComponent<AnalyticsManager>();
    auto* store = world().CreateObject("InAppManager").AddComponent<InAppManager>();
    auto* terms = world().CreateObject("Terms").AddComponent<platform::Text>("");
    Window::FillVIPSubInfo(*grid_, lobbyData_.get(), terms);
    // The two spaces are the sentence with an empty price between them.
    EXPECT_NE(terms->text().find("costs  per month"), std::string::npos) << terms->text();
    EXPECT_NE(terms->text().find("you get: 1000 gold."), std::string::npos) << terms->text();
    // Fatal, since the price checks below mean nothing if the store never starts.
    ASSERT_TRUE(StepUntil([store] { return store->_purchasingInitialized; }, 600));
    // One more frame after the flag turns true, for the terms to be rewritten before they are
    // read.
    world().Step(flow_testing::kFrame);
    const std::string price = store->GetProductLocalPrice(InAppProductsList::vipSubscriptionMonth._productID);
    // With an empty price the text searched for below would be "costs  per month", which the terms
    // held before the store started, so the last check could pass without any update.
    ASSERT_FALSE(price.empty());
    EXPECT_NE(terms->text().find("costs " + price + " per month"), std::string::npos) << terms->text();
}

// Needs no fixture, as the comparison takes only the two kinds. The rows that must not pair
// include kinds with no card counterpart among the rows, such as no-ads and the laser tower.
TEST(VipScreens, CardsPairWithGridSlotsByKind) {
    const struct {
        RewardType slot;
        ECard card;
        bool pairs;
    } cases[] = {{RewardType::Gold, ECard::Coins, true},      {RewardType::Gems, ECard::Gems, true},
                 {RewardType::Unit, ECard::Archer, true},     {RewardType::Chest, ECard::Chest, true},
                 {RewardType::Skipits, ECard::Skipits, true}, {RewardType::Gold, ECard::Gems, false},
                 {RewardType::NoAds, ECard::Coins, false},    {RewardType::LaserTower, ECard::Magic, false},
                 {RewardType::NuclearBomb, ECard::Magic, false}};
    for (const auto& c : cases)
        EXPECT_EQ(Window::CompareEnums(c.slot, c.card), c.pairs) << static_cast<int>(c.slot) << "/" << static_cast<int>(c.card);
}

}  // namespace
