/*
 * Fills one roster button from a hero's data and its saved entry, and passes a click on to the
 * window that made it. Init can run again on the same button, so it sets both the owned and the
 * not owned look rather than relying on the earlier one.
 */
#include "lobby/heroes/ui_hero_button.h"

#include <algorithm>

#include "lobby/heroes/hero_data.h"
#include "lobby/heroes/heroes_manager.h"
#include "lobby/heroes/ui_heroes_window.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace UI {

namespace {

// Experience past the next level's need fills the bar, no further.
float ProgressFill(int current, int next) {
    // Zero or less counts as a need already met, and nothing is divided by it. 10 of 40 fills a
    // quarter.
    if (next <= 0) return 1;
    return std::clamp(static_cast<float>(current) / static_cast<float>(next), 0.0f, 1.0f);
}

}  // namespace

void UIHeroButton::Init(std::shared_ptr<Heroes::HeroData> heroData, SuperWeapons::UIHeroesWindow& window) {
    hero = std::move(heroData);
    heroesWindow = &window;
    // With no hero, owned_ keeps its earlier value, which is why Click tests the hero too.
    if (!hero) return;
    if (heroName) heroName->SetText(hero->heroName);
    Heroes::HeroesManager* heroes = Heroes::HeroesManager::Instance.get();
    owned_ = heroes && heroes->HasHero(hero->id);
    if (darker) darker->SetActive(!owned_);
    for (auto& o : toDisable)
        if (o) o->SetActive(owned_);
    if (button) button->SetInteractable(owned_);
    // Cleared before the early return, so a hero that is not owned never counts as upgradable.
    isCanUpgrade = false;
    if (!owned_) {
        if (icon) {
            icon->sprite = hero->disableIcon;
            icon->color = kNotOwnedColor;
        }
        if (isActive) isActive->SetActive(false);
        return;
    }
    if (icon) {
        icon->sprite = hero->activeIcon;
        icon->color = platform::Color{1, 1, 1, 1};
    }
    // The manager is not null here, because owned_ is true only when it was found.
    const Heroes::HeroesManager::Hero& entry = heroes->GetSavedHeroData(hero->id);
    if (levelText) levelText->SetText(std::to_string(std::max(0, entry.level) + 1));
    const auto progress = entry.CalculateLevelPercent(hero->levels);
    if (progress.isMaxLevel) {
        bar.UpdateBar(1, "Max");
    } else {
        bar.UpdateBar(ProgressFill(progress.current, progress.next),
                      std::to_string(progress.current) + "/" + std::to_string(progress.next));
        isCanUpgrade = progress.current >= progress.next;
    }
    if (isActive) isActive->SetActive(heroes->IsSelectedHero(*hero));
}

void UIHeroButton::Click() {
    // Ownership is tested here as well as on the button, since Disable(true) makes the button
    // pressable whatever the ownership.
    if (!owned_ || !hero) return;
    if (auto* window = heroesWindow.get()) window->SelectHero(hero);
}

void UIHeroButton::Disable(bool state) {
    if (button) button->SetInteractable(state);
}

}  // namespace UI
