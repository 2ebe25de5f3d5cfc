/*
 * Offers a hero for sale during a level and lights the hero badges. StartObject publishes the
 * instance, starts the wait that hooks the badges and may schedule the follow-up offer;
 * TryToOpenHero is the way in on hard levels. Both store the hero in notOpenedHero before asking
 * GetHeroInappID for the product, because that lookup reads the field. Apart from the tutorial
 * case, both then go through ShowOffer, which records the offer and opens the window.
 * ShowFreeOffer and AddOneTry act on the same field.
 */
#include "shop/offers/ui_heroes_offers_manager.h"

#include "framework/flow/game_manager.h"
#include "framework/levels/levels_regions_data.h"
#include "framework/save/abstract_saves_data_object.h"
#include "lobby/heroes/hero_data.h"
#include "lobby/data/lobby_data_controller.h"
#include "lobby/heroes/heroes_manager.h"
#include "lobby/lobby_manager.h"
#include "lobby/ui/ui_bottom_panel.h"
#include "platform/core/game_object.h"
#include "platform/core/static_reset.h"
#include "platform/core/world.h"
#include "shop/config/shop_settings_so.h"
#include "shop/offers/ui_hero_window.h"

namespace UI {

KELDRATH_STATIC_RESET(UIHeroesOffersManager) {
    UIHeroesOffersManager::Instance = nullptr;
    UIHeroesOffersManager::RefreshLobbyHeroOfferButton = nullptr;
}

namespace {

// Null until the game data and its level plan exist; StartObject then schedules nothing and
// TryToOpenHero answers false.
Keldrath_Game::Scriptable::LevelsRegionsData* Plan() {
    auto& data = Template::Managers::GameManager::GameData;
    return data ? data->main.levelsData.get() : nullptr;
}

// Missing game data or saves count as 0 completed levels, so the product and the sale are then
// chosen as for a player who has finished none.
int CompletedLevels() {
    auto& data = Template::Managers::GameManager::GameData;
    return data && data->main.saves ? data->main.saves->GetInt(Prefs::CompletedLevels) : 0;
}

void RefreshLobbyButton() {
    if (UIHeroesOffersManager::RefreshLobbyHeroOfferButton) UIHeroesOffersManager::RefreshLobbyHeroOfferButton();
}

}  // namespace

void UIHeroesOffersManager::StartObject() {
    if (heroWindow) UIHeroWindow::Instance = heroWindow;
    Instance = this;
    // StartObject may run again on the same object. Once the listeners are added they must not be
    // added twice, and a wait still under way is stopped so that two waits cannot both hook them.
    if (!badgesHooked_) {
        if (lobbyWait_) StopCoroutine(lobbyWait_);
        lobbyWait_ = StartCoroutine(WaitForLobbyAndRoster());
    }
    Heroes::HeroesManager* heroes = Heroes::HeroesManager::Instance.get();
    auto* plan = Plan();
    // Hard levels are left to TryToOpenHero, so the two kinds of offer never start on the same
    // level.
    if (!heroes || !plan || plan->IsHardLevel() || !heroes->IsNeedOneTryOffer()) return;
    notOpenedHero = heroes->GetClosedHero();
    if (!notOpenedHero) return;
    if (auto* locker = heroesLocker.get()) locker->SetActive(true);
    platform::DelayOptions options;
    options.realTime = true;
    options.link = &gameObject();
    // The handle is kept so that OnDestroy can cancel the call if the level ends within the delay.
    followUp_ = world().Delay(
        kFollowUpDelay,
        [self = platform::Ref<UIHeroesOffersManager>(this)] {
            if (self) self->ShowFollowUpOffer();
        },
        options);
}

platform::Routine UIHeroesOffersManager::WaitForLobbyAndRoster() {
    while (!Lobby::Lobby_Manager::IsLoaded()) co_await platform::NextFrame();
    for (;;) {
        Heroes::HeroesManager* heroes = Heroes::HeroesManager::Instance.get();
        if (heroes && heroes->isLoaded()) break;
        co_await platform::NextFrame();
    }
    Lobby::Lobby_DataController* lobby = Lobby::Lobby_Manager::GetLobby_DataController();
    Heroes::HeroesManager* heroes = Heroes::HeroesManager::Instance.get();
    // Leaving here keeps badgesHooked_ false, so a later StartObject can start the wait again.
    if (!lobby || !heroes) co_return;
    badgesHooked_ = true;
    // The lobby's record and the roster may outlive this level's offers: the listeners go with them.
    lobby->OnLobbyDataChanged().Add(this, &UIHeroesOffersManager::UpgradeCheck);
    heroes->OnHeroAdded.Add(this, &UIHeroesOffersManager::EnableWarnings);
    // An upgrade that was possible before the listeners were added raises no event for them, so
    // the first check is made by hand.
    UpgradeCheck();
}

void UIHeroesOffersManager::UpgradeCheck() {
    Heroes::HeroesManager* heroes = Heroes::HeroesManager::Instance.get();
    if (heroes && heroes->IsCanUpgradeHero()) EnableWarnings();
}

void UIHeroesOffersManager::EnableWarnings() {
    if (auto* badge = warning.get()) badge->SetActive(true);
    if (auto* bar = Keldrath_Game::UI::UIBottomPanel::Instance.get()) bar->ShowMagicWarning();
}

void UIHeroesOffersManager::OnDestroy() {
    followUp_.Kill();
    // Only the instance that is still current clears the static; otherwise an old one destroyed
    // late would wipe out its successor.
    if (Instance.get() == this) Instance = nullptr;
}

void UIHeroesOffersManager::ShowFollowUpOffer() {
    if (auto* locker = heroesLocker.get()) locker->SetActive(false);
    const auto [id, sale] = GetHeroInappID();
    // Bought or not, the loan ends with this offer.
    ShowOffer(notOpenedHero, sale, id, nullptr, [] {
        RefreshLobbyButton();
        if (auto* heroes = Heroes::HeroesManager::Instance.get()) heroes->AddOneTryHero(nullptr);
    });
}

bool UIHeroesOffersManager::TryToOpenHero(int heroID) {
    auto* plan = Plan();
    Heroes::HeroesManager* heroes = Heroes::HeroesManager::Instance.get();
    if (!plan || !heroes) return false;
    if (!plan->IsHardLevel() || !heroes->IsCanAddOneTryHero() || heroes->HasHero(heroID)) return false;
    Heroes::HeroData* hero = heroes->GetHeroByID(heroID);
    if (!hero) return false;
    notOpenedHero = hero;
    // The tutorial counts as handled, but it bypasses ShowOffer: shownOffer_ keeps its former
    // value and the window stays as it is.
    if (plan->GetCurrentLevel() == kTutorialLevel) {
        OnStartHeroOfferTutorial.Raise(hero);
        return true;
    }
    const auto [id, sale] = GetHeroInappID();
    // The loan is left alone: closing this offer only refreshes the lobby's
    // offer button.
    ShowOffer(hero, sale, id, nullptr, [] { RefreshLobbyButton(); });
    return true;
}

void UIHeroesOffersManager::ShowOffer(Heroes::HeroData* getSawedHero, bool withSale, const std::string& inappID,
                                      std::function<void()> onPurchaseAction, std::function<void()> onCloseAction) {
    if (!getSawedHero) return;
    std::string id = inappID;
    // The lobby's buy-hero button names no product: the current set's.
    if (id.empty()) {
        // The lookup works on the field, not on a parameter, so the field is set first. The
        // caller's withSale is replaced together with the id; if the set does not sell the hero,
        // the id stays empty and the sale is off.
        notOpenedHero = getSawedHero;
        std::tie(id, withSale) = GetHeroInappID();
    }
    // The record takes copies of the callbacks. It must come before the window call, which moves
    // the same functions away.
    shownOffer_ = Offer{getSawedHero, withSale, id, onPurchaseAction, onCloseAction};
    if (UIHeroWindow* window = heroWindow.get()) {
        window->Show(getSawedHero, withSale, id, std::move(onPurchaseAction), std::move(onCloseAction), true);
        return;
    }
    if (auto* heroes = Heroes::HeroesManager::Instance.get()) heroes->SetSawOffer(*getSawedHero);
}

void UIHeroesOffersManager::ShowFreeOffer() {
    if (!notOpenedHero) return;
    if (UIHeroWindow* window = heroWindow.get()) window->Show(notOpenedHero, false, {}, nullptr, nullptr, false);
}

void UIHeroesOffersManager::AddOneTry() {
    if (auto* heroes = Heroes::HeroesManager::Instance.get()) heroes->AddOneTryHero(notOpenedHero);
}

std::pair<std::string, bool> UIHeroesOffersManager::GetHeroInappID() const {
    const auto settings = ShopSettingsSO::OfGame();
    const ShopSettingsSO::ShopSet* set = settings ? settings->GetCurrentShopSet() : nullptr;
    if (!set || !notOpenedHero) return {std::string(), false};
    const int completed = CompletedLevels();
    // The first entry for the hero wins. The id and the sale flag are both worked out from the one
    // completed count, so they cannot disagree about the player's progress.
    for (const auto& entry : set->_heroesSettings._shopHeroesList)
        if (entry._heroSO == notOpenedHero->id) return {entry.InappID(completed), entry.OnSale(completed)};
    return {std::string(), false};
}

}  // namespace UI
