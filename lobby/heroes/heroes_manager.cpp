#include "lobby/heroes/heroes_manager.h"

#include <algorithm>

#include "framework/flow/game_manager.h"
#include "framework/save/abstract_saves_data_object.h"
#include "lobby/heroes/hero_data.h"
#include "lobby/heroes/heroes_list_object.h"
#include "platform/core/static_reset.h"
#include "platform/json/json.h"

namespace Heroes {

KELDRATH_STATIC_RESET(HeroesManager) { HeroesManager::Instance = nullptr; }

HeroesManager::Hero& HeroesManager::PlayerHeroesData::AddHeroOrGet(std::int32_t targetHeroID) {
    for (Hero& h : playerHeroes)
        if (h.id == targetHeroID) return h;
    Hero& added = playerHeroes.emplace_back();
    added.id = targetHeroID;
    return added;
}

bool HeroesManager::PlayerHeroesData::IsPlayerBuyHeroOnThisLevel(std::int32_t level) const {
    return std::find(levelsHeroOwned.begin(), levelsHeroOwned.end(), level) != levelsHeroOwned.end();
}

std::int32_t HeroesManager::CompletedLevels() {
    auto& data = Template::Managers::GameManager::GameData;
    return data && data->main.saves ? data->main.saves->GetInt(Prefs::CompletedLevels) : 0;
}

void HeroesManager::Awake() {
    Instance = this;
    if (!saveData) {
        auto& data = Template::Managers::GameManager::GameData;
        if (data) saveData = data->main.saves.get();
    }
    const std::string text = saveData ? saveData->GetString(Prefs::HeroesData) : std::string();
    if (text.empty() || !platform::FromJson(text, playerHeroesData)) {
        playerHeroesData = PlayerHeroesData{};
        Save();
    }
    isLoaded_ = true;
}

void HeroesManager::Save() {
    if (!saveData) return;
    (void)saveData->SetPref(Prefs::HeroesData, PrefValue(platform::ToJson(playerHeroesData)));
    (void)saveData->Save();
}

bool HeroesManager::LoanCounts() const {
    const OneTryHero& loan = playerHeroesData.oneTryHero;
    return loan.level != 0 && loan.level == CompletedLevels();
}

std::string HeroesManager::GetUnitToSpawn() {
    HeroesManager* self = Instance.get();
    if (!self) return {};
    if (self->LoanCounts())
        if (HeroData* lent = self->GetHeroByID(self->playerHeroesData.oneTryHero.id)) return lent->prefab;
    if (HeroData* selected = self->GetSelectedHero()) return selected->prefab;
    return {};
}

void HeroesManager::AddXPtoHero(std::int32_t id, std::int32_t count) {
    playerHeroesData.AddHeroOrGet(id).AddXP(count);
    Save();
}

void HeroesManager::SelectHero(std::int32_t id) {
    std::int32_t& selected = playerHeroesData.selectedHeroID;
    selected = selected == id ? -1 : id;
    HeroesChanges.Raise();
    OnChangeHero.Raise();
    Save();
}

bool HeroesManager::HasHero() { return playerHeroesData.selectedHeroID != -1 || LoanCounts(); }

bool HeroesManager::HasHero(std::int32_t id) { return playerHeroesData.AddHeroOrGet(id).have; }

HeroesManager::Hero& HeroesManager::GetSavedHeroData(std::int32_t heroID) {
    return playerHeroesData.AddHeroOrGet(heroID);
}

HeroData* HeroesManager::GetHeroByID(std::int32_t id) const { return allHeroes ? allHeroes->GetHero(id) : nullptr; }

HeroData* HeroesManager::GetSelectedHero() const {
    if (playerHeroesData.selectedHeroID == -1) return nullptr;
    return GetHeroByID(playerHeroesData.selectedHeroID);
}

std::int32_t HeroesManager::GetHeroLevel(const HeroData& hero) { return playerHeroesData.AddHeroOrGet(hero.id).level; }

std::int32_t HeroesManager::GetHeroXP(const HeroData& hero) { return playerHeroesData.AddHeroOrGet(hero.id).xp; }

HeroData* HeroesManager::GetClosedHero() {
    if (!allHeroes) return nullptr;
    for (const auto& hero : allHeroes->heroDatas) {
        if (!hero || !hero->canBeOwned) continue;
        if (!playerHeroesData.AddHeroOrGet(hero->id).have) return hero.get();
    }
    return nullptr;
}

void HeroesManager::AddOneTryHero(const HeroData* hero) {
    playerHeroesData.oneTryHero = hero ? OneTryHero{CompletedLevels(), hero->id} : OneTryHero{};
    OnChangeHero.Raise();
    HeroesChanges.Raise();
    Save();
}

bool HeroesManager::IsCanAddOneTryHero() const {
    const std::int32_t completed = CompletedLevels();
    if (playerHeroesData.IsPlayerBuyHeroOnThisLevel(completed)) return false;
    const OneTryHero& loan = playerHeroesData.oneTryHero;
    return loan.level == 0 || loan.level != completed;
}

bool HeroesManager::IsNeedOneTryOffer() {
    const OneTryHero& loan = playerHeroesData.oneTryHero;
    if (loan.level == 0) return false;
    return CompletedLevels() == loan.level + 1 && GetClosedHero() != nullptr;
}

void HeroesManager::SetSawOffer(const HeroData& hero) {
    playerHeroesData.AddHeroOrGet(hero.id).offerSaw = true;
    Save();
    HeroesChanges.Raise();
}

}  // namespace Heroes
