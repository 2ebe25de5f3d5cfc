/*
 * Shows the VIP offer and sells it for a week, a month or a year. ShowWindow opens the canvas,
 * asks for the prices, binds the buttons and fills the reward grid from the current set's VIP
 * chest. FillGrid also returns the rewards as one line of text, which UpdateTermsText puts into
 * the terms together with the month's price. If the store has not started yet, a coroutine waits
 * and writes the terms again. The three purchase buttons share one path, which closes the window
 * and reports a success to the shop.
 */
#include "shop/window/ui_shop_vip_subscription_detail_window.h"

#include <cmath>

#include "framework/config/game_data_object.h"
#include "framework/flow/game_manager.h"
#include "framework/localization/localization_manager.h"
#include "framework/save/abstract_saves_data_object.h"
#include "level_ui/counters/ui_money_display.h"
#include "lobby/config/lobby_chest_so.h"
#include "lobby/config/lobby_lobby_data_so.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/io/device.h"
#include "platform/log/log.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "services/consent/user_consent_settings.h"
#include "shop/store/in_app_manager.h"
#include "shop/store/in_app_products_list.h"
#include "shop/window/ui_shop_premium_pack_container.h"
#include "shop/window/ui_shop_special_pack_item.h"
#include "shop/window/ui_shop_window.h"

namespace {

using UI::Shop::UI_Shop_RewardsGridContainer;
using UI::Shop::UI_Shop_SpecialPackItem;
using ECard = Lobby::ProgressionReward::ERewardType;

// A key without a translation gives the English text passed with it.
std::string Word(const char* key, const char* otherwise) {
    return Localization::LocalizationManager::Word(key).value_or(otherwise);
}

// Halves to even, as the coins of the VIP chest are rounded.
int Multiplied(int coins, float multiplier) {
    // With the default rounding mode, 15 coins at 1.5 are 22.5 and give 22, while 25 at 1.5 are
    // 37.5 and give 38.
    return static_cast<int>(std::nearbyint(static_cast<double>(coins) * static_cast<double>(multiplier)));
}

// False without a store as well as before it has started. It serves both as a check and as the
// condition the terms coroutine waits for.
bool StoreStarted() {
    const auto* store = InAppManager::Instance.get();
    return store && store->_purchasingInitialized;
}

// A chest object held by the card wins; otherwise its ID is looked up, which needs the lobby data.
// The result may be null.
const Lobby::Lobby_ChestSO* ChestOf(const Lobby::ProgressionReward& card, const Lobby::Lobby_LobbyDataSO* lobbyData) {
    if (card.chestObject) return card.chestObject.get();
    return lobbyData ? lobbyData->GetChestByID(card.chestUid).get() : nullptr;
}

}  // namespace

// Matches the grid's reward kinds to the cards' kinds, which are separate enums. Kinds without a
// counterpart here, such as NoAds, match no card, which is why FillGrid handles that one itself.
bool UI_Shop_VIPSubsriptionDetailWindow::CompareEnums(RewardType gridType, ECard cardType) {
    switch (gridType) {
        case RewardType::Gold: return cardType == ECard::Coins;
        case RewardType::Gems: return cardType == ECard::Gems;
        case RewardType::Unit: return cardType == ECard::Archer;
        case RewardType::Chest: return cardType == ECard::Chest;
        case RewardType::Skipits: return cardType == ECard::Skipits;
        default: return false;
    }
}

