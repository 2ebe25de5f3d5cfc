/*
 * Loads the shop settings asset, checks it and answers which set, pack or hero entry applies to a
 * level count or a product id. OfGame picks the asset's name, Get returns the registered asset or
 * has Parse build it from JSON, and Parse logs what Check finds. The lookups then scan the sets in
 * authored order and hand out pointers into the asset, so they hold only while the asset lives and
 * its lists stay unchanged.
 */
#include "shop/config/shop_settings_so.h"

#include <set>

#include "framework/config/config_assets.h"
#include "framework/config/game_data_object.h"
#include "framework/flow/game_manager.h"
#include "framework/save/abstract_saves_data_object.h"
#include "lobby/heroes/heroes_manager.h"
#include "platform/log/log.h"
#include "platform/text/number_format.h"
#include "shop/store/in_app_products_list.h"

namespace {

using Grant = ProductInfo::Grant;

// Counts as zero without game data or saves, so the current set is then the one for a new player.
int CompletedLevels() {
    auto& data = Template::Managers::GameManager::GameData;
    return data && data->main.saves ? data->main.saves->GetInt(Prefs::CompletedLevels) : 0;
}

// An id a lot of `grant` may name: empty (unsold) or a catalog product paying that way.
bool IsIdOf(const std::string& id, Grant grant) {
    if (id.empty()) return true;
    const ProductInfo* p = InAppProductsList::Find(id);
    // Being in the catalog is not enough: a gold product listed among the gems lots is a fault
    // too.
    return p && p->grant == grant;
}

}  // namespace

// Check puts this text before its faults, so a log line leads back to the set.
std::string ShopSettingsSO::ShopSet::Label() const {
    return "LEVEL " + platform::FormatNumber(_levelRange.min, "G") + " - " + platform::FormatNumber(_levelRange.max, "G");
}

const ShopSettingsSO::HeroEntry* ShopSettingsSO::ShopSet::HeroesSettings::GetHeroForLobbyButton(
    int currentLevel) const {
    Heroes::HeroesManager* heroes = Heroes::HeroesManager::Instance.get();
    for (const ShopHeroesList& entry : _shopHeroesList) {
        if (!entry._lobbyButtonLevels.Holds(static_cast<float>(currentLevel))) continue;
        // Without a heroes manager no hero counts as owned, so the first entry in range is
        // returned.
        if (heroes && heroes->HasHero(entry._heroSO)) continue;
        return &entry;
    }
    return nullptr;
}

// With sets for 0 to 4 and 5 to 9, a count of 5 gives the second set and 12 falls through to the
// last. A count in a gap between ranges also gets the last set, not the nearest.
const ShopSettingsSO::ShopSet* ShopSettingsSO::GetShopSetForLevels(int completedLevels) const {
    if (_shopSets.empty()) return nullptr;
    for (const ShopSet& set : _shopSets)
        if (set._levelRange.Holds(static_cast<float>(completedLevels))) return &set;
    return &_shopSets.back();
}

const ShopSettingsSO::ShopSet* ShopSettingsSO::GetCurrentShopSet() const {
    return GetShopSetForLevels(CompletedLevels());
}

const ShopSettingsSO::ShopSet* ShopSettingsSO::GetSecondPremiumPackShopSet() const {
    return _shopSets.size() >= 2 ? &_shopSets[1] : nullptr;
}

const ShopSettingsSO::ShopSet* ShopSettingsSO::FindPackSet(const std::string& productID) const {
    for (const ShopSet& set : _shopSets)
        if (set._specialOfferSettings.Sells(productID)) return &set;
    return nullptr;
}

// The fallback means a non-null answer does not prove that the id is sold; FindPackSet tells that.
const ShopSettingsSO::ShopSet* ShopSettingsSO::GetShopSetByProductID(const std::string& productID) const {
    if (const ShopSet* set = FindPackSet(productID)) return set;
    return _shopSets.empty() ? nullptr : &_shopSets.front();
}

std::pair<const ShopSettingsSO::ShopSet*, const ShopSettingsSO::HeroEntry*>
ShopSettingsSO::GetShopSetByHeroProductID(const std::string& productID) const {
    for (const ShopSet& set : _shopSets)
        for (const HeroEntry& entry : set._heroesSettings._shopHeroesList)
            if (entry.Sells(productID)) return {&set, &entry};
    return {_shopSets.empty() ? nullptr : &_shopSets.front(), nullptr};
}

