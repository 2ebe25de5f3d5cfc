/*
 * Fills stand-alone buy buttons and keeps those paid in gems in step with the gem balance and the
 * language. Each Init runs its base's first, then adds its own texts and listener, so a derived
 * class can overwrite what the base wrote. A listener from an earlier Init is removed before the
 * new one is added, and OnDestroy removes the last. The darkening and the chest purchase both
 * compare the rounded-up price with the saved gems, so they agree on what the player can afford.
 */
#include "shop/widgets/ui_shop_buy.h"

#include <cmath>
#include <limits>

#include "framework/config/game_data_object.h"
#include "framework/flow/game_manager.h"
#include "framework/localization/localization_manager.h"
#include "framework/save/abstract_saves_data_object.h"
#include "level_ui/counters/ui_gems_display.h"
#include "lobby/chest/lobby_chest_opener.h"
#include "lobby/config/lobby_chest_so.h"
#include "lobby/config/lobby_lobby_data_so.h"
#include "lobby/data/progression_reward.h"
#include "lobby/lobby_manager.h"
#include "lobby/lobby_ui_manager.h"
#include "lobby/ui/ui_bottom_panel.h"
#include "platform/core/game_object.h"
#include "platform/log/log.h"
#include "platform/services/store_product.h"
#include "platform/text/number_format.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shop/window/ui_shop_purchase_item.h"
#include "shop/window/ui_shop_window.h"

namespace UI::Shop {

namespace {

// Borrowed from the game data, and null while there is none; callers check it.
Template::Scriptable::AbstractSavesDataObject* SaveStore() {
    auto& data = Template::Managers::GameManager::GameData;
    return data ? data->main.saves.get() : nullptr;
}

}  // namespace

std::string UIShopBuyBase::MoneyCostText(float cost) { return platform::DefaultText(cost) + " $"; }

void UIShopBuyBase::Init(UIShopWindow* window) {
    shop = window;
    if (costText) costText->SetText(MoneyCostText(buyData.cost));
    if (countText) countText->SetText(UIShopWindow::FormatInt(buyData.count));
    // The icon comes from the image as placed on the screen and replaces whatever the data held.
    if (image) buyData.icon = image->sprite;
}

void UIShopBuy::Init(UIShopWindow* window) {
    UIShopBuyBase::Init(window);
    // The listeners hear the cost only when there is a label to show it.
    if (costText) OnInitBeforePriceComplete.Raise(buyData.cost);
}

void UIShopBuy::OnPurchaseFailed(const platform::StoreProduct&, platform::PurchaseFailureReason reason) {
    platform::LogInfo("OnPurchaseFailed ! : " + std::string(platform::ToString(reason)));
}

// ---- gems --------------------------------------------------------------------

int UIShopBuyByGems::GemsCost() const {
    // A cost of 4.2 becomes 5 gems, and a cost of 5 stays 5.
    const double up = std::ceil(static_cast<double>(buyData.cost));
    if (!(up > 0)) return 0;  // also NaN
    // Compared before the cast, because converting a double beyond the range of int is undefined;
    // such a cost becomes the largest int.
    return up >= std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(up);
}

int UIShopBuyByGems::HeldGems() {
    auto* saves = SaveStore();
    return saves ? saves->GetInt(Prefs::Gems) : 0;
}

void UIShopBuyByGems::Init(UIShopWindow* window) {
    UIShopBuyBase::Init(window);
    // Taken off the display that was followed before, which need not be the current instance.
    if (auto* old = gemsDisplay_.get()) old->OnUpdateText.RemoveOwner(this);
    gemsDisplay_ = ::UI::UIGemsDisplay::Instance;
    if (auto* gems = gemsDisplay_.get()) gems->OnUpdateText.Add(this, &UIShopBuyByGems::UpdateState);
    // Replaces the dollar text the base has just written, so it must come after the base's Init.
    if (costText) costText->SetText(UI_Shop_PurchaseItem::GemsPrice(GemsCost()));
    UpdateState();
}

void UIShopBuyByGems::UpdateState() {
    // Holding exactly the cost is enough: 50 gems for a cost of 50 leaves the button bright.
    if (darker) darker->SetActive(GemsCost() > HeldGems());
}

void UIShopBuyByGems::OnDestroy() {
    // The counter can outlive the widget: the shop's page goes with its tab.
    if (auto* gems = gemsDisplay_.get()) gems->OnUpdateText.RemoveOwner(this);
}

// ---- chests for gems ---------------------------------------------------------

void UIShopBuyByGemsChest::Init(UIShopWindow* window) {
    UIShopBuyByGems::Init(window);
    if (auto* old = language_.get()) old->OnChangeLanguage.RemoveOwner(this);
    language_ = Localization::LocalizationManager::Instance;
    if (auto* loc = language_.get()) loc->OnChangeLanguage.Add(this, &UIShopBuyByGemsChest::UpdateName);
    // Called once by hand, since the event only tells of later changes.
    UpdateName(Localization::LocalizationManager::currentLang);
}

// The language number is not used; the caption is fetched again from the lobby data. A chest that
// is not found leaves the texts as they were.
void UIShopBuyByGemsChest::UpdateName(int) {
    const Lobby::Lobby_ChestSO* chest = lobbyData ? lobbyData->GetChest(reward) : nullptr;
    if (!chest) return;
    const auto [icon, caption] = lobbyData->GetChestData(chest->ChestType());
    if (image) image->sprite = icon;
    if (countText) countText->SetText(caption);
}

void UIShopBuyByGemsChest::OnClick() {
    auto* saves = SaveStore();
    auto* lobby = Lobby::Lobby_Manager::LobbyUIManager();
    // Worked out once and captured by the payment below, so the amount charged is the amount
    // checked. The payment reads the balance afresh: 120 gems at a cost of 50 leave 70.
    const int cost = GemsCost();
    if (!saves || !lobby || !Lobby::Lobby_Manager::IsLoaded() || cost > saves->GetInt(Prefs::Gems)) return;
    const Lobby::Lobby_ChestSO* chest = lobbyData ? lobbyData->GetChest(reward) : nullptr;
    // Checked before anything is paid, so gems are not taken for a chest that cannot be shown.
    if (!chest || !lobby->ChestOpener()) {
        platform::LogWarning("Shop: the chest " + reward + " cannot be revealed; nothing is paid");
        return;
    }
    Lobby::ProgressionReward prize;
    prize.rewardType = Lobby::ProgressionReward::ERewardType::Chest;
    prize.chestUid = chest->Uid();
    prize.chestObject = lobbyData->GetChestByID(chest->Uid());
    // The gems go in the chest's own save, before the reveal.
    lobby->OpenChest(
        prize, nullptr, [saves, cost] { (void)saves->SetPref(Prefs::Gems, PrefValue(saves->GetInt(Prefs::Gems) - cost)); },
        true);
    if (auto* gems = ::UI::UIGemsDisplay::Instance.get()) gems->UpdateText();
    // Once only, or every chest bought would add another return to the shop tab when a reveal
    // closes.
    if (auto* opener = lobby->ChestOpener())
        opener->OnHide.AddOnce([] {
            if (auto* bar = Keldrath_Game::UI::UIBottomPanel::Instance.get())
                bar->TabPressed(Keldrath_Game::UI::UIBottomPanel::SHOP_INDEX);
        });
}

void UIShopBuyByGemsChest::OnDestroy() {
    UIShopBuyByGems::OnDestroy();
    if (auto* loc = language_.get()) loc->OnChangeLanguage.RemoveOwner(this);
}

}  // namespace UI::Shop
