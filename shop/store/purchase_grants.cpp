/*
 * Turns a product into changes of the save store. FindLot, Resolves, Ready and Marked only answer
 * questions, from the shop settings, the managers that exist now and the saved keys. Pay does the
 * writing, and it repeats none of those checks as errors: a product it can't find in the settings
 * simply pays nothing. So the caller has to ask Resolves, then Ready, then Marked before it pays.
 * A pack goes reward by reward through PayPackReward, which shares the clamped addition and the
 * gold rounding with the single lots.
 */
#include "shop/store/purchase_grants.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "battle/merge/archer_grant.h"
#include "battle/merge/merger.h"
#include "battle/merge/save_load.h"
#include "framework/config/game_data_object.h"
#include "framework/flow/game_manager.h"
#include "framework/level_end/ui_manager.h"
#include "framework/popups/tickets_rewarded_data.h"
#include "framework/save/abstract_saves_data_object.h"
#include "lobby/config/lobby_lobby_data_so.h"
#include "lobby/data/lobby_data_controller.h"
#include "lobby/heroes/heroes_manager.h"
#include "lobby/skins/bastion_skins_manager.h"
#include "platform/core/game_object.h"
#include "platform/json/json.h"
#include "platform/log/log.h"
#include "weapons/super_weapon_manager.h"

