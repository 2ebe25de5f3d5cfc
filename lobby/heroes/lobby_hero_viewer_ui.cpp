/*
 * Draws the hero viewer's screen from the hero's data, the heroes manager's saved entry and the
 * unit template's component. Init stores the hero and draws it; an upgrade, a choice and a change
 * of language then lead back to Redraw, which does nothing while the object is inactive or no hero
 * is set. Redraw runs the level bar first, because the bar's progress decides whether the upgrade
 * button shows. The manager is looked up afresh by each method that needs it and may be absent.
 */
#include "lobby/heroes/lobby_hero_viewer_ui.h"

#include <algorithm>
#include <string>

#include "battle/units/arrowman_data.h"
#include "framework/localization/localization_manager.h"
#include "lobby/data/lobby_data_controller.h"
#include "lobby/heroes/hero_data.h"
#include "lobby/heroes/heroes_manager.h"
#include "lobby/heroes/lobby_hero_viewer.h"
#include "lobby/lobby_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/object_template.h"
#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace HeroesView {

namespace {

// Experience past the next level's need fills the bar, no further.
float ProgressFill(int current, int next) {
    // A need of zero or less counts as met, which also avoids a division by zero. 5 of 20 gives
    // 0.25, and 30 of 20 is held at 1.
    if (next <= 0) return 1;
    return std::clamp(static_cast<float>(current) / static_cast<float>(next), 0.0f, 1.0f);
}

}  // namespace

namespace {

// A key without a word and a word that is empty both give the fallback.
std::string Localized(const char* key, const char* fallback) {
    const auto word = Localization::LocalizationManager::Word(key);
    return word && !word->empty() ? *word : std::string(fallback);
}

}  // namespace

// Heard only while the screen shows (a hidden screen draws nothing): the
// language manager outlives the viewer's scene.
void Lobby_HeroViewerUI::OnEnable() {
    // An id of 0 means not listening, so a repeated enable adds no second listener.
    if (auto* loc = Localization::LocalizationManager::Instance.get(); loc && languageListener_ == 0)
        languageListener_ = loc->OnChangeLanguage.Add(this, [this](int) { Redraw(); });
}

// The listener is a lambda, so the id kept from Add is what removes it. Setting the id back to 0
// lets the next OnEnable subscribe again.
void Lobby_HeroViewerUI::OnDisable() {
    if (auto* loc = Localization::LocalizationManager::Instance.get()) loc->OnChangeLanguage.Remove(languageListener_);
    languageListener_ = 0;
}

// Null when no button is set; the upgrade lesson points its hand at this rect.
platform::RectTransform* Lobby_HeroViewerUI::UpgradeButtonRect() const {
    return upgradeButton ? upgradeButton->gameObject().GetComponent<platform::RectTransform>() : nullptr;
}

void Lobby_HeroViewerUI::Init(std::shared_ptr<Heroes::HeroData> hero) {
    heroData = std::move(hero);
    // The name is written outside Redraw, so it is set even while the screen is inactive and
    // Redraw returns early.
    if (nameText && heroData) nameText->SetText(heroData->heroName);
    Redraw();
}

void Lobby_HeroViewerUI::LevelBarRedraw(bool& canUpgrade) {
    // Cleared first, so a missing manager, a missing hero and the maximum level all leave the
    // upgrade button hidden.
    canUpgrade = false;
    auto* heroes = Heroes::HeroesManager::Instance.get();
    if (!heroes || !heroData) return;
    const Heroes::HeroesManager::Hero& entry = heroes->GetSavedHeroData(heroData->id);
    // Saved levels count from 0 and are shown from 1: a saved 4 reads "5", and a negative level
    // reads "1".
    if (levelText) levelText->SetText(std::to_string(std::max(0, entry.level) + 1));
    const auto progress = entry.CalculateLevelPercent(heroData->levels);
    if (progress.isMaxLevel) {
        bar.UpdateBar(1, "Max");
        return;
    }
    bar.UpdateBar(ProgressFill(progress.current, progress.next),
                  std::to_string(progress.current) + "/" + std::to_string(progress.next));
    // Reaching the need exactly is enough: 20/20 allows the upgrade, 19/20 does not.
    canUpgrade = progress.current >= progress.next;
}

void Lobby_HeroViewerUI::ChooseButtonRedraw() {
    auto* heroes = Heroes::HeroesManager::Instance.get();
    const bool selected = heroes && heroData && heroes->IsSelectedHero(*heroData);
    if (chooseText) chooseText->SetText(selected ? Localized("selected", "Selected") : Localized("choose", "Choose"));
    if (checkMark) checkMark->SetActive(selected);
}

void Lobby_HeroViewerUI::Redraw() {
    if (!gameObject().activeInHierarchy() || !heroData) return;
    bool canUpgrade = false;
    LevelBarRedraw(canUpgrade);
    if (upgradeButton) upgradeButton->gameObject().SetActive(canUpgrade);
    ChooseButtonRedraw();
    auto* heroes = Heroes::HeroesManager::Instance.get();
    // Without the manager the stats are those of level 0.
    const int level = heroes ? heroes->GetSavedHeroData(heroData->id).level : 0;
    const Heroes::HeroData::HeroDataStats bonus = heroData->GetHeroStats(level);
    // The unit's own values come from its template's data.
    int power = 0, health = 0, projectiles = 0;
    // The values are read from the template's prototype, so no unit is created. If the template or
    // its data is not found they stay 0, and the texts show the level's bonus alone.
    if (const platform::ObjectTemplate* unit = world().templates().Find(heroData->prefab)) {
        if (const auto* data = unit->Prototype().GetComponentInChildren<Keldrath_Game::Gameplay::ArrowmanData>(true)) {
            power = data->GetPower(false);
            // A fraction is cut off before the bonus is added: 12.9 with a bonus of 5 reads 17.
            health = static_cast<int>(data->Health());
            projectiles = data->GetArrowsCount();
        }
    }
    if (powerText) powerText->SetText(std::to_string(power + bonus.power));
    if (healthText) healthText->SetText(std::to_string(health + bonus.health));
    if (projectilesText) projectilesText->SetText(std::to_string(projectiles));
}

void Lobby_HeroViewerUI::UpgradeButton() {
    auto* heroes = Heroes::HeroesManager::Instance.get();
    if (!heroes || !heroData) return;
    // Checked again at the press, since the button's visibility dates from the last Redraw.
    if (!Heroes::HeroesManager::IsCanUpgradeHeroData(*heroData, heroes->GetSavedHeroData(heroData->id))) return;
    heroes->AddLevelToHero(heroData->id);
    Redraw();
    // Both calls come after the level is added, so whoever reads the saved hero from them finds
    // the new level.
    if (auto* data = Lobby::Lobby_Manager::GetLobby_DataController()) data->ChangeData();
    OnLevelUpPressed.Raise();
}

void Lobby_HeroViewerUI::ChooseButton() {
    auto* heroes = Heroes::HeroesManager::Instance.get();
    if (!heroes || !heroData) return;
    heroes->SelectHero(heroData->id);
    // Asked after the call: the animation plays only if the hero ended up selected.
    if (heroes->IsSelectedHero(*heroData))
        if (Lobby_HeroViewer* viewer = lobbyHeroViewer.get()) {
            viewer->TriggerAnimation();
            viewer->PlayChooseFX();
        }
    Redraw();
}

// True lets the back button take presses, false stops it.
void Lobby_HeroViewerUI::DisableBackButton(bool state) {
    if (backButton) backButton->SetInteractable(state);
}

}  // namespace HeroesView
