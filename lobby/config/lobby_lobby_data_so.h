#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/config/custom_config_asset.h"
#include "lobby/config/lobby_chest_so.h"
#include "lobby/config/multipliers_data_object.h"
#include "lobby/config/season_data_object.h"

namespace platform {
class Random;
}

namespace Lobby {

// The lobby's configuration asset (assets/config/LobbyData.json): the
// timed-chest timings, the chests with their cards, the battle-pass seasons
// and their length, the scaling rows, the glory-road steps and the icons of
// every reward kind. Icons and models are names.
class Lobby_LobbyDataSO : public Template::Scriptable::CustomConfigAsset {
public:
    template <class TKey, class TData>
    struct KeyValue {
        TKey key{};
        TData data{};
        [[nodiscard]] const TKey& Key() const noexcept { return key; }
        [[nodiscard]] const TData& Data() const noexcept { return data; }
        template <class V>
        void Visit(V& v) {
            v("key", key);
            v("data", data);
        }
    };
    struct Chest {
        std::string chestPrefab;
        std::string icon;
        template <class V>
        void Visit(V& v) {
            v("chestPrefab", chestPrefab);
            v("icon", icon);
        }
    };
    struct ChestOpeningData {
        using TimeSpanDate = Template::Scriptable::SeasonDataObject::TimeSpanDate;
        enum class PriceType : std::int32_t { Coins = 0, Gems = 1 };
        PriceType type = PriceType::Coins;
        std::int32_t skipPrice = 0;
        std::int32_t skipGemsPrice = 0;
        TimeSpanDate timeSpan;

        template <class V>
        void Visit(V& v) {
            v("type", type);
            v("skipPrice", skipPrice);
            v("skipGemsPrice", skipGemsPrice);
            v("timeSpan", timeSpan);
        }
    };
    // One quest pool: the names of its quest assets.
    struct QuestsDummy {
        std::vector<std::string> questsItems;
        template <class V>
        void Visit(V& v) {
            v("questsItems", questsItems);
        }
    };
    using EChestType = ProgressionReward::EChestType;
    using Season = Template::Scriptable::SeasonDataObject;

    Template::Scriptable::MultipliersDataObject multipliers;
    std::vector<KeyValue<EChestType, Chest>> chestsIcons;
    std::vector<KeyValue<std::int32_t, std::string>> moneyIcons;
    std::vector<KeyValue<std::int32_t, std::string>> gemsIcons;
    std::vector<KeyValue<std::int32_t, std::string>> skipItsIcons;
    std::vector<ChestOpeningData> timeChestsTimings;
    std::vector<ProgressionReward> gloryRoadRewards;
    std::vector<std::shared_ptr<Lobby_ChestSO>> allChests;
    std::vector<Season> seasons;
    std::vector<QuestsDummy> dailyQuestsControlled, specialQuestsControlled, dailyQuestsRandom, specialQuestsRandom;
    std::vector<std::string> seasonsNames;
    Season::TimeSpanDate seasonLength;
    float heroCardInChestChance = 0;
    // Built at construction, not authored.
    const std::map<EChestType, std::string> localizedChestNames{{EChestType::Wood, "chest_wood"},
                                                                {EChestType::Bronze, "chest_bronze"},
                                                                {EChestType::Silver, "chest_silver"},
                                                                {EChestType::Gold, "chest_gold"},
                                                                {EChestType::Legendary, "chest_legendary"}};

