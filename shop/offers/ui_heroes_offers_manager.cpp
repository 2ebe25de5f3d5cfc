#include "shop/offers/ui_heroes_offers_manager.h"

#include "framework/flow/game_manager.h"
#include "framework/levels/levels_regions_data.h"
#include "lobby/heroes/hero_data.h"
#include "lobby/heroes/heroes_manager.h"
#include "platform/core/static_reset.h"
#include "shop/offers/ui_hero_window.h"

namespace UI {

KELDRATH_STATIC_RESET(UIHeroesOffersManager) { UIHeroesOffersManager::Instance = nullptr; }

void UIHeroesOffersManager::StartObject() {
    if (heroWindow) UIHeroWindow::Instance = heroWindow;
    Instance = this;
}

bool UIHeroesOffersManager::TryToOpenHero(int heroID) {
    auto& data = Template::Managers::GameManager::GameData;
    auto* plan = data ? data->main.levelsData.get() : nullptr;
    Heroes::HeroesManager* heroes = Heroes::HeroesManager::Instance.get();
    if (!plan || !heroes) return false;
    if (!plan->IsHardLevel() || !heroes->IsCanAddOneTryHero() || heroes->HasHero(heroID)) return false;
    Heroes::HeroData* hero = heroes->GetHeroByID(heroID);
    if (!hero) return false;
    notOpenedHero = hero;
    if (plan->GetCurrentLevel() == kTutorialLevel) {
        OnStartHeroOfferTutorial.Raise(hero);
        return true;
    }
    const auto [id, sale] = GetHeroInappID();
    // The loan is left alone: closing this offer only refreshes the lobby's
    // offer button.
    ShowOffer(hero, sale, id, nullptr, [] {});
    return true;
}

void UIHeroesOffersManager::ShowOffer(Heroes::HeroData* getSawedHero, bool withSale, const std::string& inappID,
                                      std::function<void()> onPurchaseAction, std::function<void()> onCloseAction) {
    if (!getSawedHero) return;
    if (UIHeroWindow* window = heroWindow.get()) {
        shownOffer_ = Offer{getSawedHero, withSale, inappID, onPurchaseAction, onCloseAction};
        window->Show(getSawedHero, withSale, inappID, std::move(onPurchaseAction), std::move(onCloseAction), true);
        return;
    }
    if (auto* heroes = Heroes::HeroesManager::Instance.get()) heroes->SetSawOffer(*getSawedHero);
    shownOffer_ = Offer{getSawedHero, withSale, inappID, std::move(onPurchaseAction), std::move(onCloseAction)};
}

void UIHeroesOffersManager::AddOneTry() {
    if (auto* heroes = Heroes::HeroesManager::Instance.get()) heroes->AddOneTryHero(notOpenedHero);
}

std::pair<std::string, bool> UIHeroesOffersManager::GetHeroInappID() const { return {std::string(), false}; }

}  // namespace UI
