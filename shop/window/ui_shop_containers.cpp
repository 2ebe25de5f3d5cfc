/*
 * Fills the shop page's coins, gems, chests and tickets blocks from the current shop set and the
 * saved balances, and handles presses on their lots. UpdateContainer gives the items callbacks
 * that carry only the lot's index, and the press handlers look the lot up again. Lots sold for
 * money go through Buy; the store's answer reaches OnPurchaseComplete, which refreshes the block
 * and opens the pop-up with the _rewardAmount stored at the press. Lots priced in gems are settled
 * against the save here: coins directly, chests through the lobby's OpenChest. Without saves or a
 * set, a block stays as it was.
 */
#include "shop/window/ui_shop_containers.h"

#include <memory>
#include <utility>

#include "framework/config/game_data_object.h"
#include "framework/flow/game_manager.h"
#include "framework/localization/localization_manager.h"
#include "framework/save/abstract_saves_data_object.h"
#include "level_ui/counters/ui_gems_display.h"
#include "level_ui/counters/ui_money_display.h"
#include "lobby/config/lobby_chest_so.h"
#include "lobby/config/lobby_lobby_data_so.h"
#include "lobby/data/progression_reward.h"
#include "lobby/lobby_manager.h"
#include "lobby/lobby_ui_manager.h"
#include "platform/core/world.h"
#include "platform/io/clock.h"
#include "platform/log/log.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "shop/config/shop_settings_so.h"
#include "shop/store/in_app_manager.h"
#include "shop/store/purchase_grants.h"
#include "shop/window/daily_chest_claim.h"
#include "shop/window/ui_shop_purchase_item.h"
#include "shop/window/ui_shop_window.h"