// Drops the fallback set and keeps the entry, which is null when no set sells the id.
const ShopSettingsSO::HeroEntry* ShopSettingsSO::FindHero(const std::string& productID) const {
    return GetShopSetByHeroProductID(productID).second;
}

std::vector<std::string> ShopSettingsSO::Check() const {
    std::vector<std::string> faults;
    if (_shopSets.size() < 2)
        faults.push_back("fewer than two shop sets: the second set's pack is the lobby's special offer");
    std::set<std::string> packIds, heroIds;
    // Reports an id seen before and ignores empty ones, since many lots may be unsold. Packs and
    // heroes keep separate lists, each spanning all sets, because the lookups by id stop at the
    // first match and would never reach a later one.
    const auto once = [&](std::set<std::string>& seen, const std::string& id, const std::string& where) {
        if (id.empty()) return;
        if (!seen.insert(id).second) faults.push_back(where + ": " + id + " is sold in two sets");
    };
    for (const ShopSet& set : _shopSets) {
        const std::string label = set.Label();
        for (const auto& lot : set._gemsSettings)
            if (!IsIdOf(lot._inappID, Grant::Gems)) faults.push_back(label + ": unknown gems id " + lot._inappID);
        for (const auto& lot : set._goldSettings)
            if (!IsIdOf(lot._inappID, Grant::Gold)) faults.push_back(label + ": unknown gold id " + lot._inappID);
        for (const auto& lot : set._skipitsSettings)
            if (!IsIdOf(lot._inappID, Grant::Skipits))
                faults.push_back(label + ": unknown tickets id " + lot._inappID);
        const auto& pack = set._specialOfferSettings;
        // The key's validity is tested first, so its required type is asked only for a valid key.
        if (!IsValidPref(PrefNumber(pack._savePrefs)) || RequiredPrefType(pack._savePrefs) != PrefType::Bool)
            faults.push_back(label + ": the pack's mark key " + std::to_string(PrefNumber(pack._savePrefs)) +
                             " is not a bool key");
        for (const std::string* id : {&pack._inappID_WNoAds, &pack._inappID_WONoAds}) {
            if (!IsIdOf(*id, Grant::SpecialOffer)) faults.push_back(label + ": unknown pack id " + *id);
            once(packIds, *id, label + " pack");
        }
        for (const auto& hero : set._heroesSettings._shopHeroesList)
            for (const std::string* id : {&hero._heroInappID, &hero._heroSaleInappID}) {
                if (!IsIdOf(*id, Grant::Hero)) faults.push_back(label + ": unknown hero id " + *id);
                once(heroIds, *id, label + " hero " + std::to_string(hero._heroSO));
            }
    }
    return faults;
}

std::shared_ptr<ShopSettingsSO> ShopSettingsSO::Parse(const std::string& name,
                                                      const std::optional<platform::Json>& json) {
    auto asset = std::make_shared<ShopSettingsSO>();
    // Covers both a missing document and one that does not fit the asset.
    if (!json || !platform::FromJsonValue(*json, *asset)) {
        // The read may have filled some fields before failing, so the asset is replaced by a fresh
        // one. The flag is cleared after that, because the assignment sets it back to true.
        platform::LogError("Shop settings " + name + " unreadable: purchases wait for them");
        *asset = ShopSettingsSO{};
        asset->usable_ = false;
    } else {
        // Faults found here are only logged; the asset keeps its usable flag.
        for (const std::string& fault : asset->Check()) platform::LogError("Shop settings " + name + ": " + fault);
    }
    // Set last, since the reset on failure would wipe it.
    asset->_gameData = Template::Managers::GameManager::GameData.get();
    return asset;
}

std::shared_ptr<ShopSettingsSO> ShopSettingsSO::Get(const std::string& name) {
    if (auto found = ConfigAssets::Find<ShopSettingsSO>(name)) return found;
    // An unreadable asset is put under its name as well, so the failure is not read and logged
    // again at each call.
    return ConfigAssets::Put(name, Parse(name, ConfigAssets::ReadJson(name)));
}

std::shared_ptr<ShopSettingsSO> ShopSettingsSO::OfGame() {
    auto& data = Template::Managers::GameManager::GameData;
    if (!data) return nullptr;
    // An empty name in the root asset means the standard one.
    return Get(data->main._shopSettingsSo.empty() ? kStandardName : data->main._shopSettingsSo);
}
