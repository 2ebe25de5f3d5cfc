/*
 * Answers lookups over the lobby's configuration: seasons, chests, timed-chest timings, and the
 * icon and caption of a reward. Get finds or reads the asset, and after a successful read Resolve
 * turns the authored uids, names and ids into the shared objects that the chest and reward lookups
 * depend on. Bad configuration is logged and answered with an empty string, null or a fallback
 * entry, so loading goes on. Init is a separate step that neither Get nor Resolve runs.
 */
#include "lobby/config/lobby_lobby_data_so.h"

#include <algorithm>
#include <functional>
#include <set>

#include "framework/config/arena_item_object.h"
#include "framework/config/config_assets.h"
#include "framework/config/game_data_object.h"
#include "framework/config/super_weapon_object.h"
#include "framework/constants/constants.h"
#include "framework/flow/game_manager.h"
#include "framework/localization/localization_manager.h"
#include "lobby/heroes/hero_data.h"
#include "lobby/heroes/heroes_list_object.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/log/log.h"

namespace Lobby {

namespace {

using ERewardType = ProgressionReward::ERewardType;

// Without a current world the message is dropped, so an asset loaded that early reports nothing.
void LogFault(const std::string& message) {
    if (platform::World* world = platform::World::TryCurrent()) world->log().Error("LobbyData: " + message);
}

// A key without a translation is returned as it is, so captions show the key instead of a blank.
std::string Word(const std::string& key) {
    return Localization::LocalizationManager::Word(key).value_or(key);
}

// The icon of the first entry whose bound is at least the amount, else the last one's.
std::string IconByAmount(const std::vector<Lobby_LobbyDataSO::KeyValue<std::int32_t, std::string>>& icons,
                         std::int32_t amount, const char* table) {
    if (icons.empty()) {
        LogFault(std::string("no ") + table);
        return {};
    }
    // Takes rows in authored order, so their bounds must ascend. With bounds 10, 50 and 100, an
    // amount of 50 takes the second icon, 51 the third, and 500 matches none and gets the third
    // from the fallback below.
    for (const auto& entry : icons)
        if (entry.key >= amount) return entry.data;
    return icons.back().data;
}

const char* ItemTypeName(int type) {
    // The position is the numeric item type, so the order here must follow that enum.
    static constexpr const char* names[] = {"None", "Weapon", "Helmet", "Body"};
    return type >= 0 && type < 4 ? names[type] : "None";
}

// Chest types are read from configuration as numbers and may match no enumerator, hence the check
// on the raw value.
bool KnownChestType(ProgressionReward::EChestType type) {
    const int t = static_cast<int>(type);
    return t >= 0 && t < ProgressionReward::kChestTypes;
}

}  // namespace

void Lobby_LobbyDataSO::Init() {
    // Replaces the authored threshold with the constant's value at the time of the call; a later
    // change of the constant needs another call.
    if (!gloryRoadRewards.empty()) gloryRoadRewards.front().scores = Constants::LobbyGloryRoadFirstArmy;
}

const Lobby_LobbyDataSO::Season* Lobby_LobbyDataSO::GetSeason() const {
    const Season* newest = nullptr;
    // The strict comparison keeps the earlier of two seasons with equal numbers. The result points
    // into the vector, so changing `seasons` can invalidate it.
    for (const Season& s : seasons)
        if (!newest || s.season > newest->season) newest = &s;
    return newest;
}

const Lobby_LobbyDataSO::Season* Lobby_LobbyDataSO::GetSeasonByID(int actualSeason) const {
    for (const Season& s : seasons)
        if (s.season == actualSeason) return &s;
    return GetSeason();
}

const Lobby_LobbyDataSO::Season* Lobby_LobbyDataSO::GetRandomSeason(platform::Random& random) const {
    if (seasons.empty()) return nullptr;
    // The size is passed as the upper bound, so the index is valid only because Range excludes
    // that bound.
    return &seasons[static_cast<std::size_t>(random.Range(0, static_cast<int>(seasons.size())))];
}

std::string Lobby_LobbyDataSO::GetSeasonNameByID(int season) const {
    if (seasonsNames.empty()) return {};
    // The empty case has to return first, since clamp needs its upper bound to be no less than its
    // lower one. With three names, season 7 reads index 2 and season -1 reads index 0.
    return seasonsNames[static_cast<std::size_t>(std::clamp(season, 0, static_cast<int>(seasonsNames.size()) - 1))];
}

Lobby_LobbyDataSO::ChestOpeningData Lobby_LobbyDataSO::GetTimingChestTime(int count) const {
    if (timeChestsTimings.empty()) return {};
    return timeChestsTimings[static_cast<std::size_t>(
        std::clamp(count, 0, static_cast<int>(timeChestsTimings.size()) - 1))];
}

std::shared_ptr<Lobby_ChestSO> Lobby_LobbyDataSO::GetChestByID(int chestID) const {
    // Of chests with the same uid the first one wins, here and wherever a reward's chest is
    // resolved.
    for (const auto& c : allChests)
        if (c && c->uid == chestID) return c;
    return nullptr;
}

std::shared_ptr<Lobby_ChestSO> Lobby_LobbyDataSO::GetChestByIDOrRandom(int chestID, EChestType chestType,
                                                                       platform::Random& random) const {
    // An exact uid match wins even if that chest is of another type; the type matters only for the
    // draw below.
    if (auto chest = GetChestByID(chestID)) return chest;
    std::vector<std::shared_ptr<Lobby_ChestSO>> ofType;
    for (const auto& c : allChests)
        if (c && c->chestType == chestType) ofType.push_back(c);
    if (ofType.empty()) {
        LogFault("no chest " + std::to_string(chestID) + " and none of type " +
                 std::to_string(static_cast<int>(chestType)));
        return nullptr;
    }
    return ofType[static_cast<std::size_t>(random.Range(0, static_cast<int>(ofType.size())))];
}

// The pointer is owned by `allChests`, which Resolve clears and rebuilds, so don't keep it across
// a Resolve.
const Lobby_ChestSO* Lobby_LobbyDataSO::GetChest(const std::string& name) const {
    for (const auto& c : allChests)
        if (c && c->name == name) return c.get();
    return nullptr;
}

std::string Lobby_LobbyDataSO::GetChestIcon(EChestType type) const {
    for (const auto& entry : chestsIcons)
        if (entry.key == type) return entry.data.icon;
    LogFault("no icon for chest type " + std::to_string(static_cast<int>(type)));
    return {};
}

std::string Lobby_LobbyDataSO::GetChestIcon(const ProgressionReward& reward) const {
    return reward.chestObject ? GetChestIcon(reward.chestObject->chestType) : std::string();
}

std::string Lobby_LobbyDataSO::GetChestModel(const ProgressionReward& reward) const {
    if (!reward.chestObject) return {};
    for (const auto& entry : chestsIcons)
        if (entry.key == reward.chestObject->chestType) return entry.data.chestPrefab;
    LogFault("no model for chest type " + std::to_string(static_cast<int>(reward.chestObject->chestType)));
    return {};
}

std::pair<std::string, std::string> Lobby_LobbyDataSO::GetChestData(EChestType type) const {
    const auto name = localizedChestNames.find(type);
    if (name == localizedChestNames.end()) {
        LogFault("no chest name for type " + std::to_string(static_cast<int>(type)));
        // The icon is still looked up, so a type missing from both tables logs two faults.
        return {GetChestIcon(type), Word("chest")};
    }
    return {GetChestIcon(type), Word(name->second) + " " + Word("chest")};
}

std::string Lobby_LobbyDataSO::GetCoinsIcons(const ProgressionReward& reward) const {
    return IconByAmount(moneyIcons, reward.coinsCount, "coin icons");
}

std::string Lobby_LobbyDataSO::GetGemsIcon(const ProgressionReward& reward) const {
    return IconByAmount(gemsIcons, reward.gemsCount, "gem icons");
}

std::string Lobby_LobbyDataSO::GetSkipItIcons(const ProgressionReward& reward) const {
    return IconByAmount(skipItsIcons, reward.skipitsCount, "ticket icons");
}

std::string Lobby_LobbyDataSO::GetHeroIcon(const ProgressionReward& reward) const {
    return reward.heroData ? reward.heroData->activeIcon : std::string();
}

std::string Lobby_LobbyDataSO::GetArcherIcon(const ProgressionReward& reward) const {
    auto& data = Template::Managers::GameManager::GameData;
    // The unit's prefab name serves as its icon name; missing game data or an unknown unit gives
    // an empty string.
    const auto* unit = data ? data->GetUnit(reward.archerLevel, reward.unitNation, true) : nullptr;
    return unit ? unit->prefab : std::string();
}

std::pair<std::string, std::string> Lobby_LobbyDataSO::GetRewardIcon(const ProgressionReward& reward) const {
    // There is no default case: a kind without a case leaves the switch and is logged below. A
    // known kind whose object is missing returns an empty pair without a log here.
    switch (reward.rewardType) {
        case ERewardType::Coins: return {GetCoinsIcons(reward), std::to_string(reward.coinsCount)};
        case ERewardType::Chest:
            if (!reward.chestObject) return {};
            return GetChestData(reward.chestObject->chestType);
        case ERewardType::Archer:
            return {GetArcherIcon(reward), Word("lobby_getarcher") + " " + std::to_string(reward.archerLevel)};
        case ERewardType::Magic:
            if (!reward.superWeaponManager) return {};
            return {reward.superWeaponManager->icon, Word(reward.superWeaponManager->weaponName)};
        case ERewardType::Gems: return {GetGemsIcon(reward), std::to_string(reward.gemsCount)};
        case ERewardType::Skipits: return {GetSkipItIcons(reward), std::to_string(reward.skipitsCount)};
        case ERewardType::Hero:
            if (!reward.heroData) return {};
            return {reward.heroData->activeIcon, reward.heroData->heroName};
        case ERewardType::ArenaItem:
            if (!reward.arenaItem) return {};
            return {reward.arenaItem->icon, ItemTypeName(static_cast<int>(reward.arenaItem->itemType))};
    }
    LogFault("no icon for reward kind " + std::to_string(static_cast<int>(reward.rewardType)));
    return {};
}

void Lobby_LobbyDataSO::Resolve() {
    // Clearing first lets a repeated call rebuild the chests instead of adding them twice.
    allChests.clear();
    for (const Lobby_ChestSO& c : allChestsText_) {
        if (!KnownChestType(c.chestType)) {
            LogFault("chest " + std::to_string(c.uid) + " has no type " + std::to_string(static_cast<int>(c.chestType)));
            continue;
        }
        // The shared chest is a copy, so resolving and cutting its cards leaves the authored list
        // unchanged.
        allChests.push_back(std::make_shared<Lobby_ChestSO>(c));
    }
    const auto heroes = HeroesListObject::Get(HeroesListObject::kAssetName);
    // Links a reward by its kind. A negative id or an empty name means nothing was authored and is
    // no fault, and a link already set is kept.
    const auto resolve = [&](ProgressionReward& r) {
        if (r.rewardType == ERewardType::Chest && r.chestUid >= 0 && !r.chestObject) {
            r.chestObject = GetChestByID(r.chestUid);
            if (!r.chestObject) LogFault("no chest " + std::to_string(r.chestUid));
        }
        if (r.rewardType == ERewardType::Magic && !r.superWeapon.empty() && !r.superWeaponManager) {
            r.superWeaponManager = Keldrath_Game::Scriptable::SuperWeaponObject::Load(r.superWeapon);
            if (!r.superWeaponManager) LogFault("no super weapon " + r.superWeapon);
        }
        if (r.rewardType == ERewardType::Hero && r.heroID >= 0 && !r.heroData) {
            // Without a hero list, each authored hero id is logged as missing.
            r.heroData = heroes ? heroes->GetHeroShared(r.heroID) : nullptr;
            if (!r.heroData) LogFault("no hero " + std::to_string(r.heroID));
        }
    };
    // Runs once the list is complete, because a card may name a chest that comes later in it.
    for (auto& c : allChests)
        for (ProgressionReward& card : c->cards) resolve(card);
    // Chests may hold chests, but a chest that would hold itself again is
    // cut there: the scaling copies nested chests all the way down.
    std::set<const Lobby_ChestSO*> open, done;
    // Depth-first walk: `open` holds the chests on the current path, `done` those fully walked. If
    // chest 1 holds 2 and 2 holds 1, the walk from 1 enters 2, finds 1 open and clears the card in
    // 2, so 1 still holds 2.
    std::function<void(Lobby_ChestSO&)> cut = [&](Lobby_ChestSO& chest) {
        open.insert(&chest);
        for (ProgressionReward& card : chest.cards) {
            Lobby_ChestSO* inner = card.chestObject.get();
            // A chest reached again by another path is no cycle; it stays linked and is not walked
            // twice.
            if (!inner || done.count(inner)) continue;
            if (open.count(inner)) {
                LogFault("chest " + std::to_string(chest.uid) + " holds chest " + std::to_string(inner->uid) +
                         " that holds it");
                // Only the link is dropped. The card stays in the list, and the icon lookups treat
                // it as a chest reward without a chest.
                card.chestObject.reset();
                continue;
            }
            cut(*inner);
        }
        open.erase(&chest);
        done.insert(&chest);
    };
    // Each chest starts a walk, since a cycle may be out of reach from the first one.
    for (auto& c : allChests) cut(*c);
    // These rewards are held by no chest, so they can't close a cycle and need no cut.
    for (ProgressionReward& r : gloryRoadRewards) resolve(r);
    for (Season& s : seasons) {
        for (ProgressionReward& r : s.normal) resolve(r);
        for (ProgressionReward& r : s.pass) resolve(r);
    }
    if (multipliers.battlePassMultipliers.empty()) LogFault("no multiplier rows");
    if (seasons.empty()) LogFault("no seasons");
    if (timeChestsTimings.empty()) LogFault("no timed-chest timings");
}

std::shared_ptr<Lobby_LobbyDataSO> Lobby_LobbyDataSO::Get(const std::string& name) {
    if (auto found = ConfigAssets::Find<Lobby_LobbyDataSO>(name)) return found;
    auto asset = std::make_shared<Lobby_LobbyDataSO>();
    if (ConfigAssets::Read(name, *asset)) {
        // Must follow the read, which fills the authored chests that Resolve copies from.
        asset->Resolve();
    } else {
        ChestOpeningData row;
        // As the only row it answers every count, giving 3 * 3600 = 10800 seconds; the default row
        // of an empty list would last zero.
        row.timeSpan.hours = 3;
        asset->timeChestsTimings.push_back(row);
    }
    return ConfigAssets::Put(name, asset);
}

}  // namespace Lobby