namespace PurchaseGrants {

namespace {

using Grant = ProductInfo::Grant;
using Reward = ShopSettingsSO::ShopSet::SpecialOfferSettings::Reward;
using RewardType = Reward::RewardType;
using Template::Managers::GameManager;

int CompletedLevels(Saves& saves) { return saves.GetInt(Prefs::CompletedLevels); }

// Tickets are counted in the save; their readers hear the ticket event.
void AddTickets(Saves& saves, std::int32_t count) {
    // The count goes in before the event is raised, so a listener that reads the key gets the new
    // total. Without the game data or its ticket object the tickets are still counted, but nobody
    // is told.
    AddClamped(saves, Prefs::RewardSkips, count);
    auto& data = GameManager::GameData;
    if (data && data->ticketsRewardedData) data->ticketsRewardedData->UpdateTickets.Raise();
}

// Null when no set sells the id as a pack. The result points into the set that was found and is
// not a copy.
const ShopSettingsSO::ShopSet::SpecialOfferSettings* PackOf(const ShopSettingsSO& settings, const ProductInfo& p) {
    const ShopSettingsSO::ShopSet* set = settings.FindPackSet(p._productID);
    return set ? &set->_specialOfferSettings : nullptr;
}

// An empty reward list gives false for every type, so such a pack waits for no manager in Ready.
bool Needs(const ShopSettingsSO::ShopSet::SpecialOfferSettings& pack, RewardType type) {
    return std::any_of(pack._rewards.begin(), pack._rewards.end(),
                       [type](const Reward& r) { return r._rewardType == type; });
}

// Null without game data. An empty configured name falls back to "LobbyData".
const Lobby::Lobby_LobbyDataSO* LobbyData() {
    auto& data = GameManager::GameData;
    if (!data) return nullptr;
    return Lobby::Lobby_LobbyDataSO::Get(data->main.lobbyData.empty() ? "LobbyData" : data->main.lobbyData).get();
}

// Owns the hero for good and selects it, written into the roster's key; the
// grant's one save writes it.
void OwnHero(Saves& saves, Heroes::HeroesManager& heroes, std::int32_t id) {
    // A reference, so the edits below change the manager's own roster, and that same object is
    // then written as JSON. The roster in memory and the one in the key stay equal.
    auto& roster = heroes.playerHeroesData;
    roster.AddHeroOrGet(id).have = true;
    const std::int32_t completed = CompletedLevels(saves);
    // The completed count is noted only if the roster reports no purchase on it yet, so a second
    // hero bought at the same count adds no second entry.
    if (!roster.IsPlayerBuyHeroOnThisLevel(completed)) roster.levelsHeroOwned.push_back(completed);
    roster.selectedHeroID = id;
    (void)saves.SetPref(Prefs::HeroesData, PrefValue(platform::ToJson(roster)));
    // Raised last, when both the roster and its key already hold the new hero and the selection.
    heroes.HeroesChanges.Raise();
    heroes.OnChangeHero.Raise();
}

// Pays one reward of a pack. The set is needed for gold alone: its multiplier is that of the set
// selling the pack, which need not be the current one.
void PayPackReward(Saves& saves, const ShopSettingsSO& settings, const ShopSettingsSO::ShopSet& set,
                   const Reward& reward) {
    switch (reward._rewardType) {
        // The same key that the separate no-ads product sets and Marked reads, so a pack with this
        // reward also makes that product count as owned.
        case RewardType::NoAds: (void)saves.SetPref(Prefs::IsBuyedInApp, PrefValue(true)); break;
        // With multipliers enabled, 1000 coins in a set with multiplier 1.5 pay 1500; with them
        // disabled they pay 1000.
        case RewardType::Gold: {
            const std::int32_t gold = settings._goldMultipliersEnabled
                                          ? MultipliedGold(reward._goldAmount, set._goldMultiplier)
                                          : reward._goldAmount;
            AddClamped(saves, Prefs::Points, gold);
            break;
        }
        case RewardType::Gems: AddClamped(saves, Prefs::Gems, reward._gemsAmount); break;
        case RewardType::Unit: Keldrath_Game::GrantArcher(&saves, reward._unitLevel, reward._unitNation); break;
        case RewardType::LaserTower:
            // Ready holds a pack with this reward back until the manager exists. If it is null
            // here, only this reward is left out and the loop in Pay goes on to the next one.
            if (auto* skins = Keldrath_Game::BastionSkinsManager::Instance.get()) {
                skins->AddSkin(skins->ArchersTowerID(), false);
                skins->SetSkin(skins->ArchersTowerID());
                (void)saves.SetPref(Prefs::SkinsIsChecked, PrefValue(1));
            }
            break;
        case RewardType::NuclearBomb:
            if (auto* weapons = Keldrath_Game::SuperWeapons::SuperWeaponManager::Instance.get()) {
                weapons->AddWeapons(weapons->SuperBombID(), false);
                (void)saves.SetPref(Prefs::CurrentSuperWeapon, PrefValue(weapons->SuperBombID()));
                (void)saves.SetPref(Prefs::MagicIsChecked, PrefValue(0));
            }
            break;
        case RewardType::Chest: {
            auto* ui = Template::Managers::UIManager::Instance.get();
            const Lobby::Lobby_LobbyDataSO* lobbyData = LobbyData();
            const Lobby::Lobby_ChestSO* chest = lobbyData ? lobbyData->GetChest(reward._chest) : nullptr;
            // Ready asks for the UI manager but does not look the chest up. A name the lobby data
            // lacks is logged here, and the other rewards are still paid.
            if (!ui || !chest) {
                platform::LogError("Shop: the pack's chest " + reward._chest + " is not in the lobby data");
                break;
            }
            // Created on the UI manager's own object the first time it is needed and kept in its
            // field, so a later chest finds the same controller.
            if (!ui->lobbyDataController)
                ui->lobbyDataController = ui->gameObject().AddComponent<Lobby::Lobby_DataController>();
            Lobby::Lobby_DataController* controller = ui->lobbyDataController.get();
            // Runs for an existing controller as well, and before its inventory is touched, so
            // that it works on this save store and this lobby data.
            controller->Init(&saves, lobbyData, nullptr);
            if (controller->Data().inventoryData.AddChest(*chest, *lobbyData)) controller->Save();
            break;
        }
        case RewardType::Skipits: AddTickets(saves, reward._skipitsAmount); break;
    }
}

}  // namespace

std::int32_t MultipliedGold(std::int32_t amount, float multiplier) {
    // One float product, rounded by the default mode (to nearest, ties to even).
    const float product = static_cast<float>(amount) * multiplier;
    // An infinite product takes the limit on its own side. NaN fails the comparison with 0 and so
    // takes the upper limit.
    if (!std::isfinite(product)) return product < 0 ? std::numeric_limits<std::int32_t>::min()
                                                     : std::numeric_limits<std::int32_t>::max();
    const float rounded = std::nearbyint(product);
    // The bounds differ because a float can't hold 2147483647: the nearest one is 2147483648,
    // already one too many, hence >=. The lower limit -2147483648 is an exact float and still
    // fits, hence <. Without these two lines the cast of an out-of-range value would be undefined.
    if (rounded >= 2147483648.0f) return std::numeric_limits<std::int32_t>::max();
    if (rounded < -2147483648.0f) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(rounded);
}

void AddClamped(Saves& saves, Prefs key, std::int64_t amount) {
    // Added in 64 bits and clamped afterwards: 2147483600 + 100 gives 2147483700, which is stored
    // as 2147483647. A 32-bit sum would overflow before it could be clamped.
    const std::int64_t sum = std::clamp<std::int64_t>(saves.GetInt(key) + amount,
                                                      std::numeric_limits<std::int32_t>::min(),
                                                      std::numeric_limits<std::int32_t>::max());
    (void)saves.SetPref(key, PrefValue(static_cast<std::int32_t>(sum)));
}

// `out` is written only on a hit, and its `set` points at the set holding the lot, so the settings
// must outlive it.
bool FindLot(const ShopSettingsSO& settings, const ProductInfo& product, Lot& out) {
    const auto look = [&](const ShopSettingsSO::ShopSet& set) {
        // Generic because each kind of lot keeps its amount in a field of another name; amountOf
        // picks it. The first lot with the id wins.
        const auto take = [&](const auto& lots, auto amountOf) {
            for (const auto& lot : lots)
                if (lot._inappID == product._productID) {
                    out = {amountOf(lot), &set};
                    return true;
                }
            return false;
        };
        switch (product.grant) {
            case Grant::Gems: return take(set._gemsSettings, [](const auto& l) { return l._gemsReward; });
            case Grant::Gold: return take(set._goldSettings, [](const auto& l) { return l._goldReward; });
            case Grant::Skipits: return take(set._skipitsSettings, [](const auto& l) { return l._skipitsReward; });
            default: return false;
        }
    };
    // The current set first; a lot bought in one set and delivered in the
    // next is still paid, by the first set that lists it.
    const ShopSettingsSO::ShopSet* current = settings.GetCurrentShopSet();
    if (current && look(*current)) return true;
    for (const ShopSettingsSO::ShopSet& set : settings._shopSets)
        if (&set != current && look(set)) return true;
    return false;
}

// Looks at the settings alone, so waiting can't turn a false into a true unless the settings
// change.
bool Resolves(const ShopSettingsSO& settings, const ProductInfo& product) {
    Lot lot;
    switch (product.grant) {
        case Grant::Gems:
        case Grant::Gold:
        case Grant::Skipits: return FindLot(settings, product, lot);
        case Grant::SpecialOffer: return PackOf(settings, product) != nullptr;
        case Grant::Hero: return settings.FindHero(product._productID) != nullptr;
        case Grant::BattlePass:
        case Grant::NoAds:
        case Grant::Vip: return true;
    }
    return false;
}

// A false here can become true later, unlike one from Resolves. The save store comes first, since
// every payment is written to it.
bool Ready(const ShopSettingsSO& settings, const ProductInfo& product) {
    auto& data = GameManager::GameData;
    if (!data || !data->main.saves) return false;
    // AddTickets could count without this object, but its event would be lost.
    if (product.grant == Grant::Skipits && !data->ticketsRewardedData) return false;
    if (product.grant == Grant::Hero) {
        auto* heroes = Heroes::HeroesManager::Instance.get();
        // OwnHero writes the whole roster back into its key, so it has to be loaded first, or the
        // saved heroes would be replaced by an unfilled roster.
        return heroes && heroes->isLoaded();
    }
    if (product.grant != Grant::SpecialOffer) return true;
    const auto* pack = PackOf(settings, product);
    if (!pack) return false;
    // Each reward type adds its own condition; a pack of gems and gold has none beyond the save
    // store. All are tested before the first reward is paid, so that Pay need not stop halfway to
    // wait.
    if (Needs(*pack, RewardType::Unit)) {
        auto* load = Keldrath_Game::SaveLoad::Instance.get();
        if (!load || !load->IsLoaded() || !Keldrath_Game::Merger::Instance) return false;
    }
    if (Needs(*pack, RewardType::LaserTower) && !Keldrath_Game::BastionSkinsManager::Instance) return false;
    if (Needs(*pack, RewardType::NuclearBomb) && !Keldrath_Game::SuperWeapons::SuperWeaponManager::Instance)
        return false;
    if (Needs(*pack, RewardType::Chest) && !Template::Managers::UIManager::Instance) return false;
    return true;
}

// Gems, gold, tickets and VIP fall to the default and are never marked, so each new delivery of
// them pays again.
bool Marked(Saves& saves, const ShopSettingsSO& settings, const ProductInfo& product) {
    switch (product.grant) {
        case Grant::BattlePass: return saves.GetBool(Prefs::PremiumBattlePass);
        case Grant::NoAds: return saves.GetBool(Prefs::IsBuyedInApp);
        case Grant::SpecialOffer: {
            const auto* pack = PackOf(settings, product);
            return pack && saves.GetBool(pack->_savePrefs);
        }
        case Grant::Hero: {
            const auto* entry = settings.FindHero(product._productID);
            auto* heroes = Heroes::HeroesManager::Instance.get();
            // Read from the manager's roster, not from the key. False may also mean that no
            // manager exists yet, so it proves a hero unowned only after Ready has said yes.
            return entry && heroes && heroes->HasHero(entry->_heroSO);
        }
        default: return false;
    }
}

// Does not look at the mark: a second call for the same pack pays all its rewards again.
void Pay(Saves& saves, const ShopSettingsSO& settings, const ProductInfo& product) {
    switch (product.grant) {
        case Grant::Gems:
        case Grant::Gold:
        case Grant::Skipits: {
            Lot lot;
            if (!FindLot(settings, product, lot)) return;
            if (product.grant == Grant::Gems) {
                AddClamped(saves, Prefs::Gems, lot.amount);
            } else if (product.grant == Grant::Gold) {
                // The multiplier comes from the set where the lot was found, also when that is not
                // the current one.
                const std::int32_t gold = settings._goldMultipliersEnabled
                                              ? MultipliedGold(lot.amount, lot.set->_goldMultiplier)
                                              : lot.amount;
                AddClamped(saves, Prefs::Points, gold);
            } else {
                AddTickets(saves, lot.amount);
            }
            return;
        }
        case Grant::BattlePass: (void)saves.SetPref(Prefs::PremiumBattlePass, PrefValue(true)); return;
        case Grant::NoAds: (void)saves.SetPref(Prefs::IsBuyedInApp, PrefValue(true)); return;
        case Grant::Vip: return;
        case Grant::Hero: {
            const auto* entry = settings.FindHero(product._productID);
            auto* heroes = Heroes::HeroesManager::Instance.get();
            if (entry && heroes) OwnHero(saves, *heroes, entry->_heroSO);
            return;
        }
        case Grant::SpecialOffer: {
            const ShopSettingsSO::ShopSet* set = settings.FindPackSet(product._productID);
            if (!set) return;
            // Rewards are paid in list order and the mark that Marked reads follows the last one.
            for (const Reward& reward : set->_specialOfferSettings._rewards)
                PayPackReward(saves, settings, *set, reward);
            (void)saves.SetPref(set->_specialOfferSettings._savePrefs, PrefValue(true));
            return;
        }
    }
}

}  // namespace PurchaseGrants
