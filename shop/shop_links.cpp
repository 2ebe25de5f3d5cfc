/*
 * Fills the callback slots through which the lobby, the cutscenes and the level-end UI reach the
 * shop. Most callbacks look up their store, window or manager when called, so they can be
 * installed before those objects exist, and they do nothing while the object is absent.
 * buildShopPage creates the shop window and registers it, and the later callbacks for launch
 * offers and page shows depend on that registration.
 */
#include "shop/shop_links.h"

#include "battle/cutscene/cutscene_links.h"
#include "framework/level_end/ui_manager.h"
#include "lobby/heroes/hero_data.h"
#include "lobby/lobby_links.h"
#include "platform/core/game_object.h"
#include "platform/core/object_template.h"
#include "platform/core/world.h"
#include "platform/log/log.h"
#include "lobby/lobby_ui_manager.h"
#include "shop/lobby_buttons/lobby_offer_buttons.h"
#include "shop/lobby_buttons/vip_chest_button.h"
#include "shop/offers/ui_hero_window.h"
#include "shop/offers/ui_heroes_offers_manager.h"
#include "shop/store/in_app_manager.h"
#include "shop/window/ui_shop_window.h"

namespace Shop {

void InstallShopLinks() {
    // The lobby's purchases (the battle pass, the hero offers) and price
    // labels go through the store; its hero offer through the hero window.
    Lobby::LobbyLinks& lobby = Lobby::LobbyLinks::Get();
    lobby.purchase = [](const std::string& productId, std::function<void(bool)> done) {
        // Without a store the callback is dropped uncalled, so a caller can't count on an answer.
        if (auto* store = InAppManager::Instance.get()) store->InitiatePurchase(productId, std::move(done));
    };
    lobby.localPrice = [](platform::Text& label, const std::string& productId) {
        if (auto* store = InAppManager::Instance.get()) store->SetProductLocalPrice(&label, productId);
    };
    lobby.showHeroOffer = [](Heroes::HeroData& hero, bool sale, const std::string& productId,
                             std::function<void()> onPurchase, std::function<void()> onClose) {
        if (auto* window = UI::UIHeroWindow::Instance.get())
            window->Show(&hero, sale, productId, std::move(onPurchase), std::move(onClose), true);
    };
    Template::Managers::UIManager::Links.vipSubscribed = [] { return InAppManager::IsVIPSubscriptionActiveStatic(); };
    Keldrath_Game::CutsceneLinks::tryToOpenHero = [](int heroId) {
        auto* offers = UI::UIHeroesOffersManager::Instance.get();
        // Without a manager the answer is false, the same as for a hero that wasn't opened.
        return offers && offers->TryToOpenHero(heroId);
    };
    lobby.buildShopPage = [](platform::GameObject& page) {
        const platform::ObjectTemplate* window = page.world().templates().Find(UI::Shop::UIShopWindow::kTemplate);
        if (!window) {
            platform::LogWarning("Shop: no shop window template; the shop tab stays empty");
            return;
        }
        platform::GameObject& copy = page.world().Instantiate(*window, &page.transform());
        // The window counts as there from the lobby's start, before its tab first shows
        // (the page is hidden, so its own Awake waits): the lobby's offer buttons ask for it.
        if (auto* shop = copy.GetComponent<UI::Shop::UIShopWindow>()) UI::Shop::UIShopWindow::Instance = shop;
    };
    // Closing a hero offer and closing a launch offer end in the same window handler.
    UI::UIHeroesOffersManager::RefreshLobbyHeroOfferButton = [] {
        if (auto* window = UI::Shop::UIShopWindow::Instance.get()) window->OnLaunchOfferClosed();
    };
    lobby.launchOfferClosed = [] {
        if (auto* window = UI::Shop::UIShopWindow::Instance.get()) window->OnLaunchOfferClosed();
    };
    // The hub's three holders carry the buttons' components.
    lobby.initOfferButtons = [](Lobby::Lobby_UIManager& hub) {
        // Each button is looked up on its own, so a missing holder or component skips that button
        // and the rest are still set up.
        if (auto* o = hub.vipChestButton.get())
            if (auto* vip = o->GetComponent<VIP_ChestButton>()) vip->Init();
        if (auto* o = hub.specialOfferButton.get())
            if (auto* special = o->GetComponent<UI_SpecialOfferButton>()) special->Init();
        if (auto* o = hub.heroOfferButton.get())
            if (auto* hero = o->GetComponent<UI_HeroOfferButton>()) hero->Init();
        // Runs after the buttons' Init, and needs the window that buildShopPage registered;
        // without it no launch offer starts here.
        if (auto* window = UI::Shop::UIShopWindow::Instance.get()) window->StartLaunchOffer();
    };
    // Refreshes a button that initOfferButtons has set up, without running Init again.
    lobby.updateVipChestButton = [](Lobby::Lobby_UIManager& hub) {
        if (auto* o = hub.vipChestButton.get())
            if (auto* vip = o->GetComponent<VIP_ChestButton>()) vip->UpdateButton();
    };
    lobby.shopPageShown = [](bool shown) {
        // Hiding the page is ignored; the window hears about shows alone.
        if (auto* window = UI::Shop::UIShopWindow::Instance.get(); window && shown) window->OnShow();
    };
}

}  // namespace Shop
