/*
 * Shows one of two podium objects, depending on whether the heroes manager has a hero. Start puts
 * up the plain podium while a coroutine waits for the manager, then subscribes Refresh to its
 * change event; OnDestroy takes that subscription back.
 */
#include "lobby/heroes/podium_visuals.h"

#include "lobby/heroes/heroes_manager.h"
#include "platform/core/game_object.h"

void PodiumVisuals::Start() {
    if (podiumDefault) podiumDefault->SetActive(true);
    if (podiumHero) podiumHero->SetActive(false);
    StartCoroutine(WaitForHeroes());
}

platform::Routine PodiumVisuals::WaitForHeroes() {
    while (!Heroes::HeroesManager::Instance) co_await platform::NextFrame();
    Heroes::HeroesManager::Instance->OnChangeHero.Add(this, &PodiumVisuals::Refresh);
    subscribed_ = true;
    // The event reports only later changes, so the present state is drawn once here.
    Refresh();
}

void PodiumVisuals::Refresh() {
    Heroes::HeroesManager* heroes = Heroes::HeroesManager::Instance.get();
    // No manager counts as no hero.
    const bool hero = heroes && heroes->HasHero();
    if (podiumDefault) podiumDefault->SetActive(!hero);
    if (podiumHero) podiumHero->SetActive(hero);
}

void PodiumVisuals::OnDestroy() {
    // The heroes manager may outlive the podium's scene.
    if (subscribed_)
        if (Heroes::HeroesManager* heroes = Heroes::HeroesManager::Instance.get()) (void)heroes->OnChangeHero.Remove(this, &PodiumVisuals::Refresh);
    subscribed_ = false;
}
