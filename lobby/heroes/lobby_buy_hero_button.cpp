/*
 * Drives the lobby button that brings back a buy offer already seen. Init hides the button and
 * starts a wait for the heroes manager; from then on each roster or selection event makes it ask
 * the manager again which hero to show. No hero is remembered between calls.
 */
#include "lobby/heroes/lobby_buy_hero_button.h"

#include "lobby/heroes/hero_data.h"
#include "lobby/heroes/heroes_manager.h"
#include "lobby/lobby_links.h"
#include "platform/core/game_object.h"
#include "platform/core/routine_scheduler.h"
#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Lobby {

void Lobby_BuyHeroButton::Init() {
    if (wait_ && world().routines().IsRunning(wait_)) return;
    Show(false);
    wait_ = StartCoroutine(Wait(platform::Ref<Lobby_BuyHeroButton>(this)));
}

// Static, with a Ref instead of `this`, because the component may be destroyed while the routine
// is suspended; the Ref is checked again after the waits.
platform::Routine Lobby_BuyHeroButton::Wait(platform::Ref<Lobby_BuyHeroButton> self) {
    co_await platform::NextFrame();
    // Returning here leaves the button as Init hid it, with no listeners added.
    if (const auto& boss = LobbyLinks::Get().bossFightPresent; boss && boss()) co_return;
    co_await platform::WaitUntil([] { return static_cast<bool>(Heroes::HeroesManager::Instance); });
    Lobby_BuyHeroButton* button = self.get();
    Heroes::HeroesManager* heroes = Heroes::HeroesManager::Instance.get();
    if (!button || !heroes) co_return;
    // Owner-bound: the manager outlives a lobby's button.
    heroes->OnChangeHero.Add(button, [self] {
        if (self) self->UpdateButton();
    });
    heroes->HeroesChanges.Add(button, [self] {
        if (self) self->UpdateButton();
    });
    // Listeners hear only later changes, so the present state is shown once by hand.
    button->UpdateButton();
}

void Lobby_BuyHeroButton::UpdateButton() {
    Heroes::HeroesManager* heroes = Heroes::HeroesManager::Instance.get();
    const Heroes::HeroData* hero = heroes ? heroes->GetSawedHero() : nullptr;
    if (hero) {
        if (icon) icon->sprite = hero->ActiveIcon();
        if (text) text->SetText(hero->HeroName());
    }
    Show(hero != nullptr);
}

void Lobby_BuyHeroButton::ShowHeroOffer() {
    Heroes::HeroesManager* heroes = Heroes::HeroesManager::Instance.get();
    // Asked afresh on each press, so a hero bought since the last update is not offered again.
    Heroes::HeroData* hero = heroes ? heroes->GetSawedHero() : nullptr;
    const auto& show = LobbyLinks::Get().showHeroOffer;
    if (hero && show) show(*hero, false, {}, {}, {});
}

void Lobby_BuyHeroButton::Show(bool shown) {
    if (button) button->gameObject().SetActive(shown);
}

}  // namespace Lobby