// Goes through the chest's cards and, for each, through the grid's entries until one of the same
// kind is found. That entry's slot shows the reward, and coins, gems and skip tickets are also
// added to the returned text.
std::string UI_Shop_VIPSubsriptionDetailWindow::FillGrid(UI_Shop_RewardsGridContainer& grid,
                                                         const Lobby::Lobby_LobbyDataSO* lobbyData) {
    // Hidden before anything can return early, so a missing chest leaves an empty grid and not the
    // former rewards.
    for (const auto& entry : grid.GetRewardsItems())
        if (auto* slot = entry.GetItem()) slot->Disable();
    const auto settings = ShopSettingsSO::OfGame();
    const auto* set = settings ? settings->GetCurrentShopSet() : nullptr;
    const Lobby::Lobby_ChestSO* chest =
        set && lobbyData && !set->GetVipSubscriptionChest().empty() ? lobbyData->GetChest(set->GetVipSubscriptionChest())
                                                                   : nullptr;
    if (!chest) return {};
    auto& data = Template::Managers::GameManager::GameData;
    // Missing saves count as ads not removed, so the no-ads reward is shown.
    const bool adsRemoved = data && data->main.saves && data->main.saves->GetBool(Prefs::IsBuyedInApp);
    std::string rewards;
    // The entry loop runs once per card and can pass the no-ads entry many times; this keeps its
    // words in the text once.
    bool noAdsWritten = false;
    for (const Lobby::ProgressionReward& card : chest->Cards()) {
        for (const auto& entry : grid.GetRewardsItems()) {
            UI_Shop_SpecialPackItem* slot = entry.GetItem();
            // No card stands for ad removal, so a card's search that passes this entry shows it
            // and then goes on looking for its own slot.
            if (entry.GetRewardType() == RewardType::NoAds) {
                if (!adsRemoved && slot) {
                    // Empty icon and text keep what was authored for the slot.
                    slot->Show({}, {});
                    slot->EnableSeparateLine();
                    if (!noAdsWritten) rewards += Word("no_ads", "No ads") + ", ";
                    noAdsWritten = true;
                }
                continue;
            }
            if (!CompareEnums(entry.GetRewardType(), card.rewardType)) continue;
            std::string icon, text;
            switch (card.rewardType) {
                case ECard::Coins: {
                    // The coins follow the set's multiplier only while multipliers are enabled:
                    // 1000 coins at 1.5 show as 1500.
                    const int coins = settings->GetGoldMultipliersEnabled()
                                          ? Multiplied(card.coinsCount, set->GetGoldMultiplier())
                                          : card.coinsCount;
                    text = ::UI::UIMoneyDisplay::FormatNumber(coins);
                    // The terms get the plain number, while the slot gets the formatted one. The
                    // closing ", " joins the next entry, and a trailing one is cut after the
                    // loops.
                    rewards += std::to_string(coins) + " " + Word("gold", "gold") + ", ";
                    break;
                }
                case ECard::Gems:
                    text = ::UI::UIMoneyDisplay::FormatNumber(card.gemsCount);
                    rewards += std::to_string(card.gemsCount) + " " + Word("gems", "gems") + ", ";
                    break;
                // Units and chests appear in the grid only and add nothing to the returned text.
                case ECard::Archer:
                    icon = lobbyData->GetArcherIcon(card);
                    text = "Lvl " + std::to_string(card.archerLevel);
                    break;
                case ECard::Chest:
                    // A chest that cannot be found leaves both strings empty, and the slot shows
                    // its authored look.
                    if (const auto* inner = ChestOf(card, lobbyData)) std::tie(icon, text) = lobbyData->GetChestData(inner->ChestType());
                    break;
                case ECard::Skipits:
                    text = ::UI::UIMoneyDisplay::FormatNumber(card.skipitsCount);
                    rewards += std::to_string(card.skipitsCount) + " " + Word("skipits", "skip tickets");
                    break;
                default: break;
            }
            // An entry without a slot object has still added its words to the text above.
            if (slot) {
                slot->Show(icon, text);
                slot->EnableSeparateLine();
            }
            // The card has found its entry, so the search ends and one card fills at most one
            // slot.
            break;
        }
    }
    // Every slot shown above has its line on; this takes it off the rightmost one a frame later.
    UI::Shop::UI_Shop_PremiumPackContainer::DisableLastGridItemSeparator(grid);
    // The list ends without a dangling comma when tickets are not its last entry.
    if (rewards.size() >= 2 && rewards.compare(rewards.size() - 2, 2, ", ") == 0) rewards.resize(rewards.size() - 2);
    return rewards;
}

