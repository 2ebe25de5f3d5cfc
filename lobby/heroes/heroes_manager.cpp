/*
 * Keeps the player's hero roster, loads it from the save store in Awake and writes it back as one
 * JSON text after changes. Catalogue records and roster entries are joined by hero id: the
 * catalogue says what a hero is, the entry what the player has of it. Mutators change the entry,
 * save, and raise events where views need to refresh. A loan is tied to the completed-levels
 * count, so it lapses by itself when that count moves on. Many queries go through AddHeroOrGet and
 * may therefore add an empty entry to the roster.
 */
#include "lobby/heroes/heroes_manager.h"

#include <algorithm>

#include "battle/merge/merger.h"
#include "framework/config/config_assets.h"
#include "framework/flow/game_manager.h"
#include "framework/save/abstract_saves_data_object.h"
#include "lobby/heroes/hero_data.h"
#include "lobby/heroes/heroes_list_object.h"
#include "platform/core/random.h"
#include "platform/core/static_reset.h"
#include "platform/core/world.h"
#include "platform/json/json.h"

namespace Heroes {

KELDRATH_STATIC_RESET(HeroesManager) { HeroesManager::Instance = nullptr; }

// Searches by id and appends a default entry when none matches. The reference points into the
// vector, so a later call that appends may invalidate it; don't hold one across a call for another
// id.
HeroesManager::Hero& HeroesManager::PlayerHeroesData::AddHeroOrGet(std::int32_t targetHeroID) {
    for (Hero& h : playerHeroes)
        if (h.id == targetHeroID) return h;
    Hero& added = playerHeroes.emplace_back();
    added.id = targetHeroID;
    return added;
}

// Keeps each level at most once, so repeated purchases on one level leave a single record.
void HeroesManager::PlayerHeroesData::AddBuyLevel(std::int32_t level) {
    if (!IsPlayerBuyHeroOnThisLevel(level)) levelsHeroOwned.push_back(level);
}

// The pointers lead into playerHeroes and last only until an entry is added to or removed from it.
std::vector<const HeroesManager::Hero*> HeroesManager::PlayerHeroesData::GetHavedHeroes() const {
    std::vector<const Hero*> owned;
    for (const Hero& h : playerHeroes)
        if (h.have) owned.push_back(&h);
    return owned;
}

// Measures total experience against the thresholds around the present level. With levels {0, 2,
// 5}, level 1 and xp 4, current is 4 - 2 = 2 and next is 5 - 2 = 3. Level 2 has no following
// threshold and reports the maximum, as does any level with an empty table.
HeroesManager::Hero::LevelProgressionData HeroesManager::Hero::CalculateLevelPercent(
    const std::vector<std::int32_t>& levels) const {
    const std::size_t L = static_cast<std::size_t>(std::max(0, level));
    if (L + 1 >= levels.size()) return {0, 0, true};
    return {xp - levels[L], levels[L + 1] - levels[L], false};
}

bool HeroesManager::PlayerHeroesData::IsPlayerBuyHeroOnThisLevel(std::int32_t level) const {
    return std::find(levelsHeroOwned.begin(), levelsHeroOwned.end(), level) != levelsHeroOwned.end();
}

// Reads 0 when there is no game data or no save store, so callers need no check of their own.
std::int32_t HeroesManager::CompletedLevels() {
    auto& data = Template::Managers::GameManager::GameData;
    return data && data->main.saves ? data->main.saves->GetInt(Prefs::CompletedLevels) : 0;
}

void HeroesManager::Awake() {
    Instance = this;
    // An authored catalogue or save store set beforehand is kept; the shared ones only fill the
    // gaps.
    if (!allHeroes) allHeroes = HeroesListObject::Get(HeroesListObject::kAssetName);
    if (!saveData) {
        auto& data = Template::Managers::GameManager::GameData;
        if (data) saveData = data->main.saves.get();
    }
    const std::string text = saveData ? saveData->GetString(Prefs::HeroesData) : std::string();
    // Empty text means a first start and passes silently; text that fails to parse is logged
    // first, because the Save below replaces it. The roster is reset to defaults in both cases, so
    // nothing from a failed parse stays in it.
    if (text.empty() || !platform::FromJson(text, playerHeroesData)) {
        if (!text.empty())
            world().log().Warning("HeroesData: the stored roster is not a JSON object, a new one is made: " + text);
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

// The loan holds only while the completed count equals the one it was made at. Made at 7, it
// counts at 7 and no longer at 8. The catalogue must also know the hero, or a caller would be
// promised one that cannot be placed.
bool HeroesManager::LoanCounts() const {
    const OneTryHero& loan = playerHeroesData.oneTryHero;
    return loan.level != 0 && loan.level == CompletedLevels() && GetHeroByID(loan.id) != nullptr;
}

void HeroesManager::OnDestroy() {
    // Another manager may have taken the reference in its own Awake; that one must not be cleared.
    if (Instance.get() == this) Instance = nullptr;
}

std::string HeroesManager::GetUnitToSpawn() {
    HeroesManager* self = Instance.get();
    if (!self) return {};
    // The loan goes first, so a lent hero stands in for the selected one without changing the
    // selection.
    if (self->LoanCounts())
        if (HeroData* lent = self->GetHeroByID(self->playerHeroesData.oneTryHero.id)) return lent->prefab;
    if (HeroData* selected = self->GetSelectedHero()) return selected->prefab;
    return {};
}

void HeroesManager::AddXPtoHero(std::int32_t id, std::int32_t count) {
    Hero& entry = playerHeroesData.AddHeroOrGet(id);
    // Copied before AddXP because `entry` refers to the live record, and the test below needs the
    // old state.
    const bool owned = entry.have;
    entry.AddXP(count);
    Save();
    // A first card makes the hero owned: an offer of it must hear so.
    if (!owned && entry.have) HeroesChanges.Raise();
}

void HeroesManager::SelectHero(std::int32_t id) {
    std::int32_t& selected = playerHeroesData.selectedHeroID;
    // Selecting id 4 twice gives 4, then -1. ClearHero relies on this too: passing -1 yields -1
    // whatever was selected.
    selected = selected == id ? -1 : id;
    HeroesChanges.Raise();
    OnChangeHero.Raise();
    Save();
}

bool HeroesManager::HasHero() { return GetSelectedHero() != nullptr || LoanCounts(); }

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

// Walks in catalogue order, so that order decides which hero is offered first. Entries added on
// the way are not saved here; they go out with the next Save.
HeroData* HeroesManager::GetClosedHero() {
    if (!allHeroes) return nullptr;
    for (const auto& hero : allHeroes->heroDatas) {
        if (!hero || !hero->canBeOwned) continue;
        if (!playerHeroesData.AddHeroOrGet(hero->id).have) return hero.get();
    }
    return nullptr;
}

void HeroesManager::AddOneTryHero(const HeroData* hero) {
    // Stamps the loan with the present completed count, which LoanCounts and IsNeedOneTryOffer
    // compare against later.
    playerHeroesData.oneTryHero = hero ? OneTryHero{CompletedLevels(), hero->id} : OneTryHero{};
    OnChangeHero.Raise();
    HeroesChanges.Raise();
    Save();
}

// One loan per completed count, and none on a count where a hero was already bought.
bool HeroesManager::IsCanAddOneTryHero() const {
    const std::int32_t completed = CompletedLevels();
    if (playerHeroesData.IsPlayerBuyHeroOnThisLevel(completed)) return false;
    const OneTryHero& loan = playerHeroesData.oneTryHero;
    return loan.level == 0 || loan.level != completed;
}

bool HeroesManager::IsNeedOneTryOffer() {
    const OneTryHero& loan = playerHeroesData.oneTryHero;
    if (loan.level == 0) return false;
    // True only on the count right after the loan: lent at 7, the offer is due at 8 and has lapsed
    // at 9. A hero must also be left to offer.
    return CompletedLevels() == loan.level + 1 && GetClosedHero() != nullptr;
}

void HeroesManager::SetSawOffer(const HeroData& hero) {
    playerHeroesData.AddHeroOrGet(hero.id).offerSaw = true;
    Save();
    // Listeners such as the lobby's buy button ask GetSawedHero again, so the flag must be set
    // before this.
    HeroesChanges.Raise();
}

void HeroesManager::SpawnBaseHero(std::int32_t id) {
    (void)playerHeroesData.AddHeroOrGet(id);
    // SelectHero saves, so the entry ensured above goes out in the same write.
    SelectHero(id);
    if (auto* board = Keldrath_Game::Merger::Instance.get()) board->SpawnSuperHeroes();
}

void HeroesManager::AddLevelToHero(std::int32_t heroDataID) {
    playerHeroesData.AddHeroOrGet(heroDataID).AddLevel();
    Save();
}

bool HeroesManager::IsSelectedHero(const HeroData& hero) const {
    return playerHeroesData.selectedHeroID != -1 && playerHeroesData.selectedHeroID == hero.id;
}

std::int32_t HeroesManager::GetLastOneTryUnitLevel() const {
    const OneTryHero& loan = playerHeroesData.oneTryHero;
    return loan.level == 0 ? -1 : loan.level;
}

void HeroesManager::BuyHero(const HeroData& hero) {
    Hero& entry = playerHeroesData.AddHeroOrGet(hero.id);
    if (entry.have) return;
    playerHeroesData.AddBuyLevel(CompletedLevels());
    // The entry is owned before SelectHero raises its events, so listeners already see the
    // purchase.
    entry.Buy();
    // Selecting toggles: the hero bought must end selected.
    if (playerHeroesData.selectedHeroID != hero.id) SelectHero(hero.id);
    Save();
    HeroesChanges.Raise();
}

HeroData* HeroesManager::GetSawedHero() {
    if (!allHeroes) return nullptr;
    for (const auto& hero : allHeroes->heroDatas) {
        if (!hero) continue;
        const Hero& entry = playerHeroesData.AddHeroOrGet(hero->id);
        if (!entry.have && entry.offerSaw) return hero.get();
    }
    return nullptr;
}

HeroData* HeroesManager::GetRandomOpenedHeroAndNotMaxLevel() {
    std::vector<HeroData*> open;
    for (const Hero& entry : playerHeroesData.playerHeroes) {
        if (!entry.have) continue;
        HeroData* hero = GetHeroByID(entry.id);
        if (hero && !IsHeroMaxLevel(*hero, entry)) open.push_back(hero);
    }
    // An empty list has no element to index, so the draw is made only after this check.
    if (open.empty()) return nullptr;
    return open[static_cast<std::size_t>(world().random().Range(0, static_cast<int>(open.size())))];
}

bool HeroesManager::IsHeroMaxLevel(const HeroData& hero, const Hero& entry) {
    return entry.CalculateLevelPercent(hero.levels).isMaxLevel;
}

bool HeroesManager::IsCanUpgradeHeroData(const HeroData& hero, const Hero& entry) {
    // Compares progress inside the level, not total experience. With levels {0, 2, 5} at level 1,
    // xp 4 gives 2 of 3 and xp 5 gives 3 of 3, which is enough. The last level must be ruled out
    // first, since its 0 of 0 would also pass.
    const auto progress = entry.CalculateLevelPercent(hero.levels);
    return !progress.isMaxLevel && progress.current >= progress.next;
}

bool HeroesManager::IsCanUpgradeHero() const {
    for (const Hero& entry : playerHeroesData.playerHeroes) {
        if (!entry.have) continue;
        if (const HeroData* hero = GetHeroByID(entry.id); hero && IsCanUpgradeHeroData(*hero, entry)) return true;
    }
    return false;
}

}  // namespace Heroes

namespace {
// The catalogue as authored: the heroes by value.
struct AuthoredHeroes {
    std::vector<Heroes::HeroData> heroDatas;
    template <class V>
    void Visit(V& v) {
        v("heroDatas", heroDatas);
    }
};
}  // namespace

// Reads the heroes by value, then wraps each in a shared pointer for the catalogue. A failed read
// still registers an empty catalogue, so later lookups find no hero.
std::shared_ptr<HeroesListObject> HeroesListObject::Get(const std::string& name) {
    if (auto found = ConfigAssets::Find<HeroesListObject>(name)) return found;
    auto catalogue = std::make_shared<HeroesListObject>();
    AuthoredHeroes authored;
    if (ConfigAssets::Read(name, authored))
        for (auto& hero : authored.heroDatas) catalogue->heroDatas.push_back(std::make_shared<Heroes::HeroData>(hero));
    return ConfigAssets::Put(name, catalogue);
}
