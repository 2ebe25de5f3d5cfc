#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/config/custom_config_asset.h"
#include "lobby/config/lobby_chest_so.h"

namespace Lobby {

// The lobby's configuration asset: the timed-chest timings and the chest
// assets that regions name as level rewards.
class Lobby_LobbyDataSO : public Template::Scriptable::CustomConfigAsset {
public:
    struct ChestOpeningData {
        struct TimeSpanDate {
            std::int32_t day = 0;
            std::int32_t hours = 0;
            std::int32_t minutes = 0;
            std::int32_t seconds = 0;
            [[nodiscard]] double TotalSeconds() const noexcept {
                return day * 86400.0 + hours * 3600.0 + minutes * 60.0 + seconds;
            }
            template <class V>
            void Visit(V& v) {
                v("day", day);
                v("hours", hours);
                v("minutes", minutes);
                v("seconds", seconds);
            }
        };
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

    std::vector<ChestOpeningData> timeChestsTimings;
    std::vector<Lobby_ChestSO> chests;

    // The row at `count` clamped to the list; a default row for an empty list.
    [[nodiscard]] ChestOpeningData GetTimingChestTime(int count) const;
    // The chest asset of that name, or null.
    [[nodiscard]] const Lobby_ChestSO* GetChest(const std::string& name) const;

    // The asset of that name: registered, else read from the config folder,
    // else one with a single three-hour timing.
    [[nodiscard]] static std::shared_ptr<Lobby_LobbyDataSO> Get(const std::string& name);

    template <class V>
    void Visit(V& v) {
        v("timeChestsTimings", timeChestsTimings);
        v("chests", chests);
    }
};

}  // namespace Lobby