// Starts from the translated template on each call, not from the label's present text, so the
// markers are there again when the terms are rewritten.
void UI_Shop_VIPSubsriptionDetailWindow::UpdateTermsText(platform::Text* termsText, const std::string& rewardsText) {
    if (!termsText) return;
    std::string text = Word("vip_terms", "<ins1> a month: <ins2>");
    const auto* store = InAppManager::Instance.get();
    // Without a store the price is an empty string, and its marker simply disappears from the
    // text.
    const std::string price =
        store ? store->GetProductLocalPrice(InAppProductsList::vipSubscriptionMonth._productID) : std::string();
    // Replaces each marker wherever it occurs. With price "4.99" and rewards "500 gold", the
    // fallback template becomes "4.99 a month: 500 gold". The search resumes behind the inserted
    // text, so a value that contained its own marker could not keep the loop running forever.
    for (const auto& [marker, with] : {std::pair<std::string, const std::string*>{"<ins1>", &price},
                                       std::pair<std::string, const std::string*>{"<ins2>", &rewardsText}})
        for (auto at = text.find(marker); at != std::string::npos; at = text.find(marker, at + with->size()))
            text.replace(at, marker.size(), *with);
    termsText->SetText(text);
}

// Static and given its grid and label by the caller, so it needs no open detail window. A null
// label is allowed and fills the grid alone.
void UI_Shop_VIPSubsriptionDetailWindow::FillVIPSubInfo(UI_Shop_RewardsGridContainer& grid,
                                                        const Lobby::Lobby_LobbyDataSO* lobbyData,
                                                        platform::Text* termsText) {
    const auto settings = ShopSettingsSO::OfGame();
    const auto* set = settings ? settings->GetCurrentShopSet() : nullptr;
    // With no chest to show, the slots are hidden and the terms label keeps its text.
    if (!set || set->GetVipSubscriptionChest().empty() || !lobbyData) {
        for (const auto& entry : grid.GetRewardsItems())
            if (auto* slot = entry.GetItem()) slot->Disable();
        return;
    }
    // The grid comes first because the terms need the reward text it returns.
    const std::string rewards = FillGrid(grid, lobbyData);
    UpdateTermsText(termsText, rewards);
    // The month's price is empty until the store has started: the terms are
    // written again then.
    if (!termsText || StoreStarted() || !termsText->gameObject().activeInHierarchy()) return;
    // Label and text are passed by value: the coroutine's frame keeps its own copies, while the
    // local rewards string ends with this function.
    termsText->StartCoroutine([](platform::Ref<platform::Text> label, std::string text) -> platform::Routine {
        // The function itself is handed over, not its result, so the condition can be tested again
        // while waiting.
        co_await platform::WaitUntil(StoreStarted);
        // The label may have gone by now; a null one is ignored by UpdateTermsText.
        UpdateTermsText(label.get(), text);
    }(platform::Ref<platform::Text>(termsText), rewards));
}

// ---- the window --------------------------------------------------------------

bool UI_Shop_VIPSubsriptionDetailWindow::IsOpen() const { return _canvas && _canvas->activeSelf(); }

