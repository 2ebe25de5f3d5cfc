/*
 * Shows and sells the special pack of the current premium pack set, and holds the static routine
 * that fills a pack's widgets and reward grid. UpdateContainer hides the block once the pack's
 * saved flag is set, and otherwise passes its own widgets to FillSpecialPackInfo. A press either
 * opens the preview, when the pack holds a laser tower, or goes straight to Purchase; the
 * preview's Buy button ends in the same Purchase. The product ID is kept from there until
 * completion, so that the congrats window can find the pack that was paid for.
 */
#include "shop/window/ui_shop_premium_pack_container.h"

#include "shop/preview/ui_shop_offer_preview_window.h"

#include <algorithm>
#include <memory>

#include "framework/config/game_data_object.h"
#include "framework/flow/game_manager.h"
#include "framework/localization/localization_manager.h"
#include "framework/save/abstract_saves_data_object.h"
#include "level_ui/counters/ui_money_display.h"
#include "lobby/config/lobby_lobby_data_so.h"
#include "lobby/data/progression_reward.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/log/log.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "shop/store/in_app_manager.h"
#include "shop/store/purchase_grants.h"
#include "shop/window/ui_shop_special_pack_item.h"
#include "shop/window/ui_shop_window.h"

namespace UI::Shop {

namespace {

using Set = ShopSettingsSO::ShopSet;
using RewardType = UI_Shop_PremiumPackContainer::Reward::RewardType;

// Null without game data or a save store; the callers treat that case themselves.
Template::Scriptable::AbstractSavesDataObject* SaveStore() {
    auto& data = Template::Managers::GameManager::GameData;
    return data ? data->main.saves.get() : nullptr;
}

// Missing saves count as ads not removed, which makes ProductId choose the product that includes
// ad removal.
bool AdsRemoved() {
    auto* saves = SaveStore();
    return saves && saves->GetBool(Prefs::IsBuyedInApp);
}

// The asset name comes from the game data; "LobbyData" stands in when there is no game data or its
// name is empty.
std::shared_ptr<Lobby::Lobby_LobbyDataSO> LobbyData() {
    auto& data = Template::Managers::GameManager::GameData;
    return Lobby::Lobby_LobbyDataSO::Get(data && !data->main.lobbyData.empty() ? data->main.lobbyData : "LobbyData");
}

// A key without a translation gives the second argument; pack titles pass the key itself, so a
// missing title shows its key.
std::string Translated(const std::string& key, const std::string& otherwise) {
    return Localization::LocalizationManager::Word(key).value_or(otherwise);
}

// Moves the label vertically only: its current x is read back and kept.
void SetAnchoredY(platform::Text& label, float y) {
    if (auto* rect = label.gameObject().GetComponent<platform::RectTransform>())
        rect->SetAnchoredPosition({rect->anchoredPosition().x, y});
}

}  // namespace

// ---- the display -------------------------------------------------------------

bool UI_Shop_PremiumPackContainer::RewardsHaveLaserTower(const std::vector<Reward>& rewards) {
    // One laser tower among the rewards is enough; an empty list gives false.
    return std::any_of(rewards.begin(), rewards.end(),
                       [](const Reward& r) { return r._rewardType == RewardType::LaserTower; });
}

// Depends on the ad flag at the moment of the call, so the same pack can give another ID after ad
// removal is bought.
std::string UI_Shop_PremiumPackContainer::ProductId(const Pack& pack) {
    return AdsRemoved() ? pack._inappID_WONoAds : pack._inappID_WNoAds;
}

int UI_Shop_PremiumPackContainer::PackGold(const Pack& pack, int amount) {
    const auto settings = ShopSettingsSO::OfGame();
    // With multipliers switched off, or no settings, the amount is returned unchanged.
    if (!settings || !settings->_goldMultipliersEnabled) return amount;
    // The set that holds the pack: its grant pays by that set's multiplier,
    // whatever set the player's progress has reached since.
    const Set* own = nullptr;
    // The set is matched by address, which works only for a pack that is a reference into these
    // settings. A copy of a pack matches nothing here and goes on to the lookup by product ID.
    for (const Set& set : settings->_shopSets)
        if (&set._specialOfferSettings == &pack) own = &set;
    if (!own) own = settings->FindPackSet(pack._inappID_WNoAds);
    // Last resort when neither address nor product ID finds a set: the multiplier of the current
    // premium pack set.
    if (!own) own = settings->GetCurrentPremiumPackShopSet();
    return own ? PurchaseGrants::MultipliedGold(amount, own->_goldMultiplier) : amount;
}

// Fills the art, title and price first, then the grid: all slots are hidden, and each reward looks
// for the slot of its own kind and shows it. Widgets that are null are skipped, but the grid is
// required. A null lobbyData only costs the unit and chest pictures and the chest text.
void UI_Shop_PremiumPackContainer::FillSpecialPackInfo(const Pack& pack, const Lobby::Lobby_LobbyDataSO* lobbyData,
                                                       const Widgets& w, UI_Shop_RewardsGridContainer& grid,
                                                       bool switchTextToUnlock, bool showGridSeparators,
                                                       bool showNoAdsForced) {
    if (w.backArt) w.backArt->sprite = pack._backArt;
    if (w.titleBack) w.titleBack->sprite = pack._titleBackSprite;
    if (w.title) w.title->SetText(Translated(pack._titleKey, pack._titleKey));
    const bool adsRemoved = AdsRemoved();
    const bool laserTower = RewardsHaveLaserTower(pack._rewards);
    if (w.cost) {
        // When the caller asks for it, a laser tower pack shows "Unlock" in place of a price, and
        // the label returns to y 0 because this branch puts no old price beside it.
        if (switchTextToUnlock && laserTower) {
            w.cost->SetText(Translated("unlock", "Unlock"));
            SetAnchoredY(*w.cost, 0);
        } else {
            // The price and the old price are asked for with the same ID, so both labels speak of
            // one product.
            const std::string id = adsRemoved ? pack._inappID_WONoAds : pack._inappID_WNoAds;
            auto* store = InAppManager::Instance.get();
            if (store) store->SetProductLocalPrice(w.cost, id);
            // The old price needs both its object and its label; with either missing, the cost
            // label stands alone at y 0.
            if (w.sale && w.saleText) {
                w.sale->SetActive(true);
                if (store) store->SetProductLocalSalePrice(w.saleText, id);
                SetAnchoredY(*w.cost, kCostYWithSale);
            } else {
                SetAnchoredY(*w.cost, 0);
            }
        }
    }
    // Every slot is hidden before the fill, or a slot used by an earlier pack would stay visible
    // when this pack lacks that reward.
    for (const auto& entry : grid.GetRewardsItems())
        if (auto* slot = entry.GetItem()) slot->Disable();
    // The forced flag shows the no-ads reward even to a player whose ads are already removed.
    const bool noAdsShown = showNoAdsForced || !adsRemoved;
    for (const Reward& reward : pack._rewards) {
        UI_Shop_SpecialPackItem* slot = nullptr;
        // The first entry of the matching kind is taken. Two rewards of one kind therefore land in
        // the same slot, and the later one overwrites the earlier.
        for (const auto& entry : grid.GetRewardsItems())
            if (entry.GetRewardType() == reward._rewardType) {
                slot = entry.GetItem();
                break;
            }
        // A reward whose kind has no slot in this grid is left out, and the others are still
        // shown.
        if (!slot) continue;
        std::string icon, text;
        switch (reward._rewardType) {
            case RewardType::NoAds:
                // This continue belongs to the reward loop, so the slot stays hidden as the reset
                // above left it.
                if (!noAdsShown) continue;
                break;
            // Shows the multiplied coins, not the raw amount of the reward, so that the display
            // agrees with what PackGold computes.
            case RewardType::Gold: text = ::UI::UIMoneyDisplay::FormatNumber(PackGold(pack, reward._goldAmount)); break;
            case RewardType::Gems: text = ::UI::UIMoneyDisplay::FormatNumber(reward._gemsAmount); break;
            case RewardType::Unit:
                if (lobbyData) icon = lobbyData->GetArcherIcon(Lobby::ProgressionReward(reward._unitLevel, reward._unitNation));
                text = "Lvl " + std::to_string(reward._unitLevel);
                break;
            // Both strings stay empty for these two, so Show leaves the slot's authored icon and
            // text in place.
            case RewardType::LaserTower:
            case RewardType::NuclearBomb: break;
            case RewardType::Chest: {
                const Lobby::Lobby_ChestSO* chest = lobbyData ? lobbyData->GetChest(reward._chest) : nullptr;
                // A chest that is not found leaves both strings empty, and the slot still appears
                // with its authored look.
                if (chest) std::tie(icon, text) = lobbyData->GetChestData(chest->ChestType());
                break;
            }
            case RewardType::Skipits: text = ::UI::UIMoneyDisplay::FormatNumber(reward._skipitsAmount); break;
            // A kind not handled above never reaches Show, and its slot stays hidden.
            default: continue;
        }
        slot->Show(icon, text);
        // Each shown slot gets its line here, and the call after the loop takes it off the
        // rightmost one.
        if (showGridSeparators) slot->EnableSeparateLine();
    }
    if (showGridSeparators) DisableLastGridItemSeparator(grid);
}

void UI_Shop_PremiumPackContainer::DisableLastGridItemSeparator(UI_Shop_RewardsGridContainer& grid) {
    // A hidden grid has no layout to read (and cannot run the wait): its
    // owner asks again once it shows.
    if (!grid.gameObject().activeInHierarchy()) return;
    // The reference is passed to the coroutine as a parameter, not captured: parameters are copied
    // into the coroutine's frame, while the captures of this temporary lambda would be gone after
    // the first suspension.
    const platform::Ref<UI_Shop_RewardsGridContainer> held(&grid);
    grid.StartCoroutine([](platform::Ref<UI_Shop_RewardsGridContainer> g) -> platform::Routine {
        co_await platform::NextFrame();
        // The grid may have gone during the frame that was waited for.
        if (!g) co_return;
        UI_Shop_SpecialPackItem* last = nullptr;
        for (const auto& entry : g->GetRewardsItems()) {
            UI_Shop_SpecialPackItem* slot = entry.GetItem();
            // The last slot is found by its anchored x, not by its place in the list. With shown
            // slots at x 0, 240 and 120 the one at 240 loses its line; on equal x the earlier
            // entry wins.
            if (slot && slot->IsActive() && (!last || slot->GetAnchorXPosition() > last->GetAnchorXPosition())) last = slot;
        }
        if (last) last->DisableSeparateLine();
    }(held));
}

// ---- the container -----------------------------------------------------------

void UI_Shop_PremiumPackContainer::Initialize(UIShopWindow& window) {
    _uiShopWindow = &window;
    if (_mainButton) {
        const platform::Ref<UI_Shop_PremiumPackContainer> self(this);
        // Clearing first keeps a repeated Initialize from stacking a second handler on the button.
        _mainButton->onClick.RemoveAllListeners();
        _mainButton->onClick.AddListener(this, [self] {
            if (self) self->OnMainButtonPressed();
        });
    }
    // The preview's Buy button is bound here because the purchase and its completion belong to
    // this container.
    if (auto* preview = _offerPreviewWindow.get(); preview && preview->_buyButton) {
        const platform::Ref<UI_Shop_PremiumPackContainer> self(this);
        preview->_buyButton->onClick.RemoveAllListeners();
        preview->_buyButton->onClick.AddListener(this, [self] {
            if (self) self->OnPurchaseButtonFromOfferPressed();
        });
    }
    UpdateContainer();
}

void UI_Shop_PremiumPackContainer::UpdateContainer() {
    const auto settings = ShopSettingsSO::OfGame();
    const Set* set = settings ? settings->GetCurrentPremiumPackShopSet() : nullptr;
    auto* saves = SaveStore();
    // Without a set or saves the block is left exactly as it was.
    if (!set || !saves) return;
    const Pack& pack = set->_specialOfferSettings;
    // The pack's own saved flag decides, so a new set whose pack has another flag brings the block
    // back.
    if (saves->GetBool(pack._savePrefs)) {
        gameObject().SetActive(false);
        return;
    }
    // Activation has to come before the fill: the separator step returns at once for a grid that
    // is not active in the hierarchy.
    gameObject().SetActive(true);
    if (!_rewardsGridContainer) return;
    const auto lobbyData = LobbyData();
    // The three flags ask for "Unlock" on a laser tower pack, for separators, and for no forced
    // no-ads slot.
    FillSpecialPackInfo(pack, lobbyData.get(),
                        {_backArtImage.get(), _titleBackImage.get(), _titleText.get(), _costText.get(),
                         _saleObject.get(), _saleText.get()},
                        *_rewardsGridContainer, true, true, false);
}

void UI_Shop_PremiumPackContainer::OnMainButtonPressed() {
    platform::LogInfo("OnMainButtonPressed");
    // The set is looked up again at the press instead of being kept from the last update.
    const auto settings = ShopSettingsSO::OfGame();
    const Set* set = settings ? settings->GetCurrentPremiumPackShopSet() : nullptr;
    // The laser tower's pack shows its video first; the video's Buy buys it.
    if (set && _offerPreviewWindow && RewardsHaveLaserTower(set->_specialOfferSettings._rewards)) {
        _offerPreviewWindow->ShowOffer(ProductId(set->_specialOfferSettings));
        return;
    }
    Purchase();
}

void UI_Shop_PremiumPackContainer::OnPurchaseButtonFromOfferPressed() { Purchase(); }

void UI_Shop_PremiumPackContainer::Purchase() {
    const auto settings = ShopSettingsSO::OfGame();
    const Set* set = settings ? settings->GetCurrentPremiumPackShopSet() : nullptr;
    auto* store = InAppManager::Instance.get();
    if (!set || !store) return;
    // Stored before the store is called, so the ID is in place however soon the callback runs.
    _purchaseProductID = ProductId(set->_specialOfferSettings);
    const platform::Ref<UI_Shop_PremiumPackContainer> self(this);
    store->InitiatePurchase(_purchaseProductID, [self](bool purchased) {
        if (self) self->OnPurchaseComplete(purchased);
    });
}

void UI_Shop_PremiumPackContainer::OnPurchaseComplete(bool purchased) {
    // Refreshes after a failure as well; everything that closes or announces waits for a success.
    UpdateContainer();
    if (!purchased || !_uiShopWindow) return;
    // Reached only after a success, so a failed or cancelled purchase leaves the preview open.
    if (_offerPreviewWindow) _offerPreviewWindow->CloseOffer();
    _uiShopWindow->StackContainers();
    _uiShopWindow->OnGemsPurchased();
    const auto settings = ShopSettingsSO::OfGame();
    // The pack that was paid, even when the player's set has moved on since.
    const Set* set = settings ? settings->FindPackSet(_purchaseProductID) : nullptr;
    // If the paid product belongs to no set, the current premium pack set supplies the congrats
    // window.
    if (!set && settings) set = settings->GetCurrentPremiumPackShopSet();
    if (set) _uiShopWindow->ShowCongratsWindow(set->_specialOfferSettings);
    // The lobby's pack button goes once its pack is bought.
    _uiShopWindow->OnLaunchOfferClosed();
}

}  // namespace UI::Shop