namespace UI::Shop {

namespace {

using Saves = Template::Scriptable::AbstractSavesDataObject;
using Set = ShopSettingsSO::ShopSet;

// Null until the game data exists, so the callers test the result before they touch a balance.
Saves* SaveStore() {
    auto& data = Template::Managers::GameManager::GameData;
    return data ? data->main.saves.get() : nullptr;
}

const Set* CurrentSet() {
    const auto settings = ShopSettingsSO::OfGame();
    return settings ? settings->GetCurrentShopSet() : nullptr;
}

// A lot's coins as shown and paid: the configured amount, times the set's
// multiplier when the settings enable multipliers.
int GoldAmount(const Set& set, int amount) {
    const auto settings = ShopSettingsSO::OfGame();
    return settings && settings->GetGoldMultipliersEnabled() ? PurchaseGrants::MultipliedGold(amount, set.GetGoldMultiplier())
                                                             : amount;
}

// The store may answer after the page is gone, so the callback holds a Ref and drops the answer
// when the container no longer exists. `done` is a plain function pointer: the lambdas passed in
// capture nothing and cast the container back to the type that called Buy. Without a store nothing
// happens and `done` is not called.
void Buy(UI_Shop_Container& container, const std::string& productID, void (*done)(UI_Shop_Container&, bool)) {
    auto* store = InAppManager::Instance.get();
    if (!store) return;
    const platform::Ref<UI_Shop_Container> self(&container);
    store->InitiatePurchase(productID, [self, done](bool purchased) {
        if (auto* c = self.get()) done(*c, purchased);
    });
}

// The counters outside the containers. The handlers that take gems call this themselves; the ones
// that go through the store do not.
void RefreshCounters() {
    if (auto* money = ::UI::UIMoneyDisplay::Instance.get()) money->UpdateText();
    if (auto* gems = ::UI::UIGemsDisplay::Instance.get()) gems->UpdateText();
}

// The asset's name comes from the game data; with no game data, or no name set in it, "LobbyData"
// is used.
std::shared_ptr<Lobby::Lobby_LobbyDataSO> LobbyData() {
    auto& data = Template::Managers::GameManager::GameData;
    return Lobby::Lobby_LobbyDataSO::Get(data && !data->main.lobbyData.empty() ? data->main.lobbyData : "LobbyData");
}

}  // namespace

// The window is needed later for the reward pop-up: without it a finished purchase still refreshes
// the block but shows no pop-up.
void UI_Shop_Container::Initialize(UIShopWindow& window) {
    _uiShopWindow = &window;
    UpdateContainer();
}

// A container anchored at y = -600 gives 600: moving the content up by 600 puts that container at
// the top. Without a RectTransform the result is zero, the top of the page.
float UI_Shop_Container::AnchorYPosition() const {
    const auto* rect = gameObject().GetComponent<platform::RectTransform>();
    // The containers hang from the content's top edge: minus their offset
    // brings their top to the viewport's.
    return -(rect ? rect->anchoredPosition().y : 0.0f);
}

// ---- coins -------------------------------------------------------------------

void UI_Shop_GoldContainer::UpdateContainer() {
    Saves* saves = SaveStore();
    const Set* set = CurrentSet();
    if (!saves || !set) return;
    if (_counterText) _counterText->SetText(::UI::UIMoneyDisplay::FormatNumber(saves->GetInt(Prefs::Points)));
    const platform::Ref<UI_Shop_GoldContainer> self(this);
    const auto& lots = set->GetGoldSettings();
    // The outer lambda borrows `set` and `lots` by reference and is only good during this call.
    // The inner one stays with the item until a press, so it holds just a Ref to the container and
    // the index.
    FillLotRow(_goldItems, lots.size(), [&](std::size_t i, UI_Shop_PurchaseItem& item) {
        item.UpdateItem(lots[i].GetInappID(), UIShopWindow::FormatInt(GoldAmount(*set, lots[i].GetGoldReward())),
                        [self, i] {
                            if (self) self->OnGoldItemButtonPressed(i);
                        });
    });
    const auto& byGems = set->GetGoldByGemsSettings();
    const int gems = saves->GetInt(Prefs::Gems);
    FillLotRow(_goldByGemsItems, byGems.size(), [&](std::size_t i, UI_Shop_PurchaseItem& item) {
        // A lot is available when the balance covers the price exactly or better: with 100 gems, a
        // price of 100 is open and 101 is not. OnGoldByGemsButtonPressed applies the same test
        // again.
        item.UpdateItemGems(gems >= byGems[i].GetPriceGems(), byGems[i].GetPriceGems(),
                            UIShopWindow::FormatInt(GoldAmount(*set, byGems[i].GetGoldReward())), [self, i] {
                                if (self) self->OnGoldByGemsButtonPressed(i);
                            });
    });
}

void UI_Shop_GoldContainer::OnGoldItemButtonPressed(std::size_t index) {
    const Set* set = CurrentSet();
    // The set is fetched anew at the press and may differ from the one the row was filled from, so
    // an index past its end is ignored.
    if (!set || index >= set->GetGoldSettings().size()) return;
    const auto& lot = set->GetGoldSettings()[index];
    // Kept for the pop-up, since the store answers with a bool only. It goes through the same
    // GoldAmount as the caption, so both show one number.
    _rewardAmount = GoldAmount(*set, lot.GetGoldReward());
    Buy(*this, lot.GetInappID(),
        [](UI_Shop_Container& c, bool purchased) { static_cast<UI_Shop_GoldContainer&>(c).OnPurchaseComplete(purchased); });
}

// The block refreshes after a failed or cancelled purchase too; only the pop-up depends on
// success.
void UI_Shop_GoldContainer::OnPurchaseComplete(bool purchased) {
    UpdateContainer();
    if (purchased && _uiShopWindow) _uiShopWindow->ShowGetRewardWindow(_rewardAmount, _rewardSprite);
}

void UI_Shop_GoldContainer::OnGoldByGemsButtonPressed(std::size_t index) {
    Saves* saves = SaveStore();
    const Set* set = CurrentSet();
    if (!saves || !set || index >= set->GetGoldByGemsSettings().size()) return;
    const auto& lot = set->GetGoldByGemsSettings()[index];
    // The balance is read again here because gems may have been spent since the row was drawn. Too
    // few gems end the press before anything in the save changes.
    const int gems = saves->GetInt(Prefs::Gems);
    if (gems < lot.GetPriceGems()) return;
    const int gold = GoldAmount(*set, lot.GetGoldReward());
    // Coins in and gems out are both set before the single Save, so the two changes are written
    // together. With 120 gems and a price of 50, the save keeps 70 gems.
    PurchaseGrants::AddClamped(*saves, Prefs::Points, gold);
    (void)saves->SetPref(Prefs::Gems, PrefValue(gems - lot.GetPriceGems()));
    (void)saves->Save();
    if (_uiShopWindow) _uiShopWindow->ShowGetRewardWindow(gold, _rewardSprite);
    // The save already holds the new balances at this point, so the counters and the row's
    // availability are drawn from them.
    RefreshCounters();
    UpdateContainer();
}

// ---- gems and chests ---------------------------------------------------------

bool UI_Shop_GemsContainer::FirstChestIsFree(const platform::DateTime& utcNow) {
    Saves* saves = SaveStore();
    if (!saves) return false;
    const std::string text = saves->GetString(Prefs::FreeChestClaimedTime);
    // Read is called only to log a claim that does not parse; its parsed time is not used. The
    // answer comes from IsFree, which gets the same text.
    platform::DateTime claimed;
    if (DailyChestClaim::Read(text, claimed) == DailyChestClaim::Reading::Unreadable)
        platform::LogWarning("Shop: the free chest's claim \"" + text + "\" does not read; the chest is free");
    return DailyChestClaim::IsFree(text, utcNow);
}

void UI_Shop_GemsContainer::UpdateContainer() {
    Saves* saves = SaveStore();
    const Set* set = CurrentSet();
    if (!saves || !set) return;
    const int gems = saves->GetInt(Prefs::Gems);
    if (_counterText) _counterText->SetText(::UI::UIMoneyDisplay::FormatNumber(gems));
    const platform::Ref<UI_Shop_GemsContainer> self(this);
    const auto& lots = set->GetGemsSettings();
    FillLotRow(_gemsItems, lots.size(), [&](std::size_t i, UI_Shop_PurchaseItem& item) {
        item.UpdateItem(lots[i].GetInappID(), UIShopWindow::FormatInt(lots[i].GetGemsReward()), [self, i] {
            if (self) self->OnGemsItemButtonPressed(i);
        });
    });
    const auto lobbyData = LobbyData();
    const auto& chests = set->GetChestsItemsSettings();
    // Asked once for the whole row, so a claim that does not read is logged once per refresh and
    // not once per lot.
    const bool freeToday = FirstChestIsFree(world().clock().UtcNow());
    FillLotRow(_chestItems, chests.size(), [&](std::size_t i, UI_Shop_PurchaseItem& item) {
        const Lobby::Lobby_ChestSO* chest = lobbyData ? lobbyData->GetChest(chests[i].GetChestReward()) : nullptr;
        // Stays a pair of empty strings when the lot's chest is not in the lobby data. The item is
        // still filled, and a press on it ends at the error in OnChestByGemsButtonPressed.
        std::pair<std::string, std::string> data;
        if (chest && lobbyData) data = lobbyData->GetChestData(chest->ChestType());
        std::string cost = UI_Shop_PurchaseItem::GemsPrice(chests[i].GetPriceGems());
        bool available = gems >= chests[i].GetPriceGems();
        // Only the first lot can be free, and then the balance does not matter: with 10 gems and
        // all chests priced at 50, the first is available and the others are not. Once claimed, it
        // goes back to its gems price.
        if (i == 0 && freeToday) {
            cost = Localization::LocalizationManager::Word(kFreeChestKey).value_or("FREE") + "<sprite=0>";
            available = true;
        }
        item.UpdateItemChest(available, cost, data.second, data.first, [self, i] {
            if (self) self->OnChestByGemsButtonPressed(i);
        });
    });
}

void UI_Shop_GemsContainer::OnGemsItemButtonPressed(std::size_t index) {
    const Set* set = CurrentSet();
    if (!set || index >= set->GetGemsSettings().size()) return;
    const auto& lot = set->GetGemsSettings()[index];
    _rewardAmount = lot.GetGemsReward();
    Buy(*this, lot.GetInappID(),
        [](UI_Shop_Container& c, bool purchased) { static_cast<UI_Shop_GemsContainer&>(c).OnPurchaseComplete(purchased); });
}

// Same order as for coins, with one more step: after the pop-up the window is also told that gems
// were bought.
void UI_Shop_GemsContainer::OnPurchaseComplete(bool purchased) {
    UpdateContainer();
    if (!purchased || !_uiShopWindow) return;
    _uiShopWindow->ShowGetRewardWindow(_rewardAmount, _rewardSprite);
    _uiShopWindow->OnGemsPurchased();
}

void UI_Shop_GemsContainer::OnChestByGemsButtonPressed(std::size_t index) {
    Saves* saves = SaveStore();
    const Set* set = CurrentSet();
    auto* lobby = Lobby::Lobby_Manager::LobbyUIManager();
    if (!saves || !set || !lobby || index >= set->GetChestsItemsSettings().size()) return;
    const auto& lot = set->GetChestsItemsSettings()[index];
    // One reading of the clock serves both the check and the claim written below, so a press
    // around midnight UTC cannot be checked against one day and recorded under another.
    const platform::DateTime now = world().clock().UtcNow();
    // Worked out again at the press, since the row may have been drawn on an earlier day or before
    // a claim. Lots after the first skip the claim check and always cost gems.
    const bool free = index == 0 && FirstChestIsFree(now);
    const int price = lot.GetPriceGems();
    if (!free && saves->GetInt(Prefs::Gems) < price) return;
    const auto lobbyData = LobbyData();
    const Lobby::Lobby_ChestSO* chest = lobbyData ? lobbyData->GetChest(lot.GetChestReward()) : nullptr;
    // This check comes before OpenChest, so a lot whose chest is unknown costs neither gems nor
    // the day's claim.
    if (!chest) {
        platform::LogError("Shop: the lot's chest " + lot.GetChestReward() + " is not in the lobby data");
        return;
    }
    Lobby::ProgressionReward reward;
    reward.rewardType = Lobby::ProgressionReward::ERewardType::Chest;
    reward.chestUid = chest->Uid();
    reward.chestObject = lobbyData->GetChestByID(chest->Uid());
    // The claim or the gems go into the chest's own save: a kill before the
    // reveal's tap loses neither the chest nor the payment.
    lobby->OpenChest(
        reward, nullptr,
        [saves, free, price, now] {
            // Either the claim or the gems are used, not both: a free chest leaves the balance
            // alone, and a paid one leaves the claim alone. The balance is read when this runs, so
            // a change made since the press is not overwritten.
            if (free)
                (void)saves->SetPref(Prefs::FreeChestClaimedTime, PrefValue(DailyChestClaim::Write(now)));
            else
                (void)saves->SetPref(Prefs::Gems, PrefValue(saves->GetInt(Prefs::Gems) - price));
        },
        true);
    // Draws the first lot's caption and the availability again from the claim and balance now in
    // the save.
    UpdateContainer();
    RefreshCounters();
}

// ---- tickets -----------------------------------------------------------------

void UI_Shop_SkipitsContainer::UpdateContainer() {
    Saves* saves = SaveStore();
    const Set* set = CurrentSet();
    if (!saves || !set) return;
    // Tickets are printed in full, while the coins and gems counters go through FormatNumber.
    if (_counterText) _counterText->SetText(std::to_string(saves->GetInt(Prefs::RewardSkips)));
    const platform::Ref<UI_Shop_SkipitsContainer> self(this);
    const auto& lots = set->GetSkipitsSettings();
    FillLotRow(_skipitsItems, lots.size(), [&](std::size_t i, UI_Shop_PurchaseItem& item) {
        item.UpdateItem(lots[i].GetInappID(), UIShopWindow::FormatInt(lots[i].GetSkipitsReward()), [self, i] {
            if (self) self->OnSkipitItemButtonPressed(i);
        });
    });
}

void UI_Shop_SkipitsContainer::OnSkipitItemButtonPressed(std::size_t index) {
    const Set* set = CurrentSet();
    if (!set || index >= set->GetSkipitsSettings().size()) return;
    const auto& lot = set->GetSkipitsSettings()[index];
    // Remembered until the store answers; OnPurchaseComplete passes it to the pop-up.
    _rewardAmount = lot.GetSkipitsReward();
    Buy(*this, lot.GetInappID(), [](UI_Shop_Container& c, bool purchased) {
        static_cast<UI_Shop_SkipitsContainer&>(c).OnPurchaseComplete(purchased);
    });
}

// Only shows the result: the ticket count is read from the save by UpdateContainer, and nothing is
// added to it here.
void UI_Shop_SkipitsContainer::OnPurchaseComplete(bool purchased) {
    UpdateContainer();
    if (purchased && _uiShopWindow) _uiShopWindow->ShowGetRewardWindow(_rewardAmount, _rewardSprite);
}

}  // namespace UI::Shop