void UI_Shop_VIPSubsriptionDetailWindow::ShowWindow() {
    // The canvas has to be active before the fill at the end: both the separator step and the wait
    // for the store are skipped for objects not active in the hierarchy.
    if (_canvas) _canvas->SetActive(true);
    if (auto* store = InAppManager::Instance.get()) {
        // The weekly price belongs to the product called plain vipSubscription; only the month and
        // the year carry their period in the name.
        store->SetProductLocalPrice(_costWeekText.get(), InAppProductsList::vipSubscription._productID);
        store->SetProductLocalPrice(_costMonthText.get(), InAppProductsList::vipSubscriptionMonth._productID);
        store->SetProductLocalPrice(_costYearText.get(), InAppProductsList::vipSubscriptionYear._productID);
    }
    using Press = void (UI_Shop_VIPSubsriptionDetailWindow::*)();
    // Pairs each button with its handler, so a new button needs just one more row here.
    for (auto [button, press] : {std::pair<platform::Button*, Press>{_closeButton.get(), &UI_Shop_VIPSubsriptionDetailWindow::OnCloseButtonPressed},
                                 {_vipWeekButton.get(), &UI_Shop_VIPSubsriptionDetailWindow::OnVIPWeekButtonPressed},
                                 {_vipMonthButton.get(), &UI_Shop_VIPSubsriptionDetailWindow::OnVIPMonthButtonPressed},
                                 {_vipYearButton.get(), &UI_Shop_VIPSubsriptionDetailWindow::OnVIPYearButtonPressed},
                                 {_termsButton.get(), &UI_Shop_VIPSubsriptionDetailWindow::OnTermsButtonPressed},
                                 {_policyButton.get(), &UI_Shop_VIPSubsriptionDetailWindow::OnPolicyButtonPressed}}) {
        if (!button) continue;
        // The window binds on each opening, so without the clearing a second opening would make
        // one press run its handler twice.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener(this, press);
    }
    if (auto* grid = _rewardsGridContainer.get()) FillVIPSubInfo(*grid, _lobbyData.get(), _termsText.get());
}

void UI_Shop_VIPSubsriptionDetailWindow::OnCloseButtonPressed() {
    // Only hides the canvas; the component and its bindings remain for the next opening.
    if (_canvas) _canvas->SetActive(false);
}

// Shared by the three period buttons; without a store the press does nothing and the window stays
// open.
void UI_Shop_VIPSubsriptionDetailWindow::Purchase(const std::string& productID) {
    auto* store = InAppManager::Instance.get();
    if (!store) return;
    const platform::Ref<UI_Shop_VIPSubsriptionDetailWindow> self(this);
    store->InitiatePurchase(productID, [self](bool purchased) {
        if (self) self->OnPurchaseComplete(purchased);
    });
}

void UI_Shop_VIPSubsriptionDetailWindow::OnVIPWeekButtonPressed() { Purchase(InAppProductsList::vipSubscription._productID); }
void UI_Shop_VIPSubsriptionDetailWindow::OnVIPMonthButtonPressed() {
    Purchase(InAppProductsList::vipSubscriptionMonth._productID);
}
void UI_Shop_VIPSubsriptionDetailWindow::OnVIPYearButtonPressed() {
    Purchase(InAppProductsList::vipSubscriptionYear._productID);
}

void UI_Shop_VIPSubsriptionDetailWindow::OnPurchaseComplete(bool purchased) {
    // Comes before the result is tested, so a failed or cancelled purchase closes the window too.
    OnCloseButtonPressed();
    if (!purchased) return;
    // Goes through the shop's static instance, since this window keeps no pointer to the shop;
    // without one the success is not passed on.
    if (auto* shop = UI::Shop::UIShopWindow::Instance.get()) shop->OnVIPSubscriptionPurchase();
}

// The flag chooses between the terms (true) and the privacy policy (false).
void UI_Shop_VIPSubsriptionDetailWindow::OpenLink(platform::World& world, bool terms) {
    const auto settings = UCM::UserConsentSettings::Load();
    if (!settings) {
        platform::LogWarning("VIP: no consent settings; no link to open");
        return;
    }
    const bool ios = world.device().IsIOS();
    // The iOS link is used only on iOS and only if it is filled in. An iOS device with an empty
    // termsLinkIos gets termsLink, as other devices do.
    const std::string& link = terms ? (ios && !settings->termsLinkIos.empty() ? settings->termsLinkIos : settings->termsLink)
                                    : (ios && !settings->privacyLinkIos.empty() ? settings->privacyLinkIos
                                                                                 : settings->privacyLink);
    if (!link.empty()) world.device().OpenURL(link);
}

void UI_Shop_VIPSubsriptionDetailWindow::OnTermsButtonPressed() { OpenLink(world(), true); }
void UI_Shop_VIPSubsriptionDetailWindow::OnPolicyButtonPressed() { OpenLink(world(), false); }