    // The first glory-road step needs the remote-configured army power.
    void Init();
    // The newest season (greatest number, the first such); null without seasons.
    [[nodiscard]] const Season* GetSeason() const;
    [[nodiscard]] const Season* GetLastSeason() const { return GetSeason(); }
    // The first season of that number, else the newest.
    [[nodiscard]] const Season* GetSeasonByID(int actualSeason) const;
    // A season drawn from the world's generator; null without seasons.
    [[nodiscard]] const Season* GetRandomSeason(platform::Random& random) const;
    // The name at the number clamped to the list; empty for an empty list.
    [[nodiscard]] std::string GetSeasonNameByID(int season) const;
    // The row at `count` clamped to the list; a default row for an empty list.
    [[nodiscard]] ChestOpeningData GetTimingChestTime(int count) const;
    // The chest of that uid, else one of the type drawn from the generator;
    // null when neither exists (logged).
    [[nodiscard]] std::shared_ptr<Lobby_ChestSO> GetChestByIDOrRandom(int chestID, EChestType chestType,
                                                                      platform::Random& random) const;
    [[nodiscard]] std::shared_ptr<Lobby_ChestSO> GetChestByID(int chestID) const;
    // The chest asset of that name, or null (the level plan names chests).
    [[nodiscard]] const Lobby_ChestSO* GetChest(const std::string& name) const;
    // The icons and models by chest type; empty (logged) for a type without an entry.
    [[nodiscard]] std::string GetChestIcon(EChestType type) const;
    [[nodiscard]] std::string GetChestIcon(const ProgressionReward& reward) const;
    [[nodiscard]] std::string GetChestModel(const ProgressionReward& reward) const;
    // The icon and the caption "<chest name> <chest word>".
    [[nodiscard]] std::pair<std::string, std::string> GetChestData(EChestType type) const;
    [[nodiscard]] std::string GetCoinsIcons(const ProgressionReward& reward) const;
    [[nodiscard]] std::string GetGemsIcon(const ProgressionReward& reward) const;
    [[nodiscard]] std::string GetSkipItIcons(const ProgressionReward& reward) const;
    [[nodiscard]] std::string GetHeroIcon(const ProgressionReward& reward) const;
    [[nodiscard]] std::string GetArcherIcon(const ProgressionReward& reward) const;
    // The icon and the text of any reward; an unknown kind gives an empty icon (logged).
    [[nodiscard]] std::pair<std::string, std::string> GetRewardIcon(const ProgressionReward& reward) const;

    [[nodiscard]] const std::vector<ProgressionReward>& GloryRoadRewards() const noexcept { return gloryRoadRewards; }
    [[nodiscard]] const Season::TimeSpanDate& SeasonLength() const noexcept { return seasonLength; }
    [[nodiscard]] const Template::Scriptable::MultipliersDataObject& Multipliers() const noexcept { return multipliers; }
    [[nodiscard]] float HeroCardInChestChance() const noexcept { return heroCardInChestChance; }

    // Resolves the rewards' authored references (chests by uid, super
    // weapons by name, heroes by id) and logs configuration faults.
    void Resolve();

    // The asset of that name: registered, else read from the config folder,
    // else one with a single three-hour timing.
    [[nodiscard]] static std::shared_ptr<Lobby_LobbyDataSO> Get(const std::string& name);

    template <class V>
    void Visit(V& v) {
        v("multipliers", multipliers);
        v("chestsIcons", chestsIcons);
        v("moneyIcons", moneyIcons);
        v("gemsIcons", gemsIcons);
        v("skipItsIcons", skipItsIcons);
        v("timeChestsTimings", timeChestsTimings);
        v("gloryRoadRewards", gloryRoadRewards);
        v("allChests", allChestsText_);
        v("seasons", seasons);
        v("dailyQuestsControlled", dailyQuestsControlled);
        v("specialQuestsControlled", specialQuestsControlled);
        v("dailyQuestsRandom", dailyQuestsRandom);
        v("specialQuestsRandom", specialQuestsRandom);
        v("seasonsNames", seasonsNames);
        v("seasonLength", seasonLength);
        v("heroCardInChestChance", heroCardInChestChance);
    }

private:
    // The chests as authored; Resolve shares them as allChests.
    std::vector<Lobby_ChestSO> allChestsText_;
};

}  // namespace Lobby
