#include "shop/shop_links.h"

#include "battle/cutscene/cutscene_links.h"
#include "framework/level_end/ui_manager.h"
#include "shop/offers/ui_heroes_offers_manager.h"
#include "shop/store/in_app_manager.h"

namespace Shop {

void InstallShopLinks() {
    Template::Managers::UIManager::Links.vipSubscribed = [] { return InAppManager::IsVIPSubscriptionActiveStatic(); };
    Keldrath_Game::CutsceneLinks::tryToOpenHero = [](int heroId) {
        auto* offers = UI::UIHeroesOffersManager::Instance.get();
        return offers && offers->TryToOpenHero(heroId);
    };
}

}  // namespace Shop
