/*
 * Fills the shop's heroes block, one item per hero on sale, and sells the heroes for money.
 * UpdateContainer works out each hero's sale state, product id and ownership and hands them to the
 * item's Show. A press remembers the hero's id and asks the store; OnPurchaseComplete then
 * refreshes the block and, on success, has the lobby show the hero. The block hides itself when
 * the lot is off or no listed hero is left to buy.
 */
#include "shop/window/ui_shop_heroes_container.h"

#include <memory>

#include "framework/config/game_data_object.h"
#include "framework/flow/game_manager.h"
#include "framework/save/abstract_saves_data_object.h"
#include "lobby/data/progression_reward.h"
#include "lobby/heroes/hero_data.h"
#include "lobby/heroes/heroes_list_object.h"
#include "lobby/heroes/heroes_manager.h"
#include "lobby/lobby_manager.h"
#include "lobby/lobby_ui_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/object_template.h"
#include "platform/core/world.h"
#include "platform/log/log.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shop/config/shop_settings_so.h"
#include "shop/offers/ui_hero_window.h"
#include "shop/store/in_app_manager.h"

namespace UI::Shop {

void UI_Shop_HeroItem::Show(const std::string& icon, const std::string& heroName, bool sale, bool purchasedAlready,
                            const std::string& inappID, std::function<void()> onPurchaseButtonPressed) {
    gameObject().SetActive(true);
    if (_heroIcon && !icon.empty()) _heroIcon->sprite = icon;
    if (_nameText) _nameText->SetText(heroName);
    auto* store = InAppManager::Instance.get();
    if (_saleObject) _saleObject->SetActive(sale);
    if (sale && store && _saleText) store->SetProductLocalSalePrice(_saleText.get(), inappID);
    if (store && _costText) store->SetProductLocalPrice(_costText.get(), inappID);
    if (!_purchaseButton) return;
    // Items are filled again on each refresh. Without this, old listeners would pile up and one
    // press would start several purchases.
    _purchaseButton->onClick.RemoveAllListeners();
    if (_purchasedObject) _purchasedObject->SetActive(purchasedAlready);
    _purchaseButton->gameObject().SetActive(!purchasedAlready);
    if (!purchasedAlready && onPurchaseButtonPressed)
        _purchaseButton->onClick.AddListener(this, std::move(onPurchaseButtonPressed));
}

void UI_Shop_HeroItem::Disable() { gameObject().SetActive(false); }

void UI_Shop_HeroesContainer::UpdateContainer() {
    const auto settings = ShopSettingsSO::OfGame();
    const ShopSettingsSO::ShopSet* set = settings ? settings->GetCurrentShopSet() : nullptr;
    auto& data = Template::Managers::GameManager::GameData;
    auto* saves = data ? data->main.saves.get() : nullptr;
    if (!set || !saves) return;
    const auto& heroes = set->_heroesSettings;
    // The first item is required because its parent is the row that new items are added to.
    if (!heroes._lotInShopEnabled || heroes._shopHeroesList.empty() || _heroesItems.empty() || !_heroesItems.front()) {
        gameObject().SetActive(false);
        return;
    }
    // An earlier refresh may have hidden the block, so it is shown again before the ownership
    // check at the end decides.
    gameObject().SetActive(true);
    // More heroes than items: new items from the item template beside the first.
    const platform::ObjectTemplate* item = world().templates().Find(UI_Shop_HeroItem::kTemplate);
    platform::Transform* row = _heroesItems.front()->transform().parent();
    // With one item and three heroes, two copies are added. Items are not removed when the list
    // shrinks; the loop below disables them all, and Show turns on the ones in use.
    while (item && row && _heroesItems.size() < heroes._shopHeroesList.size())
        _heroesItems.emplace_back(world().Instantiate(*item, row).GetComponent<UI_Shop_HeroItem>());
    for (const auto& i : _heroesItems)
        if (i) i->Disable();
    const int completed = saves->GetInt(Prefs::CompletedLevels);
    auto* roster = Heroes::HeroesManager::Instance.get();
    const auto catalogue = HeroesListObject::Get(HeroesListObject::kAssetName);
    bool allOwned = true;
    const platform::Ref<UI_Shop_HeroesContainer> self(this);
    // Bounded by the items as well, since without the template the row can be shorter than the
    // list of heroes.
    for (std::size_t i = 0; i < heroes._shopHeroesList.size() && i < _heroesItems.size(); ++i) {
        const auto& entry = heroes._shopHeroesList[i];
        const auto hero = catalogue ? catalogue->GetHeroShared(entry._heroSO) : nullptr;
        // A skipped hero's item stays disabled and has no say in `allOwned`.
        if (!hero || !_heroesItems[i]) {
            platform::LogWarning("Shop: the heroes lot " + std::to_string(entry._heroSO) + " is not in the catalogue");
            continue;
        }
        // The sale flag and the product id come from the same count of completed levels, so the
        // price shown belongs to the product sold.
        const bool sale = entry.OnSale(completed);
        const std::string id = entry.InappID(completed);
        const bool owned = roster && roster->HasHero(entry._heroSO);
        // One hero not owned is enough to keep the block open; without a roster no hero counts as
        // owned.
        allOwned = allOwned && owned;
        const int heroId = entry._heroSO;
        // The id is captured by value: a press buys the product whose price was shown, even if
        // more levels have been completed since.
        _heroesItems[i]->Show(hero->activeIcon, hero->heroName, sale, owned, id, [self, id, heroId] {
            if (self) self->OnPurchaseHeroButtonPressed(id, heroId);
        });
    }
    if (allOwned) gameObject().SetActive(false);
}

void UI_Shop_HeroesContainer::OnPurchaseHeroButtonPressed(const std::string& inappID, int heroId) {
    platform::LogInfo("OnPurchaseHeroButtonPressed , " + inappID);
    // The store answers with a bool only, so the hero's id is kept here for OnPurchaseComplete.
    _purchaseHeroData = heroId;
    auto* store = InAppManager::Instance.get();
    if (!store) return;
    const platform::Ref<UI_Shop_HeroesContainer> self(this);
    store->InitiatePurchase(inappID, [self](bool purchased) {
        if (self) self->OnPurchaseComplete(purchased);
    });
}

void UI_Shop_HeroesContainer::OnPurchaseComplete(bool purchased) {
    // Buying the last hero hides this block here; the lobby still shows the hero below.
    UpdateContainer();
    if (!purchased) return;
    // The grant owns the hero; the lobby shows it.
    if (auto* lobby = Lobby::Lobby_Manager::LobbyUIManager()) {
        const auto catalogue = HeroesListObject::Get(HeroesListObject::kAssetName);
        if (auto hero = catalogue ? catalogue->GetHeroShared(_purchaseHeroData) : nullptr) {
            // No callback is passed to record a payment, unlike for a chest bought with gems: this
            // hero was paid for through the store.
            lobby->OpenChest(Lobby::ProgressionReward(std::move(hero), true), nullptr, nullptr, true);
            ::UI::UIHeroWindow::ShowHeroWarningsStatic();
        }
    }
}

}  // namespace UI::Shop
